#pragma once

#include "mapping.h"
#include "painter.h"
#include "pictures.h"
#include "runtime/runtime.h"

#include <QWidget>
#include <vector>

namespace ui {

class View;
class ListModel;

// The widget of one shown screen: it paints the screen's controls, hands
// pointer input to the runtime in twips, and holds the real widgets of its
// text boxes, option buttons, frames, list views and players, kept in step
// with the runtime. Full-screen screens' surfaces live in the stage window;
// windowed screens' surfaces are top-level windows.
class ScreenSurface : public QWidget {
public:
    ScreenSurface(View& view, rt::Screen& screen, QWidget* parent);
    ~ScreenSurface() override;

    rt::Screen& screen() const { return screen_; }
    const Mapping& mapping() const { return mapping_; }
    void setMapping(const Mapping& mapping);
    ScreenPainter painter();
    // Rasterizes the screen's pictures for the current size (done before
    // the surface is shown, never while painting).
    void prepare();

    void controlChanged(rt::Control& control, rt::Property property);
    void hoverChanged(rt::Control* before, rt::Control* now);
    void dragChanged();
    void focusChanged();
    void enabledChanged();

    // Mouse input that reaches a frame's own face.
    void forwardMouse(QMouseEvent* event, QPoint surfacePos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createNatives();
    QWidget* createNative(rt::Control& control);
    void placeNative(const rt::Control& control);
    void syncNative(rt::Control& control, rt::Property property);
    void syncAllNatives();
    void updateControl(const rt::Control& control);
    // Where each control was last drawn, so that a move repaints only its
    // old and new places.
    void placeAll();
    void moved(const rt::Control& control);
    void updateCursor();
    QWidget* hostOf(const rt::Control& control) const;
    QPoint hostOrigin(const QWidget* host) const;

    View& view_;
    rt::Screen& screen_;
    Mapping mapping_;
    RasterCache cache_;
    std::vector<QWidget*> natives_;  // by control index
    std::vector<ListModel*> models_; // list views only
    std::vector<QRect> placed_;      // by control index, in device pixels
    QRect dragRect_;
    bool syncing_ = false;
};

} // namespace ui
