// The real video player in video windows, under a virtual X display and a
// private sound server: clips are seen moving and heard, a feedback sound
// does not cut them, a window shown again starts its clip again, and a clip
// that is missing or cannot be read leaves an idle player and no message.
#include "support/printers.h"
#include "support/real_run.h"

#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using testing_support::levels;
using testing_support::NullSink;
using testing_support::runOnDisplay;

struct Shown {
    int firstFrameMs = -2; // -2: no line for this window
    int positionMs = -1;
    QString time, state;
    bool playable = false;
    int dialogs = -1;
};

// The probe's line for each window, in order.
std::vector<Shown> windows(const QString& said) {
    std::vector<Shown> out;
    QRegularExpression line("clip (\\d+) first_frame_ms=(-?\\d+) position_ms=(-?\\d+) "
                            "time=(\\S*) state=(\\w+) playable=(\\d) dialogs=(\\d+)");
    for (auto it = line.globalMatch(said); it.hasNext();) {
        auto m = it.next();
        out.push_back({m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4), m.captured(5),
                       m.captured(6) == "1", m.captured(7).toInt()});
    }
    return out;
}

// The picture of a window grab: all of it but the control bar at the bottom.
QImage picture(const QString& file) {
    QImage shot(file);
    return shot.isNull() ? shot : shot.copy(0, 0, shot.width(), shot.height() * 8 / 10);
}

int colours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

int changedPixels(const QImage& a, const QImage& b) {
    int changed = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); y += 2)
        for (int x = 0; x < std::min(a.width(), b.width()); x += 2)
            changed += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 24;
    return changed;
}

bool ready() {
    return !QStandardPaths::findExecutable("Xvfb").isEmpty();
}

TEST(VideoPlayer, ClipsAreSeenMovingAndHeardAndAFeedbackSoundDoesNotCutThem) {
    if (!ready()) GTEST_SKIP() << "needs Xvfb";
    NullSink sink;
    if (!sink.ready()) GTEST_SKIP() << "no PulseAudio here";
    QString app = qEnvironmentVariable("COURSEWARE_APP_DIR");
    QTemporaryDir out;
    QString said;
    std::vector<double> dB = testing_support::recordWhile(
        sink,
        [&] {
            // MPEG-1 and Windows Media; the first window shown again at the end.
            said = runOnDisplay(qEnvironmentVariable("VIDEO_PROBE"),
                                {out.path(), "v\\acc.mpg", "v\\coran.wmv", "v\\acc.mpg"},
                                {{"PULSE_SERVER", sink.address()},
                                 {"VIDEO_PROBE_FEEDBACK", "1"},
                                 {"VIDEO_PROBE_HOLD_MS", "1500"}},
                                app);
        },
        10000);

    std::vector<Shown> shown = windows(said);
    ASSERT_EQ(shown.size(), 3u) << said.toStdString();
    for (int n = 1; n <= 3; ++n) {
        const Shown& w = shown[n - 1];
        SCOPED_TRACE(n);
        EXPECT_GE(w.firstFrameMs, 0);
        EXPECT_EQ(w.state, "playing") << "the feedback sound did not stop it";
        EXPECT_TRUE(w.playable);
        EXPECT_EQ(w.dialogs, 0);
        // Elapsed and total time: about 12 s in all, 1.5 s or so gone.
        EXPECT_TRUE(w.time == "0:01/0:11" || w.time == "0:01/0:12") << w.time.toStdString();
        QImage a = picture(out.filePath(QString("%1-a.png").arg(n)));
        QImage b = picture(out.filePath(QString("%1-b.png").arg(n)));
        ASSERT_FALSE(a.isNull());
        EXPECT_GT(colours(a), 20) << "a picture, not black";
        EXPECT_GT(changedPixels(a, b), 50) << "it moves";
    }
    EXPECT_LT(shown[2].positionMs, 2500) << "shown again, it starts from the beginning";

    std::string trace;
    int longest = 0, run = 0;
    for (double v : dB) {
        trace += std::to_string(int(v)) + " ";
        run = v > -45 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    RecordProperty("levels", trace);
    // Each window plays about 3.7 s, and the feedback sound comes 1.5 s in:
    // the clip is heard on past it.
    ASSERT_GE(dB.size(), 100u) << "the recording stopped short: " << trace;
    EXPECT_GE(longest, 28) << trace;
}

TEST(VideoPlayer, AMissingOrUnreadableClipLeavesAnIdlePlayerWithoutAMessage) {
    if (!ready()) GTEST_SKIP() << "needs Xvfb";
    QString app = qEnvironmentVariable("COURSEWARE_APP_DIR");
    QTemporaryDir out, elsewhere;
    QFile corrupt(elsewhere.filePath("corrupt.mpg"));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    QByteArray noise(40000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + (i >> 5) * 104729) & 0xff);
    corrupt.write(noise);
    corrupt.close();
    // Without OpenGL, as on a remote display; the path with a forward slash.
    // The seek bar is tried on the clip that plays.
    QString said =
        runOnDisplay(qEnvironmentVariable("VIDEO_PROBE"),
                     {out.path(), "v/mouja1.mpg", "v\\nowhere.mpg", corrupt.fileName()},
                     {{"QT_XCB_GL_INTEGRATION", "none"}, {"VIDEO_PROBE_SEEK", "1"}}, app);
    std::vector<Shown> shown = windows(said);
    ASSERT_EQ(shown.size(), 3u) << said.toStdString();
    EXPECT_GE(shown[0].firstFrameMs, 0);
    EXPECT_EQ(shown[0].state, "playing");
    // Pressed at three quarters and dragged back to the half: the clip goes
    // to its middle and the time shows it.
    QRegularExpression seeked("clip 1 seeked_to_ms=(\\d+) of_ms=(\\d+) time=(\\S*)");
    auto m = seeked.match(said);
    ASSERT_TRUE(m.hasMatch()) << said.toStdString();
    double along = m.captured(1).toDouble() / m.captured(2).toDouble();
    EXPECT_GT(along, 0.45) << said.toStdString();
    EXPECT_LT(along, 0.62) << said.toStdString();
    EXPECT_TRUE(m.captured(3).startsWith(
        QString("0:%1/").arg(m.captured(1).toInt() / 1000, 2, 10, QChar('0'))))
        << said.toStdString();
    // An idle player's bar takes no seek.
    for (int n : {2, 3})
        EXPECT_TRUE(said.contains(QString("clip %1 seeked_to_ms=0 of_ms=0 time=0:00/0:00").arg(n)))
            << said.toStdString();
    for (int n : {2, 3}) {
        const Shown& w = shown[n - 1];
        SCOPED_TRACE(n);
        EXPECT_EQ(w.firstFrameMs, -1);
        EXPECT_EQ(w.state, "stopped");
        EXPECT_FALSE(w.playable) << "an idle player";
        EXPECT_EQ(w.time, "0:00/0:00");
        EXPECT_EQ(w.dialogs, 0) << "no message";
        QImage window(out.filePath(QString("%1-b.png").arg(n)));
        ASSERT_FALSE(window.isNull()) << "the window is open";
        EXPECT_EQ(colours(picture(out.filePath(QString("%1-b.png").arg(n)))), 1) << "black";
    }
}

} // namespace
