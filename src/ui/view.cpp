#include "view.h"

#include "surface.h"

#include <QCloseEvent>
#include <QPainter>
#include <QTimer>

namespace ui {

StageWindow::StageWindow(View& view) : view_(view) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
}

void StageWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    view_.stageResized();
}

void StageWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    QTimer::singleShot(0, this, [this] { view_.stageCloseRequested(); });
}

void StageWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) view_.stageActivated();
    QWidget::changeEvent(event);
}

View::View(rt::Runtime& runtime, QRect displayArea, PlayerFactory* players, bool offscreen)
    : runtime_(runtime), display_(displayArea), offscreen_(offscreen) {
    if (!players) ownPlayers_ = std::make_unique<PlayerFactory>();
    players_ = players ? players : ownPlayers_.get();
    stage_ = std::make_unique<StageWindow>(*this);
    stage_->setGeometry(display_);
    if (offscreen_) stage_->setAttribute(Qt::WA_DontShowOnScreen);
    runtime_.addObserver(this);
    restack();
}

View::~View() {
    runtime_.removeObserver(this);
    for (ScreenSurface* s : surfaces_)
        delete s;
    surfaces_.clear();
}

ScreenSurface* View::surfaceOf(const rt::Screen& screen) const {
    return surfaces_.value(&screen);
}

rt::Screen* View::topFullScreen() const {
    auto shown = runtime_.shown();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if ((*it)->isFullScreen()) return *it;
    return nullptr;
}

Mapping View::stageMapping() const {
    QSize size = stage_->isVisible() || offscreen_ ? stage_->size() : display_.size();
    return Mapping::fit(size);
}

Mapping View::windowMapping() const {
    return stageMapping().withoutOffset();
}

QRect View::windowGeometry(const rt::Screen& screen) const {
    // Windowed screens are placed through the same mapping as the stage, so a
    // window lands on the frame drawn for it in the picture beneath.
    Mapping m = stageMapping();
    QPoint origin = stage_->isVisible() ? stage_->mapToGlobal(QPoint()) : display_.topLeft();
    if (offscreen_) origin = QPoint();
    QRect r = m.rect(screen.design().client());
    return r.translated(origin);
}

ScreenSurface* View::ensureSurface(rt::Screen& screen) {
    if (ScreenSurface* s = surfaces_.value(&screen)) return s;
    ScreenSurface* s;
    if (screen.isFullScreen()) {
        s = new ScreenSurface(*this, screen, stage_.get());
        s->setGeometry(stage_->rect());
        s->setMapping(stageMapping());
    } else {
        s = new ScreenSurface(*this, screen, nullptr);
        s->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint);
        if (offscreen_) s->setAttribute(Qt::WA_DontShowOnScreen);
        QRect g = windowGeometry(screen);
        s->setMapping(windowMapping());
        s->setFixedSize(g.size());
        s->move(g.topLeft());
    }
    s->enabledChanged();
    surfaces_.insert(&screen, s);
    return s;
}

void View::restack() {
    if (restacking_) return;
    restacking_ = true;
    auto shown = runtime_.shown();
    rt::Screen* top = topFullScreen();
    bool aboveTop = top == nullptr;
    for (rt::Screen* screen : shown) {
        ScreenSurface* s = ensureSurface(*screen);
        if (screen->isFullScreen()) {
            if (screen == top) {
                s->prepare();
                s->raise();
                s->show();
                aboveTop = true;
            } else {
                s->hide();
            }
        } else if (aboveTop || screen == top) {
            s->prepare();
            s->show();
            if (!offscreen_) s->raise();
        } else {
            s->hide(); // under a full-screen screen
        }
    }
    if (top) {
        stage_->setWindowTitle(top->caption());
        if (!stage_->isVisible()) {
            if (offscreen_)
                stage_->show();
            else
                stage_->showMaximized();
        }
        // Windows above the stage stay above it.
        for (rt::Screen* screen : shown)
            if (!screen->isFullScreen() && !offscreen_)
                if (ScreenSurface* s = surfaces_.value(screen); s && s->isVisible()) s->raise();
    } else {
        stage_->hide();
    }
    if (!offscreen_) {
        if (rt::Screen* active = runtime_.active()) {
            QWidget* w = active->isFullScreen() ? static_cast<QWidget*>(stage_.get())
                                                : surfaces_.value(active);
            if (w && w->isVisible()) {
                w->raise();
                w->activateWindow();
            }
        }
    }
    restacking_ = false;
}

QImage View::grabDisplay() {
    restack();
    QImage image(display_.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    if (rt::Screen* top = topFullScreen()) {
        if (ScreenSurface* s = surfaces_.value(top))
            s->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    bool aboveTop = topFullScreen() == nullptr;
    for (rt::Screen* screen : runtime_.shown()) {
        if (screen == topFullScreen()) {
            aboveTop = true;
            continue;
        }
        if (screen->isFullScreen() || !aboveTop) continue;
        ScreenSurface* s = surfaces_.value(screen);
        if (!s) continue;
        QRect g = windowGeometry(*screen);
        // A plain title bar, as a window manager would draw one.
        int bar = std::max(18, g.height() / 20);
        QRect title(g.left() - 1, g.top() - bar, g.width() + 2, bar);
        p.fillRect(title.adjusted(0, 0, 0, g.height() + 1), QColor(0x3a, 0x5f, 0x9c));
        p.setPen(Qt::white);
        QFont f;
        f.setPixelSize(bar * 2 / 3);
        p.setFont(f);
        p.drawText(title.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   screen->caption());
        s->render(&p, g.topLeft(), QRegion(),
                  QWidget::DrawChildren | QWidget::DrawWindowBackground);
    }
    return image;
}

void View::windowActivated(rt::Screen& screen) {
    if (restacking_ || !screen.isShown() || runtime_.active() == &screen) return;
    if (!screen.enabled()) return;
    runtime_.front(screen);
}

void View::stageActivated() {
    if (restacking_) return;
    rt::Screen* top = topFullScreen();
    if (!top || runtime_.active() == top) return;
    // The stage came forward: whatever windows lay above it are now beneath.
    if (top->enabled()) runtime_.front(*top);
}

void View::closeRequested(rt::Screen& screen) {
    runtime_.unload(screen);
}

void View::stageCloseRequested() {
    if (rt::Screen* top = topFullScreen()) runtime_.unload(*top);
}

void View::stageResized() {
    Mapping m = stageMapping();
    for (ScreenSurface* s : surfaces_) {
        if (!s->screen().isFullScreen()) continue;
        s->setGeometry(stage_->rect());
        s->setMapping(m);
        if (s->isVisible()) s->prepare();
    }
}

void View::screenUnloading(rt::Screen& screen) {
    ScreenSurface* s = surfaces_.take(&screen);
    if (!s) return;
    s->hide();
    // The surface may be handling the very event that unloads its screen.
    s->deleteLater();
    if (dragScreen_ == &screen) dragScreen_ = nullptr;
}

void View::stackChanged() {
    restack();
}

void View::screenEnabledChanged(rt::Screen& screen) {
    if (ScreenSurface* s = surfaces_.value(&screen)) s->enabledChanged();
}

void View::controlChanged(rt::Control& control, rt::Property property) {
    if (ScreenSurface* s = surfaces_.value(&control.screen())) s->controlChanged(control, property);
}

void View::focusChanged(rt::Screen& screen) {
    if (ScreenSurface* s = surfaces_.value(&screen)) s->focusChanged();
}

void View::hoverChanged(rt::Control* before, rt::Control* now) {
    // Each surface concerned hears of it once, even when both lie on it.
    ScreenSurface* first = before ? surfaces_.value(&before->screen()) : nullptr;
    ScreenSurface* second = now ? surfaces_.value(&now->screen()) : nullptr;
    if (first) first->hoverChanged(before, now);
    if (second && second != first) second->hoverChanged(before, now);
}

void View::dragChanged() {
    rt::Screen* now = runtime_.drag().screen;
    for (rt::Screen* screen : {dragScreen_, now})
        if (screen)
            if (ScreenSurface* s = surfaces_.value(screen)) s->dragChanged();
    dragScreen_ = runtime_.dragging() ? now : nullptr;
}

} // namespace ui
