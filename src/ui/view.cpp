#include "view.h"

#include "surface.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace ui {

namespace {

// The program's icon, the globe and sprout of the home screen, at the sizes
// desktops ask for.
QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap = PictureLibrary::instance().render("common/icon", QSize(size, size));
        if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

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

View::View(rt::Runtime& runtime, QRect displayArea, const Players* players, bool offscreen)
    : runtime_(runtime), display_(displayArea), offscreen_(offscreen) {
    if (players) players_ = *players;
    // Every window of the program, message boxes included, carries its icon.
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(programIcon());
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

void View::setProgramTitle(const QString& title) {
    programTitle_ = title;
    restack();
}

QWidget* View::playerWidget(const rt::Control& player, QWidget* parent) const {
    rt::ControlHandle handle(&player);
    if (player.kind() == rt::Kind::Flash && players_.flash)
        return players_.flash->widget(handle, parent);
    if (player.kind() == rt::Kind::Media && players_.media)
        return players_.media->widget(handle, parent);
    return nullptr;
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
        if (screen.caption().isEmpty()) s->setWindowTitle(programTitle_);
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
    for (rt::Screen* screen : shown) {
        ScreenSurface* s = ensureSurface(*screen);
        if (screen->isFullScreen()) {
            if (screen == top) {
                s->prepare();
                s->raise();
                s->show();
            } else {
                s->hide();
            }
        } else {
            // Under the stage too, a windowed screen stays a window of the
            // desktop: in its task bar and window switcher. On the desktop it
            // is mapped once the handler is over, when its place is known.
            s->prepare();
            if (offscreen_) s->show();
        }
    }
    if (top) {
        stage_->setWindowTitle(top->caption().isEmpty() ? programTitle_ : top->caption());
        if (!stage_->isVisible()) {
            if (offscreen_)
                stage_->show();
            else if (fullScreenStage_)
                stage_->showFullScreen();
            else
                stage_->showMaximized();
        }
    } else {
        stage_->hide();
    }
    if (!offscreen_ && !desktopSyncPending_) {
        // The desktop hears only of the state a handler leaves behind, not of
        // each step on the way there.
        desktopSyncPending_ = true;
        QTimer::singleShot(0, stage_.get(), [this] { syncDesktop(); });
    }
    restacking_ = false;
}

QWidget* View::windowOf(const rt::Screen& screen) const {
    if (screen.isFullScreen()) return stage_.get();
    return surfaces_.value(&screen);
}

void View::syncDesktop() {
    auto shown = runtime_.shown();
    rt::Screen* top = topFullScreen();
    restacking_ = true;
    // A window over a disabled screen on the stage (a video window whose
    // opener disabled itself) must stay above the stage whatever the user
    // brings forward: the window manager keeps a transient window above its parent.
    bool aboveTop = top == nullptr;
    for (rt::Screen* screen : shown) {
        if (screen == top) aboveTop = true;
        ScreenSurface* s = surfaces_.value(screen);
        if (!s || screen->isFullScreen()) continue;
        setTransientForStage(*s, aboveTop && top && !top->enabled());
        s->show();
    }
    restacking_ = false;
    // A window just shown is placed by the window manager when it takes it
    // in; stacking asked for before that is lost. The topmost window shows
    // at least in part once it is placed.
    QWidget* topmost = shown.empty() ? nullptr : windowOf(*shown.back());
    if (topmost && topmost->windowHandle() && !topmost->windowHandle()->isExposed() &&
        desktopSyncTries_ < kDesktopSyncTries) {
        ++desktopSyncTries_;
        QTimer::singleShot(kDesktopSyncRetryMs, stage_.get(), [this] { syncDesktop(); });
        return;
    }
    desktopSyncTries_ = 0;
    desktopSyncPending_ = false;
    restacking_ = true;
    // The desktop's stacking follows the runtime's z-order, bottom to top.
    for (rt::Screen* screen : shown) {
        if (screen == top)
            stage_->raise();
        else if (ScreenSurface* s = surfaces_.value(screen); s && !screen->isFullScreen())
            s->raise();
    }
    if (rt::Screen* active = runtime_.active()) {
        QWidget* w = windowOf(*active);
        if (w && w->isVisible() && !w->isActiveWindow()) {
            w->activateWindow();
            // Until the desktop reports this window active, reports of
            // others are echoes of earlier requests, not the user's doing.
            awaitedActive_ = w;
            awaitedSince_.start();
        }
    }
    lastDesktopChange_.start();
    restacking_ = false;
}

bool View::isEcho(QWidget* window) {
    if (window && window == awaitedActive_) {
        awaitedActive_ = nullptr;
        return false;
    }
    // While and soon after the program changes the desktop, the window
    // manager moves the focus as windows come and go (and may refuse our
    // request): those reports answer the program, not the user.
    if (desktopSyncPending_) return true;
    if (lastDesktopChange_.isValid() && !lastDesktopChange_.hasExpired(kSettleMs)) return true;
    if (awaitedActive_ && !awaitedSince_.hasExpired(kEchoWindowMs)) return true;
    awaitedActive_ = nullptr;
    return false;
}

void View::setTransientForStage(ScreenSurface& surface, bool transient) {
    QWidget* parent = transient ? stage_.get() : nullptr;
    if (surface.parentWidget() == parent) return;
    // Desktops keep a dialog-type window above the window it is transient
    // for; they learn of it when the window is mapped again.
    Qt::WindowFlags hints = surface.windowFlags() & ~Qt::WindowType_Mask;
    bool visible = surface.isVisible();
    QPoint at = surface.pos();
    surface.setParent(parent, hints | (transient ? Qt::Dialog : Qt::Window));
    surface.move(at);
    if (visible) surface.show();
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
    if (restacking_ || isEcho(surfaces_.value(&screen))) return;
    if (!screen.isShown() || runtime_.active() == &screen) return;
    if (!screen.enabled()) return;
    runtime_.front(screen);
}

void View::stageActivated() {
    if (restacking_ || isEcho(stage_.get())) return;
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
    if (awaitedActive_ == s) awaitedActive_ = nullptr;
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
    // The windows over the stage's screen keep above it while it is disabled.
    if (screen.isFullScreen() && screen.isShown()) restack();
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
