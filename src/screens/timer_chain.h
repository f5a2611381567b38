#pragma once

#include "screen_data.h"

#include <QStringList>
#include <vector>

namespace screens {

// An animation as a chain of timers: the tick of timers[i] shows frames[i],
// hides every other frame of the chain, and leaves only the next timer
// (cyclically) enabled. A frame may be several pictures that change together.
void attachTimerChain(rt::ScreenSetup& s, const QStringList& timers,
                      const std::vector<QStringList>& frames);

// A screen whose behaviour is its way out (its "exits" section) and its
// animations, from its data file:
//
//   "chains": [{"timers": ["Timer1", "Timer2", "Timer3"],
//               "frames": [["Image12"], ["Image13"], ["Image14"]]}]
void chainsEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services& services);

// Problems in the chains: timers and frames that do not pair up.
QStringList chainsProblems(const ScreenData& data);

} // namespace screens
