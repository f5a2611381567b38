#pragma once

#include "screen_data.h"

namespace screens {

// The ways out of a screen written as data, from its "exits" section:
//
//   "exits": {
//     "pictures": ["Image8"],              // a click on one unloads the screen
//     "door": {"box": "Picture1",          // a picture box showing an open door
//              "closed": "Image2",         // the closed door laid over it
//              "bareMoveCloses": true}}    // the bare screen shows it again
//
// The pointer on the closed door hides it, so the open door shows; a click on
// the box unloads the screen. A door that the bare screen closes takes the
// screen's own MouseMove.
void attachExits(rt::ScreenSetup& s, const ScreenData& data);

// The door of a screen's "exits" section (its picture box), or empty.
QString exitDoorOf(const ScreenData& data);

// A screen whose only behaviour is its way out.
void exitsEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services& services);

} // namespace screens
