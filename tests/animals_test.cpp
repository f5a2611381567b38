// The animal labelling exercises through the driver: every target against a
// table written from the exercises' description (right piece, step, shown
// pictures; every other piece refused), the hen screens' full-score
// celebration, the reveal panel of vachex1, the family rules and close
// lists, and what the pieces look like under the pointer.
#include "runtime/events.h"
#include "support/helpers.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// screen | maximum | target<piece+step:shown,shown ...
const char* kTargets = R"(
bicoqpoule | 20 | Image1<Image10+4 Image2<Image11+2 Image3<Image12+2 Image4<Image16+2 Image5<Image15+2 Image6<Image18+2 Image7<Image14+2 Image8<Image13+2 Image9<Image17+2
coqfr | 20 | Image1<Image10+4 Image2<Image11+2 Image3<Image12+2 Image4<Image16+2 Image5<Image15+2 Image6<Image18+2 Image7<Image14+2 Image8<Image13+2 Image9<Image17+2
vachex1 | /4 | Image4<Image6+1:Image10 Image3<Image5+1:Image9 Image22<Image14+1:Image26 Image21<Image12+1:Image25
vachex2 | /5 | Image3<Image5+1:Image9 Image22<Image14+1:Image26 Image4<Image6+1:Image10 Image21<Image12+1:Image25 Image2<Image7+1:Image1
vachex3 | /5 | Image22<Image14+1:Image26 Image4<Image6+1:Image10 Image3<Image5+1:Image9 Image2<Image7+1:Image1 Image21<Image12+1:Image25
vachex4 | /6 | Image3<Image5+1:Image9 Image4<Image6+1:Image10 Image22<Image14+1:Image26 Image21<Image12+1:Image25 Image20<Image11+1:Image24 Image19<Image13+1:Image23,Image1
vachex5 | /7 | Image4<Image6+1:Image10 Image22<Image14+1:Image26 Image3<Image5+1:Image9 Image21<Image12+1:Image25 Image2<Image7+1:Image1 Image20<Image11+1:Image24 Image19<Image13+1:Image23
)";

// One cell of kTargets. For "Image19<Image13+1:Image23,Image1" the target is Image19, the piece is
// Image13, the step is 1 and the shown controls are Image23 and Image1; a hen cell such as
// "Image1<Image10+4" has no shown controls.
struct Target {
    QString target, piece;
    int step = 0;
    QStringList shows;
};

// maximum is the text Label2 shows at design: "20" on the hen screens, "/4" and the like on the
// vachex screens. targets keep the table's order.
struct Screen {
    QString name, maximum;
    std::vector<Target> targets;
    // The right pieces in target order. The tests use this list to try every wrong piece on a
    // target and to look up each piece's design.
    QStringList pieces() const {
        QStringList out;
        for (const Target& t : targets)
            out << t.piece;
        return out;
    }
};

// Parses each non-empty line of kTargets. SkipEmptyParts drops the empty lines around the raw
// string and the spaces that pad the third field. Each line needs all three '|' fields.
std::vector<Screen> screensTable() {
    std::vector<Screen> out;
    for (const QString& line : QString(kTargets).split('\n', Qt::SkipEmptyParts)) {
        QStringList f = line.split('|');
        Screen s{f[0].trimmed(), f[1].trimmed(), {}};
        for (const QString& cell : f[2].split(' ', Qt::SkipEmptyParts)) {
            Target t;
            // Traced on "Image4<Image6+1:Image10": the target is "Image4" and rest is
            // "Image6+1:Image10". The piece is "Image6". The text after '+', cut at ':', gives 1.
            // The text after ':' gives {"Image10"}. A cell without ':' yields an empty section, so
            // its shows list stays empty.
            t.target = cell.section('<', 0, 0);
            QString rest = cell.section('<', 1);
            t.piece = rest.section('+', 0, 0);
            t.step = rest.section('+', 1).section(':', 0, 0).toInt();
            t.shows = rest.section(':', 1).split(',', Qt::SkipEmptyParts);
            s.targets.push_back(t);
        }
        out.push_back(s);
    }
    return out;
}

// The table is parsed once, on the first call. A name missing from it throws, which fails the
// running test instead of returning a dangling reference.
const Screen& screenOf(const QString& name) {
    static const std::vector<Screen> table = screensTable();
    for (const Screen& s : table)
        if (s.name == name) return s;
    throw std::logic_error("no such screen in the table");
}

// The AppFolder lives for the whole test, while fresh() replaces the Drive. Loops that call
// fresh() therefore begin each round with nothing loaded, no sounds recorded and the design state.
struct Animals : ::testing::Test {
    AppFolder folder;
    std::unique_ptr<Drive> d;
    void SetUp() override { fresh(); }
    void fresh() { d = std::make_unique<Drive>(folder.path()); }
    Drive& drive() { return *d; }
    // Looks controls up by name in the dump. A name missing from the dump reads as an empty
    // object, so visible() gives false and score() gives empty text.
    QJsonObject controls(const QString& screen) {
        return d->dump(screen).value("controls").toObject();
    }
    bool visible(const QString& screen, const QString& control) {
        return controls(screen).value(control).toObject().value("visible").toBool();
    }
    // Label1's caption carries the running score as text.
    QString score(const QString& screen) {
        return controls(screen).value("Label1").toObject().value("caption").toString();
    }
    QString active() { return d->state().value("active").toString(); }
    // Keeps the order of d->loaded() and drops every screen not in names.
    QStringList loadedOf(const QStringList& names) {
        QStringList out;
        for (const QString& s : d->loaded())
            if (names.contains(s)) out << s;
        return out;
    }
    // Each right piece goes onto its target in table order, so the score ends at the full sum of
    // the steps.
    void placeAll(const QString& screen) {
        for (const Target& t : screenOf(screen).targets)
            drive()(QString("drag %1.%2 %1.%3").arg(screen, t.piece, t.target));
    }
};

const QStringList kVachex{"vachex1", "vachex2", "vachex3", "vachex4", "vachex5"};

// For each screen, every wrong piece still in the bank is tried on each target before the right
// one. The score, the hidden controls and the shown controls are checked after every drop.
TEST_F(Animals, EveryTargetTakesItsRightPieceAndRefusesTheOthers) {
    for (const char* name :
         {"bicoqpoule", "coqfr", "vachex1", "vachex2", "vachex3", "vachex4", "vachex5"}) {
        SCOPED_TRACE(name);
        const Screen& s = screenOf(name);
        fresh();
        Drive& dr = drive();
        dr("show " + s.name);
        // Design state: every piece and target in place, nothing shown, "0".
        QJsonObject c = controls(s.name);
        // At design the score reads "0" and Label2 holds the table's maximum text.
        EXPECT_EQ(c["Label1"].toObject()["caption"].toString(), "0");
        EXPECT_EQ(c["Label2"].toObject()["caption"].toString(), s.maximum);
        for (const Target& t : s.targets) {
            EXPECT_TRUE(c[t.piece].toObject()["visible"].toBool()) << t.piece.toStdString();
            EXPECT_TRUE(c[t.target].toObject()["visible"].toBool()) << t.target.toStdString();
            for (const QString& shown : t.shows)
                EXPECT_FALSE(c[shown].toObject()["visible"].toBool()) << shown.toStdString();
        }
        int total = 0;
        for (const Target& t : s.targets) {
            SCOPED_TRACE(t.target.toStdString());
            // Every other piece still in the bank is refused.
            for (const QString& wrong : s.pieces()) {
                // Pieces already placed are hidden and cannot be dragged, so they are skipped
                // along with the right piece.
                if (wrong == t.piece || !visible(s.name, wrong)) continue;
                QJsonObject r = dr(QString("drag %1.%2 %1.%3").arg(s.name, wrong, t.target));
                // The refused drop still lands on the target. Neither the piece nor the target
                // hides, and the score stays at the total so far.
                EXPECT_EQ(r["dropped_on"].toString(), s.name + "." + t.target);
                EXPECT_TRUE(visible(s.name, wrong) && visible(s.name, t.target))
                    << wrong.toStdString();
                EXPECT_EQ(score(s.name), QString::number(total));
            }
            // The right drop hides both the piece and the target, shows the listed controls and
            // adds the step.
            dr(QString("drag %1.%2 %1.%3").arg(s.name, t.piece, t.target));
            total += t.step;
            c = controls(s.name);
            EXPECT_FALSE(c[t.piece].toObject()["visible"].toBool());
            EXPECT_FALSE(c[t.target].toObject()["visible"].toBool());
            for (const QString& shown : t.shows)
                EXPECT_TRUE(c[shown].toObject()["visible"].toBool()) << shown.toStdString();
            EXPECT_EQ(c["Label1"].toObject()["caption"].toString(), QString::number(total));
        }
        // The steps must add up to the maximum. On the hen screens that is 4 + 8 × 2 = 20,
        // matching "20"; on vachex4 it is six steps of 1, matching "/6".
        EXPECT_EQ(s.maximum.endsWith(QString::number(total)), true) << "the steps add up";
        // Only the hen screens make a sound, once, at "20".
        QStringList sounds = dr.sounds();
        // Only the "20" screens record sound: exactly one applause.wav, with Image19 on view.
        if (s.maximum == "20") {
            ASSERT_EQ(sounds.size(), 1);
            EXPECT_TRUE(sounds[0].endsWith("applause.wav"));
            EXPECT_TRUE(visible(s.name, "Image19"));
        } else {
            EXPECT_EQ(sounds, QStringList());
        }
    }
}

// Each of the nine targets in turn takes the last drop. This shows that the sound depends on
// reaching 20, not on which target completes it.
TEST_F(Animals, OnlyTheNinthDropOfTheHenScreensCelebratesWhateverItsTarget) {
    for (const char* name : {"bicoqpoule", "coqfr"}) {
        const Screen& s = screenOf(name);
        for (std::size_t last = 0; last < s.targets.size(); ++last) {
            SCOPED_TRACE(std::string(name) + " ending on " + s.targets[last].target.toStdString());
            fresh();
            Drive& dr = drive();
            dr("show " + s.name);
            // The other eight first, the pointer crossing the background
            // between drops as it does in ordinary use.
            std::vector<Target> order;
            // The order is rotated so that index last comes at the end. With last = 0 it runs
            // through indices 1..8 and then 0, so Image1 (step 4) is last and the score before it
            // is 16.
            for (std::size_t i = 1; i <= s.targets.size(); ++i)
                order.push_back(s.targets[(last + i) % s.targets.size()]);
            for (std::size_t i = 0; i + 1 < order.size(); ++i) {
                dr(QString("drag %1.%2 %1.%3").arg(s.name, order[i].piece, order[i].target));
                // The pointer crosses the background between drops. This does not set off the
                // picture or a sound before the full score.
                dr("move " + s.name);
                EXPECT_FALSE(visible(s.name, "Image19"));
                EXPECT_EQ(dr.sounds(), QStringList());
            }
            // 18 (or 16 when the testes come last) shows nothing.
            EXPECT_EQ(score(s.name), QString::number(20 - order.back().step));
            // The ninth drop makes 20, shows Image19 and plays applause.wav once.
            dr(QString("drag %1.%2 %1.%3").arg(s.name, order.back().piece, order.back().target));
            EXPECT_EQ(score(s.name), "20");
            EXPECT_TRUE(visible(s.name, "Image19"));
            ASSERT_EQ(dr.sounds().size(), 1);
            EXPECT_TRUE(dr.sounds()[0].endsWith("applause.wav"));
        }
    }
}

// A second full score in the same run shows Image19 but stays silent until a "move" over the
// background has happened since the screen was reopened.
TEST_F(Animals, TheApplauseWaitsForThePointerToCrossTheBackgroundEvenAcrossVisits) {
    Drive& dr = drive();
    dr("show bicoqpoule");
    placeAll("bicoqpoule");
    EXPECT_EQ(dr.sounds().size(), 1);
    // Closed and reopened: the latch is still set, so the picture shows but
    // nothing plays until the pointer has crossed the bare background.
    dr("click bicoqpoule.Image20");
    dr("show bicoqpoule");
    EXPECT_EQ(score("bicoqpoule"), "0");
    EXPECT_FALSE(visible("bicoqpoule", "Image19"));
    placeAll("bicoqpoule");
    EXPECT_TRUE(visible("bicoqpoule", "Image19"));
    // The count is still 1: the picture showed again, but no second applause played.
    EXPECT_EQ(dr.sounds().size(), 1);
    dr("click bicoqpoule.Image20");
    dr("show bicoqpoule");
    // A single move across the background re-arms the sound, so the next full placement gives the
    // second applause.
    dr("move bicoqpoule");
    placeAll("bicoqpoule");
    EXPECT_EQ(dr.sounds().size(), 2);
}

TEST_F(Animals, TheRoosterPieceStartsOnALeftPressAndFromItsMouseDownAsWell) {
    // Press with the right button: a piece whose drag starts from its
    // MouseDown drags; a piece that only drags automatically does not.
    struct Case {
        // drags tells whether a right-button press on the piece starts a drag. When it does, the
        // drop on target must hide the piece and score its step.
        const char* screen;
        const char* piece;
        const char* target;
        bool drags;
    } cases[] = {{"bicoqpoule", "Image11", "Image2", true},
                 {"coqfr", "Image11", "Image2", true},
                 {"bicoqpoule", "Image10", "Image1", true},
                 {"vachex1", "Image14", "Image22", false},
                 {"vachex1", "Image6", "Image4", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + "." + c.piece);
        fresh();
        Drive& dr = drive();
        dr(QString("show ") + c.screen);
        // The centre is left + width / 2 and top + height / 2 from the control's dump, with
        // integer division.
        auto centre = [&](const char* control) {
            QJsonObject o = dr.control(QString(c.screen) + "." + control);
            return rt::Point{o["left"].toInt() + o["width"].toInt() / 2,
                             o["top"].toInt() + o["height"].toInt() / 2};
        };
        rt::Runtime& runtime = dr.driver.runtime();
        rt::Screen& screen = *runtime.screen(c.screen);
        // The runtime is driven directly here, because the driver's "drag" command has no way to
        // choose the button.
        runtime.pointerPress(screen, centre(c.piece), rt::kRightButton);
        EXPECT_EQ(runtime.dragging(), c.drags);
        runtime.pointerMove(screen, centre(c.target), rt::kRightButton);
        runtime.pointerRelease(screen, centre(c.target), rt::kRightButton);
        // A piece that dragged onto its right target hides; one that did not drag stays in place.
        EXPECT_EQ(visible(c.screen, c.piece), !c.drags);
        // The expected score is 4 on Image1 (the hen screens' step-4 target), 1 on any vachex
        // target and 2 on the other hen targets. A piece that did not drag leaves "0".
        EXPECT_EQ(score(c.screen),
                  c.drags ? QString::number(QString(c.target) == "Image1"            ? 4
                                            : QString(c.screen).startsWith("vachex") ? 1
                                                                                     : 2)
                          : "0");
    }
}

// Placing every piece leaves Label3 on view. Only a click on it hides it, and closing with Image27
// then showing vachex1 again brings it back.
TEST_F(Animals, TheRevealPanelGoesAtAClickAndOnlyThen) {
    Drive& dr = drive();
    dr("show vachex1");
    placeAll("vachex1");
    EXPECT_TRUE(visible("vachex1", "Label3")) << "dropping the pieces leaves it";
    EXPECT_EQ(score("vachex1"), "4");
    EXPECT_EQ(dr("click vachex1.Label3")["hit"].toString(), "vachex1.Label3");
    EXPECT_FALSE(visible("vachex1", "Label3"));
    // A click where it lay now reaches the background: nothing comes back.
    dr("click vachex1.Label3");
    // With Label3 hidden, the second click at its place hits the background, so the panel does not
    // reappear.
    EXPECT_FALSE(visible("vachex1", "Label3"));
    dr("click vachex1.Image27");
    dr("show vachex1");
    EXPECT_TRUE(visible("vachex1", "Label3"));
}

TEST_F(Animals, VachexTabsReplaceEveryVisitStartsFromTheDesign) {
    Drive& dr = drive();
    dr("show vachex1");
    dr("drag vachex1.Image6 vachex1.Image4");
    // Label3 is clicked away first, then tab Lab3 replaces vachex1 with vachex3. vachex1 is
    // unloaded rather than kept underneath.
    dr("click vachex1.Label3");
    dr("click vachex1.Lab3");
    EXPECT_EQ(active(), "vachex3");
    EXPECT_EQ(loadedOf(kVachex), QStringList{"vachex3"});
    dr("drag vachex3.Image6 vachex3.Image4");
    EXPECT_EQ(score("vachex3"), "1");
    dr("click vachex3.Lab1");
    EXPECT_EQ(active(), "vachex1");
    EXPECT_EQ(loadedOf(kVachex), QStringList{"vachex1"});
    // Coming back through Lab1 loads vachex1 afresh: the score is "0", every piece is on view,
    // Label3 is on view, and Image10 (shown by the earlier Image6 drop) is hidden again.
    EXPECT_EQ(score("vachex1"), "0");
    for (const QString& piece : screenOf("vachex1").pieces())
        EXPECT_TRUE(visible("vachex1", piece)) << piece.toStdString();
    EXPECT_TRUE(visible("vachex1", "Label3"));
    EXPECT_FALSE(visible("vachex1", "Image10"));

    // Every screen has the four other tabs and not its own; each leaves only
    // the screen it shows.
    for (int from = 1; from <= 5; ++from) {
        // All 25 screen and tab pairs are tried, each in a fresh run, so that no earlier click
        // affects the next.
        const QString screen = QString("vachex%1").arg(from);
        for (int to = 1; to <= 5; ++to) {
            const QString tab = QString("Lab%1").arg(to);
            fresh();
            (*d)("show " + screen);
            // A screen has no tab for itself. Clicking any other tab leaves exactly the target
            // screen loaded among the five.
            bool has = controls(screen).contains(tab);
            EXPECT_EQ(has, to != from) << screen.toStdString() << " " << tab.toStdString();
            if (!has) continue;
            (*d)("click " + screen + "." + tab);
            const QString target = QString("vachex%1").arg(to);
            EXPECT_EQ(active(), target);
            EXPECT_EQ(loadedOf(kVachex), QStringList{target});
        }
    }
}

// Two drops (4 + 2 = 6) are followed by a round trip through metax1 and metax2. The hen screen
// stays loaded underneath and keeps its score and hidden pieces.
TEST_F(Animals, TheHenScreenKeepsItsStateWhileTheLessonPagesAreVisited) {
    Drive& dr = drive();
    dr("show bicoqpoule");
    dr("drag bicoqpoule.Image10 bicoqpoule.Image1");
    dr("drag bicoqpoule.Image11 bicoqpoule.Image2");
    dr("click bicoqpoule.Label7");
    EXPECT_EQ(active(), "metax1");
    dr("click metax1.Label8");
    EXPECT_EQ(active(), "metax2");
    EXPECT_EQ(loadedOf({"metax1", "metax2", "bicoqpoule"}),
              (QStringList{"bicoqpoule", "metax1", "metax2"}));
    dr("click metax2.Label9");
    EXPECT_EQ(active(), "bicoqpoule");
    EXPECT_EQ(score("bicoqpoule"), "6");
    EXPECT_FALSE(visible("bicoqpoule", "Image10") || visible("bicoqpoule", "Image11"));
    dr("click bicoqpoule.Label8");
    EXPECT_EQ(active(), "metax2");
    dr("click metax2.Label9");
    // Its own tab only brings it to the front.
    dr("click bicoqpoule.Label9");
    // Clicking bicoqpoule's own tab only brings it to the front, so the score stays "6".
    EXPECT_EQ(active(), "bicoqpoule");
    EXPECT_EQ(score("bicoqpoule"), "6");
}

TEST_F(Animals, CloseListsUnloadTheFamilyOrTheScreenAlone) {
    Drive& dr = drive();
    // bicoqpoule with both lesson pages loaded under it.
    dr("show bicoqpoule");
    // A drop is made first, so that the reopening can be seen to start again at "0".
    dr("drag bicoqpoule.Image10 bicoqpoule.Image1");
    dr("click bicoqpoule.Label7");
    dr("click metax1.Label8");
    dr("click metax2.Label9");
    // Image20 unloads bicoqpoule together with both lesson pages, leaving only acod1.
    dr("click bicoqpoule.Image20");
    EXPECT_EQ(dr.loaded(), QStringList{"acod1"});
    dr("show bicoqpoule");
    EXPECT_EQ(score("bicoqpoule"), "0");
    // bicoqpoule is unloaded so that coqfr's close is checked from acod1 alone.
    dr("unload bicoqpoule");

    // coqfr: its unmarked zone opens the first lesson page; its close
    // picture unloads that page and itself.
    dr("show coqfr");
    // coqfr.Label7 receives the click even though it carries no visible mark, and it opens metax1.
    EXPECT_EQ(dr("click coqfr.Label7")["hit"].toString(), "coqfr.Label7");
    EXPECT_EQ(active(), "metax1");
    dr("front coqfr");
    // coqfr is brought in front of metax1 before its close picture is clicked. That click unloads
    // both screens.
    dr("click coqfr.Image20");
    EXPECT_EQ(dr.loaded(), QStringList{"acod1"});

    // A vachex close picture unloads its own screen only.
    dr("show bicoqpoule");
    // Each vachex close picture leaves bicoqpoule loaded and active beneath it.
    for (const QString& s : kVachex) {
        dr("show " + s);
        dr("click " + s + ".Image27");
        EXPECT_EQ(dr.loaded(), (QStringList{"acod1", "bicoqpoule"})) << s.toStdString();
        EXPECT_EQ(active(), "bicoqpoule");
    }
}

TEST_F(Animals, TheVedioButtonDoesNothing) {
    Drive& dr = drive();
    dr("show bicoqpoule");
    dr("drag bicoqpoule.Image12 bicoqpoule.Image3");
    // The snapshot is taken after a drop, so the comparison covers a non-design state.
    QJsonObject before = dr.dump("bicoqpoule"), stateBefore = dr.state();
    EXPECT_EQ(before["controls"].toObject()["ARButton1"].toObject()["caption"].toString(),
              QString::fromUtf8("Védio"));
    // The hit confirms that the click reached the button; the identical dump and state show that
    // nothing followed from it.
    EXPECT_EQ(dr("click bicoqpoule.ARButton1")["hit"].toString(), "bicoqpoule.ARButton1");
    EXPECT_EQ(dr.dump("bicoqpoule"), before);
    EXPECT_EQ(dr.state(), stateBefore);
}

TEST_F(Animals, CaptionsPointersAndDragPictures) {
    // The hand pointer on exactly these pieces.
    const QHash<QString, QStringList> hands{
        {"bicoqpoule", {}},
        {"coqfr", {}},
        {"vachex1", {"Image6", "Image5", "Image14", "Image12"}},
        {"vachex2", {"Image5", "Image14", "Image6", "Image12", "Image7"}},
        {"vachex3", {}},
        {"vachex4", {"Image13"}},
        {"vachex5", {"Image13"}}};
    // Each screen's caption is empty on bicoqpoule and "Form1" on the others.
    for (auto it = hands.begin(); it != hands.end(); ++it) {
        const QString& name = it.key();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(drive().dump(name)["caption"].toString(),
                  name == "bicoqpoule" ? QString() : QString("Form1"));
        // The design is read from the runtime, not from the dump, because the pointer shape and
        // drag picture are checked there.
        const rt::ScreenDesign& design = drive().driver.runtime().screen(name)->design();
        for (const QString& piece : screenOf(name).pieces()) {
            const rt::ControlDesign* c = nullptr;
            // The scan keeps the last control with the piece's name. ASSERT_NE ends this test if
            // the piece is absent from the design.
            for (const auto& candidate : design.controls())
                if (candidate.name == piece) c = &candidate;
            ASSERT_NE(c, nullptr) << piece.toStdString();
            // The hand pointer is on exactly the listed pieces; every other piece keeps the
            // default.
            EXPECT_EQ(c->pointer == rt::Pointer::Hand, it.value().contains(piece))
                << piece.toStdString();
            // vachex4 uses one shared drag picture for all its pieces. The other screens use one
            // picture per piece, named after the piece.
            EXPECT_EQ(c->dragPicture,
                      name == "vachex4" ? QString("vachex4/star") : name + "/" + piece + ".drag");
        }
    }
}

} // namespace
