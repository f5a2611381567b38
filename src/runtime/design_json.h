#pragma once

#include "design.h"

#include <QJsonObject>
#include <QStringList>

namespace rt {

// A screen design written as data, as the screens' data files hold it:
//
//   {"screen": "bifleur", "caption": "Form1", "background": true,
//    "controls": [
//      {"kind": "label", "name": "Label1", "box": [13920, 2880, 735, 615], "caption": "0",
//       "font": ["Arial", 24, "bold"], "fore": "#ff0000", "transparent": true},
//      {"kind": "image", "name": "Image6", "box": [3720, 1560, 1185, 585],
//       "picture": true, "dragPicture": true, "drag": "press"},
//      {"kind": "line", "name": "Line1", "line": [14640, 3000, 14280, 3480], "colour": "#ff0000",
//       "width": 3}, ...]}
//
// "styles": {"letter": {"kind": "button", "font": ["Arial", 8, "bold"], ...}} names sets of
// keys that a control takes with "style": "letter"; the control's own keys win.
// "window": [left, top, width, height] makes a windowed screen; without it the
// screen is full-screen. "picture": true names "<screen>/<control>" (and
// "hoverPicture": true "<screen>/<control>.on", "dragPicture": true
// "<screen>/<control>.drag"); a text names another picture. "drag": "auto"
// starts a drag on a left press; "press" is the engines' affair. Keys the
// design does not know belong to the engines and are left alone. What cannot
// be read is added to *problems, naming the screen and the control.
ScreenDesign designFromJson(const QJsonObject& screen, QStringList* problems);

// Colours written "#rrggbb" or "#aarrggbb".
bool colourFromText(const QString& text, Colour* colour);

} // namespace rt
