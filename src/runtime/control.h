#pragma once

#include "design.h"
#include "events.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace rt {

class Screen;

// One control of a loaded screen: its design and its current state. Created
// when its screen loads, destroyed when it unloads. Setters return early when
// nothing changes and tell the runtime what changed.
class Control {
public:
    Control(Screen& screen, int index);

    Screen& screen() const { return screen_; }
    int index() const { return index_; }
    const ControlDesign& design() const { return *design_; }
    const QString& name() const { return design_->name; }
    Kind kind() const { return design_->kind; }
    // "SCREEN.CONTROL", as the driver and messages write it.
    QString path() const;

    Control* container() const { return container_; }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // For a timer, Enabled starts and stops it; true after false starts a fresh interval.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Own visibility and that of every container.
    bool effectivelyVisible() const;
    bool effectivelyEnabled() const;

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

    // Relative to the container; lines use their end points.
    Rect box() const { return box_; }
    void setLeft(int left);
    void setTop(int top);
    // In the screen's client area.
    Rect absoluteBox() const;
    Point origin() const; // absolute top-left

    const QString& text() const { return text_; }
    void setText(const QString& text);

    // Option buttons: checking one unchecks the others of its container.
    bool checked() const { return checked_; }
    void setChecked(bool checked);

    // Flash players: the full path of the movie.
    const QString& movie() const { return movie_; }
    void setMovie(const QString& path);

    // List views in report view: column titles and widths, rows of texts
    // (the row's own text followed by its sub-items), the selected row.
    const std::vector<ListColumn>& columns() const { return columns_; }
    void addColumn(const QString& title, int width);
    void clearColumns();
    int rowCount() const { return int(rows_.size()); }
    const QStringList& row(int index) const { return rows_.at(index); }
    QString rowText(int row, int column = 0) const;
    int addRow(const QString& text);
    void setRowText(int row, int column, const QString& text);
    void removeRow(int row);
    void clearRows();
    int selectedRow() const { return selected_; }
    void selectRow(int row); // -1: none
    void ensureRowVisible(int row);
    int rowToShow() const { return rowToShow_; }

    // Begins a drag of this control (the toolkit's Drag method).
    void beginDrag();
    // Puts the input focus into this control.
    void setFocus();

private:
    void changed(Property property);

    Screen& screen_;
    int index_;
    const ControlDesign* design_;
    Control* container_ = nullptr;
    bool visible_;
    bool enabled_;
    QString caption_;
    Rect box_;
    QString text_;
    bool checked_;
    QString movie_;
    std::vector<ListColumn> columns_;
    std::vector<QStringList> rows_;
    int selected_ = -1;
    int rowToShow_ = -1;

    friend class Screen;
};

} // namespace rt
