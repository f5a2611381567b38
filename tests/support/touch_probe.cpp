// Places a labelling piece with a finger in a real window: touch events as a
// touch screen or an interactive whiteboard sends them, which Qt turns into
// mouse events for the program. Prints what the screen holds afterwards.
//   touch_probe APPDIR
#include "app/driver.h"
#include "runtime/design_json.h"
#include "screens/exercises/labelling.h"
#include "ui/surface.h"
#include "ui/view.h"

#include <QApplication>
#include <QJsonDocument>
#include <QtTest/QTest>
#include <cstdio>

namespace {

const char* kScreen = R"({
  "screen": "touch", "engine": "labelling",
  "controls": [
    {"kind": "label", "name": "Score", "box": [0, 0, 1500, 600], "caption": "0"},
    {"kind": "image", "name": "Target", "box": [9000, 6000, 2400, 900]},
    {"kind": "image", "name": "Other", "box": [9000, 9000, 2400, 900]},
    {"kind": "image", "name": "Press", "box": [1200, 3000, 2400, 900], "drag": "press"},
    {"kind": "image", "name": "Auto", "box": [1200, 6000, 2400, 900], "drag": "auto"}
  ],
  "labelling": {"variant": "plain", "score": "Score", "targets": [
    {"target": "Target", "piece": "Press", "step": 2},
    {"target": "Other", "piece": "Auto", "step": 3}]}
})";

// A finger put down on one control, slid, and lifted over another.
void slide(QWidget* surface, const ui::Mapping& m, const rt::Rect& from, const rt::Rect& to) {
    static QPointingDevice* finger = QTest::createTouchDevice();
    QPoint a = m.rect(from).center(), b = m.rect(to).center();
    QTest::touchEvent(surface, finger).press(0, a);
    QTest::qWait(30);
    for (int i = 1; i <= 8; ++i) {
        QTest::touchEvent(surface, finger).move(0, a + (b - a) * i / 8);
        QTest::qWait(15);
    }
    QTest::touchEvent(surface, finger).release(0, b);
    QTest::qWait(50);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    QJsonObject json = QJsonDocument::fromJson(kScreen).object();
    screens::ScreenData data{"touch", "labelling", json, rt::designFromJson(json, nullptr)};
    app::Driver driver(
        QString::fromLocal8Bit(argv[1]),
        [&data](const svc::Services& services) {
            return std::vector<rt::ScreenDefinition>{
                screens::dataScreen(data, services, screens::labellingEngine)};
        },
        "touch");
    ui::View view(driver.runtime(), QRect(0, 0, 1024, 768));
    QTest::qWait(300);
    rt::Screen& screen = *driver.runtime().screen("touch");
    ui::ScreenSurface* surface = view.surfaceOf(screen);
    if (!surface) return 1;
    auto box = [&](const char* name) { return screen.control(name)->absoluteBox(); };
    // A wrong place first, then the right ones.
    slide(surface, surface->mapping(), box("Press"), box("Other"));
    std::printf("after wrong: score=%s press=%d\n", qPrintable(screen.control("Score")->caption()),
                screen.control("Press")->visible());
    slide(surface, surface->mapping(), box("Press"), box("Target"));
    slide(surface, surface->mapping(), box("Auto"), box("Other"));
    std::printf("after right: score=%s press=%d target=%d auto=%d other=%d\n",
                qPrintable(screen.control("Score")->caption()), screen.control("Press")->visible(),
                screen.control("Target")->visible(), screen.control("Auto")->visible(),
                screen.control("Other")->visible());
    std::fflush(stdout);
    return 0;
}
