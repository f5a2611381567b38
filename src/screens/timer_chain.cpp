#include "timer_chain.h"

namespace screens {

void attachTimerChain(rt::ScreenSetup& s, const QStringList& timers,
                      const std::vector<QStringList>& frames) {
    std::vector<rt::ControlRef> timerRefs;
    for (const QString& t : timers)
        timerRefs.push_back(s.control(t));
    const int n = int(timers.size());
    for (int i = 0; i < n && i < int(frames.size()); ++i) {
        std::vector<rt::ControlRef> shown, hidden;
        for (int j = 0; j < int(frames.size()); ++j)
            for (const QString& picture : frames[j])
                (j == i ? shown : hidden).push_back(s.control(picture));
        const QString next = timers[(i + 1) % n];
        s.on(timers[i], rt::Event::Timer, [=] {
            for (const auto& r : shown)
                r->setVisible(true);
            for (const auto& r : hidden)
                r->setVisible(false);
            for (const auto& t : timerRefs)
                t->setEnabled(t.name() == next);
        });
    }
}

} // namespace screens
