#pragma once

#include "runtime/runtime.h"
#include "services/services.h"

namespace screens {

// The home screen aceuil2: music, the sliding name, three waving flags, the
// two section buttons and the exit door.
rt::ScreenDefinition homeScreen(const svc::Services& services);

} // namespace screens
