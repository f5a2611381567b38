/*
 * Keeps every armed timer as an entry in an unordered vector, each with its interval, next due
 * time and a sequence number. arm and disarm edit that vector and call notify when it changes.
 * nextDue scans it for the earliest due time. runUntil repeatedly picks the earliest entry due
 * within the limit, moves it one interval on and gives it a fresh sequence number before calling
 * the handler, and stops when no entry is due.
 */
#include "scheduler.h"

#include <algorithm>

namespace rt {

void Scheduler::arm(Control* timer, int intervalMs) {
    // Disarming first means re-arming a timer replaces its entry instead of adding a second one. A
    // non-positive interval leaves the timer disarmed; disarm has already notified if it was
    // armed.
    disarm(timer);
    if (intervalMs <= 0) return;
    // The sequence number breaks ties. For example, two timers armed in turn at 100 with interval
    // 50 are both due at 150, and the first one armed fires first.
    entries_.push_back({timer, intervalMs, clock_.now() + intervalMs, nextOrder_++});
    notify();
}

void Scheduler::disarm(const Control* timer) {
    auto it = std::remove_if(entries_.begin(), entries_.end(),
                             [timer](const Entry& e) { return e.timer == timer; });
    // Notifies only when an entry was actually removed.
    if (it == entries_.end()) return;
    entries_.erase(it, entries_.end());
    notify();
}

bool Scheduler::isArmed(const Control* timer) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [timer](const Entry& e) { return e.timer == timer; });
}

std::optional<qint64> Scheduler::nextDue() const {
    if (entries_.empty()) return std::nullopt;
    qint64 best = entries_.front().due;
    for (const auto& e : entries_)
        best = std::min(best, e.due);
    return best;
}

int Scheduler::runUntil(qint64 until, const std::function<void(Control&)>& fire,
                        VirtualClock* moveClock) {
    int ticks = 0;
    for (;;) {
        auto next = entries_.end();
        // The vector is scanned again on every pass because the previous handler may have armed or
        // disarmed timers, which would invalidate any iterator kept from before.
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->due > until) continue;
            if (next == entries_.end() || it->due < next->due ||
                (it->due == next->due && it->order < next->order))
                next = it;
        }
        if (next == entries_.end()) break;
        if (moveClock) moveClock->set(next->due);
        Control* timer = next->timer;
        qint64 now = clock_.now();
        // Re-arm before the handler runs, so that the handler's own changes
        // (disable, re-enable for a fresh interval) win.
        next->due += next->interval;
        // Missed ticks are skipped, not replayed. With interval 100, due 1000 and a real clock
        // reading 1350, due becomes 1100; since that is not after 1350, it becomes 1450.
        if (next->due <= now) next->due = now + next->interval;
        // The fresh number puts this timer behind any timer it ties with at its new due time.
        next->order = nextOrder_++;
        ++ticks;
        fire(*timer);
    }
    // Notifies once per run, even when no tick fired.
    notify();
    return ticks;
}

} // namespace rt
