// The real sound path: the sound service plays through Qt Multimedia into a
// PulseAudio null sink, and what reaches the sink's monitor is recorded.
#include "services/desktop.h"
#include "support/real_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <gtest/gtest.h>

namespace {

void spin(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

using testing_support::levels;
using testing_support::NullSink;

TEST(SoundPath, MusicReachesTheSinkAndANewSoundCutsIt) {
    NullSink sink;
    if (!sink.ready()) GTEST_SKIP() << "no PulseAudio here";
    qputenv("PULSE_SERVER", sink.address().toUtf8());
    QString appDir = qEnvironmentVariable("COURSEWARE_APP_DIR");
    ASSERT_TRUE(QFile::exists(appDir + "/m1.wav")) << appDir.toStdString();

    qint64 cutAt = 0;
    std::vector<double> dB = testing_support::recordWhile(
        sink,
        [&] {
            svc::QtSound sound(appDir);
            sound.prepare();
            spin(500);
            QElapsedTimer clock;
            clock.start();
            sound.play("\\m1.wav");
            spin(2500);
            cutAt = clock.elapsed();
            sound.play("\\CLICK.wav");
            spin(2500);
        },
        0);
    std::string trace;
    for (double v : dB)
        trace += std::to_string(int(v)) + " ";
    RecordProperty("levels", trace);
    ASSERT_GT(dB.size(), 20u) << trace;
    // Capture starts late and in bursts: look at the loudest part of the
    // music, then at the second after the click, when the music would still play.
    double loudest = *std::max_element(dB.begin(), dB.end());
    EXPECT_GT(loudest, -30) << "the music was heard: " << trace;
    int playing = 0;
    for (double v : dB)
        playing += v > -40;
    EXPECT_GE(playing, 8) << "at least 0.8 s of music";
    // The recording ends about 2.5 s after the click; m1 lasts 7 s. Its last
    // second must be silent.
    int tail = 0;
    for (std::size_t i = dB.size() - 10; i < dB.size(); ++i)
        tail += dB[i] > -50;
    EXPECT_EQ(tail, 0) << "the click cut the music (cut at " << cutAt << " ms): " << trace;
}

} // namespace
