// Renders SVG pictures with Qt SVG, the renderer the program uses, so that
// pictures can be checked as the program will draw them.
//   svg2png IN.svg OUT.png [WIDTH HEIGHT]
// Without a size the picture is drawn at its own size. Qt SVG's warnings
// (unsupported elements or attributes) go to standard error; the exit status
// is 1 when the file does not parse or any warning was printed.
//   svg2png --measure
// reads lines "FAMILY<tab>PIXELS<tab>BOLD(0|1)<tab>TEXT" and answers each with
// the width of the text in pixels as Qt lays it out (Arabic shaped), so that
// the picture generators can fit words into their boxes.
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstring>

static int warnings = 0;

static void countWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) ++warnings;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--measure") == 0) {
        char line[4096];
        while (std::fgets(line, sizeof line, stdin)) {
            QStringList f = QString::fromUtf8(line).chopped(1).split('\t');
            double width = 0;
            if (f.size() == 4) {
                QFont font(f[0]);
                font.setPixelSize(std::max(1, f[1].toInt()));
                font.setBold(f[2] == "1");
                width = QFontMetricsF(font).horizontalAdvance(f[3]);
            }
            std::printf("%.2f\n", width);
            std::fflush(stdout);
        }
        return 0;
    }
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: svg2png IN.svg OUT.png [WIDTH HEIGHT]\n");
        return 2;
    }
    qInstallMessageHandler(countWarnings);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: not a valid SVG\n", argv[1]);
        return 1;
    }
    QSize size = renderer.defaultSize();
    if (argc == 5) size = QSize(std::atoi(argv[3]), std::atoi(argv[4]));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]))) return 1;
    return warnings ? 1 : 0;
}
