#pragma once

#include "screens/screen_data.h"

namespace screens {

// Screens that are a picture to look at: a close control and, at most, a few
// animations. A screen's data file says, besides its design:
//
//   "pictureScreen": {
//     "closes": ["ARButton6"],                       // each unloads the screen
//     "chains": [{"timers": ["Timer1", "Timer2", "Timer3"],
//                 "frames": [["Image12"], ["Image13"], ["Image14"]]}]}
//
// A chain's timer shows its frame, hides the chain's other frames and leaves
// only the next timer enabled.
void pictureScreenEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services&);

// Problems in the section: a chain whose timers and frames do not pair up.
QStringList pictureScreenProblems(const ScreenData& data);

} // namespace screens
