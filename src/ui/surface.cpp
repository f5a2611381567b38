/*
 * A QWidget that shows one runtime screen. It paints the painted controls through a ScreenPainter
 * built on each use from its Mapping and RasterCache. Mouse events become runtime pointer calls in
 * twips. Native controls are real Qt widgets, each parented to the widget of its nearest native
 * container. natives_, models_ and placed_ are indexed by control index and sized to the control
 * list at construction. Runtime notifications turn into syncNative on a native widget or a repaint
 * of the smallest device area.
 */
#include "surface.h"

#include "native.h"
#include "view.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <QTreeView>

namespace ui {

namespace {

int buttonsOf(Qt::MouseButtons b) {
    int out = 0;
    // Only left, right and middle buttons are passed on; other buttons are dropped.
    if (b & Qt::LeftButton) out |= rt::kLeftButton;
    if (b & Qt::RightButton) out |= rt::kRightButton;
    if (b & Qt::MiddleButton) out |= rt::kMiddleButton;
    return out;
}

int buttonOf(Qt::MouseButton b) {
    return buttonsOf(Qt::MouseButtons(b));
}

// Where a player has nothing to show.
QWidget* blackPanel(QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    w->setPalette(pal);
    return w;
}

} // namespace

ScreenSurface::ScreenSurface(View& view, rt::Screen& screen, QWidget* parent)
    : QWidget(parent), view_(view), screen_(screen) {
    setMouseTracking(true);
    // Painting covers every pixel it is given (letterbox and client), so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(screen.caption());
    // The arrays are sized before placeAll and createNatives index them by control index.
    natives_.assign(screen.controls().size(), nullptr);
    models_.assign(screen.controls().size(), nullptr);
    placeAll();
    createNatives();
}

ScreenSurface::~ScreenSurface() = default;

ScreenPainter ScreenSurface::painter() {
    // The painter is built on each call with the current ratio and mapping, so a move to another
    // display is picked up.
    return ScreenPainter(view_.runtime(), cache_, mapping_, devicePixelRatioF());
}

void ScreenSurface::setMapping(const Mapping& mapping) {
    // A remap goes ahead when the mapping differs or the cache is empty. Rasters depend on the
    // mapping, so the cache is cleared and painted rects and native geometry are redone.
    if (mapping == mapping_ && cache_.count() > 0) return;
    mapping_ = mapping;
    cache_.clear();
    placeAll();
    for (const auto& c : screen_.controls())
        if (natives_[c->index()]) placeNative(*c);
    update();
}

void ScreenSurface::prepare() {
    if (screen_.isLoaded()) painter().prepare(screen_);
}

void ScreenSurface::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setClipRegion(event->region());
    // A full-screen window is filled black first so the area outside the client shows as
    // letterbox.
    if (screen_.isFullScreen()) p.fillRect(rect(), Qt::black); // letterbox
    if (!screen_.isLoaded()) return;
    painter().paintScreen(p, screen_);
}

// --- pointer ----------------------------------------------------------------------

void ScreenSurface::mouseMoveEvent(QMouseEvent* event) {
    forwardMouse(event, event->position().toPoint());
}

void ScreenSurface::mousePressEvent(QMouseEvent* event) {
    forwardMouse(event, event->position().toPoint());
}

void ScreenSurface::mouseReleaseEvent(QMouseEvent* event) {
    forwardMouse(event, event->position().toPoint());
}

void ScreenSurface::forwardMouse(QMouseEvent* event, QPoint surfacePos) {
    rt::Runtime& runtime = view_.runtime();
    // Surface pixels become twips before the runtime sees them.
    rt::Point p = mapping_.toTwips(surfacePos);
    switch (event->type()) {
    case QEvent::MouseMove:
        runtime.pointerMove(screen_, p, buttonsOf(event->buttons()));
        break;
    case QEvent::MouseButtonPress:
    // A double-click counts as a second press.
    case QEvent::MouseButtonDblClick:
        runtime.pointerPress(screen_, p, buttonOf(event->button()));
        break;
    case QEvent::MouseButtonRelease:
        runtime.pointerRelease(screen_, p, buttonOf(event->button()));
        break;
    default:
        break;
    }
}

// The filter is installed only on frame widgets, so their child fields keep their own events.
bool ScreenSurface::eventFilter(QObject* watched, QEvent* event) {
    // A frame's own face (not its fields) passes the pointer on to the screen.
    auto* w = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        // The position is mapped from frame-local to surface coordinates. Returning true stops the
        // frame handling the event itself.
        forwardMouse(me, w->mapTo(this, me->position().toPoint()));
        return true;
    }
    default:
        return false;
    }
}

void ScreenSurface::closeEvent(QCloseEvent* event) {
    // The window's close command unloads its screen; the view removes the window.
    event->ignore();
    QTimer::singleShot(0, this, [this] { view_.closeRequested(screen_); });
}

void ScreenSurface::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        view_.windowActivated(screen_);
    QWidget::changeEvent(event);
}

// --- repainting ---------------------------------------------------------------------

void ScreenSurface::updateControl(const rt::Control& control) {
    // The rect is in surface coordinates. A control inside a native frame is repainted on that
    // frame, shifted by the frame's offset. The one-pixel margin covers antialiasing.
    QRect r = painter().deviceRect(control);
    QWidget* host = hostOf(control);
    if (host == this)
        update(r.adjusted(-1, -1, 1, 1));
    else
        host->update(r.translated(-hostOrigin(host)).adjusted(-1, -1, 1, 1));
}

void ScreenSurface::controlChanged(rt::Control& control, rt::Property property) {
    if (natives_[control.index()]) {
        syncNative(control, property);
        return;
    }
    if (property == rt::Property::Position) {
        moved(control);
        return;
    }
    // What cannot be seen needs no new frame (a hidden counter label changes often).
    if (property != rt::Property::Visible && !control.effectivelyVisible()) return;
    updateControl(control);
    // A container's change concerns every native widget inside it.
    if (rt::isContainer(control.kind()) && property == rt::Property::Visible)
        for (const auto& c : screen_.controls())
            if (natives_[c->index()]) syncNative(*c, rt::Property::Visible);
}

void ScreenSurface::placeAll() {
    // placed_ holds each control's last painted rectangle, so moved() can repaint where it was.
    placed_.assign(screen_.controls().size(), QRect());
    ScreenPainter p = painter();
    for (const auto& c : screen_.controls())
        placed_[c->index()] = p.deviceRect(*c);
}

// Example: a box moving from (0,0,100,100) to (50,0,100,100) dirties (0,0,150,100) plus a margin,
// and each child adds its own pair. Hidden controls add nothing, but their placed_ entry still
// updates.
void ScreenSurface::moved(const rt::Control& control) {
    // The old place and the new one, of the control and of all it holds.
    ScreenPainter p = painter();
    QRegion dirty;
    std::vector<const rt::Control*> todo{&control};
    while (!todo.empty()) {
        const rt::Control* c = todo.back();
        todo.pop_back();
        QRect now = p.deviceRect(*c);
        QRect& before = placed_[c->index()];
        if (c->effectivelyVisible()) dirty += before.united(now).adjusted(-1, -1, 1, 1);
        before = now;
        for (int child : screen_.cls().childrenOf(c->index()))
            todo.push_back(screen_.control(child));
    }
    if (!dirty.isEmpty()) update(dirty);
}

void ScreenSurface::hoverChanged(rt::Control* before, rt::Control* now) {
    // Only buttons look different when hovered. Both the old and the new control are repainted if
    // they belong to this screen.
    for (rt::Control* c : {before, now})
        if (c && &c->screen() == &screen_ && c->kind() == rt::Kind::Button) updateControl(*c);
    updateCursor();
}

void ScreenSurface::updateCursor() {
    rt::Control* h = view_.runtime().hovered();
    bool hand = h && &h->screen() == &screen_ && h->design().pointer == rt::Pointer::Hand;
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ScreenSurface::dragChanged() {
    QRect now = painter().dragRect(screen_);
    // An unchanged rectangle needs no repaint. The 2-pixel margin covers the dotted outline's pen.
    if (now == dragRect_) return;
    if (!dragRect_.isEmpty()) update(dragRect_.adjusted(-2, -2, 2, 2));
    if (!now.isEmpty()) update(now.adjusted(-2, -2, 2, 2));
    dragRect_ = now;
}

void ScreenSurface::enabledChanged() {
    // Native widgets of a disabled screen take no input either.
    for (QWidget* w : natives_)
        if (w) w->setAttribute(Qt::WA_TransparentForMouseEvents, !screen_.enabled());
}

// --- native widgets -------------------------------------------------------------------

QWidget* ScreenSurface::hostOf(const rt::Control& control) const {
    // The host is the nearest enclosing container that has a native widget, else the surface.
    for (rt::Control* c = control.container(); c; c = c->container())
        if (natives_[c->index()]) return natives_[c->index()];
    return const_cast<ScreenSurface*>(this);
}

QPoint ScreenSurface::hostOrigin(const QWidget* host) const {
    // The host's offset in surface coordinates.
    return host == this ? QPoint() : host->mapTo(this, QPoint());
}

void ScreenSurface::createNatives() {
    for (const auto& c : screen_.controls()) {
        if (!rt::isNativeKind(c->kind())) continue;
        QWidget* w = createNative(*c);
        natives_[c->index()] = w;
    }
    syncAllNatives();
}

QWidget* ScreenSurface::createNative(rt::Control& c) {
    QWidget* host = hostOf(c);
    // Callbacks hold a handle, not the control, so they do nothing once the control is gone.
    rt::ControlHandle handle(&c);
    rt::Runtime& runtime = view_.runtime();
    switch (c.kind()) {
    case rt::Kind::TextBox: {
        auto* edit = new QLineEdit(host);
        if (c.design().password) edit->setEchoMode(QLineEdit::Password);
        connect(edit, &QLineEdit::textEdited, edit, [&runtime, handle](const QString& text) {
            if (rt::Control* ctl = handle.get()) runtime.editText(*ctl, text);
        });
        return edit;
    }
    case rt::Kind::Option: {
        auto* radio = new QRadioButton(host);
        // Grouping is left to the runtime. After a click the checked state is read back from the
        // control, and the handle is checked again in case the click removed it.
        radio->setAutoExclusive(false);
        connect(radio, &QRadioButton::clicked, radio, [this, &runtime, handle, radio] {
            if (rt::Control* ctl = handle.get()) {
                runtime.clickOption(*ctl);
                if (handle.get()) radio->setChecked(ctl->checked());
            }
        });
        return radio;
    }
    case rt::Kind::Frame: {
        auto* frame = new FrameWidget(
            handle, [this] { return painter(); }, host);
        frame->setMouseTracking(true);
        frame->installEventFilter(this);
        return frame;
    }
    case rt::Kind::ListView: {
        auto* tree = new QTreeView(host);
        // The model is parented to the tree and goes away with it.
        auto* model = new ListModel(handle, tree);
        models_[c.index()] = model;
        tree->setModel(model);
        tree->setItemDelegate(new ListRowDelegate(tree));
        tree->setRootIsDecorated(false);
        tree->setItemsExpandable(false);
        // Uniform heights let the view measure one row for thousands.
        tree->setUniformRowHeights(true);
        tree->setAllColumnsShowFocus(true);
        tree->setSelectionBehavior(QAbstractItemView::SelectRows);
        tree->setSelectionMode(QAbstractItemView::SingleSelection);
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tree->header()->setStretchLastSection(false);
        // The runtime hears of a row on press, not on release.
        connect(tree, &QTreeView::pressed, tree, [&runtime, handle](const QModelIndex& index) {
            if (rt::Control* ctl = handle.get()) runtime.clickRow(*ctl, index.row());
        });
        return tree;
    }
    case rt::Kind::Flash:
    case rt::Kind::Media:
        // The view may supply a player widget; otherwise a black panel fills the place.
        if (QWidget* player = view_.playerWidget(c, host)) return player;
        return blackPanel(host);
    case rt::Kind::Ole:
    default: {
        auto* w = new QWidget(host);
        return w;
    }
    }
}

void ScreenSurface::placeNative(const rt::Control& c) {
    QWidget* w = natives_[c.index()];
    QWidget* host = hostOf(c);
    // The twip box maps to surface pixels, then to the host's coordinates.
    QRect r = mapping_.rect(c.absoluteBox()).translated(-hostOrigin(host));
    w->setGeometry(r);
    w->setFont(toQFont(c.design().font, mapping_.scale));
    if (auto* tree = qobject_cast<QTreeView*>(w)) {
        const auto& cols = c.columns();
        for (int i = 0; i < int(cols.size()); ++i) {
            // A width of zero or less hides the column. Others are scaled less 4 pixels: 1500
            // twips at scale 0.0667 gives 100, so 96.
            tree->setColumnHidden(i, cols[i].width <= 0);
            if (cols[i].width > 0)
                tree->setColumnWidth(
                    i, std::max(1, int(std::lround(cols[i].width * mapping_.scale))) - 4);
        }
    }
}

void ScreenSurface::syncAllNatives() {
    for (const auto& c : screen_.controls()) {
        if (!natives_[c->index()]) continue;
        // A new list takes its rows at once; later changes are gathered.
        if (ListModel* model = models_[c->index()]) model->reset();
        for (auto p : {rt::Property::Caption, rt::Property::Text, rt::Property::Checked,
                       rt::Property::Selection, rt::Property::Enabled, rt::Property::Visible})
            syncNative(*c, p);
    }
    // Focus is applied once every widget is in its state.
    focusChanged();
}

void ScreenSurface::syncNative(rt::Control& c, rt::Property property) {
    QWidget* w = natives_[c.index()];
    // Setters here emit no signal to handlers, so runtime state is not echoed back.
    const QSignalBlocker block(w);
    switch (property) {
    case rt::Property::Visible: {
        bool visible = c.effectivelyVisible();
        if (c.kind() == rt::Kind::Ole) visible = false; // an embedded object has no face here
        w->setVisible(visible);
        break;
    }
    case rt::Property::Enabled:
        // The widget follows the control's own flag, not the effective one.
        w->setEnabled(c.enabled());
        break;
    case rt::Property::Caption:
        if (auto* radio = qobject_cast<QRadioButton*>(w))
            radio->setText(c.caption());
        else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            frame->setTitle(c.caption());
            // The colour is the title's only, not that of the fields inside.
            // An Arabic caption reads from the right edge.
            frame->setStyleSheet(QString("QGroupBox::title { color: %1; subcontrol-origin: margin; "
                                         "subcontrol-position: top %2; padding: 0 4px; }")
                                     .arg(toQColor(c.design().foreColour).name(),
                                          c.caption().isRightToLeft() ? "right" : "left"));
        }
        break;
    case rt::Property::Text:
        // Text is set only when it differs, so typing keeps its cursor.
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->text() != c.text())
            edit->setText(c.text());
        break;
    case rt::Property::Checked:
        if (auto* radio = qobject_cast<QRadioButton*>(w)) radio->setChecked(c.checked());
        break;
    case rt::Property::Rows:
        if (ListModel* model = models_[c.index()]) {
            // Many rows may be added in one handler: reset once, when it is over.
            if (!model->property("resetPending").toBool()) {
                model->setProperty("resetPending", true);
                // The timer belongs to the model, and the handle is checked because the control
                // may be gone by then.
                QTimer::singleShot(0, model, [this, model, handle = rt::ControlHandle(&c)] {
                    model->setProperty("resetPending", false);
                    model->reset();
                    if (rt::Control* ctl = handle.get()) {
                        placeNative(*ctl);
                        syncNative(*ctl, rt::Property::Selection);
                    }
                });
            }
        }
        break;
    case rt::Property::Selection:
        if (auto* tree = qobject_cast<QTreeView*>(w)) {
            ListModel* model = models_[c.index()];
            // While a reset is pending, the selection waits; the reset applies it.
            if (model->property("resetPending").toBool()) break; // done after the reset
            int row = c.selectedRow();
            // A negative or out-of-range row clears the selection.
            if (row >= 0 && row < model->rowCount()) {
                QModelIndex index = model->index(row, 0);
                tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows);
            } else {
                tree->selectionModel()->clearSelection();
            }
            if (c.rowToShow() >= 0 && c.rowToShow() < model->rowCount())
                tree->scrollTo(model->index(c.rowToShow(), 0));
        }
        break;
    case rt::Property::Movie:
        break; // the player hears of it from the runtime itself
    case rt::Property::Position:
        placeNative(c);
        break;
    }
}

void ScreenSurface::focusChanged() {
    rt::Control* f = screen_.focus();
    // Only native widgets take keyboard focus; a painted control gets nothing here.
    if (f && natives_[f->index()]) natives_[f->index()]->setFocus(Qt::OtherFocusReason);
}

} // namespace ui
