// Writes the heredity presentation that the Arabic section menu opens: a few
// landscape slides in Arabic on hereditary traits in humans, marked as sample
// content for the teacher to replace.
//   make_presentation OUTFILE.pdf
// Arabic is laid out and shaped by Qt's text engine with the Amiri font
// (Noto Naskh Arabic as fallback). The PDF carries a fixed creation date and
// fixed metadata, so that every run writes the same bytes.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextOption>
#include <cmath>
#include <cstdio>

namespace {

// Every slide is drawn on a 1600 x 900 canvas, mapped onto a 16:9 page.
constexpr int kWidth = 1600;
// The canvas size of every slide; main's viewport and window stretch it over the page.
constexpr int kHeight = 900;
// Side margin of the framed slides and of the title slide's rows.
constexpr int kMargin = 70;

// kGreen draws header bands, bullets and generation numerals; kPaleGreen the title background and
// the panels.
const QColor kGreen(0x2e, 0x6b, 0x3a);
const QColor kPaleGreen(0xe8, 0xf2, 0xe6);
const QColor kBlue(0x1f, 0x4e, 0x79);
const QColor kInk(0x1d, 0x2a, 0x1d);
const QColor kRed(0xc0, 0x00, 0x00);

// The sample note: red at the foot of every framed slide, white in the title slide's top band.
const QString kNote = QStringLiteral("محتوى نموذجي: يعوّض الأستاذ هذا العرض بعرضه الخاص.");
const QString kCourse = QStringLiteral(
    "علوم الحياة والأرض — السنة الثانية من التعليم الثانوي الإعدادي — الأسدس الثاني");
// The total in every page number; main checks the slide list against it.
constexpr int kSlideCount = 5;

// Pixel sizes are canvas units, since the painter's window is the canvas; hinting is off so
// outlines are not snapped to device pixels.
QFont arabicFont(int pixelSize, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Draws right-to-left text inside rect and returns the height it took.
qreal drawArabic(QPainter& p, const QRectF& rect, const QString& text, const QFont& font,
                 const QColor& colour, Qt::Alignment align = Qt::AlignRight | Qt::AlignTop) {
    // Right and left mean the page's right and left, whatever the direction.
    align |= Qt::AlignAbsolute;
    // The pen gives the text colour; the caller's brush is left as it was.
    p.setFont(font);
    p.setPen(colour);
    QTextOption option(align);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    p.drawText(rect, text, option);
    // The height is measured again with the same rect, alignment and wrap; drawBullets uses it to
    // place the next paragraph.
    const QRectF used = p.boundingRect(rect, int(align) | Qt::TextWordWrap, text);
    return used.height();
}

// Header band with the slide title, the sample note and the page number.
void drawFrame(QPainter& p, int number, const QString& title) {
    // White page, a 150-pixel green title band and an 8-pixel darker strip beneath it.
    p.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::white);
    p.fillRect(QRectF(0, 0, kWidth, 150), kGreen);
    p.fillRect(QRectF(0, 150, kWidth, 8), kPaleGreen.darker(115));
    drawArabic(p, QRectF(kMargin, 30, kWidth - 2 * kMargin, 100), title, arabicFont(58, true),
               Qt::white, Qt::AlignRight | Qt::AlignVCenter);
    // The note and the page number share the bottom row: the note is aligned right across the full
    // width, the number left in a 200-pixel box.
    drawArabic(p, QRectF(kMargin, kHeight - 60, kWidth - 2 * kMargin, 40), kNote, arabicFont(24),
               kRed, Qt::AlignRight | Qt::AlignVCenter);
    p.setFont(arabicFont(24));
    p.setPen(kInk);
    // Digits and a slash only, so plain drawText is enough.
    p.drawText(QRectF(kMargin, kHeight - 60, 200, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1 / %2").arg(number).arg(kSlideCount));
}

// Bulleted paragraphs from the right edge of rect downwards.
void drawBullets(QPainter& p, const QRectF& rect, const QStringList& items, int pixelSize = 44) {
    qreal y = rect.top();
    for (const QString& item : items) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        // The dot sits 10 pixels in from the right edge and 0.85 of the size below the paragraph
        // top: 37.4 pixels at size 44.
        p.drawEllipse(QPointF(rect.right() - 10, y + pixelSize * 0.85), 9, 9);
        // The text leaves 40 pixels on the right for the dot and may run to the bottom of rect.
        const QRectF textRect(rect.left(), y, rect.width() - 40, rect.bottom() - y);
        // The next paragraph starts below the measured text plus 0.6 of the size, 26.4 pixels at
        // 44.
        y += drawArabic(p, textRect, item, arabicFont(pixelSize), kInk) + pixelSize * 0.6;
    }
}

// A double helix, the picture of the hereditary material.
void drawHelix(QPainter& p, const QRectF& box) {
    QPainterPath strandA, strandB;
    // 121 points per strand; phase reaches 4π, two full turns across the box.
    const int steps = 120;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const qreal x = box.left() + t * box.width();
        const qreal phase = t * 4 * M_PI;
        const QPointF a(x, box.center().y() + std::sin(phase) * box.height() / 2);
        // The second strand mirrors the first about the box's middle, so they cross wherever sin
        // is zero.
        const QPointF b(x, box.center().y() - std::sin(phase) * box.height() / 2);
        if (i == 0) {
            strandA.moveTo(a);
            strandB.moveTo(b);
        } else {
            strandA.lineTo(a);
            strandB.lineTo(b);
        }
        // Rungs at steps 3, 9, ..., 117, twenty in all; steps 3, 15, 27 and so on take the first
        // colour, the rest the second.
        if (i % 6 == 3) {
            p.setPen(QPen(i % 12 == 3 ? QColor(0xe0, 0x9f, 0x3e) : QColor(0x5b, 0x9b, 0xd5), 6));
            p.drawLine(a, b);
        }
    }
    // Strands are stroked after the rungs so they cover the rungs' ends.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGreen, 10, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(strandA);
    p.setPen(QPen(kBlue, 10, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(strandB);
}

void titleSlide(QPainter& p) {
    // The title slide lays itself out, with no drawFrame band and no page number.
    p.fillRect(QRectF(0, 0, kWidth, kHeight), kPaleGreen);
    p.fillRect(QRectF(0, 0, kWidth, 70), kGreen);
    drawArabic(p, QRectF(kMargin, 10, kWidth - 2 * kMargin, 50), kNote, arabicFont(28), Qt::white,
               Qt::AlignCenter);
    drawArabic(p, QRectF(kMargin, 150, kWidth - 2 * kMargin, 140),
               QStringLiteral("الوراثة عند الإنسان"), arabicFont(96, true), kGreen,
               Qt::AlignCenter);
    drawArabic(p, QRectF(kMargin, 300, kWidth - 2 * kMargin, 80),
               QStringLiteral("انتقال الصفات الوراثية من الآباء إلى الأبناء"), arabicFont(46),
               kBlue, Qt::AlignCenter);
    // 1000 wide from x = 300, so centred on the 1600-pixel canvas.
    drawHelix(p, QRectF(300, 470, 1000, 170));
    drawArabic(p, QRectF(kMargin, 760, kWidth - 2 * kMargin, 60), kCourse, arabicFont(32), kInk,
               Qt::AlignCenter);
}

void traitSlide(QPainter& p) {
    drawFrame(p, 2, QStringLiteral("ما هي الصفة الوراثية؟"));
    drawBullets(
        p, QRectF(kMargin, 210, kWidth - 2 * kMargin, 560),
        {QStringLiteral(
             "الصفة الوراثية صفة تنتقل من الآباء إلى الأبناء عبر الأجيال، مثل لون العينين "
             "وفصيلة الدم."),
         QStringLiteral("الصفة المكتسبة يكتسبها الفرد خلال حياته، مثل اسمرار البشرة أو تعلم لغة، "
                        "ولا تنتقل إلى الأبناء."),
         QStringLiteral("توجد المعلومات الوراثية في نواة الخلية، محمولة على الصبغيات: 46 صبغيا "
                        "في كل خلية من خلايا جسم الإنسان."),
         QStringLiteral("يحمل كل مشيج (حيوان منوي أو بويضة) 23 صبغيا فقط، فيرث الطفل نصف "
                        "صبغياته من أبيه ونصفها من أمه.")});
}

// Three panels: eye colour, tongue rolling, ear lobes, each drawn with shapes.
void examplesSlide(QPainter& p) {
    drawFrame(p, 3, QStringLiteral("أمثلة لصفات وراثية عند الإنسان"));
    // Three 440-pixel panels and two 60-pixel gaps take 1440 pixels, so the row runs from x = 1530
    // down to x = 90.
    const qreal panelWidth = 440, gap = 60, top = 200, height = 560;
    const QStringList captions = {QStringLiteral("لون العينين: بني أو أزرق"),
                                  QStringLiteral("القدرة على لف اللسان"),
                                  QStringLiteral("شحمة الأذن: حرة أو ملتصقة")};
    for (int i = 0; i < 3; ++i) {
        // Panels read from right to left.
        const qreal left = kWidth - kMargin - (i + 1) * panelWidth - i * gap;
        // Panel 0 starts at 1600 - 70 - 440 = 1090, panel 1 at 590, panel 2 at 90.
        const QRectF panel(left, top, panelWidth, height);
        p.setPen(QPen(kGreen.lighter(150), 3));
        p.setBrush(kPaleGreen);
        p.drawRoundedRect(panel, 24, 24);
        drawArabic(p, QRectF(left + 20, top + height - 110, panelWidth - 40, 90), captions[i],
                   arabicFont(36, true), kBlue, Qt::AlignCenter);
        // Captions fill the bottom 110 pixels; the picture centre is 200 below the panel top.
        const QPointF c(panel.center().x(), top + 200);
        if (i == 0) {
            const QColor irises[] = {QColor(0x6b, 0x3e, 0x1e), QColor(0x3a, 0x7c, 0xc4)};
            for (int k = 0; k < 2; ++k) {
                // k = 0 is the right eye, with the first iris colour.
                const QPointF e(c.x() + (k == 0 ? 95 : -95), c.y());
                p.setPen(QPen(kInk, 4));
                p.setBrush(Qt::white);
                QPainterPath eye;
                // Two quadratic arcs whose controls lie 80 above and below; each arc bulges 40
                // pixels, half the control's offset.
                eye.moveTo(e.x() - 85, e.y());
                eye.quadTo(e.x(), e.y() - 80, e.x() + 85, e.y());
                eye.quadTo(e.x(), e.y() + 80, e.x() - 85, e.y());
                p.drawPath(eye);
                p.setPen(Qt::NoPen);
                p.setBrush(irises[k]);
                p.drawEllipse(e, 34, 34);
                p.setBrush(Qt::black);
                p.drawEllipse(e, 14, 14);
            }
        } else if (i == 1) {
            // An open mouth seen from the front, the tongue rolled into a U.
            p.setPen(QPen(QColor(0x9c, 0x2a, 0x2a), 5));
            p.setBrush(QColor(0x5a, 0x14, 0x14));
            p.drawEllipse(c, 150, 105);
            p.setPen(QPen(QColor(0xb0, 0x3a, 0x4a), 4));
            p.setBrush(QColor(0xf0, 0x7a, 0x8a));
            QPainterPath tongue;
            // One closed region: down round the outer U, then back up through the inner edge 40
            // below centre to the start.
            tongue.moveTo(c.x() - 85, c.y() - 35);
            tongue.cubicTo(c.x() - 95, c.y() + 95, c.x() + 95, c.y() + 95, c.x() + 85, c.y() - 35);
            tongue.cubicTo(c.x() + 60, c.y() - 5, c.x() + 35, c.y() + 40, c.x(), c.y() + 40);
            tongue.cubicTo(c.x() - 35, c.y() + 40, c.x() - 60, c.y() - 5, c.x() - 85, c.y() - 35);
            p.drawPath(tongue);
        } else {
            // Two ears against the line of the cheek: a free lobe hangs below
            // the point where the ear joins the cheek, an attached one runs
            // straight into it.
            for (int k = 0; k < 2; ++k) {
                const QPointF e(c.x() + (k == 0 ? 100 : -100), c.y() - 30);
                p.setPen(QPen(QColor(0xc8, 0x9a, 0x78), 5, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(e.x() - 40, e.y() - 140), QPointF(e.x() - 40, e.y() + 140));
                QPainterPath ear;
                ear.moveTo(e.x() - 40, e.y() - 110);
                ear.cubicTo(e.x() + 70, e.y() - 150, e.x() + 90, e.y() - 10, e.x() + 40,
                            e.y() + 50);
                if (k == 0) {
                    ear.cubicTo(e.x() + 45, e.y() + 140, e.x() - 30, e.y() + 150, e.x() - 40,
                                e.y() + 55);
                } else {
                    // The attached lobe runs straight into the cheek line, 125 below e.
                    ear.lineTo(e.x() - 40, e.y() + 125);
                }
                // Closes along the cheek line back to the start.
                ear.closeSubpath();
                p.setPen(QPen(QColor(0x9a, 0x65, 0x40), 4));
                p.setBrush(QColor(0xf2, 0xc4, 0x9b));
                p.drawPath(ear);
                drawArabic(p, QRectF(e.x() - 90, e.y() + 150, 180, 50),
                           k == 0 ? QStringLiteral("حرة") : QStringLiteral("ملتصقة"),
                           arabicFont(30), kInk, Qt::AlignCenter);
            }
        }
    }
}

// Two generations: parents who can roll the tongue and three children, the
// daughter (filled circle) cannot.
void familyTreeSlide(QPainter& p) {
    drawFrame(p, 4, QStringLiteral("شجرة النسب: تتبع صفة في عائلة"));
    const qreal size = 90;
    const QPen line(kInk, 5);
    // A 90-pixel symbol: square for a male, circle for a female, blue when affected, white
    // otherwise.
    auto person = [&](const QPointF& centre, bool male, bool affected) {
        p.setPen(line);
        p.setBrush(affected ? kBlue : Qt::white);
        const QRectF box(centre.x() - size / 2, centre.y() - size / 2, size, size);
        if (male)
            p.drawRect(box);
        else
            p.drawEllipse(box);
    };
    const qreal treeCentre = 1050;
    const QPointF father(treeCentre + 150, 300), mother(treeCentre - 150, 300);
    p.setPen(line);
    // The couple line joins the symbols' inner edges, x = 945 to 1155.
    p.drawLine(QPointF(mother.x() + size / 2, 300), QPointF(father.x() - size / 2, 300));
    p.drawLine(QPointF(treeCentre, 300), QPointF(treeCentre, 420));
    const qreal childY = 520;
    const qreal children[] = {treeCentre + 220, treeCentre, treeCentre - 220};
    // The sibling line runs from x = 1270 to 830; each child's drop ends at its symbol top, y =
    // 475.
    p.drawLine(QPointF(children[0], 420), QPointF(children[2], 420));
    for (qreal x : children)
        p.drawLine(QPointF(x, 420), QPointF(x, childY - size / 2));
    // Symbols come after the lines, and their fill covers line ends beneath them.
    person(father, true, false);
    person(mother, false, false);
    person(QPointF(children[0], childY), true, false);
    person(QPointF(children[1], childY), false, true);
    person(QPointF(children[2], childY), true, false);

    // Generation numbers on the right, as the slide reads from the right.
    p.setFont(arabicFont(44, true));
    p.setPen(kGreen);
    // Numerals are centred on the parents' row (y = 300) and the children's row.
    p.drawText(QRectF(kWidth - kMargin - 100, 255, 100, 90), Qt::AlignCenter, QStringLiteral("I"));
    p.drawText(QRectF(kWidth - kMargin - 100, childY - 45, 100, 90), Qt::AlignCenter,
               QStringLiteral("II"));

    // Legend and reading on the left.
    const qreal legendX = kMargin, legendW = 560;
    qreal y = 210;
    const QString legend[] = {QStringLiteral("مربع: ذكر"), QStringLiteral("دائرة: أنثى"),
                              QStringLiteral("شكل ملوّن: غير قادر على لف اللسان")};
    for (int k = 0; k < 3; ++k) {
        // The symbol sits at the right end of its 560-pixel row, its text right-aligned in the 480
        // pixels left of it; rows are 75 apart.
        const QPointF symbol(legendX + legendW - 30, y + 30);
        p.setPen(QPen(kInk, 3));
        p.setBrush(k == 2 ? kBlue : Qt::white);
        const QRectF box(symbol.x() - 22, symbol.y() - 22, 44, 44);
        // The third entry reuses the square, filled blue, as the affected mark.
        if (k == 1)
            p.drawEllipse(box);
        else
            p.drawRect(box);
        drawArabic(p, QRectF(legendX, y, legendW - 80, 60), legend[k], arabicFont(34), kInk,
                   Qt::AlignRight | Qt::AlignVCenter);
        y += 75;
    }
    drawBullets(p, QRectF(kMargin, 640, kWidth - 2 * kMargin, 160),
                {QStringLiteral(
                    "الأبوان قادران على لف اللسان، والبنت غير قادرة: كانت الصفة مختفية عند الأبوين "
                    "وظهرت عند أحد الأبناء.")},
                34);
}

void summarySlide(QPainter& p) {
    drawFrame(p, 5, QStringLiteral("خلاصة"));
    drawBullets(p, QRectF(kMargin, 210, kWidth - 2 * kMargin, 560),
                {QStringLiteral("تنتقل الصفات الوراثية من الآباء إلى الأبناء بواسطة الأمشاج."),
                 QStringLiteral(
                     "تجمع البيضة 46 صبغيا: 23 من الأب و23 من الأم، لذلك يشبه الطفل أبويه دون أن "
                     "يكون نسخة من أحدهما."),
                 QStringLiteral("قد تختفي صفة عند الأبوين وتظهر عند الأبناء."),
                 QStringLiteral("شجرة النسب وسيلة لتتبع انتقال صفة وراثية في عائلة عبر الأجيال."),
                 QStringLiteral("الصفات المكتسبة لا تنتقل إلى الأبناء.")});
}

// Fixed metadata instead of the packet Qt would build with the time and a
// random document id.
QByteArray fixedXmp() {
    // Title plus fixed creation and modification times, so the packet is the same on every run.
    return QByteArrayLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>\n"
        "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>heredite</rdf:li></rdf:Alt></dc:title>\n"
        "</rdf:Description>\n"
        "<rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
        "<xmp:CreateDate>2024-01-01T00:00:00Z</xmp:CreateDate>\n"
        "<xmp:ModifyDate>2024-01-01T00:00:00Z</xmp:ModifyDate>\n"
        "</rdf:Description>\n"
        "</rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end='w'?>\n");
}

// Qt stamps the info dictionary with the current time: overwrite every date
// with a fixed one of the same length, so that the cross-reference offsets
// stay right.
bool fixDates(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray pdf = file.readAll();
    file.close();
    // A PDF date string: "(D:", fourteen digits, then whatever offset text runs up to ")".
    static const QRegularExpression date(QStringLiteral("\\(D:(\\d{14})([^)]*)\\)"));
    // Latin-1 maps each byte to one character and back, so binary streams survive the round trip.
    QString text = QString::fromLatin1(pdf);
    auto it = date.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        QString zone = match.captured(2);
        // Offset digits become 0 while signs and quotes stay, so the replacement keeps the match's
        // exact length.
        for (QChar& ch : zone)
            if (ch.isDigit()) ch = QLatin1Char('0');
        const QString fixed = QStringLiteral("(D:20240101000000") + zone + QLatin1Char(')');
        Q_ASSERT(fixed.size() == match.capturedLength());
        // Equal lengths keep every later offset valid, in the text and in the cross-reference
        // table.
        text.replace(match.capturedStart(), match.capturedLength(), fixed);
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // Fails when the file cannot be reopened or fewer bytes are written than were read.
    return file.write(text.toLatin1()) == pdf.size();
}

} // namespace

int main(int argc, char** argv) {
    // The PDF engine walks its fonts through a hash: fix the hash seed so the
    // fonts are written in the same order every run.
    QHashSeed::setDeterministicGlobalSeed();
    // Set before the application starts, so it runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after QGuiApplication, which removes the Qt options it recognises from argc and
    // argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_presentation OUTFILE.pdf\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // The block ends the writer's life so the PDF is finished and closed before fixDates reads
        // it.
        QPdfWriter writer(path);
        writer.setCreator(QStringLiteral("SVT 2AC"));
        writer.setTitle(QStringLiteral("الوراثة عند الإنسان"));
        writer.setDocumentXmpMetadata(fixedXmp());
        writer.setResolution(300);
        // 142.875 x 254 mm turned landscape is 10 x 5.625 inches, a 16:9 page, 3000 pixels wide at
        // 300 dpi.
        writer.setPageLayout(QPageLayout(
            QPageSize(QSizeF(142.875, 254.0), QPageSize::Millimeter, QStringLiteral("Slide 16:9")),
            QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        // Slides draw in canvas units only; this mapping stretches 1600 x 900 over the whole page.
        painter.setViewport(QRect(0, 0, writer.width(), writer.height()));
        painter.setWindow(QRect(0, 0, kWidth, kHeight));
        void (*slides[])(QPainter&) = {titleSlide, traitSlide, examplesSlide, familyTreeSlide,
                                       summarySlide};
        static_assert(sizeof(slides) / sizeof(slides[0]) == kSlideCount);
        bool first = true;
        for (auto slide : slides) {
            // The writer starts with one page, so later slides each add a new one first.
            if (!first) writer.newPage();
            first = false;
            // Keeps one slide's pen, brush and font from reaching the next.
            painter.save();
            slide(painter);
            painter.restore();
        }
        painter.end();
    }
    if (!fixDates(path)) {
        std::fprintf(stderr, "cannot rewrite %s\n", argv[1]);
        return 1;
    }
    return 0;
}
