/*
 * Whole-twip geometry for the runtime: points, and rectangles whose contains() is half-open, so a
 * box's right and bottom edges lie outside it. intersected() clamps a missing overlap to a
 * zero-size rectangle instead of letting the size go negative.
 */
#pragma once

namespace rt {

// Positions and sizes are whole twips: 1440 to the inch, 15 to a pixel at the
// 1024 x 768 design resolution.
constexpr int kTwipsPerPixel = 15;
// 15360 = 1024 × 15 and 11520 = 768 × 15: the design resolution in twips.
constexpr int kDesignWidth = 15360;
constexpr int kDesignHeight = 11520;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool contains(Point p) const {
        return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height;
    }
    Point centre() const { return {left + width / 2, top + height / 2}; }
    Rect translated(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
    Rect intersected(const Rect& o) const;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline Rect Rect::intersected(const Rect& o) const {
    int l = left > o.left ? left : o.left;
    int t = top > o.top ? top : o.top;
    int r = right() < o.right() ? right() : o.right();
    int b = bottom() < o.bottom() ? bottom() : o.bottom();
    // Boxes that do not meet give a zero-size rect at the corner. For example, {0,0,10,10} and
    // {20,0,5,5} give l=20, r=10, so the result is {20,0,0,0}, which isEmpty() reports as empty.
    if (r <= l || b <= t) return {l, t, 0, 0};
    return {l, t, r - l, b - t};
}

} // namespace rt
