#pragma once

#include "runtime/runtime.h"
#include "services/services.h"

#include <vector>

namespace screens {

// Every page of the lesson families, built from the lesson catalogue.
std::vector<rt::ScreenDefinition> lessonScreens(const svc::Services& services);

} // namespace screens
