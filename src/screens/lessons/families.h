#pragma once

#include "runtime/runtime.h"
#include "services/services.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace screens {

// Screens drawn as the pages of one notebook (lesson pages and exercises
// alike), linked by tab labels and closed together by close pictures. The
// table is data, read from families.json, which the picture and movie
// generators read as well.

// A transparent label laid over a tab, or over a spot beside the tab row.
struct TabLabel {
    QString name;
    rt::Rect box;
    QString caption;     // the label's own text (blank drawn tabs, loose labels)
    bool overTab = true; // lies over a drawn tab (else a loose label beside the row)
    bool hand = true;    // the hand cursor, or the plain pointer
    rt::VAlign valign = rt::VAlign::Centre;
    QString shows;       // the screen it shows; empty: no action
    QStringList unloads; // screens it unloads after showing
};

// A control that closes the family: a picture reading "close", or an erase label.
struct CloseControl {
    QString name;
    rt::Rect box;
    bool label = false;  // a transparent label instead of the close picture
    QStringList unloads; // each unloaded in this order, only if loaded
    QString picture = QStringLiteral("common/close"); // drawn to the proportions of its box
};

enum class FamilyRule {
    Keep,    // the clicking page stays loaded beneath the sibling
    Replace, // after showing the sibling, every other member is unloaded
};

struct FamilyPage {
    QString screen;
    QString family;
    FamilyRule rule = FamilyRule::Keep;
    QStringList members; // every page of the family, in order
    // What the page shows: a movie, a still picture, or an exercise whose
    // design comes from its own engine.
    bool exercise = false;
    QString caption = QStringLiteral("Form1");
    QString movie;  // "\swf\..." relative to the application folder
    QString player; // the Flash player, or the still picture
    rt::Rect playerBox;
    std::vector<TabLabel> tabs;
    std::vector<CloseControl> closes;
    std::optional<CloseControl> inertClose; // a copy of the close picture that does nothing
    QString unloadEnables;                  // a menu its Unload enables, when that menu is loaded
};

// Every page of every family, in the order of the table.
const std::vector<FamilyPage>& familyPages();
// The page of a screen, or nullptr when the screen belongs to no family.
const FamilyPage* familyPage(const QString& screen);
// Problems found in the table (empty when it is sound).
const QStringList& familyTableProblems();

// Appends a page's tab labels and close controls to its design.
void addNavigation(rt::ScreenDesign& design, const FamilyPage& page);
// Attaches what the tab labels, the close controls and the page's Unload do.
void attachNavigation(rt::ScreenSetup& s, const FamilyPage& page);

} // namespace screens
