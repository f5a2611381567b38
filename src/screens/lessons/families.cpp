/*
 * Reads the notebook table from a JSON resource once, on first use, into a vector of pages plus an
 * index by screen name, and turns a page into design controls and click handlers. readTable
 * collects each family's member screens before readPage builds each page, which takes ownTab, tabs
 * and unloadEnables from the family unless the page gives its own and merges the family's close
 * control with the page's. Faults in the table become problem strings rather than stopping the
 * read.
 */
#include "families.h"
#include "screens/screen_data.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace screens {

namespace {

const QString kTableFile = QStringLiteral(":/data/families.json");

// Takes the first four array entries in order; a missing entry or a non-array value reads as 0.
rt::Rect boxOf(const QJsonValue& v) {
    QJsonArray a = v.toArray();
    return {a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt()};
}

// A page's value of a key, or its family's when the page does not say.
QJsonValue inherited(const QJsonObject& page, const QJsonObject& family, const QString& key) {
    // Tested with contains, so a page that sets a key to an empty value still overrides its
    // family.
    return page.contains(key) ? page.value(key) : family.value(key);
}

TabLabel tabOf(const QJsonObject& o) {
    TabLabel t;
    t.name = o.value("label").toString();
    t.box = boxOf(o.value("box"));
    t.caption = o.value("caption").toString();
    // The mere presence of "drawn" marks a label over a drawn tab, whatever its value; without
    // "hand" the hand cursor is kept.
    t.overTab = o.contains("drawn");
    t.hand = o.value("hand").toBool(true);
    if (o.value("valign").toString() == "bottom") t.valign = rt::VAlign::Bottom;
    t.shows = o.value("shows").toString();
    t.unloads = namesOf(o.value("unloads"));
    return t;
}

// A close picture of other proportions than the common one has its own:
// "picture": true names "<screen>/<control>".
CloseControl closeOf(const QJsonObject& o, const QString& screen) {
    CloseControl c{o.value("name").toString(), boxOf(o.value("box")),
                   o.value("kind").toString() == "label", namesOf(o.value("unloads"))};
    // Example: screen "x" and control "Image3" give the picture "x/Image3"; otherwise the common
    // close picture stays.
    if (o.value("picture").toBool()) c.picture = screen + '/' + c.name;
    return c;
}

// index maps a screen name to its position in pages; problems gathers every complaint instead of
// stopping the read.
struct Table {
    std::vector<FamilyPage> pages;
    QHash<QString, std::size_t> index;
    QStringList problems;
};

void readPage(Table& table, const QJsonObject& family, const QJsonObject& o,
              const QStringList& members) {
    FamilyPage p;
    p.screen = o.value("screen").toString();
    p.family = family.value("name").toString();
    // Any other rule, a missing one included, means Keep.
    p.rule = family.value("rule").toString() == "replace" ? FamilyRule::Replace : FamilyRule::Keep;
    p.members = members;
    p.exercise = o.value("exercise").toBool();
    if (o.contains("caption")) p.caption = o.value("caption").toString();
    p.movie = o.value("movie").toString();
    // A "still" takes the player's place, and the one box serves either.
    p.player = o.contains("still") ? o.value("still").toString() : o.value("player").toString();
    p.playerBox = boxOf(o.value("box"));
    if (!p.exercise && p.player.isEmpty())
        table.problems << QString("family table: %1 has neither movie nor picture").arg(p.screen);

    // The page's own tab shows the page itself, does nothing, or has no label.
    const QString own = inherited(o, family, "ownTab").toString();
    for (const QJsonValue& v : inherited(o, family, "tabs").toArray()) {
        TabLabel t = tabOf(v.toObject());
        // "absent" drops the tab that shows this page; "none" keeps its label but clears shows, so
        // attachNavigation binds no click to it.
        if (t.shows == p.screen && own == "absent") continue;
        if (t.shows == p.screen && own == "none") t.shows.clear();
        if (!t.name.isEmpty()) p.tabs.push_back(t); // a drawn tab without a label
    }
    for (const QJsonValue& v : o.value("extraTabs").toArray())
        p.tabs.push_back(tabOf(v.toObject()));

    // The family's close control, with what the page says differently.
    QJsonObject close = family.value("close").toObject();
    const QJsonObject pageClose = o.value("close").toObject();
    // The merge is key by key: a page's "unloads" list replaces the family's list rather than
    // extending it.
    for (auto it = pageClose.begin(); it != pageClose.end(); ++it)
        close.insert(it.key(), it.value());
    // Every page gets this close even when neither family nor page defines one; its empty name is
    // then reported below.
    p.closes.push_back(closeOf(close, p.screen));
    for (const QJsonValue& v : o.value("moreCloses").toArray())
        p.closes.push_back(closeOf(v.toObject(), p.screen));
    for (const CloseControl& c : p.closes)
        if (c.name.isEmpty() || c.unloads.isEmpty())
            table.problems << QString("family table: %1 has a close control without a name or a "
                                      "list")
                                  .arg(p.screen);
    // The inert close has no unloads and is never bound in attachNavigation; addNavigation only
    // draws it.
    if (o.contains("inertClose")) {
        QJsonObject inert = o.value("inertClose").toObject();
        p.inertClose =
            CloseControl{inert.value("name").toString(), boxOf(inert.value("box")), false, {}};
    }
    p.unloadEnables = inherited(o, family, "unloadEnables").toString();

    // A duplicate is reported but still stored: the later page takes the index, while both stay in
    // pages.
    if (table.index.contains(p.screen))
        table.problems << QString("family table: %1 is a page of two families").arg(p.screen);
    table.index.insert(p.screen, table.pages.size());
    table.pages.push_back(std::move(p));
}

// A file that cannot be opened or parsed gives an empty table with one problem, so every lookup
// returns nullptr.
Table readTable() {
    Table table;
    QFile file(kTableFile);
    if (!file.open(QIODevice::ReadOnly)) {
        table.problems << QString("family table %1 cannot be read").arg(kTableFile);
        return table;
    }
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (doc.isNull()) {
        table.problems << QString("family table %1: %2 at offset %3")
                              .arg(kTableFile, error.errorString())
                              .arg(error.offset);
        return table;
    }
    for (const QJsonValue& f : doc.object().value("families").toArray()) {
        QJsonObject family = f.toObject();
        QStringList members;
        // Members are gathered in a first pass, so each page, the first included, knows all its
        // siblings for the replace rule.
        for (const QJsonValue& p : family.value("pages").toArray())
            members << p.toObject().value("screen").toString();
        for (const QJsonValue& p : family.value("pages").toArray())
            readPage(table, family, p.toObject(), members);
    }
    return table;
}

const Table& table() {
    // A function-local static: the table is read on the first call only, its initialisation is
    // thread-safe under C++11, and it lasts for the program's life.
    static const Table t = readTable();
    return t;
}

const rt::Font kTabFont = rt::Font::arial(12, true);
const rt::Font kLooseLabelFont = rt::Font::arial(10, true);
constexpr rt::Colour kTabInk = 0xff1b2a4a;

} // namespace

const std::vector<FamilyPage>& familyPages() {
    return table().pages;
}

const FamilyPage* familyPage(const QString& screen) {
    auto it = table().index.find(screen);
    // The pointer points into the static vector, which is never changed after reading.
    return it == table().index.end() ? nullptr : &table().pages[*it];
}

const QStringList& familyTableProblems() {
    return table().problems;
}

void addNavigation(rt::ScreenDesign& d, const FamilyPage& page) {
    for (const TabLabel& t : page.tabs) {
        // Labels over drawn tabs centre their text in the tab; the loose
        // labels beside the row read from the left in a smaller type.
        auto label = d.label(t.name, t.box)
                         .transparent()
                         .caption(t.caption)
                         .font(t.overTab ? kTabFont : kLooseLabelFont)
                         .align(t.overTab ? rt::Align::Centre : rt::Align::Left)
                         .valign(t.valign)
                         .fore(kTabInk);
        if (t.hand) label.hand();
    }
    for (const CloseControl& c : page.closes) {
        // A label close is a bare transparent label with the hand cursor; a picture close uses its
        // own picture or the common one.
        if (c.label)
            d.label(c.name, c.box).transparent().hand();
        else
            d.image(c.name, c.box).picture(c.picture).stretch().hand();
    }
    if (page.inertClose)
        d.image(page.inertClose->name, page.inertClose->box).picture("common/close").stretch();
}

void attachNavigation(rt::ScreenSetup& s, const FamilyPage& page) {
    // Under the replace rule a tab leaves only the page it shows loaded.
    QStringList othersOf;
    for (const TabLabel& t : page.tabs) {
        if (t.shows.isEmpty()) continue;
        rt::ScreenRef target = s.screen(t.shows);
        // Example: in family [a, b, c] under Replace, a tab on a that shows b shows b, then
        // unloads the tab's own list, then a and c, so the clicking page unloads itself.
        QStringList unloadNames = t.unloads;
        if (page.rule == FamilyRule::Replace)
            for (const QString& m : page.members)
                if (m != t.shows) unloadNames << m;
        std::vector<rt::ScreenRef> unloads;
        for (const QString& u : unloadNames)
            unloads.push_back(s.screen(u));
        // The screen references are resolved at setup and captured by value, so the click only
        // runs show and the unloads in list order.
        s.onClick(t.name, [=] {
            target.show();
            for (const auto& u : unloads)
                u.unload();
        });
    }
    for (const CloseControl& c : page.closes) {
        std::vector<rt::ScreenRef> unloads;
        for (const QString& name : c.unloads)
            unloads.push_back(s.screen(name));
        s.onClick(c.name, [=] {
            for (const auto& screen : unloads)
                screen.unload();
        });
    }
    if (!page.unloadEnables.isEmpty()) {
        // Only a menu that is loaded: loading it hidden would keep the
        // program running with no window after the home screen's exit.
        rt::ScreenRef menu = s.screen(page.unloadEnables);
        s.on(rt::Event::Unload, [=] {
            if (menu.isLoaded()) menu.setEnabled(true);
        });
    }
}

} // namespace screens
