#pragma once

#include "screens/screen_data.h"

namespace screens {

// The page of further activities, reached from the home screen's signpost:
// one picture button for each screen that no designed control opens. The
// screen's data file says, besides its design:
//
//   "activities": {
//     "close": "Image1",                              // unloads the page
//     "entries": [
//       {"button": "ARButton1", "shows": "ta1bio", "ar": "...", "fr": "..."},
//       {"button": "ARButton7", "shows": "marahilinjaz", "overHome": true, ...}]}
//
// An entry shows its screen above the page. An "overHome" entry closes the
// page and shows its screen over the home screen, which waits disabled until
// that screen gives it back. "ar" and "fr" are the titles its picture prints.
void activitiesEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services&);

// Problems in the table: an entry without a button or a screen, a screen twice.
QStringList activitiesProblems(const ScreenData& data);

} // namespace screens
