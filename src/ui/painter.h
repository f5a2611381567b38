#pragma once

#include "mapping.h"
#include "pictures.h"
#include "runtime/runtime.h"

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <memory>

class QTextLayout;

namespace ui {

// The toolkit font for a design font at a display scale. Arial becomes its
// metric twin Liberation Sans, MS Sans Serif a plain sans; Arabic letters
// fall back to Noto Naskh Arabic, then Amiri, in the same weight (native
// widgets draw their text with this).
QFont toQFont(const rt::Font& font, double scale);
// Our Arabic font for Arabic text drawn in a Latin design font: same size,
// weight and style.
QFont arabicFont(const QFont& font);
QColor toQColor(rt::Colour colour);

// A caption as labels and picture buttons draw it: one line, or one per line
// break it holds, never wrapped; a line too long for the box keeps its
// beginning (the left of Latin text, the right of Arabic). Arabic runs take
// arabicFont(). Baselines lie where the design font puts them, so the taller
// Arabic font neither pushes a line down nor out of its box.
class CaptionLayout {
public:
    CaptionLayout(const QString& caption, const QFont& font, const QRectF& box, Qt::Alignment align,
                  QPaintDevice* device = nullptr);
    ~CaptionLayout();
    void draw(QPainter& p) const;
    QList<QGlyphRun> glyphRuns() const;
    int lineCount() const;

private:
    std::unique_ptr<QTextLayout> layout_;
};

// Paints the state of a screen's painted controls: background, images,
// labels, lines, picture buttons and picture boxes with their children, and
// the drag picture. Native widgets are real widgets and are not painted here.
class ScreenPainter {
public:
    ScreenPainter(const rt::Runtime& runtime, RasterCache& cache, const Mapping& mapping,
                  qreal devicePixelRatio)
        : runtime_(runtime), cache_(cache), mapping_(mapping), dpr_(devicePixelRatio) {}

    // Rasterizes every picture the screen can show at this display size, so
    // that painting only copies pixels.
    void prepare(const rt::Screen& screen);
    void paintScreen(QPainter& p, const rt::Screen& screen);
    // The painted descendants of one container (a frame realised as a widget
    // paints its own children with this).
    void paintChildren(QPainter& p, const rt::Screen& screen, int container);
    void paintDrag(QPainter& p, const rt::Screen& screen);

    // Where a control draws, in device pixels of the screen's surface.
    QRect deviceRect(const rt::Control& control) const;
    QRect dragRect(const rt::Screen& screen) const;

private:
    void paintControl(QPainter& p, const rt::Control& c);
    void paintPicture(QPainter& p, const QString& key, const QRect& target);
    // A disabled picture button's picture: washed out, made once and kept.
    void paintDimmedPicture(QPainter& p, const QString& key, const QRect& target);
    QRect pictureRect(const rt::Control& c, const QString& key) const;

    const rt::Runtime& runtime_;
    RasterCache& cache_;
    Mapping mapping_;
    qreal dpr_;
};

} // namespace ui
