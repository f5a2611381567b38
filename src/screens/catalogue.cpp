#include "catalogue.h"

#include "home/home.h"
#include "lessons/families.h"
#include "lessons/lessons.h"
#include "menus/menus.h"
#include "users/signin.h"

namespace screens {

std::vector<rt::ScreenDefinition> programScreens(const svc::Services& services) {
    std::vector<rt::ScreenDefinition> all;
    auto add = [&all](std::vector<rt::ScreenDefinition> more) {
        for (auto& d : more)
            all.push_back(std::move(d));
    };
    add(users::signInScreens(services));
    all.push_back(homeScreen(services));
    all.push_back(arabicMenu(services));
    add(lessonScreens(services));
    return all;
}

QStringList dataProblems() {
    return familyTableProblems();
}

const QStringList& screensStillToCome() {
    static const QStringList names = {"Bacfr",       "Bf81x",   "Bf82x",      "bicoqpoule",
                                      "bicyclfleur", "bifleur", "bipoissons", "btawalod"};
    return names;
}

} // namespace screens
