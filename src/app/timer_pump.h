/*
 * Keeps one single-shot precise QTimer set for the runtime scheduler's next due time: its timeout
 * runs the due timers and sets it again, and any change in the scheduler sets it again too. The
 * destructor clears the scheduler callback, so the scheduler does not call into a destroyed pump.
 */
#pragma once

#include "runtime/runtime.h"

#include <QObject>
#include <QTimer>

namespace app {

// Wakes the event loop when the runtime's next timer tick is due.
class TimerPump : public QObject {
public:
    explicit TimerPump(rt::Runtime& runtime) : runtime_(runtime) {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            runtime_.runDueTimers();
            rearm();
        });
        runtime_.scheduler().onChanged([this] { rearm(); });
        rearm();
    }
    ~TimerPump() override { runtime_.scheduler().onChanged({}); }

private:
    void rearm() {
        auto due = runtime_.scheduler().nextDue();
        if (!due) {
            timer_.stop();
            return;
        }
        qint64 wait = std::max<qint64>(0, *due - runtime_.clock().now());
        // An overdue tick fires at once, and the wait is capped at 2^30 ms so it fits in an int.
        timer_.start(int(std::min<qint64>(wait, 1 << 30)));
    }

    rt::Runtime& runtime_;
    QTimer timer_;
};

} // namespace app
