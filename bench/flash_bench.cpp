// Figures for the lesson movie player, in a real window (run under a
// display, e.g. bench/run starts a virtual one):
//  - time to the first movie frame, for the first page of a run and for a
//    sibling page (median of several runs);
//  - total memory (proportional set size of the program and all its
//    WebEngine processes) with 1, 3 and 9 pages loaded;
//  - processor time (all processes) with one page on view, alone and with
//    five covered pages.
//   flash_bench APPDIR
#include "measure.h"
#include "services/flash_loader.h"
#include "support/player_controls.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

using bench::median;
using bench::processorShare;
using bench::spin;

QString appDir;

// This process and every process below it.
std::vector<int> family() {
    std::vector<int> out{int(getpid())};
    for (bool grew = true; grew;) {
        grew = false;
        for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
            bool ok = false;
            int pid = entry.toInt(&ok);
            if (!ok || std::find(out.begin(), out.end(), pid) != out.end()) continue;
            QFile stat("/proc/" + entry + "/stat");
            if (!stat.open(QIODevice::ReadOnly)) continue;
            QList<QByteArray> f = stat.readAll().split(')').value(1).split(' ');
            int parent = f.value(2).toInt();
            if (std::find(out.begin(), out.end(), parent) != out.end()) {
                out.push_back(pid);
                grew = true;
            }
        }
    }
    return out;
}

double pssMb() {
    double kb = 0;
    for (int pid : family()) {
        QFile f(QString("/proc/%1/smaps_rollup").arg(pid));
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("Pss:")) kb += line.simplified().split(' ').value(1).toDouble();
    }
    return kb / 1024;
}

const QStringList kMovies{"swf/b8/abr1.swf", "swf/b8/abr2.swf", "swf/b8/abr3.swf",
                          "swf/b8/abr4.swf", "swf/b8/abr5.swf", "swf/b8/abr6.swf",
                          "swf/b9/9t1.swf",  "swf/b9/9t2.swf",  "swf/b9/9t3.swf"};

// A page: a full-size window area holding one player, shown over the others.
struct Page {
    QWidget* holder;
    QWidget* player;
};

Page open(svc::FlashPlayers& players, rt::ControlHandle control, QWidget& window,
          const QString& movie, qint64* readyMs) {
    QElapsedTimer clock;
    clock.start();
    auto* holder = new QWidget(&window);
    holder->setGeometry(window.rect());
    players.setMovie(control, QDir(appDir).filePath(movie));
    QWidget* player = players.widget(control, holder);
    if (!player) return {holder, holder};
    player->setGeometry(holder->rect());
    holder->show();
    holder->raise();
    while (player->property("movieState").toString().isEmpty() && clock.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    if (readyMs) *readyMs = clock.elapsed();
    return {holder, player};
}

} // namespace

int main(int argc, char** argv) {
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    appDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();

    if (qEnvironmentVariable("FLASH_BENCH_PART") != "memory") {
        // Each run in a fresh process: the first page pays for starting WebEngine.
        std::vector<double> first, sibling;
        for (int run = 0; run < 5; ++run) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("FLASH_BENCH_PART", "memory");
            env.insert("FLASH_BENCH_TIMES_ONLY", "1");
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {appDir});
            child.waitForFinished(120000);
            QList<QByteArray> times = child.readAllStandardOutput().trimmed().split(' ');
            if (times.size() < 2) continue;
            first.push_back(times[0].toDouble());
            for (int i = 1; i < times.size(); ++i)
                sibling.push_back(times[i].toDouble());
        }
        if (first.empty()) return 1;
        std::printf("time to the first movie frame: first page %.0f ms, sibling page %.0f ms "
                    "(medians of %zu and %zu)\n",
                    median(first), median(sibling), first.size(), sibling.size());
        std::fflush(stdout);
    }
    if (qEnvironmentVariable("FLASH_BENCH_PART") != "memory" &&
        !qEnvironmentVariableIsSet("FLASH_BENCH_TIMES_ONLY")) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("FLASH_BENCH_PART", "memory");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        child.start(QCoreApplication::applicationFilePath(), {appDir});
        child.waitForFinished(300000);
        return 0;
    }

    svc::FlashModule players(appDir, appDir);
    testing_support::FlashControls controls(int(kMovies.size()));
    QWidget window;
    window.setGeometry(0, 0, 1000, 620);
    window.show();
    spin(300);
    std::vector<Page> pages;
    if (qEnvironmentVariableIsSet("FLASH_BENCH_TIMES_ONLY")) {
        for (int i = 0; i < 4; ++i) {
            qint64 ms = 0;
            pages.push_back(open(players, controls[i], window, kMovies[i], &ms));
            std::printf("%lld ", ms);
            if (pages.size() > 1) pages[pages.size() - 2].holder->hide();
        }
        std::printf("\n");
        return 0;
    }
    for (int count : {1, 3, 9}) {
        while (int(pages.size()) < count) {
            if (!pages.empty()) pages.back().holder->hide(); // covered by the next page
            pages.push_back(
                open(players, controls[int(pages.size())], window, kMovies[pages.size()], nullptr));
        }
        spin(3000);
        std::printf("memory with %d page%s loaded: %.0f MB (all processes)\n", count,
                    count > 1 ? "s" : "", pssMb());
        std::fflush(stdout);
    }
    // One page on view and five covered.
    while (pages.size() > 6) {
        players.release(controls[int(pages.size()) - 1]);
        delete pages.back().holder;
        pages.pop_back();
    }
    pages.back().holder->show();
    spin(3000);
    double six = processorShare(10000, family);
    // The same page on view alone.
    for (std::size_t i = 0; i + 1 < pages.size(); ++i) {
        players.release(controls[int(i)]);
        delete pages[i].holder;
    }
    pages.erase(pages.begin(), pages.end() - 1);
    spin(3000);
    double one = processorShare(10000, family);
    std::printf("processor: one page on view %.0f%% of one core; with five covered pages %.0f%%, "
                "%.1f%% for each covered page\n",
                one, six, (six - one) / 5);
    pages.resize(1);
    return 0;
}
