// The observation screens and the video windows through the driver: the
// video menu and its caption strips, the windows and what closing them gives
// back, the sea-urchin stages and diagrams, the dissection menu and its frame
// chain on the virtual clock, the exit doors.
#include "support/helpers.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace testing_support;

namespace rt {
// Lets googletest print a Rect as [left, top, width, height] when an EXPECT_EQ on rectangles
// fails. It sits in the Rect's own namespace so argument-dependent lookup finds it.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << '[' << r.left << ", " << r.top << ", " << r.width << ", " << r.height << ']';
}
} // namespace rt

namespace {

// Each test gets a fresh AppFolder. The helpers read single fields back from the JSON that the
// control, dump and state queries return, and a missing key reads as false or empty through
// QJsonValue's defaults.
struct Observation : ::testing::Test {
    AppFolder folder;
    // Must stay declared after folder, because members are initialised in declaration order and
    // this initialiser reads folder.path().
    Drive d{folder.path()};

    bool visible(const QString& path) { return d.control(path)["visible"].toBool(); }
    QString caption(const QString& path) { return d.control(path)["caption"].toString(); }
    bool enabled(const QString& screen) { return d.dump(screen)["enabled"].toBool(); }
    QString active() { return d.state()["active"].toString(); }
    // The controls of a list that are visible.
    QStringList visibleOf(const QString& screen, const QStringList& names) {
        return d.visibleOf(screen, names);
    }
    // Each entry is an object with "screen" and "url", one per clip opened so far in the test,
    // oldest first.
    QJsonArray clips() { return d.state()["clips"].toArray(); }
};

// --- the video menu ---------------------------------------------------------------

const QStringList kStrips{"Im1", "Im3", "Im4", "Im6"};

// Only the strip of the last entry button hovered is visible. For example, after ARButton3 the
// list is {Im3}, and after ARButton6 it is {Im6}. Moves onto anything that is not an entry button
// leave the last strip in place.
TEST_F(Observation, AStripShowsWithItsButtonAndStaysUntilAnotherButtonsMove) {
    d("show btawalod");
    EXPECT_EQ(visibleOf("btawalod", kStrips), QStringList());
    d("move btawalod.ARButton3");
    EXPECT_EQ(visibleOf("btawalod", kStrips), QStringList{"Im3"});
    d("move btawalod.ARButton6");
    EXPECT_EQ(visibleOf("btawalod", kStrips), QStringList{"Im6"});
    // Leaving onto the bare screen, the white label or the door changes nothing.
    d("move btawalod");
    d("move btawalod.Label1");
    d("move btawalod.Im6");
    EXPECT_EQ(visibleOf("btawalod", kStrips), QStringList{"Im6"});
    d("move btawalod.ARButton1");
    EXPECT_EQ(visibleOf("btawalod", kStrips), QStringList{"Im1"});
    d("move btawalod.ARButton4");
    EXPECT_EQ(visibleOf("btawalod", kStrips), QStringList{"Im4"});
}

// Label1 opens the same video and clip as ARButton1. The opened counter checks that each click
// adds exactly one clip and that nothing is added while the window is up.
TEST_F(Observation, EachEntryOpensItsVideoOverTheMenuWhichWaitsForItsClose) {
    struct Case {
        const char* entry;
        const char* video;
        const char* url;
    } cases[] = {
        {"ARButton1", "bicoran", "v\\coran.wmv"},
        {"ARButton3", "biaynaianmjanin", "v\\minikhssabta3chich.mpg"},
        {"ARButton4", "biaccouchement", "v\\acc.mpg"},
        {"ARButton6", "bcontraceptif", "v\\contraceptif2.mpg"},
        {"Label1", "bicoran", "v\\coran.wmv"}, // the white label over buttons 5 and 6
    };
    d("show btawalod");
    int opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Hovering ARButton4 before every click makes Im4 the strip on view, so the checks at 86
        // and 93 expect {Im4} whichever entry was clicked.
        d("move btawalod.ARButton4");
        EXPECT_EQ(d(QString("click btawalod.") + c.entry)["hit"].toString(),
                  QString("btawalod.") + c.entry);
        EXPECT_EQ(active(), c.video);
        // ASSERT rather than EXPECT, so that last() on the next line never reads a short or empty
        // array.
        ASSERT_EQ(clips().size(), ++opened);
        EXPECT_EQ(clips().last().toObject(), (QJsonObject{{"screen", c.video}, {"url", c.url}}));
        EXPECT_FALSE(enabled("btawalod"));
        EXPECT_FALSE(visible("btawalod.Picture1"));
        // The menu takes nothing now: no click, no move, no way out.
        EXPECT_TRUE(d("click btawalod.ARButton3")["hit"].isNull());
        EXPECT_TRUE(d("click btawalod.Label1")["hit"].isNull());
        EXPECT_TRUE(d("move btawalod.ARButton6")["hit"].isNull());
        EXPECT_EQ(visibleOf("btawalod", kStrips), QStringList{"Im4"});
        EXPECT_EQ(clips().size(), opened);
        // Closing the window gives everything back; the strip stays.
        d(QString("unload ") + c.video);
        EXPECT_TRUE(enabled("btawalod"));
        EXPECT_TRUE(visible("btawalod.Picture1"));
        EXPECT_EQ(active(), "btawalod");
        EXPECT_EQ(visibleOf("btawalod", kStrips), QStringList{"Im4"});
    }
    // Shown again, a window opens its clip again.
    d("click btawalod.ARButton1");
    EXPECT_EQ(clips().size(), opened + 1);
    EXPECT_EQ(clips().last().toObject()["screen"].toString(), "bicoran");
}

// Image2 covers Picture1 until the pointer moves onto it. Here, unlike the dissection door at 514,
// a move onto the bare screen does not bring the door back. Clicking Picture1 through the open
// door unloads btawalod, and a fresh show starts with the door closed.
TEST_F(Observation, TheVideoMenusDoorOpensUnderThePointerAndStaysOpen) {
    d("show btawalod");
    // The closed door lies over the box: a click without the pointer's move
    // finds the closed door, which does nothing.
    EXPECT_EQ(d("click btawalod.Picture1")["hit"].toString(), "btawalod.Image2");
    EXPECT_TRUE(d.loaded().contains("btawalod"));
    d("move btawalod.Image2");
    EXPECT_FALSE(visible("btawalod.Image2"));
    d("move btawalod");
    EXPECT_FALSE(visible("btawalod.Image2")) << "no bare-screen move closes this door";
    EXPECT_EQ(d("click btawalod.Picture1")["hit"].toString(), "btawalod.Picture1");
    EXPECT_FALSE(d.loaded().contains("btawalod"));
    // Loaded again: the door is closed again.
    d("show btawalod");
    EXPECT_TRUE(visible("btawalod.Image2"));
}

// Walks acod1, then aceuil2, then BACCueil. From BACCueil, ARButton1 makes btawalod active and,
// once btawalod is unloaded, Label10 makes bipoissons active.
TEST_F(Observation, TheArabicMenuOpensTheVideoMenuAndTheSeaUrchin) {
    d("click acod1.Command1");
    d("click aceuil2.ARButton1");
    d("click BACCueil.ARButton1");
    EXPECT_EQ(active(), "btawalod");
    d("unload btawalod");
    d("click BACCueil.Label10");
    EXPECT_EQ(active(), "bipoissons");
}

// --- the video windows --------------------------------------------------------------

TEST_F(Observation, EveryVideoWindowHasItsPlaceCaptionAndClip) {
    // client is checked against the design's client rectangle, and box against the player
    // control's rectangle in the dump. player is the single control the screen must have. For
    // bidevellopement that control carries the screen's own name.
    struct Case {
        const char* screen;
        const char* caption;
        rt::Rect client;
        const char* player;
        rt::Rect box;
        const char* url;
    } cases[] = {
        {"bicoran",
         "",
         {1830, 3555, 6705, 5295},
         "WindowsMediaPlayer1",
         {0, 0, 6676, 5295},
         "v\\coran.wmv"},
        {"biaynaianmjanin",
         "\u0645\u0646 \u0627\u0644\u0625\u0628\u0627\u0636\u0629    \u0625\u0644\u0649     "
         "\u0627\u0644\u0645\u0631\u062d\u0644\u0629 \u0627\u0644\u062d\u0645\u064a\u0644\u064a"
         "\u0629",
         {1830, 3555, 6660, 5190},
         "WindowsMediaPlayer1",
         {0, 0, 6676, 5295},
         "v\\minikhssabta3chich.mpg"},
        {"biaccouchement",
         "\u0627\u0644\u0648\u0644\u0627\u062f\u0629  \u0623\u0648  \u0627\u0644\u0648\u0636"
         "\u0639",
         {1830, 3555, 6705, 5220},
         "WindowsMediaPlayer1",
         {0, 0, 6676, 5295},
         "v\\acc.mpg"},
        {"bcontraceptif",
         "\u0648\u0633\u0627\u0626\u0644 \u0645\u0646\u0639 \u0627\u0644\u062d\u0645\u0644",
         {1830, 3555, 6690, 5325},
         "WindowsMediaPlayer1",
         {0, 0, 6676, 5295},
         "v\\contraceptif2.mpg"},
        {"cycloursin",
         "Cycle de vie chez l'oursin",
         {3045, 2235, 5160, 4725},
         "WindowsMediaPlayer1",
         {0, 0, 5175, 4695},
         "v\\oursin.wmv"},
        {"marahilinjaz",
         "",
         {4320, 3120, 6735, 5265},
         "WindowsMediaPlayer1",
         {0, 0, 6615, 5295},
         "v/mouja1.mpg"},
        {"bidevellopement",
         "",
         {4605, 3795, 6450, 4935},
         "bidevellopement",
         {0, 0, 6495, 4935},
         "v\\developpement.mpg"},
    };
    // Each screen is shown, checked and unloaded before the next, so every show starts from a
    // fresh load and the last clip always belongs to the screen being checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        d(QString("show ") + c.screen);
        const QJsonObject dump = d.dump(c.screen);
        // Captions are compared as given, including the runs of several spaces inside the escaped
        // strings.
        EXPECT_EQ(dump["caption"].toString(), QString::fromUtf8(c.caption));
        // The window kind and client rectangle are read from the screen's design through the
        // runtime, not from the dump.
        const rt::ScreenDesign& design = d.driver.runtime().screen(c.screen)->design();
        EXPECT_EQ(design.windowKind(), rt::WindowKind::Windowed);
        EXPECT_EQ(design.client(), c.client);
        const QJsonObject controls = dump["controls"].toObject();
        // ASSERT, so the lookup below never reads a control other than the single expected one.
        ASSERT_EQ(controls.keys(), QStringList{c.player});
        const QJsonObject player = controls[c.player].toObject();
        EXPECT_EQ(player["kind"].toString(), "media");
        // The url is compared character for character, so separators count. marahilinjaz expects
        // "v/mouja1.mpg" with '/', the others use '\'.
        EXPECT_EQ(player["url"].toString(), c.url);
        // The four dump fields are assembled in left, top, width, height order to match the Case's
        // box, and a mismatch prints through PrintTo.
        EXPECT_EQ((rt::Rect{player["left"].toInt(), player["top"].toInt(), player["width"].toInt(),
                            player["height"].toInt()}),
                  c.box);
        EXPECT_EQ(clips().last().toObject(), (QJsonObject{{"screen", c.screen}, {"url", c.url}}));
        d(QString("unload ") + c.screen);
    }
}

// After 6000 ms of virtual time Timer1 has switched itself off. Closing marahilinjaz must turn it
// on again, reset Label1 to "0", and leave aceuil2 enabled and active.
TEST_F(Observation, ClosingTheHomeScreensVideoRestartsItsNameAndCounter) {
    d("click acod1.Command1");
    // The name walks right until Timer1 hands on to Timer2.
    d("wait 6000");
    // Guards the premise: if Timer1 were still on, the re-enable check at 213 would prove nothing.
    ASSERT_FALSE(d.control("aceuil2.Timer1")["enabled"].toBool());
    d("show marahilinjaz");
    d("unload marahilinjaz");
    EXPECT_TRUE(d.control("aceuil2.Timer1")["enabled"].toBool());
    EXPECT_EQ(caption("aceuil2.Label1"), "0");
    EXPECT_TRUE(enabled("aceuil2"));
    EXPECT_EQ(active(), "aceuil2");
}

// The expected list is exact and ordered, so any extra screen left loaded by the close fails the
// test.
TEST_F(Observation, ClosingAWindowWithoutAReturnActionTouchesNothing) {
    d("click acod1.Command1");
    d("show bidevellopement");
    d("unload bidevellopement");
    EXPECT_EQ(d.loaded(), (QStringList{"acod1", "aceuil2"}));
    EXPECT_EQ(active(), "aceuil2");
}

// bicoran's opener btawalod and the first screen acod1 are unloaded before bicoran itself. Closing
// bicoran then loads nothing in their place, and the program stops running.
TEST_F(Observation, AVideoWindowWhoseOpenerIsGoneClosesAlone) {
    d("show btawalod");
    d("click btawalod.ARButton1");
    d("unload btawalod");
    d("unload acod1");
    d("unload bicoran");
    EXPECT_EQ(d.loaded(), QStringList());
    EXPECT_FALSE(d.state()["running"].toBool()) << "no opener loaded unseen";
}

// All twelve buttons take both the click and the move but open no screen, no "opened" entry and no
// clip. Only Image5 leaves, and it unloads bwirata alone.
TEST_F(Observation, TheHeredityOverviewsButtonsDoNothingAndItsExitCloses) {
    d("click acod1.Command1");
    d("show bwirata");
    for (int i = 1; i <= 12; ++i) {
        const QString button = QString("bwirata.ARButton%1").arg(i);
        EXPECT_EQ(d("click " + button)["hit"].toString(), button);
        d("move " + button);
    }
    EXPECT_EQ(d.loaded(), (QStringList{"acod1", "aceuil2", "bwirata"}));
    EXPECT_EQ(d.state()["opened"].toArray().size(), 0);
    EXPECT_EQ(clips().size(), 0);
    d("click bwirata.Image5");
    EXPECT_EQ(d.loaded(), (QStringList{"acod1", "aceuil2"}));
}

// --- the sea urchin ------------------------------------------------------------------

// Piece, its target, the target's tick.
struct Pair {
    // The draggable piece.
    const char* piece;
    // The mark the piece must be dropped on.
    const char* target;
    // The tick shown once the piece lands on its own mark.
    const char* tick;
};
// Seven pairs, so a full diagram counts "7" in Label1. Dropping a piece on another pair's mark,
// such as Image11 on Image19, leaves both in place.
const Pair kUrchinPairs[] = {
    {"Image14", "Image22", "Image26"}, {"Image5", "Image3", "Image9"},
    {"Image6", "Image4", "Image10"},   {"Image7", "Image2", "Image1"},
    {"Image11", "Image20", "Image24"}, {"Image13", "Image19", "Image23"},
    {"Image12", "Image21", "Image25"},
};
// The controls that mark the screen's stages. Expected visibleOf results in these tests follow
// this list's order.
const QStringList kStages{"Image17", "Image16", "Image15", "Image8", "Pic1", "Pic2"};

// The helpers depend on order. watchTheVideo must run before the Image15 click in openTheDiagram,
// because Image15 only appears once cycloursin has closed (see 284). placeAll drops each piece on
// its own mark.
struct SeaUrchin : Observation {
    void watchTheVideo() {
        d("click bipoissons.Image17");
        d("unload cycloursin");
    }
    void openTheDiagram() {
        d("show bipoissons");
        watchTheVideo();
        d("click bipoissons.Image15");
    }
    void placeAll() {
        for (const Pair& p : kUrchinPairs)
            d(QString("drag bipoissons.%1 bipoissons.%2").arg(p.piece, p.target));
    }
};

// Stage trace: at first Image17 and Image8 are on view. While cycloursin is open, Image16 joins
// them and bipoissons is disabled. Closing the video swaps Image16 for Image15, and clicking
// Image15 adds Pic1 and Pic2.
TEST_F(SeaUrchin, TheDiagramComesOnlyAfterTheVideo) {
    d("show bipoissons");
    EXPECT_EQ(visibleOf("bipoissons", kStages), (QStringList{"Image17", "Image8"}));
    EXPECT_EQ(d.dump("bipoissons")["caption"].toString(),
              QString::fromUtf8("\u0633\u0644\u0648\u0643 \u0627\u0644\u062a\u0648\u0627\u0644"
                                "\u062f \u0639\u0646\u062f \u0627\u0644\u0633\u0645\u0643 \u0640"
                                "\u0640 \u0623\u0646\u0642\u0631 \u0639\u0644\u0649 \u0627\u0644"
                                "\u0633\u0645\u0643\u0640\u0640\u0629 \u0627\u0644\u0633\u0641"
                                "\u0644\u0649 \u0640\u0640    "));
    // The evaluation button is not there to be clicked.
    EXPECT_NE(d.raw("click bipoissons.Image15")["hit"].toString(), "bipoissons.Image15");
    EXPECT_FALSE(visible("bipoissons.Pic1"));

    d("click bipoissons.Image17");
    EXPECT_EQ(active(), "cycloursin");
    EXPECT_EQ(clips().last().toObject(),
              (QJsonObject{{"screen", "cycloursin"}, {"url", "v\\oursin.wmv"}}));
    EXPECT_EQ(visibleOf("bipoissons", kStages), (QStringList{"Image17", "Image16", "Image8"}));
    EXPECT_FALSE(enabled("bipoissons"));
    // While the video runs, clicks on bipoissons return a null hit and open no second clip: the
    // count stays 1.
    EXPECT_TRUE(d("click bipoissons.Image17")["hit"].isNull());
    EXPECT_TRUE(d("click bipoissons.Image8")["hit"].isNull());
    EXPECT_EQ(clips().size(), 1);
    EXPECT_TRUE(d.loaded().contains("bipoissons"));

    d("unload cycloursin");
    EXPECT_TRUE(enabled("bipoissons"));
    EXPECT_EQ(visibleOf("bipoissons", kStages), (QStringList{"Image17", "Image15", "Image8"}));
    d("click bipoissons.Image15");
    EXPECT_EQ(visibleOf("bipoissons", kStages),
              (QStringList{"Image17", "Image15", "Image8", "Pic1", "Pic2"}));
}

// A wrong drop changes nothing and scores 0. The right drop hides piece and mark, shows tick
// Image23 and sets Label1 to "1", with the label hidden and no sound. Replaying the video through
// Image17 adds a second clip and keeps Image15 on view. After it closes, the placed pair and the
// score are unchanged.
TEST_F(SeaUrchin, TheTitleReplaysTheVideoAndTheBoxesKeepTheirState) {
    openTheDiagram();
    d("drag bipoissons.Image11 bipoissons.Image19"); // egg on the larva's mark
    EXPECT_TRUE(visible("bipoissons.Image11") && visible("bipoissons.Image19"));
    EXPECT_FALSE(visible("bipoissons.Image23"));
    EXPECT_EQ(caption("bipoissons.Label1"), "0");
    d("drag bipoissons.Image13 bipoissons.Image19");
    EXPECT_FALSE(visible("bipoissons.Image13") || visible("bipoissons.Image19"));
    EXPECT_TRUE(visible("bipoissons.Image23"));
    EXPECT_EQ(caption("bipoissons.Label1"), "1");
    EXPECT_FALSE(visible("bipoissons.Label1")) << "the score stays hidden";
    EXPECT_EQ(d.sounds(), QStringList());

    d("click bipoissons.Image17");
    EXPECT_EQ(visibleOf("bipoissons", kStages),
              (QStringList{"Image17", "Image16", "Image15", "Image8"}));
    EXPECT_EQ(clips().size(), 2) << "the video opens again";
    d("unload cycloursin");
    d("click bipoissons.Image15");
    EXPECT_FALSE(visible("bipoissons.Image13") || visible("bipoissons.Image19"));
    EXPECT_TRUE(visible("bipoissons.Image23") && visible("bipoissons.Image11"));
    EXPECT_EQ(caption("bipoissons.Label1"), "1");
}

// Before each drop, a move over the bare diagram at (4500, 9500) gives no sound and no Label2, so
// the tune needs all seven ticks. Only after the seventh does the same move, which hits Pic1, play
// win.wav once and show the Label2 cover.
TEST_F(SeaUrchin, TheSeventhWordThenTheBareDiagramPlaysTheTuneOnce) {
    openTheDiagram();
    // Press-started and automatic pieces alike reach their marks.
    for (const Pair& p : kUrchinPairs) {
        d("moveat bipoissons 4500 9500"); // the bare diagram, still incomplete
        EXPECT_EQ(d.sounds(), QStringList());
        EXPECT_FALSE(visible("bipoissons.Label2"));
        d(QString("drag bipoissons.%1 bipoissons.%2").arg(p.piece, p.target));
        EXPECT_TRUE(visible(QString("bipoissons.") + p.tick)) << p.piece;
    }
    EXPECT_EQ(caption("bipoissons.Label1"), "7");
    // A tick is not the bare diagram.
    EXPECT_EQ(d("move bipoissons.Image25")["hit"].toString(), "bipoissons.Image25");
    EXPECT_EQ(d.sounds(), QStringList());
    EXPECT_EQ(d("moveat bipoissons 4500 9500")["hit"].toString(), "bipoissons.Pic1");
    ASSERT_EQ(d.sounds().size(), 1);
    EXPECT_TRUE(d.sounds()[0].endsWith("win.wav"));
    EXPECT_TRUE(visible("bipoissons.Label2"));
    // The cover takes every later move, even after the latch is cleared.
    d("move bipoissons");
    // Label2 now takes the move that Pic1 took at 354, so the sound count stays at 1.
    EXPECT_EQ(d("moveat bipoissons 4500 9500")["hit"].toString(), "bipoissons.Label2");
    EXPECT_EQ(d.sounds().size(), 1);
    // The way out stays open over the cover.
    EXPECT_EQ(d("click bipoissons.Image27")["hit"].toString(), "bipoissons.Image27");
    EXPECT_FALSE(d.loaded().contains("bipoissons"));
}

// The first completion sounds once. After the reload, the diagram is completed with no bare-screen
// move in between, so it stays silent while still showing Label2. Only after the "move bipoissons"
// at 383, which reports a null hit, does the third completion sound, bringing the count to 2.
TEST_F(SeaUrchin, TheTuneWaitsForTheBareScreenAcrossLoads) {
    openTheDiagram();
    placeAll();
    d("moveat bipoissons 4500 9500");
    ASSERT_EQ(d.sounds().size(), 1);
    d("unload bipoissons");
    // The latch outlives the screen: without a move over the bare screen the
    // second completion is silent, though the cover comes.
    openTheDiagram();
    placeAll();
    d("moveat bipoissons 4500 9500");
    EXPECT_EQ(d.sounds().size(), 1);
    EXPECT_TRUE(visible("bipoissons.Label2"));
    d("unload bipoissons");
    openTheDiagram();
    placeAll();
    EXPECT_TRUE(d("move bipoissons")["hit"].isNull());
    d("moveat bipoissons 4500 9500");
    EXPECT_EQ(d.sounds().size(), 2);
}

// Label2 shows "Flash1" and takes a click without closing the screen. Image11 on Image21 is a
// wrong drop. Image12 on Image21 hides both and shows Image8 and Image25. Although Image12's pair
// is dragged a second time in the loop, Label1 ends at "7", and no bare-screen move plays a sound
// here.
TEST_F(SeaUrchin, TheFrenchDiagramCountsSilentlyAndShowsTheVerticalLabel) {
    d("show bipoifr");
    EXPECT_EQ(caption("bipoifr.Label2"), "Flash1");
    EXPECT_EQ(d("click bipoifr.Label2")["hit"].toString(), "bipoifr.Label2");
    EXPECT_TRUE(d.loaded().contains("bipoifr"));
    d("drag bipoifr.Image11 bipoifr.Image21");
    EXPECT_FALSE(visible("bipoifr.Image8") || visible("bipoifr.Image25"));
    EXPECT_TRUE(visible("bipoifr.Image11") && visible("bipoifr.Image21"));
    d("drag bipoifr.Image12 bipoifr.Image21");
    EXPECT_TRUE(visible("bipoifr.Image8") && visible("bipoifr.Image25"));
    EXPECT_FALSE(visible("bipoifr.Image12") || visible("bipoifr.Image21"));
    for (const Pair& p : kUrchinPairs)
        d(QString("drag bipoifr.%1 bipoifr.%2").arg(p.piece, p.target));
    for (const Pair& p : kUrchinPairs)
        EXPECT_TRUE(visible(QString("bipoifr.") + p.tick)) << p.tick;
    EXPECT_EQ(caption("bipoifr.Label1"), "7");
    d("move bipoifr");
    d("moveat bipoifr 9000 7000");
    EXPECT_EQ(d.sounds(), QStringList());
    EXPECT_EQ(d("click bipoifr.Image27")["hit"].toString(), "bipoifr.Image27");
    EXPECT_FALSE(d.loaded().contains("bipoifr"));
}

// --- the dissection ------------------------------------------------------------------

const QStringList kPictures{"Image1", "Picture1", "Picture2", "Picture3", "Picture4"};

// Every test starts with bigrenoisouri shown by SetUp. frames and runningTimers scan
// Image3..Image13 and Timer3..Timer13, in that order, from the screen's current state.
struct Dissection : Observation {
    void SetUp() override { d("show bigrenoisouri"); }
    // The frames on view, in order.
    QStringList frames() {
        QStringList names;
        for (int i = 3; i <= 13; ++i)
            names << QString("Image%1").arg(i);
        return visibleOf("bigrenoisouri", names);
    }
    QStringList runningTimers() {
        const QJsonObject controls = d.dump("bigrenoisouri")["controls"].toObject();
        QStringList out;
        for (int i = 3; i <= 13; ++i)
            if (controls[QString("Timer%1").arg(i)].toObject()["enabled"].toBool())
                out << QString("Timer%1").arg(i);
        return out;
    }
    // The frame on view after each step of `step` ms, `count` times.
    QStringList framesEvery(int step, int count) {
        QStringList out;
        for (int i = 0; i < count; ++i) {
            d(QString("wait %1").arg(step));
            out << frames().join('+');
        }
        return out;
    }
};

// Each label shows its picture alone and hides the previous one. Label1, run last, leaves none of
// the five visible.
TEST_F(Dissection, EachMenuLabelShowsItsPicture) {
    struct Case {
        const char* label;
        QStringList shown;
    } cases[] = {
        {"Label3", {"Image1"}},   {"Label4", {"Picture2"}}, {"Label5", {"Picture3"}},
        {"Label6", {"Picture4"}}, {"Label2", {"Picture1"}}, {"Label1", {}},
    };
    EXPECT_EQ(visibleOf("bigrenoisouri", kPictures), QStringList());
    for (const Case& c : cases) {
        EXPECT_EQ(d(QString("click bigrenoisouri.") + c.label)["hit"].toString(),
                  QString("bigrenoisouri.") + c.label);
        EXPECT_EQ(visibleOf("bigrenoisouri", kPictures), c.shown) << c.label;
    }
}

// Clicked at t=0: nothing at 999 ms, and exactly one tick at 1000 ms shows Image3. The next frame
// follows every second, up to Image13 at 11000 ms. No timer is left running, so a further 5000 ms
// fires no ticks.
TEST_F(Dissection, TheMethodShowsOneFrameASecondAndRestsOnTheLast) {
    d("click bigrenoisouri.Label2");
    d("wait 999");
    EXPECT_EQ(frames(), QStringList()) << "the bare drawing for one second";
    EXPECT_EQ(d("wait 1")["ticks"].toInt(), 1);
    EXPECT_EQ(frames(), QStringList{"Image3"});
    QStringList expected;
    for (int i = 4; i <= 13; ++i)
        expected << QString("Image%1").arg(i);
    EXPECT_EQ(framesEvery(1000, 10), expected);
    EXPECT_EQ(runningTimers(), QStringList());
    EXPECT_EQ(d("wait 5000")["ticks"].toInt(), 0);
    EXPECT_EQ(frames(), QStringList{"Image13"});
}

// Trace: Image3 at 1 s, Image4 at 2 s, Image5 at 3 s, so Image5 is on view at 3.5 s. Label4 stops
// every chain timer. A restart keeps Image5 on view until the first tick at 1 s, which goes back
// to Image3.
TEST_F(Dissection, AnotherEntryStopsTheChainAndTheMethodRestartsFromTheFrameReached) {
    d("click bigrenoisouri.Label2");
    d("wait 3500");
    EXPECT_EQ(frames(), QStringList{"Image5"});
    d("click bigrenoisouri.Label4");
    EXPECT_EQ(runningTimers(), QStringList());
    EXPECT_EQ(d("wait 5000")["ticks"].toInt(), 0);
    d("click bigrenoisouri.Label2");
    d("wait 999");
    EXPECT_EQ(frames(), QStringList{"Image5"}) << "the frame reached, for one second";
    d("wait 1");
    EXPECT_EQ(frames(), QStringList{"Image3"});
}

// Runs start at 0 and 1500 ms, and sampling starts at 2000 ms. The first run shows Image4 at 2000
// and Image13 at 11000. The second shows Image3 at 2500 and Image12 at 11500. At 12000 nothing
// changes, so the sample repeats Image12, and the second run ends on Image13 at 12500.
TEST_F(Dissection, ASecondClickDuringTheRunStartsASecondRunBesideTheFirst) {
    d("click bigrenoisouri.Label2");
    d("wait 1500"); // the first run shows Image3 at 1 s
    d("click bigrenoisouri.Label2");
    // From 2 s on, every half second: the first run at whole seconds, the
    // second half a second later, until both rest on the last frame.
    EXPECT_EQ(framesEvery(500, 22),
              (QStringList{"Image4",  "Image3",  "Image5",  "Image4",  "Image6",  "Image5",
                           "Image7",  "Image6",  "Image8",  "Image7",  "Image9",  "Image8",
                           "Image10", "Image9",  "Image11", "Image10", "Image12", "Image11",
                           "Image13", "Image12", "Image12", "Image13"}));
    EXPECT_EQ(runningTimers(), QStringList());
    d("wait 3000");
    EXPECT_EQ(frames(), QStringList{"Image13"});
}

// A repeat click at 500 ms does not restart the wait: Image3 still comes at 1000 ms, then Image4
// at 2000 and Image5 at 3000, with a single chain timer on.
TEST_F(Dissection, ASecondClickWithinTheFirstSecondChangesNothing) {
    d("click bigrenoisouri.Label2");
    d("wait 500");
    d("click bigrenoisouri.Label2");
    d("wait 500");
    EXPECT_EQ(frames(), QStringList{"Image3"}) << "the first tick keeps its time";
    EXPECT_EQ(framesEvery(500, 4), (QStringList{"Image3", "Image4", "Image4", "Image5"}));
    EXPECT_EQ(runningTimers(), QStringList{"Timer6"}) << "one run only";
}

// Hovering Image2 hides it, and a move onto a label keeps it hidden. A bare-screen move shows it
// again, and then a click on Picture5 hits the door and leaves the screen loaded. Once the door is
// hovered open again, the click reaches Picture5 and unloads the screen.
TEST_F(Dissection, TheDoorOpensUnderThePointerAndTheBareScreenClosesIt) {
    d("move bigrenoisouri.Image2");
    EXPECT_FALSE(visible("bigrenoisouri.Image2"));
    d("move bigrenoisouri.Label3"); // a label is not the bare screen
    EXPECT_FALSE(visible("bigrenoisouri.Image2"));
    d("move bigrenoisouri");
    EXPECT_TRUE(visible("bigrenoisouri.Image2"));
    EXPECT_EQ(d("click bigrenoisouri.Picture5")["hit"].toString(), "bigrenoisouri.Image2");
    EXPECT_TRUE(d.loaded().contains("bigrenoisouri"));
    d("move bigrenoisouri.Image2");
    EXPECT_EQ(d("click bigrenoisouri.Picture5")["hit"].toString(), "bigrenoisouri.Picture5");
    EXPECT_FALSE(d.loaded().contains("bigrenoisouri"));
}

// Showing bwirata does not pause the chain: Image4 is on view at 2000 ms. Unloading bigrenoisouri
// stops every tick, and a fresh show starts with no pictures and no frames.
TEST_F(Dissection, TheChainGoesOnUnderAnotherScreenAndStopsWithTheUnload) {
    d("click bigrenoisouri.Label2");
    d("show bwirata");
    d("wait 2000");
    EXPECT_EQ(frames(), QStringList{"Image4"});
    d("unload bigrenoisouri");
    EXPECT_EQ(d("wait 5000")["ticks"].toInt(), 0);
    d("show bigrenoisouri");
    EXPECT_EQ(visibleOf("bigrenoisouri", kPictures), QStringList());
    EXPECT_EQ(frames(), QStringList());
}

} // namespace
