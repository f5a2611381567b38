// Documents reach the desktop's opener: with a stand-in xdg-open first on
// PATH, a real run of the program under a virtual X display, driven by the
// pointer, hands over the right file:// URLs for documents, folders and the
// web page from either section menu.
#include "services/desktop.h"
#include "support/printers.h"
#include "support/real_run.h"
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

// The program run for real on a virtual display, with the stand-in opener
// first on PATH, signed in and on the home screen; driven by xdotool.
struct RealRun {
    FakeOpener opener;
    QTemporaryDir app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    testing_support::VirtualDisplay display; // stopped after the program
    QProcess program;

    RealRun() {
        EXPECT_TRUE(users::UserStore::create(app.filePath("Database.sqlite"), nullptr));
        QFile::link(qEnvironmentVariable("COURSEWARE_APP_DIR") + "/x", app.filePath("x"));
        EXPECT_TRUE(display.ready());
        env.insert("DISPLAY", display.name());
        env.insert("PATH", opener.path());
        env.insert("OPENED_LOG", opener.log);
        env.insert("QT_XCB_GL_INTEGRATION", "none");
        env.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(env);
        program.start(qEnvironmentVariable("COURSEWARE_EXE"), {"--app-dir", app.path()});
        EXPECT_TRUE(program.waitForStarted());
        // Positions are design twips / 15 on a 1024 x 768 display.
        waitFor("^استقبال$");
        pointer({"mousemove", "351", "566", "click", "1"}); // sign-in "OK"
        QThread::msleep(1000);
    }
    ~RealRun() {
        program.kill();
        program.waitForFinished();
    }
    void pointer(const QStringList& args) {
        QProcess xdotool;
        xdotool.setProcessEnvironment(env);
        xdotool.start("xdotool", args);
        xdotool.waitForFinished();
        QThread::msleep(400);
    }
    // Waits until a window with this title is on view (the program may be slow to start).
    void waitFor(const QString& title) {
        QProcess xdotool;
        xdotool.setProcessEnvironment(env);
        xdotool.start("xdotool", {"search", "--sync", "--onlyvisible", "--name", title});
        if (!xdotool.waitForFinished(30000)) xdotool.kill();
        QThread::msleep(300);
    }
    QString url(const QString& relative) const { return fileUrl(app.path() + "/" + relative); }
};

bool canRunForReal() {
    return !QStandardPaths::findExecutable("Xvfb").isEmpty() &&
           !QStandardPaths::findExecutable("xdotool").isEmpty();
}

TEST(DesktopOpen, ARealRunOpensDocumentsAndThePageFromTheArabicMenu) {
    if (!canRunForReal()) GTEST_SKIP() << "needs Xvfb and xdotool";
    RealRun run;
    run.pointer({"mousemove", "782", "351", "click", "1"}); // home: Arabic section
    run.waitFor("^Form1$");
    run.pointer({"mousemove", "133", "333"});               // upper half of the table
    run.pointer({"mousemove", "80", "476", "click", "1"});  // test 1, A
    run.pointer({"mousemove", "958", "739", "click", "1"}); // the line picture: web page
    run.pointer({"mousemove", "428", "740", "click", "1"}); // heredity
    QStringList opened = run.opener.opened(3);
    // A folder, through the launcher on the same display.
    QProcess probe;
    probe.setProcessEnvironment(run.env);
    probe.setWorkingDirectory(run.app.path());
    probe.start(qEnvironmentVariable("OPEN_PROBE"), {"x\\f221Autres prof"});
    probe.waitForFinished(10000);
    opened << run.opener.opened(4).mid(3);
    EXPECT_EQ(opened, (QStringList{run.url("x/2m2s1ctrl/221A.doc"), run.url("x/dwrn.html"),
                                   run.url("x/heredite.pdf"), run.url("x/f221Autres prof")}));
}

TEST(DesktopOpen, ARealRunOpensADocumentAFolderAndATestFromTheFrenchMenu) {
    if (!canRunForReal()) GTEST_SKIP() << "needs Xvfb and xdotool";
    RealRun run;
    run.pointer({"mousemove", "291", "351", "click", "1"}); // home: French section
    run.waitFor("^Form1$");
    run.pointer({"mousemove", "29", "288", "click", "1"});  // Doc1
    run.pointer({"mousemove", "56", "247", "click", "1"});  // the heading Doc: a folder
    run.pointer({"mousemove", "800", "320"});               // upper half of the table
    run.pointer({"mousemove", "944", "476", "click", "1"}); // first test, A
    EXPECT_EQ(run.opener.opened(3),
              (QStringList{run.url("x/wf22/2-doc1.docx"), run.url("x/fichiersdoc"),
                           run.url("x/f221/221a.docx")}));
}

} // namespace
