/*
 * Keeps the live state of one designed control, starting as a copy of its design entry. Each
 * setter returns early when the value is unchanged and otherwise tells the runtime which property
 * changed, so observers hear only real changes. Visibility, enabled state and position are also
 * worked out up the chain of container_ links. Rows, columns and the selected row of a list are
 * kept together, and the selection follows row removals.
 */
#include "control.h"

#include "runtime.h"
#include "screen.h"

namespace rt {

// design_ points into the screen's design vector by index.
Control::Control(Screen& screen, int index)
    : screen_(screen), index_(index), design_(&screen.design().controls()[index]),
      visible_(design_->visible), enabled_(design_->enabled), caption_(design_->caption),
      box_(design_->box), text_(design_->text), checked_(design_->checked), movie_(design_->movie) {
}

QString Control::path() const {
    return screen_.name() + '.' + name();
}

void Control::changed(Property property) {
    screen_.runtime().controlChanged(*this, property);
}

void Control::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    changed(Property::Visible);
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // A timer also tells the runtime that its enabled state changed, before the generic change
    // notice.
    if (kind() == Kind::Timer) screen_.runtime().timerEnabledChanged(*this);
    changed(Property::Enabled);
}

bool Control::effectivelyVisible() const {
    // Hidden as soon as the control or any container above it is hidden.
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

bool Control::effectivelyEnabled() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    return true;
}

void Control::setCaption(const QString& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
}

void Control::setLeft(int left) {
    if (box_.left == left) return;
    box_.left = left;
    changed(Property::Position);
}

void Control::setTop(int top) {
    if (box_.top == top) return;
    box_.top = top;
    changed(Property::Position);
}

Point Control::origin() const {
    Point p{box_.left, box_.top};
    // Adds the offsets up the chain: left 10 inside a frame at 100 inside a frame at 20 gives x
    // 130.
    for (const Control* c = container_; c; c = c->container_) {
        p.x += c->box_.left;
        p.y += c->box_.top;
    }
    return p;
}

Rect Control::absoluteBox() const {
    Point p = origin();
    return {p.x, p.y, box_.width, box_.height};
}

void Control::setText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    changed(Property::Text);
}

void Control::setChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    changed(Property::Checked);
    // Checking an option clears any other checked option with the same container, setting checked_
    // directly so no further clearing follows; the option's own change is reported first.
    if (!checked || kind() != Kind::Option) return;
    for (const auto& other : screen_.controls()) {
        if (other.get() != this && other->kind() == Kind::Option &&
            other->container_ == container_ && other->checked_) {
            other->checked_ = false;
            other->changed(Property::Checked);
        }
    }
}

void Control::setMovie(const QString& path) {
    if (movie_ == path) return;
    movie_ = path;
    changed(Property::Movie);
}

void Control::addColumn(const QString& title, int width) {
    columns_.push_back({title, width});
    changed(Property::Rows);
}

void Control::clearColumns() {
    if (columns_.empty()) return;
    columns_.clear();
    changed(Property::Rows);
}

QString Control::rowText(int row, int column) const {
    if (row < 0 || row >= rowCount()) return {};
    return rows_[row].value(column);
}

int Control::addRow(const QString& text) {
    rows_.push_back(QStringList{text});
    changed(Property::Rows);
    return rowCount() - 1;
}

void Control::setRowText(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0) return;
    QStringList& r = rows_[row];
    // Pads the row with empty cells: setting column 2 on row ["a"] gives ["a", "", text].
    while (r.size() <= column)
        r.append(QString());
    if (r[column] == text) return;
    r[column] = text;
    changed(Property::Rows);
}

void Control::removeRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    rows_.erase(rows_.begin() + row);
    // Removing the selected row clears the selection; removing a row above it shifts it up, so
    // removing row 1 moves selection 3 to 2.
    if (selected_ == row)
        selected_ = -1;
    else if (selected_ > row)
        --selected_;
    changed(Property::Rows);
    changed(Property::Selection);
}

void Control::clearRows() {
    if (rows_.empty()) return;
    rows_.clear();
    selected_ = -1;
    changed(Property::Rows);
    changed(Property::Selection);
}

void Control::selectRow(int row) {
    // Any out-of-range row means no selection: selectRow(5) on three rows clears it.
    if (row < -1 || row >= rowCount()) row = -1;
    if (selected_ == row) return;
    selected_ = row;
    changed(Property::Selection);
}

void Control::ensureRowVisible(int row) {
    // Reports a selection change even when the row is the same as before.
    rowToShow_ = row;
    changed(Property::Selection);
}

void Control::beginDrag() {
    screen_.runtime().beginDrag(*this);
}

void Control::setFocus() {
    screen_.runtime().focus(*this);
}

} // namespace rt
