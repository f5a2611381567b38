// The French section menu through the driver: its state on opening, the two
// groups and their hover zones, every click of its table, the controls that
// do nothing, the screens it shares with the Arabic menu, the test panels and
// the close button. Then the menu engine's table checks on small menus.
#include "runtime/design_json.h"
#include "screens/menus/menu.h"
#include "support/helpers.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// The members of the table's two halves, one half shown at a time by the hover zones. Tests
// compare against these lists, and against parts of them, in this order.
const QStringList kUpper{"ARB2", "rb6", "ARB5", "ARB6", "Ex1",  "Ex2", "Ex3", "lbm6",
                         "Ex5",  "Ex6", "frd3", "lam3", "sig3", "l5",  "l6"};
const QStringList kLower{"rb7", "rb8", "lbm7", "lbm8", "frd4", "lam4", "sig4", "l8"};

// Points of the menu, in twips.
const char* kUpperZone = "moveat Bacfr 12000 4800";  // Label28, bare of buttons
const char* kLowerZone = "moveat Bacfr 10200 11300"; // Label29, bare of buttons
const char* kLeftPart = "moveat Bacfr 2000 5000";    // chapter titles, outside both zones

// Each test starts signed in, with the French menu opened from the home screen. The warning sink
// is set before those clicks, so every warning of the run lands in warnings.
struct FrenchMenu : ::testing::Test {
    AppFolder folder;
    Drive d{folder.path()};
    QStringList warnings;
    void SetUp() override {
        d.driver.runtime().setWarningSink([this](const QString& w) { warnings << w; });
        d("click acod1.Command1");
        d("click aceuil2.ARButton29");
    }
    QStringList visibleOf(const QStringList& names) { return d.visibleOf("Bacfr", names); }
    QStringList allVisible() { return d.visibleControls("Bacfr"); }
    QString active() { return d.state().value("active").toString(); }
    // Every path the runtime was asked to open so far in this test, each with its owning screen,
    // in order.
    QJsonArray opened() { return d.state().value("opened").toArray(); }
};

// Only the controls named here are visible on opening, and neither half of the table is among
// them.
TEST_F(FrenchMenu, TheHomeButtonOpensItWithItsHeadingsDocumentsAndCourseOnly) {
    EXPECT_EQ(active(), "Bacfr");
    EXPECT_EQ(d.dump("Bacfr").value("caption").toString(), "Form1");
    QStringList expected{
        // headings, documents, course and chapters, line pictures, close, hover zones
        "ARButton7", "ARButton16", "ARButton17", "ARButton18", "ARButton19", "ARButton3",
        "ARButton4", "ARButton126", "ARButton125", "ARButton124", "ARButton127", "ARButton9",
        "ARButton1", "ARButton5", "ARButton10", "Image5", "Label14", "Label13", "Label15",
        "ARButton11", "ARButton12", "ARButton13", "ARButton14", "ARButton15", "ARButton38",
        "ARButton39", "Image3", "Image4", "Image2", "Image1", "ARButton2", "Label28", "Label29",
        // the test panels' buttons are visible themselves; their panels are not
        "ARButton21", "ARButton42", "ARButton25", "ARButton23", "ARButton20", "ARButton22",
        "ARButton24", "ARButton26", "ARButton27", "ARButton29", "ARButton28", "ARButton30",
        "ARButton6", "ARButton33", "ARButton31", "ARButton36", "ARButton34", "ARButton32",
        "ARButton37", "ARButton35", "ARButton8"};
    // The comparison below relies on visibleControls giving names in sorted order, so the expected
    // list is sorted to match.
    expected.sort();
    EXPECT_EQ(allVisible(), expected);
    // One sound is heard in all, the home screen's music; opening the menu adds none.
    EXPECT_EQ(d.sounds().size(), 1) << "the menu plays nothing (the home screen's music only)";
}

TEST_F(FrenchMenu, TheHoverZonesShowOneHalfOfTheTableAtATime) {
    const QStringList start = allVisible();
    d(kLeftPart);
    EXPECT_EQ(allVisible(), start) << "outside both zones nothing changes";
    EXPECT_EQ(d(kUpperZone).value("hit").toString(), "Bacfr.Label28");
    EXPECT_EQ(visibleOf(kUpper), kUpper);
    EXPECT_EQ(visibleOf(kLower), QStringList());
    EXPECT_EQ(d(kLowerZone).value("hit").toString(), "Bacfr.Label29");
    EXPECT_EQ(visibleOf(kUpper), QStringList());
    EXPECT_EQ(visibleOf(kLower), kLower);
    // Leaving both zones keeps whichever half was shown last.
    d(kLeftPart);
    EXPECT_EQ(visibleOf(kLower), kLower);
    // A course button lying over the upper zone takes the pointer itself.
    EXPECT_EQ(d("moveat Bacfr 10800 6000").value("hit").toString(), "Bacfr.ARButton10");
    EXPECT_EQ(visibleOf(kLower), kLower);
    d(kUpperZone);
    // The rest of the menu never changes.
    QStringList others = allVisible();
    for (const QString& n : kUpper)
        others.removeAll(n);
    EXPECT_EQ(others, start);
}

// frd3 is one of the upper names, and moving over it shows the upper half except for eight members
// it keeps as they are.
TEST_F(FrenchMenu, TheFirstTestPanelShowsTheUpperGroupButKeepsEightMembers) {
    // The panel shows only with the upper group: put it on view by hand over
    // the lower group to see which members it leaves as they are.
    d(kLowerZone);
    // frd3 is hidden while the lower half is on view, so it is shown by hand to let the pointer
    // reach it.
    d.driver.runtime().screen("Bacfr")->control("frd3")->setVisible(true);
    EXPECT_EQ(d("move Bacfr.frd3").value("hit").toString(), "Bacfr.frd3");
    // Seven of the fifteen upper names come on view. The other eight (ARB2, ARB5, ARB6, Ex1, Ex2,
    // Ex3, Ex5, Ex6) stay hidden from the lower zone's move, and the lower half goes.
    EXPECT_EQ(visibleOf(kUpper), (QStringList{"rb6", "lbm6", "frd3", "lam3", "sig3", "l5", "l6"}));
    EXPECT_EQ(visibleOf(kLower), QStringList());
    // Over a whole upper group, the panel keeps it whole.
    d(kUpperZone);
    d("move Bacfr.frd3");
    EXPECT_EQ(visibleOf(kUpper), kUpper);
}

// Every click of the menu's table: the control is reached through the
// pointer, as a pupil would, and does exactly what the table says.
TEST_F(FrenchMenu, EveryClickOfTheTable) {
    // Always controls can be clicked with no zone entered; Upper and Lower controls need their
    // zone entered first so the pointer can reach them.
    enum Group { Always, Upper, Lower };
    struct Case {
        const char* control;
        const char* path;   // opened, or
        const char* screen; // shown
        Group group;
    };
    const std::vector<Case> cases{
        {"ARButton7", "x\\fichiersdoc", nullptr, Always},
        {"ARButton16", "x\\fichierscours", nullptr, Always},
        {"ARButton17", "x\\fichiersflash", nullptr, Always},
        {"ARButton18", "x\\fichiersexer", nullptr, Always},
        {"ARButton19", "x\\fichierscontrol", nullptr, Always},
        {"ARButton3", "x\\wf22\\2-doc1.docx", nullptr, Always},
        {"ARButton4", "x\\wf22\\2-doc2.docx", nullptr, Always},
        {"ARButton126", "x\\wf22\\2-doc3.docx", nullptr, Always},
        {"ARButton125", "x\\wf22\\2-doc4.docx", nullptr, Always},
        {"ARButton124", "x\\wf22\\2-doc5.docx", nullptr, Always},
        {"ARButton127", "x\\wf22\\2-doc6.docx", nullptr, Always},
        {"ARButton9", "x\\wf22\\2-doc7.docx", nullptr, Always},
        {"ARButton1", "x\\c22\\2-pdf1.docx", nullptr, Always},
        {"ARButton5", "x\\c22\\fecon-interne.docx", nullptr, Always},
        {"ARButton10", "x\\c22\\fecon-externe.docx", nullptr, Always},
        {"Label14", "x\\c22\\2-pdf3.docx", nullptr, Always},
        {"Label13", "x\\c22\\2-pdf4.docx", nullptr, Always},
        {"Label15", "x\\c22\\2-pdf5.docx", nullptr, Always},
        {"ARButton11", "x\\c22\\2-pdf6.docx", nullptr, Always},
        {"ARButton12", "x\\c22\\2-pdf7.docx", nullptr, Always},
        {"ARButton13", "x\\c22\\2-pdf8.docx", nullptr, Always},
        {"ARButton14", "x\\c22\\2-pdf9.docx", nullptr, Always},
        {"ARButton15", "x\\c22\\2-pdf10.docx", nullptr, Always},
        {"ARButton38", "x\\c22\\2-pdf11.docx", nullptr, Always},
        {"ARButton39", "x\\c22\\2-pdf12.docx", nullptr, Always},
        {"Image3", "x/dwrn.html", nullptr, Always},
        {"ARB2", nullptr, "fecoext1", Upper},
        {"rb6", nullptr, "repfl1", Upper},
        {"ARB5", nullptr, "bifougere", Upper},
        {"ARB6", nullptr, "biTKTORnabswf1", Upper},
        {"rb7", nullptr, "repro1", Lower},
        {"rb8", nullptr, "wra1", Lower},
        {"Ex1", nullptr, "vachex1", Upper},
        {"Ex2", nullptr, "bipoifr", Upper},
        {"Ex3", nullptr, "coqfr", Upper},
        {"lbm6", nullptr, "Bf81x", Upper},
        {"lbm7", nullptr, "twlxf1", Lower},
        {"lbm8", nullptr, "wrax1", Lower},
        {"ARButton21", "x\\f221\\221a.docx", nullptr, Upper},
        {"ARButton42", "x\\f221\\221b.docx", nullptr, Upper},
        {"ARButton25", "x\\f221\\221c.docx", nullptr, Upper},
        {"ARButton23", "x\\f221\\221d.docx", nullptr, Upper},
        {"ARButton20", "x\\f221\\221e.docx", nullptr, Upper},
        {"ARButton22", "x\\f221\\221f.docx", nullptr, Upper},
        {"ARButton24", "x\\f221\\221g.docx", nullptr, Upper},
        {"ARButton26", "x\\f221\\221h.docx", nullptr, Upper},
        {"ARButton27", "x\\f221\\221i.docx", nullptr, Upper},
        {"ARButton29", "x\\f221\\221j.docx", nullptr, Upper},
        {"ARButton28", "x\\f221\\221k.docx", nullptr, Upper},
        {"ARButton30", "x\\f221\\221l.docx", nullptr, Upper},
        {"ARButton6", "x\\f221Autres prof", nullptr, Upper},
        {"ARButton33", "x\\f222\\222a.docx", nullptr, Lower},
        {"ARButton31", "x\\f222\\222b.docx", nullptr, Lower},
        {"ARButton36", "x\\f222\\222c.docx", nullptr, Lower},
        {"ARButton34", "x\\f222\\222d.docx", nullptr, Lower},
        {"ARButton32", "x\\f222\\222e.docx", nullptr, Lower},
        {"ARButton37", "x\\f222\\222f.docx", nullptr, Lower},
        {"ARButton35", "x\\f222\\222g.docx", nullptr, Lower},
        {"ARButton8", "x\\f222Autres prof", nullptr, Lower},
    };
    // Each click that opens a path appends its entry here. The whole list is compared every time,
    // so an extra, missing or reordered opening fails at the click that causes it.
    QJsonArray expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        if (c.group != Always) d(c.group == Upper ? kUpperZone : kLowerZone);
        // Cleared so that only this click's warning is counted.
        warnings.clear();
        EXPECT_EQ(d(QString("click Bacfr.") + c.control).value("hit").toString(),
                  QString("Bacfr.") + c.control);
        if (c.path) {
            expected.append(QJsonObject{{"path", c.path}, {"owner", "Bacfr"}});
            EXPECT_EQ(opened(), expected);
            EXPECT_EQ(active(), "Bacfr") << "the menu stays";
        } else if (d.driver.runtime().isDefined(c.screen)) {
            EXPECT_EQ(active(), c.screen);
            d(QString("unload ") + c.screen);
            if (active() != "Bacfr") d("front Bacfr");
        } else {
            // Built elsewhere: until it lands, showing it does nothing.
            EXPECT_EQ(warnings, QStringList{QString("screen %1 is not available").arg(c.screen)});
        }
        EXPECT_TRUE(d.loaded().contains("Bacfr"));
        EXPECT_TRUE(d.dump("Bacfr").value("enabled").toBool()) << "nothing disables the menu";
    }
    // The path cases add up to 47: 26 always shown, 13 in the upper half and 8 in the lower.
    EXPECT_EQ(opened().size(), 47);
    EXPECT_EQ(d.state().value("messages").toArray().size(), 0) << "no message of the program's own";
}

TEST_F(FrenchMenu, ThePanelsLettersOpenTheFilesOfTheirCaptions) {
    // Read the captions from the menu itself, so a letter moved to another
    // button is caught.
    struct Panel {
        const char* zone;
        const char* folder;
        QStringList buttons;
        const char* letters;
    };
    for (const Panel& p : {Panel{kUpperZone,
                                 "x\\f221\\221",
                                 {"ARButton21", "ARButton42", "ARButton25", "ARButton23",
                                  "ARButton20", "ARButton22", "ARButton24", "ARButton26",
                                  "ARButton27", "ARButton29", "ARButton28", "ARButton30"},
                                 "abcdefghijkl"},
                           Panel{kLowerZone,
                                 "x\\f222\\222",
                                 {"ARButton33", "ARButton31", "ARButton36", "ARButton34",
                                  "ARButton32", "ARButton37", "ARButton35"},
                                 "abcdefg"}}) {
        d(p.zone);
        QString seen;
        for (const QString& b : p.buttons) {
            // The caption is read before the click. For example, caption "A" under folder
            // x\f221\221 must open x\f221\221a.docx.
            const QString caption = d.control("Bacfr." + b).value("caption").toString();
            d("click Bacfr." + b);
            EXPECT_EQ(opened().last().toObject().value("path").toString(),
                      p.folder + caption.toLower() + ".docx")
                << b.toStdString();
            seen += caption.toLower();
        }
        // Sorted, the letters must be exactly a to l for the upper panel and a to g for the lower
        // one. A repeated or missing caption letter fails here.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, QString(p.letters)) << "one button for each file";
    }
}

TEST_F(FrenchMenu, ThreeControlsShowLikeTheirNeighboursAndDoNothing) {
    d(kUpperZone);
    // All three are on view in the upper half. A click reaches each of them and opens nothing,
    // shows nothing and warns of nothing, not even of a missing screen.
    for (const char* c : {"Image5", "Ex5", "Ex6"}) {
        EXPECT_TRUE(d.control(QString("Bacfr.") + c).value("visible").toBool()) << c;
        EXPECT_EQ(d(QString("click Bacfr.") + c).value("hit").toString(), QString("Bacfr.") + c);
    }
    EXPECT_EQ(opened().size(), 0);
    EXPECT_EQ(d.loaded(), (QStringList{"acod1", "aceuil2", "Bacfr"}));
    EXPECT_EQ(active(), "Bacfr");
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(FrenchMenu, ScreensSharedWithTheArabicMenuAreOneInstance) {
    // The fern lesson opened from the Arabic menu...
    d("front aceuil2");
    d("click aceuil2.ARButton1");
    d("moveat BACCueil 2000 5000");
    d("click BACCueil.ARB5");
    ASSERT_EQ(active(), "bifougere");
    // ...marked, so that a second load would show.
    d.driver.runtime().screen("bifougere")->control("Image13")->setVisible(false);
    // ...then from the French menu: it only comes to the front.
    d("front Bacfr");
    d(kUpperZone);
    d("click Bacfr.ARB5");
    EXPECT_EQ(active(), "bifougere");
    // The screen is loaded once and is last in the loaded list, so the French click brought the
    // existing instance forward.
    EXPECT_EQ(d.loaded().count("bifougere"), 1);
    EXPECT_EQ(d.loaded().last(), "bifougere");
    EXPECT_FALSE(d.control("bifougere.Image13").value("visible").toBool()) << "not loaded again";
    // Both menus stay open underneath.
    EXPECT_TRUE(d.loaded().contains("BACCueil") && d.loaded().contains("Bacfr"));
}

// Visiting a lesson screen and coming back does not reset the hover state: the lower half is still
// the one shown.
TEST_F(FrenchMenu, TheGroupOnViewStaysWhileTheMenuIsCovered) {
    d(kLowerZone);
    d("click Bacfr.rb7");
    ASSERT_EQ(active(), "repro1");
    d("unload repro1");
    if (active() != "Bacfr") d("front Bacfr");
    EXPECT_EQ(visibleOf(kLower), kLower);
    EXPECT_EQ(visibleOf(kUpper), QStringList());
}

TEST_F(FrenchMenu, FermerGoesBackToTheHomeScreenAndReopensInItsDesignState) {
    d(kUpperZone);
    EXPECT_EQ(d("click Bacfr.ARButton2").value("hit").toString(), "Bacfr.ARButton2");
    // Closing the menu unloads it, and the home screen becomes active again.
    EXPECT_EQ(d.loaded(), (QStringList{"acod1", "aceuil2"}));
    EXPECT_EQ(active(), "aceuil2");
    d("click aceuil2.ARButton29");
    EXPECT_EQ(active(), "Bacfr");
    // Reopened, the menu shows neither half, as on its first opening.
    EXPECT_EQ(visibleOf(kUpper), QStringList());
    EXPECT_EQ(visibleOf(kLower), QStringList());
}

// The engine's own checks, on small menus.

screens::ScreenData menuData(const char* json, QStringList* designProblems) {
    // An unreadable JSON text gives an empty object. The design is built from the whole object,
    // and its problems are appended to designProblems.
    QJsonObject o = QJsonDocument::fromJson(json).object();
    return {o.value("screen").toString(), "menu", o, rt::designFromJson(o, designProblems)};
}

TEST(MenuEngine, AControlTakesItsStyleAndKeepsItsOwnKeys) {
    QStringList problems;
    screens::ScreenData data = menuData(R"({
      "screen": "m", "engine": "menu",
      "styles": {"letter": {"kind": "button", "caption": "?", "fore": "#112233", "hand": true}},
      "controls": [
        {"style": "letter", "name": "A", "box": [0, 0, 255, 255], "caption": "A"},
        {"style": "letter", "name": "B", "box": [300, 0, 255, 255], "fore": "#445566"},
        {"style": "nothing", "name": "C", "kind": "label", "box": [600, 0, 255, 255]}],
      "menu": {"upper": [], "lower": [], "moves": [], "clicks": []}})",
                                        &problems);
    const auto& controls = data.design.controls();
    // C, whose style is unknown, is still one of the three controls; its unknown style only adds a
    // problem.
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0].kind, rt::Kind::Button);
    EXPECT_EQ(controls[0].caption, "A");
    EXPECT_EQ(controls[0].foreColour, 0xff112233u);
    EXPECT_EQ(controls[0].pointer, rt::Pointer::Hand);
    // B has no caption of its own, so it takes the style's "?", while its own fore replaces the
    // style's colour.
    EXPECT_EQ(controls[1].caption, "?");
    EXPECT_EQ(controls[1].foreColour, 0xff445566u);
    EXPECT_EQ(problems, QStringList{"m.C: style nothing is unknown"});
}

TEST(MenuEngine, ATableThatCannotWorkIsAProblem) {
    QStringList problems;
    screens::ScreenData data = menuData(R"({
      "screen": "m", "engine": "menu", "controls": [],
      "menu": {
        "upper": ["a", "b"], "lower": ["b", "c"],
        "moves": [{"control": "z1", "group": "upper", "keeps": ["q"]},
                  {"control": "z2", "group": "middle"},
                  {"control": "z3"},
                  {"control": "z4", "group": "lower", "hides": ["a"]}],
        "clicks": [{"control": "k1", "show": "s", "open": "x\\p"},
                   {"control": "k2"},
                   {"control": "k3", "close": true},
                   {"control": "k3", "open": "x\\p"}]}})",
                                        &problems);
    // Each move must have exactly one of a group or a list to hide, so both z3 (neither) and z4
    // (both) fail. k3 is reported once as clicked twice, even though each of its clicks has one
    // action.
    EXPECT_EQ(screens::menuProblems(data),
              (QStringList{"m: b is in both groups", "m: move of z1 keeps q, which is in no group",
                           "m: move of z2 shows group middle",
                           "m: move of z3 needs either a group or a list to hide",
                           "m: move of z4 needs either a group or a list to hide",
                           "m: click of k1 needs one action", "m: click of k2 needs one action",
                           "m: k3 is clicked twice"}));
}

} // namespace
