"""orvel, the dedication: a landscape cut open to show its rock layers, a
flag pole with its waving flag, a bouquet of roses and the dedication to the
pupils and to the users of the program."""

import math

from pictures.labelling import controls, px, write
from pictures.nature import flag_frame, rose
from pictures.svg import *  # noqa: F401,F403

POLE_X, POLE_FOOT = 552, 528


def surface(x):
    """The ground line: gentle hills, passing through the pole's foot."""
    return POLE_FOOT + 16 * math.sin((x - POLE_X) / 150) - 10 * math.sin((x - POLE_X) / 63) ** 2


def fold(x, depth):
    """A layer boundary: a broad anticline, cut by a fault at x = 820."""
    y = 560 + depth + 34 * math.cos((x - 430) / 210)
    return y + (24 if x > 820 + (y - 560) * 0.3 else 0)


LAYERS = [  # (depth of the top, fill, Arabic name)
    (-60, "#d8b878", "حث"),
    (-5, "#d9d5c3", "كلس"),
    (45, "#a99a7f", "طين"),
    (88, "#3b3632", "فحم"),
    (100, "#7d7a74", "صخر صلصالي"),
    (150, "#c9a39b", "غرانيت"),
]


def band(top, bottom, fill, **kw):
    xs = list(range(0, W + 8, 8))
    upper = [(x, max(surface(x) + 10, top(x))) for x in xs]
    lower = [(x, max(surface(x) + 10, bottom(x))) for x in reversed(xs)]
    return path("M" + " L".join(pts([p]) for p in upper + lower) + " Z", fill=fill, **kw)


def tree(x, y, h, green):
    return [rect(x - 3, y - h * 0.45, 6, h * 0.45, fill="#6d4c2f"),
            circle(x, y - h * 0.62, h * 0.3, fill=green),
            circle(x - h * 0.18, y - h * 0.5, h * 0.22, fill=shade(green, 0.1)),
            circle(x + h * 0.17, y - h * 0.52, h * 0.2, fill=tint(green, 0.12))]


def ammonite(cx, cy, r):
    spiral = []
    for i in range(50):
        a = i / 49 * 4.2 * math.pi
        rr = r * (1 - i / 55)
        spiral.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return [circle(cx, cy, r, fill="#bdb6a0", stroke="#6f6856", stroke_width=1),
            path("M" + " L".join(pts([p]) for p in spiral), fill="none", stroke="#6f6856",
                 stroke_width=1)]


def background():
    defs = [vgradient("sky", [(0, "#7fc3f0"), (0.7, "#d8effc"), (1, "#f4fbff")]),
            vgradient("far", [(0, "#9fb7cc"), (1, "#c7d6e2")]),
            rgradient("sun", [(0, "#fffbe0"), (0.5, "#ffe066"), (1, "#ffd23f")])]
    body = [rect(0, 0, W, H, fill="url(#sky)"),
            circle(110, 95, 58, fill="#fff6c0", fill_opacity=0.5),
            circle(110, 95, 40, fill="url(#sun)")]
    for cx, cy, s in ((300, 80, 1.0), (430, 150, 0.7), (210, 230, 0.8)):
        for dx, dy, r in ((0, 0, 22), (24, -8, 26), (50, 2, 20), (24, 8, 22)):
            body.append(circle(cx + dx * s, cy + dy * s, r * s, fill="#ffffff", fill_opacity=0.92))
    for bx, by in ((360, 250), (382, 240), (400, 256)):
        body.append(path("M%s Q%s %s Q%s %s" % (pts([(bx - 7, by)]), pts([(bx - 3, by - 5)]),
                                                 pts([(bx, by)]), pts([(bx + 3, by - 5)]),
                                                 pts([(bx + 7, by)])),
                         fill="none", stroke="#37474f", stroke_width=1.4))
    # Far mountains.
    far = [(0, 430), (90, 360), (170, 400), (260, 330), (350, 410), (450, 350), (560, 420),
           (680, 345), (780, 400), (880, 330), (1024, 395), (1024, 580), (0, 580)]
    body.append(path("M" + " L".join(pts([p]) for p in far) + " Z", fill="url(#far)"))
    # The ground, then the rock layers seen in the cut.
    xs = list(range(0, W + 8, 8))
    ground = [(x, surface(x)) for x in xs] + [(W, H), (0, H)]
    body.append(path("M" + " L".join(pts([p]) for p in ground) + " Z", fill="#6f8f3a"))
    body.append(band(lambda x: surface(x) + 4, lambda x: surface(x) + 10, "#7a5a3a"))
    for i, (depth, fill, _) in enumerate(LAYERS):
        nxt = LAYERS[i + 1][0] if i + 1 < len(LAYERS) else 400
        body.append(band(lambda x, d=depth: fold(x, d), lambda x, d=nxt: fold(x, d), fill,
                         stroke="#4a4036", stroke_width=0.8))
    # Textures: blocks in the limestone, pebbles in the sandstone, crystals
    # in the granite; fossils in limestone and shale.
    for x in range(20, W, 46):
        y = fold(x, 20)
        if y > surface(x) + 14:
            body.append(line(x, fold(x, -5) + 4, x, fold(x, 45) - 2, stroke="#a9a48f",
                             stroke_width=0.8))
        y2 = fold(x, -30)
        if y2 > surface(x) + 14:
            body.append(circle(x + 11, y2, 2.2, fill="#b8955a"))
        y3 = fold(x + 20, 190)
        body.append(path("M%s l4 -5 l4 5 z" % pts([(x + 14, y3)]), fill="#e8d4cf"))
    body += ammonite(300, fold(300, 22), 9)
    body += ammonite(690, fold(690, 22), 7)
    for x0 in (160, 610, 900):
        y0 = fold(x0, 122)
        body.append(line(x0, y0, x0 + 34, y0 - 8, stroke="#3f3c38", stroke_width=1.2))
        for k in range(6):
            fx, fy = x0 + 5 + k * 5, y0 - 1 - k * 1.2
            body.append(line(fx, fy, fx + 3, fy - 5, stroke="#3f3c38", stroke_width=1))
            body.append(line(fx, fy, fx + 4, fy + 4, stroke="#3f3c38", stroke_width=1))
    # The fault.
    body.append(line(820 + (fold(820, -60) - 560) * 0.3, fold(820, -60) - 30, 905, H,
                     stroke="#3b2f25", stroke_width=2, stroke_dasharray="7 4"))
    # Grass, trees, the pole's plinth and its finial.
    body.append(path("M" + " L".join(pts([(x, surface(x))]) for x in xs), fill="none",
                     stroke="#4e7a2a", stroke_width=5, stroke_linejoin="round"))
    for tx, h, g in ((70, 70, "#3f8f3a"), (200, 52, "#4f9f44"), (760, 64, "#3f8f3a"),
                     (930, 80, "#357a31")):
        body += tree(tx, surface(tx) + 3, h, g)
    body.append(rect(POLE_X - 13, POLE_FOOT - 8, 26, 12, rx=2, fill="#b0a58f",
                     stroke="#6f6552", stroke_width=1))
    body.append(circle(POLE_X, 252, 4, fill="#f2c14e", stroke="#a37b12", stroke_width=1))
    # Names of the layers, on the right edge of the cut.
    body.append(rect(380, 733, 170, 26, rx=7, fill="#ffffff", fill_opacity=0.85))
    body.append(text(465, 752, "مقطع جيولوجي", 19, ARABIC, fill="#3b2f25"))
    for i, (depth, _, name) in enumerate(LAYERS):
        nxt = LAYERS[i + 1][0] if i + 1 < len(LAYERS) else 230
        y = (max(fold(990, depth), surface(990) + 10) + fold(990, nxt)) / 2
        if y > H - 12:
            y = H - 18
        wdt = text_width(name, 14, ARABIC) + 12
        body.append(rect(1004 - wdt, y - 10, wdt, 20, rx=5, fill="#ffffff", fill_opacity=0.8))
        body.append(text(1000, y + 5, name, 14, ARABIC, anchor="end", fill="#2b241d"))
    return document(W, H, defs, body)


def roses(w, h):
    body = []
    tie = (w * 0.5, h * 0.74)
    heads = [(w * 0.3, 38, 17), (w * 0.66, 32, 18), (w * 0.47, 62, 19), (w * 0.22, 80, 15),
             (w * 0.78, 72, 16)]
    for hx, hy, r in heads:
        body.append(path("M%s Q%s %s L%s" % (pts([(hx, hy)]), pts([((hx + tie[0]) / 2, hy + 40)]),
                                              pts([tie]), pts([(w * 0.5 + (hx - w / 2) * 0.25,
                                                                h - 4)])),
                         fill="none", stroke="#2e7d32", stroke_width=2.2))
    for lx, ly, a in ((30, 110, -35), (104, 104, 35), (52, 126, -20), (86, 130, 25)):
        body.append(ellipse(lx, ly, 13, 6, fill="#43a047", stroke="#1b5e20", stroke_width=0.8,
                            transform="rotate(%d %s %s)" % (a, num(lx), num(ly))))
    for hx, hy, r in heads:
        body += rose(hx, hy, r, "#e53950", "#8e1628", "#ff7a8a")
    # The ribbon's bow.
    tx, ty = tie
    body += [path("M%s Q%s %s Q%s %s Z" % (pts([(tx, ty)]), pts([(tx - 22, ty - 14)]),
                                          pts([(tx - 20, ty + 6)]), pts([(tx - 10, ty + 8)]),
                                          pts([(tx, ty)])), fill="#f4c430", stroke="#b8860b"),
             path("M%s Q%s %s Q%s %s Z" % (pts([(tx, ty)]), pts([(tx + 22, ty - 14)]),
                                          pts([(tx + 20, ty + 6)]), pts([(tx + 10, ty + 8)]),
                                          pts([(tx, ty)])), fill="#f4c430", stroke="#b8860b"),
             path("M%s L%s L%s" % (pts([(tx - 3, ty + 3)]), pts([(tx - 12, ty + 30)]),
                                   pts([(tx - 6, ty + 28)])), fill="none", stroke="#d4a017",
                  stroke_width=3),
             path("M%s L%s L%s" % (pts([(tx + 3, ty + 3)]), pts([(tx + 13, ty + 28)]),
                                   pts([(tx + 7, ty + 29)])), fill="none", stroke="#d4a017",
                  stroke_width=3),
             circle(tx, ty, 4, fill="#d4a017")]
    return document(round(w), round(h), [], body)


def dedication(w, h):
    """The dedication on a parchment, clear of the roses on its left."""
    defs = [vgradient("parchment", [(0, "#fffaf0"), (1, "#f5e6c4")])]
    left = 92
    body = [rect(left + 3, 9, w - left - 6, h - 14, rx=14, fill="#000000", fill_opacity=0.15),
            rect(left, 6, w - left - 6, h - 14, rx=14, fill="url(#parchment)", stroke="#b8860b",
                 stroke_width=2),
            rect(left + 6, 12, w - left - 18, h - 26, rx=10, fill="none", stroke="#e0c07a",
                 stroke_width=1)]
    cx = (left + w - 6) / 2
    room = w - left - 40
    body.append(text(cx, 44, "إهداء", 32, ARABIC, fill="#a31f1f"))
    lines = ["إلى تلميذاتي وتلاميذي في الإعداديتين",
             "اللتين درّست بهما، وإلى كل مستعملي",
             "هذا البرنامج، أهدي هذا العمل."]
    size = min(fitted_size(l, ARABIC, room, 20) for l in lines)
    for i, l in enumerate(lines):
        body.append(text(cx, 74 + i * 26, l, size, ARABIC, fill="#2b241d"))
    french = ["À mes élèves des deux collèges et à tous",
              "les utilisateurs de ce programme."]
    fsize = min(fitted_size(l, LATIN, room, 12.5, bold=False) for l in french)
    for i, l in enumerate(french):
        body.append(text(cx, 150 + i * 15, l, fsize, LATIN, weight="normal", fill="#5a4a32",
                         font_style="italic"))
    return document(round(w), round(h), defs, body)


def draw(data):
    screen = data["screen"]
    by_name = controls(data)
    write("%s/background.svg" % screen, background())
    write("%s/f1.svg" % screen, roses(*px(by_name["f1"]["box"])[2:]))
    write("%s/Image5.svg" % screen, dedication(*px(by_name["Image5"]["box"])[2:]))
    fw, fh = px(by_name["Image14"]["box"])[2:]
    for name, phase in (("Image12", 0), ("Image13", 1), ("Image14", 2)):
        write("%s/%s.svg" % (screen, name), document(round(fw), round(fh), [],
                                                     flag_frame(fw, fh, phase)))
    return 6
