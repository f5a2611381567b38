/*
 * Records drawing calls as items of a frame instead of painting them, and each item keeps its
 * path, brush, line and the transform and opacity current when it was drawn. So save, translate,
 * rotate, scale, fade and restore only affect items drawn after them. Free functions build the
 * shapes and outlined text that pictures pass in, and the timing helpers turn a loop position t
 * into growth, fades and oscillations.
 */
#include "canvas.h"

#include <QFontInfo>
#include <QtMath>
#include <cstdio>
#include <cstdlib>

// Copies the current transform and opacity into the item, so a later change of state or a restore
// leaves items already pushed as they were.
void Canvas::draw(const QPainterPath& path, const QBrush& brush, const QColor& line, double width) {
    Item item;
    item.path = path;
    item.fill = brush;
    item.line = line;
    item.lineWidth = width;
    item.transform = state_.transform;
    item.opacity = state_.opacity;
    items_.push_back(item);
}

void Canvas::fill(const QPainterPath& path, const QBrush& brush) {
    // Fill only: the line is a default-constructed QColor with width 0.
    draw(path, brush, QColor(), 0);
}

void Canvas::stroke(const QPainterPath& path, const QColor& colour, double width) {
    draw(path, Qt::NoBrush, colour, width);
}

void Canvas::save() {
    saved_.push_back(state_);
}

void Canvas::restore() {
    // Reads the last saved state, so each restore must pair with an earlier unmatched save.
    state_ = saved_.back();
    saved_.pop_back();
}

// Lays the text out at the origin, where addText puts the baseline at y 0, then shifts it so the
// centre of its ink box lands on x. Example: a box with left 2 and width 40 drawn at x 100 moves
// by 100 - 2 - 20 = 78 and spans 80 to 120.
QPainterPath textPath(const QString& text, const QFont& font, double x, double y) {
    QPainterPath p;
    p.addText(0, 0, font, text);
    double width = p.boundingRect().width();
    double left = p.boundingRect().left();
    return p.translated(x - left - width / 2, y);
}

static QFont font(const char* family, double pixelSize, bool bold) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    // A substituted font would silently change every movie: refuse it.
    if (QFontInfo(f).family() != f.family()) {
        std::fprintf(stderr, "make_movies: font \"%s\" is not installed\n", family);
        // Stops the whole run instead of returning a fallback font.
        std::exit(1);
    }
    return f;
}

QFont arabicFont(double pixelSize, bool bold) {
    return font("Noto Naskh Arabic", pixelSize, bold);
}

QFont latinFont(double pixelSize, bool bold) {
    return font("DejaVu Sans", pixelSize, bold);
}

QPainterPath circle(QPointF centre, double radius) {
    return ellipse(centre, radius, radius);
}

QPainterPath ellipse(QPointF centre, double rx, double ry) {
    QPainterPath p;
    p.addEllipse(centre, rx, ry);
    return p;
}

QPainterPath roundedRect(const QRectF& r, double radius) {
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

QPainterPath leaf(double length, double width) {
    QPainterPath p;
    p.moveTo(0, 0);
    // Two mirrored cubics meet at (length, 0), with control points pulled toward -width and +width
    // near 0.3 of the length, so the widest part sits near the base.
    p.cubicTo(length * 0.3, -width, length * 0.75, -width * 0.8, length, 0);
    p.cubicTo(length * 0.75, width * 0.8, length * 0.3, width, 0, 0);
    p.closeSubpath();
    return p;
}

QPainterPath petal(double length, double width) {
    QPainterPath p;
    p.moveTo(0, 0);
    p.cubicTo(-width, -length * 0.35, -width * 0.8, -length, 0, -length);
    p.cubicTo(width * 0.8, -length, width, -length * 0.35, 0, 0);
    p.closeSubpath();
    return p;
}

QPainterPath smoothCurve(const std::vector<QPointF>& pts) {
    QPainterPath p;
    if (pts.empty()) return p;
    p.moveTo(pts[0]);
    // One point gives a path holding only a move, and two give a straight segment.
    if (pts.size() == 2) p.lineTo(pts[1]);
    // Catmull-Rom through the points, as cubic pieces.
    for (size_t i = 0; pts.size() > 2 && i + 1 < pts.size(); ++i) {
        QPointF p0 = pts[i ? i - 1 : 0], p1 = pts[i], p2 = pts[i + 1];
        // At the ends a missing neighbour is replaced by the end point itself. For (0,0), (6,6),
        // (12,0) the first piece has p0 = p1 = (0,0) and control points (1,1) and (4,6).
        QPointF p3 = pts[i + 2 < pts.size() ? i + 2 : i + 1];
        p.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    return p;
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

double smooth(double v) {
    v = clamp01(v);
    // Example: 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 stays 0.5.
    return v * v * (3 - 2 * v);
}

double ramp(double t, double from, double to) {
    // Example: ramp(0.3, 0.2, 0.4) = smooth(0.5) = 0.5.
    return smooth((t - from) / (to - from));
}

double wave(double t, double cycles) {
    return 0.5 - 0.5 * std::cos(2 * M_PI * cycles * t);
}

double swing(double t, double cycles) {
    return std::sin(2 * M_PI * cycles * t);
}

Life life(double t, double growFrom, double growTo, double fadeFrom) {
    // The fade ends at 0.99, so opacity reaches 0 before t wraps to 0. With the defaults, t =
    // 0.925 gives opacity 1 - smooth(0.5) = 0.5.
    return {ramp(t, growFrom, growTo), 1 - ramp(t, fadeFrom, 0.99)};
}

QColor mix(const QColor& a, const QColor& b, double k) {
    // Blends each channel, alpha included, and rounds it. k 0 gives a, k 1 gives b, and 0 and 255
    // at k 0.5 give qRound(127.5) = 128.
    auto m = [k](int x, int y) { return qRound(x + (y - x) * k); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                  m(a.alpha(), b.alpha()));
}
