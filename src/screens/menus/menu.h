#pragma once

#include "screens/screen_data.h"

namespace screens {

// The section menu engine: a menu is a design and a table. Its data file
// says, besides the design:
//
//   "menu": {
//     "upper": ["ARB1", "Ex3", "frd3", "lam3", ...],   // animals and plants
//     "lower": ["rb7", "lbm7", "frd4", "lam4", ...],   // humans and heredity
//     "moves": [
//       {"control": "Label28", "group": "upper"},       // show it, hide the other
//       {"control": "frd3", "group": "upper", "keeps": ["ARB1", ...]},
//       {"control": "ARButton2", "hides": ["frd4"]}, ...],
//     "clicks": [
//       {"control": "Label13", "show": "jber1"},        // a screen, modeless
//       {"control": "ARButton43", "open": "x\\2m2s1ctrl\\221A.doc"},
//       {"control": "ARButton2", "close": true}, ...]}
//
// A move row acts on the control's MouseMove: showing a group makes every
// member visible and every member of the other group hidden, one after the
// other in the same handler, except the members the row keeps as they are.
// "open" hands the path, as written, to the document launcher. A control
// that is in no click row does nothing when clicked.
void menuEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services& services);

// Problems in a menu's table: a control in both groups, a move row that is
// neither a group switch nor a hide, a click row with no single action, a
// control clicked twice.
QStringList menuProblems(const ScreenData& data);

} // namespace screens
