/*
 * Assembles the program's screen definitions from the coded screens and from data screens, which
 * are driven by the engine that their data names in a static table. It also collects validation
 * messages, running each checker that applies to a data screen. A data screen whose engine is not
 * in the table is left out of programScreens, and dataProblems reports it.
 */
#include "catalogue.h"

#include "exercises/labelling.h"
#include "exercises/observation.h"
#include "exercises/quiz.h"
#include "exits.h"
#include "home/activities.h"
#include "home/home.h"
#include "lessons/families.h"
#include "lessons/lessons.h"
#include "lessons/video_windows.h"
#include "menus/menu.h"
#include "screen_data.h"
#include "timer_chain.h"
#include "users/signin.h"

#include <QHash>

namespace screens {

namespace {

// The engines that drive the screens written as data, by the name their
// files give.
const QHash<QString, Engine>& engines() {
    // Function-local static, built on the first call and shared by both functions below.
    static const QHash<QString, Engine> table{
        {"labelling", labellingEngine},
        {"diagram", diagramEngine},
        {"seaUrchin", seaUrchinEngine},
        {"videoMenu", videoMenuEngine},
        {"dissection", dissectionEngine},
        {"exits", exitsEngine},
        {"video", videoEngine},
        {"menu", menuEngine},
        {"quiz", quizEngine},
        {"chains", chainsEngine},
        {"activities", activitiesEngine},
    };
    return table;
}

} // namespace

std::vector<rt::ScreenDefinition> programScreens(const svc::Services& services) {
    std::vector<rt::ScreenDefinition> all;
    // Moves each definition onto the end of all. The resulting order is sign-in screens, home,
    // lessons, then data screens in screenData order.
    auto add = [&all](std::vector<rt::ScreenDefinition> more) {
        for (auto& d : more)
            all.push_back(std::move(d));
    };
    add(users::signInScreens(services));
    all.push_back(homeScreen(services));
    add(lessonScreens(services));
    // An unknown engine is skipped silently here; only dataProblems reports it.
    for (const ScreenData& data : screenData())
        if (engines().contains(data.engine))
            all.push_back(dataScreen(data, services, engines().value(data.engine)));
    return all;
}

QStringList dataProblems() {
    QStringList out = familyTableProblems();
    out << screenDataProblems();
    for (const ScreenData& data : screenData()) {
        if (!engines().contains(data.engine))
            out << QString("%1: engine %2 is unknown").arg(data.name, data.engine);
        // The check depends on whether a labelling section exists, not on the engine name, because
        // other engines can carry that section too.
        if (data.json.contains("labelling")) out << labellingProblems(data);
        if (data.engine == "video") out << videoProblems(data);
        // Runs for every screen; observationProblems itself decides by engine which checks apply.
        out << observationProblems(data);
        if (data.engine == "menu") out << menuProblems(data);
        if (data.engine == "quiz") out << quizProblems(data);
        if (data.engine == "chains") out << chainsProblems(data);
        if (data.engine == "activities") out << activitiesProblems(data);
    }
    return out;
}

} // namespace screens
