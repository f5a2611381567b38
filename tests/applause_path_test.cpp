// The applause of the hen and rooster exercise through the real sound path:
// the program runs in a real window on a virtual X display and plays into a
// PulseAudio null sink; a pointer (xdotool) signs in, opens the Arabic menu
// and the exercise and places the nine pieces. What reaches the sink is
// recorded: the applause, once, and nothing before it.
#include "support/null_sink.h"
#include "support/printers.h"
#include "support/real_run.h"
#include "users/user_store.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using testing_support::NullSink;
using testing_support::recordWhile;
using testing_support::VirtualDisplay;

namespace {

struct Drop {
    int pieceX, pieceY, targetX, targetY; // twips, centres of the boxes
};

Drop drop(int pl, int pt, int pw, int ph, int tl, int tt, int tw, int th) {
    return {pl + pw / 2, pt + ph / 2, tl + tw / 2, tt + th / 2};
}

// The nine pieces onto their targets, the rooster piece (which starts its
// drag by itself) among them.
const std::vector<Drop> kDrops{
    drop(12600, 2400, 1830, 540, 5400, 600, 3015, 735),    // testes
    drop(13680, 1440, 705, 480, 7920, 3240, 1455, 735),    // rooster
    drop(13440, 4440, 975, 540, 8160, 6720, 1335, 495),    // hen
    drop(12720, 5400, 1710, 675, 840, 7320, 1935, 615),    // oviduct
    drop(13080, 8640, 1110, 555, 3120, 9600, 1455, 615),   // egg
    drop(12240, 9600, 3045, 690, 1800, 10680, 2895, 495),  // migration of the sperm cells
    drop(13080, 7560, 1200, 585, 6240, 9720, 1455, 495),   // ovum
    drop(13440, 3360, 930, 525, 8520, 9720, 3375, 495),    // ovary
    drop(13200, 6600, 1035, 435, 6000, 10680, 2055, 375)}; // ovulation

TEST(ApplausePath, TheNinthRightDropApplaudsOnceInARealWindow) {
    for (const char* tool : {"Xvfb", "xdotool"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << "needs " << tool;
    NullSink sink;
    if (!sink.ready()) GTEST_SKIP() << "no PulseAudio here";

    // Only the applause in the folder: the home screen's music and clicks
    // are missing and stay silent.
    QTemporaryDir app;
    ASSERT_TRUE(users::UserStore::create(app.filePath("Database.sqlite"), nullptr));
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("COURSEWARE_APP_DIR") + "/applause.wav",
                            app.filePath("applause.wav")));

    // The whole session, from the sign-in window to some seconds after the
    // last drop, is recorded; it runs again if the recording stopped short.
    qint64 lastDropAt = 0;
    auto session = [&] {
        VirtualDisplay display;
        if (!display.ready()) return;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display.name());
        env.insert("PULSE_SERVER", sink.address());
        env.insert("QT_XCB_GL_INTEGRATION", "none");
        env.remove("QT_QPA_PLATFORM");

        QProcess program;
        program.setProcessEnvironment(env);
        program.start(qEnvironmentVariable("COURSEWARE_EXE"), {"--app-dir", app.path()});
        if (!program.waitForStarted()) return;

        auto pointer = [&](QStringList args, int pause = 300) {
            QProcess xdotool;
            xdotool.setProcessEnvironment(env);
            xdotool.start("xdotool", args);
            xdotool.waitForFinished();
            QThread::msleep(pause);
        };
        auto waitFor = [&](const QString& title) {
            QProcess xdotool;
            xdotool.setProcessEnvironment(env);
            xdotool.start("xdotool", {"search", "--sync", "--onlyvisible", "--name", title});
            if (!xdotool.waitForFinished(30000)) xdotool.kill();
            QThread::msleep(300);
        };
        auto at = [](int twips) { return QString::number(twips / 15); };

        // Positions are design twips / 15 on a 1024 x 768 display.
        waitFor("^استقبال$");
        pointer({"mousemove", "351", "566", "click", "1"}, 1000); // sign-in "OK"
        pointer({"mousemove", "782", "351", "click", "1"});       // home: Arabic section
        waitFor("^Form1$");
        pointer({"mousemove", "427", "456", "click", "1"}, 1500); // the hen and rooster exercise
        QElapsedTimer clock;
        clock.start();
        for (std::size_t i = 0; i < kDrops.size(); ++i) {
            const Drop& d = kDrops[i];
            if (i + 1 == kDrops.size()) QThread::msleep(1500); // a silent stretch before the last
            pointer({"mousemove", at(d.pieceX), at(d.pieceY), "mousedown", "1"}, 150);
            pointer({"mousemove", at((d.pieceX + d.targetX) / 2), at((d.pieceY + d.targetY) / 2)},
                    100);
            pointer({"mousemove", at(d.targetX), at(d.targetY), "mouseup", "1"}, 200);
            // Across the bare background, as a pupil's pointer goes.
            pointer({"mousemove", "700", "40"}, 150);
        }
        lastDropAt = clock.elapsed();
        QThread::msleep(4500);
        program.kill();
        program.waitForFinished();
    };
    // The nine drops alone last some ten seconds.
    std::vector<double> dB = recordWhile(sink, session, 12000);

    std::string trace;
    for (double v : dB)
        trace += std::to_string(int(v)) + " ";
    RecordProperty("levels", trace);
    ASSERT_GT(dB.size(), 40u) << trace;
    double loudest = *std::max_element(dB.begin(), dB.end());
    EXPECT_GT(loudest, -30) << "the applause was heard: " << trace;
    // One stretch of sound (short dips inside the applause allowed), as
    // long as one applause of some 2.8 s: neither two nor a stray sound.
    int stretches = 0, loud = 0, quietRun = 100;
    for (double v : dB) {
        if (v > -45) {
            if (quietRun > 3) ++stretches;
            quietRun = 0;
            ++loud;
        } else {
            ++quietRun;
        }
    }
    EXPECT_EQ(stretches, 1) << "last drop at " << lastDropAt << " ms: " << trace;
    EXPECT_GE(loud, 15) << trace;
    EXPECT_LE(loud, 40) << trace;
}

} // namespace
