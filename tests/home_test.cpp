// The home screen through the driver: music and hover sounds under the
// latch, the walking name, the flags, the section buttons and the exit.
#include "support/helpers.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Each test gets its own application folder and driver, and SetUp clicks acod1.Command1 first, so
// every test starts on the home screen with its music already played once.
struct Home : ::testing::Test {
    AppFolder folder;
    Drive d{folder.path()};
    QString music = folder.file("m1.wav"), click = folder.file("CLICK.wav");
    void SetUp() override { d("click acod1.Command1"); }
    // Counts how many of the named aceuil2 controls the dump reports as visible; a name missing
    // from the dump counts as not visible, since the empty value it yields reads as false.
    int visible(std::initializer_list<const char*> names) {
        QJsonObject controls = d.dump("aceuil2").value("controls").toObject();
        int n = 0;
        for (const char* c : names)
            n += controls[c].toObject()["visible"].toBool();
        return n;
    }
};

// The latch works like this: the music sets it, and a hover over a button then stays silent. A
// move over the bare aceuil2 background clears it. The next button hover clicks once and sets it
// again, so going from one button straight to another clicks nothing.
TEST_F(Home, TheFirstArrivalPlaysTheMusicOnceAndHoversFollowTheLatch) {
    EXPECT_EQ(d.sounds(), QStringList{music});
    d("move aceuil2.ARButton1"); // the music set the latch
    EXPECT_EQ(d.sounds().size(), 1);
    d("move aceuil2");
    d("move aceuil2.ARButton1");
    d("move aceuil2.ARButton29"); // no background crossed: no second click
    EXPECT_EQ(d.sounds(), (QStringList{music, click}));
    // Pictures and transparent labels are not the background.
    for (const char* over :
         {"aceuil2.Image3", "aceuil2.Label5", "aceuil2.Label6", "aceuil2.Label8"})
        d(QString("move ") + over);
    // Images and labels crossed on the way do not clear the latch, so this hover is still silent
    // and the count stays at two.
    d("move aceuil2.ARButton17");
    EXPECT_EQ(d.sounds().size(), 2);
    d("move aceuil2");
    d("move aceuil2.ARButton17");
    d("move aceuil2");
    d("move aceuil2.ARButton29");
    // Two more crossings of the background give exactly two more clicks: music plus three clicks
    // in all.
    EXPECT_EQ(d.sounds(), (QStringList{music, click, click, click}));
    EXPECT_EQ(d("click aceuil2.ARButton29").value("hit").toString(), "aceuil2.ARButton29");
    EXPECT_EQ(d.sounds().size(), 4) << "clicks play nothing";
}

// Unloading a screen that covered aceuil2 replays the music only when the latch is clear. The
// first return finds it still set by the music. The move over the aceuil2 background clears it, so
// the second return plays the music again.
TEST_F(Home, ComingBackPlaysTheMusicOnlyIfTheLatchIsClear) {
    d("show Form1"); // another screen on top, then closed
    d("unload Form1");
    EXPECT_EQ(d.sounds().size(), 1) << "latch still set";
    d("show Form1");
    d("front aceuil2");
    d("move aceuil2");
    d("front Form1");
    d("unload Form1");
    EXPECT_EQ(d.sounds(), (QStringList{music, music}));
}

// The name moves 120 units every 100 ms. Starting at 6720, 4300 ms is 43 ticks, giving 6720 + 43 *
// 120 = 11880, and one more tick reaches 12000. Then 82 ticks back give 12000 - 9840 = 2160. The
// loop then checks 170 more ticks stay within the bounds and on the 120 grid.
TEST_F(Home, TheNameWalksBetween2160And12000) {
    auto left = [&] { return d.control("aceuil2.Textx1").value("left").toInt(); };
    EXPECT_EQ(left(), 6720);
    d("wait 4300");
    EXPECT_EQ(left(), 11880);
    d("wait 100");
    EXPECT_EQ(left(), 12000) << "44 ticks";
    d("wait 8200");
    EXPECT_EQ(left(), 2160) << "82 ticks back";
    for (int i = 0; i < 170; ++i) {
        d("wait 100");
        int now = left();
        ASSERT_GE(now, 2160);
        ASSERT_LE(now, 12000);
        ASSERT_EQ(now % 120, 0);
    }
}

// Before any tick, all three sau frames show, one fr frame shows and no Image12 to Image14 frame
// shows. From 300 ms on, each group must show exactly one frame at every 150 ms sample.
TEST_F(Home, AfterTheFirstTicksExactlyOneFrameOfEachFlagShows) {
    EXPECT_EQ(visible({"sau1", "sau2", "sau3"}), 3);
    EXPECT_EQ(visible({"fr1", "fr2", "fr3"}), 1);
    EXPECT_EQ(visible({"Image12", "Image13", "Image14"}), 0);
    d("wait 300");
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(visible({"sau1", "sau2", "sau3"}), 1);
        EXPECT_EQ(visible({"fr1", "fr2", "fr3"}), 1);
        EXPECT_EQ(visible({"Image12", "Image13", "Image14"}), 1);
        d("wait 150");
    }
}

// With Form1 still loaded, the exit button leaves only Form1 and the program keeps running. A
// second, separate driver with nothing else loaded shows the same click ending the program.
TEST_F(Home, ExitUnloadsTheSignInAndTheHomeScreen) {
    d("show Form1");
    d("front aceuil2");
    d("click aceuil2.ARButton17");
    EXPECT_TRUE(d.state().value("running").toBool()) << "another screen is still loaded";
    EXPECT_EQ(d.loaded(), QStringList{"Form1"});
    AppFolder f;
    Drive alone(f.path());
    alone("click acod1.Command1");
    alone("click aceuil2.ARButton17");
    EXPECT_FALSE(alone.state().value("running").toBool());
}

} // namespace
