"""The flower in longitudinal section of the two flower exercises: the same
drawing on both screens, with an arrow from each name to its part."""

from ._common import *  # noqa: F401,F403

CX = 470.0                  # the flower's axis


def _mirror(points):
    return [(2 * CX - x, y) for x, y in points]


def _defs():
    return [
        vgradient("petal", [(0, "#fbd3e4"), (0.55, "#f08cb6"), (1, "#d9558f")]),
        vgradient("sepal", [(0, "#9ccf5a"), (1, "#4f8f24")]),
        vgradient("stalk", [(0, "#7fb83e"), (1, "#4f8a22")]),
        rgradient("ovary", [(0, "#d7ee9e"), (1, "#9dcc55")], cx=0.5, cy=0.45, r=0.6),
        rgradient("anther", [(0, "#ffe27a"), (1, "#e8a419")], cx=0.4, cy=0.35, r=0.7),
    ]


def _petal(dy, left):
    """A petal cut lengthwise: from the rim of the receptacle up and outward."""
    outer = [(540, 468), (610, 468), (662, 420), (676, 318)]
    inner = [(676, 318), (650, 372), (585, 420), (506, 458)]
    if left:
        outer, inner = _mirror(outer), _mirror(inner)
    d = "M%s C%s %s %s C%s %s %s Z" % (
        pts([(outer[0][0], outer[0][1] + dy)]), pts([(outer[1][0], outer[1][1] + dy)]),
        pts([(outer[2][0], outer[2][1] + dy)]), pts([(outer[3][0], outer[3][1] + dy)]),
        pts([(inner[1][0], inner[1][1] + dy)]), pts([(inner[2][0], inner[2][1] + dy)]),
        pts([(inner[3][0], inner[3][1] + dy)]))
    vein = [(522, 462), (606, 426), (670, 326)]
    if left:
        vein = _mirror(vein)
    items = [path(d, fill="url(#petal)", stroke="#b23a6e", stroke_width=1.6, stroke_linejoin="round")]
    items.append(path("M%s Q%s %s" % (pts([(vein[0][0], vein[0][1] + dy)]), pts([(vein[1][0], vein[1][1] + dy)]),
                                      pts([(vein[2][0], vein[2][1] + dy)])),
                      fill="none", stroke="#b23a6e", stroke_opacity=0.45, stroke_width=1))
    return items


def _sepal(dy, left):
    pts_out = [(514, 470), (566, 468), (610, 492), (628, 540)]
    pts_in = [(628, 540), (596, 514), (556, 496), (508, 486)]
    if left:
        pts_out, pts_in = _mirror(pts_out), _mirror(pts_in)
    d = "M%s C%s %s %s C%s %s %s Z" % tuple(pts([(x, y + dy)]) for x, y in pts_out + pts_in[1:])
    return [path(d, fill="url(#sepal)", stroke="#3d6f1b", stroke_width=1.5, stroke_linejoin="round")]


def _stamen(dy, base, anther, front=True):
    """A filament from the receptacle to its anther, which holds pollen."""
    (bx, by), (ax, ay) = base, anther
    by += dy
    ay += dy
    mx = (bx + ax) / 2 + (8 if ax < CX else -8)
    items = [path("M%s Q%s %s" % (pts([(bx, by)]), pts([(mx, (by + ay) / 2 + 30)]), pts([(ax, ay + 12)])),
                  fill="none", stroke="#c9b14c", stroke_width=4.2, stroke_linecap="round"),
             path("M%s Q%s %s" % (pts([(bx, by)]), pts([(mx, (by + ay) / 2 + 30)]), pts([(ax, ay + 12)])),
                  fill="none", stroke="#f3e7a6", stroke_width=2.2, stroke_linecap="round")]
    items.append(ellipse(ax, ay, 8.5, 13, fill="url(#anther)", stroke="#a8700c", stroke_width=1.3))
    items.append(line(ax, ay - 11, ax, ay + 11, stroke="#a8700c", stroke_width=1))
    if front:
        for ox, oy in ((-4, -5), (3, -1), (-3, 5), (4, 7), (0, -9)):
            items.append(circle(ax + ox, ay + oy, 1.3, fill="#b8730a"))
    return items


def _pistil(dy):
    items = []
    # Ovary cut open: its wall, the cavity, the ovules on the central placenta.
    wall = ("M464 334 C428 344 416 382 418 416 C420 448 440 464 470 464 C500 464 520 448 522 416 "
            "C524 382 512 344 476 334 Z")
    items.append(path(_shift(wall, dy), fill="url(#ovary)", stroke="#4f8a22", stroke_width=1.8))
    items.append(ellipse(CX, 408 + dy, 35, 44, fill="#f7fbea", stroke="#86b848", stroke_width=1.2))
    items.append(line(CX, 368 + dy, CX, 450 + dy, stroke="#86b848", stroke_width=3, stroke_linecap="round"))
    for oy in (378, 402, 426):
        for side in (-1, 1):
            ox = CX + side * 15
            items.append(line(CX, oy + dy, ox, oy + dy, stroke="#86b848", stroke_width=1.4))
            items.append(ellipse(ox + side * 2, oy + dy, 9, 7, fill="#fff1b8", stroke="#b08a2e",
                                 stroke_width=1.2))
            items.append(circle(ox + side * 3, oy + dy, 2.2, fill="#e0b84a"))
    # The style, a tube with its canal, and the stigma crowning it.
    items.append(path(_shift("M464.5 336 L466.5 256 L473.5 256 L475.5 336 Z", dy), fill="#c8e38e",
                      stroke="#6d9f32", stroke_width=1.4, stroke_linejoin="round"))
    items.append(line(CX, 262 + dy, CX, 334 + dy, stroke="#6d9f32", stroke_opacity=0.6, stroke_width=1,
                      stroke_dasharray="3 2"))
    stigma = ("M450 256 C448 246 454 238 462 240 C464 234 476 234 478 240 C486 238 492 246 490 256 "
              "C484 260 456 260 450 256 Z")
    items.append(path(_shift(stigma, dy), fill="#e3d94a", stroke="#8f8a1c", stroke_width=1.4,
                      stroke_linejoin="round"))
    for sx in (456, 464, 472, 480, 486):
        items.append(circle(sx, 244 + dy + (2 if sx in (456, 486) else 0), 1.4, fill="#8f8a1c"))
    return items


def _shift(d, dy):
    """A path of absolute coordinates moved down by dy."""
    if not dy:
        return d
    out = []
    numbers = d.replace(",", " ").split()
    pending = []
    for tok in numbers:
        if tok[0].isalpha():
            out.append(tok[0])
            tok = tok[1:]
            if not tok:
                continue
        pending.append(float(tok))
        if len(pending) == 2:
            out.append("%s %s" % (num(pending[0]), num(pending[1] + dy)))
            pending = []
    return " ".join(out).replace("M ", "M").replace("C ", "C").replace("L ", "L")


def flower(dy):
    """The whole flower, its axis at CX, moved down by dy."""
    items = []
    # The peduncle and the receptacle holding every part.
    items.append(path(_shift("M459 740 C462 650 461 560 458 488 L482 488 C479 560 478 650 481 740 Z", dy),
                      fill="url(#stalk)", stroke="#3d6f1b", stroke_width=1.5))
    for left in (True, False):
        items += _sepal(dy, left)
    items.append(path(_shift("M458 490 C428 486 406 476 398 460 L542 460 C534 476 512 486 482 490 Z", dy),
                      fill="#a9d46a", stroke="#3d6f1b", stroke_width=1.5, stroke_linejoin="round"))
    for left in (True, False):
        items += _petal(dy, left)
    # Stamens behind the pistil, then the front ones.
    items += _stamen(dy, (452, 460), (430, 318), front=False)
    items += _stamen(dy, (488, 460), (510, 318), front=False)
    items += _pistil(dy)
    items += _stamen(dy, (438, 460), (394, 266))
    items += _stamen(dy, (502, 460), (546, 266))
    return items


# Where each arrow ends on the flower (before moving it down by dy).
PARTS = {
    "Image12": (491, 249),     # stigma
    "Image13": (477, 290),     # style
    "Image14": (506, 352),     # ovary wall
    "Image15": (497, 380),     # an ovule
    "Image17": (610, 440),     # petal
    "Image18": (606, 523),     # sepal
    "Image19": (483, 660),     # peduncle
    "Image20": (385, 262),     # anther
    "Image21": (404, 322),     # filament
}
# Arrows start at the side of the name's box that faces the flower.
RIGHT = ("Image12", "Image13", "Image14", "Image15", "Image17", "Image18", "Image19")
LEFT = ("Image20", "Image21")


def _name(by, name, lang, size, cy, side, bottoms):
    """A name against the side of its box facing the drawing; returns the
    text and the height of its line (just under the name's baseline)."""
    x, y, w, h = px(by[name]["box"])
    h = bottoms.get(name, y + h) - y
    word = by[name]["word"]
    s, baseline = fit_name(word, lang, size, (x, y, w, h), cy)
    width = text_width(word, s, font_of(lang))
    tx = x + 6 + width / 2 if side == "left" else x + w - 6 - width / 2
    return printed(tx, baseline, word, s, lang, name), min(baseline + 3, y + h - 2)


def labels(data, dy, lang, size, name_rows, bottoms):
    """The arrows, the two brackets and the printed names. name_rows gives,
    per target, the vertical centre of its printed name (pixels). Returns the
    items and, per target, the height of its line (pixels)."""
    by = controls(data)
    items, lines = [], {}

    def centre(name):
        x, y, w, h = px(by[name]["box"])
        return name_rows.get(name, y + h / 2)

    for name in RIGHT + LEFT:
        x, y, w, h = px(by[name]["box"])
        side = "left" if name in RIGHT else "right"
        word, at = _name(by, name, lang, size, centre(name), side, bottoms)
        items.append(word)
        lines[name] = at
        px_, py_ = PARTS[name]
        items += arrow(x - 2.5 if side == "left" else x + w + 2.5, at, px_, py_ + dy)
    # Pistil: a bracket over the names of its four parts, pointing at its own.
    top = px(by["Image12"]["box"])[1] + 2
    b15 = px(by["Image15"]["box"])
    bottom = b15[1] + b15[3] - 2
    x16 = px(by["Image16"]["box"])[0]
    word, at = _name(by, "Image16", lang, size, centre("Image16"), "left", bottoms)
    items.append(word)
    lines["Image16"] = at
    bx = x16 - 40
    mid = (top + bottom) / 2
    items += bracket(bx, top, bottom, +1, mid=at)
    items += arrow(bx + 9, at, x16 - 1.5, at, head=7)
    # Stamen: a bracket beside the names of its two parts.
    b20, b21 = px(by["Image20"]["box"]), px(by["Image21"]["box"])
    x22, y22, w22, h22 = px(by["Image22"]["box"])
    word, at = _name(by, "Image22", lang, size, centre("Image22"), "right", bottoms)
    items.append(word)
    lines["Image22"] = at
    bx = min((x22 + w22 + b20[0]) / 2 + 3, b20[0] - 11)
    items += bracket(bx, b20[1] + 2, b21[1] + b21[3] - 2, -1, mid=at)
    return items, lines


def background(data, dy, lang, size, heading, name_rows=None, extra=(), bottoms=None):
    screen = data["screen"]
    family, defs, body, flat = notebook_page(screen)
    defs = defs + _defs()
    body += heading
    body += flower(dy)
    named, lines = labels(data, dy, lang, size, name_rows or {}, bottoms or {})
    body += named
    body += list(extra)
    body += bottom_band(family)
    return document(W, H, defs, body), flat, lines


def write_pictures(data, heading, dy, size, name_rows=None, extra=(), bottoms=None):
    """The background, then the pieces and the targets, whose dotted lines lie
    where the arrows end."""
    screen = data["screen"]
    lang = data["language"]
    svg, ground, lines = background(data, dy, lang, size, heading, name_rows, extra, bottoms)
    write("%s/background.svg" % screen, svg)
    count = 1 + pieces_and_targets(data, ground, max_size=size - 2)
    by = controls(data)
    for name, at in lines.items():
        box = by[name]["box"]
        write("%s/%s.svg" % (screen, name), dotted_svg(box, LEADER, under=ground, at=at - box[1] / 15.0))
    return count
