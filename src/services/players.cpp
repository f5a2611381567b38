/*
 * Passes the runtime's screen and control events on to the Flash and media players, and keeps the
 * logs of the recording players. The relay adds itself as a runtime observer when built and
 * removes itself when destroyed, so it must not outlive that runtime. Media clips open as a screen
 * loads, Flash movies follow a control's Movie property, and both end as the screen unloads.
 */
#include "players.h"

#include <algorithm>

namespace svc {

PlayerRelay::PlayerRelay(rt::Runtime& runtime, FlashPlayers& flash, MediaPlayers& media)
    : runtime_(runtime), flash_(flash), media_(media) {
    runtime_.addObserver(this);
}

PlayerRelay::~PlayerRelay() {
    runtime_.removeObserver(this);
}

void PlayerRelay::screenLoaded(rt::Screen& screen) {
    // The media players of a screen start their clips as the screen loads.
    for (const auto& c : screen.controls())
        if (c->kind() == rt::Kind::Media) media_.open(rt::ControlHandle(c.get()), c->design().url);
}

void PlayerRelay::screenUnloading(rt::Screen& screen) {
    for (const auto& c : screen.controls()) {
        if (c->kind() == rt::Kind::Flash) flash_.release(rt::ControlHandle(c.get()));
        if (c->kind() == rt::Kind::Media) media_.close(rt::ControlHandle(c.get()));
    }
}

void PlayerRelay::controlChanged(rt::Control& control, rt::Property property) {
    if (property == rt::Property::Movie && control.kind() == rt::Kind::Flash)
        flash_.setMovie(rt::ControlHandle(&control), control.movie());
}

// A player given another movie keeps its place in playing and only has its movie replaced, while
// movies logs every request, repeats included.
void RecordingFlash::setMovie(rt::ControlHandle player, const QString& fullPath) {
    movies << fullPath;
    auto it = std::find_if(playing.begin(), playing.end(),
                           [&](const Player& p) { return p.handle == player; });
    if (it != playing.end())
        it->movie = fullPath;
    else
        playing.push_back({player, fullPath});
}

void RecordingFlash::release(rt::ControlHandle player) {
    std::erase_if(playing, [&](const Player& p) { return p.handle == player; });
}

void RecordingMedia::open(rt::ControlHandle player, const QString& url) {
    rt::Control* c = player.get();
    // A null handle is logged with an empty screen name.
    opened.push_back({c ? c->screen().name() : QString(), url});
    playing.push_back(player);
}

void RecordingMedia::close(rt::ControlHandle player) {
    std::erase(playing, player);
}

} // namespace svc
