// Figures for the video player, in real windows (run under a display, e.g.
// bench/run starts a virtual one, with a sound server if there is one):
//  - in the program, from the click on an entry of the video menu to the
//    first frame of its video window on the display, for the first window of
//    a session and for later ones (medians);
//  - resident memory after opening and closing a video window 50 times;
//  - processor while a clip plays, and once its window is closed.
// The sound service is made and has played a sound first, as the home
// screen's music does before any video window can be opened.
//   video_bench APPDIR
#include "app/program.h"
#include "measure.h"
#include "services/desktop.h"
#include "support/video_rig.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

using bench::median;
using bench::processorShare;
using bench::residentMb;
using testing_support::spin;

const QStringList kClips{"v\\acc.mpg",   "v\\coran.wmv",  "v\\contraceptif2.mpg",
                         "v/mouja1.mpg", "v\\oursin.wmv", "v\\minikhssabta3chich.mpg"};

// One session of the program on its video menu: prints the first-frame
// times of the windows its entries open, the first one first.
int session(const QString& appDir) {
    app::Program program(appDir, appDir);
    if (!program.start()) return 1;
    rt::Runtime& runtime = program.runtime();
    // As a pupil comes to it: the home screen and its music first.
    spin(700);
    runtime.show(*runtime.screen("aceuil2"));
    spin(1000);
    runtime.show(*runtime.screen("btawalod"));
    spin(1500);
    struct Entry {
        const char* button;
        const char* window;
    };
    for (Entry e : {Entry{"ARButton1", "bicoran"}, Entry{"ARButton3", "biaynaianmjanin"},
                    Entry{"ARButton4", "biaccouchement"}, Entry{"ARButton6", "bcontraceptif"},
                    Entry{"ARButton1", "bicoran"}}) {
        rt::Screen& menu = *runtime.screen("btawalod");
        rt::Screen& video = *runtime.screen(e.window);
        rt::Rect box = menu.control(e.button)->absoluteBox();
        rt::Point centre{box.left + box.width / 2, box.top + box.height / 2};
        auto first = testing_support::firstFrame(
            [&] {
                runtime.pointerPress(menu, centre, rt::kLeftButton);
                runtime.pointerRelease(menu, centre, rt::kLeftButton);
            },
            [&] { return static_cast<QWidget*>(program.view().surfaceOf(video)); });
        std::printf("%lld ", first.seen);
        spin(300);
        runtime.unload(video);
        spin(500);
    }
    std::printf("\n");
    return 0;
}

int memoryAndProcessor() {
    testing_support::VideoRig rig(kClips);
    // Each kind of clip once first: the media framework loads the demuxer
    // and decoders of a format on its first use, and keeps them.
    double beforeAny = residentMb();
    for (int clip = 0; clip < int(kClips.size()); ++clip) {
        rig.open(clip);
        spin(500);
        rig.close(clip);
        spin(200);
    }
    spin(500);
    double start = residentMb();
    const int rounds = qEnvironmentVariableIntValue("VIDEO_BENCH_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("VIDEO_BENCH_ROUNDS")
                           : 50;
    for (int round = 0; round < rounds; ++round) {
        rig.open(round % kClips.size());
        spin(100);
        rig.close(round % kClips.size());
    }
    spin(1000);
    double after = residentMb();
    std::printf("opening and closing a video window %d times: resident memory %.1f MB -> %.1f MB "
                "(%+.1f MB; %.1f MB before the first window of each kind of clip)\n",
                rounds, start, after, after - start, beforeAny);
    std::fflush(stdout);

    rig.open(0);
    spin(1000);
    double playing = processorShare(5000);
    rig.close(0);
    spin(1000);
    double closed = processorShare(5000);
    std::printf("processor while a clip plays: %.1f%% of one core; once it is closed: %.1f%%\n",
                playing, closed);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    QString part = qEnvironmentVariable("VIDEO_BENCH_PART");
    if (part == "session") return session(QDir::currentPath());
    if (part == "memory") {
        svc::QtSound sound(QDir::currentPath());
        sound.prepare();
        sound.play("\\CLICK.wav");
        spin(500);
        return memoryAndProcessor();
    }

    // Each session in a fresh process: the first window pays for what the
    // media framework loads on first use.
    std::vector<double> first, later;
    for (int run = 0; run < 5; ++run) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VIDEO_BENCH_PART", "session");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QDir::currentPath()});
        child.waitForFinished(120000);
        QList<QByteArray> times = child.readAllStandardOutput().trimmed().split(' ');
        if (times.size() < 2) continue;
        first.push_back(times[0].toDouble());
        for (int i = 1; i < times.size(); ++i)
            later.push_back(times[i].toDouble());
    }
    std::printf("from the click on a video menu entry to the first frame on the display: first "
                "window %.0f ms, later windows %.0f ms (medians of %zu and %zu)\n",
                median(first), median(later), first.size(), later.size());
    std::fflush(stdout);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VIDEO_BENCH_PART", "memory");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    child.start(QCoreApplication::applicationFilePath(), {QDir::currentPath()});
    child.waitForFinished(300000);
    return 0;
}
