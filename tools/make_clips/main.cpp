// Writes the sample video clips of the application folder: for each clip, its
// subject as a title in its language over a simple moving picture of the
// subject, with a soft tone, encoded by ffmpeg as the clip's name says
// (MPEG-1 for .mpg, ASF with Windows Media video and audio for .wmv).
//   make_clips OUTDIR [--stills PNGDIR]
// Clips go to OUTDIR/v/<name>. With --stills, a PNG of one moment of each
// clip is written as well. Frames are drawn with QPainter (Arabic is shaped
// and set right to left there) and piped to ffmpeg.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRandomGenerator>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr int kWidth = 384, kHeight = 288; // 4:3, whole macroblocks
constexpr int kFramesPerSecond = 25;       // a frame rate MPEG-1 knows
constexpr double kSeconds = 12;
constexpr double kPi = 3.14159265358979;

// A picture of the subject at a moment: t runs from 0 to 1 over the clip.
using Scene = std::function<void(QPainter&, const QRectF& area, double t)>;

struct Clip {
    const char* screen; // the video window that plays it; its data file names the clip
    const char* title;
    bool arabic;
    QColor sky, ground; // the background, top and bottom
    Scene scene;
    double tone; // Hz, the soft tone heard under the picture
};

double ease(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

QPointF lerp(QPointF a, QPointF b, double x) {
    return a + (b - a) * x;
}

// One cell: a soft sphere with its nucleus.
void cell(QPainter& p, QPointF centre, double r, QColor colour, bool nucleus = true) {
    QRadialGradient g(centre - QPointF(r / 3, r / 3), r * 1.3);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(160), std::max(1.0, r / 12)));
    p.setBrush(g);
    p.drawEllipse(centre, r, r);
    if (nucleus && r > 6) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour.darker(170));
        p.drawEllipse(centre + QPointF(r / 6, r / 8), r / 4, r / 4);
    }
}

// Cells of an egg that divides: 1, 2, 4, 8, then a ball of many (a morula).
void cleavage(QPainter& p, QPointF centre, double radius, double stage, QColor colour) {
    int count = stage < 1 ? 1 : stage < 2 ? 2 : stage < 3 ? 4 : stage < 4 ? 8 : 16;
    double split = ease((stage - std::floor(stage)) * 4); // cells part in the first quarter
    if (count == 1) split = 0;
    double r = radius / std::sqrt(double(count)) * 1.15;
    p.setPen(QPen(colour.darker(130), 2));
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(centre, radius * 1.12, radius * 1.12); // the egg's envelope
    for (int i = 0; i < count; ++i) {
        double angle = 2 * kPi * i / count + (count > 4 ? 0.4 : 0.8);
        double ring = count == 1 ? 0 : (radius - r) * (count >= 16 && i % 2 ? 0.45 : 1);
        QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * ring * split;
        cell(p, at, r, colour);
    }
}

// An embryo curled in its bag of water, growing: head, curved body, limb buds.
void embryo(QPainter& p, QPointF centre, double size, double wave, QColor skin) {
    p.setPen(QPen(QColor(120, 170, 220), 2));
    p.setBrush(QColor(200, 230, 250, 160));
    p.drawEllipse(centre, size * 1.25, size * 1.15); // amniotic sac
    p.save();
    p.translate(centre);
    p.rotate(std::sin(wave) * 6);
    QPainterPath body;
    body.moveTo(size * 0.15, -size * 0.55);
    body.cubicTo(size * 0.9, -size * 0.3, size * 0.8, size * 0.7, -size * 0.1, size * 0.6);
    body.cubicTo(-size * 0.4, size * 0.55, -size * 0.2, size * 0.2, -size * 0.05, size * 0.3);
    p.setPen(QPen(skin.darker(140), std::max(1.5, size / 14), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPen thick(skin, size * 0.42, Qt::SolidLine, Qt::RoundCap);
    p.strokePath(body, thick);
    p.setBrush(skin);
    p.drawEllipse(QPointF(-size * 0.1, -size * 0.35), size * 0.42, size * 0.4); // head
    p.setBrush(skin.darker(150));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(-size * 0.28, -size * 0.38), size * 0.06, size * 0.06); // eye
    p.setPen(QPen(skin.darker(125), size * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(size * 0.45, 0), QPointF(size * 0.15, size * 0.12));         // arm bud
    p.drawLine(QPointF(size * 0.4, size * 0.45), QPointF(size * 0.1, size * 0.55)); // leg bud
    p.restore();
    // The cord to the placenta.
    p.setPen(QPen(QColor(190, 80, 90), std::max(1.5, size / 10)));
    p.drawLine(centre + QPointF(size * 0.3, size * 0.2), centre + QPointF(size * 1.1, size * 0.6));
    p.setBrush(QColor(170, 60, 70));
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre + QPointF(size * 1.15, size * 0.6), size * 0.28, size * 0.18);
}

// The stages of human creation: a drop, a clot, an embryo, a foetus.
void creation(QPainter& p, const QRectF& a, double t) {
    QPointF c = a.center();
    if (t < 0.3) {
        cleavage(p, c, a.height() * 0.28, t / 0.3 * 4.6, QColor(235, 175, 150));
    } else {
        double grow = ease((t - 0.3) / 0.6);
        embryo(p, c, a.height() * (0.14 + 0.2 * grow), t * 30, QColor(236, 170, 150));
    }
}

// From ovulation to the embryo: the egg leaves, a sperm meets it, it divides.
void ovulation(QPainter& p, const QRectF& a, double t) {
    double r = a.height() * 0.22;
    QPointF start(a.left() + r * 1.2, a.center().y());
    QPointF egg = lerp(start, a.center(), ease(t / 0.3));
    if (t < 0.45) {
        cell(p, egg, r, QColor(245, 200, 170));
        // The sperm swims in from the right with its tail beating.
        double swim = ease((t - 0.1) / 0.35);
        QPointF head =
            lerp(QPointF(a.right() + 20, a.top() + 30), egg + QPointF(r, -r * 0.2), swim);
        QPainterPath tail;
        tail.moveTo(head);
        for (int i = 1; i <= 24; ++i)
            tail.lineTo(head + QPointF(i * 2.6, std::sin(i * 0.7 - t * 200) * 5 * i / 24.0));
        p.setPen(QPen(QColor(70, 90, 140), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tail);
        p.setBrush(QColor(90, 110, 170));
        p.drawEllipse(head, 7, 5);
    } else {
        cleavage(p, a.center(), r, (t - 0.45) / 0.55 * 4.8, QColor(245, 200, 170));
    }
}

// Childbirth: the baby, head down, moves down and out of the womb.
void birth(QPainter& p, const QRectF& a, double t) {
    QPointF c = a.center();
    double w = a.height() * 0.5;
    QPainterPath womb;
    womb.moveTo(c + QPointF(-w * 0.2, w * 0.95));
    womb.cubicTo(c + QPointF(-w * 1.3, w * 0.4), c + QPointF(-w * 1.1, -w * 0.95),
                 c + QPointF(0, -w * 0.9));
    womb.cubicTo(c + QPointF(w * 1.1, -w * 0.95), c + QPointF(w * 1.3, w * 0.4),
                 c + QPointF(w * 0.2, w * 0.95));
    p.setPen(QPen(QColor(190, 90, 110), 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(250, 215, 220));
    p.drawPath(womb);
    // Contractions: the womb tightens now and then.
    double squeeze = 0.5 + 0.5 * std::sin(t * 2 * kPi * 4);
    p.setPen(QPen(QColor(190, 90, 110, int(60 + 120 * squeeze)), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(womb.translated(0, 0));
    double down = ease(t) * w * 0.75;
    p.save();
    p.translate(c + QPointF(0, down - w * 0.1));
    p.rotate(180);
    embryo(p, QPointF(0, 0), w * 0.42, t * 20, QColor(236, 170, 150));
    p.restore();
}

// Contraception: the days of the cycle, lit one after another; the days
// around ovulation stand out.
void calendar(QPainter& p, const QRectF& a, double t) {
    QPointF c = a.center();
    double ring = a.height() * 0.38;
    int lit = int(t * 28.99);
    for (int day = 0; day < 28; ++day) {
        double angle = -kPi / 2 + 2 * kPi * day / 28;
        QPointF at = c + QPointF(std::cos(angle), std::sin(angle)) * ring;
        bool fertile = day >= 11 && day <= 16;
        bool menses = day < 5;
        QColor colour = menses    ? QColor(210, 70, 80)
                        : fertile ? QColor(240, 170, 40)
                                  : QColor(110, 170, 110);
        if (day > lit) colour = colour.lighter(165);
        p.setPen(QPen(colour.darker(140), 1.5));
        p.setBrush(colour);
        p.drawEllipse(at, day == lit ? 11 : 8, day == lit ? 11 : 8);
    }
    // The egg at ovulation, in the middle of the ring.
    double show = ease((lit - 12) / 2.0) * (1 - ease((lit - 17) / 2.0));
    cell(p, c, a.height() * 0.12 * (0.4 + 0.6 * show), QColor(245, 200, 170, 255));
}

// The sea urchin: an adult on the sea floor sets free its eggs, which rise.
void urchin(QPainter& p, const QRectF& a, double t) {
    QPointF body(a.center().x(), a.bottom() - a.height() * 0.18);
    double r = a.height() * 0.14;
    p.setPen(QPen(QColor(90, 40, 110), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 36; ++i) {
        double angle = kPi + kPi * i / 35.0 + std::sin(t * 40 + i) * 0.03;
        QPointF dir(std::cos(angle), std::sin(angle));
        p.drawLine(body + dir * r * 0.9, body + dir * r * 1.9);
    }
    QRadialGradient g(body - QPointF(r / 3, r / 2), r * 1.4);
    g.setColorAt(0, QColor(190, 120, 200));
    g.setColorAt(1, QColor(110, 50, 130));
    p.setBrush(g);
    p.drawChord(QRectF(body - QPointF(r, r), QSizeF(2 * r, 2 * r)), 0, 180 * 16);
    QRandomGenerator random(7);
    p.setPen(QPen(QColor(200, 120, 60), 1));
    p.setBrush(QColor(250, 180, 110));
    for (int i = 0; i < 40; ++i) {
        double born = random.generateDouble() * 0.8, speed = 0.6 + random.generateDouble();
        double x0 = (random.generateDouble() - 0.5) * r * 1.6;
        double age = t - born;
        if (age < 0) continue;
        double rise = age * speed * a.height() * 1.6;
        QPointF at = body + QPointF(x0 + std::sin(age * 25 + i) * 10, -r * 0.8 - rise);
        if (at.y() < a.top()) continue;
        p.drawEllipse(at, 3.5, 3.5);
    }
}

// The embryo grows week after week.
void growth(QPainter& p, const QRectF& a, double t) {
    embryo(p, a.center(), a.height() * (0.1 + 0.26 * ease(t)), t * 25, QColor(236, 170, 150));
}

// From embryo to foetus: the same growth, then the foetus turns head down.
void development(QPainter& p, const QRectF& a, double t) {
    p.save();
    p.translate(a.center());
    p.rotate(180 * ease((t - 0.6) / 0.35));
    embryo(p, QPointF(0, 0), a.height() * (0.1 + 0.24 * ease(t / 0.7)), t * 25,
           QColor(236, 170, 150));
    p.restore();
}

const std::vector<Clip>& clips() {
    static const std::vector<Clip> list = {
        {"bicoran", "مراحل خلق الإنسان", true, QColor(250, 240, 220), QColor(235, 215, 180),
         creation, 196},
        {"biaynaianmjanin", "من الإباضة إلى المرحلة الحميلية", true, QColor(235, 245, 255),
         QColor(205, 225, 245), ovulation, 220},
        {"biaccouchement", "الولادة أو الوضع", true, QColor(255, 240, 245), QColor(245, 215, 225),
         birth, 247},
        {"bcontraceptif", "وسائل منع الحمل", true, QColor(240, 250, 240), QColor(215, 235, 215),
         calendar, 262},
        {"cycloursin", "Cycle de vie chez l'oursin", false, QColor(150, 210, 240),
         QColor(40, 110, 160), urchin, 294},
        {"marahilinjaz", "مراحل نمو الحميل", true, QColor(245, 240, 255), QColor(220, 210, 245),
         growth, 330},
        {"bidevellopement", "تطور الحميل والجنين", true, QColor(255, 248, 235),
         QColor(240, 225, 200), development, 349},
    };
    return list;
}

QImage frame(const Clip& clip, double t) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient background(0, 0, 0, kHeight);
    background.setColorAt(0, clip.sky);
    background.setColorAt(1, clip.ground);
    p.fillRect(image.rect(), background);
    // The title, in a band; Arabic is set larger, Naskh letters look small.
    QRectF band(0, 0, kWidth, 58);
    p.fillRect(band, QColor(40, 70, 110, 215));
    QFont font;
    font.setFamilies(clip.arabic ? QStringList{"Noto Naskh Arabic", "Amiri"}
                                 : QStringList{"DejaVu Sans", "Liberation Sans"});
    font.setBold(true);
    for (int size = clip.arabic ? 28 : 22; size > 10; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(QString::fromUtf8(clip.title)) < kWidth - 24)
            break;
    }
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(band, Qt::AlignCenter, QString::fromUtf8(clip.title));
    clip.scene(p, QRectF(20, 68, kWidth - 40, kHeight - 80), t);
    return image;
}

bool encode(const Clip& clip, const QString& file) {
    const bool wmv = file.endsWith(".wmv");
    // A soft chord that swells and fades gently, never loud.
    QString tone = QString("aevalsrc='0.1*(sin(2*PI*%1*t)+0.5*sin(2*PI*%2*t))*"
                           "(0.75+0.25*sin(2*PI*0.5*t))*min(1,t/0.5)*min(1,(%3-t)/0.5)'"
                           ":s=44100:d=%3")
                       .arg(clip.tone)
                       .arg(clip.tone * 1.5)
                       .arg(kSeconds);
    QStringList args = {"-y",
                        "-loglevel",
                        "error",
                        "-f",
                        "rawvideo",
                        "-pix_fmt",
                        "bgra",
                        "-s",
                        QString("%1x%2").arg(kWidth).arg(kHeight),
                        "-r",
                        QString::number(kFramesPerSecond),
                        "-i",
                        "-",
                        "-f",
                        "lavfi",
                        "-i",
                        tone,
                        "-ac",
                        "1",
                        "-fflags",
                        "+bitexact",
                        "-flags",
                        "+bitexact",
                        "-map_metadata",
                        "-1"};
    if (wmv)
        args << "-c:v"
             << "wmv2"
             << "-b:v"
             << "140k"
             << "-c:a"
             << "wmav2"
             << "-b:a"
             << "32k"
             << "-f"
             << "asf";
    else
        args << "-c:v"
             << "mpeg1video"
             << "-b:v"
             << "120k"
             << "-c:a"
             << "mp2"
             << "-b:a"
             << "48k"
             << "-f"
             << "mpeg";
    args << file;
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start("ffmpeg", args);
    if (!ffmpeg.waitForStarted()) {
        std::fprintf(stderr, "make_clips: ffmpeg cannot be started\n");
        return false;
    }
    const int frames = int(kSeconds * kFramesPerSecond);
    for (int i = 0; i < frames; ++i) {
        QImage image = frame(clip, double(i) / (frames - 1));
        ffmpeg.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        if (!ffmpeg.waitForBytesWritten(30000)) break;
    }
    ffmpeg.closeWriteChannel();
    ffmpeg.waitForFinished(120000);
    return ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

} // namespace

// Where a video window's clip goes: the url of its media control, as the
// program reads it from the window's data file ("v\\acc.mpg" is "v/acc.mpg").
QString clipPath(const Clip& clip) {
    QFile file(QString(SCREEN_DATA) + "/" + clip.screen + ".json");
    if (!file.open(QIODevice::ReadOnly)) return {};
    for (const QJsonValue& c :
         QJsonDocument::fromJson(file.readAll()).object().value("controls").toArray())
        if (c.toObject().value("kind").toString() == "media")
            return c.toObject().value("url").toString().replace('\\', '/');
    return {};
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2 && !(argc == 4 && QByteArray(argv[2]) == "--stills")) {
        std::fprintf(stderr, "usage: make_clips OUTDIR [--stills PNGDIR]\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath("v");
    for (const Clip& clip : clips()) {
        const QString path = clipPath(clip);
        if (path.isEmpty()) {
            std::fprintf(stderr, "make_clips: %s names no clip\n", clip.screen);
            return 1;
        }
        if (argc == 4) {
            QDir stills(QString::fromLocal8Bit(argv[3]));
            stills.mkpath(".");
            QString name = QFileInfo(path).completeBaseName();
            frame(clip, 0.2).save(stills.filePath(name + "-a.png"));
            frame(clip, 0.7).save(stills.filePath(name + "-b.png"));
            continue;
        }
        if (!encode(clip, out.filePath(path))) {
            std::fprintf(stderr, "make_clips: %s was not written\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
