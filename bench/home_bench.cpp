// Processor share of the animated home screen as the program shows it, in a
// real window at the display's size (bench/run gives it a 1920 x 1080 virtual
// display), once its music is over; beside it, the same program at rest on
// its sign-in window.
//   home_bench APPDIR
#include "app/program.h"
#include "measure.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

using bench::processorShare;
using bench::spin;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 2) return 2;
    QString appDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir::setCurrent(appDir);
    app::Program program(appDir, appDir);
    if (!program.start()) return 1;
    spin(2000);
    double signIn = processorShare(5000);
    // The OK button, pressed and released by the pointer.
    rt::Runtime& runtime = program.runtime();
    rt::Screen& signInScreen = *runtime.screen("acod1");
    rt::Rect ok = signInScreen.control("Command1")->absoluteBox();
    rt::Point centre{ok.left + ok.width / 2, ok.top + ok.height / 2};
    runtime.pointerPress(signInScreen, centre, rt::kLeftButton);
    runtime.pointerRelease(signInScreen, centre, rt::kLeftButton);
    if (!runtime.active() || runtime.active()->name() != "aceuil2") {
        std::fprintf(stderr, "home_bench: the home screen did not open\n");
        return 1;
    }
    spin(9000); // its music is over
    double home = processorShare(10000);
    QSize size = program.view().stage()->size();
    std::printf("processor, home screen at %dx%d: %.1f%% of one core (the sign-in window at rest: "
                "%.1f%%)\n",
                size.width(), size.height(), home, signIn);
    return 0;
}
