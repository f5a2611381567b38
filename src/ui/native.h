#pragma once

#include "runtime/runtime.h"

#include <QAbstractTableModel>
#include <QGroupBox>
#include <QStyledItemDelegate>
#include <QWidget>
#include <functional>

class QTreeView;

namespace ui {

class ScreenPainter;

// A list view's rows as a table model read straight from the runtime's
// control, so that adding thousands of rows costs one reset, not one item each.
class ListModel : public QAbstractTableModel {
public:
    explicit ListModel(rt::ControlHandle control, QObject* parent = nullptr)
        : QAbstractTableModel(parent), control_(control) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void reset() {
        beginResetModel();
        endResetModel();
    }

private:
    rt::ControlHandle control_;
};

// Rows tall enough for the marks of Arabic names (hamza above, dots below),
// which reach further from the line than Latin letters do.
class ListRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A frame is a real group box; the pictures and labels inside it are painted
// by it, on top of its own face.
class FrameWidget : public QGroupBox {
public:
    FrameWidget(rt::ControlHandle frame, std::function<ScreenPainter()> painter, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    rt::ControlHandle frame_;
    std::function<ScreenPainter()> painter_;
};

} // namespace ui
