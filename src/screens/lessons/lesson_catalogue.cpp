/*
 * Builds, once, the table of lesson pages that the lesson screens are made from. Each entry holds
 * a page's screen name, movie or still picture, player box, tabs, and close picture, along with
 * the screens that close unloads. Most pages come from addFamily, which gives every page of a
 * family the same row of tabs, with the tab at position t leading to the family's member t. build
 * then patches single pages where one differs from its family. lessonPages keeps the one result,
 * in push order, for the rest of the program.
 */
#include "lesson_catalogue.h"

namespace screens {

namespace {

// Gives prefix followed by each number from `from` to `to` inclusive. For example, names("Label",
// 5, 7) is Label5, Label6, Label7; a `from` greater than `to` gives an empty list.
QStringList names(const QString& prefix, int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << prefix + QString::number(i);
    return out;
}

// A tab with no caption and nothing to unload, leading to the screen `shows`; `hand` defaults to
// the hand cursor.
TabLabel tab(const QString& name, rt::Rect box, const QString& shows, bool hand = true) {
    return TabLabel{name, box, {}, hand, shows, {}};
}

// A family whose pages all carry the same tab labels; `ownTab` says what a
// page's own label does: shows the page itself, nothing, or is not there.
enum class OwnTab { ShowsItself, NoAction, Absent };

// One tab of a family's shared row, before addFamily gives it a target. caption stays empty where
// the drawn tab carries the text.
struct FamilyTab {
    QString name;
    rt::Rect box;
    QString caption;
    bool hand = true;
};

// One page of a family as addFamily takes it. An empty movie makes the page a still picture. A
// member whose fields other than screen are empty still gives the other pages' tabs a target, as
// bicoqpoule and bifleur do below.
struct Member {
    QString screen;
    QString movie;
    QString player;
    rt::Rect box;
    QString caption = QStringLiteral("Form1");
};

// Copies a member into a fresh page with no tabs. closeBox, hiddenClose and enablesArabicMenu keep
// the LessonPage defaults until the caller changes them.
LessonPage pageOf(const Member& m, const QStringList& closeList, const QString& close) {
    LessonPage p;
    p.screen = m.screen;
    p.caption = m.caption;
    p.movie = m.movie;
    p.player = m.player;
    p.playerBox = m.box;
    p.close = close;
    p.closeList = closeList;
    return p;
}

// Appends one page per member, in member order, every page sharing the same closeList and close
// name. Each page gets every tab of `tabs`, with tab t leading to members[t], so a row longer than
// the family leaves its extra tabs idle. For example, the flower row has six labels for five
// members, so Label10 does nothing on any page. The page's own tab (t equal to i) is then kept,
// kept idle, or dropped, as `own` says.
void addFamily(std::vector<LessonPage>& out, const std::vector<Member>& members,
               const std::vector<FamilyTab>& tabs, OwnTab own, const QStringList& closeList,
               QString close = "Image13") {
    for (std::size_t i = 0; i < members.size(); ++i) {
        LessonPage p = pageOf(members[i], closeList, close);
        for (std::size_t t = 0; t < tabs.size(); ++t) {
            // Tab t leads to member t when the family has one, else nowhere.
            QString target = t < members.size() ? members[t].screen : QString();
            bool ownTab = t == i;
            if (ownTab && own == OwnTab::Absent) continue;
            if (ownTab && own == OwnTab::NoAction) target.clear();
            p.tabs.push_back(
                {tabs[t].name, tabs[t].box, tabs[t].caption, tabs[t].hand, target, {}});
        }
        out.push_back(p);
    }
}

// Tabs along the top at Top 120, 615 high, at the given lefts.
std::vector<FamilyTab> row(const QStringList& labels, std::initializer_list<int> lefts,
                           int width = 1695, const QStringList& captions = {}, bool hand = true) {
    // labels[i] is read for every left, so labels must hold at least as many names as lefts.
    // captions may be shorter or empty, since value(i) gives an empty caption past its end.
    std::vector<FamilyTab> out;
    int i = 0;
    for (int left : lefts) {
        out.push_back({labels[i], {left, 120, width, 615}, captions.value(i), hand});
        ++i;
    }
    return out;
}

// Several blocks below patch pages by index, from out.size() or a saved `first`, so each patch
// must run right after its own pages are pushed and before the next block adds more.
std::vector<LessonPage> build() {
    std::vector<LessonPage> out;

    // Arabic: metamorphosis and reproduction of animals.
    addFamily(out,
              {{"meta1", "\\swf\\b7\\meta1.swf", "met", {0, 1800, 15255, 8415}},
               {"meta2", "\\swf\\b7\\meta2.swf", "met", {120, 1800, 15255, 8415}},
               {"meta3", "\\swf\\b7\\meta3.swf", "met", {120, 1800, 15255, 8415}},
               {"meta4", "\\swf\\b7\\meta4.swf", "met", {120, 1800, 15255, 8415}}},
              row(names("Label", 1, 4), {13320, 11520, 9360, 7200}), OwnTab::ShowsItself,
              names("meta", 1, 4));

    // Arabic: two Flash exercises and the hen and rooster labelling exercise.
    {
        // A scratch vector, so that the bicoqpoule page can be dropped while metax1 and metax2
        // keep their Label9 tab leading to bicoqpoule and keep bicoqpoule in their closeList.
        std::vector<LessonPage> pages;
        addFamily(pages,
                  {{"metax1", "\\swf\\b7\\metx1.swf", "mrt", {120, 1800, 15135, 8415}},
                   {"metax2", "\\swf\\b7\\metx2.swf", "mrt", {120, 1920, 15135, 8295}},
                   {"bicoqpoule", {}, {}, {}}},
                  row({"Label7", "Label8", "Label9"}, {13320, 11400, 9360}), OwnTab::ShowsItself,
                  {"metax1", "metax2", "bicoqpoule"});
        pages.pop_back(); // the exercise is a screen of its own
        for (auto& p : pages)
            out.push_back(p);
    }

    // Arabic: the example family, six pages.
    addFamily(out,
              {{"jber1", "\\swf\\b8\\abr1.swf", "ab1", {120, 1920, 15255, 8175}},
               {"jber2", "\\swf\\b8\\abr2.swf", "ab2", {120, 1920, 15255, 8295}},
               {"jber3", "\\swf\\b8\\abr3.swf", "ab3", {120, 1920, 15255, 8295}},
               {"jber4", "\\swf\\b8\\abr4.swf", "ab4", {120, 1800, 15255, 8295}},
               {"jber5", "\\swf\\b8\\abr5.swf", "ab5", {120, 1920, 15255, 8295}},
               {"jber6", "\\swf\\b8\\abr6.swf", "ab6", {120, 1920, 15255, 8295}}},
              row(names("Label", 1, 6), {13320, 11400, 9360, 7320, 5280, 3360}),
              OwnTab::ShowsItself, names("jber", 1, 6));
    // out.size() - 6 is jber1, the first of the six pages just added; with ShowsItself, its tab 0
    // is its own Label1.
    out[out.size() - 6].tabs[0].shows.clear(); // jber1's own tab does nothing

    // Arabic: human reproduction, five pages.
    addFamily(out,
              {{"twl1", "\\swf\\b9\\9t1.swf", "tw1", {120, 1200, 15135, 9255}},
               {"twl2", "\\swf\\b9\\9t2.swf", "tw2", {120, 1200, 15135, 9255}},
               {"twl3", "\\swf\\b9\\9t3.swf", "tw3", {120, 1200, 15135, 9135}},
               {"twl4", "\\swf\\b9\\9t4.swf", "tw4", {120, 1200, 15135, 9135}},
               {"twl5", "\\swf\\b9\\9t5.swf", "tw5", {120, 1200, 15135, 9255}}},
              row(names("Label", 1, 5), {13320, 11400, 9240, 7200, 5280}), OwnTab::Absent,
              names("twl", 1, 5));
    // out.size() - 5 is twl1. Only that page closes with Image1 and carries the idle Image13 copy;
    // twl2 to twl5 keep Image13 as close.
    out[out.size() - 5].close = "Image1";
    out[out.size() - 5].hiddenClose = "Image13";

    // Arabic: human reproduction exercises.
    addFamily(out,
              {{"twlx1", "\\swf\\b9\\9tx1.swf", "twx1", {120, 1800, 15135, 8415}},
               {"twlx2", "\\swf\\b9\\9tx2.swf", "twx2", {0, 1800, 15135, 8415}},
               {"twlx3", "\\swf\\b9\\9tx3.swf", "twx3", {120, 1920, 15135, 8415}}},
              row(names("Label", 1, 3), {13320, 11400, 9240}), OwnTab::Absent, names("twlx", 1, 3));

    // Arabic: heredity, a lesson and an exercise on their own.
    addFamily(out, {{"wra1", "\\swf\\b10\\wr1.swf", "wir1", {120, 1800, 15135, 8415}}}, {},
              OwnTab::Absent, {"wra1"});
    // Like wra1, this is a one-member family with no tabs, whose close unloads only itself.
    addFamily(out, {{"wrax1", "\\swf\\b10\\wrx1.swf", "wrx1", {120, 1800, 15135, 8415}}}, {},
              OwnTab::Absent, {"wrax1"});

    // Arabic: vegetative propagation, natural (runners, tubers, bulbs) and
    // artificial (cuttings, layering, grafting); two pages are still pictures.
    {
        // These tabs sit lower than row's (Top 720, 495 high), so they are built by hand. Label1
        // to Label6 run from the right, and tab t leads to member t below; for example, Label4
        // leads to biTKTORnabswf1.
        std::vector<FamilyTab> tabs;
        int i = 1;
        for (int left : {13320, 11520, 9360, 7320, 5400, 3480})
            tabs.push_back({QString("Label%1").arg(i++), {left, 720, 1695, 495}, {}, true});
        // first indexes tard, so first + 2 is tout3.
        std::size_t first = out.size();
        addFamily(out,
                  {{"tard",
                    "\\swf\\toutard.swf",
                    "ard",
                    {120, 2280, 15135, 8295},
                    "الرئدات (توت الأرض) .ـ"},
                   {"tout", {}, "Image2", {120, 2280, 15210, 8010}, ""},
                   {"tout3", {}, "Image1", {120, 2280, 15255, 7935}, "Form1"},
                   {"biTKTORnabswf1",
                    "\\swf\\BOUTUR.swf",
                    "BOUTUR",
                    {120, 2280, 15255, 7935},
                    "الإفتـــسال"},
                   {"biTKTORnabswf2",
                    "\\swf\\marcottage.swf",
                    "marcottage",
                    {120, 2280, 15255, 7935},
                    ""},
                   {"biTKTORnabswf3",
                    "\\swf\\GREFFAGE.swf",
                    "GREFFAGE",
                    {120, 2280, 15255, 7935},
                    "التطـــعيــم"}},
                  tabs, OwnTab::ShowsItself,
                  {"biTKTORnabswf3", "biTKTORnabswf1", "biTKTORnabswf2", "tout", "tout3", "tard"});
        out[first].closeList = {"tard"};      // tard closes itself alone
        out[first + 2].tabs[2].shows.clear(); // tout3's own tab does nothing
        // Every page of the six but tout3 turns BACCueil back on when it unloads.
        for (std::size_t p = first; p < first + 6; ++p)
            out[p].enablesArabicMenu = out[p].screen != "tout3";
    }

    // Arabic: ferns and mosses, two pages.
    {
        // Given no tabs, addFamily leaves both pages bare. Each then gets a single Label1 with the
        // plain pointer, leading to the other page.
        std::size_t first = out.size();
        addFamily(out,
                  {{"bifougere",
                    "\\swf\\fougeres.swf",
                    "flh2",
                    {120, 1920, 15135, 8295},
                    "دورة نمو ـ نبات الخنشار ـ من السرخسيات"},
                   {"mouSWF",
                    "\\swf\\MOUSSE.swf",
                    "flh",
                    {120, 1800, 15255, 8415},
                    "دورة نمو نبات ـ الكعبرة الجبلية ـ من الحزازيات"}},
                  {}, OwnTab::Absent, {"mouSWF", "bifougere"});
        out[first].tabs = {tab("Label1", {11160, 120, 2295, 615}, "mouSWF", false)};
        out[first + 1].tabs = {tab("Label1", {7080, 120, 3015, 615}, "bifougere", false)};
        out[first].enablesArabicMenu = out[first + 1].enablesArabicMenu = true;
    }

    // French: vegetative propagation, six pages; the tabs are blank and the labels carry their
    // text.
    {
        std::size_t first = out.size();
        std::vector<Member> members;
        // repfl1 to repfl6 play Rvp1 to Rvp6; only page 3 sits lower, with its player at Top 1320.
        for (int i = 1; i <= 6; ++i)
            members.push_back({QString("repfl%1").arg(i),
                               QString("\\swf\\Rvp\\Rvp%1.swf").arg(i),
                               "repv",
                               {120, i == 3 ? 1320 : 1200, 15135, 9255}});
        // This row runs left to right from 3480, is narrower (1335), and puts the captions Flash1
        // to Flash6 on blank tabs. NoAction keeps each page's own tab visible but idle, and close
        // is Imax instead of Image13.
        addFamily(out, members,
                  row(names("Label", 1, 6), {3480, 5400, 7440, 9360, 11400, 13320}, 1335,
                      names("Flash", 1, 6)),
                  OwnTab::NoAction, names("repfl", 1, 6), "Imax");
        // Only repfl1's close picture is raised to Top 10800; the other five keep the default
        // 10920.
        out[first].closeBox = {120, 10800, 1695, 615};
    }

    // French: human reproduction, six pages; the fourth and fifth pages play
    // each other's numbered movie.
    {
        std::vector<Member> members;
        const char* movies[] = {"9tf1", "9tf2", "9tf3", "9tf5", "9tf4", "9tf6"};
        // repro1 sits higher (Top 1080) and repro2 further right (Left 240) than the rest.
        for (int i = 1; i <= 6; ++i)
            members.push_back({QString("repro%1").arg(i),
                               QString("\\swf\\b9fc\\%1.swf").arg(movies[i - 1]),
                               "repv",
                               {i == 2 ? 240 : 120, i == 1 ? 1080 : 1200, 15135, 9375}});
        addFamily(out, members,
                  row(names("Label", 1, 6), {3480, 5400, 7440, 9360, 11400, 13320}, 1335,
                      names("Flash", 1, 6)),
                  OwnTab::ShowsItself, names("repro", 1, 6), "Imax");
    }

    // French: human reproduction exercises, nine pages in two parts.
    {
        std::size_t first = out.size();
        std::vector<Member> members;
        // Pages 1 to 5 each have their own player, twxf1 to twxf5, while pages 6 to 9 all reuse
        // twxf5. Page 8's player sits at Top 1320, and page 4 has an empty caption.
        for (int i = 1; i <= 9; ++i)
            members.push_back({QString("twlxf%1").arg(i),
                               QString("\\swf\\b9f\\9txf%1.swf").arg(i),
                               i <= 5 ? QString("twxf%1").arg(i) : QString("twxf5"),
                               {120, i == 8 ? 1320 : 1200, 15135, 9375},
                               i == 4 ? "" : "Form1"});
        // Pages 1 to 5: drawn tabs exercice1 to Ex :5, plain pointer.
        std::vector<FamilyTab> part1 =
            row(names("Label", 1, 5), {5280, 7200, 9240, 11400, 13320}, 1695, {}, false);
        // Label5, the tab leading to page 5, is narrower than the other four.
        part1[4].box.width = 1095;
        std::vector<Member> firstFive(members.begin(), members.begin() + 5);
        // Absent drops each page's own tab, so page 5 has only Label1 to Label4 before its two
        // extra labels. Close on all five pages unloads twlxf1 to twlxf7, not twlxf8 or twlxf9.
        addFamily(out, firstFive, part1, OwnTab::Absent, names("twlxf", 1, 7), "Imax");
        // On page 5 the name Label5 belongs to " Suite"; " ..." leads on as well.
        LessonPage& five = out[first + 4];
        five.tabs.push_back({"Label5", {14640, 240, 975, 495}, " Suite", true, "twlxf6", {}});
        five.tabs.push_back({"Label6", {14640, 240, 855, 735}, " ...", true, "twlxf6", {}});

        // Pages 6 to 9: blank tabs whose labels carry "Flash 6" to "Flash 9".
        auto flash = [](const QString& name, int n, int left, const QString& shows,
                        QStringList unloads = {}) {
            // Every Flash tab is 1335 wide at Top 120. The name and the caption's number do not
            // match; for example, Label9 carries Flash 6.
            return TabLabel{name,   {left, 120, 1335, 615}, QString("Flash %1").arg(n), true, shows,
                            unloads};
        };
        // Pages 6 to 9 come from pageOf, so they start with no tabs. Close on page 6 unloads
        // twlxf1 to twlxf7; pages 7 to 9 also unload twlxf8 and twlxf9.
        for (int i = 6; i <= 9; ++i)
            out.push_back(pageOf(members[i - 1], names("twlxf", 1, i == 6 ? 7 : 9), "Imax"));
        // Taken only after this block's last push_back, since a later push could reallocate out
        // and leave the pointer dangling. pages[0] is twlxf6 and pages[3] is twlxf9.
        LessonPage* pages = &out[first + 5];
        // On twlxf6, its own Flash 6 tab and Precedente do nothing, while the taller Label6 leads
        // back to twlxf5.
        pages[0].tabs = {flash("Label9", 6, 7320, ""),
                         flash("Label8", 7, 9360, "twlxf7"),
                         flash("Label7", 8, 11400, "twlxf8"),
                         flash("Label1", 9, 13320, "twlxf9"),
                         {"Label5", {5520, 0, 1455, 495}, "Precedente", true, {}, {}},
                         // lies above "Precedente" and takes its clicks
                         {"Label6", {5520, 0, 1455, 735}, "   ...", true, "twlxf5", {}}};
        // On twlxf7 every tab leads somewhere, including its own Flash 7, which shows twlxf7
        // again.
        pages[1].tabs = {flash("Label9", 6, 7440, "twlxf6"), flash("Label8", 7, 9480, "twlxf7"),
                         flash("Label7", 8, 11520, "twlxf8"), flash("Label4", 9, 13320, "twlxf9")};
        // On twlxf8, only its own Flash 8 tab is idle.
        pages[2].tabs = {flash("Label9", 6, 7320, "twlxf6"), flash("Label8", 7, 9360, "twlxf7"),
                         flash("Label7", 8, 11400, ""), flash("Label1", 9, 13320, "twlxf9")};
        // On twlxf9, going back to page 6, 7 or 8 shows that page and then unloads the pages after
        // it, twlxf9 itself included. Its own Flash 9 only shows itself.
        pages[3].tabs = {flash("Label9", 6, 7440, "twlxf6", {"twlxf8", "twlxf9"}),
                         flash("Label8", 7, 9480, "twlxf7", {"twlxf8", "twlxf9"}),
                         flash("Label7", 8, 11520, "twlxf8", {"twlxf9"}),
                         flash("Label4", 9, 13320, "twlxf9")};
    }

    // French: external fertilisation, two pages.
    {
        std::size_t first = out.size();
        addFamily(out,
                  {{"fecoext1", "\\swf\\Rafe1.swf", "flh2", {120, 1200, 15135, 9255}},
                   {"fecoext2", "\\swf\\Rafe2.swf", "flh", {120, 1200, 15255, 9255}}},
                  {}, OwnTab::Absent, {"fecoext1", "fecoext2"});
        // The same pattern as the ferns: two bare pages, then one Label1 each leading to the
        // other. The second page's tab sits at Top 0 and is 735 high.
        out[first].tabs = {tab("Label1", {11160, 120, 2295, 615}, "fecoext2", false)};
        out[first + 1].tabs = {tab("Label1", {7080, 0, 3015, 735}, "fecoext1", false)};
        for (std::size_t p = first; p < first + 2; ++p) {
            // Both close pictures move to Left 0, Top 10800, and both pages turn BACCueil back on
            // when unloaded.
            out[p].closeBox = {0, 10800, 1695, 615};
            out[p].enablesArabicMenu = true;
        }
    }

    // Arabic: the flower exercises' Flash pages (exercises 3 to 5 of six).
    {
        std::vector<LessonPage> pages;
        // bifleur and bicyclfleur have no page here. They exist only to give Label5 and Label6
        // their targets and a place in closeList, and the copy below starts at index 2 to skip
        // them.
        addFamily(pages,
                  {{"bifleur", {}, {}, {}},
                   {"bicyclfleur", {}, {}, {}},
                   {"cyf3", "\\swf\\b8\\abrx3.swf", "cyc3", {120, 1920, 15255, 8295}},
                   {"cyf4", "\\swf\\b8\\abrx4.swf", "cyc4", {120, 1920, 15255, 8295}},
                   {"cyf5", "\\swf\\b8\\abrx5.swf", "cyc5", {120, 1920, 15255, 8295}}},
                  row(names("Label", 5, 10), {13320, 11400, 9360, 7320, 5280, 3480}),
                  OwnTab::ShowsItself, {"bifleur", "bicyclfleur", "cyf3", "cyf4", "cyf5"}, "Imax");
        for (std::size_t p = 2; p < pages.size(); ++p)
            out.push_back(pages[p]);
    }

    // French: the third page of the flower exercises.
    {
        // Built by hand, with no tab of its own: Label1 (plain pointer) leads to Bf81x and Label10
        // to Bf82x. Close unloads all three Bf8 screens.
        LessonPage p;
        p.screen = "Bf83x";
        p.movie = "\\swf\\b8\\abrx6.swf";
        p.player = "cyc6";
        p.playerBox = {120, 1200, 15135, 9375};
        p.tabs = {tab("Label1", {9360, 120, 1695, 615}, "Bf81x", false),
                  tab("Label10", {11400, 120, 1575, 615}, "Bf82x")};
        p.close = "Imax";
        p.closeList = {"Bf81x", "Bf82x", "Bf83x"};
        out.push_back(p);
    }
    return out;
}

} // namespace

// Built on the first call only, as a function-local static initialised once even across threads.
// The returned reference stays valid for the rest of the program, so callers may keep references
// to its pages.
const std::vector<LessonPage>& lessonPages() {
    static const std::vector<LessonPage> pages = build();
    return pages;
}

} // namespace screens
