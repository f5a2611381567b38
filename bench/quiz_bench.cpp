// Figures for the quiz pages, offscreen (no display needed): the first show
// of ta1bio and ta2bio at 1024 x 768 and 1920 x 1440 (runtime show, pictures
// rasterized, one frame painted), and the frame after the first answer
// (which washes out the group's other buttons). The home screen's first show
// is measured the same way in the same run, as a reference. The first run of
// each page also parses its pictures (kept for the rest of the program's
// run); the median is of the runs after it. The processor time beside the
// wall time tells the program's own work from waiting on a busy machine.
#include "app/driver.h"
#include "ui/surface.h"
#include "ui/view.h"
#include "users/user_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Wall time; the processor time of every thread of the process goes to *cpu.
double timeMs(const std::function<void()>& f, double* cpu = nullptr) {
    QElapsedTimer t;
    const double before = cpuMs();
    t.start();
    f();
    if (cpu) *cpu = cpuMs() - before;
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void paintFrame(ui::ScreenSurface* s, QImage& target) {
    QPainter p(&target);
    s->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
}

struct Figures {
    double cold = 0;
    std::vector<double> first, firstCpu, answer;
};

// Signs in, then shows `screen` and paints it; then clicks `answer` and paints.
void measure(const QString& screen, const QString& answer, QSize size, Figures& f, int runs) {
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir dir;
        users::UserStore::create(dir.filePath("Database.sqlite"), nullptr);
        app::Driver driver(dir.path());
        ui::View view(driver.runtime(), QRect(QPoint(), size), nullptr, true);
        QImage frame(size, QImage::Format_RGB32);
        if (screen != "aceuil2") {
            driver.handle("click acod1.Command1");
            paintFrame(view.surfaceOf(*driver.runtime().screen("aceuil2")), frame);
        }
        rt::Screen* s = driver.runtime().screen(screen);
        double cpu = 0;
        const double first = timeMs(
            [&] {
                driver.handle(screen == "aceuil2" ? "click acod1.Command1" : "show " + screen);
                paintFrame(view.surfaceOf(*s), frame);
            },
            &cpu);
        if (run == 0) {
            f.cold = first;
        } else {
            f.first.push_back(first);
            f.firstCpu.push_back(cpu);
        }
        if (answer.isEmpty()) continue;
        f.answer.push_back(timeMs([&] {
            driver.handle("click " + screen + "." + answer);
            paintFrame(view.surfaceOf(*s), frame);
        }));
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = 11;
    for (QSize size : {QSize(1024, 768), QSize(1920, 1440)}) {
        for (const auto& [screen, answer] : std::vector<std::pair<QString, QString>>{
                 {"aceuil2", ""}, {"ta1bio", "ARButton3"}, {"ta2bio", "ARButton5"}}) {
            Figures f;
            measure(screen, answer, size, f, runs);
            std::printf("first show of %s at %dx%d: %.1f ms (median of %zu; processor time of "
                        "all threads %.1f ms; %.1f ms with its pictures parsed)",
                        qPrintable(screen), size.width(), size.height(), median(f.first),
                        f.first.size(), median(f.firstCpu), f.cold);
            if (!f.answer.empty()) std::printf("; first answer: %.1f ms", median(f.answer));
            std::printf("\n");
        }
    }
    return 0;
}
