// The courseware: starts on the sign-in window, with the application folder
// as working directory; or, with --drive, runs the scripted driver.
#include "app/driver.h"
#include "app/program.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// ok turns false on any unrecognised argument, and main then exits with status 2.
struct Options {
    bool drive = false;
    bool fullScreen = false; // classroom mode: the stage covers the whole display
    QString appDir;
    bool ok = true;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        // A "--app-dir" with no value after it falls to the usage branch; parsing goes on, so each
        // bad argument prints the usage line.
        if (std::strcmp(argv[i], "--drive") == 0)
            o.drive = true;
        else if (std::strcmp(argv[i], "--fullscreen") == 0)
            o.fullScreen = true;
        else if (std::strcmp(argv[i], "--app-dir") == 0 && i + 1 < argc)
            o.appDir = QString::fromLocal8Bit(argv[++i]);
        else {
            std::fprintf(stderr, "usage: courseware [--fullscreen] [--drive] [--app-dir DIR]\n");
            o.ok = false;
        }
    }
    return o;
}

int runProgram(const QString& appDir, bool fullScreen) {
    app::Program program(appDir, QCoreApplication::applicationDirPath(), fullScreen);
    for (const QString& p : program.problems())
        std::fprintf(stderr, "%s\n", qPrintable(p));
    // A program with definition problems prints them and exits 1 without showing a window.
    if (!program.problems().isEmpty()) return 1;
    if (!program.start()) return program.runtime().exitStatus();
    QApplication::exec();
    return program.runtime().exitStatus();
}

} // namespace

int main(int argc, char** argv) {
    Options options = parse(argc, argv);
    if (!options.ok) return 2;
    // The movie engine's sandbox refuses to start as root.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Set before the QApplication is made, as Qt picks its platform when it is constructed; the
    // driver shows no window.
    if (options.drive) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("courseware");
    // Closing the last window does not quit; the loop ends when the runtime reports that the
    // program ended.
    QApplication::setQuitOnLastWindowClosed(false);

    QString appDir = options.appDir.isEmpty() ? QCoreApplication::applicationDirPath()
                                              : QFileInfo(options.appDir).absoluteFilePath();
    // Making the folder current lets relative paths resolve against it; failing to do so exits
    // with status 2.
    if (!QFileInfo(appDir).isDir() || !QDir::setCurrent(appDir)) {
        std::fprintf(stderr, "courseware: the application folder %s cannot be used\n",
                     qPrintable(appDir));
        return 2;
    }
    appDir = QDir::currentPath();

    if (options.drive) {
        app::Driver driver(appDir);
        for (const QString& p : driver.problems())
            std::fprintf(stderr, "%s\n", qPrintable(p));
        // The driver runs even when problems were printed; its status comes from run.
        return driver.run(stdin, stdout);
    }
    return runProgram(appDir, options.fullScreen);
}
