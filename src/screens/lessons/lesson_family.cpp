#include "lesson_catalogue.h"
#include "lessons.h"

namespace screens {

namespace {

const rt::Font kTabFont = rt::Font::arial(12, true);

rt::ScreenDesign design(const LessonPage& page) {
    auto d = rt::ScreenDesign::fullScreen(page.screen, page.caption);
    d.background();
    d.backColour(0xff000000);
    if (page.movie.isEmpty())
        d.image(page.player, page.playerBox).picture().stretch();
    else
        d.flash(page.player, page.playerBox);
    for (const TabLabel& t : page.tabs) {
        auto label = d.label(t.name, t.box)
                         .transparent()
                         .caption(t.caption)
                         .font(kTabFont)
                         .align(rt::Align::Centre)
                         .valign(rt::VAlign::Centre)
                         .fore(0xff1b2a4a);
        // The little labels beside the tab row (" Suite", "Precedente" and
        // their "..." twins) read from the left in a smaller type; the taller
        // "..." labels share a place with a shorter one, so their dots go
        // beneath its text rather than through it.
        if (t.caption.startsWith(' ') || t.caption == "Precedente")
            label.align(rt::Align::Left).font(rt::Font::arial(10, true));
        if (t.caption.trimmed() == "...") label.valign(rt::VAlign::Bottom);
        if (t.hand) label.hand();
    }
    d.image(page.close, page.closeBox).picture("common/close").stretch().hand();
    if (!page.hiddenClose.isEmpty())
        d.image(page.hiddenClose, {0, 12600, 1695, 615}).picture("common/close").stretch();
    return d;
}

void behaviour(rt::ScreenSetup& s, const LessonPage& page, const svc::Services& services) {
    if (!page.movie.isEmpty()) {
        // The movie is set at each load, and the player starts it at once.
        auto player = s.control(page.player);
        QString path = svc::appFile(services.appDir, page.movie);
        s.on(rt::Event::Load, [=] { player->setMovie(path); });
    }
    for (const TabLabel& t : page.tabs) {
        if (t.shows.isEmpty()) continue;
        rt::ScreenRef target = s.screen(t.shows);
        std::vector<rt::ScreenRef> unloads;
        for (const QString& u : t.unloads)
            unloads.push_back(s.screen(u));
        s.onClick(t.name, [=] {
            target.show();
            for (const auto& u : unloads)
                u.unload();
        });
    }
    std::vector<rt::ScreenRef> closeList;
    for (const QString& name : page.closeList)
        closeList.push_back(s.screen(name));
    s.onClick(page.close, [=] {
        for (const auto& screen : closeList)
            screen.unload();
    });
    if (page.enablesArabicMenu) {
        // Only a menu that is loaded: loading it hidden would keep the
        // program running with no window after the home screen's exit.
        rt::ScreenRef menu = s.screen("BACCueil");
        s.on(rt::Event::Unload, [=] {
            if (menu.isLoaded()) menu.setEnabled(true);
        });
    }
}

} // namespace

std::vector<rt::ScreenDefinition> lessonScreens(const svc::Services& services) {
    std::vector<rt::ScreenDefinition> out;
    for (const LessonPage& page : lessonPages())
        out.push_back({design(page),
                       [&page, &services](rt::ScreenSetup& s) { behaviour(s, page, services); }});
    return out;
}

} // namespace screens
