#pragma once

#include "screens/screen_data.h"

namespace screens {

// A video window: a windowed screen holding one media player, which plays
// its clip from the start each time the window loads. "returnsTo" names the
// screen that opens it; closing the window runs that screen's return action
// (one table for every window): the opener takes input again and gets back
// what it hid.
void videoEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services& services);

// Problems in a video window's file: no single media player, an opener with
// no return action.
QStringList videoProblems(const ScreenData& data);

} // namespace screens
