// The real movie player, under a virtual X display: a generated lesson
// movie draws a picture; a missing or unreadable one leaves the page black.
#include "support/printers.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

int colours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

TEST(FlashPlayer, AMovieDrawsAndAMissingOneStaysBlack) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "needs Xvfb";
    QString app = qEnvironmentVariable("COURSEWARE_APP_DIR");
    QTemporaryDir out;
    QFile corrupt(out.filePath("corrupt.swf"));
    corrupt.open(QIODevice::WriteOnly);
    corrupt.write(QByteArray(3000, '\x5a'));
    corrupt.close();

    QProcess xvfb;
    xvfb.start("Xvfb", {":84", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb.waitForStarted());
    for (int i = 0; i < 50 && !QFile::exists("/tmp/.X11-unix/X84"); ++i)
        QThread::msleep(100);
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", ":84");
    env.remove("QT_QPA_PLATFORM");
    env.insert("COURSEWARE_PROGRAM_DIR", app);
    probe.setProcessEnvironment(env);
    probe.start(
        qEnvironmentVariable("FLASH_PROBE"),
        {out.path(), app + "/swf/b8/abr1.swf", app + "/swf/nowhere.swf", corrupt.fileName()});
    bool finished = probe.waitForFinished(120000);
    QString said = QString::fromUtf8(probe.readAllStandardOutput());
    xvfb.kill();
    xvfb.waitForFinished();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(said.contains("movie 1 ready_ms=")) << said.toStdString();
    EXPECT_TRUE(said.contains("movie 2 failed")) << said.toStdString();
    EXPECT_GT(colours(QImage(out.filePath("1.png"))), 30) << "the movie's picture";
    for (const char* black : {"2.png", "3.png"}) {
        QImage image(out.filePath(black));
        ASSERT_FALSE(image.isNull()) << black;
        EXPECT_EQ(colours(image), 1) << black;
        EXPECT_EQ(image.pixel(400, 250), qRgb(0, 0, 0)) << black;
    }
}

TEST(FlashPlayer, ACrashedRendererLoadsItsMovieAgain) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "needs Xvfb";
    QString app = qEnvironmentVariable("COURSEWARE_APP_DIR");
    QTemporaryDir out;
    QProcess xvfb;
    xvfb.start("Xvfb", {":85", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb.waitForStarted());
    for (int i = 0; i < 50 && !QFile::exists("/tmp/.X11-unix/X85"); ++i)
        QThread::msleep(100);
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", ":85");
    env.remove("QT_QPA_PLATFORM");
    env.insert("COURSEWARE_PROGRAM_DIR", app);
    env.insert("FLASH_PROBE_CRASH", "1");
    probe.setProcessEnvironment(env);
    probe.start(qEnvironmentVariable("FLASH_PROBE"), {out.path(), app + "/swf/b7/meta1.swf"});
    bool finished = probe.waitForFinished(120000);
    QString said = QString::fromUtf8(probe.readAllStandardOutput());
    xvfb.kill();
    xvfb.waitForFinished();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(said.contains("movie 1 reloaded_ms=")) << said.toStdString();
    EXPECT_GT(colours(QImage(out.filePath("1.png"))), 30) << "the movie is back";
}

} // namespace
