#pragma once

// What the benchmarks measure with: the event loop run for a while, as the
// program's own loop would run, and the processor time, resident memory and
// share of one core of this process (or of the processes given).
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <unistd.h>
#include <vector>

namespace bench {

inline void spin(int ms) {
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Processor seconds (user and system) used so far by the processes given.
inline double cpuSeconds(const std::vector<int>& pids = {int(getpid())}) {
    double ticks = 0;
    for (int pid : pids) {
        QFile stat(QString("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        QList<QByteArray> f = stat.readAll().split(')').value(1).split(' ');
        ticks += f.value(12).toDouble() + f.value(13).toDouble(); // utime, stime
    }
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// Share of one core, in percent, used over ms milliseconds of the event
// loop by the processes that pids() names (this one by default).
inline double processorShare(int ms, const std::function<std::vector<int>()>& pids = {}) {
    auto which = [&] { return pids ? pids() : std::vector<int>{int(getpid())}; };
    double before = cpuSeconds(which());
    QElapsedTimer wall;
    wall.start();
    spin(ms);
    return 100 * (cpuSeconds(which()) - before) / (double(wall.elapsed()) / 1000.0);
}

inline double residentMb() {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.simplified().split(' ').value(1).toDouble() / 1024;
    return 0;
}

inline double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace bench
