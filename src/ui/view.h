#pragma once

#include "mapping.h"
#include "native.h"
#include "runtime/runtime.h"
#include "services/players.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QWidget>
#include <memory>

namespace ui {

class ScreenSurface;
class View;

// The players whose widgets the view embeds. Without them (or where they
// have nothing to show) a player is a black panel.
struct Players {
    svc::FlashPlayers* flash = nullptr;
    svc::MediaPlayers* media = nullptr;
};

// One window for the full-screen screens: it shows the topmost of them,
// scaled and letterboxed.
class StageWindow : public QWidget {
public:
    explicit StageWindow(View& view);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    View& view_;
};

// The Qt view of the runtime. The runtime's z-order is the truth: the view
// shows the topmost full-screen screen in the stage and the windowed screens
// above it as their own windows, and tells the runtime when the user brings
// one of them forward or closes it.
class View : public rt::RuntimeObserver {
public:
    // displayArea: where full-screen screens go (the screen's available area,
    // or a fixed rectangle for offscreen shots).
    View(rt::Runtime& runtime, QRect displayArea, const Players* players = nullptr,
         bool offscreen = false);
    ~View() override;

    rt::Runtime& runtime() const { return runtime_; }
    // The widget of a Flash or media player, for its screen's surface.
    QWidget* playerWidget(const rt::Control& player, QWidget* parent) const;
    StageWindow* stage() const { return stage_.get(); }
    ScreenSurface* surfaceOf(const rt::Screen& screen) const;

    // The stage's title while the screen on view has an empty caption.
    void setProgramTitle(const QString& title);
    // Classroom mode: the stage covers the whole display, without title bar
    // or task bar (displayArea is then the whole display). Otherwise it is maximized.
    void setFullScreenStage(bool fullScreen) { fullScreenStage_ = fullScreen; }

    // Brings the windows in line with the runtime (also done on every change):
    // the topmost full-screen screen on the stage, every shown windowed
    // screen a window of the desktop, stacked in the runtime's order.
    void restack();
    // What a user would see, composed offscreen at the display area's size.
    QImage grabDisplay();

    // From windows.
    void windowActivated(rt::Screen& screen);
    void closeRequested(rt::Screen& screen);
    void stageResized();
    void stageActivated();
    void stageCloseRequested();

    // rt::RuntimeObserver
    void screenUnloading(rt::Screen& screen) override;
    void stackChanged() override;
    void screenEnabledChanged(rt::Screen& screen) override;
    void controlChanged(rt::Control& control, rt::Property property) override;
    void focusChanged(rt::Screen& screen) override;
    void hoverChanged(rt::Control* before, rt::Control* now) override;
    void dragChanged() override;

private:
    Mapping stageMapping() const;
    Mapping windowMapping() const;
    QRect windowGeometry(const rt::Screen& screen) const;
    ScreenSurface* ensureSurface(rt::Screen& screen);
    rt::Screen* topFullScreen() const;
    // Brings the desktop's windows in line once the runtime has settled:
    // transient parents, stacking, the active window.
    void syncDesktop();
    QWidget* windowOf(const rt::Screen& screen) const; // the stage for a full-screen screen
    void setTransientForStage(ScreenSurface& surface, bool transient);
    // Whether the desktop reporting this window active only answers an
    // earlier request of ours.
    bool isEcho(QWidget* window);

    rt::Runtime& runtime_;
    QRect display_;
    bool offscreen_;
    Players players_;
    std::unique_ptr<StageWindow> stage_;
    QHash<const rt::Screen*, ScreenSurface*> surfaces_;
    bool restacking_ = false;
    bool fullScreenStage_ = false;
    bool desktopSyncPending_ = false;
    int desktopSyncTries_ = 0;
    static constexpr int kDesktopSyncTries = 40;
    static constexpr int kDesktopSyncRetryMs = 25;
    QWidget* awaitedActive_ = nullptr;
    QElapsedTimer awaitedSince_;
    QElapsedTimer lastDesktopChange_;
    static constexpr int kEchoWindowMs = 1000;
    static constexpr int kSettleMs = 400;
    QString programTitle_;
    rt::Screen* dragScreen_ = nullptr;
};

} // namespace ui
