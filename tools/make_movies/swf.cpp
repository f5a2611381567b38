/*
 * Turns frames of filled and stroked paths into a compressed SWF byte stream. Bits gathers bit
 * fields and whole bytes, and the record encoders below build on it; shapeBody joins them into one
 * shape definition. SwfMovie keeps the growing tag stream: its constructor writes the file
 * attributes and background, each addFrame defines any shape body it has not seen and places only
 * the depths whose shape, matrix or opacity changed, and bytes() adds the header and compresses.
 * Pixel coordinates become twips throughout.
 */
#include "swf.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <stdexcept>

namespace {

// Every coordinate, width and translation goes through twips(), so geometry is rounded to a
// twentieth of a pixel.
const double kTwipsPerPixel = 20;

enum TagCode {
    End = 0,
    ShowFrame = 1,
    SetBackgroundColor = 9,
    PlaceObject2 = 26,
    RemoveObject2 = 28,
    FileAttributes = 69,
    DefineShape4 = 83,
};

// SWF packs many fields as bit strings, most significant bit first.
class Bits {
public:
    // Shifts the low count bits of value into acc_, highest first, and turns every eight gathered
    // bits into one byte; higher bits are ignored, which is how signedBits writes a negative
    // number as its two's-complement low bits.
    void unsignedBits(int count, quint32 value) {
        for (int i = count - 1; i >= 0; --i) {
            acc_ = (acc_ << 1) | ((value >> i) & 1u);
            if (++used_ == 8) {
                bytes_.append(char(acc_));
                acc_ = 0;
                used_ = 0;
            }
        }
    }
    void signedBits(int count, qint32 value) { unsignedBits(count, quint32(value)); }
    // Pads the partial byte with zero bits, because byte-sized fields start on a byte boundary.
    void align() {
        if (used_) unsignedBits(8 - used_, 0);
    }
    void u8(int v) {
        align();
        bytes_.append(char(v & 0xff));
    }
    // Low byte first, as for every multi-byte integer in the format; u32 likewise writes its low
    // half first.
    void u16(int v) {
        u8(v);
        u8(v >> 8);
    }
    void u32(quint32 v) {
        u16(int(v & 0xffff));
        u16(int(v >> 16));
    }
    void bytes(const QByteArray& b) {
        align();
        bytes_.append(b);
    }
    QByteArray take() {
        align();
        return bytes_;
    }

private:
    QByteArray bytes_;
    quint32 acc_ = 0;
    int used_ = 0;
};

// Bits needed to hold v as a signed field.
int signedWidth(qint64 v) {
    // Grows n until v fits in -2^(n-1) .. 2^(n-1)-1: 0 needs 1 bit, 255 needs 9 and 256 needs 10.
    int n = 1;
    while (v < -(qint64(1) << (n - 1)) || v >= (qint64(1) << (n - 1)))
        ++n;
    return n;
}

int widest(std::initializer_list<qint64> values) {
    int n = 1;
    for (qint64 v : values)
        n = std::max(n, signedWidth(v));
    return n;
}

int twips(double pixels) {
    return qRound(pixels * kTwipsPerPixel);
}

// A 5-bit count, then four signed fields of that width. The 800 x 450 stage is 16000 x 9000 twips;
// 16000 needs 15 bits, so the record takes 5 + 60 bits, padded to 9 bytes.
void rect(Bits& b, int xmin, int xmax, int ymin, int ymax) {
    b.align();
    int n = widest({xmin, xmax, ymin, ymax});
    b.unsignedBits(5, n);
    for (int v : {xmin, xmax, ymin, ymax})
        b.signedBits(n, v);
    b.align();
}

void rgba(Bits& b, const QColor& c) {
    b.u8(c.red());
    b.u8(c.green());
    b.u8(c.blue());
    b.u8(c.alpha());
}

// MATRIX record; scale and rotation are 16.16 fixed point, translation in twips.
QByteArray matrixRecord(const QTransform& t) {
    Bits b;
    // 16.16 fixed point: 1.0 becomes 65536 and 0.5 becomes 32768.
    auto fixed = [](double v) { return qint32(qRound(v * 65536.0)); };
    qint32 sx = fixed(t.m11()), sy = fixed(t.m22());
    // The first rotate-skew term carries x into y', as QTransform's m12 does; the second carries y
    // into x', as m21 does.
    qint32 r0 = fixed(t.m12()), r1 = fixed(t.m21());
    // An identity scale or a zero rotation is left out, and its flag bit alone says so.
    bool hasScale = sx != 65536 || sy != 65536;
    b.unsignedBits(1, hasScale);
    if (hasScale) {
        int n = widest({sx, sy});
        b.unsignedBits(5, n);
        b.signedBits(n, sx);
        b.signedBits(n, sy);
    }
    bool hasRotate = r0 != 0 || r1 != 0;
    b.unsignedBits(1, hasRotate);
    if (hasRotate) {
        int n = widest({r0, r1});
        b.unsignedBits(5, n);
        b.signedBits(n, r0);
        b.signedBits(n, r1);
    }
    int tx = twips(t.dx()), ty = twips(t.dy());
    // With no translation the count is 0 and no translation bits follow.
    int n = (tx == 0 && ty == 0) ? 0 : widest({tx, ty});
    b.unsignedBits(5, n);
    b.signedBits(n, tx);
    b.signedBits(n, ty);
    return b.take();
}

// CXFORMWITHALPHA that only multiplies alpha: the item's opacity.
QByteArray opacityRecord(double opacity) {
    Bits b;
    // Multipliers are 8.8 fixed point, so 256 means 1.0 and opacity 0.5 gives 128; values outside
    // 0..1 are clamped.
    int alpha = qBound(0, qRound(opacity * 256), 256);
    b.unsignedBits(1, 0); // no add terms
    // A fully opaque item gets just the flag bits and a zero count.
    if (alpha == 256) {
        b.unsignedBits(1, 0);
        b.unsignedBits(4, 0);
        return b.take();
    }
    b.unsignedBits(1, 1);
    // 256 needs 10 bits, which also covers every alpha from 0 to 255.
    int n = widest({256, alpha});
    b.unsignedBits(4, n);
    // Red, green and blue keep their full value; only alpha is scaled.
    for (int v : {256, 256, 256, alpha})
        b.signedBits(n, v);
    return b.take();
}

void fillStyle(Bits& b, const QBrush& brush) {
    const QGradient* g = brush.gradient();
    if (!g) {
        b.u8(0x00);
        rgba(b, brush.color());
        return;
    }
    // A gradient is defined over the square -16384..16384 twips; the matrix maps
    // that square onto the path's coordinates.
    QTransform m;
    if (g->type() == QGradient::LinearGradient) {
        auto* lg = static_cast<const QLinearGradient*>(g);
        // The linear gradient spans x from -16384 to 16384, so the matrix scales those 32768 twips
        // to the start-to-stop length, turns them to its direction and centres them on the
        // midpoint: stops (0,0) to (0,450) give 9000/32768, 90 degrees and centre (0, 4500) twips.
        QPointF a = lg->start() * kTwipsPerPixel, z = lg->finalStop() * kTwipsPerPixel;
        QPointF d = z - a;
        // A one-twip floor keeps the scale non-zero when start and stop coincide.
        double length = std::max(1.0, std::hypot(d.x(), d.y()));
        m.translate((a.x() + z.x()) / 2, (a.y() + z.y()) / 2);
        m.rotateRadians(std::atan2(d.y(), d.x()));
        m.scale(length / 32768, length / 32768);
        b.u8(0x10);
    } else if (g->type() == QGradient::RadialGradient) {
        auto* rg = static_cast<const QRadialGradient*>(g);
        QPointF c = rg->center() * kTwipsPerPixel;
        double r = rg->radius() * kTwipsPerPixel;
        m.translate(c.x(), c.y());
        // The radial square has a radius of 16384 twips, so the scale is radius over 16384.
        m.scale(r / 16384, r / 16384);
        b.u8(0x12);
    } else {
        throw std::runtime_error("unsupported gradient");
    }
    // matrixRecord takes its translation in pixels.
    b.bytes(matrixRecord(QTransform(m.m11(), m.m12(), m.m21(), m.m22(), m.dx() / kTwipsPerPixel,
                                    m.dy() / kTwipsPerPixel)));
    const QGradientStops stops = g->stops();
    // The stop count is a 4-bit field, hence 15 at most.
    if (stops.size() < 1 || stops.size() > 15) throw std::runtime_error("1 to 15 gradient stops");
    b.unsignedBits(2, 0); // pad spread
    b.unsignedBits(2, 0); // normal RGB interpolation
    b.unsignedBits(4, stops.size());
    for (const QGradientStop& s : stops) {
        // Stop positions 0..1 become ratios 0..255.
        b.u8(qRound(s.first * 255));
        rgba(b, s.second);
    }
}

// Edges of a path in twips, with cubic curves turned into quadratic ones
// (SWF has only quadratic curves).
class EdgeWriter {
public:
    EdgeWriter(Bits& bits, bool fill, bool line) : b_(bits), fill_(fill), line_(line) {}

    void path(const QPainterPath& p) {
        // A curveTo element is followed by two data elements with the second control point and the
        // end point, consumed by i += 2.
        for (int i = 0; i < p.elementCount(); ++i) {
            const QPainterPath::Element& e = p.elementAt(i);
            QPointF pt = QPointF(e.x, e.y) * kTwipsPerPixel;
            if (e.isMoveTo()) {
                closeContour();
                moveTo(pt);
            } else if (e.isLineTo()) {
                lineTo(pt);
            } else if (e.isCurveTo()) {
                QPointF c2 = QPointF(p.elementAt(i + 1).x, p.elementAt(i + 1).y) * kTwipsPerPixel;
                QPointF end = QPointF(p.elementAt(i + 2).x, p.elementAt(i + 2).y) * kTwipsPerPixel;
                // The cubic starts from exact_, the unrounded previous end point; rounding happens
                // only when edges are written.
                cubic(exact_, pt, c2, end, 0);
                i += 2;
            }
        }
        closeContour();
        // Six zero bits, a non-edge record without flags, end the shape records.
        b_.unsignedBits(6, 0); // end of shape
    }

private:
    void moveTo(QPointF p) {
        // Move targets are absolute positions from the shape origin, unlike edge deltas.
        QPoint q = p.toPoint();
        b_.unsignedBits(1, 0);               // style change record
        b_.unsignedBits(1, 0);               // no new styles
        // Only the first move selects styles, so every contour of the path shares one fill and one
        // line.
        b_.unsignedBits(1, line_ && first_); // line style
        b_.unsignedBits(1, fill_ && first_); // fill style 1
        b_.unsignedBits(1, 0);               // fill style 0
        b_.unsignedBits(1, 1);               // move to
        int n = widest({q.x(), q.y()});
        b_.unsignedBits(5, n);
        b_.signedBits(n, q.x());
        b_.signedBits(n, q.y());
        // Style indices follow in the order fill 0, fill 1, line, each one bit wide because
        // shapeBody sets both index widths to 1.
        if (fill_ && first_) b_.unsignedBits(1, 1);
        if (line_ && first_) b_.unsignedBits(1, 1);
        first_ = false;
        start_ = q;
        at_ = q;
        exact_ = p;
        open_ = true;
    }

    void lineTo(QPointF p) {
        // Deltas are taken from at_, the rounded previous point, so each vertex is rounded on its
        // own and errors do not add up; a segment whose ends round to the same twip writes
        // nothing.
        exact_ = p;
        QPoint q = p.toPoint();
        QPoint d = q - at_;
        if (d.isNull()) return;
        b_.unsignedBits(1, 1); // edge
        b_.unsignedBits(1, 1); // straight
        // The 4-bit field holds width minus 2, so widths run from 2 to 17 bits.
        int n = std::max(2, widest({d.x(), d.y()}));
        b_.unsignedBits(4, n - 2);
        // Horizontal and vertical lines write a single delta, with one flag saying which axis.
        if (d.x() != 0 && d.y() != 0) {
            b_.unsignedBits(1, 1); // general line
            b_.signedBits(n, d.x());
            b_.signedBits(n, d.y());
        } else {
            b_.unsignedBits(1, 0);
            b_.unsignedBits(1, d.x() == 0); // vertical
            b_.signedBits(n, d.x() == 0 ? d.y() : d.x());
        }
        at_ = q;
    }

    void quad(QPointF control, QPointF p) {
        exact_ = p;
        QPoint c = control.toPoint(), q = p.toPoint();
        QPoint d1 = c - at_, d2 = q - c;
        // A control point that rounds onto either end would give a degenerate curve, so a straight
        // line is written instead.
        if (d1.isNull() || d2.isNull()) {
            lineTo(p);
            return;
        }
        b_.unsignedBits(1, 1); // edge
        b_.unsignedBits(1, 0); // curved
        int n = std::max(2, widest({d1.x(), d1.y(), d2.x(), d2.y()}));
        b_.unsignedBits(4, n - 2);
        for (int v : {d1.x(), d1.y(), d2.x(), d2.y()})
            b_.signedBits(n, v);
        at_ = q;
    }

    // Splits the cubic until one quadratic is within a tenth of a pixel of it.
    void cubic(QPointF p0, QPointF c1, QPointF c2, QPointF p3, int depth) {
        // sqrt(3)/36 of the length of this third-difference vector bounds how far the best single
        // quadratic strays from the cubic.
        QPointF k = p3 - 3 * c2 + 3 * c1 - p0;
        double error = std::hypot(k.x(), k.y()) * std::sqrt(3.0) / 36;
        // 2 twips is the tenth of a pixel; depth 8 caps one cubic at 256 quadratics.
        if (error <= 2.0 || depth >= 8) {
            // This control point is the average of the two obtained by extending each end tangent
            // of the cubic.
            quad((3 * (c1 + c2) - p0 - p3) / 4, p3);
            return;
        }
        // Halves the cubic at t = 0.5; both halves share mid.
        QPointF a = (p0 + c1) / 2, bc = (c1 + c2) / 2, c = (c2 + p3) / 2;
        QPointF ab = (a + bc) / 2, cd = (bc + c) / 2, mid = (ab + cd) / 2;
        cubic(p0, a, ab, mid, depth + 1);
        cubic(mid, cd, c, p3, depth + 1);
    }

    // Filled regions must be closed; outlines are left as drawn.
    void closeContour() {
        // A contour ending away from its start gets a closing line only when filled, so strokes
        // gain no extra segment.
        if (open_ && fill_ && at_ != start_) lineTo(start_);
        open_ = false;
    }

    Bits& b_;
    bool fill_, line_;
    bool first_ = true;
    bool open_ = false;
    QPoint start_, at_;
    QPointF exact_;
};

// DefineShape4 body without its character id.
QByteArray shapeBody(const Item& item) {
    bool fill = item.fill.style() != Qt::NoBrush;
    bool line = item.line.isValid() && item.lineWidth > 0;
    // The control points enclose the whole curve.
    QRectF r = item.path.controlPointRect();
    int xmin = twips(r.left()), xmax = twips(r.right());
    int ymin = twips(r.top()), ymax = twips(r.bottom());
    // Shape bounds grow by half the line width plus one twip so the stroke fits; the edge bounds
    // after them are the bare path.
    int pad = line ? twips(item.lineWidth / 2) + 1 : 0;

    Bits b;
    rect(b, xmin - pad, xmax + pad, ymin - pad, ymax + pad);
    rect(b, xmin, xmax, ymin, ymax);
    b.unsignedBits(5, 0);
    // Qt's odd-even rule is the format's default; only winding fill sets this flag.
    b.unsignedBits(1, item.path.fillRule() == Qt::WindingFill);
    b.unsignedBits(1, 0);
    b.unsignedBits(1, line);
    // One fill style and one line style at most, so indices are 1 or, for none, 0.
    b.u8(fill ? 1 : 0);
    if (fill) fillStyle(b, item.fill);
    b.u8(line ? 1 : 0);
    if (line) {
        // A line thinner than half a twip is raised to 1 twip so it still shows.
        b.u16(std::max(1, twips(item.lineWidth)));
        // Also no separate fill, no non-scaling, no pixel hinting.
        b.u16(0); // round caps and joins, scaled with the shape
        rgba(b, item.line);
    }
    b.unsignedBits(4, fill ? 1 : 0);
    b.unsignedBits(4, line ? 1 : 0);
    EdgeWriter(b, fill, line).path(item.path);
    return b.take();
}

void tag(QByteArray& out, int code, const QByteArray& body) {
    Bits b;
    // The code fills the top 10 bits and the length the low 6; lengths of 63 or more write 0x3f
    // there and a 32-bit length after it.
    if (body.size() < 63) {
        b.u16((code << 6) | int(body.size()));
    } else {
        b.u16((code << 6) | 0x3f);
        b.u32(quint32(body.size()));
    }
    out += b.take();
    out += body;
}

} // namespace

SwfMovie::SwfMovie(QSizeF stagePixels, int framesPerSecond, QColor background)
    : stage_(stagePixels), fps_(framesPerSecond) {
    Bits attributes;
    // Written first in the tag stream, ahead of every other tag.
    attributes.u32(0); // no scripts, no network access
    tag(tags_, FileAttributes, attributes.take());
    Bits colour;
    colour.u8(background.red());
    colour.u8(background.green());
    colour.u8(background.blue());
    // The background is RGB, without alpha.
    tag(tags_, SetBackgroundColor, colour.take());
}

int SwfMovie::shapeFor(const Item& item) {
    // The serialized body, with bounds, styles and edges, is the key, so items share an id only
    // when they encode to the same bytes; transform and opacity are not part of it.
    QByteArray body = shapeBody(item);
    auto found = shapes_.constFind(body);
    if (found != shapes_.constEnd()) return found.value();
    // Ids start at 1 in definition order and must fit the 16-bit id field.
    int id = int(shapes_.size()) + 1;
    if (id > 65535) throw std::runtime_error("too many shapes");
    shapes_.insert(body, id);
    Bits b;
    b.u16(id);
    // The definition goes into the stream ahead of the placement that uses it.
    tag(tags_, DefineShape4, b.take() + body);
    return id;
}

void SwfMovie::addFrame(const Frame& frame) {
    for (size_t i = 0; i < frame.size(); ++i) {
        const Item& item = frame[i];
        Placed now{shapeFor(item), matrixRecord(item.transform), opacityRecord(item.opacity)};
        const int depth = int(i) + 1;
        // Each depth's last shape, matrix and colour transform are compared as encoded bytes, so a
        // change below the encoding's rounding writes nothing and the player keeps the item as it
        // was.
        bool known = i < displayList_.size();
        bool newShape = !known || displayList_[i].shape != now.shape;
        bool newMatrix = newShape || displayList_[i].matrix != now.matrix;
        bool newColour = newShape || displayList_[i].colour != now.colour;
        if (!newMatrix && !newColour) continue;
        Bits b;
        // Flags 0x08 colour transform, 0x04 matrix, 0x02 character, 0x01 move: an item that only
        // moved writes 0x05 and its matrix, a new depth writes 0x0E, and a new shape at a known
        // depth writes 0x0F, replacing what was there.
        b.u8((newColour ? 0x08 : 0) | (newMatrix ? 0x04 : 0) | (newShape ? 0x02 : 0) |
             (known ? 0x01 : 0));
        b.u16(depth);
        if (newShape) b.u16(now.shape);
        if (newMatrix) b.bytes(now.matrix);
        if (newColour) b.bytes(now.colour);
        tag(tags_, PlaceObject2, b.take());
        if (known)
            displayList_[i] = now;
        else
            displayList_.push_back(now);
    }
    // Depths left over from a longer frame are removed from the top down.
    while (displayList_.size() > frame.size()) {
        Bits b;
        b.u16(int(displayList_.size()));
        tag(tags_, RemoveObject2, b.take());
        displayList_.pop_back();
    }
    tag(tags_, ShowFrame, {});
    ++frames_;
}

// Works on a copy of tags_, so it can be called again after more frames are added.
QByteArray SwfMovie::bytes() const {
    Bits head;
    rect(head, 0, twips(stage_.width()), 0, twips(stage_.height()));
    // 20 frames per second is 0x1400: fraction byte 0, then 20.
    head.u16(fps_ << 8); // 8.8 fixed point
    head.u16(frames_);
    QByteArray body = head.take() + tags_;
    tag(body, End, {});

    Bits file;
    file.u8('C');
    file.u8('W');
    file.u8('S');
    file.u8(10); // version 10: shapes with the non-zero winding rule
    // The length counts the uncompressed file, these 8 header bytes included.
    file.u32(quint32(8 + body.size()));
    // qCompress prefixes the zlib stream with its own 4-byte length.
    return file.take() + qCompress(body, 9).mid(4);
}
