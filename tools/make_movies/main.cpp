// Writes the sample lesson movies of the application folder: one small
// looping vector SWF per lesson page, showing the lesson's subject, its page
// and an animated picture of the subject, in the language of its family.
//   make_movies OUTDIR [--preview PNGDIR]
// Movies go to OUTDIR/<path> (for example OUTDIR/swf/b8/abr1.swf). With
// --preview, a PNG of four moments of each movie is written as well, drawn
// with QPainter from the same frames. The output is the same on every run.
#include "canvas.h"
#include "catalogue.h"
#include "illustrations.h"
#include "swf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>

namespace {

const QSizeF kStage(800, 450);
const int kFramesPerSecond = 20;
const int kFrames = 100; // a five-second loop
const QRectF kPictureBox(160, 122, kPictureWidth, kPictureHeight);

// Text outlines that fit within maxWidth, centred on (x, centreY). Naskh
// letters look smaller than Latin ones at the same size: Arabic is set larger.
QPainterPath fittedText(const QString& text, Language language, double size, double maxWidth,
                        double x, double centreY) {
    QPainterPath p;
    if (language == Language::Arabic) size = std::round(size * 1.15);
    for (;; size -= 1) {
        QFont font = language == Language::Arabic ? arabicFont(size) : latinFont(size);
        p = textPath(text, font, x, 0);
        if (p.boundingRect().width() <= maxWidth || size <= 10) break;
    }
    return p.translated(0, centreY - p.boundingRect().center().y());
}

struct Page {
    Frame below; // drawn under the picture
    Frame above; // drawn over it
};

// The parts of a movie that do not move: background, title band, page
// badge, the frame round the picture and its caption.
Page pageFor(const Movie& movie) {
    const Colours colours = themeColours(movie.theme);
    const bool arabic = movie.language == Language::Arabic;
    Canvas below;
    QLinearGradient background(0, 0, 0, kStage.height());
    background.setColorAt(0, colours.light);
    background.setColorAt(1, QColor(255, 255, 255));
    below.fill(roundedRect(QRectF(QPointF(0, 0), kStage), 0), background);
    below.fill(roundedRect(QRectF(12, 10, 776, 62), 14), colours.main);
    below.fill(fittedText(QString::fromUtf8(movie.title), movie.language, 30, 740, 400, 41),
               QColor(255, 255, 255));

    QPainterPath label = fittedText(QString::fromUtf8(movie.page), movie.language, 20, 260, 0, 98);
    double width = label.boundingRect().width() + 40;
    double left = arabic ? 788 - width : 12; // the badge sits where reading starts
    below.draw(roundedRect(QRectF(left, 80, width, 36), 18), QColor(255, 255, 255), colours.main,
               2.5);
    below.fill(label.translated(left + width / 2, 0), colours.main);
    below.fill(roundedRect(kPictureBox.adjusted(-4, -4, 4, 4), 19), QColor(255, 255, 255));

    Canvas above;
    above.stroke(roundedRect(kPictureBox, 16), colours.main, 4);
    QString caption = QString::fromUtf8(pictureCaption(movie.picture, movie.language));
    if (!caption.isEmpty())
        above.fill(fittedText(caption, movie.language, 23, 760, 400, 427), QColor("#333333"));
    return {below.frame(), above.frame()};
}

Frame frameAt(const Movie& movie, const Page& page, int index) {
    Canvas picture;
    picture.translate(kPictureBox.left(), kPictureBox.top());
    drawPicture(picture, movie.picture, double(index) / kFrames);
    Frame frame = page.below;
    frame.insert(frame.end(), picture.frame().begin(), picture.frame().end());
    frame.insert(frame.end(), page.above.begin(), page.above.end());
    return frame;
}

void paint(QPainter& p, const Frame& frame) {
    p.setRenderHint(QPainter::Antialiasing);
    const QTransform base = p.transform();
    for (const Item& item : frame) {
        p.setTransform(item.transform * base);
        p.setOpacity(item.opacity);
        p.setBrush(item.fill);
        if (item.line.isValid() && item.lineWidth > 0)
            p.setPen(QPen(item.line, item.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            p.setPen(Qt::NoPen);
        p.drawPath(item.path);
    }
    p.setTransform(base);
    p.setOpacity(1);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_movies: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const bool withPreview = args.size() == 3 && args[1] == "--preview";
    if (args.size() != 1 && !withPreview) {
        std::fprintf(stderr, "usage: make_movies OUTDIR [--preview PNGDIR]\n");
        return 2;
    }
    const QString outDir = args[0];
    QElapsedTimer clock;
    clock.start();
    qint64 total = 0;
    if (movies().empty()) return 1;
    for (const Movie& movie : movies()) {
        const Page page = pageFor(movie);
        SwfMovie swf(kStage, kFramesPerSecond, QColor(255, 255, 255));
        for (int i = 0; i < kFrames; ++i)
            swf.addFrame(frameAt(movie, page, i));
        const QByteArray bytes = swf.bytes();
        if (!writeFile(outDir + "/" + movie.path, bytes)) return 1;
        total += bytes.size();

        if (withPreview) {
            QImage sheet(kStage.toSize(), QImage::Format_RGB32);
            QPainter p(&sheet);
            for (int k = 0; k < 4; ++k) {
                p.resetTransform();
                p.translate((k % 2) * kStage.width() / 2, (k / 2) * kStage.height() / 2);
                p.scale(0.5, 0.5);
                paint(p, frameAt(movie, page, k * kFrames / 4));
            }
            p.end();
            QDir().mkpath(args[2]);
            if (!sheet.save(args[2] + "/" + movie.screen + ".png")) return 1;
        }
    }
    std::printf("make_movies: %d movies, %lld bytes, %lld ms\n", int(movies().size()), total,
                clock.elapsed());
    return 0;
}
