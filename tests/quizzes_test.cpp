// The click quizzes, the dedication and fern screens, and the way from the
// home screen to every screen that no designed control opens, through the
// driver.
#include "support/helpers.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// A program signed in and at its home screen.
struct Program : ::testing::Test {
    // Declared before d because members are built in declaration order and d is built from this
    // folder's path, so each test gets its own folder and program.
    AppFolder folder;
    Drive d{folder.path()};
    // Every fixture below calls this first, so each test starts signed in at the home screen;
    // later checks expect acod1 and aceuil2 to be the screens loaded after a close.
    void SetUp() override { d("click acod1.Command1"); }

    // Each helper reads one field of the control's JSON; a missing field reads as false or as an
    // empty string.
    bool visible(const QString& path) { return d.control(path)["visible"].toBool(); }
    bool enabled(const QString& path) { return d.control(path)["enabled"].toBool(); }
    QString caption(const QString& path) { return d.control(path)["caption"].toString(); }
    // The controls of a screen that are visible.
    QStringList shownOf(const QString& screen) { return d.visibleControls(screen); }
};

// ---------------------------------------------------------------- ta1bio

struct Group {
    // The pointers here are compared by identity in the tests, so a group's right button is found
    // by comparing with this very pointer.
    const char* right;
    std::vector<const char*> wrong;
    const char* points;
    const char* rightPicture;
    const char* wrongPicture;
};

// The points add up to 3+2+2+3+2+3+2+3 = 20, the score at which the congratulation may show; one
// wrong two-point group leaves 18.
const std::vector<Group> kTa1bioGroups = {
    {"ARButton3", {"ARButton2", "ARButton4"}, "3", "Image4", "Image2"},      // fertilisation
    {"ARButton5", {"ARButton6", "ARButton7"}, "2", "Image5", "Image3"},      // nidation
    {"ARButton8", {"ARButton9", "ARButton10"}, "2", "Image11", "Image1"},    // male, size
    {"ARButton13", {"ARButton11", "ARButton12"}, "3", "Image12", "Image6"},  // female, size
    {"ARButton14", {"ARButton16", "ARButton18"}, "2", "Image13", "Image7"},  // male, movement
    {"ARButton19", {"ARButton15", "ARButton17"}, "3", "Image14", "Image8"},  // female, movement
    {"ARButton20", {"ARButton21", "ARButton22"}, "2", "Image15", "Image9"},  // male, place
    {"ARButton23", {"ARButton24", "ARButton25"}, "3", "Image16", "Image10"}, // female, place
};

struct Ta1bio : Program {
    void SetUp() override {
        Program::SetUp();
        d("show ta1bio");
    }
    // The ASSERT only ends this helper and not the calling test, which then goes on from a screen
    // that was never reloaded.
    void erase() {
        d("click ta1bio.Label2");
        ASSERT_FALSE(d.dump("ta1bio")["loaded"].toBool());
        d("show ta1bio");
    }
    QString score() { return caption("ta1bio.Label1"); }
};

// Each button of each group is clicked once, starting from the initial screen each time: the
// clicked button hides, its siblings stay visible but disabled, and one verdict picture shows.
TEST_F(Ta1bio, EveryGroupRightAndWrong) {
    const QStringList initiallyShown = shownOf("ta1bio");
    for (const Group& g : kTa1bioGroups) {
        std::vector<const char*> buttons{g.right};
        buttons.insert(buttons.end(), g.wrong.begin(), g.wrong.end());
        for (const char* clicked : buttons) {
            SCOPED_TRACE(clicked);
            // A pointer comparison, which is sound because buttons holds copies of g.right and
            // g.wrong themselves.
            const bool right = clicked == g.right;
            const QString b = QString("ta1bio.") + clicked;
            EXPECT_EQ(d("click " + b)["hit"].toString(), b);
            EXPECT_FALSE(visible(b));
            for (const char* other : buttons) {
                if (other == clicked) continue;
                EXPECT_TRUE(visible(QString("ta1bio.") + other));
                EXPECT_FALSE(enabled(QString("ta1bio.") + other));
            }
            // The wrong picture of a group is one, whichever wrong button.
            EXPECT_EQ(visible(QString("ta1bio.") + g.rightPicture), right);
            EXPECT_EQ(visible(QString("ta1bio.") + g.wrongPicture), !right);
            // The score starts at 0 after each erase, so it equals the group's points alone, or 0
            // after a wrong click.
            EXPECT_EQ(score(), right ? g.points : "0");
            // Settled: its other buttons take no click.
            for (const char* other : buttons)
                if (other != clicked) d(QString("click ta1bio.") + other);
            EXPECT_EQ(score(), right ? g.points : "0");
            QStringList shown = shownOf("ta1bio");
            // The visible count is unchanged because one button hides and one verdict picture
            // appears in its place.
            EXPECT_EQ(shown.size(), initiallyShown.size())
                << "one button hidden, one verdict shown";
            // Reloads the screen so the next button is tried from the initial state.
            erase();
        }
    }
}

// The picture's position is read once before any click and compared after each wrong click, each
// followed by an erase.
TEST_F(Ta1bio, TheWrongPictureOfAGroupLiesAtOnePlace) {
    for (const Group& g : kTa1bioGroups) {
        QJsonObject picture = d.control(QString("ta1bio.") + g.wrongPicture);
        for (const char* wrong : g.wrong) {
            d(QString("click ta1bio.") + wrong);
            QJsonObject now = d.control(QString("ta1bio.") + g.wrongPicture);
            EXPECT_TRUE(now["visible"].toBool()) << wrong;
            EXPECT_EQ(now["left"], picture["left"]);
            EXPECT_EQ(now["top"], picture["top"]);
            erase();
        }
    }
}

// Only a move over the screen itself, with no control named, counts as the background; two moves
// over controls come first to show that they do not.
TEST_F(Ta1bio, TwentyShowsTheCongratulationAtTheNextMoveOverTheBackground) {
    for (const Group& g : kTa1bioGroups)
        d(QString("click ta1bio.") + g.right);
    EXPECT_EQ(score(), "20");
    EXPECT_FALSE(visible("ta1bio.Image17")) << "not at the click that earns the last point";
    d("move ta1bio.Image19");
    d("move ta1bio.ARButton2");
    EXPECT_FALSE(visible("ta1bio.Image17")) << "moving over controls is not the background";
    d("move ta1bio");
    EXPECT_TRUE(visible("ta1bio.Image17"));
    d("move ta1bio");
    EXPECT_TRUE(visible("ta1bio.Image17")) << "stays";
}

TEST_F(Ta1bio, EighteenNeverShowsIt) {
    // Index 1 is nidation, worth 2, so 20 - 2 = 18.
    for (std::size_t i = 0; i < kTa1bioGroups.size(); ++i) // nidation (2 points) wrong
        d(QString("click ta1bio.") + (i == 1 ? kTa1bioGroups[i].wrong[0] : kTa1bioGroups[i].right));
    EXPECT_EQ(score(), "18");
    d("move ta1bio");
    EXPECT_FALSE(visible("ta1bio.Image17"));
}

TEST_F(Ta1bio, KeepLabelNumberTwoAndVerdictsDoNothing) {
    // These two clicks make a right verdict (Image4) and a wrong one (Image1) visible, so clicking
    // them is actually tried.
    d("click ta1bio.ARButton3"); // a right verdict to click on
    d("click ta1bio.ARButton9"); // a wrong one
    const QJsonObject before = d.dump("ta1bio");
    for (const char* c : {"Label4", "Image18", "Image4", "Image1", "Image19"})
        d(QString("click ta1bio.") + c);
    // The whole screen dump must be equal, not just the score or the visibility.
    EXPECT_EQ(d.dump("ta1bio"), before);
    EXPECT_EQ(d.state()["active"].toString(), "ta1bio");
}

// Eight wrong answers, one more click on a settled group and a background move all change the dump
// before the erase.
TEST_F(Ta1bio, EraseThenShowGivesTheInitialState) {
    const QJsonObject initial = d.dump("ta1bio");
    for (const Group& g : kTa1bioGroups)
        d(QString("click ta1bio.") + g.wrong[1]);
    d("click ta1bio.ARButton3");
    d("move ta1bio");
    EXPECT_NE(d.dump("ta1bio"), initial);
    erase();
    EXPECT_EQ(d.dump("ta1bio"), initial);
    EXPECT_EQ(score(), "0");
    EXPECT_FALSE(visible("ta1bio.Image17"));
}

// ---------------------------------------------------------------- ta2bio

struct Ta2bio : Program {
    void SetUp() override {
        Program::SetUp();
        d("show ta2bio");
    }
    // The score is Label2 here, and Label3 counts the ordering answers given in the right order.
    QString score() { return caption("ta2bio.Label2"); }
    QString counter() { return caption("ta2bio.Label3"); }
    // Returns true only if all three panels match expected, and false at the first that does not.
    bool panelsEnabled(bool expected) {
        for (const char* p : {"Picture2", "Picture3", "Picture4"})
            if (enabled(QString("ta2bio.") + p) != expected) return false;
        return true;
    }
    // 3 for ovulation, 3 for the ordering and 7 pairs at 2 each make 20.
    void allRight() {
        d("click ta2bio.ARButton5");
        for (const char* b : {"ARButton12", "ARButton11", "ARButton7"})
            d(QString("click ta2bio.") + b);
        for (const auto& [piece, target] : kPairs)
            d(QString("drag ta2bio.%1 ta2bio.%2").arg(piece, target));
    }
    // Letter, its number's mark, the line of the pair.
    struct Pair {
        const char* piece;
        const char* target;
    };
    // The order matters: EachPairShowsItsOwnLine maps each index to the line that pair must show.
    static constexpr Pair kPairs[] = {
        {"Image8", "Image5"},  {"Image9", "Image3"},  {"Image10", "Image1"}, {"Image11", "Image6"},
        {"Image12", "Image2"}, {"Image13", "Image7"}, {"Image14", "Image4"}};
};

// Label4 erases by unloading, and show reloads the screen, so the wrong click is tried from the
// initial state.
TEST_F(Ta2bio, OvulationRightAddsThreeAWrongOneNothing) {
    d("click ta2bio.ARButton5");
    EXPECT_EQ(score(), "3");
    EXPECT_FALSE(visible("ta2bio.ARButton5"));
    for (const char* b : {"ARButton2", "ARButton3", "ARButton4"})
        EXPECT_FALSE(enabled(QString("ta2bio.") + b)) << b;
    d("click ta2bio.Label4");
    d("show ta2bio");
    d("click ta2bio.ARButton3");
    EXPECT_EQ(score(), "0");
    d("click ta2bio.ARButton5");
    EXPECT_EQ(score(), "0") << "settled by the wrong click";
}

TEST_F(Ta2bio, OrderingIsAllOrNothing) {
    // All three right: the question's points come with the last.
    d("click ta2bio.ARButton12");
    d("click ta2bio.ARButton11");
    EXPECT_EQ(counter(), "2");
    EXPECT_EQ(score(), "0");
    EXPECT_FALSE(visible("ta2bio.Picture2") || visible("ta2bio.Picture3"));
    d("click ta2bio.ARButton7");
    EXPECT_EQ(counter(), "3");
    EXPECT_EQ(score(), "3");
}

// A wrong number freezes the counter at 2 and disables the panels, so the later right click adds
// nothing.
TEST_F(Ta2bio, TwoRightThenAWrongNumberEarnsNothing) {
    d("click ta2bio.ARButton12");
    d("click ta2bio.ARButton11");
    d("click ta2bio.ARButton10"); // 2 beside the urethra
    EXPECT_EQ(counter(), "2");
    EXPECT_TRUE(panelsEnabled(false));
    EXPECT_FALSE(visible("ta2bio.ARButton10"));
    d("click ta2bio.ARButton7");
    EXPECT_EQ(counter(), "2");
    EXPECT_EQ(score(), "0");
}

// Disabled, not hidden: the panels stay visible, yet none of the later clicks counts or hides
// ARButton8.
TEST_F(Ta2bio, AWrongNumberFirstDisablesEveryPanel) {
    d("click ta2bio.ARButton9"); // 2 beside the epididymis
    EXPECT_TRUE(panelsEnabled(false));
    EXPECT_FALSE(visible("ta2bio.ARButton9"));
    for (const char* p : {"Picture2", "Picture3", "Picture4"})
        EXPECT_TRUE(visible(QString("ta2bio.") + p)) << p;
    EXPECT_TRUE(visible("ta2bio.ARButton6") && visible("ta2bio.ARButton12"));
    for (const char* b : {"ARButton12", "ARButton11", "ARButton7", "ARButton8"})
        d(QString("click ta2bio.") + b);
    EXPECT_EQ(counter(), "0");
    EXPECT_EQ(score(), "0");
    EXPECT_TRUE(visible("ta2bio.ARButton8"));
}

// Each wrong letter dropped on Image1 is reported as dropped there but stays visible and scores
// nothing; only Image10 hides both, shows Line7 and adds 2.
TEST_F(Ta2bio, TheCondomLetterMatchesNumberOneAndNoOtherLetterDoes) {
    for (const char* wrong : {"Image8", "Image9", "Image11", "Image12", "Image13", "Image14"}) {
        EXPECT_EQ(d(QString("drag ta2bio.%1 ta2bio.Image1").arg(wrong))["dropped_on"].toString(),
                  "ta2bio.Image1");
        EXPECT_TRUE(visible(QString("ta2bio.") + wrong));
    }
    EXPECT_TRUE(visible("ta2bio.Image1"));
    EXPECT_FALSE(visible("ta2bio.Line7"));
    EXPECT_EQ(score(), "0");
    d("drag ta2bio.Image10 ta2bio.Image1");
    EXPECT_FALSE(visible("ta2bio.Image10") || visible("ta2bio.Image1"));
    EXPECT_TRUE(visible("ta2bio.Line7"));
    EXPECT_EQ(score(), "2");
    // The one sound recorded is the home screen's music, so a drop plays none.
    EXPECT_EQ(d.sounds().size(), 1) << "only the home screen's music";
}

TEST_F(Ta2bio, EachPairShowsItsOwnLine) {
    const std::vector<std::pair<int, const char*>> lines = {
        {0, "Line6"}, {1, "Line1"}, {2, "Line7"}, {3, "Line2"},
        {4, "Line4"}, {5, "Line3"}, {6, "Line5"}};
    for (const auto& [i, lineName] : lines) {
        d(QString("drag ta2bio.%1 ta2bio.%2").arg(kPairs[i].piece, kPairs[i].target));
        QStringList linesShown;
        for (const QString& c : shownOf("ta2bio"))
            if (c.startsWith("Line")) linesShown << c;
        EXPECT_TRUE(linesShown.contains(lineName)) << lineName;
        // Exactly i + 1 lines show after the i-th pair, so no pair shows a line of another pair; 7
        // pairs at 2 points each give 14.
        EXPECT_EQ(linesShown.size(), i + 1);
    }
    EXPECT_EQ(score(), "14");
}

TEST_F(Ta2bio, TwentyShowsTheCongratulationAtTheNextMoveEighteenNever) {
    allRight();
    EXPECT_EQ(score(), "20");
    EXPECT_FALSE(visible("ta2bio.Image16"));
    d("move ta2bio");
    EXPECT_TRUE(visible("ta2bio.Image16"));

    d("click ta2bio.Label4");
    d("show ta2bio");
    // 20 - 3 = 17, below 20, so the later background move shows nothing.
    d("click ta2bio.ARButton4"); // ovulation wrong: 17 at most
    for (const char* b : {"ARButton12", "ARButton11", "ARButton7"})
        d(QString("click ta2bio.") + b);
    for (const auto& [piece, target] : kPairs)
        d(QString("drag ta2bio.%1 ta2bio.%2").arg(piece, target));
    EXPECT_EQ(score(), "17");
    d("move ta2bio");
    EXPECT_FALSE(visible("ta2bio.Image16"));
}

// The corner picture and the keep label are clicked before any answer; after a full game and a
// move, erase and show must give back the first dump exactly.
TEST_F(Ta2bio, KeepLabelAndCornerDoNothingEraseGivesTheInitialState) {
    const QJsonObject initial = d.dump("ta2bio");
    d("click ta2bio.Label5");
    d("click ta2bio.Image15");
    EXPECT_EQ(d.dump("ta2bio"), initial);
    allRight();
    d("move ta2bio");
    d("click ta2bio.Label4");
    EXPECT_FALSE(d.dump("ta2bio")["loaded"].toBool());
    d("show ta2bio");
    EXPECT_EQ(d.dump("ta2bio"), initial);
}

// ------------------------------------------------------ orvel and fougere

TEST_F(Program, TheFlagShowsOneFrameAtATimeAndRestartsAfterAClose) {
    // Lists which of the three flag frames are visible.
    auto frames = [&] {
        QStringList out;
        for (const char* f : {"Image12", "Image13", "Image14"})
            if (visible(QString("orvel.") + f)) out << f;
        return out;
    };
    // A bool adds as 0 or 1, so this counts the orvel timers that are enabled.
    auto timersOn = [&] {
        int n = 0;
        for (const char* t : {"Timer1", "Timer2", "Timer3"})
            n += enabled(QString("orvel.") + t);
        return n;
    };
    d("wait 1000");
    // The ticks in 900 ms with only the home screen loaded, the baseline that shows orvel's timers
    // are gone after each close.
    const int homeTicks = d("wait 900")["ticks"].toInt();
    // Two rounds, so the second shows that a reopened flag starts again from Image14 with all
    // three timers on.
    for (int round = 0; round < 2; ++round) {
        d("show orvel");
        // At show all three timers are on and Image14 shows; after each wait one timer is on and
        // one frame shows.
        EXPECT_EQ(frames(), QStringList{"Image14"});
        EXPECT_EQ(timersOn(), 3);
        d("wait 300");
        QStringList seen;
        for (int i = 0; i < 12; ++i) {
            QStringList now = frames();
            ASSERT_EQ(now.size(), 1) << "tick " << i;
            EXPECT_EQ(timersOn(), 1);
            seen << now;
            d("wait 300");
        }
        // One step every 300 ms, in the order 12, 13, 14.
        for (int i = 1; i < seen.size(); ++i) {
            // The frame after each sample is the next in the cycle 12, 13, 14, 12; for example
            // Image14 is followed by Image12.
            const QString expected = seen[i - 1] == "Image12"   ? "Image13"
                                     : seen[i - 1] == "Image13" ? "Image14"
                                                                : "Image12";
            EXPECT_EQ(seen[i], expected);
        }
        d("click orvel.ARButton6");
        EXPECT_FALSE(d.dump("orvel")["loaded"].toBool());
        EXPECT_EQ(d("wait 900")["ticks"].toInt(), homeTicks) << "only the home screen's timers";
    }
}

TEST_F(Program, TheFrameOfOrvelDoesNothingAndFougereCloses) {
    d("show orvel");
    const QStringList shown = shownOf("orvel");
    // Clicks on these frame controls leave orvel active and its visible controls unchanged.
    for (const char* b : {"ARButton7", "ARButton8", "ARButton9", "ARButton10", "f1", "Image5"})
        d(QString("click orvel.") + b);
    EXPECT_EQ(d.state()["active"].toString(), "orvel");
    EXPECT_EQ(shownOf("orvel"), shown);
    d("click orvel.ARButton6");
    d("show fougere");
    d("click fougere.Image2");
    // Closing fougere leaves only the sign-in and home screens.
    EXPECT_EQ(d.loaded(), (QStringList{"acod1", "aceuil2"}));
    EXPECT_EQ(d.state()["active"].toString(), "aceuil2");
}

// ------------------------------------ a way from home to every screen

// Screens that the page of further activities opens, with how each closes.
struct Reach {
    const char* screen;
    const char* entry;              // button of the page of further activities
    std::vector<const char*> close; // driver commands that close it as a user would
};

// ARButton7 is left out: it opens marahilinjaz and unloads the page of further activities, which
// the embryo clip test checks.
const std::vector<Reach> kReaches = {
    {"ta1bio", "ARButton1", {"click ta1bio.Label2"}},
    {"ta2bio", "ARButton2", {"click ta2bio.Label4"}},
    {"ta6bio", "ARButton3", {"click ta6bio.Label4"}},
    {"bigrenoisouri", "ARButton4", {"move bigrenoisouri.Image2", "click bigrenoisouri.Picture5"}},
    {"bwirata", "ARButton5", {"click bwirata.Image5"}},
    {"fougere", "ARButton6", {"click fougere.Image2"}},
    {"bidevellopement", "ARButton8", {"unload bidevellopement"}},
    {"orvel", "ARButton9", {"click orvel.ARButton6"}},
};

// Program's SetUp still runs, so each case starts signed in at the home screen.
class Reached : public Program, public ::testing::WithParamInterface<Reach> {};

TEST_P(Reached, FromTheHomeSignpostAndClosedAgain) {
    const Reach& r = GetParam();
    // The two moves come first so that the sound count below shows that hovering the signpost adds
    // no sound to the one already recorded.
    d("move aceuil2");
    d("move aceuil2.autres");
    EXPECT_EQ(d.sounds().size(), 1) << "the signpost is no designed button: no hover sound";
    d("click aceuil2.autres");
    EXPECT_EQ(d.state()["active"].toString(), "activites");
    EXPECT_EQ(d(QString("click activites.") + r.entry)["hit"].toString(),
              QString("activites.") + r.entry);
    EXPECT_EQ(d.state()["active"].toString(), r.screen);
    for (const char* c : r.close)
        d(c);
    EXPECT_FALSE(d.dump(r.screen)["loaded"].toBool());
    // Each close returns to the page of further activities, and its Image1 then returns home with
    // only acod1 and aceuil2 loaded.
    EXPECT_EQ(d.state()["active"].toString(), "activites");
    d("click activites.Image1");
    EXPECT_EQ(d.state()["active"].toString(), "aceuil2");
    EXPECT_EQ(d.loaded(), (QStringList{"acod1", "aceuil2"}));
}

// Each case is named after its screen, and googletest names may only hold letters, digits and
// underscores, which every screen name here does.
INSTANTIATE_TEST_SUITE_P(Quizzes, Reached, ::testing::ValuesIn(kReaches),
                         [](const auto& info) { return std::string(info.param.screen); });

// marahilinjaz's return action gives the home screen back, so the page
// closes and the clip plays over the home screen.
TEST_F(Program, TheEmbryoClipPlaysOverTheHomeScreenWhichWaitsDisabled) {
    d("click aceuil2.autres");
    // After the wait the name has moved, so paused is a position the name reached while walking.
    d("wait 4000"); // the name walks right
    d("click activites.ARButton7");
    EXPECT_FALSE(d.dump("activites")["loaded"].toBool());
    EXPECT_EQ(d.state()["active"].toString(), "marahilinjaz");
    // The home screen is disabled while the clip plays, and the name stands still.
    EXPECT_FALSE(d.dump("aceuil2")["enabled"].toBool());
    auto left = [&] { return d.control("aceuil2.Textx1").value("left").toInt(); };
    const int paused = left();
    d("wait 1000");
    EXPECT_EQ(left(), paused) << "the name waits while the clip plays";
    d("unload marahilinjaz");
    EXPECT_TRUE(d.dump("aceuil2")["enabled"].toBool());
    EXPECT_EQ(caption("aceuil2.Label1"), "0");
    EXPECT_TRUE(enabled("aceuil2.Timer1"));
    EXPECT_EQ(d.state()["active"].toString(), "aceuil2");
    // It walks on to the right and turns at 12000 as before.
    d("wait 100");
    EXPECT_EQ(left(), paused + 120);
    // The wait is a whole number of 100 ms ticks of 120 each: if paused + 120 were 5040, that is
    // 6960 / 120 = 58 ticks, or 5800 ms, which lands the name exactly on 12000.
    d(QString("wait %1").arg((12000 - paused - 120) / 120 * 100));
    EXPECT_EQ(left(), 12000);
    d("wait 200");
    // Two ticks after reaching 12000 the name is 240 lower, so it turned at 12000.
    EXPECT_EQ(left(), 11760);
}

TEST_F(Program, AfterTheClipTheNameWalksOnWhereverItWas) {
    // Walking right, standing at the right turn (Timer2 just on), walking left.
    for (int at : {3000, 4400, 6400}) {
        SCOPED_TRACE(at);
        // A separate folder and program for each start time, so each run's timing starts from its
        // own sign-in rather than the fixture's.
        AppFolder f;
        Drive run(f.path());
        run("click acod1.Command1");
        auto left = [&] { return run.control("aceuil2.Textx1").value("left").toInt(); };
        run(QString("wait %1").arg(at));
        run("click aceuil2.autres");
        run("click activites.ARButton7");
        run("wait 500");
        run("unload marahilinjaz");
        // One walk only, to the right: every tick moves the name, and it
        // turns at 12000 again.
        int before = left();
        bool turned = false;
        // At most 120 ticks: each must move the name by exactly 120 without passing 12000, and the
        // loop stops at the first step down.
        for (int tick = 0; tick < 120 && !turned; ++tick) {
            run("wait 100");
            const int now = left();
            ASSERT_EQ(std::abs(now - before), 120) << "tick " << tick;
            ASSERT_LE(now, 12000);
            turned = now < before;
            before = now;
        }
        EXPECT_TRUE(turned);
    }
}

} // namespace
