// Documents reach the desktop's opener: with a stand-in xdg-open first on
// PATH, a real run of the program under a virtual X display, driven by the
// pointer, hands over the right file:// URLs for documents and the web page,
// and the launcher does the same for a folder.
#include "services/desktop.h"
#include "support/printers.h"
#include "users/user_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A stand-in opener that writes down what it was asked to open.
struct FakeOpener {
    QTemporaryDir dir;
    QString log = dir.filePath("opened.log");
    FakeOpener() {
        QDir(dir.path()).mkdir("bin");
        QFile script(dir.filePath("bin/xdg-open"));
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$OPENED_LOG\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path() const { return dir.filePath("bin") + ":" + qEnvironmentVariable("PATH"); }
    QStringList opened(int atLeast, int timeoutMs = 10000) const {
        QElapsedTimer t;
        t.start();
        QStringList lines;
        do {
            QFile f(log);
            if (f.open(QIODevice::ReadOnly))
                lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
            if (lines.size() >= atLeast) break;
            QThread::msleep(100);
        } while (t.elapsed() < timeoutMs);
        return lines;
    }
};

QString fileUrl(const QString& path) {
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

TEST(DesktopOpen, ARealRunOpensDocumentsAndThePageFromTheArabicMenu) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
        QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    FakeOpener opener;
    QTemporaryDir app;
    ASSERT_TRUE(users::UserStore::create(app.filePath("Database.sqlite"), nullptr));
    QFile::link(qEnvironmentVariable("COURSEWARE_APP_DIR") + "/x", app.filePath("x"));

    const QString display = ":83";
    QProcess xvfb;
    xvfb.start("Xvfb", {display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb.waitForStarted());
    for (int i = 0; i < 50 && !QFile::exists("/tmp/.X11-unix/X83"); ++i)
        QThread::msleep(100);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("PATH", opener.path());
    env.insert("OPENED_LOG", opener.log);
    env.insert("QT_XCB_GL_INTEGRATION", "none");
    env.remove("QT_QPA_PLATFORM");
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(qEnvironmentVariable("COURSEWARE_EXE"), {"--app-dir", app.path()});
    ASSERT_TRUE(program.waitForStarted());

    auto pointer = [&](QStringList args) {
        QProcess xdotool;
        xdotool.setProcessEnvironment(env);
        xdotool.start("xdotool", args);
        xdotool.waitForFinished();
        QThread::msleep(400);
    };
    // Waits until a window with this title is on view (the program may be slow to start).
    auto waitFor = [&](const QString& title) {
        QProcess xdotool;
        xdotool.setProcessEnvironment(env);
        xdotool.start("xdotool", {"search", "--sync", "--onlyvisible", "--name", title});
        if (!xdotool.waitForFinished(30000)) xdotool.kill();
        QThread::msleep(300);
    };
    // Positions are design twips / 15 on a 1024 x 768 display.
    waitFor("^استقبال$");
    pointer({"mousemove", "351", "566", "click", "1"}); // sign-in "OK"
    QThread::msleep(1000);
    pointer({"mousemove", "782", "351", "click", "1"}); // home: Arabic section
    waitFor("^Form1$");
    pointer({"mousemove", "133", "333"});               // upper half of the table
    pointer({"mousemove", "80", "476", "click", "1"});  // test 1, A
    pointer({"mousemove", "958", "739", "click", "1"}); // the line picture: web page
    pointer({"mousemove", "428", "740", "click", "1"}); // heredity
    QStringList opened = opener.opened(3);
    // A folder, through the launcher on the same display.
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.setWorkingDirectory(app.path());
    probe.start(qEnvironmentVariable("OPEN_PROBE"), {"x\\f221Autres prof"});
    probe.waitForFinished(10000);
    opened << opener.opened(4).mid(3);
    program.kill();
    program.waitForFinished();
    xvfb.kill();
    xvfb.waitForFinished();
    EXPECT_EQ(opened, (QStringList{fileUrl(app.path() + "/x/2m2s1ctrl/221A.doc"),
                                   fileUrl(app.path() + "/x/dwrn.html"),
                                   fileUrl(app.path() + "/x/heredite.pdf"),
                                   fileUrl(app.path() + "/x/f221Autres prof")}));
}

} // namespace
