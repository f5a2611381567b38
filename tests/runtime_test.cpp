// The screen runtime on small test designs: instances, loading, z-order and
// activation, the end of the program, timers, hit testing, pointer events and
// drag and drop.
#include "runtime/runtime.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

// A little program whose handlers write what happens into a log.
struct World {
    VirtualClock clock;
    Runtime runtime{clock};
    QStringList log;
    QStringList problems;

    // Screens are defined once, at construction; any definition problems are kept in problems for
    // the test to inspect rather than failing here.
    explicit World(std::vector<ScreenDefinition> screens) {
        problems = runtime.define(std::move(screens));
    }
    Screen& s(const QString& name) { return *runtime.screen(name); }
    // Loads the screen first when needed, because an unloaded screen holds no controls, so
    // control() would find nothing.
    Control& c(const QString& screen, const QString& control) {
        Screen& sc = s(screen);
        if (!sc.isLoaded()) runtime.load(sc);
        return *sc.control(control);
    }
    // Returns the entries since the last call, joined by spaces, and empties the log so the next
    // expectation sees only newer events; with nothing logged it returns "".
    QString take() {
        QString out = log.join(' ');
        log.clear();
        return out;
    }
};

// Logs every event of the screen and of each named control.
std::function<void(ScreenSetup&)> logging(World* w, QStringList controls,
                                          std::function<void(ScreenSetup&)> more = {}) {
    // The returned setup captures the World by pointer and the control names by value, so one
    // logging World can record events from the screens of another World.
    return [=](ScreenSetup& s) {
        QString n = s.name();
        // Screen-level entries look like "a.Load" or "a.MouseMove".
        for (Event e : {Event::Load, Event::Activate, Event::Unload, Event::MouseMove})
            s.on(e, [=](const EventArgs&) { w->log << n + "." + eventName(e); });
        for (const QString& c : controls)
            for (Event e :
                 {Event::Click, Event::MouseMove, Event::MouseDown, Event::DragDrop, Event::Timer})
                s.on(c, e, [=](const EventArgs& a) {
                    QString entry = n + "." + c + "." + eventName(e);
                    if (a.source) entry += "(" + a.source->name() + ")";
                    w->log << entry;
                });
        // Extra setup runs after the logging handlers are bound.
        if (more) more(s);
    };
}

ScreenDesign plain(const QString& name) {
    return ScreenDesign::fullScreen(name);
}

// Showing a screen that is already loaded keeps its instance and control state, moves it to the
// back of loaded(), and makes it active; an unknown name gives nullptr.
TEST(Runtime, OneInstancePerNameAndShowOnlyBringsItForward) {
    auto d = plain("a");
    d.label("L", {0, 0, 100, 100}).caption("design");
    World world({{d, {}}, {plain("b"), {}}});
    Screen* a = world.runtime.screen("a");
    EXPECT_EQ(a, world.runtime.screen("a"));
    world.runtime.show(*a);
    a->control("L")->setCaption("changed");
    world.runtime.show(world.s("b"));
    // This second show does not reload a: the caption set at 258 survives.
    world.runtime.show(*a);
    EXPECT_EQ(a->control("L")->caption(), "changed");
    EXPECT_EQ(world.runtime.loaded().back(), a);
    EXPECT_EQ(world.runtime.active(), a);
    EXPECT_EQ(world.runtime.screen("nothing"), nullptr);
}

TEST(Runtime, ReloadRestoresTheDesignButKeepsVariables) {
    VarRef flag;
    auto d = plain("a");
    d.label("L", {0, 0, 100, 100}).caption("0").hidden();
    d.timer("T", 100, false);
    // Screen b exists so that a can be shown, covered and shown again; flag is bound when a's
    // setup runs.
    World w({{d, [&](ScreenSetup& s) { flag = s.variable("flag", false); }}, {plain("b"), {}}});
    Screen& a = w.s("a");
    w.runtime.show(w.s("b"));
    w.runtime.show(a);
    a.control("L")->setCaption("5");
    a.control("L")->setVisible(true);
    a.control("T")->setEnabled(true);
    flag.set(true);
    // Showing a while it is already active changes nothing before the unload.
    w.runtime.show(w.s("a"));
    w.runtime.unload(a);
    EXPECT_FALSE(a.isLoaded());
    // Unloading discards every control instance.
    EXPECT_TRUE(a.controls().empty());
    // On reload the controls come back as designed: caption "0", hidden, and the timer disabled as
    // declared with false at 271; the screen variable keeps the value set at 279.
    w.runtime.show(a);
    EXPECT_EQ(a.control("L")->caption(), "0");
    EXPECT_FALSE(a.control("L")->visible());
    EXPECT_FALSE(a.control("T")->enabled());
    EXPECT_TRUE(flag.isTrue());
}

TEST(Runtime, ShowLoadsActivatesAndUnloadReactivatesTheScreenBeneath) {
    // w has no screens and only collects the log written by world's handlers.
    World w({});
    World world({{plain("a"), logging(&w, {})}, {plain("b"), logging(&w, {})}});
    world.runtime.show(world.s("a"));
    EXPECT_EQ(w.take(), "a.Load a.Activate");
    world.runtime.show(world.s("a")); // already active: nothing
    EXPECT_EQ(w.take(), "");
    world.runtime.show(world.s("b"));
    EXPECT_EQ(w.take(), "b.Load b.Activate");
    world.runtime.unload(world.s("b"));
    // Unloading the top screen fires its Unload, then Activate on the screen beneath.
    EXPECT_EQ(w.take(), "b.Unload a.Activate");
    world.runtime.unload(world.s("b")); // not loaded: no effect
    EXPECT_EQ(w.take(), "");
    EXPECT_TRUE(world.runtime.running());
}

TEST(Runtime, ReferringToAControlLoadsItsScreenHiddenAndKeepsTheProgramRunning) {
    auto d = plain("b");
    d.label("L", {0, 0, 10, 10});
    ControlRef ref;
    // The reference to b.L is resolved while a is being set up, before b is ever loaded.
    World w({{plain("a"), [&](ScreenSetup& s) { ref = s.control("b", "L"); }}, {d, {}}});
    w.runtime.show(w.s("a"));
    // Writing through the reference is what loads b, hidden and without taking activation from a.
    ref->setCaption("x");
    Screen& b = w.s("b");
    EXPECT_TRUE(b.isLoaded());
    EXPECT_FALSE(b.isShown());
    EXPECT_EQ(w.runtime.active(), &w.s("a"));
    // With a gone nothing is active, but the hidden b still keeps the program running; unloading
    // the last loaded screen ends it.
    w.runtime.unload(w.s("a"));
    EXPECT_TRUE(w.runtime.running()) << "a hidden screen is still loaded";
    EXPECT_EQ(w.runtime.active(), nullptr);
    w.runtime.unload(b);
    EXPECT_FALSE(w.runtime.running());
}

TEST(Runtime, EndStopsAtOnceWithoutUnloadEvents) {
    World log({});
    World w({{plain("a"), logging(&log, {})}});
    w.runtime.show(w.s("a"));
    // Discards the Load and Activate entries of the first show.
    log.take();
    w.runtime.end();
    EXPECT_FALSE(w.runtime.running());
    // After end(), show and unload raise no events at all.
    w.runtime.show(w.s("a"));
    w.runtime.unload(w.s("a"));
    EXPECT_EQ(log.take(), "");
}

TEST(Runtime, TimersTickOnTheVirtualClockAndStopWithTheirScreen) {
    World log({});
    auto d = plain("a");
    d.timer("T1", 100);
    d.timer("T2", 250, false);
    World w({{d, logging(&log, {"T1", "T2"})}, {plain("b"), {}}});
    w.runtime.show(w.s("a"));
    log.take();
    // From 0 to 350 only T1 ticks, at 100, 200 and 300, so advance reports 3; T2 was declared
    // disabled.
    EXPECT_EQ(w.runtime.advance(w.clock, 350), 3);
    w.c("a", "T2").setEnabled(true); // fresh interval from 350: ticks at 600
    w.runtime.show(w.s("b"));        // covered: timers go on
    // Neither covering a nor disabling it stops its timers.
    w.runtime.setEnabled(w.s("a"), false);
    log.take();
    // From 350 to 650, T1 ticks at 400 and 500; at 600 both are due, and the expected order puts
    // T2's tick before T1's.
    w.runtime.advance(w.clock, 300);
    EXPECT_EQ(log.take(), "a.T1.Timer a.T1.Timer a.T2.Timer a.T1.Timer");
    w.c("a", "T1").setEnabled(true); // already on: the interval goes on (next at 700)
    // From 650 to 690 nothing is due; the move to 700 brings T1's next tick.
    w.runtime.advance(w.clock, 40);
    EXPECT_EQ(log.take(), "");
    w.runtime.advance(w.clock, 10);
    EXPECT_EQ(log.take(), "a.T1.Timer");
    w.runtime.unload(w.s("a"));
    // An unloaded screen's timers never tick, so advance reports 0.
    EXPECT_EQ(w.runtime.advance(w.clock, 1000), 0);
}

TEST(Runtime, AChainOfTimersAllEnabledAtLoadRunsItsFirstStepsTogether) {
    auto d = plain("a");
    for (const char* t : {"T1", "T2", "T3"})
        d.timer(t, 300);
    QStringList order;
    World w({{d, [&](ScreenSetup& s) {
                  QStringList names{"T1", "T2", "T3"};
                  for (int i = 0; i < 3; ++i) {
                      // Each handler gets its own copy of the three references; every tick enables
                      // only the timer after it, wrapping from T3 to T1, and disables the other
                      // two.
                      auto timers = std::vector<ControlRef>{s.control("T1"), s.control("T2"),
                                                            s.control("T3")};
                      QString name = names[i];
                      s.on(name, Event::Timer, [=, &order] {
                          order << name;
                          for (int j = 0; j < 3; ++j)
                              timers[j]->setEnabled(j == (i + 1) % 3);
                      });
                  }
              }}});
    w.runtime.show(w.s("a"));
    // At 300, T1 runs first and disables T3; T2 was already on, so it stays due and runs too, then
    // re-enables T3 with a fresh interval, due at 600.
    w.runtime.advance(w.clock, 300);
    EXPECT_EQ(order.join(' '), "T1 T2") << "T2 was still due at 300 when T1 handed on";
    // To 1200: T3 at 600, T1 restarted and due at 900, then T2 due at 1200, giving the five names.
    w.runtime.advance(w.clock, 900);
    EXPECT_EQ(order.join(' '), "T1 T2 T3 T1 T2");
    // After T2's tick at 1200 only T3 is left enabled.
    int enabled = 0;
    for (const char* t : {"T1", "T2", "T3"})
        enabled += w.c("a", t).enabled();
    EXPECT_EQ(enabled, 1);
}

// The stacking rules, as a table of points and what lies topmost there.
TEST(Runtime, HitTestingFollowsLayersDesignOrderVisibilityAndContainers) {
    auto d = plain("a");
    d.button("Btn", {0, 0, 1000, 1000}); // upper layer, first in design
    d.image("Over", {0, 0, 2000, 2000}); // lower layer, later: still beneath Btn
    d.label("Zone", {1500, 1500, 1000, 1000}).transparent(); // later in the same layer: above Over
    d.image("Gone", {3000, 0, 500, 500}).hidden();
    d.image("Off", {4000, 0, 500, 500}).disabled();
    d.button("Dead", {5000, 0, 500, 500}).disabled();
    d.line("Line", 6000, 0, 6000, 1000);
    d.pictureBox("Box", {7000, 0, 1000, 1000});
    // A child's box is relative to its container: Inner spans x 6500 to 7500 on the screen, but
    // only 7000 to 7500 can be hit, since the box clips it.
    d.image("Inner", {-500, 0, 1000, 500}).in("Box"); // sticks out of its box on the left
    d.pictureBox("Hidden", {9000, 0, 1000, 1000}).hidden();
    // A child of a hidden container is never hit: (9100, 100) finds nothing.
    d.image("Orphan", {0, 0, 1000, 1000}).in("Hidden");
    World w({{d, {}}});
    w.runtime.show(w.s("a"));
    struct Case {
        Point p;
        const char* topmost;
    };
    for (Case c :
         std::vector<Case>{{{500, 500}, "Btn"},
                           {{1200, 1200}, "Over"},
                           {{1700, 1700}, "Zone"},
                           {{2400, 2400}, "Zone"}, // a transparent label's whole box
                           {{3200, 200}, nullptr},
                           {{4200, 200}, nullptr}, // a disabled image lets the pointer through
                           {{5200, 200}, "Dead"},  // a disabled button swallows it
                           {{6000, 500}, nullptr},
                           {{7100, 100}, "Inner"},
                           {{7100, 700}, "Box"},
                           {{6800, 100}, nullptr}, // outside the box: clipped
                           {{9100, 100}, nullptr}}) {
        // hitTest gives the topmost control or nullptr; both sides are turned into names, with
        // "none" for no control, so a failure prints readable values.
        Control* hit = w.runtime.hitTest(w.s("a"), c.p);
        EXPECT_EQ(hit ? hit->name() : QString("none"),
                  c.topmost ? QString(c.topmost) : QString("none"))
            << "at " << c.p.x << "," << c.p.y;
    }
}

TEST(Runtime, MovesGoToTheTopmostControlOrTheBareScreenAndClicksNeedPressAndReleaseOnIt) {
    World log({});
    auto d = plain("a");
    d.image("I", {0, 0, 1000, 1000});
    d.label("L", {2000, 0, 1000, 1000}).transparent();
    d.pictureBox("P", {4000, 0, 1000, 1000});
    World w({{d, logging(&log, {"I", "L", "P"})}});
    Screen& a = w.s("a");
    w.runtime.show(a);
    log.take();
    w.runtime.pointerMove(a, {500, 500});
    w.runtime.pointerMove(a, {2500, 500});
    w.runtime.pointerMove(a, {4500, 500});
    // A point with no control reaches the screen's own MouseMove.
    w.runtime.pointerMove(a, {8000, 8000});
    EXPECT_EQ(log.take(), "a.I.MouseMove a.L.MouseMove a.P.MouseMove a.MouseMove");
    // A press and release on the same control logs MouseDown, then Click.
    w.runtime.pointerPress(a, {500, 500}, kLeftButton);
    w.runtime.pointerRelease(a, {500, 500}, kLeftButton);
    w.runtime.pointerPress(a, {500, 500}, kLeftButton);
    w.runtime.pointerRelease(a, {2500, 500}, kLeftButton); // released elsewhere: no click
    EXPECT_EQ(log.take(), "a.I.MouseDown a.I.Click a.I.MouseDown");
    // Disabling the whole screen silences moves, presses and releases alike.
    w.runtime.setEnabled(a, false);
    w.runtime.pointerMove(a, {500, 500});
    w.runtime.pointerPress(a, {500, 500}, kLeftButton);
    w.runtime.pointerRelease(a, {500, 500}, kLeftButton);
    EXPECT_EQ(log.take(), "") << "a disabled screen takes no pointer input";
}

TEST(Runtime, DragAndDrop) {
    World log({});
    auto d = plain("a");
    d.image("Auto", {0, 0, 1000, 1000}).autoDrag();
    d.image("Press", {2000, 0, 1000, 1000});
    d.image("Target", {0, 4000, 1000, 1000});
    d.image("NoDrop", {2000, 4000, 1000, 1000});
    // Only Auto and Target are logged; Press gets a MouseDown handler that starts a drag by hand.
    World w({{d, logging(&log, {"Auto", "Target"}, [](ScreenSetup& s) {
                  auto piece = s.control("Press");
                  s.on("Press", Event::MouseDown, [=](const EventArgs&) { piece->beginDrag(); });
              })}});
    Screen& a = w.s("a");
    w.runtime.show(a);
    log.take();
    // Automatic: dragging starts on a left press, with no MouseDown.
    w.runtime.pointerPress(a, {500, 500}, kLeftButton);
    EXPECT_TRUE(w.runtime.dragging());
    // While dragging, a move with the button held updates the drag position and raises no
    // MouseMove.
    w.runtime.pointerMove(a, {500, 4500}, kLeftButton);
    EXPECT_EQ(w.runtime.drag().at, (Point{500, 4500}));
    // The release returns a handle to the control dropped on; the drop fires only Target's
    // DragDrop, naming Auto as the source.
    ControlHandle target = w.runtime.pointerRelease(a, {500, 4500}, kLeftButton);
    EXPECT_EQ(target.get(), a.control("Target"));
    EXPECT_EQ(log.take(), "a.Target.DragDrop(Auto)")
        << "no MouseMove during a drag, no Click after";
    EXPECT_TRUE(a.control("Auto")->visible());
    EXPECT_EQ(a.control("Auto")->box().left, 0) << "the piece stays put";
    // Begun by a MouseDown handler, whatever the button.
    w.runtime.pointerPress(a, {2500, 500}, kRightButton);
    EXPECT_TRUE(w.runtime.dragging());
    // NoDrop is not logged, and the bare screen takes no drop, so neither release adds an entry.
    w.runtime.pointerRelease(a, {2500, 4500}, kRightButton); // no DragDrop handler there
    w.runtime.pointerPress(a, {2500, 500}, kLeftButton);
    w.runtime.pointerRelease(a, {8000, 8000}, kLeftButton); // bare screen
    EXPECT_EQ(log.take(), "");
    EXPECT_FALSE(w.runtime.dragging());
    // A right press on an automatic piece is only a press.
    w.runtime.pointerPress(a, {500, 500}, kRightButton);
    EXPECT_FALSE(w.runtime.dragging());
    EXPECT_EQ(log.take(), "a.Auto.MouseDown");
}

TEST(Runtime, AHandlerMayUnloadItsOwnScreen) {
    auto d = plain("a");
    d.image("Close", {0, 0, 1000, 1000});
    d.timer("T", 10);
    World w({{d,
              [](ScreenSetup& s) {
                  // self() gives a handle through which a handler can unload its own screen.
                  auto self = s.self();
                  s.onClick("Close", [=] { self.unload(); });
                  s.on("T", Event::Timer, [=] { self.unload(); });
              }},
             {plain("b"), {}}});
    w.runtime.show(w.s("b"));
    w.runtime.show(w.s("a"));
    // The click handler unloads a mid-event; b remains active afterwards.
    w.runtime.pointerPress(w.s("a"), {10, 10}, kLeftButton);
    w.runtime.pointerRelease(w.s("a"), {10, 10}, kLeftButton);
    EXPECT_FALSE(w.s("a").isLoaded());
    w.runtime.show(w.s("a"));
    // T ticks at 10 and unloads a; no later tick runs once it is gone.
    w.runtime.advance(w.clock, 100);
    EXPECT_FALSE(w.s("a").isLoaded());
    EXPECT_EQ(w.runtime.active(), &w.s("b"));
}

TEST(Runtime, CoveringScreens) {
    // A window covering only part of the screen area, so it can overlap the full-screen screen.
    auto win = ScreenDesign::windowed("w", "", {1000, 1000, 2000, 2000});
    World w({{plain("full"), {}}, {win, {}}});
    Screen& full = w.s("full");
    w.runtime.show(full);
    w.runtime.show(w.s("w"));
    // Point (1500, 1500) of full lies under the window, while (500, 500) lies outside it.
    EXPECT_EQ(w.runtime.coveringScreen(full, {1500, 1500}), &w.s("w"));
    EXPECT_EQ(w.runtime.coveringScreen(full, {500, 500}), nullptr);
    // Once full is brought forward, it covers the window's point.
    w.runtime.show(full);
    EXPECT_EQ(w.runtime.coveringScreen(w.s("w"), {10, 10}), &full);
}

TEST(Runtime, DefinitionProblemsNameTheirPlace) {
    auto d = plain("a");
    d.image("Twice", {0, 0, 1, 1});
    d.image("Twice", {0, 0, 1, 1});
    d.image("Child", {0, 0, 1, 1}).in("NoBox");
    // Each bad name below adds a problem to the list returned by define() instead of failing.
    World w({{d,
              [](ScreenSetup& s) {
                  s.onClick("Missing", [] {});
                  s.control("b", "Nope");
                  s.screen("later");
              }},
             {plain("b"), {}}});
    QString all = w.problems.join('\n');
    EXPECT_TRUE(all.contains("a: control Twice is named twice")) << all.toStdString();
    EXPECT_TRUE(all.contains("a.Child: container NoBox does not exist")) << all.toStdString();
    EXPECT_TRUE(all.contains("bound to Missing, which does not exist")) << all.toStdString();
    EXPECT_TRUE(all.contains("a: a handler names b.Nope, which does not exist"))
        << all.toStdString();
    EXPECT_TRUE(all.contains("a: a handler names later, but there is no screen later"))
        << all.toStdString();
}

// A control of a screen that is not defined is found at start-up, not by a
// crash when its handler first runs.
TEST(Runtime, AControlOfAnUnknownScreenIsAStartUpProblem) {
    auto d = plain("a");
    d.image("I", {0, 0, 1000, 1000});
    World w({{d, [](ScreenSetup& s) {
                  // The unknown screen is reported at define time, and it is the only problem.
                  auto gone = s.control("later", "Image1");
                  s.onClick("I", [=] { gone->setVisible(false); });
              }}});
    EXPECT_EQ(w.problems,
              QStringList{"a: a handler names later.Image1, but there is no screen later"});
}

// What the pointer functions return stays safe when the handler they ran
// unloaded the control's screen.
TEST(Runtime, PointerResultsOutliveAnUnloadingHandler) {
    auto d = plain("a");
    d.image("Piece", {0, 0, 1000, 1000}).autoDrag();
    d.image("Close", {0, 4000, 1000, 1000});
    World w({{d,
              [](ScreenSetup& s) {
                  auto self = s.self();
                  s.on("Close", Event::DragDrop, [=] { self.unload(); });
                  s.onClick("Close", [=] { self.unload(); });
              }},
             {plain("b"), {}}});
    w.runtime.show(w.s("b"));
    w.runtime.show(w.s("a"));
    // The drop handler unloads a, so the returned handle is empty and tests false.
    w.runtime.pointerPress(w.s("a"), {500, 500}, kLeftButton);
    EXPECT_FALSE(w.runtime.pointerRelease(w.s("a"), {500, 4500}, kLeftButton))
        << "the drop target went with its screen";
    w.runtime.show(w.s("a"));
    // The press on Close returns a live handle; the click handler then unloads a, and the release
    // result tests false.
    EXPECT_TRUE(w.runtime.pointerPress(w.s("a"), {500, 4500}, kLeftButton));
    EXPECT_FALSE(w.runtime.pointerRelease(w.s("a"), {500, 4500}, kLeftButton))
        << "the clicked control went with its screen";
}

} // namespace
