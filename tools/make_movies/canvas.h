// Drawing of one movie frame as a list of items, with a painter-like
// transform stack so that the parts of a picture keep their own shape and
// only move from frame to frame.
#pragma once

#include "swf.h"

#include <QFont>
#include <QString>
#include <vector>

class Canvas {
public:
    void fill(const QPainterPath& path, const QBrush& brush);
    void stroke(const QPainterPath& path, const QColor& colour, double width);
    void draw(const QPainterPath& path, const QBrush& brush, const QColor& line, double width);

    void save();
    void restore();
    void translate(double dx, double dy) { state_.transform.translate(dx, dy); }
    void rotate(double degrees) { state_.transform.rotate(degrees); }
    void scale(double sx, double sy) { state_.transform.scale(sx, sy); }
    void scale(double s) { scale(s, s); }
    // Multiplies the opacity of everything drawn until the matching restore.
    void fade(double opacity) { state_.opacity *= opacity; }

    const Frame& frame() const { return items_; }

private:
    struct State {
        QTransform transform;
        double opacity = 1;
    };
    State state_;
    std::vector<State> saved_;
    Frame items_;
};

// Text as outlines, shaped by Qt (Arabic letters joined, right to left),
// centred horizontally on x with its baseline at y.
QPainterPath textPath(const QString& text, const QFont& font, double x, double y);
QFont arabicFont(double pixelSize, bool bold = true);
QFont latinFont(double pixelSize, bool bold = true);

// Shapes used by many pictures.
QPainterPath circle(QPointF centre, double radius);
QPainterPath ellipse(QPointF centre, double rx, double ry);
QPainterPath roundedRect(const QRectF& r, double radius);
// A pointed leaf from (0,0) to (length,0).
QPainterPath leaf(double length, double width);
// A teardrop petal from (0,0) outward along -y.
QPainterPath petal(double length, double width);
// A smooth open curve through the points.
QPainterPath smoothCurve(const std::vector<QPointF>& points);

// Timing helpers; t runs over [0, 1) once per loop of the movie.
double clamp01(double v);
double smooth(double v);                       // smoothstep of clamp01(v)
double ramp(double t, double from, double to); // 0 before from, 1 after to, smooth between
double wave(double t, double cycles = 1);      // 0 -> 1 -> 0, cycles times per loop
double swing(double t, double cycles = 1);     // -1 .. 1 sine
// Growth that loops: 0 -> 1 between growFrom and growTo, held, fades out at the end.
struct Life {
    double grown;   // 0..1
    double opacity; // 1 except in the closing fade
};
Life life(double t, double growFrom = 0.05, double growTo = 0.6, double fadeFrom = 0.86);
QColor mix(const QColor& a, const QColor& b, double k);
