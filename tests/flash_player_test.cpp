// The real movie player, under a virtual X display: a generated lesson
// movie draws a picture; a missing or unreadable one leaves the page black.
#include "support/printers.h"
#include "support/real_run.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QByteArray le(quint32 value, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
    return out;
}

// A tag of a movie file, in its long form.
QByteArray tag(int code, const QByteArray& body) {
    return le(quint16((code << 6) | 63), 2) + le(quint32(body.size()), 4) + body;
}

// A movie file of 8000 x 6000 twips at 12 frames a second from its tags.
QByteArray movieFile(int frames, const QByteArray& tags) {
    // The frame rectangle: 5 bits of size (16), four 16-bit values.
    QByteArray body = QByteArray::fromHex("800000fa000000bb80") + QByteArray::fromHex("000c") +
                      le(quint16(frames), 2) + tags + tag(0, {});
    return "FWS" + QByteArray(1, char(6)) + le(quint32(8 + body.size()), 4) + body;
}

// A movie whose first frame asks to open a web page in place of itself and
// a local file in a new window, on a green background.
QByteArray escapingMovie() {
    auto getUrl = [](const QByteArray& url, const QByteArray& target) {
        QByteArray payload = url + '\0' + target + '\0';
        return QByteArray(1, char(0x83)) + le(quint16(payload.size()), 2) + payload;
    };
    return movieFile(10, tag(9, QByteArray::fromHex("008000")) + // green background
                             tag(12, getUrl("http://example.invalid/escape.html", "_self") +
                                         getUrl("file:///etc/hostname", "_blank") +
                                         QByteArray(1, '\0')) +
                             tag(1, {}) + tag(1, {}));
}

// A movie on a blue background that sounds a 440 Hz tone, again and again,
// and stays on its one frame.
QByteArray soundingMovie() {
    const int rate = 22050;
    QByteArray samples;
    for (int i = 0; i < rate; ++i)
        samples += le(quint16(qint16(8000 * std::sin(2 * M_PI * 440 * i / rate))), 2);
    // Uncompressed little-endian PCM, 22 kHz, 16 bits, mono.
    QByteArray sound = le(1, 2) + QByteArray(1, char(0x3a)) + le(rate, 4) + samples;
    QByteArray start = le(1, 2) + QByteArray(1, char(0x04)) + le(1000, 2); // 1000 loops
    QByteArray stop = QByteArray::fromHex("0700"); // ActionStop, end of actions
    return movieFile(1, tag(9, QByteArray::fromHex("2050c0")) + tag(14, sound) + tag(15, start) +
                            tag(12, stop) + tag(1, {}));
}

int colours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

// Runs the movie probe on its own virtual display; returns what it printed,
// or nothing when it could not finish.
QString runProbe(const QStringList& args, QMap<QString, QString> extraEnv = {}) {
    extraEnv.insert("COURSEWARE_PROGRAM_DIR", qEnvironmentVariable("COURSEWARE_APP_DIR"));
    return testing_support::runOnDisplay(qEnvironmentVariable("FLASH_PROBE"), args, extraEnv);
}

TEST(FlashPlayer, AMovieDrawsAndAMissingOneStaysBlack) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "needs Xvfb";
    QString app = qEnvironmentVariable("COURSEWARE_APP_DIR");
    QTemporaryDir out;
    QFile corrupt(out.filePath("corrupt.swf"));
    corrupt.open(QIODevice::WriteOnly);
    corrupt.write(QByteArray(3000, '\x5a'));
    corrupt.close();
    QString said = runProbe(
        {out.path(), app + "/swf/b8/abr1.swf", app + "/swf/nowhere.swf", corrupt.fileName()});
    EXPECT_TRUE(said.contains("movie 1 ready_ms=")) << said.toStdString();
    EXPECT_TRUE(said.contains("movie 2 failed")) << said.toStdString();
    QImage played(out.filePath("1.png"));
    EXPECT_GT(colours(played), 30) << "the movie's picture";
    // Scaled to show all of it, the movie fills the rest of its box with its
    // own background, not with black bars.
    EXPECT_NE(played.pixel(400, 2), qRgb(0, 0, 0));
    EXPECT_NE(played.pixel(400, 497), qRgb(0, 0, 0));
    for (const char* black : {"2.png", "3.png"}) {
        QImage image(out.filePath(black));
        ASSERT_FALSE(image.isNull()) << black;
        EXPECT_EQ(colours(image), 1) << black;
        EXPECT_EQ(image.pixel(400, 250), qRgb(0, 0, 0)) << black;
    }
}

TEST(FlashPlayer, WithoutOpenGLMoviesAreDrawnInSoftware) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "needs Xvfb";
    QString app = qEnvironmentVariable("COURSEWARE_APP_DIR");
    QTemporaryDir out;
    QString said = runProbe({out.path(), app + "/swf/b8/abr1.swf", app + "/swf/b8/abr2.swf"},
                            {{"QT_XCB_GL_INTEGRATION", "none"}});
    EXPECT_TRUE(said.contains("movie 1 ready_ms=")) << said.toStdString();
    EXPECT_TRUE(said.contains("movie 2 ready_ms=")) << said.toStdString();
    for (const char* shot : {"1.png", "2.png"})
        EXPECT_GT(colours(QImage(out.filePath(shot))), 30) << shot;
}

TEST(FlashPlayer, ALinkLeadingOutsideTheFoldersIsRefused) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "needs Xvfb";
    QString movie = qEnvironmentVariable("COURSEWARE_APP_DIR") + "/swf/b8/abr1.swf";
    QTemporaryDir app, elsewhere, out;
    QDir(app.path()).mkdir("swf");
    ASSERT_TRUE(QFile::copy(movie, app.filePath("swf/inside.swf")));
    ASSERT_TRUE(QFile::copy(movie, elsewhere.filePath("secret.swf")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("secret.swf"), app.filePath("swf/outside.swf")));
    QString said =
        runProbe({out.path(), app.filePath("swf/inside.swf"), app.filePath("swf/outside.swf")},
                 {{"PROBE_APP_DIR", app.path()}});
    EXPECT_TRUE(said.contains("movie 1 ready_ms=")) << said.toStdString();
    EXPECT_TRUE(said.contains("movie 2 failed")) << said.toStdString();
    EXPECT_EQ(colours(QImage(out.filePath("2.png"))), 1) << "black: nothing was read";
}

TEST(FlashPlayer, ACoveredMoviePlaysOn) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "needs Xvfb";
    QString app = qEnvironmentVariable("COURSEWARE_APP_DIR");
    QTemporaryDir out;
    // The movie loops every five seconds: covered for half of that, it comes
    // back at the other end of its loop (a movie held still while covered
    // comes back a few frames on, about 6,000 pixels changed here).
    QString said =
        runProbe({out.path(), app + "/swf/b8/abr1.swf"}, {{"FLASH_PROBE_COVER_MS", "2500"}});
    ASSERT_TRUE(said.contains("movie 1 ready_ms=")) << said.toStdString();
    QImage before(out.filePath("1-before.png")), after(out.filePath("1-after.png"));
    ASSERT_EQ(before.size(), after.size());
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            QRgb a = before.pixel(x, y), b = after.pixel(x, y);
            changed += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b))}) > 25;
        }
    EXPECT_GT(changed, 10000);
}

TEST(FlashPlayer, AMovieIsHeard) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "needs Xvfb";
    testing_support::NullSink sink;
    if (!sink.ready()) GTEST_SKIP() << "no PulseAudio here";
    QTemporaryDir app, out;
    QFile movie(app.filePath("tone.swf"));
    ASSERT_TRUE(movie.open(QIODevice::WriteOnly));
    movie.write(soundingMovie());
    movie.close();
    QString said;
    std::vector<double> dB = testing_support::recordWhile(
        sink,
        [&] {
            said = runProbe({out.path(), movie.fileName()}, {{"PROBE_APP_DIR", app.path()},
                                                             {"PULSE_SERVER", sink.address()},
                                                             {"FLASH_PROBE_COVER_MS", "2500"}});
        },
        1500);
    ASSERT_TRUE(said.contains("movie 1 ready_ms=")) << said.toStdString();
    std::string trace;
    int longest = 0, run = 0;
    for (double v : dB) {
        trace += std::to_string(int(v)) + " ";
        run = v > -40 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    // A second on view before the page is covered. (Once it is covered, the
    // test's sound server stops rendering in about half the runs here, so
    // what follows is not asserted.)
    EXPECT_GE(longest, 8) << trace;
}

TEST(FlashPlayer, ACrashedRendererLoadsItsMovieAgain) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "needs Xvfb";
    QString app = qEnvironmentVariable("COURSEWARE_APP_DIR");
    QTemporaryDir out;
    QString said = runProbe({out.path(), app + "/swf/b7/meta1.swf"}, {{"FLASH_PROBE_CRASH", "1"}});
    EXPECT_TRUE(said.contains("movie 1 reloaded_ms=")) << said.toStdString();
    EXPECT_GT(colours(QImage(out.filePath("1.png"))), 30) << "the movie is back";
}

TEST(FlashPlayer, AMovieCannotLeaveItsPage) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "needs Xvfb";
    QTemporaryDir app, out;
    QFile movie(app.filePath("escape.swf"));
    movie.open(QIODevice::WriteOnly);
    movie.write(escapingMovie());
    movie.close();
    QString said = runProbe({out.path(), movie.fileName()}, {{"PROBE_APP_DIR", app.path()}});
    EXPECT_TRUE(said.contains("movie 1 ready_ms=")) << said.toStdString();
    // Still the movie's green page, not a page it asked for.
    QImage shot(out.filePath("1.png"));
    EXPECT_EQ(shot.pixel(400, 250), qRgb(0, 0x80, 0));
}

} // namespace
