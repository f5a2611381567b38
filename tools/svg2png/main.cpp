// Renders SVG pictures with Qt SVG, the renderer the program uses, so that
// pictures can be checked as the program will draw them.
//   svg2png IN.svg OUT.png [WIDTH HEIGHT]
// Without a size the picture is drawn at its own size. Qt SVG's warnings
// (unsupported elements or attributes) go to standard error; the exit status
// is 1 when the file does not parse or any warning was printed.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

static int warnings = 0;

static void countWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) ++warnings;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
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
