#pragma once

#include "players.h"

#include <QString>

namespace svc {

// The program's Flash players. The movie player is a separate module that
// links Qt WebEngine: it is loaded when the first lesson page is given its
// movie, so that starting the program pays neither for it nor for OpenGL.
// If it cannot be loaded, lesson pages stay black.
class FlashModule : public FlashPlayers {
public:
    FlashModule(QString appDir, QString programDir);
    ~FlashModule() override;
    void setMovie(rt::ControlHandle player, const QString& fullPath) override;
    void release(rt::ControlHandle player) override;
    QWidget* widget(rt::ControlHandle player, QWidget* parent) override;

private:
    FlashPlayers* players();

    QString appDir_;
    QString programDir_;
    bool tried_ = false;
    FlashPlayers* players_ = nullptr; // lives as long as the process: its widgets may outlive us
};

} // namespace svc
