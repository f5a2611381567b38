#pragma once

// Video windows as the program makes them, in real windows: a runtime with
// a full-screen opener and one windowed screen per clip (one media player
// filling the window), the Qt view, the player relay and the real video
// players. Used by the video probe and the video benchmark.
#include "services/media.h"
#include "services/players.h"
#include "ui/surface.h"
#include "ui/view.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVideoFrame>
#include <QVideoSink>
#include <functional>
#include <memory>

namespace testing_support {

// Runs the event loop for a while, as the program's own loop would run
// (objects whose deletion was asked for are deleted there).
inline void spin(int ms) {
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Calls back once a widget has painted.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* widget, std::function<void()> painted)
        : widget_(widget), painted_(std::move(painted)) {
        widget_->installEventFilter(this);
    }
    ~PaintWatch() override {
        if (widget_) widget_->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, painted_); // once it is drawn and shown
        return false;
    }

private:
    QPointer<QWidget> widget_;
    std::function<void()> painted_;
};

struct FirstFrame {
    qint64 reached = -1; // the player handed it to the picture
    qint64 seen = -1;    // it was on the display
};

// Does what opens a video window (a show, a click), then waits for the
// first frame of the player in that window: milliseconds from the start,
// -1 when none came within waitMs or the player went idle.
inline FirstFrame firstFrame(const std::function<void()>& openIt,
                             const std::function<QWidget*()>& window, int waitMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    openIt();
    FirstFrame first;
    QWidget* w = window();
    QMediaPlayer* player = w ? w->findChild<QMediaPlayer*>() : nullptr;
    QWidget* picture = w ? w->findChild<QWidget*>("picture") : nullptr;
    QToolButton* play = w ? w->findChild<QToolButton*>() : nullptr;
    if (!player || !picture || !play) return first;
    // (A player that fails is replaced: only its connection is kept.)
    auto frames = QObject::connect(player->videoSink(), &QVideoSink::videoFrameChanged, picture,
                                   [&](const QVideoFrame& frame) {
                                       if (first.reached < 0 && frame.isValid())
                                           first.reached = clock.elapsed();
                                   });
    // The picture draws the frame it was handed when it next paints: then
    // the frame is on the display.
    PaintWatch watch(picture, [&] {
        if (first.reached >= 0 && first.seen < 0) first.seen = clock.elapsed();
    });
    while (first.seen < 0 && clock.elapsed() < waitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        if (!play->isEnabled() && clock.elapsed() > 200) break; // nothing to play
        QThread::msleep(1);
    }
    QObject::disconnect(frames);
    return first;
}

class VideoRig {
public:
    // clips: as the program writes them, relative to the working directory.
    explicit VideoRig(const QStringList& clips) : runtime_(clock_) {
        std::vector<rt::ScreenDefinition> screens;
        auto opener = rt::ScreenDesign::fullScreen("opener");
        opener.backColour(0xff4080a0);
        screens.push_back({opener, [](rt::ScreenSetup&) {}});

        for (int i = 0; i < clips.size(); ++i) {
            auto window = rt::ScreenDesign::windowed(name(i), "", {1830, 3555, 6705, 5295});
            window.media("WindowsMediaPlayer1", {0, 0, 6676, 5295}).url(clips[i]);
            screens.push_back({window, [](rt::ScreenSetup&) {}});
        }
        runtime_.define(std::move(screens));
        relay_ = std::make_unique<svc::PlayerRelay>(runtime_, flash_, media_);
        ui::Players players{&flash_, &media_};
        view_ = std::make_unique<ui::View>(
            runtime_, QGuiApplication::primaryScreen()->availableGeometry(), &players);
        runtime_.show(*runtime_.screen("opener"));
        spin(1000); // the desktop settles its focus
    }
    ~VideoRig() {
        view_.reset();
        relay_.reset();
    }

    static QString name(int clip) { return QString("clip%1").arg(clip); }
    rt::Screen& screen(int clip) { return *runtime_.screen(name(clip)); }

    // Shows a clip's window and waits for its first frame.
    FirstFrame open(int clip, int waitMs = 10000) {
        return firstFrame([&] { runtime_.show(screen(clip)); }, [&] { return window(clip); },
                          waitMs);
    }
    // Closes a clip's window, and waits as long as a pupil would at least
    // before the next click: the desktop hands the focus back meanwhile.
    void close(int clip) {
        runtime_.unload(screen(clip));
        spin(300);
    }

    ui::ScreenSurface* window(int clip) { return view_->surfaceOf(screen(clip)); }
    template <class T>
    T* part(int clip) {
        ui::ScreenSurface* w = window(clip);
        return w ? w->findChild<T*>() : nullptr;
    }
    QImage grab(int clip) {
        ui::ScreenSurface* w = window(clip);
        return w ? QGuiApplication::primaryScreen()->grabWindow(w->winId()).toImage() : QImage();
    }

private:
    rt::SteadyClock clock_;
    rt::Runtime runtime_;
    svc::RecordingFlash flash_;
    svc::QtMediaPlayers media_;
    std::unique_ptr<svc::PlayerRelay> relay_;
    std::unique_ptr<ui::View> view_;
};

} // namespace testing_support
