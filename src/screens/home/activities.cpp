/*
 * Checks and wires the activities page from its "activities" section. Each entry binds its button
 * either to showing its screen above the page, or, for an overHome entry, to closing the page and
 * opening the clip over the home screen. activitiesProblems reads the same entries and only
 * collects complaint strings.
 */
#include "activities.h"

#include "home.h"

#include <QJsonArray>
#include <QSet>

namespace screens {

QStringList activitiesProblems(const ScreenData& data) {
    QStringList out;
    QSet<QString> screens;
    const QJsonObject section = data.json.value("activities").toObject();
    for (const QJsonValue& v : section.value("entries").toArray()) {
        const QJsonObject e = v.toObject();
        const QString shows = e.value("shows").toString();
        if (e.value("button").toString().isEmpty() || shows.isEmpty())
            out << QString("%1: an entry needs its button and its screen").arg(data.name);
        // The set holds every screen seen so far, so each repeat of a screen after its first entry
        // is reported once.
        if (screens.contains(shows)) out << QString("%1: %2 has two entries").arg(data.name, shows);
        screens.insert(shows);
        if (e.value("overHome").toBool() && shows != kClipOverHome)
            out << QString("%1: only %2 opens over the home screen").arg(data.name, kClipOverHome);
    }
    return out;
}

void activitiesEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services&) {
    const QJsonObject section = data.json.value("activities").toObject();
    const rt::ScreenRef self = s.self();
    s.onClick(section.value("close").toString(), [=] { self.unload(); });
    for (const QJsonValue& v : section.value("entries").toArray()) {
        const QJsonObject e = v.toObject();
        const QString button = e.value("button").toString();
        // clipOverHome is built at setup, once for each such entry; the click unloads this page
        // before running it, so the clip opens over the home screen rather than over the page.
        if (e.value("overHome").toBool()) {
            const std::function<void()> open = clipOverHome(s);
            s.onClick(button, [=] {
                self.unload();
                open();
            });
        } else {
            const rt::ScreenRef target = s.screen(e.value("shows").toString());
            s.onClick(button, [=] { target.show(); });
        }
    }
}

} // namespace screens
