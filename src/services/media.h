#pragma once

#include "players.h"

#include <QPointer>
#include <vector>

namespace svc {

class VideoPanel;

// Video clips with Qt Multimedia: each player is a picture kept in
// proportion over a control bar (play and pause, a seek slider, elapsed and
// total time, volume). A clip starts at once, plays once, at half volume.
// A clip that is missing or cannot be played leaves an idle player and says
// nothing.
class QtMediaPlayers : public MediaPlayers {
public:
    QtMediaPlayers() = default;
    ~QtMediaPlayers() override;
    void open(rt::ControlHandle player, const QString& url) override;
    void close(rt::ControlHandle player) override;
    QWidget* widget(rt::ControlHandle player, QWidget* parent) override;

private:
    struct Player {
        rt::ControlHandle handle;
        QPointer<VideoPanel> panel; // the view's window may delete it first
    };
    std::vector<Player> players_;
};

} // namespace svc
