#pragma once

#include "runtime/geometry.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <cmath>

namespace ui {

// From design twips to device pixels: one uniform scale for every screen and
// an offset that letterboxes full-screen screens on displays of another shape.
struct Mapping {
    double scale = 1.0 / rt::kTwipsPerPixel; // pixels per twip
    QPointF offset;

    // The largest uniform scale at which the 15360 x 11520 design fits the
    // area, centred in it.
    static Mapping fit(QSize area) {
        Mapping m;
        m.scale = std::min(area.width() / double(rt::kDesignWidth),
                           area.height() / double(rt::kDesignHeight));
        m.offset = QPointF((area.width() - rt::kDesignWidth * m.scale) / 2,
                           (area.height() - rt::kDesignHeight * m.scale) / 2);
        return m;
    }
    Mapping withoutOffset() const { return Mapping{scale, QPointF()}; }

    int x(double twips) const { return int(std::lround(offset.x() + twips * scale)); }
    int y(double twips) const { return int(std::lround(offset.y() + twips * scale)); }
    // Edges are rounded, not sizes, so neighbouring pictures meet exactly and
    // a picture is always rasterized at the size it is drawn.
    QRect rect(const rt::Rect& r) const {
        int l = x(r.left), t = y(r.top);
        return QRect(l, t, x(r.right()) - l, y(r.bottom()) - t);
    }
    QSize size(int widthTwips, int heightTwips) const {
        return QSize(int(std::lround(widthTwips * scale)), int(std::lround(heightTwips * scale)));
    }
    rt::Point toTwips(QPointF device) const {
        return {int(std::floor((device.x() - offset.x()) / scale)),
                int(std::floor((device.y() - offset.y()) / scale))};
    }
    QTransform transform() const { return QTransform(scale, 0, 0, scale, offset.x(), offset.y()); }
    bool operator==(const Mapping&) const = default;
};

} // namespace ui
