// The labelling engine on small data screens, and the score label convention.
#include "runtime/design_json.h"
#include "runtime/events.h"
#include "screens/exercises/labelling.h"
#include "services/number_format.h"
#include "support/helpers.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Each case reads the caption with the given decimal point (an empty caption reads as zero), adds
// the step and writes the sum back with the same point. The sum keeps two decimals and drops a
// zero fraction: "1,67" + 1.67 gives "3,34", "18,34" + 1.66 gives "20", and "0" + 4 gives "4".
TEST(ScoreLabel, ReadsAddsRoundsAndWritesWithTheRegionalSeparator) {
    struct Case {
        const char* caption;
        double step;
        const char* point;
        const char* result;
    } cases[] = {
        {"0", 1.67, ",", "1,67"},      {"1,67", 1.66, ",", "3,33"},
        {"1,67", 1.67, ",", "3,34"},   {"18,34", 1.66, ",", "20"},
        {"18", 2, ",", "20"},          {"0", 1.67, ".", "1.67"},
        {"16.66", 1.67, ".", "18.33"}, {"0", 4, ".", "4"},
        {"19", 1, ".", "20"},          {"", 2, ".", "2"}, // not a number: read as nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(svc::addToScore(c.caption, c.step, c.point), c.result)
            << c.caption << " + " << c.step;
}

// Eight steps of 1.67 and four of 1.66 add to 13.36 + 6.64 = 20. The multiset has 12! / (8! * 4!)
// = 495 distinct orders, and every one must end on "20".
TEST(ScoreLabel, TwelveCycleStepsReachTwentyInAnyOrder) {
    // Eight of 1.67 and four of 1.66, as the plant cycle exercise has them.
    std::vector<double> steps(8, 1.67);
    steps.insert(steps.end(), 4, 1.66);
    // next_permutation walks the orders upward from the one it is given and stops at the largest,
    // so the vector must start sorted or the orders below its start would be skipped and the count
    // would fall short of 495.
    std::sort(steps.begin(), steps.end());
    int orders = 0;
    do {
        QString score = "0";
        for (double s : steps)
            score = svc::addToScore(score, s, ",");
        ASSERT_EQ(score, "20");
        ++orders;
    } while (std::next_permutation(steps.begin(), steps.end()));
    EXPECT_EQ(orders, 495);
}

// A small labelling screen: two pieces, two targets, a cover, a tick.
const char* kScreen = R"({
  "screen": "lab", "engine": "labelling",
  "controls": [
    {"kind": "label", "name": "Score", "box": [0, 0, 600, 400], "caption": "0"},
    {"kind": "label", "name": "Text", "box": [0, 9000, 600, 400], "caption": "a label"},
    {"kind": "image", "name": "Cover", "box": [4000, 4000, 1000, 400]},
    {"kind": "image", "name": "T1", "box": [4000, 4000, 1000, 400]},
    {"kind": "image", "name": "T2", "box": [6000, 4000, 1000, 400]},
    {"kind": "image", "name": "Tick", "box": [7000, 4000, 345, 345], "hidden": true},
    {"kind": "image", "name": "P1", "box": [0, 2000, 1000, 400], "drag": "press"},
    {"kind": "image", "name": "P2", "box": [2000, 2000, 1000, 400], "drag": "auto"},
    {"kind": "image", "name": "Done", "box": [9000, 2000, 1000, 1000], "hidden": true}
  ],
  "labelling": {"variant": "VARIANT", "score": "Score", "congratulation": "Done",
    "targets": [
      {"target": "T1", "piece": "P1", "step": STEP1, "covers": ["Cover"], "shows": []},
      {"target": "T2", "piece": "P2", "step": STEP2, "covers": [], "shows": ["Tick"]}]}
})";

// Parses the JSON and builds the screen data with the "labelling" engine and the design read from
// the same object. Any problem designFromJson reports fails the test without stopping it, and the
// data is still returned.
screens::ScreenData screenData(const QString& json) {
    QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    QStringList problems;
    screens::ScreenData data{o.value("screen").toString(), "labelling", o,
                             rt::designFromJson(o, &problems)};
    EXPECT_EQ(problems, QStringList());
    return data;
}

struct Lab {
    screens::ScreenData data;
    std::unique_ptr<Drive> d;

    // The VARIANT, STEP1 and STEP2 placeholders in kScreen are replaced by text. The default steps
    // 2 and 18 add up to 20, which is the score the fullScore variant needs.
    Lab(const char* variant, const char* step1 = "2", const char* step2 = "18")
        : data(screenData(QString(kScreen)
                              .replace("VARIANT", variant)
                              .replace("STEP1", step1)
                              .replace("STEP2", step2))) {
        // Every table built from kScreen must pass labellingProblems, whatever variant and steps
        // are substituted.
        EXPECT_EQ(screens::labellingProblems(data), QStringList());
        // The driver's only screen comes from this factory, which turns this Lab's data into a
        // screen through labellingEngine. The lambda captures this, so it reads the data member of
        // this same object.
        d = std::make_unique<Drive>(
            folder.path(),
            [this](const svc::Services& services) {
                return std::vector<rt::ScreenDefinition>{
                    screens::dataScreen(data, services, screens::labellingEngine)};
            },
            "lab");
    }
    AppFolder folder;
    QString score() { return d->control("lab.Score")["caption"].toString(); }
    bool visible(const char* c) { return d->control(QString("lab.") + c)["visible"].toBool(); }
};

// P2 dropped on T1 really lands there, as dropped_on shows, but it is the wrong piece, so nothing
// hides and the score stays 0.
TEST(Labelling, TheRightPieceHidesShowsAndScoresAWrongOneChangesNothing) {
    Lab lab("plain");
    Drive& d = *lab.d;
    EXPECT_EQ(d("drag lab.P2 lab.T1")["dropped_on"].toString(), "lab.T1");
    EXPECT_TRUE(lab.visible("P2") && lab.visible("T1") && lab.visible("Cover"));
    EXPECT_EQ(lab.score(), "0");
    // Released on a label, a cover-free spot, the bare screen: nothing.
    d("dragat lab.P1 300 9200");
    d("dragat lab.P1 12000 9000");
    EXPECT_TRUE(lab.visible("P1"));
    // The right drop hides the piece, its target and the target's covers, and adds its step of 2.
    d("drag lab.P1 lab.T1");
    EXPECT_FALSE(lab.visible("P1") || lab.visible("T1") || lab.visible("Cover"));
    EXPECT_EQ(lab.score(), "2");
    // T2 lists Tick under "shows", so Tick appears. Plain scoring reaches 20 with no
    // congratulation and no sound.
    d("drag lab.P2 lab.T2");
    EXPECT_TRUE(lab.visible("Tick"));
    EXPECT_FALSE(lab.visible("Done")) << "plain scoring shows nothing at the end";
    EXPECT_EQ(lab.score(), "20");
    EXPECT_EQ(d.sounds(), QStringList());
    // Nothing is left to drag or to drop on: the score stays.
    d("drag lab.P2 lab.T2");
    // (4500, 4200) is inside the old T1 box, but T1 is hidden by now, so the drop scores nothing.
    d("dragat lab.P1 4500 4200");
    EXPECT_EQ(lab.score(), "20");
}

// With latchedClick, the first right drop clicks and sets the latch. With no move over the
// background before the second drop, that drop is silent, yet its step still counts: one click and
// a score of 20.
TEST(Labelling, LatchedClickScoresEveryRightDropAndClicksUnderTheLatch) {
    Lab lab("latchedClick");
    Drive& d = *lab.d;
    d("drag lab.P1 lab.T1");
    // No move over the bare screen since: silent, but the answer still counts.
    d("drag lab.P2 lab.T2");
    EXPECT_EQ(lab.score(), "20");
    EXPECT_EQ(d.sounds().size(), 1);
    EXPECT_TRUE(d.sounds()[0].endsWith("CLICK.wav"));
}

// A move over the lab background between the drops clears the latch, so each right drop clicks:
// two sounds.
TEST(Labelling, LatchedClickClicksOncePerDropWhenThePointerCrossesTheBackground) {
    Lab lab("latchedClick");
    Drive& d = *lab.d;
    d("drag lab.P1 lab.T1");
    d("move lab");
    d("drag lab.P2 lab.T2");
    EXPECT_EQ(d.sounds().size(), 2);
}

// Steps 2 and 16 stop at 18, so Done stays hidden and nothing plays. With the default 2 and 18,
// Done appears only once the score reaches 20, whatever the order of the drops, and the applause
// plays once.
TEST(Labelling, FullScoreShowsTheCongratulationAndApplaudsOnceAtTwenty) {
    Lab lab("fullScore", "2", "16"); // 18 at the end: nothing
    // d is a unique_ptr, so the driver's call operator is spelled out.
    lab.d->operator()("drag lab.P1 lab.T1");
    lab.d->operator()("drag lab.P2 lab.T2");
    EXPECT_EQ(lab.score(), "18");
    EXPECT_FALSE(lab.visible("Done"));
    EXPECT_EQ(lab.d->sounds(), QStringList());

    Lab full("fullScore");
    full.d->operator()("drag lab.P2 lab.T2");
    EXPECT_FALSE(full.visible("Done"));
    full.d->operator()("drag lab.P1 lab.T1");
    EXPECT_TRUE(full.visible("Done"));
    ASSERT_EQ(full.d->sounds().size(), 1);
    EXPECT_TRUE(full.d->sounds()[0].endsWith("applause.wav"));
}

// Both pieces drag automatically, and pressDrag also lets Both start a drag from its MouseDown.
// Panel is in clickHides, so a click on it hides it.
TEST(Labelling, ListedAutomaticPiecesAlsoDragFromMouseDownAndAListedPanelHidesAtAClick) {
    AppFolder folder;
    screens::ScreenData data = screenData(R"({
      "screen": "lab", "engine": "labelling",
      "controls": [
        {"kind": "label", "name": "Score", "box": [0, 0, 600, 400], "caption": "0"},
        {"kind": "label", "name": "Panel", "box": [8000, 6000, 3000, 3000], "back": "#ffffff"},
        {"kind": "image", "name": "T1", "box": [4000, 4000, 1000, 400]},
        {"kind": "image", "name": "T2", "box": [6000, 4000, 1000, 400]},
        {"kind": "image", "name": "Both", "box": [0, 2000, 1000, 400], "drag": "auto"},
        {"kind": "image", "name": "Auto", "box": [2000, 2000, 1000, 400], "drag": "auto"}],
      "labelling": {"variant": "plain", "score": "Score", "pressDrag": ["Both"],
        "clickHides": ["Panel"], "targets": [
          {"target": "T1", "piece": "Both", "step": 1}, {"target": "T2", "piece": "Auto", "step": 1}]}
    })");
    Drive d(
        folder.path(),
        [&](const svc::Services& services) {
            return std::vector<rt::ScreenDefinition>{
                screens::dataScreen(data, services, screens::labellingEngine)};
        },
        "lab");
    rt::Runtime& runtime = d.driver.runtime();
    rt::Screen& lab = *runtime.screen("lab");
    // A right press: the listed piece drags from its MouseDown, the other does not.
    runtime.pointerPress(lab, {2500, 2200}, rt::kRightButton);
    EXPECT_FALSE(runtime.dragging());
    runtime.pointerRelease(lab, {2500, 2200}, rt::kRightButton);
    runtime.pointerPress(lab, {500, 2200}, rt::kRightButton);
    EXPECT_TRUE(runtime.dragging());
    runtime.pointerRelease(lab, {4500, 4200}, rt::kRightButton);
    EXPECT_EQ(d.control("lab.Score")["caption"].toString(), "1");
    // Both still start on a left press by themselves.
    d("drag lab.Auto lab.T2");
    EXPECT_EQ(d.control("lab.Score")["caption"].toString(), "2");
    EXPECT_TRUE(d.control("lab.Panel")["visible"].toBool());
    d("click lab.Panel");
    EXPECT_FALSE(d.control("lab.Panel")["visible"].toBool());
}

// The table is checked on its own: "loud" is no variant, a step of 0 counts as no step, C is the
// piece of two targets, and B is a piece in one row and a target in the next. Each message only
// has to appear in the joined list, so other problems may be reported too.
TEST(Labelling, TableProblemsAreFound) {
    screens::ScreenData data = screenData(R"({"screen": "x", "controls": [],
        "labelling": {"variant": "loud", "targets": [
          {"target": "A", "piece": "B", "step": 1}, {"target": "B", "piece": "C", "step": 0},
          {"target": "D", "piece": "C", "step": 1}]}})");
    QString all = screens::labellingProblems(data).join('\n');
    for (const char* expected : {"variant loud is unknown", "target B has no step",
                                 "piece C is named twice", "B is both a piece and a target"})
        EXPECT_TRUE(all.contains(expected)) << all.toStdString();
}

} // namespace
