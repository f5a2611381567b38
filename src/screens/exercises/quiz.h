#pragma once

#include "screens/screen_data.h"

namespace screens {

// The click quizzes: picture buttons laid over printed proposals. A screen's
// data file says, besides its design:
//
//   "quiz": {
//     "score": "Label1",                  // the score label
//     "congratulation": "Image17",        // shown when the score is full
//     "full": "text" | "number",          // caption equal to "20", or its value to 20
//     "groups": [
//       {"right": "ARButton3", "wrong": ["ARButton2", "ARButton4"], "points": 3,
//        "rightPicture": "Image4", "wrongPicture": "Image2"}, ...],   // verdicts optional
//     "ordering": {"counter": "Label3", "points": 3,
//       "panels": [{"panel": "Picture2", "right": "ARButton12",
//                   "wrong": ["ARButton6", "ARButton9"]}, ...]}}
//
// A click on a button of a group settles the group: the button hides, the
// others are disabled, the verdict picture (if any) shows, the right button
// adds the points. An ordering panel answered right hides and counts; when
// every panel is counted the ordering earns its points; a wrong number hides
// its button and disables every panel. Moving over the bare screen shows the
// congratulation picture once the score is full. A "labelling" section, when
// present, adds the labelling engine's drops on the same screen.
void quizEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services& services);

// Problems in a screen's quiz table: a button in two groups, a group without
// a right button or points, points that do not add up to 20.
QStringList quizProblems(const ScreenData& data);

} // namespace screens
