"""What the animal labelling screens share: figures drawn as one outlined
silhouette from overlapping parts, leader lines and name boxes, the close
button at any proportions, the congratulation picture, the star drag
picture, and the notebook page of the `vachex` exercises."""

import math

from ..labelling import *  # noqa: F401,F403
from ..notebook import family_page, page_defs, tab_band

# --------------------------------------------------------------------------
# Groups and figures


def group(items, transform=None, **kw):
    head = "<g"
    if transform:
        head += ' transform="%s"' % transform
    extra = attrs(**kw)
    if extra:
        head += " " + extra
    return [head + ">"] + list(items) + ["</g>"]


def placed(items, x, y, scale=1.0, flip=False, rotate=0.0):
    """Items drawn around (0, 0) moved to (x, y), scaled, mirrored and turned."""
    t = "translate(%s %s)" % (num(x), num(y))
    if rotate:
        t += " rotate(%s)" % num(rotate)
    if flip or scale != 1.0:
        t += " scale(%s %s)" % (num(-scale if flip else scale), num(scale))
    return group(items, t)


def ell(cx, cy, rx, ry, angle=0.0):
    return ("ellipse", cx, cy, rx, ry, angle)


def blob_path(d):
    return ("path", d)


def limb(points, width):
    return ("limb", points, width)


def _part(p, fill, stroke, width):
    kind = p[0]
    if kind == "ellipse":
        _, cx, cy, rx, ry, angle = p
        kw = {}
        if angle:
            kw["transform"] = "rotate(%s %s %s)" % (num(angle), num(cx), num(cy))
        return ellipse(cx, cy, rx, ry, fill=fill, stroke=stroke, stroke_width=width, **kw)
    if kind == "path":
        return path(p[1], fill=fill, stroke=stroke, stroke_width=width, stroke_linejoin="round")
    _, points, w = p
    d = "M" + " L".join(pts([q]) for q in points)
    return path(d, fill="none", stroke=stroke if stroke else fill,
                stroke_width=w + (width or 0), stroke_linecap="round", stroke_linejoin="round")


def figure(parts, fill, outline, width=2.4):
    """Overlapping parts drawn as one silhouette: every part's outline
    first, then every part's fill over the inner outlines."""
    out = [_part(p, outline, outline, width) for p in parts]
    out += [_part(p, fill, None, None) if p[0] != "limb" else _part(p, fill, fill, 0) for p in parts]
    return out


def poly(points, closed=True):
    d = "M" + " L".join(pts([q]) for q in points)
    return d + (" Z" if closed else "")


def curve(points, closed=False):
    """A smooth curve through the points (Catmull-Rom as cubic Beziers)."""
    n = len(points)
    if closed:
        pts_ = points[-1:] + points + points[:2]
    else:
        pts_ = [points[0]] + points + [points[-1]]
    d = "M%s" % pts([points[0]])
    segments = n if closed else n - 1
    for i in range(segments):
        p0, p1, p2, p3 = pts_[i], pts_[i + 1], pts_[i + 2], pts_[i + 3]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        d += " C%s %s %s" % (pts([c1]), pts([c2]), pts([p2]))
    return d + (" Z" if closed else "")


def tube(points, width, colour, edge, edge_width=1.6):
    """An organ drawn as a tube along a smooth curve: its wall, then its inside."""
    d = curve(points)
    return [path(d, fill="none", stroke=edge, stroke_width=width + 2 * edge_width,
                 stroke_linecap="round", stroke_linejoin="round"),
            path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                 stroke_linejoin="round")]


def arrow(points, colour, width=3.0, head=10.0, smooth=True, dash=None):
    """A line along the points ending in an arrowhead."""
    d = curve(points) if smooth and len(points) > 2 else poly(points, closed=False)
    (x1, y1), (x2, y2) = points[-2], points[-1]
    a = math.atan2(y2 - y1, x2 - x1)
    back = (x2 - head * math.cos(a), y2 - head * math.sin(a))
    left = (back[0] + head * 0.55 * math.sin(a), back[1] - head * 0.55 * math.cos(a))
    right = (back[0] - head * 0.55 * math.sin(a), back[1] + head * 0.55 * math.cos(a))
    items = [path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                  stroke_linejoin="round", stroke_dasharray=dash)]
    items.append(path(poly([(x2, y2), left, right]), fill=colour, stroke=colour,
                      stroke_width=1, stroke_linejoin="round"))
    return items


def sperm(x, y, angle, size=1.0, colour="#1f5fae", head_fill=None):
    """A sperm cell heading in the direction of angle (degrees)."""
    s = size
    body = [ellipse(0, 0, 4.2 * s, 2.7 * s, fill=head_fill or colour, stroke=colour,
                    stroke_width=0.8 * s),
            path("M%s C%s %s %s" % (pts([(-4 * s, 0)]), pts([(-8 * s, -3 * s)]),
                                    pts([(-11 * s, 3 * s)]), pts([(-16 * s, 0)])),
                 fill="none", stroke=colour, stroke_width=1.1 * s, stroke_linecap="round")]
    return group(body, "translate(%s %s) rotate(%s)" % (num(x), num(y), num(angle)))


# --------------------------------------------------------------------------
# Names on the drawing


def leader(points, colour="#1a2a4a", width=1.5, dot=True):
    """A leader line from a name to the part it names, ending in a dot."""
    items = [path(poly(points, closed=False), fill="none", stroke=colour, stroke_width=width,
                  stroke_linecap="round", stroke_linejoin="round")]
    if dot:
        x, y = points[-1]
        items.append(circle(x, y, 2.8, fill=colour))
    return items


def name_box(box, margin=3, fill="#ffffff", stroke="#5b6b80", radius=5):
    """The white box a name is printed in (box in twips); a little larger
    than the target laid over it, so its frame stays when the target goes."""
    x, y, w, h = px(box)
    return [rect(x - margin, y - margin, w + 2 * margin, h + 2 * margin, rx=radius, fill=fill,
                 stroke=stroke, stroke_width=1.3)]


def uniform_size(data, most=24):
    """One size for every printed name of a screen: the largest that fits every box."""
    by_name = controls(data)
    family = font_of(data.get("language", "ar"))
    sizes = [most]
    for t in data["labelling"]["targets"]:
        c = by_name[t["target"]]
        x, y, w, h = px(room(data, c["name"]))
        sizes.append(fitted_size(c["word"], family, w - 6, h * 0.72))
    return min(sizes)


def word_edge(box, word, lang, size, side, gap=4):
    """Where a leader leaves a name printed centred in its box: beside the
    text itself, not the box."""
    x, y, w, h = px(box)
    half = text_width(word, size, font_of(lang)) / 2
    cx, cy = x + w / 2, y + h / 2
    return {"l": (cx - half - gap, cy), "r": (cx + half + gap, cy), "t": (cx, y),
            "b": (cx, y + h)}[side]


def name_exit(data, target, size, side):
    """Where a leader leaves a printed name: beside the text, and past the
    tick mark that shows on the same side."""
    by_name = controls(data)
    c = by_name[target]
    x, y = word_edge(room(data, target), c["word"], data.get("language", "ar"), size, side)
    for t in data["labelling"]["targets"]:
        if t["target"] != target:
            continue
        for shown in t.get("shows", []):
            tick = by_name[shown]
            if not tick.get("tick"):
                continue
            tx, ty, tw_, th = px(tick["box"])
            if side == "r" and tx < x + 30 and ty < y < ty + th + 8:
                x = max(x, tx + tw_ + 3)
            if side == "l" and tx + tw_ > x - 30 and ty < y < ty + th + 8:
                x = min(x, tx - 3)
    return (x, y)


def box_edge(box, side):
    """A point on the edge of a twips box: 'l', 'r', 't', 'b' (middles)."""
    x, y, w, h = px(box)
    return {"l": (x, y + h / 2), "r": (x + w, y + h / 2), "t": (x + w / 2, y),
            "b": (x + w / 2, y + h)}[side]


# --------------------------------------------------------------------------
# Buttons and small pictures


def close_svg(width_twips, height_twips):
    """The close button drawn to the proportions of its box: the open door
    and the word for close, side by side or stacked."""
    w, h = width_twips / 15.0, height_twips / 15.0
    defs = [vgradient("face", [(0, "#ef6f5e"), (0.55, "#d6453a"), (1, "#b53228")])]
    body = [rect(1, 2, w - 2, h - 2.5, rx=10, fill="#5b130e", fill_opacity=0.35),
            rect(1, 1, w - 2, h - 3, rx=10, fill="url(#face)", stroke="#8e221a", stroke_width=1.2),
            rect(6, 3.5, w - 12, min(11, h / 4), rx=5.5, fill="#ffffff", fill_opacity=0.22)]
    stacked = h > w * 0.62

    def door(x, y, s):
        return [rect(x, y, 17 * s, 25 * s, rx=1.5, fill="#7d1d16", stroke="#ffffff",
                     stroke_width=1.8),
                path(poly([(x, y), (x + 10 * s, y + 3.5 * s), (x + 10 * s, y + 28 * s),
                           (x, y + 25 * s)]),
                     fill="#fbe3d6", stroke="#ffffff", stroke_width=1.2, stroke_linejoin="round"),
                circle(x + 7.5 * s, y + 14.5 * s, 1.3, fill="#8e221a"),
                path("M%s L%s" % (pts([(x + 14 * s, y + 12.5 * s)]), pts([(x + 22 * s, y + 12.5 * s)])),
                     fill="none", stroke="#ffffff", stroke_width=2.4, stroke_linecap="round"),
                path(poly([(x + 19.5 * s, y + 8.5 * s), (x + 24 * s, y + 12.5 * s),
                           (x + 19.5 * s, y + 16.5 * s)], closed=False),
                     fill="none", stroke="#ffffff", stroke_width=2.4, stroke_linecap="round",
                     stroke_linejoin="round")]

    if stacked:
        s = min(1.0, (h * 0.45) / 28.0)
        body += door(w / 2 - 12 * s, 5, s)
        size = min(21, fitted_size("إغلاق", ARABIC, w - 12, 21))
        body.append(text(w / 2, h - 9, "إغلاق", size, ARABIC, fill="#ffffff"))
    else:
        s = min(1.0, (h - 12) / 28.0)
        body += door(8, (h - 28 * s) / 2 - 1, s)
        right = 8 + 26 * s
        size = min(23, fitted_size("إغلاق", ARABIC, w - right - 8, 23))
        body.append(text((right + w) / 2, h / 2 + size * 0.3, "إغلاق", size, ARABIC, fill="#ffffff"))
    return document(round(w), round(h), defs, body)


def congratulation_svg(box):
    """Full marks: a red ellipse with 20 over 20 and the word for excellent."""
    w, h = box[2] / 15.0, box[3] / 15.0
    cx, cy = w / 2, h / 2
    defs = [rgradient("glow", [(0, "#fffbe0"), (0.75, "#fff1a8"), (1, "#ffd35c")])]
    body = []
    # A crown of rays behind the ellipse.
    for i in range(16):
        a = math.radians(i * 22.5)
        r1, r2 = 0.4, 0.49
        p = [(cx + (w * r1) * math.cos(a - 0.1), cy + (h * r1) * math.sin(a - 0.1)),
             (cx + (w * r2) * math.cos(a), cy + (h * r2) * math.sin(a)),
             (cx + (w * r1) * math.cos(a + 0.1), cy + (h * r1) * math.sin(a + 0.1))]
        body.append(path(poly(p), fill="#f4b400"))
    rx, ry = w * 0.42, h * 0.42
    body += [ellipse(cx, cy, rx, ry, fill="url(#glow)", stroke="#d11f1f", stroke_width=6),
             ellipse(cx, cy, rx - 7, ry - 7, fill="none", stroke="#d11f1f", stroke_width=1.5),
             text(cx, cy - 20, "20", 38, LATIN, fill="#d11f1f"),
             line(cx - 30, cy - 10, cx + 30, cy - 10, stroke="#d11f1f", stroke_width=4,
                  stroke_linecap="round"),
             text(cx, cy + 26, "20", 38, LATIN, fill="#d11f1f"),
             text(cx, cy + 60, "ممتاز", 28, ARABIC, fill="#b3122a")]
    return document(round(w), round(h), defs, body)


def star_svg(size=30):
    """The star that follows the pointer while a piece is dragged."""
    c = size / 2.0
    points = []
    for i in range(10):
        r = c - 1.5 if i % 2 == 0 else (c - 1.5) * 0.45
        a = math.radians(-90 + i * 36)
        points.append((c + r * math.cos(a), c + r * math.sin(a)))
    return document(size, size, [], [path(poly(points), fill="#ffd21f", stroke="#c27c00",
                                          stroke_width=1.5, stroke_linejoin="round")])


def word_svg(box, word, lang, fill="#1a2a4a"):
    """A word alone on a clear ground, the size of its box."""
    w, h = box[2] / 15.0, box[3] / 15.0
    return document(round(w), round(h), [], centred_word(0, 0, w, h, word, lang, fill, pad=2))


def button_svg(box, hover=False):
    """A plain push button face; the program writes the caption over it."""
    w, h = box[2] / 15.0, box[3] / 15.0
    top, bottom = ("#5aa0e6", "#1f5fae") if not hover else ("#7db8f0", "#2f74c4")
    defs = [vgradient("face", [(0, top), (1, bottom)])]
    body = [rect(1, 2, w - 2, h - 2.5, rx=9, fill="#0b2545", fill_opacity=0.3),
            rect(1, 1, w - 2, h - 3, rx=9, fill="url(#face)", stroke="#12406f", stroke_width=1.2),
            rect(6, 3.5, w - 12, 10, rx=5, fill="#ffffff", fill_opacity=0.22),
            # A strip of film at the left.
            rect(8, h / 2 - 9, 16, 16, rx=2, fill="#12325a", stroke="#ffffff", stroke_width=1.2),
            path(poly([(13, h / 2 - 5), (20, h / 2 - 1), (13, h / 2 + 3)]), fill="#ffffff")]
    return document(round(w), round(h), defs, body)


# --------------------------------------------------------------------------
# The page of the vachex exercises: the notebook's tabs, the instruction,
# the pale blue panel of pieces

VACHEX_GROUND = "#fdfefe"
VACHEX_PANEL = "#d9ecfa"
VACHEX_TARGET = "#d01818"
INSTRUCTION = "- Glisser et déposer ces mots:"
PANEL = (12, 96, 268, 560)           # pixels: x, y, width, height


def vachex_page(screen, title, data=None):
    """(defs, items) of a vachex page before its drawing; the panel reaches
    a little below the lowest piece."""
    family, page = family_page(screen)
    defs = page_defs(family)
    items, band_bottom = tab_band(family, page, page_fill=VACHEX_GROUND)
    x, y, w, h = PANEL
    if data:
        by_name = controls(data)
        lowest = max((by_name[t["piece"]]["box"][1] + by_name[t["piece"]]["box"][3]) / 15.0
                     for t in data["labelling"]["targets"])
        h = max(420, lowest + 56 - y)
    items += [rect(x + 2, y + 3, w, h, rx=12, fill="#1b4f7a", fill_opacity=0.12),
              rect(x, y, w, h, rx=12, fill=VACHEX_PANEL, stroke="#7fb2d9", stroke_width=1.5),
              text(x + 4, y - 14, INSTRUCTION, 18, LATIN, anchor="start", fill="#14365c")]
    if title:
        items.append(text(1010, band_bottom + 26, title, 18, LATIN, anchor="end",
                          fill=shade(family.colour, 0.35)))
    return defs, items


def write_vachex(data, background_items, defs):
    """Writes a vachex screen: background, pieces, drag pictures, targets,
    ticks and its own close picture; returns the count."""
    screen = data["screen"]
    write("%s/background.svg" % screen, document(W, H, defs, background_items))
    count = 1 + write_labelling_parts(data, lambda name: VACHEX_GROUND, target_colour=VACHEX_TARGET,
                                      piece_style={"fill": "#eef7ff", "stroke": "#2f6fa8",
                                                   "ink": "#0f2a4a"})
    write("%s/Image27.svg" % screen, close_svg(1215, 855))
    return count + 1


def room(data, target):
    """The part of a target's box (twips) a printed name may take: up to
    the tick mark shown beside it when the tick starts inside the box."""
    by_name = controls(data)
    left, top, width, height = by_name[target]["box"]
    for t in data["labelling"]["targets"]:
        if t["target"] != target:
            continue
        for shown in t.get("shows", []):
            c = by_name[shown]
            if c.get("tick") and left < c["box"][0] < left + width + 60:
                width = min(width, c["box"][0] - left - 60)
    return [left, top, width, height]


def printed_names(data, size=None, fill="#1a2a4a"):
    """The names printed where the targets lie, clear of their tick marks."""
    by_name = controls(data)
    items = []
    for t in data["labelling"]["targets"]:
        c = by_name[t["target"]]
        items += printed_word(room(data, c["name"]), c["word"], data.get("language", "ar"),
                              fill=fill, size=size)
    return items
