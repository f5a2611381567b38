#include "home.h"

#include "screens/latch.h"
#include "screens/timer_chain.h"

namespace screens {

namespace {

using rt::Event;

constexpr rt::Colour kRed = 0xffff0000;

rt::ScreenDesign design() {
    auto d = rt::ScreenDesign::fullScreen("aceuil2", "");
    d.background();
    d.image("Image5", {120, 120, 1680, 2640}).picture().stretch();
    d.image("Image4", {1920, 720, 840, 2400}).picture().stretch();
    d.image("Image1", {13800, 600, 1560, 1440}).picture().stretch();
    d.image("Image2", {13950, 2250, 1320, 1800}).picture().stretch();
    d.image("Image3", {1080, 5640, 14160, 1800}).picture().stretch();
    for (QString name : {"fr1", "fr2", "fr3"}) {
        auto flag = d.image(name, {3240, 4320, 1845, 525}).picture().stretch();
        if (name != "fr2") flag.hidden();
    }
    for (const char* name : {"sau1", "sau2", "sau3"})
        d.image(name, {10680, 4320, 1755, 510}).picture().stretch();
    d.line("Line1", 3240, 4320, 3240, 5760).colour(kRed).lineWidth(2);
    d.line("Line2", 10640, 4320, 10640, 5760).colour(kRed).lineWidth(2);
    d.line("Line3", 11860, 1440, 11860, 3240).colour(rt::bgr(49344)).lineWidth(2);
    // Over the flags, doing nothing: they keep the pointer from the bare background.
    d.label("Label5", {3120, 4200, 2775, 855}).transparent();
    d.label("Label6", {10320, 4080, 2895, 975}).transparent();
    d.label("Label8", {10560, 1200, 2055, 1455}).transparent();
    d.label("Textx1", {6720, 0, 3255, 495})
        .caption("Orvel")
        .font(rt::Font::arial(18, true))
        .transparent();
    d.label("Label3", {960, 3240, 615, 375}).hidden();
    d.label("Label2", {240, 3240, 615, 375}).hidden();
    d.label("Label1", {3120, 1320, 495, 375}).caption("0").hidden();
    d.pictureBox("Picture6", {11880, 1440, 1875, 495}).picture();
    for (const char* name : {"Image12", "Image13", "Image14"})
        d.image(name, {0, 0, 1875, 495}).in("Picture6").picture().stretch().hidden();
    d.button("ARButton1", {10660, 4920, 2130, 690}).picture().hoverPicture();
    d.button("ARButton29", {3300, 4920, 2130, 690}).picture().hoverPicture();
    d.button("ARButton17", {0, 10680, 975, 855}).picture().hoverPicture().hand();
    d.button("ARButton6", {3120, 4320, 135, 1440}).hidden();
    d.button("ARButton7", {10560, 4320, 135, 1440}).hidden();
    d.button("ARButton5", {11760, 1440, 135, 1800}).hidden();
    d.timer("Timer1", 100);
    d.timer("Timer2", 100, false);
    d.timer("Timer3", 300);
    d.timer("Timer4", 300, false);
    d.timer("Timer5", 300, false);
    d.timer("Timer17", 300);
    d.timer("Timer18", 300);
    d.timer("Timer19", 300);
    d.button(kActivitiesButton, {14040, 10560, 1320, 960})
        .picture("activites/signpost")
        .hoverPicture("activites/signpost.on")
        .hand();
    return d;
}

void behaviour(rt::ScreenSetup& s, const svc::Services& services) {
    HoverLatch latch(s, *services.sound);
    auto self = s.self();
    auto arabicMenu = s.screen("BACCueil");
    auto frenchMenu = s.screen("Bacfr");
    auto signIn = s.screen("acod1");
    auto name = s.control("Textx1");
    auto right = s.control("Label3"), left = s.control("Label2");
    auto c = [&s](const char* n) { return s.control(n); };

    s.on(Event::Activate, [=] { latch.play("\\m1.wav"); });
    s.on(Event::MouseMove, [=] { latch.clear(); });
    for (const char* button : {"ARButton1", "ARButton29", "ARButton17"})
        s.on(button, Event::MouseMove, [=] { latch.play("\\CLICK.wav"); });
    s.onClick("ARButton1", [=] { arabicMenu.show(); });
    s.onClick("ARButton29", [=] { frenchMenu.show(); });
    s.onClick("ARButton17", [=] {
        signIn.unload();
        self.unload();
    });

    // The name walks right to 12000, back left to 2160, and so on; every
    // position is a multiple of 120, so the equality tests always meet.
    auto timer1 = c("Timer1"), timer2 = c("Timer2");
    s.on("Timer1", Event::Timer, [=] {
        name->setLeft(name->box().left + 120);
        right->setCaption(QString::number(name->box().left));
        if (right->caption().toInt() == 12000) {
            timer1->setEnabled(false);
            timer2->setEnabled(true);
        }
    });
    s.on("Timer2", Event::Timer, [=] {
        name->setLeft(name->box().left - 120);
        left->setCaption(QString::number(name->box().left));
        if (left->caption().toInt() == 2160) {
            timer2->setEnabled(false);
            timer1->setEnabled(true);
        }
    });

    // Flag chains: each tick shows one frame, hides the others and hands on
    // to the next timer.
    attachTimerChain(s, {"Timer3", "Timer4", "Timer5"}, {{"Image12"}, {"Image13"}, {"Image14"}});
    attachTimerChain(s, {"Timer17", "Timer18", "Timer19"},
                     {{"sau1", "fr1"}, {"sau2", "fr2"}, {"sau3", "fr3"}});

    // The way to the screens no designed control opens: a signpost in the
    // corner of the landscape, not part of the designed home screen.
    auto activities = s.screen(kActivitiesScreen);
    s.onClick(kActivitiesButton, [=] { activities.show(); });
}

} // namespace

std::function<void()> clipOverHome(rt::ScreenSetup& s) {
    auto home = s.screen("aceuil2");
    auto clip = s.screen(kClipOverHome);
    auto name = s.control("aceuil2", "Textx1");
    auto walkRight = s.control("aceuil2", "Timer1"), walkLeft = s.control("aceuil2", "Timer2");
    return [=] {
        clip.show();
        if (!clip.isLoaded() || !home.isLoaded()) return;
        home.setEnabled(false);
        // The name waits while the clip plays; the window's return action
        // starts Timer1 alone again, so both walks are stopped here (two
        // running together would hold the name in place for good). At the
        // right end the name first takes the step back Timer2 was about to
        // take, or Timer1 would walk it past the turn.
        walkRight->setEnabled(false);
        walkLeft->setEnabled(false);
        if (name->box().left == 12000) name->setLeft(12000 - 120);
    };
}

rt::ScreenDefinition homeScreen(const svc::Services& services) {
    return {design(), [&services](rt::ScreenSetup& s) { behaviour(s, services); }};
}

} // namespace screens
