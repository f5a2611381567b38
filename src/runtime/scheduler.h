#pragma once

#include <QElapsedTimer>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

namespace rt {

class Control;

class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 now() const = 0; // milliseconds
};

class SteadyClock : public Clock {
public:
    SteadyClock() { timer_.start(); }
    qint64 now() const override { return timer_.elapsed(); }

private:
    QElapsedTimer timer_;
};

// Time that moves only when told to: tests and the scripted driver run every
// timer tick in order without waiting.
class VirtualClock : public Clock {
public:
    qint64 now() const override { return now_; }
    void set(qint64 ms) { now_ = ms; }

private:
    qint64 now_ = 0;
};

// All timers of all screens on one queue. The same ordering code serves the
// real clock and the virtual one.
class Scheduler {
public:
    explicit Scheduler(Clock& clock) : clock_(clock) {}

    Clock& clock() const { return clock_; }

    // Starts a fresh interval from now. A timer with no positive interval never ticks.
    void arm(Control* timer, int intervalMs);
    void disarm(const Control* timer);
    bool isArmed(const Control* timer) const;
    std::optional<qint64> nextDue() const;

    // Fires every tick due at or before `until`, earliest first; ties go in
    // the order the timers were armed. A virtual clock is moved to each tick's
    // time before it fires. A tick handler may arm, disarm or destroy timers.
    // A late real clock does not replay missed ticks: the next one comes a
    // whole interval later. Returns the number of ticks fired.
    int runUntil(qint64 until, const std::function<void(Control&)>& fire,
                 VirtualClock* moveClock = nullptr);

    // Called whenever the earliest due time may have changed, so that a real
    // event loop can re-arm its wake-up.
    void onChanged(std::function<void()> callback) { changed_ = std::move(callback); }

private:
    struct Entry {
        Control* timer;
        int interval;
        qint64 due;
        quint64 order;
    };
    void notify() const {
        if (changed_) changed_();
    }

    Clock& clock_;
    std::vector<Entry> entries_;
    quint64 nextOrder_ = 0;
    std::function<void()> changed_;
};

} // namespace rt
