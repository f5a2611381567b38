#pragma once

#include "runtime/runtime.h"

#include <QStringList>
#include <vector>

namespace screens {

// An animation as a chain of timers: the tick of timers[i] shows frames[i],
// hides every other frame of the chain, and leaves only the next timer
// (cyclically) enabled. A frame may be several pictures that change together.
void attachTimerChain(rt::ScreenSetup& s, const QStringList& timers,
                      const std::vector<QStringList>& frames);

} // namespace screens
