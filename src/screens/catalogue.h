#pragma once

#include "runtime/runtime.h"
#include "services/services.h"

#include <vector>

namespace screens {

// The screen the program starts on.
inline const QString kStartScreen = QStringLiteral("acod1");

// Every screen of the program, designs and behaviour.
std::vector<rt::ScreenDefinition> programScreens(const svc::Services& services);

// Problems found in the screens' data tables (empty when they are sound).
QStringList dataProblems();

} // namespace screens
