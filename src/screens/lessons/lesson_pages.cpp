#include "families.h"
#include "lessons.h"

namespace screens {

namespace {

// A lesson page: its notebook background, the movie's player (or a still
// picture), then the family's tabs and close picture.
rt::ScreenDesign design(const FamilyPage& page) {
    auto d = rt::ScreenDesign::fullScreen(page.screen, page.caption);
    d.background();
    d.backColour(rt::kBlack);
    if (page.movie.isEmpty())
        d.image(page.player, page.playerBox).picture().stretch();
    else
        d.flash(page.player, page.playerBox);
    addNavigation(d, page);
    return d;
}

void behaviour(rt::ScreenSetup& s, const FamilyPage& page, const svc::Services& services) {
    if (!page.movie.isEmpty()) {
        // The movie is set at each load, and the player starts it at once.
        auto player = s.control(page.player);
        QString path = svc::appFile(services.appDir, page.movie);
        s.on(rt::Event::Load, [=] { player->setMovie(path); });
    }
    attachNavigation(s, page);
}

} // namespace

std::vector<rt::ScreenDefinition> lessonScreens(const svc::Services& services) {
    std::vector<rt::ScreenDefinition> out;
    for (const FamilyPage& page : familyPages()) {
        if (page.exercise) continue;
        out.push_back({design(page),
                       [&page, &services](rt::ScreenSetup& s) { behaviour(s, page, services); }});
    }
    return out;
}

} // namespace screens
