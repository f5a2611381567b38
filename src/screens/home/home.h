#pragma once

#include "runtime/runtime.h"
#include "services/services.h"

#include <functional>

namespace screens {

// The home screen aceuil2: music, the sliding name, three waving flags, the
// two section buttons and the exit door.
rt::ScreenDefinition homeScreen(const svc::Services& services);

// The page of further activities, and the home screen's signpost that shows it.
inline const QString kActivitiesScreen = QStringLiteral("activites");
inline const QString kActivitiesButton = QStringLiteral("autres");

// What shows the clip marahilinjaz over the home screen: the home screen
// waits, disabled, until the clip's window closes and its return action gives
// the home screen back. Named from the setup of any screen.
inline const QString kClipOverHome = QStringLiteral("marahilinjaz");
std::function<void()> clipOverHome(rt::ScreenSetup& s);

} // namespace screens
