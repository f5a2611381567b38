#pragma once

#include "runtime/runtime.h"
#include "services/services.h"

namespace screens {

// A screen's hover latch: a sound plays once, then not again until the
// pointer has crossed the screen's bare background. The flag is a screen
// variable, so it survives unloads.
class HoverLatch {
public:
    HoverLatch(rt::ScreenSetup& s, svc::SoundService& sound)
        : flag_(s.variable("hoverLatch", false)), sound_(&sound) {}

    // Plays the sound unless the latch is set, then sets it. The latch is
    // set whether or not the sound could be played.
    bool play(const QString& name) const {
        if (flag_.isTrue()) return false;
        sound_->play(name);
        flag_.set(true);
        return true;
    }
    void clear() const { flag_.set(false); }
    bool isSet() const { return flag_.isTrue(); }

private:
    rt::VarRef flag_;
    svc::SoundService* sound_;
};

} // namespace screens
