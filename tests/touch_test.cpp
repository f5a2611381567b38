// A finger on a touch screen places a labelling piece exactly as the mouse
// does: a real window on a virtual display, touch events synthesized.
#include "support/helpers.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

TEST(Touch, AFingerDragsAPieceOntoItsTarget) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "needs Xvfb";
    AppFolder folder;
    QProcess xvfb;
    const QString display = ":87";
    xvfb.start("Xvfb", {display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb.waitForStarted());
    for (int i = 0; i < 50 && !QFile::exists("/tmp/.X11-unix/X87"); ++i)
        QThread::msleep(100);
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.remove("QT_QPA_PLATFORM");
    probe.setProcessEnvironment(env);
    probe.start(qEnvironmentVariable("TOUCH_PROBE"), {folder.path()});
    ASSERT_TRUE(probe.waitForFinished(60000));
    QString said = QString::fromUtf8(probe.readAllStandardOutput());
    xvfb.kill();
    xvfb.waitForFinished();
    EXPECT_TRUE(said.contains("after wrong: score=0 press=1")) << said.toStdString();
    EXPECT_TRUE(said.contains("after right: score=5 press=0 target=0 auto=0 other=0"))
        << said.toStdString();
}

} // namespace
