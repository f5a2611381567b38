#pragma once

#include "runtime/geometry.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace screens {

// A transparent label laid over a tab drawn in the page's background.
struct TabLabel {
    QString name;
    rt::Rect box;
    QString caption;     // the tab's text, where the drawn tab is blank
    bool hand = true;    // the hand cursor, or the plain pointer
    QString shows;       // the screen it shows; empty: no action
    QStringList unloads; // screens it unloads after showing
};

// One page of a lesson family: a full-screen screen that plays one movie
// (or shows one still picture) under a row of tabs.
struct LessonPage {
    QString screen;
    QString caption = QStringLiteral("Form1");
    QString movie;  // "\swf\..." relative to the application folder; empty for a still
    QString player; // the Flash player, or the still picture
    rt::Rect playerBox;
    std::vector<TabLabel> tabs;
    QString close = QStringLiteral("Image13");
    rt::Rect closeBox{0, 10920, 1695, 615};
    QStringList closeList;          // unloaded in this order, each only if loaded
    bool enablesArabicMenu = false; // its Unload sets BACCueil enabled (when loaded)
    QString hiddenClose; // a second copy of the close picture far below the page, doing nothing
};

// The 57 pages of the 15 lesson families.
const std::vector<LessonPage>& lessonPages();

} // namespace screens
