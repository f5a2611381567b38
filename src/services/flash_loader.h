#pragma once

#include "ui/players.h"

#include <QString>
#include <memory>

namespace svc {

// The program's players. The Flash movie player is a separate module that
// links Qt WebEngine: it is loaded when the first lesson page is shown, so
// that starting the program does not pay for it. If it cannot be loaded,
// lesson pages stay black.
class ProgramPlayers : public ui::PlayerFactory {
public:
    ProgramPlayers(QString appDir, QString programDir);
    ~ProgramPlayers() override;
    QWidget* createFlash(QWidget* parent) override;
    void setMovie(QWidget* player, const QString& path) override;

private:
    ui::PlayerFactory* flash();

    QString appDir_;
    QString programDir_;
    bool tried_ = false;
    ui::PlayerFactory* flash_ = nullptr; // lives as long as the process: its widgets may outlive us
};

} // namespace svc
