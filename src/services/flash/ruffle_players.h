#pragma once

#include "services/players.h"

#include <QPointer>
#include <QString>
#include <vector>

class QWebEngineProfile;

namespace flash {

class RufflePlayer;

// Lesson movies played by the Ruffle Flash emulator hosted in Qt WebEngine.
// All players share one profile and one renderer process; nothing of
// WebEngine exists before the first player's widget is asked for.
class RufflePlayers : public svc::FlashPlayers {
public:
    // appDir: where the movies are; programDir: where the player page and
    // the emulator's files are (the folder of the program).
    RufflePlayers(QString appDir, QString programDir);
    void setMovie(rt::ControlHandle player, const QString& fullPath) override;
    void release(rt::ControlHandle player) override;
    QWidget* widget(rt::ControlHandle player, QWidget* parent) override;

private:
    struct Player {
        rt::ControlHandle handle;
        QString movie;
        QPointer<RufflePlayer> widget; // its parent may delete it first
    };
    Player& find(rt::ControlHandle handle);
    QWebEngineProfile* profile();

    QString appDir_;
    QString programDir_;
    QWebEngineProfile* profile_ = nullptr;
    std::vector<Player> players_;
};

} // namespace flash
