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
#include <gtest/gtest.h>

namespace {

// A movie whose first frame asks to open a web page in place of itself and
// a local file in a new window, on a green background.
QByteArray escapingMovie() {
    auto tag = [](int code, const QByteArray& body) {
        QByteArray t;
        quint16 head = quint16((code << 6) | 63);
        t.append(char(head & 0xff)).append(char(head >> 8));
        quint32 n = quint32(body.size());
        for (int i = 0; i < 4; ++i)
            t.append(char((n >> (8 * i)) & 0xff));
        return t + body;
    };
    auto getUrl = [](const QByteArray& url, const QByteArray& target) {
        QByteArray payload = url + '\0' + target + '\0';
        QByteArray a;
        a.append(char(0x83)).append(char(payload.size() & 0xff)).append(char(payload.size() >> 8));
        return a + payload;
    };
    // Frame 8000 x 6000 twips: 5 bits of size (16), four 16-bit values.
    QByteArray rect = QByteArray::fromHex("800000fa000000bb80");
    QByteArray body = rect + QByteArray::fromHex("000c0a00"); // 12 frames a second, 10 frames
    body += tag(9, QByteArray::fromHex("008000"));            // green background
    body += tag(12, getUrl("http://example.invalid/escape.html", "_self") +
                        getUrl("file:///etc/hostname", "_blank") + QByteArray(1, '\0'));
    body += tag(1, {}) + tag(1, {}) + tag(0, {});
    QByteArray swf = "FWS";
    swf.append(char(6));
    quint32 size = quint32(8 + body.size());
    for (int i = 0; i < 4; ++i)
        swf.append(char((size >> (8 * i)) & 0xff));
    return swf + body;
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
