/*
 * Binds frame animations from the "chains" section of a screen's data. Each timer's tick shows its
 * frame, hides the chain's other frames, and passes the turn on by leaving only the next timer
 * enabled. chainsEngine attaches the screen's exits first and then every chain. chainsProblems
 * reports chains whose timer and frame counts differ.
 */
#include "timer_chain.h"
#include "screens/screen_data.h"

#include "exits.h"

#include <QJsonArray>

namespace screens {

namespace {

std::vector<QStringList> framesOf(const QJsonObject& chain) {
    std::vector<QStringList> out;
    for (const QJsonValue& f : chain.value("frames").toArray())
        out.push_back(namesOf(f));
    return out;
}

} // namespace

void attachTimerChain(rt::ScreenSetup& s, const QStringList& timers,
                      const std::vector<QStringList>& frames) {
    std::vector<rt::ControlRef> timerRefs;
    for (const QString& t : timers)
        timerRefs.push_back(s.control(t));
    const int n = int(timers.size());
    // Only the first min(timers, frames) timers get handlers. With 3 timers and 2 frames, Timer3
    // gets none, yet Timer2's tick enables it.
    for (int i = 0; i < n && i < int(frames.size()); ++i) {
        std::vector<rt::ControlRef> shown, hidden;
        for (int j = 0; j < int(frames.size()); ++j)
            for (const QString& picture : frames[j])
                (j == i ? shown : hidden).push_back(s.control(picture));
        // The chain wraps: with 3 timers, Timer3's tick enables Timer1. A single timer names
        // itself and stays enabled.
        const QString next = timers[(i + 1) % n];
        s.on(timers[i], rt::Event::Timer, [=] {
            for (const auto& r : shown)
                r->setVisible(true);
            for (const auto& r : hidden)
                r->setVisible(false);
            // Every timer of the chain is set, the ticking one included, so only the timer named
            // next is left enabled.
            for (const auto& t : timerRefs)
                t->setEnabled(t.name() == next);
        });
    }
}

void chainsEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services&) {
    attachExits(s, data);
    for (const QJsonValue& c : data.json.value("chains").toArray())
        attachTimerChain(s, namesOf(c.toObject().value("timers")), framesOf(c.toObject()));
}

QStringList chainsProblems(const ScreenData& data) {
    QStringList out;
    for (const QJsonValue& c : data.json.value("chains").toArray()) {
        const QStringList timers = namesOf(c.toObject().value("timers"));
        // A chain with no timers is reported as well.
        if (timers.isEmpty() || int(framesOf(c.toObject()).size()) != timers.size())
            out << QString("%1: a timer chain needs one frame for each timer").arg(data.name);
    }
    return out;
}

} // namespace screens
