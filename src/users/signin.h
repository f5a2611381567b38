#pragma once

#include "runtime/runtime.h"
#include "services/services.h"

#include <vector>

namespace users {

// The sign-in window acod1 and its twin Form1: the user list, adding,
// editing and deleting users, and "OK" to the home screen.
std::vector<rt::ScreenDefinition> signInScreens(const svc::Services& services);

// The title of the program's own message boxes.
inline const QString kApplicationTitle = QStringLiteral("SVT 2ème Année collégiale");

} // namespace users
