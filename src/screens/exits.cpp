/*
 * Wires a screen's "exits" section into click and MouseMove handlers: each listed picture unloads
 * the screen when clicked, and an optional door hides its closed picture under the pointer and
 * unloads the screen when its box is clicked.
 */
#include "exits.h"

#include <QJsonArray>

namespace screens {

QString exitDoorOf(const ScreenData& data) {
    return data.json.value("exits").toObject().value("door").toObject().value("box").toString();
}

void attachExits(rt::ScreenSetup& s, const ScreenData& data) {
    const QJsonObject exits = data.json.value("exits").toObject();
    auto self = s.self();
    for (const QJsonValue& picture : exits.value("pictures").toArray())
        s.onClick(picture.toString(), [=] { self.unload(); });

    const QJsonObject door = exits.value("door").toObject();
    if (door.isEmpty()) return;
    rt::ControlRef closed = s.control(door.value("closed").toString());
    s.on(closed.name(), rt::Event::MouseMove, [=] { closed->setVisible(false); });
    s.onClick(door.value("box").toString(), [=] { self.unload(); });
    // Only on request does the screen-wide MouseMove show the closed door again, so the door stays
    // open just while the pointer is over it.
    if (door.value("bareMoveCloses").toBool())
        s.on(rt::Event::MouseMove, [=] { closed->setVisible(true); });
}

void exitsEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services&) {
    attachExits(s, data);
}

} // namespace screens
