"""The ways out of the observation screens: an exit door drawn open (the
picture box) and closed (the image laid over it), and an exit picture with a
word. Sizes are pixels of the 1024 x 768 design."""

from .svg import *  # noqa: F401,F403

_DEFS = [
    vgradient("tile", [(0, "#fdf6e3"), (1, "#efdfbb")]),
    '<linearGradient id="wood" x1="0" y1="0" x2="1" y2="0">'
    '<stop offset="0" stop-color="#b0703a"/><stop offset="1" stop-color="#7b4520"/>'
    '</linearGradient>',
    vgradient("out", [(0, "#9fdcff"), (0.6, "#e2f5ff"), (0.61, "#86d173"), (1, "#3f9d3a")]),
]


def _tile(w, h):
    return [rect(1, 1, w - 2, h - 2, rx=min(w, h) / 6, fill="url(#tile)", stroke="#c9b48a",
                 stroke_width=1.2)]


def _doorway(w, h):
    """The door's opening: (left, top, width, height) in the tile."""
    dh = h * 0.78
    dw = min(w * 0.42, dh * 0.6)
    return (w / 2 - dw / 2, h * 0.11, dw, dh)


def closed_door_svg(w, h):
    x, y, dw, dh = _doorway(w, h)
    body = _tile(w, h)
    body.append(rect(x - 2, y - 2, dw + 4, dh + 2, rx=1.5, fill="#6b4a2e"))
    body.append(rect(x, y, dw, dh, fill="url(#wood)"))
    for top, height in ((0.08, 0.36), (0.52, 0.4)):
        body.append(rect(x + dw * 0.15, y + dh * top, dw * 0.7, dh * height, rx=1, fill="none",
                         stroke="#5e3416", stroke_width=1, opacity=0.7))
    body.append(circle(x + dw * 0.82, y + dh * 0.5, max(1.5, dw * 0.07), fill="#f6d44c",
                       stroke="#a07a10", stroke_width=0.6))
    body.append(rect(w * 0.1, y + dh, w * 0.8, 2.4, rx=1, fill="#b89a6a"))
    return document(round(w), round(h), _DEFS, body)


def open_door_svg(w, h):
    """The same door swung inwards: the light outside and an arrow leading out."""
    x, y, dw, dh = _doorway(w, h)
    body = _tile(w, h)
    body.append(rect(x - 2, y - 2, dw + 4, dh + 2, rx=1.5, fill="#6b4a2e"))
    body.append(rect(x, y, dw, dh, fill="url(#out)"))
    # The leaf, seen edge-on against the hinge side.
    leaf = [(x, y), (x + dw * 0.34, y + dh * 0.08), (x + dw * 0.34, y + dh * 0.94), (x, y + dh)]
    body.append(path("M%s Z" % " L".join(pts([p]) for p in leaf), fill="url(#wood)",
                     stroke="#5e3416", stroke_width=0.8))
    body.append(circle(x + dw * 0.28, y + dh * 0.52, max(1.2, dw * 0.05), fill="#f6d44c"))
    # A green arrow through the doorway.
    ay = y + dh * 0.55
    ax0, ax1 = w * 0.14, x + dw * 0.95
    body.append(line(ax0, ay, ax1 - 5, ay, stroke="#1e8c3a", stroke_width=max(2.5, h * 0.07),
                     stroke_linecap="round"))
    s = max(5.0, h * 0.13)
    body.append(path("M%s L%s L%s Z" % (pts([(ax1, ay)]), pts([(ax1 - s, ay - s * 0.8)]),
                                        pts([(ax1 - s, ay + s * 0.8)])), fill="#1e8c3a"))
    body.append(rect(w * 0.1, y + dh, w * 0.8, 2.4, rx=1, fill="#b89a6a"))
    return document(round(w), round(h), _DEFS, body)


def exit_svg(w, h, word, lang):
    """An exit picture: a small open door and the word for leaving."""
    body = [rect(1, 1, w - 2, h - 2, rx=min(w, h) / 4, fill="#c8372d", stroke="#7e1c15",
                 stroke_width=1.2),
            rect(4, 3, w - 8, h * 0.32, rx=min(w, h) / 6, fill="#ffffff", fill_opacity=0.2)]
    dh = h * 0.66
    dw = dh * 0.55
    dx, dy = 6 if lang != "ar" else w - 6 - dw, h * 0.17
    body.append(rect(dx, dy, dw, dh, fill="#fbe3d6", stroke="#ffffff", stroke_width=1.2))
    body.append(path("M%s L%s L%s L%s Z" % (pts([(dx, dy)]), pts([(dx + dw * 0.55, dy + dh * 0.1)]),
                                            pts([(dx + dw * 0.55, dy + dh * 1.0)]),
                                            pts([(dx, dy + dh)])),
                     fill="#7d1d16", stroke="#ffffff", stroke_width=0.8))
    family = ARABIC if lang == "ar" else LATIN
    room = w - dw - 16
    size = fitted_size(word, family, room, h * 0.55)
    cx = (dx + dw + w) / 2 if lang != "ar" else dx / 2 + 2
    body.append(text(cx, h / 2 + size * 0.36, word, size, family, fill="#ffffff"))
    return document(round(w), round(h), [], body)
