#pragma once

#include "runtime/runtime.h"
#include "services/services.h"

namespace screens {

// The Arabic section menu BACCueil: the chapter table of the Arabic branch.
rt::ScreenDefinition arabicMenu(const svc::Services& services);

} // namespace screens
