#pragma once

#include "screens/screen_data.h"

namespace screens {

// The drag-and-drop labelling engine. A screen's data file says, besides its
// design:
//
//   "labelling": {
//     "variant": "plain" | "latchedClick" | "fullScore",
//     "score": "Label1",                 // the score label
//     "congratulation": "Image19",       // fullScore: shown at "20"
//     "targets": [
//       {"target": "Image12", "piece": "Image6", "step": 2, "covers": [], "shows": []}, ...],
//     "pressDrag": ["Image11"],          // optional: automatic pieces that also
//                                        // begin their drag from MouseDown
//     "clickHides": ["Label3"]}          // optional: controls a click hides
//
// Pieces whose design row says "drag": "press" begin their drag from their
// MouseDown, whatever the button; "drag": "auto" pieces start on a left press.
// A target accepts its right piece only: the piece hides, then the target
// and its covers, then its shown pictures appear, then the variant scores.
void labellingEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services& services);

// Problems in a screen's labelling table: unknown controls, a piece that is
// also a target, a piece or target named twice.
QStringList labellingProblems(const ScreenData& data);

} // namespace screens
