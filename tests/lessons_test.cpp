// The lesson families through the driver: every page's movie, every tab's
// target and every close list, checked against a table written from the
// lesson catalogue's description; then the navigation rules.
#include "support/helpers.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// screen | movie (or "-" for a still) | player | tab>target ... ("tab>" does
// nothing, "tab>target-unloaded,unloaded") | close: close list
const char* kCatalogue = R"(
meta1 | \swf\b7\meta1.swf | met | Label1>meta1 Label2>meta2 Label3>meta3 Label4>meta4 | Image13: meta1 meta2 meta3 meta4
meta2 | \swf\b7\meta2.swf | met | Label1>meta1 Label2>meta2 Label3>meta3 Label4>meta4 | Image13: meta1 meta2 meta3 meta4
meta3 | \swf\b7\meta3.swf | met | Label1>meta1 Label2>meta2 Label3>meta3 Label4>meta4 | Image13: meta1 meta2 meta3 meta4
meta4 | \swf\b7\meta4.swf | met | Label1>meta1 Label2>meta2 Label3>meta3 Label4>meta4 | Image13: meta1 meta2 meta3 meta4
metax1 | \swf\b7\metx1.swf | mrt | Label7>metax1 Label8>metax2 Label9>bicoqpoule | Image13: metax1 metax2 bicoqpoule
metax2 | \swf\b7\metx2.swf | mrt | Label7>metax1 Label8>metax2 Label9>bicoqpoule | Image13: metax1 metax2 bicoqpoule
jber1 | \swf\b8\abr1.swf | ab1 | Label1> Label2>jber2 Label3>jber3 Label4>jber4 Label5>jber5 Label6>jber6 | Image13: jber1 jber2 jber3 jber4 jber5 jber6
jber2 | \swf\b8\abr2.swf | ab2 | Label1>jber1 Label2>jber2 Label3>jber3 Label4>jber4 Label5>jber5 Label6>jber6 | Image13: jber1 jber2 jber3 jber4 jber5 jber6
jber3 | \swf\b8\abr3.swf | ab3 | Label1>jber1 Label2>jber2 Label3>jber3 Label4>jber4 Label5>jber5 Label6>jber6 | Image13: jber1 jber2 jber3 jber4 jber5 jber6
jber4 | \swf\b8\abr4.swf | ab4 | Label1>jber1 Label2>jber2 Label3>jber3 Label4>jber4 Label5>jber5 Label6>jber6 | Image13: jber1 jber2 jber3 jber4 jber5 jber6
jber5 | \swf\b8\abr5.swf | ab5 | Label1>jber1 Label2>jber2 Label3>jber3 Label4>jber4 Label5>jber5 Label6>jber6 | Image13: jber1 jber2 jber3 jber4 jber5 jber6
jber6 | \swf\b8\abr6.swf | ab6 | Label1>jber1 Label2>jber2 Label3>jber3 Label4>jber4 Label5>jber5 Label6>jber6 | Image13: jber1 jber2 jber3 jber4 jber5 jber6
twl1 | \swf\b9\9t1.swf | tw1 | Label2>twl2 Label3>twl3 Label4>twl4 Label5>twl5 | Image1: twl1 twl2 twl3 twl4 twl5
twl2 | \swf\b9\9t2.swf | tw2 | Label1>twl1 Label3>twl3 Label4>twl4 Label5>twl5 | Image13: twl1 twl2 twl3 twl4 twl5
twl3 | \swf\b9\9t3.swf | tw3 | Label1>twl1 Label2>twl2 Label4>twl4 Label5>twl5 | Image13: twl1 twl2 twl3 twl4 twl5
twl4 | \swf\b9\9t4.swf | tw4 | Label1>twl1 Label2>twl2 Label3>twl3 Label5>twl5 | Image13: twl1 twl2 twl3 twl4 twl5
twl5 | \swf\b9\9t5.swf | tw5 | Label1>twl1 Label2>twl2 Label3>twl3 Label4>twl4 | Image13: twl1 twl2 twl3 twl4 twl5
twlx1 | \swf\b9\9tx1.swf | twx1 | Label2>twlx2 Label3>twlx3 | Image13: twlx1 twlx2 twlx3
twlx2 | \swf\b9\9tx2.swf | twx2 | Label1>twlx1 Label3>twlx3 | Image13: twlx1 twlx2 twlx3
twlx3 | \swf\b9\9tx3.swf | twx3 | Label1>twlx1 Label2>twlx2 | Image13: twlx1 twlx2 twlx3
wra1 | \swf\b10\wr1.swf | wir1 | | Image13: wra1
wrax1 | \swf\b10\wrx1.swf | wrx1 | | Image13: wrax1
tard | \swf\toutard.swf | ard | Label1>tard Label2>tout Label3>tout3 Label4>biTKTORnabswf1 Label5>biTKTORnabswf2 Label6>biTKTORnabswf3 | Image13: tard
tout | - | Image2 | Label1>tard Label2>tout Label3>tout3 Label4>biTKTORnabswf1 Label5>biTKTORnabswf2 Label6>biTKTORnabswf3 | Image13: biTKTORnabswf3 biTKTORnabswf1 biTKTORnabswf2 tout tout3 tard
tout3 | - | Image1 | Label1>tard Label2>tout Label3> Label4>biTKTORnabswf1 Label5>biTKTORnabswf2 Label6>biTKTORnabswf3 | Image13: biTKTORnabswf3 biTKTORnabswf1 biTKTORnabswf2 tout tout3 tard
biTKTORnabswf1 | \swf\BOUTUR.swf | BOUTUR | Label1>tard Label2>tout Label3>tout3 Label4>biTKTORnabswf1 Label5>biTKTORnabswf2 Label6>biTKTORnabswf3 | Image13: biTKTORnabswf3 biTKTORnabswf1 biTKTORnabswf2 tout tout3 tard
biTKTORnabswf2 | \swf\marcottage.swf | marcottage | Label1>tard Label2>tout Label3>tout3 Label4>biTKTORnabswf1 Label5>biTKTORnabswf2 Label6>biTKTORnabswf3 | Image13: biTKTORnabswf3 biTKTORnabswf1 biTKTORnabswf2 tout tout3 tard
biTKTORnabswf3 | \swf\GREFFAGE.swf | GREFFAGE | Label1>tard Label2>tout Label3>tout3 Label4>biTKTORnabswf1 Label5>biTKTORnabswf2 Label6>biTKTORnabswf3 | Image13: biTKTORnabswf3 biTKTORnabswf1 biTKTORnabswf2 tout tout3 tard
bifougere | \swf\fougeres.swf | flh2 | Label1>mouSWF | Image13: mouSWF bifougere
mouSWF | \swf\MOUSSE.swf | flh | Label1>bifougere | Image13: mouSWF bifougere
repfl1 | \swf\Rvp\Rvp1.swf | repv | Label1> Label2>repfl2 Label3>repfl3 Label4>repfl4 Label5>repfl5 Label6>repfl6 | Imax: repfl1 repfl2 repfl3 repfl4 repfl5 repfl6
repfl2 | \swf\Rvp\Rvp2.swf | repv | Label1>repfl1 Label2> Label3>repfl3 Label4>repfl4 Label5>repfl5 Label6>repfl6 | Imax: repfl1 repfl2 repfl3 repfl4 repfl5 repfl6
repfl3 | \swf\Rvp\Rvp3.swf | repv | Label1>repfl1 Label2>repfl2 Label3> Label4>repfl4 Label5>repfl5 Label6>repfl6 | Imax: repfl1 repfl2 repfl3 repfl4 repfl5 repfl6
repfl4 | \swf\Rvp\Rvp4.swf | repv | Label1>repfl1 Label2>repfl2 Label3>repfl3 Label4> Label5>repfl5 Label6>repfl6 | Imax: repfl1 repfl2 repfl3 repfl4 repfl5 repfl6
repfl5 | \swf\Rvp\Rvp5.swf | repv | Label1>repfl1 Label2>repfl2 Label3>repfl3 Label4>repfl4 Label5> Label6>repfl6 | Imax: repfl1 repfl2 repfl3 repfl4 repfl5 repfl6
repfl6 | \swf\Rvp\Rvp6.swf | repv | Label1>repfl1 Label2>repfl2 Label3>repfl3 Label4>repfl4 Label5>repfl5 Label6> | Imax: repfl1 repfl2 repfl3 repfl4 repfl5 repfl6
repro1 | \swf\b9fc\9tf1.swf | repv | Label1>repro1 Label2>repro2 Label3>repro3 Label4>repro4 Label5>repro5 Label6>repro6 | Imax: repro1 repro2 repro3 repro4 repro5 repro6
repro2 | \swf\b9fc\9tf2.swf | repv | Label1>repro1 Label2>repro2 Label3>repro3 Label4>repro4 Label5>repro5 Label6>repro6 | Imax: repro1 repro2 repro3 repro4 repro5 repro6
repro3 | \swf\b9fc\9tf3.swf | repv | Label1>repro1 Label2>repro2 Label3>repro3 Label4>repro4 Label5>repro5 Label6>repro6 | Imax: repro1 repro2 repro3 repro4 repro5 repro6
repro4 | \swf\b9fc\9tf5.swf | repv | Label1>repro1 Label2>repro2 Label3>repro3 Label4>repro4 Label5>repro5 Label6>repro6 | Imax: repro1 repro2 repro3 repro4 repro5 repro6
repro5 | \swf\b9fc\9tf4.swf | repv | Label1>repro1 Label2>repro2 Label3>repro3 Label4>repro4 Label5>repro5 Label6>repro6 | Imax: repro1 repro2 repro3 repro4 repro5 repro6
repro6 | \swf\b9fc\9tf6.swf | repv | Label1>repro1 Label2>repro2 Label3>repro3 Label4>repro4 Label5>repro5 Label6>repro6 | Imax: repro1 repro2 repro3 repro4 repro5 repro6
twlxf1 | \swf\b9f\9txf1.swf | twxf1 | Label2>twlxf2 Label3>twlxf3 Label4>twlxf4 Label5>twlxf5 | Imax: twlxf1 twlxf2 twlxf3 twlxf4 twlxf5 twlxf6 twlxf7
twlxf2 | \swf\b9f\9txf2.swf | twxf2 | Label1>twlxf1 Label3>twlxf3 Label4>twlxf4 Label5>twlxf5 | Imax: twlxf1 twlxf2 twlxf3 twlxf4 twlxf5 twlxf6 twlxf7
twlxf3 | \swf\b9f\9txf3.swf | twxf3 | Label1>twlxf1 Label2>twlxf2 Label4>twlxf4 Label5>twlxf5 | Imax: twlxf1 twlxf2 twlxf3 twlxf4 twlxf5 twlxf6 twlxf7
twlxf4 | \swf\b9f\9txf4.swf | twxf4 | Label1>twlxf1 Label2>twlxf2 Label3>twlxf3 Label5>twlxf5 | Imax: twlxf1 twlxf2 twlxf3 twlxf4 twlxf5 twlxf6 twlxf7
twlxf5 | \swf\b9f\9txf5.swf | twxf5 | Label1>twlxf1 Label2>twlxf2 Label3>twlxf3 Label4>twlxf4 Label5>twlxf6 Label6>twlxf6 | Imax: twlxf1 twlxf2 twlxf3 twlxf4 twlxf5 twlxf6 twlxf7
twlxf6 | \swf\b9f\9txf6.swf | twxf5 | Label9> Label8>twlxf7 Label7>twlxf8 Label1>twlxf9 Label6>twlxf5 | Imax: twlxf1 twlxf2 twlxf3 twlxf4 twlxf5 twlxf6 twlxf7
twlxf7 | \swf\b9f\9txf7.swf | twxf5 | Label9>twlxf6 Label8>twlxf7 Label7>twlxf8 Label4>twlxf9 | Imax: twlxf1 twlxf2 twlxf3 twlxf4 twlxf5 twlxf6 twlxf7 twlxf8 twlxf9
twlxf8 | \swf\b9f\9txf8.swf | twxf5 | Label9>twlxf6 Label8>twlxf7 Label7> Label1>twlxf9 | Imax: twlxf1 twlxf2 twlxf3 twlxf4 twlxf5 twlxf6 twlxf7 twlxf8 twlxf9
twlxf9 | \swf\b9f\9txf9.swf | twxf5 | Label9>twlxf6-twlxf8,twlxf9 Label8>twlxf7-twlxf8,twlxf9 Label7>twlxf8-twlxf9 Label4>twlxf9 | Imax: twlxf1 twlxf2 twlxf3 twlxf4 twlxf5 twlxf6 twlxf7 twlxf8 twlxf9
fecoext1 | \swf\Rafe1.swf | flh2 | Label1>fecoext2 | Image13: fecoext1 fecoext2
fecoext2 | \swf\Rafe2.swf | flh | Label1>fecoext1 | Image13: fecoext1 fecoext2
cyf3 | \swf\b8\abrx3.swf | cyc3 | Label5>bifleur Label6>bicyclfleur Label7>cyf3 Label8>cyf4 Label9>cyf5 Label10> | Imax: bifleur bicyclfleur cyf3 cyf4 cyf5
cyf4 | \swf\b8\abrx4.swf | cyc4 | Label5>bifleur Label6>bicyclfleur Label7>cyf3 Label8>cyf4 Label9>cyf5 Label10> | Imax: bifleur bicyclfleur cyf3 cyf4 cyf5
cyf5 | \swf\b8\abrx5.swf | cyc5 | Label5>bifleur Label6>bicyclfleur Label7>cyf3 Label8>cyf4 Label9>cyf5 Label10> | Imax: bifleur bicyclfleur cyf3 cyf4 cyf5
Bf83x | \swf\b8\abrx6.swf | cyc6 | Label1>Bf81x Label10>Bf82x | Imax: Bf81x Bf82x Bf83x
)";

// One parsed catalogue line. tabs keeps the raw "label>target[-unloads]" tokens, close is the name
// of the close control, and closeList holds the screens that control must unload.
struct Row {
    QString screen, movie, player, close;
    QStringList tabs, closeList;
};

// Every non-empty line is split on '|' into five fields. The tab field is split on spaces, so an
// empty field gives no tabs. The close field is split at ':' into the control name and its
// space-separated list. Each line must therefore have five fields and a ':' in the last one.
std::vector<Row> rows() {
    std::vector<Row> out;
    for (const QString& line : QString(kCatalogue).split('\n', Qt::SkipEmptyParts)) {
        QStringList f = line.split('|');
        Row r;
        r.screen = f[0].trimmed();
        r.movie = f[1].trimmed();
        r.player = f[2].trimmed();
        r.tabs = f[3].split(' ', Qt::SkipEmptyParts);
        QStringList close = f[4].split(':');
        r.close = close[0].trimmed();
        r.closeList = close[1].split(' ', Qt::SkipEmptyParts);
        out.push_back(r);
    }
    return out;
}

struct Lessons : ::testing::Test {
    AppFolder folder;
    std::unique_ptr<Drive> d;
    QStringList warnings;
    // Replaces the driver with a new one on the same folder and routes runtime warnings into
    // warnings, cleared first. Each check calls it, so screens loaded by an earlier click cannot
    // leak into the next one.
    void fresh() {
        d = std::make_unique<Drive>(folder.path());
        warnings.clear();
        d->driver.runtime().setWarningSink([this](const QString& w) { warnings << w; });
    }
    // Reads the active screen from the driver state. The table check expects it to be empty when a
    // tab's target is itself in its unload list.
    QString active() { return d->state().value("active").toString(); }
};

TEST_F(Lessons, EveryPageItsMovieTabsAndCloseList) {
    auto table = rows();
    // The catalogue has 57 rows; the count guards against a line being lost or merged when the
    // table is edited.
    ASSERT_EQ(table.size(), 57u);
    for (const Row& r : table) {
        SCOPED_TRACE(r.screen.toStdString());
        fresh();
        (*d)("show " + r.screen);
        QJsonObject controls = d->dump(r.screen).value("controls").toObject();
        // The movie, set when the page loads; or the still picture.
        QJsonObject player = controls.value(r.player).toObject();
        // "-" marks a still: the player control must be an image. Otherwise it is a flash control
        // whose movie, set at load, is the catalogue path resolved against the application folder.
        if (r.movie == "-") {
            EXPECT_EQ(player.value("kind").toString(), "image");
        } else {
            EXPECT_EQ(player.value("kind").toString(), "flash");
            EXPECT_EQ(player.value("movie").toString(), svc::appFile(folder.path(), r.movie));
        }
        // Every label that leads somewhere, and only those.
        QStringList labels;
        // Every label on the page is collected. Each tab then removes its own label, so what
        // remains are the labels with no action, which get their own check below.
        for (auto it = controls.begin(); it != controls.end(); ++it)
            if (it.value().toObject()["kind"].toString() == "label") labels << it.key();
        for (const QString& tab : r.tabs) {
            // "Label9>twlxf6-twlxf8,twlxf9" gives label Label9, target twlxf6 and unloads twlxf8
            // and twlxf9. "Label1>" gives an empty target, and a token with no '-' gives no
            // unloads.
            QString label = tab.section('>', 0, 0), rest = tab.section('>', 1);
            QString target = rest.section('-', 0, 0);
            QStringList unloads = rest.section('-', 1).split(',', Qt::SkipEmptyParts);
            labels.removeAll(label);
            fresh();
            (*d)("show " + r.screen);
            (*d)("click " + r.screen + "." + label);
            // An empty target means the click does nothing: the page stays active and only acod1
            // and the page are loaded.
            if (target.isEmpty()) {
                EXPECT_EQ(active(), r.screen) << label.toStdString() << " does nothing";
                EXPECT_EQ(d->loaded(), (QStringList{"acod1", r.screen}));
            } else if (d->driver.runtime().isDefined(target)) {
                EXPECT_EQ(active(), unloads.contains(target) ? QString() : target)
                    << label.toStdString();
                for (const QString& u : unloads)
                    EXPECT_FALSE(d->loaded().contains(u)) << u.toStdString();
            } else {
                EXPECT_EQ(warnings, QStringList{"screen " + target + " is not available"});
            }
        }
        // Labels without an action are there too; "Precedente" cannot even
        // be reached: the "   ..." label above it takes its clicks.
        for (const QString& l : labels) {
            fresh();
            (*d)("show " + r.screen);
            QString hit = (*d)("click " + r.screen + "." + l).value("hit").toString();
            if (hit != r.screen + "." + l) {
                // The one allowed mismatch is twlxf6's Label5, whose clicks land on Label6.
                // Comparing against this single string makes any other mismatch fail.
                EXPECT_EQ(l.toStdString() + " " + hit.toStdString(), "Label5 twlxf6.Label6");
                continue;
            }
            EXPECT_EQ(d->loaded(), (QStringList{"acod1", r.screen})) << l.toStdString();
        }
        // The close picture unloads its list, each member only if loaded.
        fresh();
        // Every defined member of the close list is loaded first, then the page. The click on the
        // close control must leave only acod1, which shows it unloads each member and leaves alone
        // the ones never loaded.
        for (const QString& member : r.closeList)
            if (d->driver.runtime().isDefined(member)) (*d)("show " + member);
        (*d)("show " + r.screen);
        (*d)("click " + r.screen + "." + r.close);
        EXPECT_EQ(d->loaded(), QStringList{"acod1"})
            << "close list " << r.closeList.join(' ').toStdString();
    }
}

// Opens the Arabic menu and returns to it by the steps given.
struct FromTheMenu : Lessons {
    // These two clicks go from acod1 to aceuil2 and then to the BACCueil menu, so each test starts
    // with those three screens loaded.
    void SetUp() override {
        fresh();
        (*d)("click acod1.Command1");
        (*d)("click aceuil2.ARButton1");
    }
};

TEST_F(FromTheMenu, TabsBringLoadedPagesForwardWithoutReloading) {
    (*d)("click BACCueil.Label13"); // jber1
    (*d)("click jber1.Label3");
    (*d)("click jber3.Label1");
    EXPECT_EQ(active(), "jber1");
    // jber1 was loaded before jber3 but is listed after it once it is brought forward again, so
    // the loaded list follows the stacking order rather than the load order.
    EXPECT_EQ(d->loaded(), (QStringList{"acod1", "aceuil2", "BACCueil", "jber3", "jber1"}));
    // Nothing reloaded: the movie was set once per page.
    d->driver.runtime().screen("jber1")->control("ab1")->setMovie("marker");
    (*d)("click jber1.Label3");
    (*d)("click jber3.Label1");
    EXPECT_EQ(d->control("jber1.ab1").value("movie").toString(), "marker");
    // Closing from any member unloads every member; the menu is on top again.
    (*d)("click jber1.Label4");
    (*d)("click jber4.Image13");
    EXPECT_EQ(d->loaded(), (QStringList{"acod1", "aceuil2", "BACCueil"}));
    EXPECT_EQ(active(), "BACCueil");
    // Opened again, every movie starts again.
    (*d)("click BACCueil.Label13");
    EXPECT_EQ(d->control("jber1.ab1").value("movie").toString(),
              svc::appFile(folder.path(), "\\swf\\b8\\abr1.swf"));
}

// tard's close list holds only tard, so closing it leaves biTKTORnabswf1 loaded and active. That
// page's own close list includes tard and the others, and closing it leaves BACCueil active and
// enabled.
TEST_F(FromTheMenu, TardClosesAloneAndTheScreenBeneathComesBack) {
    (*d)("click BACCueil.Label15"); // tard
    (*d)("click tard.Label4");      // cuttings
    (*d)("click biTKTORnabswf1.Label1");
    (*d)("click tard.Image13");
    EXPECT_EQ(d->loaded(), (QStringList{"acod1", "aceuil2", "BACCueil", "biTKTORnabswf1"}));
    EXPECT_EQ(active(), "biTKTORnabswf1");
    (*d)("click biTKTORnabswf1.Image13");
    EXPECT_EQ(active(), "BACCueil");
    EXPECT_TRUE(d->dump("BACCueil").value("enabled").toBool());
}

TEST_F(FromTheMenu, TheFrenchExercisePagesInTwoParts) {
    (*d)("show twlxf1");
    (*d)("click twlxf1.Label5"); // twlxf5
    (*d)("click twlxf5.Label6"); // " ...": twlxf6
    EXPECT_EQ(active(), "twlxf6");
    (*d)("click twlxf6.Label6"); // "   ..." lies over "Precedente": twlxf5
    EXPECT_EQ(active(), "twlxf5");
    (*d)("click twlxf5.Label5"); // " Suite"
    (*d)("click twlxf6.Label1"); // Flash 9
    (*d)("click twlxf9.Label7"); // Flash 8
    (*d)("click twlxf8.Label1"); // Flash 9 again, a fresh twlxf9
    (*d)("click twlxf9.Label8"); // Flash 7: twlxf8 and twlxf9 go
    // twlxf9's Label8 targets twlxf7 and unloads twlxf8 and twlxf9, so neither is loaded any more.
    EXPECT_EQ(active(), "twlxf7");
    EXPECT_FALSE(d->loaded().contains("twlxf8"));
    EXPECT_FALSE(d->loaded().contains("twlxf9"));
    (*d)("click twlxf7.Label7"); // twlxf8, loaded again
    (*d)("front twlxf7");
    (*d)("click twlxf7.Label9"); // twlxf6
    (*d)("click twlxf6.Imax");   // closes 1 to 7: twlxf8 stays
    // twlxf6's close list stops at twlxf7, so the reloaded twlxf8 survives the close.
    EXPECT_EQ(d->loaded(), (QStringList{"acod1", "aceuil2", "BACCueil", "twlxf8"}));
}

// BACCueil is disabled by hand. Closing bifougere's family enables it again because it is loaded.
// On a fresh driver without the menu, closing the fecoext family does not load it.
TEST_F(FromTheMenu, AClosedFamilyEnablesTheArabicMenuOnlyWhenItIsLoaded) {
    d->driver.runtime().setEnabled(*d->driver.runtime().screen("BACCueil"), false);
    (*d)("show bifougere");
    (*d)("click bifougere.Image13");
    EXPECT_TRUE(d->dump("BACCueil").value("enabled").toBool());
    // Without the menu loaded, closing does not load it.
    fresh();
    (*d)("show fecoext1");
    (*d)("click fecoext1.Image13");
    EXPECT_FALSE(d->dump("BACCueil").value("loaded").toBool());
}

} // namespace
