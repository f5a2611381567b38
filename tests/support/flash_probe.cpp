// Plays movies with the program's real movie player in a window and reports
// what a user would see: for each movie, the time to its first frame and a
// screenshot. Used by the player's tests and benchmarks.
//   flash_probe OUTDIR MOVIE [MOVIE...]
// Writes OUTDIR/N.png for movie N and prints one line per movie:
//   "movie N ready_ms=T", "movie N failed" (nothing to play) or "movie N not_ready".
// With FLASH_PROBE_CRASH set, the renderer processes are killed once the
// first movie plays, and "movie 1 reloaded_ms=T" tells when it plays again.
// With FLASH_PROBE_COVER_MS=T, the first movie's page is covered for T ms
// once it plays: OUTDIR/1-before.png and 1-after.png are looks at it just
// before it is covered and as it comes back.
#include "services/flash_loader.h"
#include "support/player_controls.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    QDir out(QString::fromLocal8Bit(argv[1]));
    QString programDir = qEnvironmentVariable("COURSEWARE_PROGRAM_DIR");
    QString appDir = qEnvironmentVariable("PROBE_APP_DIR", programDir);
    svc::FlashModule players(appDir, programDir);
    testing_support::FlashControls controls(argc - 2);
    QWidget window;
    window.setGeometry(0, 0, 800, 500);
    window.setAutoFillBackground(true);
    QPalette grey = window.palette();
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80)); // shows where a player draws nothing
    window.setPalette(grey);
    window.show();
    for (int i = 2; i < argc; ++i) {
        // As the program does: the movie is set as the page loads, then the
        // page's widget is embedded.
        QElapsedTimer clock;
        clock.start();
        players.setMovie(controls[i - 2], QString::fromLocal8Bit(argv[i]));
        QWidget* player = players.widget(controls[i - 2], &window);
        if (!player) {
            std::printf("movie %d no_player\n", i - 1);
            std::fflush(stdout);
            continue;
        }
        player->setGeometry(0, 0, 800, 500);
        player->show();
        player->raise();
        // The player says when the movie's first frames are drawn, or that
        // there is nothing to play.
        QString state;
        while (clock.elapsed() < 30000 &&
               (state = player->property("movieState").toString()).isEmpty()) {
            app.processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        bool ready = state == "playing";
        qint64 readyMs = clock.elapsed();
        if (ready && i == 2 && qEnvironmentVariableIsSet("FLASH_PROBE_COVER_MS")) {
            auto look = [&] { return window.screen()->grabWindow(window.winId()); };
            QElapsedTimer wait;
            wait.start();
            while (wait.elapsed() < 1000)
                app.processEvents(QEventLoop::AllEvents, 20);
            look().save(out.filePath("1-before.png"));
            player->hide();
            wait.restart();
            while (wait.elapsed() < qEnvironmentVariableIntValue("FLASH_PROBE_COVER_MS"))
                app.processEvents(QEventLoop::AllEvents, 20);
            player->show();
            wait.restart();
            while (wait.elapsed() < 150)
                app.processEvents(QEventLoop::AllEvents, 20);
            look().save(out.filePath("1-after.png"));
        }
        if (ready && i == 2 && qEnvironmentVariableIsSet("FLASH_PROBE_CRASH")) {
            // Kill every WebEngine renderer: the player must load its movie again.
            for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
                QFile cmdline("/proc/" + pid + "/cmdline");
                if (cmdline.open(QIODevice::ReadOnly) &&
                    cmdline.readAll().contains("--type=renderer"))
                    ::kill(pid.toInt(), SIGKILL);
            }
            QElapsedTimer again;
            again.start();
            while (again.elapsed() < 2000 && player->property("movieState").toString() == "playing")
                app.processEvents(QEventLoop::AllEvents, 5);
            while (again.elapsed() < 30000 &&
                   player->property("movieState").toString() != "playing")
                app.processEvents(QEventLoop::AllEvents, 5);
            if (player->property("movieState").toString() == "playing")
                std::printf("movie 1 reloaded_ms=%lld\n", again.elapsed());
            std::fflush(stdout);
        }
        // Let a few frames pass, then look.
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 700)
            app.processEvents(QEventLoop::AllEvents, 20);
        QPixmap shot = window.screen()->grabWindow(window.winId());
        shot.save(out.filePath(QString("%1.png").arg(i - 1)));
        if (ready)
            std::printf("movie %d ready_ms=%lld\n", i - 1, readyMs);
        else
            std::printf("movie %d %s\n", i - 1, state.isEmpty() ? "not_ready" : qPrintable(state));
        std::fflush(stdout);
        if (i + 1 < argc) player->hide(); // covered by the next page
    }
    return 0;
}
