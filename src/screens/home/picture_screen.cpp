/*
 * Builds picture screens from a "pictureScreen" section: every listed close control unloads the
 * screen on click, and each chain's timers and frames go to attachTimerChain as they stand.
 * pictureScreenProblems reads the same chains and reports those whose timers and frames cannot
 * pair.
 */
#include "picture_screen.h"

#include "screens/timer_chain.h"

#include <QJsonArray>

namespace screens {

namespace {

QStringList namesOf(const QJsonValue& v) {
    QStringList out;
    for (const QJsonValue& n : v.toArray())
        out << n.toString();
    return out;
}

// Each frame is a list of control names; a chain without "frames" gives an empty vector.
std::vector<QStringList> framesOf(const QJsonObject& chain) {
    std::vector<QStringList> out;
    for (const QJsonValue& f : chain.value("frames").toArray())
        out.push_back(namesOf(f));
    return out;
}

} // namespace

QStringList pictureScreenProblems(const ScreenData& data) {
    QStringList out;
    const QJsonObject section = data.json.value("pictureScreen").toObject();
    for (const QJsonValue& c : section.value("chains").toArray()) {
        const QStringList timers = namesOf(c.toObject().value("timers"));
        // Example: three timers with two frames is reported, and so is a chain with no timers at
        // all.
        if (timers.isEmpty() || int(framesOf(c.toObject()).size()) != timers.size())
            out << QString("%1: a timer chain needs one frame for each timer").arg(data.name);
    }
    return out;
}

void pictureScreenEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services&) {
    const QJsonObject section = data.json.value("pictureScreen").toObject();
    const rt::ScreenRef self = s.self();
    for (const QString& close : namesOf(section.value("closes")))
        s.onClick(close, [=] { self.unload(); });
    for (const QJsonValue& c : section.value("chains").toArray())
        attachTimerChain(s, namesOf(c.toObject().value("timers")), framesOf(c.toObject()));
}

} // namespace screens
