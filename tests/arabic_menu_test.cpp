// The Arabic section menu through the driver: its state on opening, the two
// groups, the close button, every document it opens and every screen it shows.
#include "support/helpers.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// The upper group, in the order visibleOf is expected to return its names. The subsets checked
// below keep this order.
const QStringList kUpper{"ARB1", "ARB3", "rb6",  "ARB5", "ARB6", "Ex3",
                         "lbm6", "frd3", "lam3", "sig3", "l5",   "l6"};
const QStringList kLower{"rb7", "rb8", "lbm7", "lbm8", "frd4", "lam4", "sig4", "l7", "l8"};

// SetUp reaches BACCueil through the same two clicks each time. The warning sink is set before
// those clicks, so any warning they raise is collected too.
struct ArabicMenu : ::testing::Test {
    AppFolder folder;
    Drive d{folder.path()};
    QStringList warnings;
    void SetUp() override {
        d.driver.runtime().setWarningSink([this](const QString& w) { warnings << w; });
        d("click acod1.Command1");
        d("click aceuil2.ARButton1");
    }
    // Keeps only the given names that are on view on BACCueil.
    QStringList visibleOf(const QStringList& names) { return d.visibleOf("BACCueil", names); }
    QStringList allVisible() { return d.visibleControls("BACCueil"); }
};

// All the controls on view at opening, compared as one sorted list; no group member is among them.
TEST_F(ArabicMenu, OpensWithTheLessonAndDocumentColumnsOnly) {
    EXPECT_EQ(d.state().value("active").toString(), "BACCueil");
    EXPECT_EQ(d.dump("BACCueil").value("caption").toString(), "Form1");
    QStringList expected{"ARButton1", "ARButton124", "ARButton125", "ARButton126", "ARButton127",
                         "ARButton2", "ARButton3",   "ARButton4",   "ARButton5",   "ARButton5x",
                         "Image1",    "Image2",      "Image3",      "Image4",      "Label10",
                         "Label11",   "Label13",     "Label14",     "Label15",     "Label28",
                         "Label29",   "Picture2",    "Picture4"};
    // The test panels' buttons are visible themselves; their panels are not.
    for (const char* b : {"ARButton38", "ARButton39", "ARButton40", "ARButton41", "ARButton42",
                          "ARButton43", "ARButton44", "ARButton46", "ARButton47", "ARButton48",
                          "ARButton49", "ARButton50", "ARButton51"})
        expected << b;
    expected.sort();
    EXPECT_EQ(allVisible(), expected);
}

TEST_F(ArabicMenu, TheHalvesOfTheTableSwitchTheirColumns) {
    // The two coordinates place the pointer on the bare part of the upper zone. The lower zone
    // lies lower down, and a point right of both zones leaves the groups as they were.
    d("moveat BACCueil 2000 5000"); // upper zone, bare part
    EXPECT_EQ(visibleOf(kUpper), kUpper);
    EXPECT_EQ(visibleOf(kLower), QStringList());
    d("moveat BACCueil 1000 10500"); // lower zone
    EXPECT_EQ(visibleOf(kUpper), QStringList());
    EXPECT_EQ(visibleOf(kLower), kLower);
    d("moveat BACCueil 12000 6000"); // right of both zones: nothing changes
    EXPECT_EQ(visibleOf(kLower), kLower);
    // Over the first test panel: the upper group, but five members are left
    // as they are. The panel only shows with the upper group, so put it on
    // view by hand over a lower group to see the difference.
    d.driver.runtime().screen("BACCueil")->control("frd3")->setVisible(true);
    // Over frd3 the upper group appears but ARB1, ARB3, ARB5, ARB6 and Ex3 stay hidden, while the
    // lower group hides. frd3 was put on view by hand because it is hidden while the lower group
    // shows.
    d("move BACCueil.frd3");
    EXPECT_EQ(visibleOf(kUpper), (QStringList{"rb6", "lbm6", "frd3", "lam3", "sig3", "l5", "l6"}));
    EXPECT_EQ(visibleOf(kLower), QStringList());
    // Passing over the human reproduction button shows the lower group.
    d("moveat BACCueil 2000 5000");
    // The upper zone is entered first so that the lower group is hidden, then the move over
    // ARButton1 brings it back.
    d("move BACCueil.ARButton1");
    EXPECT_EQ(visibleOf(kLower), kLower);
    // Onto the close button: only the second panel hides.
    d("move BACCueil.ARButton2");
    // Moving onto the close button hides only frd4; the other lower members stay on view.
    EXPECT_EQ(visibleOf(kLower),
              (QStringList{"rb7", "rb8", "lbm7", "lbm8", "lam4", "sig4", "l7", "l8"}));
}

TEST_F(ArabicMenu, EveryDocumentItOpens) {
    struct Case {
        const char* control;
        const char* path;
        bool upper; // the upper group must be on view to reach it
    };
    // upper chooses the zone the pointer enters before each click, since half of the buttons are
    // reachable only while their group is on view.
    const std::vector<Case> cases{
        {"ARButton43", "x\\2m2s1ctrl\\221A.doc", true},
        {"ARButton41", "x\\2m2s1ctrl\\221B.doc", true},
        {"ARButton42", "x\\2m2s1ctrl\\221C.doc", true},
        {"ARButton40", "x\\2m2s1ctrl\\221D.docx", true},
        {"ARButton39", "x\\2m2s1ctrl\\221E.doc", true},
        {"ARButton38", "x\\2m2s1ctrl\\221F.doc", true},
        {"ARButton51", "x\\2m2s2ctrl\\222A.doc", false},
        {"ARButton48", "x\\2m2s2ctrl\\222B.doc", false},
        {"ARButton49", "x\\2m2s2ctrl\\222C1.doc", false},
        {"ARButton47", "x\\2m2s2ctrl\\222C2.doc", false},
        {"ARButton50", "x\\2m2s2ctrl\\222D1.doc", false},
        {"ARButton44", "x\\2m2s2ctrl\\222D2.doc", false},
        {"ARButton46", "x\\2m2s2ctrl\\222X.doc", false},
        {"ARButton5", "x\\wf22\\2-doc1.docx", true},
        {"ARButton4", "x\\wf22\\2-doc2.docx", true},
        {"ARButton126", "x\\w2em\\w1.doc", true},
        {"ARButton125", "x\\w2em\\w3.doc", true},
        {"ARButton124", "x\\w2em\\w2.doc", true},
        {"ARButton127", "x\\w2em\\w4.doc", true},
        {"Image3", "x/dwrn.html", true},
        {"ARButton3", "x\\heredite.pdf", true},
    };
    QJsonArray expected;
    for (const Case& c : cases) {
        d(c.upper ? "moveat BACCueil 2000 5000" : "moveat BACCueil 1000 10500");
        EXPECT_EQ(d(QString("click BACCueil.") + c.control).value("hit").toString(),
                  QString("BACCueil.") + c.control);
        // Each click should add one entry to "opened", in click order, with BACCueil as owner.
        expected.append(QJsonObject{{"path", c.path}, {"owner", "BACCueil"}});
    }
    EXPECT_EQ(d.state().value("opened").toArray(), expected);
    EXPECT_EQ(d.state().value("messages").toArray().size(), 0) << "no message of the program's own";
    EXPECT_EQ(d.state().value("active").toString(), "BACCueil") << "the menu stays";
    // Shown like their neighbours, these two do nothing.
    d("moveat BACCueil 2000 5000");
    // ARB3 and ARButton5x open nothing, change no screen and raise no warning.
    d("click BACCueil.ARB3");
    d("click BACCueil.ARButton5x");
    EXPECT_EQ(d.state().value("opened").toArray().size(), expected.size());
    EXPECT_EQ(d.state().value("active").toString(), "BACCueil");
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(ArabicMenu, EveryScreenItShows) {
    struct Case {
        const char* control;
        const char* target;
        int group; // 0: always on view, 1: upper, 2: lower
    };
    for (Case c : std::vector<Case>{{"Label10", "bipoissons", 0},
                                    {"Label11", "bicoqpoule", 0},
                                    {"Label14", "mouSWF", 0},
                                    {"Label13", "jber1", 0},
                                    {"Label15", "tard", 0},
                                    {"ARButton1", "btawalod", 0},
                                    {"ARB1", "meta1", 1},
                                    {"rb6", "jber1", 1},
                                    {"ARB5", "bifougere", 1},
                                    {"ARB6", "biTKTORnabswf1", 1},
                                    {"rb7", "twl1", 2},
                                    {"rb8", "wra1", 2},
                                    {"Ex3", "metax1", 1},
                                    {"lbm6", "bifleur", 1},
                                    {"lbm7", "twlx1", 2},
                                    {"lbm8", "wrax1", 2}}) {
        // Group 0 needs no move. Groups 1 and 2 enter their zone first.
        if (c.group) d(c.group == 1 ? "moveat BACCueil 2000 5000" : "moveat BACCueil 1000 10500");
        warnings.clear();
        // Warnings are cleared before each click, so a case expects exactly the one warning its
        // own click raises.
        d(QString("click BACCueil.") + c.control);
        // A defined target becomes active over the still-loaded menu. It is then unloaded and the
        // menu brought to the front, so the next case starts from the menu.
        if (d.driver.runtime().isDefined(c.target)) {
            EXPECT_EQ(d.state().value("active").toString(), c.target) << c.control;
            EXPECT_TRUE(d.loaded().contains("BACCueil")) << "the menu stays loaded underneath";
            d(QString("unload ") + c.target);
            if (d.state().value("active").toString() != "BACCueil") d("front BACCueil");
        } else {
            // An undefined target changes nothing but the warning list.
            EXPECT_EQ(warnings, QStringList{QString("screen %1 is not available").arg(c.target)})
                << c.control;
        }
    }
}

TEST_F(ArabicMenu, CloseGoesBackToTheHomeScreenAndReopensInItsDesignState) {
    d("moveat BACCueil 1000 10500");
    // The close button is reachable from the lower zone. It unloads the menu and returns to
    // aceuil2.
    d("click BACCueil.ARButton2");
    EXPECT_EQ(d.loaded(), (QStringList{"acod1", "aceuil2"}));
    EXPECT_EQ(d.state().value("active").toString(), "aceuil2");
    d("click aceuil2.ARButton1");
    // Reopened, the menu starts from design with the lower group hidden.
    EXPECT_EQ(visibleOf(kLower), QStringList());
    // The home screen's exit leaves the program running with the menu.
    d("front aceuil2");
    // The home screen's exit unloads everything but the menu, and the program keeps running.
    d("click aceuil2.ARButton17");
    EXPECT_TRUE(d.state().value("running").toBool());
    EXPECT_EQ(d.loaded(), QStringList{"BACCueil"});
}

} // namespace
