/*
 * Draws one frame of the animated picture for each lesson movie onto a canvas, where t is the
 * phase of a loop that the scenes are built to repeat without a jump. drawPicture at the end picks
 * the scene for a Picture value. Each scene paints its background first (garden, water, microscope
 * or a plain panel) and then its figures, back to front, using the small path builders here and in
 * the included header. Transforms are set between save and restore, so each figure starts again
 * from the panel's own coordinates. Most scenes give each event a time window in t, then undo it
 * or fade it near the end of the loop.
 */
#include "illustrations.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace {

// A heart, point down, `size` units from its centre to its point.
QPainterPath heartShape(double size) {
    // Scaling by size/14 keeps the proportions: the point lands at (0, 14k) = (0, size) and the
    // lobes' control points reach 22k above the centre, so heartShape(14) uses the numbers as
    // written and heartShape(8) is the same heart at 8/14 of that size.
    double k = size / 14;
    QPainterPath heart;
    heart.moveTo(0, 14 * k);
    heart.cubicTo(-24 * k, -2 * k, -14 * k, -22 * k, 0, -10 * k);
    heart.cubicTo(14 * k, -22 * k, 24 * k, -2 * k, 0, 14 * k);
    heart.closeSubpath();
    return heart;
}

// Short aliases for the picture size, used by the panel outline and by edge tests such as the
// tadpoles' fade.
const double W = kPictureWidth;
const double H = kPictureHeight;

// Colours used by several scenes; colours used by only one scene are written where they are used.
const QColor kStem("#5d9732");
const QColor kLeaf("#5fb34a");
const QColor kLeafDark("#2f7a2a");
const QColor kPetal("#f27aa5");
const QColor kPetalDark("#c2336b");
const QColor kPollen("#ffd23a");
const QColor kBark("#8a5a35");
const QColor kBarkDark("#5e3a1f");
const QColor kRoot("#f1e3c4");
const QColor kWhite("#ffffff");

// ---- shared pieces ---------------------------------------------------------

QPainterPath rectPath(const QRectF& r) {
    QPainterPath p;
    p.addRect(r);
    return p;
}

// The rounded frame of every scene: backgrounds fill this path rather than the bare rectangle, so
// the 16-unit rounded corners stay clear.
QPainterPath panel() {
    return roundedRect(QRectF(0, 0, W, H), 16);
}

// The part of the panel below a height, with the panel's rounded corners.
QPainterPath panelBelow(double y) {
    // The rectangle starts at x = -1, is W + 2 wide and runs 1 past the bottom, so it overhangs
    // the panel on three sides. The intersection therefore takes its left, right and lower edges,
    // rounded corners included, from the panel alone.
    return panel().intersected(rectPath(QRectF(-1, y, W + 2, H - y + 1)));
}

// One outline round overlapping parts, so that drawing its edge shows no seams.
QPainterPath united(std::initializer_list<QPainterPath> parts) {
    QPainterPath p;
    // With winding fill, every overlapping part counts as inside; simplified() then merges them
    // into a single outline, so a stroke round the result does not cross the areas where the parts
    // overlap.
    p.setFillRule(Qt::WindingFill);
    for (const QPainterPath& part : parts)
        p.addPath(part);
    return p.simplified();
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath p;
    // The first point opens the path, later points are joined by straight lines, and closing adds
    // the edge back to the start; an empty list gives an empty path.
    bool first = true;
    for (QPointF pt : points) {
        if (first)
            p.moveTo(pt);
        else
            p.lineTo(pt);
        first = false;
    }
    p.closeSubpath();
    return p;
}

QPainterPath line(QPointF a, QPointF b) {
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    return p;
}

// The first part of a path, as much as grown (0..1) of its length.
QPainterPath partial(const QPainterPath& full, double grown, int steps = 18) {
    // Below half a percent nothing is drawn. Otherwise steps + 1 samples are taken at equal
    // fractions of the grown share, and the curve is rebuilt through them. With grown 0.5 and 18
    // steps, they lie at 0, 0.5/18, and so on up to 0.5 of the path's length.
    if (grown <= 0.005) return QPainterPath();
    std::vector<QPointF> pts;
    for (int i = 0; i <= steps; ++i)
        pts.push_back(full.pointAtPercent(grown * i / steps));
    return smoothCurve(pts);
}

QPointF lerp(QPointF a, QPointF b, double k) {
    return a + (b - a) * k;
}
double lerp(double a, double b, double k) {
    return a + (b - a) * k;
}
double frac(double v) {
    // Wraps any phase into [0, 1): frac(1.3) is 0.3 and frac(-0.25) is 0.75, so callers can add
    // offsets to t and still get a position within one trip.
    return v - std::floor(v);
}

// Fade in at the start of the loop and out at its end, for things that grow.
double loopFade(double t, double fadeFrom = 0.86) {
    // The first factor brings a figure in over the first 6% of the loop, and the second takes it
    // out between fadeFrom and 0.99. Something that grows is therefore gone before the loop
    // restarts with it small again.
    return ramp(t, 0.0, 0.06) * (1 - ramp(t, fadeFrom, 0.99));
}

// Opacity of something that travels once per loop: seen in the middle of its trip only.
double travelFade(double f) {
    // The first factor covers the first 15% of a trip and the second the last 15%, so an item that
    // jumps back when frac wraps from near 1 to 0 does so while it is invisible.
    return smooth(f / 0.15) * (1 - smooth((f - 0.85) / 0.15));
}

QRadialGradient ball(QPointF centre, double radius, QColor inner, QColor outer) {
    // The gradient's centre is moved a third of the radius up and to the left, and its radius is
    // 1.3 times the shape's, so the inner colour lights the upper-left of the disc. For a radius
    // of 21, the centre is 7 units off in each direction and the gradient radius is 27.3.
    QRadialGradient g(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    return g;
}

QLinearGradient vertical(double top, double bottom, QColor a, QColor b) {
    // The gradient runs along y only, and top and bottom are in the caller's coordinates, so the
    // colours span that height whatever shape is filled.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QPainterPath cloud(QPointF at, double size) {
    // Four overlapping circles merged into one outline; the others are placed round the central
    // puff at fractions of size.
    return united({circle(at, size * 0.5),
                   circle(at + QPointF(size * 0.55, 0.1 * size), size * 0.4),
                   circle(at + QPointF(-size * 0.55, 0.15 * size), size * 0.35),
                   circle(at + QPointF(size * 0.15, -size * 0.3), size * 0.38)});
}

QPainterPath sunRays() {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    // Twelve triangles, one every 30 degrees. Each base spans from 9 degrees before its direction
    // to 9 after at radius 26, and its tip is at radius 38. The sun disc of radius 21, drawn over
    // them, hides their inner part.
    for (int i = 0; i < 12; ++i) {
        double a = qDegreesToRadians(i * 30.0), b = qDegreesToRadians(i * 30.0 + 9);
        double a0 = qDegreesToRadians(i * 30.0 - 9);
        p.addPath(polygon({{26 * std::cos(a0), 26 * std::sin(a0)},
                           {38 * std::cos(a), 38 * std::sin(a)},
                           {26 * std::cos(b), 26 * std::sin(b)}}));
    }
    return p;
}

QPainterPath grassEdge(double y) {
    QPainterPath p;
    p.moveTo(2, y + 4);
    // A zigzag repeats every 12 units: a tall tooth whose height varies with sin(x), a dip 2 below
    // the line, then a shorter tooth. The closing lines run 6 below the line, so the strip has a
    // flat base overlapping the soil's edge.
    for (double x = 2; x < W - 4; x += 12) {
        p.lineTo(x + 4, y - 7 - 3 * std::sin(x));
        p.lineTo(x + 8, y + 2);
        p.lineTo(x + 12, y - 4);
    }
    p.lineTo(W - 2, y + 6);
    p.lineTo(2, y + 6);
    p.closeSubpath();
    return p;
}

// Sky, a turning sun, a drifting cloud and the ground.
void garden(Canvas& c, double t, double groundY = 215, QColor soilTop = QColor("#a47b5b"),
            QColor soilBottom = QColor("#6f4a32")) {
    // The sky gradient runs only down to groundY; the soil painted later covers the rest of the
    // panel.
    c.fill(panel(), vertical(0, groundY, QColor("#9fd6f5"), QColor("#eaf7ff")));
    c.save();
    c.translate(420, 50);
    c.rotate(30 * t); // twelve rays: a twelfth of a turn loops seamlessly
    c.fill(sunRays(), QColor("#ffc93c"));
    c.restore();
    c.fill(circle({420, 50}, 21), ball({420, 50}, 21, QColor("#fff59d"), QColor("#ffb300")));
    c.save();
    // The two clouds use the same swing with opposite signs, so they drift apart and back together
    // during each loop.
    c.translate(14 * swing(t), 0);
    c.fill(cloud({90, 48}, 44), QColor(255, 255, 255, 230));
    c.restore();
    c.save();
    c.translate(-10 * swing(t), 0);
    c.fill(cloud({270, 34}, 30), QColor(255, 255, 255, 200));
    c.restore();
    // The ground is painted after the sky and sun, so it hides anything they drew below groundY;
    // the grass strip along its top is painted last.
    c.fill(panelBelow(groundY), vertical(groundY, H, soilTop, soilBottom));
    c.fill(grassEdge(groundY), QColor("#6cbf4a"));
}

void water(Canvas& c, double surfaceY, double sandY) {
    c.fill(panel(), vertical(0, H, QColor("#bfe9f7"), QColor("#3c8fc4")));
    // A surfaceY of 0 or less leaves out the air band and the surface line, as the fish scene does
    // when water fills the whole panel.
    if (surfaceY > 0) {
        c.fill(panel().intersected(rectPath(QRectF(-1, -1, W + 2, surfaceY + 1))),
               vertical(0, surfaceY, QColor("#cdeefe"), QColor("#eaf8ff")));
        c.stroke(line({0, surfaceY}, {W, surfaceY}), QColor(255, 255, 255, 200), 3);
    }
    c.fill(panelBelow(sandY), vertical(sandY, H, QColor("#ecd9a6"), QColor("#cfb77b")));
}

// A pale field as seen through a microscope.
void microscope(Canvas& c) {
    // A radius of 260 from the centre reaches past the panel's corners, so the darkest stop only
    // tints the edges, like the dim rim of a microscope field.
    QRadialGradient g(QPointF(W / 2, H / 2), 260);
    g.setColorAt(0, QColor("#fffaf3"));
    g.setColorAt(0.55, QColor("#f7eadf"));
    g.setColorAt(1, QColor("#d9c4b8"));
    c.fill(panel(), g);
}

void bodyPanel(Canvas& c) {
    c.fill(panel(), vertical(0, H, QColor("#fff3f7"), QColor("#f9dbe6")));
}

void paperPanel(Canvas& c, QColor top, QColor bottom) {
    c.fill(panel(), vertical(0, H, top, bottom));
}

// Bubbles that rise and vanish, each once per loop.
void bubbles(Canvas& c, double t, std::initializer_list<QPointF> sources, double rise) {
    // k counts bubbles across all sources. With two sources, the four bubbles get phase offsets 0,
    // 0.63, 0.26 and 0.89, so no two rise together.
    int k = 0;
    for (QPointF s : sources) {
        for (int j = 0; j < 2; ++j, ++k) {
            double f = frac(t + 0.5 * j + 0.13 * k);
            c.save();
            // Each bubble rises by rise times its trip fraction, sways sideways by up to 5 units,
            // and grows from 0.6 to 1.2 times its size on the way up.
            c.translate(s.x() + 5 * swing(f, 2), s.y() - rise * f);
            c.fade(travelFade(f));
            c.scale(0.6 + 0.6 * f);
            c.draw(circle({0, 0}, 5), QColor(255, 255, 255, 90), QColor(255, 255, 255, 220), 1.5);
            c.restore();
        }
    }
}

// A flower seen from the side of its face, at the origin. Closed, its petals
// make a bud pointing up; open, they spread all round.
void flowerHead(Canvas& c, double open, QColor petal = kPetal, QColor edge = kPetalDark) {
    // The drawing order puts first the pair that is outermost when closed (petals 0 and 5, at ±20
    // degrees) and last the middle pair (2 and 3, at ±4 degrees), so the central petals cover the
    // side ones in the bud.
    static const int order[] = {0, 5, 1, 4, 2, 3};
    for (int side : {-1, 1}) {
        c.save();
        // The two sepals turn from 25 degrees off vertical when closed to 135 degrees when open,
        // folding down under the spread petals.
        c.rotate(side * (25 + 110 * open));
        c.draw(::petal(26, 9), kLeaf, kLeafDark, 1.2);
        c.restore();
    }
    for (int i : order) {
        // Closed, petal i leans (i − 2.5) × 8 degrees, from −20 to 20. Open, it points at −150 +
        // 60i, six directions 60 degrees apart. Both the angle and the size (0.62 up to 1) are
        // interpolated by open.
        double closed = (i - 2.5) * 8, opened = -150 + i * 60;
        c.save();
        c.rotate(closed + (opened - closed) * open);
        c.scale(0.62 + 0.38 * open);
        c.draw(::petal(44, 17), petal, edge, 1.4);
        c.restore();
    }
    c.save();
    // The centre grows from a quarter of its size in the bud to full size when open.
    c.scale(0.25 + 0.75 * open);
    c.draw(circle({0, 0}, 13), ball({0, 0}, 13, QColor("#fff59d"), QColor("#f9a825")),
           QColor("#e08a00"), 1.5);
    c.restore();
}

// A leaf with its vein, growing from its base (grown 0..1).
void leafAt(Canvas& c, QPointF at, double angle, double length, double grown = 1) {
    c.save();
    c.translate(at.x(), at.y());
    c.rotate(angle);
    // The leaf shape is built 60 long, so length / 60 gives the wanted length; the floor of 0.001
    // avoids a zero scale while grown is 0.
    c.scale(std::max(grown, 0.001) * length / 60);
    c.draw(leaf(60, 17), kLeaf, kLeafDark, 1.5);
    c.stroke(line({6, 0}, {50, 0}), kLeafDark, 1.2);
    c.restore();
}

// ---- flowering plants --------------------------------------------------------

void stemWithLeaves(Canvas& c) {
    // The stem rises 150 units from the origin; callers move to (0, −150) to put the flower head
    // on its top.
    c.stroke(smoothCurve({{0, 0}, {-6, -55}, {5, -110}, {0, -150}}), kStem, 6);
    leafAt(c, {-3, -50}, -155, 62);
    leafAt(c, {3, -88}, -28, 56);
}

void flower(Canvas& c, double t) {
    garden(c, t);
    // The subtracted ramp closes the flower again late in the loop, so it is a bud at both ends
    // and the loop joins up.
    double open = ramp(t, 0.08, 0.45) - ramp(t, 0.72, 0.98);
    c.save();
    c.translate(240, 218);
    c.rotate(3 * swing(t));
    stemWithLeaves(c);
    // The origin moves to the stem's top only after the stem is drawn, so the head is placed there
    // without moving the stem.
    c.translate(0, -150);
    c.scale(1.3);
    flowerHead(c, open);
    c.restore();
}

void openFlower(Canvas& c, QPointF base, double height, double sway) {
    c.save();
    c.translate(base.x(), base.y());
    c.rotate(sway);
    // The stem's control points are fractions of height, so any height keeps the same bend.
    c.stroke(smoothCurve({{0, 0}, {-5, -height * 0.4}, {4, -height * 0.75}, {0, -height}}), kStem,
             5);
    leafAt(c, {-3, -height * 0.35}, -150, 48);
    leafAt(c, {2, -height * 0.6}, -30, 44);
    c.translate(0, -height);
    flowerHead(c, 1);
    // Five pollen dots on the flower's centre, at angles 1.3 radians apart and 7 units out.
    for (int i = 0; i < 5; ++i)
        c.fill(circle({7 * std::cos(i * 1.3), 7 * std::sin(i * 1.3)}, 2.2), QColor("#f57f17"));
    c.restore();
}

// A bee seen from above, heading along +x; its wings are symmetric, so it
// never has to be turned over.
void bee(Canvas& c, double flap) {
    c.save();
    // Scaling y by flap squashes only the wings toward the body's axis; the body is drawn after
    // restore and is not scaled.
    c.scale(1, flap);
    QColor wing(255, 255, 255, 190), wingEdge(120, 150, 190, 220);
    c.draw(ellipse({-2, -13}, 11, 8), wing, wingEdge, 1.2);
    c.draw(ellipse({-2, 13}, 11, 8), wing, wingEdge, 1.2);
    c.restore();
    c.draw(ellipse({0, 0}, 17, 10), QColor("#ffc928"), QColor("#3b2a14"), 1.5);
    // The stripes are two rounded bars clipped to the body ellipse, so their ends follow the
    // body's outline.
    QPainterPath bands = ellipse({0, 0}, 17, 10)
                             .intersected(united({roundedRect(QRectF(-9, -12, 5, 24), 1),
                                                  roundedRect(QRectF(1, -12, 5, 24), 1)}));
    c.fill(bands, QColor("#3b2a14"));
    c.fill(circle({18, 0}, 7), QColor("#3b2a14"));
    c.stroke(smoothCurve({{22, -3}, {28, -7}, {31, -6}}), QColor("#3b2a14"), 1.5);
    c.stroke(smoothCurve({{22, 3}, {28, 7}, {31, 6}}), QColor("#3b2a14"), 1.5);
}

void pollination(Canvas& c, double t) {
    garden(c, t);
    openFlower(c, {120, 218}, 105, 2 * swing(t));
    openFlower(c, {360, 218}, 105, -2 * swing(t));
    // The bee's course is a figure of eight centred on (240, 108): one sine period across x per
    // loop, and two up and down.
    auto at = [](double u) {
        return QPointF(240 + 120 * std::sin(2 * M_PI * u), 108 + 30 * std::sin(4 * M_PI * u));
    };
    // A trail of pollen behind the bee.
    for (int k = 4; k >= 1; --k) {
        // Each dot sits where the bee was 0.018 × k of a loop earlier, 10 units below it. The
        // farthest dot (k = 4) is drawn first and faintest at 0.17 opacity, and the nearest at
        // 0.68.
        QPointF p = at(t - 0.018 * k);
        c.save();
        c.translate(p.x(), p.y() + 10);
        c.fade(0.85 - 0.17 * k);
        c.fill(circle({0, 0}, 3), kPollen);
        c.restore();
    }
    QPointF p = at(t);
    // dx and dy are the derivatives of at() divided by 2π: 120 sin(2πu) gives 120 cos and 30
    // sin(4πu) gives 60 cos. Their angle turns the bee, whose head points along +x, to face along
    // its course.
    double dx = 120 * std::cos(2 * M_PI * t), dy = 60 * std::cos(4 * M_PI * t);
    c.save();
    c.translate(p.x(), p.y());
    c.rotate(qRadiansToDegrees(std::atan2(dy, dx)));
    c.scale(1.2);
    bee(c, 0.35 + 0.65 * wave(t, 16));
    c.restore();
}

QPainterPath pistilPath() {
    // Stigma, style and ovary are merged into one outline, so the pistil's edge is drawn without
    // seams where they meet.
    return united({ellipse({240, 44}, 40, 14), roundedRect(QRectF(228, 40, 24, 130), 8),
                   ellipse({240, 205}, 92, 62)});
}

void pollenGrain(Canvas& c, QPointF at) {
    c.draw(circle(at, 8), ball(at, 8, QColor("#fff3a0"), QColor("#f2b800")), QColor("#b07d00"),
           1.2);
}

void pollenTube(Canvas& c, double t) {
    paperPanel(c, QColor("#f6fbea"), QColor("#e3f0cc"));
    // petals behind the pistil, cut lengthwise
    for (int side : {-1, 1}) {
        c.save();
        c.translate(240 + side * 70, 238);
        c.rotate(side * 62);
        c.draw(petal(150, 40), QColor(242, 122, 165, 200), kPetalDark, 1.5);
        c.restore();
    }
    c.draw(pistilPath(), vertical(30, 270, QColor("#d7ecb5"), QColor("#a9d37f")), QColor("#5f8f2e"),
           2.5);
    // The ovule sits inside the ovary; the orange dot at (240, 230) is the egg cell that the glow
    // later lights up.
    c.draw(ellipse({240, 212}, 27, 36), ball({240, 212}, 30, QColor("#fffbd0"), QColor("#ffe26a")),
           QColor("#d99a00"), 2);
    c.fill(circle({240, 230}, 7), QColor("#f08a00"));
    // Two grains stay on the stigma throughout. The third, whose tube grows, is drawn last so it
    // covers the tube's start.
    pollenGrain(c, {212, 30});
    pollenGrain(c, {266, 29});

    Life l = life(t, 0.08, 0.6);
    // The route runs from the stigma at y 26 down the style to the ovule near y 178; partial draws
    // only the share grown so far.
    QPainterPath route =
        smoothCurve({{240, 26}, {244, 60}, {236, 100}, {244, 140}, {238, 168}, {240, 178}});
    c.save();
    c.fade(l.opacity);
    QPainterPath tube = partial(route, l.grown);
    c.stroke(tube, QColor("#ff9800"), 5);
    // The tip and its two dark dots move with the tube's end; the floor keeps pointAtPercent at
    // the route's start while nothing has grown.
    QPointF tip = route.pointAtPercent(std::max(l.grown, 0.001));
    c.save();
    c.translate(tip.x(), tip.y());
    c.fill(circle({0, 0}, 4), QColor("#ff9800"));
    c.fill(circle({-1.5, -6}, 2), QColor("#7a3b00"));
    c.fill(circle({1.5, -11}, 2), QColor("#7a3b00"));
    c.restore();
    // the egg cell is fertilised: it glows
    double glow = ramp(t, 0.6, 0.7);
    c.save();
    c.fade(glow);
    // The glow fades to full transparency at radius 40 and fills a circle of that radius, so its
    // edge cannot be seen.
    QRadialGradient g(QPointF(240, 225), 40);
    g.setColorAt(0, QColor(255, 236, 120, 230));
    g.setColorAt(1, QColor(255, 236, 120, 0));
    c.fill(circle({240, 225}, 40), g);
    c.restore();
    c.restore();
    // Drawn after both restores, the grain on the stigma never takes the tube's fade.
    pollenGrain(c, {240, 24});
}

void fruitShape(Canvas& c, QColor inner, QColor outer) {
    // Four cubic segments, symmetric about the y axis, start from the dimple at (0, −30); the
    // sides reach 40 out, with control points at 48.
    QPainterPath body;
    body.moveTo(0, -30);
    body.cubicTo(22, -44, 48, -22, 40, 6);
    body.cubicTo(34, 34, 12, 42, 0, 38);
    body.cubicTo(-12, 42, -34, 34, -40, 6);
    body.cubicTo(-48, -22, -22, -44, 0, -30);
    body.closeSubpath();
    c.draw(body, ball({0, 0}, 42, inner, outer), outer.darker(140), 1.5);
}

void fruit(Canvas& c, double t) {
    garden(c, t);
    QPointF head(240, 92);
    c.stroke(smoothCurve({{240, 218}, {234, 170}, {244, 130}, {240, 102}}), kStem, 6);
    leafAt(c, {237, 170}, -155, 62);
    leafAt(c, {242, 138}, -28, 56);

    // endFade removes the fruit over the end of the loop while a new flower fades in, so the last
    // frame shows the flower the loop starts with.
    double endFade = ramp(t, 0.86, 0.99);
    double swell = ramp(t, 0.3, 0.75);
    double ripe = ramp(t, 0.55, 0.8);
    c.save();
    c.translate(head.x(), head.y() + 22 * swell);
    c.fade(1 - endFade);
    c.scale(0.22 + 0.78 * swell);
    // Green fruit first, then the same shape in red at opacity ripe on top, so the colour changes
    // by cross-fading.
    fruitShape(c, QColor("#c5e87a"), QColor("#5f9e2a"));
    c.fade(ripe);
    fruitShape(c, QColor("#ff8a80"), QColor("#d32f2f"));
    c.restore();
    c.save();
    // The sepals follow the fruit: they sit 32 × size above its centre, at the top of a body whose
    // dimple is 30 units above centre in its own scale.
    double size = 0.22 + 0.78 * swell;
    c.translate(head.x(), head.y() + 22 * swell - 32 * size);
    c.scale(0.5 + 0.5 * swell);
    for (int i = 0; i < 5; ++i) {
        c.save();
        c.rotate(-60 + 30 * i);
        c.draw(petal(16, 5), kLeaf, kLeafDark, 1);
        c.restore();
    }
    c.restore();

    // Petals fall and fade; at the end of the loop a new flower fades in.
    double fall = t < 0.86 ? ramp(t, 0.15, 0.45) : 0;
    double shown = t < 0.86 ? 1 - fall : endFade;
    static const int order[] = {0, 5, 1, 4, 2, 3};
    for (int i : order) {
        c.save();
        // As fall reaches 1, petal i moves (i − 2.5) × 24 sideways and 110 + 12i down, turning 80
        // degrees: odd petals one way, even petals the other.
        c.translate(head.x() + (i - 2.5) * 24 * fall, head.y() + (110 + 12 * i) * fall);
        c.rotate(-150 + i * 60 + (i % 2 ? 80 : -80) * fall);
        c.fade(shown);
        c.scale(1.25);
        c.draw(petal(44, 17), kPetal, kPetalDark, 1.4);
        c.restore();
    }
    c.save();
    c.translate(head.x(), head.y());
    c.fade(shown);
    c.draw(circle({0, 0}, 15), ball({0, 0}, 15, QColor("#fff59d"), QColor("#f9a825")),
           QColor("#e08a00"), 1.5);
    c.restore();
}

void germination(Canvas& c, double t) {
    // The ground line is set high at 118, so the seed, root and hairs below it are shown in
    // cut-away soil.
    garden(c, t, 118);
    Life l = life(t, 0.05, 0.4);
    c.save();
    c.fade(loopFade(t));
    QPainterPath root = smoothCurve({{240, 186}, {236, 212}, {245, 238}, {238, 268}});
    // The whole seedling is inside loopFade, so it has gone before the loop restarts with a bare
    // seed.
    c.stroke(partial(root, l.grown), kRoot, 5);
    const QPointF hairs[] = {{238, 205}, {242, 222}, {243, 240}, {239, 255}};
    for (int k = 0; k < 4; ++k) {
        // Each root hair starts 0.05 later than the one above it. Even-numbered hairs get a
        // negative x scale, so the hairs point alternately left and right of the root.
        double g = ramp(t, 0.3 + 0.05 * k, 0.5 + 0.05 * k);
        c.save();
        c.translate(hairs[k].x(), hairs[k].y());
        c.scale(k % 2 ? std::max(g, 0.001) : -std::max(g, 0.001), std::max(g, 0.001));
        c.stroke(smoothCurve({{0, 0}, {12, 4}, {22, 12}}), kRoot, 2.5);
        c.restore();
    }
    double shootGrown = ramp(t, 0.22, 0.6);
    // The shoot grows later than the root, from 0.22 to 0.6, and the two seed leaves unfold at its
    // top, (240, 68), from 0.55.
    QPainterPath shoot = smoothCurve({{240, 168}, {245, 142}, {236, 112}, {241, 80}, {240, 66}});
    c.stroke(partial(shoot, shootGrown), QColor("#8bc34a"), 6);
    double open = ramp(t, 0.55, 0.75);
    // As open goes from 0 to 1, the two leaves turn from −145 and −35 degrees to −165 and −15,
    // spreading apart as they grow.
    leafAt(c, {240, 68}, -165 + 20 * (1 - open), 52, open);
    leafAt(c, {240, 68}, -15 - 20 * (1 - open), 52, open);
    c.restore();
    // the seed stays; it gives its reserves to the seedling and is full again for the next loop
    c.save();
    c.translate(240, 176);
    // The seed shrinks by up to 18% while the seedling grows and is back to full size by 0.99. It
    // is drawn last, over the bases of root and shoot.
    c.scale(1 - 0.18 * ramp(t, 0.2, 0.8) * (1 - ramp(t, 0.86, 0.99)));
    c.draw(ellipse({0, 0}, 24, 15), ball({0, 0}, 24, QColor("#d69b5c"), QColor("#8a5426")),
           QColor("#5e3414"), 1.8);
    c.stroke(smoothCurve({{-4, -6}, {0, -1}, {4, -6}}), QColor("#5e3414"), 1.8);
    c.restore();
}

void plantGrowth(Canvas& c, double t) {
    garden(c, t);
    Life l = life(t, 0.05, 0.55);
    // The seed is drawn outside the fade, so it is the only part left at the loop's seam.
    c.draw(ellipse({240, 222}, 11, 7), QColor("#a86a34"), QColor("#5e3414"), 1.5);
    c.save();
    c.fade(loopFade(t));
    QPainterPath stem = smoothCurve({{240, 216}, {234, 170}, {246, 120}, {238, 80}, {240, 62}});
    c.stroke(partial(stem, l.grown), kStem, 6);
    for (int k = 0; k < 3; ++k) {
        // Three roots leave from under the seed; (k − 1) sends them to the left, straight down and
        // to the right.
        QPainterPath r =
            smoothCurve({{240, 218}, {240 + (k - 1) * 14.0, 240}, {240 + (k - 1) * 26.0, 262}});
        c.stroke(partial(r, ramp(t, 0.05 + 0.05 * k, 0.4)), kRoot, 3);
    }
    const double at[] = {0.28, 0.5, 0.7};
    for (int k = 0; k < 3; ++k) {
        QPointF p = stem.pointAtPercent(at[k]);
        // Leaf k starts once the stem passes its spot and reaches full size 0.25 later. With at[0]
        // = 0.28, a stem grown to 0.405 gives g = 0.5.
        double g = clamp01((l.grown - at[k]) / 0.25);
        // Odd leaves point right (−30 degrees) and even ones left (−150); each is 8 units shorter
        // than the leaf below it.
        leafAt(c, p, k % 2 ? -30 : -150, 56 - 8 * k, smooth(g));
    }
    double bud = ramp(t, 0.5, 0.58);
    c.save();
    c.translate(240, 62);
    // The bud grows in at the stem's top over 0.5–0.58 and then opens over 0.58–0.78.
    c.scale(std::max(bud, 0.001) * 1.15);
    flowerHead(c, ramp(t, 0.58, 0.78));
    c.restore();
    c.restore();
}

// A flower cut lengthwise, with a ring that visits its organs in turn.
void flowerParts(Canvas& c, double t) {
    paperPanel(c, QColor("#fbfdf4"), QColor("#edf5dc"));
    // The stem comes first. Each side then gets a leaf, mirrored by scale(side, 1), and a large
    // petal; the receptacle ellipse is drawn over all their bases.
    c.stroke(line({240, 200}, {240, 276}), kStem, 12);
    for (int side : {-1, 1}) {
        c.save();
        c.translate(240 + side * 18, 196);
        c.scale(side, 1);
        c.rotate(-15);
        c.draw(leaf(62, 15), kLeaf, kLeafDark, 1.5);
        c.restore();
        c.save();
        c.translate(240 + side * 22, 188);
        c.rotate(side * 42);
        c.draw(petal(130, 38), vertical(-120, 0, QColor("#f9a8c6"), kPetal), kPetalDark, 1.8);
        c.restore();
    }
    c.draw(ellipse({240, 196}, 34, 12), kLeaf, kLeafDark, 1.5);
    const QPointF anthers[] = {{188, 98}, {212, 84}, {268, 84}, {292, 98}};
    for (QPointF a : anthers) {
        // Each filament runs from near the flower's middle to its anther; its middle point is
        // pulled toward the anther's x, so the stalks arch outward.
        c.stroke(smoothCurve({{240 + (a.x() - 240) * 0.25, 186}, {a.x() * 0.8 + 48, 140}, a}),
                 QColor("#c9b458"), 3);
        c.draw(ellipse(a, 7, 11), QColor("#ffb300"), QColor("#b36b00"), 1.5);
    }
    c.draw(united({ellipse({240, 168}, 24, 30), roundedRect(QRectF(235, 78, 10, 80), 4),
                   ellipse({240, 76}, 15, 7)}),
           QColor("#b9dd8a"), QColor("#5f8f2e"), 2);
    // Three ovules drawn inside the pistil's ovary.
    for (int k = 0; k < 3; ++k)
        c.fill(circle({240, 154.0 + 12 * k}, 5), QColor("#fff3b0"));

    // The ring's stops include an anther at (190, 98), the stigma at (240, 76) and the ovary at
    // (240, 168).
    const QPointF targets[] = {{168, 132}, {190, 98}, {240, 76}, {240, 168}, {290, 208}};
    const int n = 5;
    // Each fifth of the loop belongs to one stop. The ring rests there for the first 70% of its
    // fifth and slides to the next stop in the last 30%, and (i + 1) % n sends the fifth stop back
    // to the first. At t = 0.5, u = 2.5 and i = 2, so the ring rests on the stigma.
    double u = t * n;
    int i = int(u) % n;
    double move = ramp(u - std::floor(u), 0.7, 1.0);
    QPointF p = lerp(targets[i], targets[(i + 1) % n], move);
    c.save();
    c.translate(p.x(), p.y());
    c.scale(1 + 0.1 * wave(t, 10));
    c.stroke(circle({0, 0}, 24), QColor(255, 160, 0, 230), 5);
    c.restore();
}

// ---- animals ------------------------------------------------------------------

// A sperm cell heading along +x; its tail beats in eight steps.
void sperm(Canvas& c, double beat) {
    // The tail is nine points whose wave shifts by π/4 per step; eight steps make a full turn, so
    // the beat repeats. The amplitude grows as 5a toward the tail's end, 46 units behind the head.
    int step = int(std::floor(frac(beat) * 8));
    std::vector<QPointF> tail;
    for (int k = 0; k <= 8; ++k) {
        double a = k / 8.0;
        tail.push_back({-6 - 40 * a, 5 * a * std::sin(a * 6 - step * M_PI / 4)});
    }
    c.stroke(smoothCurve(tail), QColor("#4b5d87"), 2);
    c.draw(ellipse({0, 0}, 7, 4.6), QColor("#8fa3d6"), QColor("#3d4f7c"), 1.3);
}

void fertilisation(Canvas& c, double t) {
    microscope(c);
    QPointF centre(240, 140);
    QPainterPath corona;
    corona.setFillRule(Qt::WindingFill);
    // Twenty-two small circles on a ring of radius 74, combined under winding fill, make the layer
    // of cells round the egg.
    for (int i = 0; i < 22; ++i) {
        double a = 2 * M_PI * i / 22;
        corona.addPath(circle(centre + QPointF(74 * std::cos(a), 74 * std::sin(a)), 8));
    }
    c.draw(corona, QColor("#ffe0b2"), QColor("#f0b070"), 1);
    c.draw(circle(centre, 64), ball(centre, 64, QColor("#fff8ec"), QColor("#ffc98a")),
           QColor("#e07a1f"), 3);
    c.fill(circle(centre + QPointF(-8, -6), 15), QColor(214, 96, 20, 170));
    double ring = ramp(t, 0.45, 0.55) * (1 - ramp(t, 0.8, 0.95));
    c.save();
    c.fade(ring);
    c.stroke(circle(centre, 68), QColor("#ffd400"), 5);
    c.restore();
    // They come from the sides, where the field is wide enough for their tails.
    for (int i = 0; i < 8; ++i) {
        // The first four cells come from the right, at −45, −15, 15 and 45 degrees, and the other
        // four from the left, at 135 to 225. Each has its own phase, 0.37 apart.
        double a = qDegreesToRadians((i < 4 ? -45 : 135) + (i % 4) * 30.0);
        double f = frac(t + i * 0.37);
        QPointF dir(std::cos(a), std::sin(a));
        // Cells start on an ellipse 215 wide and 112 high, so they start farther out to the sides
        // than above or below. They stop 84 from the centre, just outside the corona at 74.
        QPointF far(dir.x() * 215, dir.y() * 112), near = dir * 84;
        QPointF side(-dir.y(), dir.x());
        QPointF p = centre + lerp(far, near, f) + side * 8 * swing(f, 2);
        c.save();
        c.translate(p.x(), p.y());
        // Adding 180 degrees turns the cell, whose head points along +x, to face the egg it moves
        // toward.
        c.rotate(qRadiansToDegrees(a) + 180);
        c.fade(travelFade(f));
        sperm(c, 6 * t + i * 0.3);
        c.restore();
    }
}

QPainterPath eggOutline(QPointF centre, double rx, double ry) {
    // Narrower at one end, as an egg.
    QPainterPath p;
    // The right side reaches 1.05 rx and the top and bottom peak at 0.15 rx, while the left end's
    // control points stand 0.62 ry out; the right end is therefore the narrower one.
    p.moveTo(centre + QPointF(-rx, 0));
    p.cubicTo(centre + QPointF(-rx, -ry * 0.62), centre + QPointF(-rx * 0.45, -ry),
              centre + QPointF(rx * 0.15, -ry));
    p.cubicTo(centre + QPointF(rx * 0.75, -ry), centre + QPointF(rx * 1.05, -ry * 0.45),
              centre + QPointF(rx * 1.05, 0));
    p.cubicTo(centre + QPointF(rx * 1.05, ry * 0.45), centre + QPointF(rx * 0.75, ry),
              centre + QPointF(rx * 0.15, ry));
    p.cubicTo(centre + QPointF(-rx * 0.45, ry), centre + QPointF(-rx, ry * 0.62),
              centre + QPointF(-rx, 0));
    p.closeSubpath();
    return p;
}

void chick(Canvas& c) {
    c.draw(ellipse({0, 0}, 48, 38), ball({0, 0}, 48, QColor("#fff3a6"), QColor("#f5c400")),
           QColor("#c99700"), 1.5);
    c.draw(circle({34, -30}, 24), ball({34, -30}, 24, QColor("#fff3a6"), QColor("#f5c400")),
           QColor("#c99700"), 1.5);
    c.draw(polygon({{54, -34}, {70, -28}, {54, -22}}), QColor("#ff8f00"), QColor("#c25e00"), 1.2);
    c.fill(circle({40, -36}, 4.5), QColor("#2b1d0e"));
    c.fill(circle({41.5, -37.5}, 1.5), kWhite);
    QPainterPath wing;
    wing.moveTo(-20, -6);
    wing.cubicTo(0, -18, 20, -6, 14, 10);
    wing.cubicTo(4, 18, -14, 14, -20, -6);
    c.draw(wing, QColor("#ffd54f"), QColor("#c99700"), 1.2);
}

void embryo(Canvas& c) {
    QPainterPath body;
    body.moveTo(-30, 10);
    body.cubicTo(-40, -20, -10, -40, 16, -30);
    body.cubicTo(40, -20, 40, 10, 22, 18);
    body.cubicTo(10, 22, 4, 6, 12, 0);
    body.cubicTo(18, -8, 2, -16, -8, -10);
    body.cubicTo(-20, -2, -14, 16, -4, 20);
    body.cubicTo(-14, 30, -26, 24, -30, 10);
    body.closeSubpath();
    c.draw(body, QColor("#f7a8b8"), QColor("#c0506a"), 1.5);
    c.fill(circle({24, -14}, 6), QColor("#3a2a35"));
}

void eggEmbryo(Canvas& c, double t) {
    paperPanel(c, QColor("#fff8e6"), QColor("#ffe3b8"));
    QPointF centre(232, 142);
    c.draw(eggOutline(centre, 170, 118), QColor("#fffdf6"), QColor("#c4ad98"), 6);
    // A smaller outline filled inside the shell gives the shell its thickness; the pale ellipse at
    // the left end is drawn over it.
    c.fill(eggOutline(centre, 156, 104), QColor("#fff6d8"));
    c.fill(ellipse(centre + QPointF(-150, 0), 12, 40), QColor(200, 230, 245, 160));

    // g drives both the yolk shrinking to half its size and the embryo growing from 0.35 to 1.25
    // times its drawing.
    double g = ramp(t, 0.05, 0.7);
    double shown = loopFade(t);
    c.save();
    c.translate(250, 150);
    c.scale(1 - 0.5 * g);
    c.draw(circle({0, 0}, 62), ball({0, 0}, 62, QColor("#ffe27a"), QColor("#f5a800")),
           QColor("#d08800"), 1.5);
    c.restore();
    // blood vessels spread over the yolk from the embryo
    c.save();
    c.translate(250, 150);
    c.fade(shown * (1 - ramp(t, 0.6, 0.75)));
    // The vessels use the yolk's shrink factor 1 − 0.5g as well, so they stay on the yolk while
    // spreading; the floor keeps the scale above zero before they start.
    c.scale(std::max(ramp(t, 0.1, 0.45), 0.001) * (1 - 0.5 * g));
    QPainterPath vessels;
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4 + 0.2;
        vessels.moveTo(0, 0);
        vessels.quadTo(30 * std::cos(a + 0.35), 30 * std::sin(a + 0.35), 56 * std::cos(a),
                       56 * std::sin(a));
    }
    c.stroke(vessels, QColor("#d84343"), 2.5);
    c.restore();
    // Over 0.55–0.72 the embryo fades out while the chick fades in at almost the same place, so
    // the change reads as one animal growing.
    double toChick = ramp(t, 0.55, 0.72);
    c.save();
    c.translate(252, 132);
    c.fade(shown * (1 - toChick));
    c.scale(0.35 + 0.9 * g);
    embryo(c);
    c.save();
    // The beating heart is drawn in the embryo's coordinates, so it grows and fades with it.
    c.translate(-2, 4);
    c.scale(1 + 0.35 * wave(t, 8));
    c.fill(circle({0, 0}, 3.5), QColor("#e53935"));
    c.restore();
    c.restore();
    c.save();
    c.translate(236, 150);
    c.fade(shown * toChick);
    c.scale(1.35);
    chick(c);
    c.restore();
    c.save();
    c.fade(shown * ramp(t, 0.75, 0.8));
    QPainterPath crack;
    crack.moveTo(360, 90);
    for (int i = 1; i <= 6; ++i)
        crack.lineTo(360 + 8 * i, 90 + (i % 2 ? 12 : -2) + 6 * i);
    c.stroke(crack, QColor("#8d6e63"), 3);
    c.restore();
}

void hen(Canvas& c, double t) {
    garden(c, t, 200, QColor("#e6c77a"), QColor("#c9a24e"));
    // nest
    c.draw(ellipse({250, 208}, 140, 34), vertical(175, 245, QColor("#c8954f"), QColor("#8a5a2b")),
           QColor("#6b4420"), 2);
    // Eighteen straw strokes 14 units apart; their ends vary with the sine and cosine of the
    // index, so the straw looks uneven yet is the same in every frame.
    QPainterPath straw;
    for (int i = 0; i < 18; ++i) {
        double x = 130 + i * 14;
        straw.moveTo(x, 196 + 10 * std::sin(i * 1.7));
        straw.lineTo(x + 22, 214 + 8 * std::cos(i * 2.3));
    }
    c.stroke(straw, QColor("#e8c27a"), 2);
    // body, tail and wing
    for (int i = 0; i < 3; ++i) {
        // Three tail feathers fanned 22 degrees apart and drawn before the body, so the body
        // covers their bases.
        c.save();
        c.translate(170, 150);
        c.rotate(-150 + i * 22);
        c.draw(leaf(70 - 8 * i, 16), QColor("#5b3018"), QColor("#3c1f0e"), 1.5);
        c.restore();
    }
    c.draw(ellipse({250, 148}, 98, 62), ball({250, 148}, 98, QColor("#d58a52"), QColor("#9c5028")),
           QColor("#6b3418"), 2);
    QPainterPath wing;
    wing.moveTo(200, 130);
    wing.cubicTo(240, 100, 300, 120, 300, 150);
    wing.cubicTo(280, 180, 220, 178, 200, 130);
    c.draw(wing, QColor("#8f4a24"), QColor("#5e2e14"), 1.5);
    // head, bobbing
    c.save();
    c.translate(318, 118);
    // The rotation is about (318, 118), so the head, comb, beak and wattle all swing together.
    c.rotate(7 * swing(t, 2));
    c.draw(united({circle({22, -38}, 30), roundedRect(QRectF(-12, -40, 34, 50), 14)}),
           QColor("#c7763f"), QColor("#6b3418"), 2);
    c.fill(united({circle({10, -70}, 9), circle({22, -73}, 10), circle({34, -69}, 9)}),
           QColor("#e53935"));
    c.draw(polygon({{48, -44}, {66, -36}, {48, -30}}), QColor("#ffa000"), QColor("#b36b00"), 1.2);
    c.fill(ellipse({46, -18}, 6, 10), QColor("#e53935"));
    c.fill(circle({34, -46}, 5), QColor("#2b1d0e"));
    c.fill(circle({35.5, -47.5}, 1.6), kWhite);
    c.restore();

    // One egg wobbles, cracks, and a chick looks out; then all is as before.
    QPointF egg(178, 226);
    double back = ramp(t, 0.86, 0.99);
    // Before 0.45 the egg is whole. After that the cracked egg shows, and over 0.86–0.99 it fades
    // out while the whole egg fades back, so the loop ends as it began.
    double whole = t < 0.45 ? 1 : back;
    double cracked = t < 0.45 ? 0 : 1 - back;
    c.save();
    // Moving 22 below the egg's centre, rotating and moving back makes the egg rock on its base
    // instead of spinning round its middle; the rocking is limited to 0.15–0.45.
    c.translate(egg.x(), egg.y() + 22);
    c.rotate(9 * swing(t, 6) * ramp(t, 0.15, 0.2) * (1 - ramp(t, 0.4, 0.45)));
    c.fade(whole);
    c.translate(0, -22);
    // eggOutline's long axis is horizontal, so −90 degrees stands the egg upright with its narrow
    // end at the top.
    c.rotate(-90);
    c.draw(eggOutline({0, 0}, 22, 18), QColor("#fbf3e4"), QColor("#b9a48c"), 1.5);
    c.restore();
    c.save();
    c.translate(egg.x(), egg.y());
    c.fade(cracked);
    double up = ramp(t, 0.5, 0.6);
    c.save();
    // The chick's head rises 22 units as up goes from 0 to 1. It is drawn before the shell's
    // bottom, so the bottom hides the rest of the chick.
    c.translate(0, 4 - 22 * up);
    c.scale(0.52);
    c.draw(circle({0, 0}, 24), ball({0, 0}, 24, QColor("#fff3a6"), QColor("#f5c400")),
           QColor("#c99700"), 2);
    c.draw(polygon({{20, -4}, {34, 2}, {20, 8}}), QColor("#ff8f00"), QColor("#c25e00"), 1.5);
    c.fill(circle({8, -6}, 4), QColor("#2b1d0e"));
    c.restore();
    QPainterPath bottom;
    bottom.moveTo(-21, 0);
    // A zigzag along y = 0 and −6 gives the broken rim, then two curves close the shell round its
    // base.
    for (int i = 0; i <= 6; ++i)
        bottom.lineTo(-21 + 7 * i, i % 2 ? -6 : 0);
    bottom.cubicTo(22, 14, 12, 20, 0, 20);
    bottom.cubicTo(-12, 20, -22, 14, -21, 0);
    bottom.closeSubpath();
    c.draw(bottom, QColor("#fbf3e4"), QColor("#b9a48c"), 1.5);
    c.save();
    // The cap's zigzag matches the bottom's rim; as up grows the cap lifts, moves left and tips
    // back by 35 degrees.
    c.translate(-14 * up, -14 - 16 * up);
    c.rotate(-35 * up);
    QPainterPath cap;
    cap.moveTo(-21, 10);
    for (int i = 0; i <= 6; ++i)
        cap.lineTo(-21 + 7 * i, i % 2 ? 4 : 10);
    cap.cubicTo(20, -10, 8, -16, 0, -16);
    cap.cubicTo(-10, -16, -22, -8, -21, 10);
    cap.closeSubpath();
    c.draw(cap, QColor("#fbf3e4"), QColor("#b9a48c"), 1.5);
    c.restore();
    c.restore();
    c.save();
    // A second egg beside the hatching one; it is never animated.
    c.translate(222, 230);
    c.rotate(-90);
    c.draw(eggOutline({0, 0}, 22, 18), QColor("#fbf3e4"), QColor("#b9a48c"), 1.5);
    c.restore();
}

// A four-legged animal facing +x, its feet on y = 0.
void animal(Canvas& c, double t, QColor coat, QColor edge, bool spots, double nodCycles,
            double tailCycles) {
    for (int i = 0; i < 4; ++i) {
        // Hind legs are at x −62 and −46 and fore legs at 44 and 60. Alternate legs use a darker
        // coat so the near and far legs read apart, and a dark band covers the lowest 10 units of
        // each as a hoof.
        double x = i < 2 ? -62 + i * 16 : 44 + (i - 2) * 16;
        c.draw(roundedRect(QRectF(x, -70, 15, 70), 5), i % 2 ? coat : coat.darker(110), edge, 1.5);
        c.fill(roundedRect(QRectF(x - 1, -10, 17, 10), 3), QColor("#4a3b35"));
    }
    c.save();
    // The tail is drawn before the body so the body hides its root, and it swings about that root.
    c.translate(-84, -100);
    c.rotate(14 * swing(t, tailCycles));
    c.stroke(smoothCurve({{0, 0}, {-10, 24}, {-8, 52}}), edge, 4);
    c.fill(ellipse({-8, 56}, 5, 9), QColor("#4a3b35"));
    c.restore();
    c.draw(roundedRect(QRectF(-88, -128, 168, 70), 32), coat, edge, 2);
    if (spots) {
        c.fill(united({ellipse({-40, -104}, 22, 14), ellipse({20, -90}, 18, 15),
                       ellipse({58, -112}, 12, 10)}),
               QColor("#3b3b3b"));
        c.draw(ellipse({-50, -56}, 16, 9), QColor("#f4a7b9"), QColor("#c2607a"), 1.5);
    }
    c.save();
    // Head, ears and muzzle turn together about the neck point (70, −118).
    c.translate(70, -118);
    c.rotate(5 * swing(t, nodCycles));
    c.draw(ellipse({34, 8}, 24, 32).united(ellipse({44, 30}, 22, 16)), coat, edge, 2);
    c.draw(ellipse({48, 32}, 19, 13), QColor("#f4a7b9"), QColor("#c2607a"), 1.5);
    c.fill(circle({42, 32}, 2.5), QColor("#7a3b4a"));
    c.fill(circle({54, 32}, 2.5), QColor("#7a3b4a"));
    c.draw(leaf(26, 8), coat, edge, 1.5);
    c.fill(circle({40, -2}, 4), QColor("#2b1d0e"));
    c.restore();
}

void calf(Canvas& c, double t) {
    garden(c, t, 226, QColor("#8bc96a"), QColor("#5e9c44"));
    c.save();
    c.translate(170, 242);
    animal(c, t, QColor("#fbfbf7"), QColor("#5a5a5a"), true, 1, 2);
    c.restore();
    c.save();
    c.translate(392, 246);
    // The negative x scale mirrors the smaller animal so it faces −x, toward the first one, at
    // 0.58 of its size; its feet stay on the translated ground line.
    c.scale(-0.58, 0.58);
    animal(c, t, QColor("#b9713c"), QColor("#6b3b1a"), false, 2, 4);
    c.restore();
    c.save();
    c.translate(318, 84);
    c.scale(0.85 + 0.2 * wave(t, 2));
    c.fill(heartShape(14), QColor("#ef5a6f"));
    c.restore();
}

// A tadpole heading along -x; legs appear with its stage (0, 1 or 2).
void tadpoleShape(Canvas& c, double beat, int stage) {
    // Uses the same eight-step beat as the sperm cell. The tail trails along +x behind a head
    // facing −x, and its stroke narrows from 5 to 1 as stage rises, so the tail shrinks as legs
    // appear.
    int step = int(std::floor(frac(beat) * 8));
    std::vector<QPointF> tail;
    for (int k = 0; k <= 6; ++k) {
        double a = k / 6.0;
        tail.push_back({8 + 30 * a, 6 * a * std::sin(a * 5 - step * M_PI / 4)});
    }
    c.stroke(smoothCurve(tail), QColor("#5d4a3a"), 5 - 2 * stage);
    if (stage >= 1) {
        // Stage 1 adds the hind legs where the tail meets the body; stage 2 adds the fore legs by
        // the head and turns the body green.
        c.stroke(smoothCurve({{8, 5}, {14, 14}, {8, 20}}), QColor("#5d4a3a"), 3);
        c.stroke(smoothCurve({{8, -5}, {14, -14}, {8, -20}}), QColor("#5d4a3a"), 3);
    }
    if (stage >= 2) {
        c.stroke(smoothCurve({{-6, 6}, {-10, 14}}), QColor("#5d4a3a"), 3);
        c.stroke(smoothCurve({{-6, -6}, {-10, -14}}), QColor("#5d4a3a"), 3);
    }
    c.draw(ellipse({0, 0}, 13, 10), stage == 2 ? QColor("#6f8f3a") : QColor("#4e3b2c"),
           QColor("#2e2118"), 1.2);
    c.fill(circle({-7, -4}, 2.2), kWhite);
}

void frog(Canvas& c, double t) {
    c.draw(ellipse({0, 0}, 34, 22), ball({0, 0}, 34, QColor("#a5d66b"), QColor("#5f9a2f")),
           QColor("#3d6b1c"), 1.8);
    c.save();
    c.translate(-14, 12);
    c.scale(0.6 + 0.5 * wave(t, 3));
    c.fill(ellipse({0, 0}, 13, 9), QColor("#e7f5c8"));
    c.restore();
    c.draw(ellipse({24, 10}, 14, 8), QColor("#86bf4e"), QColor("#3d6b1c"), 1.5);
    for (double x : {-22.0, -2.0}) {
        c.draw(circle({x, -20}, 9), QColor("#86bf4e"), QColor("#3d6b1c"), 1.5);
        c.save();
        c.translate(x, -20);
        // The eyes squash to a tenth of their height between about 0.68 and 0.74, a blink once per
        // loop.
        c.scale(1, 1 - 0.9 * ramp(t, 0.68, 0.7) * (1 - ramp(t, 0.72, 0.74)));
        c.fill(circle({0, 0}, 6), kWhite);
        c.fill(circle({-1, 0}, 3.5), QColor("#1e1a14"));
        c.restore();
    }
}

void tadpole(Canvas& c, double t) {
    water(c, 60, 248);
    // frog spawn
    QPainterPath jelly, dots;
    jelly.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 16; ++i) {
        // Sixteen eggs in rows of five, every other row shifted 7 units: i = 7 is row 1, column 2,
        // at (107, 224).
        QPointF p(70 + (i % 5) * 15 + (i / 5 % 2) * 7, 212 + (i / 5) * 12);
        jelly.addPath(circle(p, 8));
        dots.addPath(circle(p, 3));
    }
    c.draw(jelly, QColor(255, 255, 255, 150), QColor(255, 255, 255, 220), 1);
    c.fill(dots, QColor("#2b2b2b"));
    // water plants
    for (int i = 0; i < 3; ++i) {
        c.save();
        c.translate(150 + i * 110, 262);
        c.rotate(-90 + 4 * swing(t + i * 0.3));
        c.draw(leaf(90 - 10 * i, 8), QColor("#4f9a45"), QColor("#2f6a2a"), 1);
        c.restore();
    }
    // lily pad and frog
    QPainterPath pad =
        ellipse({380, 64}, 76, 14).subtracted(polygon({{380, 64}, {460, 54}, {460, 74}}));
    c.draw(pad, QColor("#4caf50"), QColor("#2e7d32"), 2);
    c.save();
    c.translate(372, 42);
    frog(c, t);
    c.restore();
    for (int k = 0; k < 3; ++k) {
        double f = frac(t + k / 3.0);
        // Each tadpole swims from W + 40 to −40, right to left, once per loop; the three are a
        // third of a loop apart.
        double x = W + 40 - (W + 80) * f;
        c.save();
        c.translate(x, 110 + 40 * k + 8 * swing(f, 3));
        // Opacity is 0 at x ≤ 30 and at x ≥ W − 60, and full between 70 and W − 100, so tadpoles
        // appear and vanish inside the panel rather than at its edge.
        c.fade(clamp01((x - 30) / 40) * clamp01((W - 60 - x) / 40));
        c.scale(1.5);
        // The lane index is also the stage: the top lane has no legs, the middle one hind legs,
        // and the bottom one all four.
        tadpoleShape(c, 5 * t + k * 0.4, k);
        c.restore();
    }
    bubbles(c, t, {{250, 240}, {330, 230}}, 160);
}

// A fish heading along +x with a beating tail.
void fishShape(Canvas& c, double t, QColor light, QColor dark, double tailCycles) {
    c.save();
    // The tail turns about x = −46, just inside the body's rear end at −50, and is drawn first so
    // the body covers its root.
    c.translate(-46, 0);
    c.rotate(14 * swing(t, tailCycles));
    c.draw(polygon({{4, 0}, {-30, -22}, {-22, 0}, {-30, 22}}), dark, dark.darker(130), 1.5);
    c.restore();
    QPainterPath body;
    body.moveTo(-50, 0);
    body.cubicTo(-30, -30, 30, -34, 54, 0);
    body.cubicTo(30, 30, -30, 28, -50, 0);
    body.closeSubpath();
    c.draw(body, vertical(-30, 30, light, dark), dark.darker(140), 1.8);
    c.draw(polygon({{-14, -24}, {10, -40}, {18, -26}}), dark, dark.darker(130), 1.2);
    c.stroke(smoothCurve({{22, -12}, {18, 0}, {22, 12}}), dark.darker(130), 1.5);
    c.fill(circle({34, -6}, 5), kWhite);
    c.fill(circle({35, -6}, 2.8), QColor("#1e1a14"));
}

void fish(Canvas& c, double t) {
    water(c, 0, 246);
    for (int i = 0; i < 4; ++i) {
        c.save();
        c.translate(40 + i * 130, 270);
        c.rotate(-90 + 6 * swing(t + i * 0.25));
        c.draw(leaf(110 - 12 * i, 9), QColor("#4f9a45"), QColor("#2f6a2a"), 1);
        c.restore();
    }
    // eggs laid by the female sink to the bottom
    QPointF vent(178, 160);
    for (int k = 0; k < 10; ++k) {
        // Ten eggs a tenth of a loop apart, each sinking 84 units from the vent during one loop,
        // ending just above the sand at 246.
        double f = frac(t + k / 10.0);
        c.save();
        // The sideways drift (k × 37) mod 90 − 45 spreads the eggs between −45 and 44: k = 1 gives
        // −8, k = 2 gives 29 and k = 3 gives −24.
        c.translate(vent.x() - 10 + ((k * 37) % 90 - 45) * f, vent.y() + 84 * f);
        // Eggs appear during the first 10% of their trip and fade over the last 20%, so they
        // vanish at the bottom instead of jumping back to the vent.
        c.fade(smooth(f / 0.1) * (1 - smooth((f - 0.8) / 0.2)));
        c.draw(circle({0, 0}, 4.5), QColor("#ffb74d"), QColor("#e07a00"), 1);
        c.restore();
    }
    c.save();
    c.translate(220, 140 + 6 * swing(t, 2));
    fishShape(c, t, QColor("#ffb36b"), QColor("#e9692c"), 4);
    c.restore();
    c.save();
    c.translate(300, 92 + 6 * swing(t + 0.3, 2));
    c.scale(1.1);
    // The second fish's tail runs 0.2 of a loop ahead and its bobbing 0.3 ahead, so the two fish
    // do not move in step.
    fishShape(c, t + 0.2, QColor("#a9c9e0"), QColor("#4f7fa3"), 4);
    c.restore();
    // milt from the male
    c.save();
    c.translate(262, 122);
    c.fade(0.2 + 0.4 * wave(t, 2));
    c.scale(0.5 + 0.8 * wave(t, 2));
    c.fill(ellipse({0, 0}, 40, 18), QColor(255, 255, 255, 200));
    c.restore();
    bubbles(c, t, {{280, 84}, {380, 200}}, 80);
}

// ---- human reproduction -------------------------------------------------------

const QColor kTissue("#f48fb1");
const QColor kTissueDark("#c2185b");
const QColor kLumen("#fff0f5");

void ovum(Canvas& c, double radius = 7) {
    // The halo is drawn first at 1.6 times the radius, then the cell over it.
    c.draw(circle({0, 0}, radius * 1.6), QColor(255, 236, 179, 160), QColor("#f0b44c"), 1);
    c.draw(circle({0, 0}, radius), ball({0, 0}, radius, QColor("#fffdf0"), QColor("#ffd27a")),
           QColor("#d08a1a"), 1.2);
}

// Uterus, tubes and ovaries, drawn from the front.
void genitalTract(Canvas& c, QPainterPath* rightTube) {
    // Draws both tubes, both ovaries and the uterus, then hands the right tube, which runs from
    // the uterus outward, to the caller through rightTube; the pointer must not be null.
    QPainterPath tubes[2];
    for (int side : {-1, 1}) {
        // Each tube leaves the uterus 52 units from the middle, arches up to 150 out and curls
        // down to end at 180, where its fringe of five strokes fans out above the ovary.
        QPainterPath tube = smoothCurve({{240 + side * 52.0, 150},
                                         {240 + side * 110.0, 108},
                                         {240 + side * 150.0, 74},
                                         {240 + side * 150.0 + side * 30, 90}});
        c.stroke(tube, kTissue, 12);
        c.stroke(tube, kLumen, 4);
        // side > 0 converts to 1 for the right side and 0 for the left, so tubes[1] ends up
        // holding the right tube.
        tubes[side > 0] = tube;
        QPainterPath fringe;
        for (int k = 0; k < 5; ++k) {
            QPointF a(240 + side * 178.0, 86 + k * 3);
            fringe.moveTo(a);
            fringe.lineTo(a + QPointF(side * (10 + 2 * k), -8 + 6 * k));
        }
        c.stroke(fringe, kTissue, 4);
        c.draw(ellipse({240 + side * 160.0, 138}, 40, 26),
               ball({240 + side * 160.0, 138}, 40, QColor("#fde0ea"), QColor("#f2a3bf")),
               kTissueDark, 2);
    }
    QPainterPath uterus;
    uterus.moveTo(180, 150);
    uterus.cubicTo(180, 128, 300, 128, 300, 150);
    uterus.cubicTo(300, 200, 262, 226, 256, 270);
    uterus.lineTo(224, 270);
    uterus.cubicTo(218, 226, 180, 200, 180, 150);
    uterus.closeSubpath();
    c.draw(uterus, vertical(130, 270, QColor("#f7a1c0"), QColor("#e77aa3")), kTissueDark, 2.5);
    // The cavity of the uterus, a pale shape narrowing toward the cervix, drawn over the wall.
    c.fill(polygon({{200, 152}, {280, 152}, {244, 226}, {236, 226}}), kLumen);
    *rightTube = tubes[1];
}

void ovulation(Canvas& c, double t) {
    bodyPanel(c);
    QPainterPath tube;
    genitalTract(c, &tube);
    // The follicle lies on the right ovary, whose centre is at (400, 138), next to the outer end
    // of the tube genitalTract returned.
    QPointF follicle(392, 132);
    // Four small resting follicles, two on each ovary, which never change.
    for (QPointF p : {QPointF(90, 134), QPointF(68, 142), QPointF(420, 146), QPointF(410, 120)})
        c.draw(circle(p, 6), QColor("#fff6e0"), QColor("#e8a060"), 1);
    double grow = ramp(t, 0.05, 0.35);
    double burst = ramp(t, 0.35, 0.42);
    c.save();
    c.translate(follicle.x(), follicle.y());
    c.fade(loopFade(t) * (1 - burst));
    c.scale(0.35 + 0.65 * grow);
    c.draw(circle({0, 0}, 20), QColor(255, 246, 224, 230), QColor("#e0904a"), 2);
    c.restore();
    c.save();
    c.translate(follicle.x(), follicle.y());
    c.fade(burst * (1 - ramp(t, 0.42, 0.55)));
    c.scale(1 + 0.8 * ramp(t, 0.35, 0.55));
    c.stroke(circle({0, 0}, 20), QColor("#ffb74d"), 3);
    c.restore();
    // the ovum leaves the follicle, is caught by the tube and carried toward the uterus
    QPainterPath route = tube.toReversed();
    // Up to 0.45, the ovum goes straight from the follicle to the tube's open end (0.36–0.45). It
    // then follows the tube until 0.85, reaching the end at the uterus.
    QPointF p = t < 0.45 ? lerp(follicle, route.pointAtPercent(0), ramp(t, 0.36, 0.45))
                         : route.pointAtPercent(ramp(t, 0.45, 0.85));
    c.save();
    c.translate(p.x(), p.y());
    c.fade(loopFade(t));
    c.scale(0.5 + 0.5 * grow);
    ovum(c);
    c.restore();
}

void cell(Canvas& c, QPointF at, double radius) {
    c.save();
    c.translate(at.x(), at.y());
    // Cells are drawn at radius 64 and scaled, so the nucleus keeps its proportion at every size.
    c.scale(radius / 64);
    c.draw(circle({0, 0}, 64), ball({0, 0}, 64, QColor("#fff7fb"), QColor("#f4b6cc")),
           QColor("#c0587e"), 2.5);
    c.fill(circle({6, 4}, 16), QColor(190, 80, 130, 170));
    c.restore();
}

// Cells of an egg dividing: 1, 2, 4 then 8 cells, drawn as 8 cells that
// start on top of each other.
void cleavage(Canvas& c, double level, double scale) {
    // The stage positions: one central cell, two at ±38, and four at the corners of a square 60
    // wide. The eight are built below so that each pair sits either side of its parent's
    // direction.
    static const QPointF one[] = {{0, 0}};
    static const QPointF two[] = {{-38, 0}, {38, 0}};
    static const QPointF four[] = {{-30, -30}, {-30, 30}, {30, -30}, {30, 30}};
    QPointF eight[8];
    // These angles are the directions of four[0] to four[3]: (−30, −30) at 225 degrees, (−30, 30)
    // at 135, (30, −30) at 315 and (30, 30) at 45. Cells 2i and 2i + 1 therefore split from
    // four[i], 22.5 degrees either side of it at radius 50.
    const double parents[] = {225, 135, 315, 45};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) {
            double a = qDegreesToRadians(parents[i] + (j ? 22.5 : -22.5));
            eight[2 * i + j] = QPointF(50 * std::cos(a), 50 * std::sin(a));
        }
    const QPointF* levels[] = {one, two, four, eight};
    const double radii[] = {64, 47, 35, 24};
    // n is the stage being left and k how far the move to the next stage has gone. A level of 3 is
    // read as stage 2 fully done, since nothing follows the eight cells.
    int n = std::min(int(level), 2);
    double k = smooth(level - n);
    for (int j = 0; j < 8; ++j) {
        // Shifting the index maps each of the eight cells to its ancestor. Leaving two cells (n =
        // 1), cell j starts at two[j >> 2] and goes to four[j >> 1], so cells 0–3 start on the
        // left cell and split into four[0] and four[1]. Before a split, cells that share an
        // ancestor lie exactly on top of each other.
        QPointF from = levels[n][j >> (3 - n)], to = levels[n + 1][j >> (2 - n)];
        QPointF p = lerp(from, to, k) * scale;
        double r = lerp(radii[n], radii[n + 1], k) * scale;
        cell(c, p, r);
    }
}

double cleavageLevel(double t) {
    // Three ramps sum to a level from 0 to 3 for cleavage, one ramp per division, with pauses
    // between the divisions.
    return ramp(t, 0.12, 0.26) + ramp(t, 0.38, 0.52) + ramp(t, 0.62, 0.76);
}

void cellDivision(Canvas& c, double t) {
    microscope(c);
    c.draw(circle({240, 140}, 104), QColor(255, 255, 255, 120), QColor("#b7a0d8"), 7);
    // the eight cells give way to a new egg cell for the next loop
    double renew = ramp(t, 0.86, 0.99);
    c.save();
    c.translate(240, 140);
    c.fade(1 - renew);
    // cleavage draws around the origin, so the translation before it puts the cells at the panel's
    // centre.
    cleavage(c, cleavageLevel(t), 1);
    c.restore();
    c.save();
    c.fade(renew);
    cell(c, {240, 140}, 64);
    c.restore();
}

void nidation(Canvas& c, double t) {
    bodyPanel(c);
    // Wall, lining, vessels and cavity of the uterus fill the right side. The tube enters from the
    // left and ends at the cavity's edge, (302, 136).
    c.fill(roundedRect(QRectF(250, 14, 216, 252), 70), QColor("#e8799f"));
    QPainterPath lining = roundedRect(QRectF(264, 28, 188, 224), 58);
    c.fill(lining, vertical(28, 252, QColor("#f7b3c9"), QColor("#f39aba")));
    QPainterPath vessels;
    for (int i = 0; i < 9; ++i) {
        double y = 46 + i * 22;
        vessels.moveTo(446, y);
        vessels.cubicTo(430, y - 8, 426, y + 8, 412, y);
    }
    c.stroke(vessels, QColor("#d23f6e"), 2);
    c.fill(roundedRect(QRectF(302, 58, 102, 164), 44), kLumen);
    QPainterPath tube = smoothCurve({{16, 44}, {90, 40}, {170, 86}, {250, 124}, {302, 136}});
    c.stroke(tube, kTissue, 28);
    c.stroke(tube, kLumen, 14);
    c.draw(ellipse({40, 84}, 34, 22), QColor("#fbd0de"), kTissueDark, 2);

    // The early embryo travels down the tube, dividing, then settles into the lining.
    double along = ramp(t, 0.05, 0.55);
    // The floor of 0.02 places the embryo slightly inside the tube at the loop's start, never at
    // the tube's outer tip.
    QPointF p = tube.pointAtPercent(std::max(along, 0.02));
    // After the tube, two more moves carry the embryo into the cavity (0.58–0.7) and then into the
    // lining at x = 416 (0.72–0.8), where the ring then marks it.
    p = lerp(p, QPointF(396, 140), ramp(t, 0.58, 0.7));
    p = lerp(p, QPointF(416, 140), ramp(t, 0.72, 0.8));
    c.save();
    c.translate(p.x(), p.y());
    c.fade(loopFade(t));
    // The level runs from 1 to 3, so the embryo enters the tube as two cells and arrives as eight,
    // drawn at 0.22 of full size.
    cleavage(c, 1 + 2 * ramp(t, 0.05, 0.55), 0.22);
    c.restore();
    c.save();
    c.translate(416, 140);
    c.fade(ramp(t, 0.78, 0.82) * (1 - ramp(t, 0.86, 0.97)));
    c.scale(1 + 0.3 * ramp(t, 0.78, 0.9));
    c.stroke(circle({0, 0}, 18), QColor("#ffca28"), 3);
    c.restore();
}

void foetusShape(Canvas& c) {
    QColor skin("#ffd0bd"), edge("#c98c74");
    c.draw(ellipse({12, 26}, 44, 54), skin, edge, 2);
    c.stroke(smoothCurve({{30, 50}, {52, 62}, {44, 82}, {14, 80}}), skin.darker(108), 14);
    c.stroke(smoothCurve({{-6, 0}, {-20, 22}, {-4, 40}}), skin.darker(108), 10);
    c.draw(circle({-10, -42}, 38), skin, edge, 2);
    c.draw(ellipse({12, -40}, 6, 9), skin, edge, 1.5);
    c.stroke(smoothCurve({{-34, -46}, {-30, -44}, {-26, -46}}), edge, 2);
}

void foetus(Canvas& c, double t) {
    bodyPanel(c);
    c.draw(ellipse({240, 140}, 170, 122), vertical(18, 262, QColor("#f7a1c0"), QColor("#e77aa3")),
           kTissueDark, 3);
    c.fill(ellipse({240, 142}, 146, 100), QColor("#dff1fa"));
    QPointF placenta(336, 70);
    c.save();
    c.translate(placenta.x(), placenta.y());
    c.rotate(28);
    c.fill(ellipse({0, 0}, 52, 20), QColor("#c2185b"));
    c.restore();

    double g = ramp(t, 0.05, 0.7);
    // Repeats the translate, rotate and scale used for the body below, so the navel's position in
    // panel coordinates is known and the cord can be drawn first, outside the body's transform.
    QTransform body;
    body.translate(228, 150);
    body.rotate(4 * swing(t));
    body.scale(0.4 + 0.6 * g, 0.4 + 0.6 * g);
    QPointF navel = body.map(QPointF(22, 22));
    c.save();
    c.fade(loopFade(t));
    // The cord's middle point is the midpoint of navel and placenta pushed 30 right and 20 down,
    // which bows the cord.
    c.stroke(smoothCurve({navel, (navel + placenta) / 2 + QPointF(30, 20), placenta}),
             QColor("#8fb8de"), 7);
    c.save();
    c.translate(228, 150);
    c.rotate(4 * swing(t));
    c.scale(0.4 + 0.6 * g);
    foetusShape(c);
    c.translate(8, 4);
    c.scale(0.9 + 0.3 * wave(t, 8));
    // The heart is drawn inside the body's transform, so it grows and sways with the foetus.
    c.fill(heartShape(8), QColor("#e53950"));
    c.restore();
    c.restore();
}

// The 28 days of the cycle as a dial, with the lining of the uterus that
// thickens and is shed.
void cycle(Canvas& c, double t) {
    bodyPanel(c);
    QPointF centre(128, 140);
    QPainterPath shed, growing, ovulationDay, after;
    for (int d = 0; d < 28; ++d) {
        // Day 0 is at the top (−90 degrees), and days follow clockwise 360/28 degrees apart on a
        // radius of 104.
        double a = qDegreesToRadians(-90 + d * 360.0 / 28);
        QPointF p = centre + QPointF(104 * std::cos(a), 104 * std::sin(a));
        // Days 0–4 are shed lining, 5–12 growth, 13 ovulation (a larger dot) and 14–27 the rest.
        // Each group is one path filled in one colour.
        QPainterPath& group = d < 5 ? shed : d < 13 ? growing : d == 13 ? ovulationDay : after;
        group.addPath(circle(p, d == 13 ? 10 : 7));
    }
    c.fill(shed, QColor("#e53935"));
    c.fill(growing, QColor("#f8a5c2"));
    c.fill(after, QColor("#c7a6e0"));
    c.fill(ovulationDay, QColor("#ff9800"));
    QFont font = latinFont(14);
    c.fill(textPath("1", font, centre.x(), centre.y() - 76), QColor("#7a2040"));
    c.fill(textPath("14", font, centre.x(), centre.y() + 88), QColor("#7a2040"));
    c.fill(textPath("28", font, centre.x() - 26, centre.y() - 78), QColor("#7a2040"));
    // the ovary in the middle of the dial releases its ovum on day 14
    c.draw(ellipse(centre, 40, 26), ball(centre, 40, QColor("#fde0ea"), QColor("#f2a3bf")),
           kTissueDark, 2);
    // t spreads the loop over 28 days: t = 0.5 is day 14, and the hand drawn below then points
    // straight down.
    double day = 28 * t;
    c.save();
    c.translate(centre.x() + 12, centre.y() - 2);
    // The follicle on the ovary grows from day 4 to 13.5 and fades out by day 14.2, as the ovum
    // appears.
    c.scale(0.3 + 0.7 * ramp(day, 4, 13.5));
    c.fade(1 - ramp(day, 13.5, 14.2));
    c.draw(circle({0, 0}, 16), QColor(255, 246, 224, 230), QColor("#e0904a"), 2);
    c.restore();
    c.save();
    // The ovum moves 60 right and 30 up between days 13.8 and 17 and has faded by day 19.
    c.translate(centre.x() + 12 + 60 * ramp(day, 13.8, 17),
                centre.y() - 2 - 30 * ramp(day, 13.8, 17));
    c.fade(ramp(day, 13.5, 14) * (1 - ramp(day, 17, 19)));
    ovum(c, 6);
    c.restore();
    c.save();
    c.translate(centre.x(), centre.y());
    // The hand makes one turn per loop; its ring at radius 104 passes over each day's dot,
    // starting on day 0 at t = 0.
    c.rotate(360 * t);
    c.fill(roundedRect(QRectF(-2, -92, 4, 46), 2), QColor("#7a2040"));
    c.translate(0, -104);
    c.draw(circle({0, 0}, 12), QColor(255, 255, 255, 120), QColor("#7a2040"), 3);
    c.restore();

    // lining: thick at the end of the cycle, shed during the first days
    double thickness = day < 5    ? lerp(1, 0.15, smooth(day / 5))
                       : day < 24 ? lerp(0.15, 1, smooth((day - 5) / 19))
                                  : 1;
    c.fill(roundedRect(QRectF(270, 200, 190, 60), 14), QColor("#d9668f"));
    c.save();
    c.translate(270, 204);
    // Scaling y from the base line at 204 squashes the lining and its vessels down toward the
    // muscle band below.
    c.scale(1, thickness);
    QPainterPath band;
    band.moveTo(0, 0);
    for (int i = 0; i <= 10; ++i)
        band.quadTo(i * 19 - 9.5, -158, i * 19, -150);
    band.lineTo(190, 0);
    band.closeSubpath();
    c.fill(band, vertical(-160, 0, QColor("#fbc4d6"), QColor("#f07aa2")));
    QPainterPath vessels;
    for (int i = 0; i < 6; ++i) {
        double x = 18 + i * 31;
        vessels.moveTo(x, 0);
        vessels.cubicTo(x - 12, -40, x + 12, -80, x, -130);
    }
    c.stroke(vessels, QColor("#c62f5f"), 2.5);
    c.restore();
    // bleeding during the first days
    for (int k = 0; k < 4; ++k) {
        // Four drops 42 apart, each starting 0.15 of the shed phase after the one before. Each
        // falls 50 units, and sin(πf) fades it in and out, 0 at both f = 0 and f = 1; after day 5
        // they are hidden.
        double f = clamp01(day / 5 - k * 0.15);
        c.save();
        c.translate(300 + k * 42, 204 + 50 * f);
        c.fade(day < 5 ? std::sin(M_PI * f) : 0);
        c.fill(united({circle({0, 0}, 5), polygon({{-4.5, -2}, {0, -11}, {4.5, -2}})}),
               QColor("#d32f2f"));
        c.restore();
    }
}

// ---- heredity -----------------------------------------------------------------

QPainterPath chromosomeX(double size) {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    for (int side : {-1, 1}) {
        QTransform r;
        // Two rounded bars crossed at ±26 degrees, each size long and 0.32 × size wide, merged
        // into one outline.
        r.rotate(side * 26);
        p.addPath(
            r.map(roundedRect(QRectF(-size * 0.16, -size / 2, size * 0.32, size), size * 0.16)));
    }
    return p.simplified();
}

void dna(Canvas& c, double t) {
    paperPanel(c, QColor("#eef5ff"), QColor("#d3e4fa"));
    // a chromosome, and the molecule it is made of
    c.draw(chromosomeX(120).translated(88, 140), QColor("#7e57c2"), QColor("#4527a0"), 2);
    // Two faint lines from the chromosome to the top and bottom of the panel's right part frame
    // the molecule as a close-up of it.
    c.stroke(line({108, 96}, {196, 22}), QColor(69, 39, 160, 90), 2);
    c.stroke(line({108, 184}, {196, 258}), QColor(69, 39, 160, 90), 2);
    c.fill(circle({104, 140}, 9), QColor("#ffeb3b"));
    const QColor pairs[2][2] = {{QColor("#ef5350"), QColor("#ffca28")},
                                {QColor("#42a5f5"), QColor("#66bb6a")}};
    const QColor strand[2] = {QColor("#5c6bc0"), QColor("#ab47bc")};
    const int n = 16;
    // Sixteen rungs from y 24 to y 256, 232/15 apart.
    auto yAt = [](int i) { return 24 + i * (232.0 / (n - 1)); };
    // Each rung is turned 0.55 radians further than the one above it, and the whole helix makes
    // one turn per loop.
    auto angleAt = [t](int i) { return 2 * M_PI * t + i * 0.55; };
    for (int s = 0; s < 2; ++s) {
        std::vector<QPointF> backbone;
        for (int i = 0; i < n; ++i)
            backbone.push_back({300 + (s ? -64 : 64) * std::sin(angleAt(i)), yAt(i)});
        c.stroke(smoothCurve(backbone), strand[s], 4);
    }
    for (int i = 0; i < n; ++i) {
        double y = yAt(i);
        double a = angleAt(i);
        double x1 = 300 + 64 * std::sin(a), x2 = 300 - 64 * std::sin(a);
        // cos(a) is the depth of strand 0: positive means strand 0 is in front and strand 1
        // behind.
        bool firstInFront = std::cos(a) > 0;
        // The comparison gives 0 or 1, choosing one of the two base-pair colour sets. The pattern
        // repeats every five rungs: rungs 0 to 4 give 0, 1, 0, 0, 1.
        int kind = (i * 7 + 3) % 5 < 2;
        double xs[2] = {x1, x2};
        int back = firstInFront ? 1 : 0, front = 1 - back;
        auto bead = [&](int s) {
            c.save();
            c.translate(xs[s], y);
            double z = s == 0 ? std::cos(a) : -std::cos(a);
            // Bead size runs from 0.55 at the back to 1.05 at the front, suggesting depth.
            c.scale(0.8 + 0.25 * z);
            c.draw(circle({0, 0}, 9), ball({0, 0}, 9, strand[s].lighter(150), strand[s]),
                   strand[s].darker(140), 1.2);
            c.restore();
        };
        // Order is back bead, both half-rungs, then front bead, so the front bead covers the rung
        // ends and the rungs cover the back bead.
        bead(back);
        double mid = (x1 + x2) / 2;
        for (int s = 0; s < 2; ++s) {
            c.save();
            c.translate(mid, y);
            double half = xs[s] - mid;
            // A rectangle 1 unit wide is stretched from the midpoint to each bead. Near a
            // crossing, where the half-length drops under 0.5, the scale is held at ±0.5 so it
            // never reaches zero.
            c.scale(std::abs(half) < 0.5 ? (half < 0 ? -0.5 : 0.5) : half, 1);
            c.fill(rectPath(QRectF(0, -3.5, 1, 7)), pairs[kind][s]);
            c.restore();
        }
        bead(front);
    }
}

void chromosomes(Canvas& c, double t) {
    paperPanel(c, QColor("#eef5ff"), QColor("#d3e4fa"));
    struct Parent {
        QPointF at;
        QColor edge, fill, mine, other;
        const char* sign;
    };
    const Parent parents[2] = {{{96, 92},
                                QColor("#1e5ca6"),
                                QColor("#d6e6fb"),
                                QColor("#1565c0"),
                                QColor("#64b5f6"),
                                "\u2642"},
                               {{384, 92},
                                QColor("#ad1457"),
                                QColor("#fbe0ec"),
                                QColor("#d81b60"),
                                QColor("#f48fb1"),
                                "\u2640"}};
    const QPointF meet[2] = {{204, 206}, {276, 206}};
    double shown = loopFade(t);
    // Timeline: the gametes appear over 0.08–0.14, leave their parents over 0.1–0.4 and meet at
    // the centre over 0.42–0.56, and the child cell replaces them over 0.5–0.6.
    double leave = ramp(t, 0.1, 0.4), join = ramp(t, 0.42, 0.56), child = ramp(t, 0.5, 0.6);
    for (int p = 0; p < 2; ++p) {
        const Parent& pa = parents[p];
        c.draw(circle(pa.at, 62), pa.fill, pa.edge, 3);
        c.fill(textPath(QString::fromUtf8(pa.sign), latinFont(30), pa.at.x() + (p ? 70 : -70),
                        pa.at.y() - 40),
               pa.edge);
        // Each parent holds a pair; the one in the mine colour is the one its gamete carries off.
        c.fill(chromosomeX(52).translated(pa.at + QPointF(-20, 0)), pa.mine);
        c.fill(chromosomeX(52).translated(pa.at + QPointF(20, 0)), pa.other);
        c.stroke(line(pa.at + QPointF(p ? -40 : 40, 50), meet[p] + QPointF(p ? 26 : -26, -30)),
                 QColor(80, 100, 140, 70), 3);
        // the gamete carries one chromosome of the pair
        QPointF from = pa.at + QPointF(p ? -30 : 30, 30);
        // The target itself slides from the meeting point to the centre as join grows, so the
        // gamete's path bends from leaving toward joining.
        QPointF to = lerp(meet[p], QPointF(240, 206), join);
        QPointF g = lerp(from, to, leave);
        c.save();
        c.translate(g.x(), g.y());
        c.fade(shown * ramp(t, 0.08, 0.14) * (1 - child));
        c.draw(circle({0, 0}, 28), QColor(255, 255, 255, 200), pa.edge, 2.5);
        c.scale(0.7);
        c.fill(chromosomeX(52), pa.mine);
        c.restore();
    }
    c.save();
    c.translate(240, 206);
    c.fade(shown * child);
    c.scale(0.6 + 0.4 * child);
    c.draw(circle({0, 0}, 50), QColor("#efe4fb"), QColor("#6a3fa0"), 3);
    // The child holds the passed-on chromosome of each parent, parents[0]'s on the left and
    // parents[1]'s on the right.
    c.fill(chromosomeX(50).translated(-18, 0), parents[0].mine);
    c.fill(chromosomeX(50).translated(18, 0), parents[1].mine);
    c.restore();
}

// ---- vegetative propagation ---------------------------------------------------

// Roots that grow out of a point; each starts a little after the one before.
void rootsAt(Canvas& c, QPointF at, double t, double from, double to, int count, double size) {
    for (int k = 0; k < count; ++k) {
        double g = ramp(t, from + 0.04 * k, to + 0.04 * k);
        // The roots fan from −60 to 60 degrees. max(1, count − 1) avoids dividing by zero when
        // count is 1, which leaves the single root at −60.
        double a = -60 + 120.0 * k / std::max(1, count - 1);
        c.save();
        c.translate(at.x(), at.y());
        c.rotate(a);
        // The root curve is 40 long, so size / 40 scales it to the wanted length.
        c.scale(std::max(g, 0.001) * size / 40);
        c.stroke(smoothCurve({{0, 0}, {6, 14}, {-4, 28}, {2, 40}}), kRoot, 3);
        c.restore();
    }
}

QPainterPath trefoil() {
    return united(
        {ellipse({0, -24}, 12, 18), ellipse({-20, -10}, 12, 17), ellipse({20, -10}, 12, 17)});
}

void strawberryLeaf(Canvas& c, QPointF base, QPointF tip, double grown) {
    // The stalk grows from base toward tip, and the trefoil rides on its growing end, scaled by
    // the same amount.
    c.stroke(line(base, lerp(base, tip, std::max(grown, 0.001))), kStem, 3);
    c.save();
    c.translate(lerp(base, tip, grown).x(), lerp(base, tip, grown).y());
    c.scale(std::max(grown, 0.001));
    c.draw(trefoil(), QColor("#4fa843"), kLeafDark, 1.5);
    c.restore();
}

void strawberry(Canvas& c, QPointF at) {
    QPainterPath berry;
    berry.moveTo(at + QPointF(0, -12));
    berry.cubicTo(at + QPointF(16, -18), at + QPointF(18, 4), at + QPointF(0, 20));
    berry.cubicTo(at + QPointF(-18, 4), at + QPointF(-16, -18), at + QPointF(0, -12));
    berry.closeSubpath();
    c.draw(berry, ball(at, 18, QColor("#ff6f6f"), QColor("#c62828")), QColor("#8e1b1b"), 1.2);
    QPainterPath seeds;
    for (int i = 0; i < 6; ++i)
        seeds.addPath(ellipse(at + QPointF(-7 + (i % 3) * 7, -3 + (i / 3) * 9), 1.2, 1.8));
    c.fill(seeds, QColor("#ffe082"));
    c.fill(united({ellipse(at + QPointF(-6, -14), 7, 3), ellipse(at + QPointF(6, -14), 7, 3)}),
           kLeaf);
}

void runner(Canvas& c, double t) {
    garden(c, t, 200);
    QPointF crown(110, 200);
    c.save();
    // Translating to the crown, rotating and translating back makes the mother plant sway about
    // its crown.
    c.translate(crown.x(), crown.y());
    c.rotate(2 * swing(t));
    c.translate(-crown.x(), -crown.y());
    strawberryLeaf(c, crown, {76, 132}, 1);
    strawberryLeaf(c, crown, {112, 116}, 1);
    strawberryLeaf(c, crown, {150, 136}, 1);
    c.stroke(smoothCurve({crown, {70, 170}, {56, 160}}), kStem, 2.5);
    c.fill(united({circle({50, 156}, 7), circle({62, 156}, 7), circle({56, 146}, 7),
                   circle({56, 166}, 7)}),
           kWhite);
    c.fill(circle({56, 156}, 4), kPollen);
    c.stroke(smoothCurve({crown, {140, 178}, {150, 168}}), kStem, 2.5);
    strawberry(c, {152, 184});
    c.stroke(smoothCurve({crown, {122, 182}, {128, 188}}), kStem, 2.5);
    strawberry(c, {130, 200});
    c.restore();

    c.save();
    c.fade(loopFade(t));
    // One runner leads to a daughter plant at x 318 and a second to a granddaughter at 448; each
    // plant roots and puts out leaves once its runner reaches it.
    QPainterPath first = smoothCurve({{124, 198}, {190, 168}, {262, 176}, {318, 198}});
    QPainterPath second = smoothCurve({{318, 198}, {370, 178}, {418, 184}, {448, 198}});
    c.stroke(partial(first, ramp(t, 0.05, 0.35)), QColor("#b0593a"), 3.5);
    // The first runner is done by 0.35; its daughter's roots start at 0.32 and its leaves at 0.36.
    // The second runner follows over 0.5–0.7.
    rootsAt(c, {318, 200}, t, 0.32, 0.5, 4, 26);
    for (int k = 0; k < 3; ++k)
        strawberryLeaf(c, {318, 198}, QPointF(300 + 18 * k, 150 - (k == 1) * 12),
                       0.7 * ramp(t, 0.36 + 0.04 * k, 0.6 + 0.04 * k));
    c.stroke(partial(second, ramp(t, 0.5, 0.7)), QColor("#b0593a"), 3);
    rootsAt(c, {448, 200}, t, 0.66, 0.8, 3, 18);
    for (int k = 0; k < 2; ++k)
        strawberryLeaf(c, {448, 198}, QPointF(438 + 18 * k, 168),
                       0.45 * ramp(t, 0.7 + 0.04 * k, 0.84));
    c.restore();
}

void cutting(Canvas& c, double t) {
    garden(c, t, 266, QColor("#cfe8b8"), QColor("#b5d99a"));
    // a pot cut open to show the soil
    QPainterPath pot = polygon({{150, 128}, {330, 128}, {304, 268}, {176, 268}});
    // The pot is a trapezoid; the soil is an inset trapezoid inside it, and the rim is drawn over
    // the top.
    c.draw(pot, vertical(128, 268, QColor("#e0875a"), QColor("#b65a30")), QColor("#7c3a1c"), 2);
    c.fill(polygon({{164, 146}, {316, 146}, {294, 258}, {186, 258}}),
           vertical(146, 258, QColor("#8a5e40"), QColor("#5e3d27")));
    c.draw(roundedRect(QRectF(140, 116, 200, 24), 6), QColor("#d8794a"), QColor("#7c3a1c"), 2);
    c.save();
    c.fade(loopFade(t));
    // The roots grow from the cutting's base before the stem is drawn, so the stem covers where
    // they join.
    rootsAt(c, {237, 220}, t, 0.08, 0.45, 6, 48);
    c.restore();
    c.draw(roundedRect(QRectF(231, 60, 12, 164), 5), vertical(60, 224, QColor("#7fae4a"), kBark),
           kBarkDark, 1.5);
    // Two dark buds on the stem, where two of the leaves come out later.
    c.fill(ellipse({244, 118}, 4, 5), kBarkDark);
    c.fill(ellipse({230, 90}, 4, 5), kBarkDark);
    c.save();
    c.fade(loopFade(t));
    // Leaves start from the buds and then at the tip, each one later than the last.
    leafAt(c, {244, 116}, -20, 52, ramp(t, 0.35, 0.6));
    leafAt(c, {230, 88}, -160, 50, ramp(t, 0.42, 0.67));
    leafAt(c, {237, 62}, -70, 44, ramp(t, 0.5, 0.74));
    leafAt(c, {237, 62}, -115, 40, ramp(t, 0.55, 0.78));
    c.restore();
}

void shrubCrown(Canvas& c, QPointF at) {
    c.draw(united({circle(at + QPointF(-30, 10), 34), circle(at + QPointF(20, 6), 38),
                   circle(at + QPointF(-4, -26), 36)}),
           ball(at, 60, QColor("#8fd16c"), QColor("#3e8e2c")), kLeafDark, 2);
}

void layering(Canvas& c, double t) {
    garden(c, t, 192);
    c.stroke(smoothCurve({{86, 194}, {90, 150}, {84, 100}}), kBark, 14);
    shrubCrown(c, {84, 76});
    QPainterPath branch =
        smoothCurve({{92, 150}, {170, 146}, {232, 186}, {266, 212}, {300, 196}, {322, 150}});
    c.stroke(branch, kBark, 6);
    c.stroke(smoothCurve({{250, 180}, {252, 216}, {268, 222}, {282, 216}, {284, 180}}),
             QColor("#8d99a6"), 3);
    c.save();
    c.fade(loopFade(t));
    // Roots grow at the buried bend and a new shoot from the tip, both inside loopFade so they are
    // gone at the loop's seam.
    rootsAt(c, {266, 216}, t, 0.08, 0.45, 5, 46);
    c.stroke(partial(smoothCurve({{322, 150}, {326, 122}, {322, 96}}), ramp(t, 0.3, 0.55)), kStem,
             5);
    leafAt(c, {323, 136}, -20, 46, ramp(t, 0.35, 0.6));
    leafAt(c, {324, 118}, -160, 44, ramp(t, 0.42, 0.66));
    leafAt(c, {322, 98}, -80, 40, ramp(t, 0.5, 0.72));
    // once rooted, the branch is cut from the mother plant
    c.save();
    // A red cross on the branch near the mother plant, shown from 0.66 to 0.72 onward.
    c.fade(ramp(t, 0.66, 0.72));
    c.stroke(line({150, 134}, {166, 160}), QColor("#e53935"), 4);
    c.stroke(line({166, 134}, {150, 160}), QColor("#e53935"), 4);
    c.restore();
    c.restore();
}

void grafting(Canvas& c, double t) {
    garden(c, t, 216);
    c.save();
    // Scales the scene by 1.25 about the stock's base at (240, 216), leaving that point in place.
    c.translate(240, 216);
    c.scale(1.25);
    c.translate(-240, -216);
    QPainterPath stock = polygon(
        {{224, 216}, {226, 140}, {236, 140}, {240, 154}, {244, 140}, {254, 140}, {256, 216}});
    c.draw(stock, vertical(140, 216, QColor("#a06a40"), kBarkDark), kBarkDark, 1.5);
    for (int k = 0; k < 4; ++k) {
        c.save();
        c.translate(240, 218);
        c.rotate(-55 + 36 * k);
        c.stroke(smoothCurve({{0, 0}, {8, 14}, {0, 28}, {6, 40}}), kRoot, 3);
        c.restore();
    }
    // the scion is set into the cleft, tied, and its buds open
    double down = ramp(t, 0.08, 0.3);
    c.save();
    c.fade(loopFade(t));
    // The scion starts 30 units up and drops into the cleft between 0.08 and 0.3.
    c.translate(0, -30 * (1 - down));
    QPainterPath scion = polygon({{234, 72}, {246, 72}, {246, 140}, {240, 154}, {234, 140}});
    c.draw(scion, vertical(72, 154, QColor("#8bc34a"), QColor("#6d8f35")), QColor("#4e6b20"), 1.5);
    c.fill(ellipse({248, 116}, 4, 6), QColor("#4e8f2a"));
    c.fill(ellipse({232, 94}, 4, 6), QColor("#4e8f2a"));
    leafAt(c, {248, 114}, -25, 44, ramp(t, 0.45, 0.68));
    leafAt(c, {232, 92}, -155, 42, ramp(t, 0.5, 0.72));
    leafAt(c, {240, 74}, -90, 34, ramp(t, 0.55, 0.76));
    c.restore();
    c.save();
    // The tie appears once the scion is in, over 0.3–0.4: five slanted bands across the joint.
    c.fade(loopFade(t) * ramp(t, 0.3, 0.4));
    QPainterPath tie;
    for (int k = 0; k < 5; ++k) {
        tie.moveTo(221, 128 + 6 * k);
        tie.lineTo(259, 136 + 6 * k);
    }
    c.stroke(tie, QColor("#e8d29a"), 4);
    c.restore();
    c.restore();
}

// ---- ferns and mosses ---------------------------------------------------------

// A frond as a chain of segments from its base; curl 1 is a tight crozier,
// 0 an open frond arching by bend (radians per segment, signed).
std::vector<QPointF> frondSpine(QPointF base, double heading, double curl, double length,
                                double bend = 0.035) {
    // Builds 19 points: the base plus 18 steps.
    std::vector<QPointF> pts{base};
    const int n = 18;
    double a = qDegreesToRadians(heading);
    QPointF p = base;
    for (int k = 1; k <= n; ++k) {
        double s = double(k) / n;
        // Each step turns by bend plus a curl term that grows with the cube of the distance along,
        // so the curling gathers at the tip. With curl 1 the curl terms add up to 2.2 × 29241 /
        // 5832 ≈ 11 radians, nearly two turns; with curl 0 and bend 0.045, the frond turns 0.81
        // radians in all.
        a += bend + curl * 2.2 * s * s * s;
        // When curled, steps shorten by up to 55% toward the tip, tightening the spiral.
        double step = length / n * (1 - 0.55 * curl * s);
        p += QPointF(std::cos(a), std::sin(a)) * step;
        pts.push_back(p);
    }
    return pts;
}

void frond(Canvas& c, const std::vector<QPointF>& spine, double open, QColor colour) {
    c.stroke(smoothCurve(spine), QColor("#5a7d2a"), 3.5);
    const int n = int(spine.size()) - 1;
    // Leaflets go on points 2 to n − 1. Each one's direction runs from the previous point to the
    // next, so it needs both neighbours.
    for (int k = 2; k < n; ++k) {
        QPointF d = spine[k + 1] - spine[k - 1];
        double a = qRadiansToDegrees(std::atan2(d.y(), d.x()));
        // Leaflets shrink from nearly full size at the base to a quarter at the tip and are scaled
        // by open, with a floor of 0.001.
        double size = (1 - 0.75 * double(k) / n) * std::max(open, 0.001);
        for (int side : {-1, 1}) {
            c.save();
            c.translate(spine[k].x(), spine[k].y());
            c.rotate(a + side * 70);
            c.scale(size);
            c.draw(leaf(34, 7), colour, kLeafDark, 1);
            c.restore();
        }
    }
}

void fern(Canvas& c, double t) {
    garden(c, t, 222, QColor("#7a5a3a"), QColor("#4e3624"));
    QPointF crown(240, 224);
    // Two open fronds arching left and right with opposite bends, drawn before the young one in
    // the middle.
    frond(c, frondSpine(crown, -118, 0, 190, -0.045), 1, QColor("#4e9e3a"));
    std::vector<QPointF> right = frondSpine(crown + QPointF(4, 0), -62, 0, 190, 0.045);
    frond(c, right, 1, QColor("#5cae45"));
    // spore cases under the right frond, and spores falling from them
    QPainterPath sori;
    // Five spore cases, under points 6, 8, 10, 12 and 14 of the right frond.
    for (int k = 6; k < 16; k += 2)
        sori.addPath(circle(right[k] + QPointF(0, 7), 3));
    c.fill(sori, QColor("#8d5a2b"));
    for (int k = 0; k < 8; ++k) {
        double f = frac(t + k / 8.0);
        // k % 5 × 2 picks those same points, so each of the eight spores falls from a case. It
        // drifts 24 units right and reaches the ground at y 222 at the end of its trip.
        QPointF from = right[6 + k % 5 * 2] + QPointF(0, 8);
        c.save();
        c.translate(from.x() + 24 * f + 6 * swing(f, 2), from.y() + (222 - from.y()) * f);
        c.fade(travelFade(f));
        c.fill(circle({0, 0}, 2.5), QColor("#7b4a1e"));
        c.restore();
    }
    // a young prothallus where spores have grown
    c.fill(united({circle({392, 224}, 9), circle({406, 224}, 9)}), QColor("#7ccf5a"));
    // The young frond unrolls; at the end of the loop a new crozier takes its place.
    double curl = 1 - ramp(t, 0.06, 0.66);
    double renew = ramp(t, 0.86, 0.99);
    c.save();
    c.fade(1 - renew);
    frond(c, frondSpine(crown + QPointF(-2, 0), -88, curl, 150), 0.25 + 0.75 * (1 - curl),
          QColor("#8fd16c"));
    c.restore();
    c.save();
    c.fade(renew);
    // A fully curled frond fades in over 0.86–0.99 as the opened one fades out, so the loop ends
    // with the crozier it starts with.
    frond(c, frondSpine(crown + QPointF(-2, 0), -88, 1, 150), 0.25, QColor("#8fd16c"));
    c.restore();
}

void moss(Canvas& c, double t) {
    garden(c, t, 220, QColor("#8a6a48"), QColor("#5a4330"));
    QPainterPath tufts, light;
    tufts.setFillRule(Qt::WindingFill);
    light.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 40; ++i) {
        // Forty tufts about 7 apart with a little jitter. The sine over 290 units raises the
        // middle of the cushion 26 units above its ends, and i % 3 varies the heights.
        double x = 104 + i * 7 + 4 * std::sin(i * 2.3);
        QPointF p(x, 218 - 26 * std::sin(M_PI * (x - 100) / 290) - (i % 3) * 5);
        for (int k = 0; k < 5; ++k) {
            QTransform r;
            r.translate(p.x(), p.y());
            // Five blades per tuft, fanned 26 degrees apart around vertical. Odd tufts go into the
            // light path, so the cushion shows two shades.
            r.rotate(-90 + (k - 2) * 26);
            (i % 2 ? light : tufts).addPath(r.map(leaf(24, 5)));
        }
    }
    c.fill(tufts, QColor("#3f8f2a"));
    c.fill(light, QColor("#6cbf3f"));
    for (int k = 0; k < 4; ++k) {
        QPointF base(160 + k * 54, 196 - (k % 2) * 6);
        double height = 84 + 12 * (k % 2);
        // The QTransform repeats the canvas's translate and rotate, so the capsule's mouth is
        // known in panel coordinates for the spores drawn after restore.
        QTransform sway;
        sway.translate(base.x(), base.y());
        sway.rotate(4 * swing(t + k * 0.25));
        c.save();
        c.translate(base.x(), base.y()); // the same sway, on the canvas
        c.rotate(4 * swing(t + k * 0.25));
        c.stroke(smoothCurve({{0, 0}, {3, -height * 0.5}, {0, -height}}), QColor("#9c5a36"), 2.5);
        c.save();
        c.translate(0, -height - 12);
        c.rotate(18);
        c.draw(ellipse({0, 0}, 7, 14), ball({0, 0}, 14, QColor("#d8a56a"), QColor("#8a5a2b")),
               QColor("#5e3a1f"), 1.2);
        // Each capsule's lid opens 0.12 later than the one before; all of them close again over
        // 0.86–0.99.
        double open = ramp(t, 0.2 + 0.12 * k, 0.28 + 0.12 * k) * (1 - ramp(t, 0.86, 0.99));
        // As open grows, the lid lifts up and to the left, tips back 50 degrees and fades.
        c.translate(-10 * open, -14 - 16 * open);
        c.rotate(-50 * open);
        c.fade(1 - open);
        c.draw(polygon({{-7, 2}, {0, -10}, {7, 2}}), QColor("#6d4c2f"), QColor("#3e2a18"), 1);
        c.restore();
        c.restore();
        // spores puff out of the opened capsule
        QPointF mouth = sway.map(QPointF(0, -height - 12)) + QPointF(4, -12);
        // Seven spores fly out along directions 0.45 radians apart around straight up, to 60
        // units. The 50 s² term pulls them down, and sin(πs) fades them in and out.
        double s = ramp(t, 0.24 + 0.12 * k, 0.6 + 0.12 * k);
        for (int j = 0; j < 7; ++j) {
            double a = -M_PI / 2 + (j - 3) * 0.45;
            c.save();
            c.translate(mouth.x() + 60 * s * std::cos(a),
                        mouth.y() + 60 * s * std::sin(a) + 50 * s * s);
            c.fade(std::sin(M_PI * s));
            c.fill(circle({0, 0}, 2.4), QColor("#a0662e"));
            c.restore();
        }
    }
}

} // namespace

void drawPicture(Canvas& c, Picture picture, double t) {
    // Every Picture value has a case that returns the scene's call directly; a value outside the
    // enum draws nothing.
    switch (picture) {
    case Picture::Flower:
        return flower(c, t);
    case Picture::Pollination:
        return pollination(c, t);
    case Picture::PollenTube:
        return pollenTube(c, t);
    case Picture::Fruit:
        return fruit(c, t);
    case Picture::Germination:
        return germination(c, t);
    case Picture::PlantGrowth:
        return plantGrowth(c, t);
    case Picture::FlowerParts:
        return flowerParts(c, t);
    case Picture::Fertilisation:
        return fertilisation(c, t);
    case Picture::EggEmbryo:
        return eggEmbryo(c, t);
    case Picture::Hen:
        return hen(c, t);
    case Picture::Calf:
        return calf(c, t);
    case Picture::Tadpole:
        return tadpole(c, t);
    case Picture::Fish:
        return fish(c, t);
    case Picture::Ovulation:
        return ovulation(c, t);
    case Picture::CellDivision:
        return cellDivision(c, t);
    case Picture::Nidation:
        return nidation(c, t);
    case Picture::Foetus:
        return foetus(c, t);
    case Picture::Cycle:
        return cycle(c, t);
    case Picture::Dna:
        return dna(c, t);
    case Picture::Chromosomes:
        return chromosomes(c, t);
    case Picture::Runner:
        return runner(c, t);
    case Picture::Cutting:
        return cutting(c, t);
    case Picture::Layering:
        return layering(c, t);
    case Picture::Grafting:
        return grafting(c, t);
    case Picture::Fern:
        return fern(c, t);
    case Picture::Moss:
        return moss(c, t);
    }
}
