#pragma once

#include <QPalette>
#include <QString>
#include <QWidget>

namespace ui {

// Makes the widgets of the players (Flash movies, video clips). The program
// plugs in the real ones; tests and shots get plain black panels. Header
// only: the movie player is a module loaded when first needed, and it
// implements this interface without linking the program's own libraries.
class PlayerFactory {
public:
    virtual ~PlayerFactory() = default;
    virtual QWidget* createFlash(QWidget* parent) { return blackPanel(parent); }
    virtual QWidget* createMedia(QWidget* parent) { return blackPanel(parent); }
    // The movie of a Flash player: its full path.
    virtual void setMovie(QWidget* player, const QString& path) {
        (void)player;
        (void)path;
    }

protected:
    static QWidget* blackPanel(QWidget* parent) {
        auto* w = new QWidget(parent);
        w->setAutoFillBackground(true);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, Qt::black);
        w->setPalette(pal);
        return w;
    }
};

} // namespace ui
