// Opens one path with the desktop launcher, as a menu would, and exits:
// lets a test see what reaches the opener through a real display's services.
//   open_probe PATH
#include "services/desktop.h"

#include <QGuiApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) return 2;
    svc::DesktopLauncher().open("probe", QString::fromLocal8Bit(argv[1]));
    QTimer::singleShot(500, &app, &QCoreApplication::quit);
    return app.exec();
}
