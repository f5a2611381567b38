/*
 * Adapts runtime controls to Qt widgets. ListModel reads a list control's rows and column titles
 * through a control handle, each time the view asks. ListRowDelegate makes rows taller so Arabic
 * marks fit. FrameWidget paints the painted controls inside a frame over its group-box face. Every
 * read resolves the handle first, so a control that has gone gives an empty model or no painting.
 */
#include "native.h"

#include "painter.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace ui {

int ListModel::rowCount(const QModelIndex& parent) const {
    rt::Control* c = control_.get();
    // Only the invisible root has rows, so the table stays flat; a gone control reports zero.
    return c && !parent.isValid() ? c->rowCount() : 0;
}

int ListModel::columnCount(const QModelIndex& parent) const {
    rt::Control* c = control_.get();
    return c && !parent.isValid() ? int(c->columns().size()) : 0;
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    rt::Control* c = control_.get();
    if (!c || role != Qt::DisplayRole) return {};
    return c->rowText(index.row(), index.column());
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    rt::Control* c = control_.get();
    if (!c || orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= int(c->columns().size())) return {};
    return c->columns()[section].title;
}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A row's text line takes the Arabic font's height and is centred in the
    // row; the row must hold the ink of the tallest and deepest letters.
    QFontMetricsF arabic(arabicFont(option.font));
    QRectF ink = arabic.tightBoundingRect(QStringLiteral("لإ لأ آ ي ج ؤ ئ"));
    qreal ascent = arabic.ascent(), descent = arabic.descent();
    // The text line is centred in the row, so the row must hold the ink on both sides of the
    // baseline. Example: ascent 20, descent 6, ink top -24, ink bottom 10 gives 6-20+48 = 34 on
    // one side and 20-6+20 = 34 on the other.
    qreal needed = std::max(descent - ascent - 2 * ink.top(), ascent - descent + 2 * ink.bottom());
    // The style's own hint is the floor, and two pixels are kept as margin.
    size.setHeight(std::max(size.height(), int(std::ceil(needed)) + 2));
    return size;
}

FrameWidget::FrameWidget(rt::ControlHandle frame, std::function<ScreenPainter()> painter,
                         QWidget* parent)
    : QGroupBox(parent), frame_(frame), painter_(std::move(painter)) {}

void FrameWidget::paintEvent(QPaintEvent* event) {
    QGroupBox::paintEvent(event);
    rt::Control* frame = frame_.get();
    if (!frame) return;
    QPainter p(this);
    p.setClipRegion(event->region());
    // The painter works in the surface's coordinates; move them to ours.
    p.translate(-geometry().topLeft());
    // A frame inside a frame is placed relative to the outer frame. Its offset is removed too: a
    // frame at (10,10) inside one at (100,50) translates by (-110,-60).
    for (QWidget* w = parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* f = dynamic_cast<FrameWidget*>(w)) p.translate(-f->geometry().topLeft());
    // A fresh painter is asked for on each paint, so it uses the surface's current mapping and
    // cache.
    ScreenPainter painter = painter_();
    painter.paintChildren(p, frame->screen(), frame->index());
}

} // namespace ui
