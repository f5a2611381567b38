#pragma once

#include "ui/players.h"

#include <QString>

class QWebEngineProfile;

namespace flash {

// Lesson movies played by the Ruffle Flash emulator hosted in Qt WebEngine.
// All players share one profile and one renderer process; nothing of
// WebEngine exists before the first player is made.
class RufflePlayers : public ui::PlayerFactory {
public:
    // appDir: where the movies are; programDir: where the player page and
    // the emulator's files are (the folder of the program).
    RufflePlayers(QString appDir, QString programDir);
    QWidget* createFlash(QWidget* parent) override;
    void setMovie(QWidget* player, const QString& path) override;

private:
    QWebEngineProfile* profile();

    QString appDir_;
    QString programDir_;
    QWebEngineProfile* profile_ = nullptr;
};

} // namespace flash
