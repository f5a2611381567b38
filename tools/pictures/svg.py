"""SVG writing for the picture generators: shapes, Arabic and Latin text,
colours. Every number is written in a fixed short form, so that a
generator writes the same bytes on every run."""

import os
import subprocess

W, H = 1024, 768
TOP_BAND_BOTTOM = 49        # tab row: Top 120 + Height 615 twips
BOTTOM_BAND_TOP = 718       # just below the lowest player (twlxf8 ends at 713)

ARABIC = "Amiri"
LATIN = "Liberation Sans"

INK = "#1b2a4a"             # the navy the program draws tab captions in


# --------------------------------------------------------------------------
# SVG writing

def num(v):
    """Fixed short decimal form, so the files never depend on float noise."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        out.append('%s="%s"' % (name, value))
    return " ".join(out)


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def el(tag, **kw):
    return "<%s %s/>" % (tag, attrs(**kw))


def rect(x, y, w, h, **kw):
    return el("rect", x=float(x), y=float(y), width=float(w), height=float(h), **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=float(cx), cy=float(cy), r=float(r), **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def text(x, y, content, size, family, anchor="middle", weight="bold", fill=INK, **kw):
    return "<text %s>%s</text>" % (
        attrs(x=float(x), y=float(y), font_family=family, font_size=float(size),
              font_weight=weight, text_anchor=anchor, fill=fill, **kw),
        esc(content))


def vgradient(gid, stops):
    inner = "".join(el("stop", offset=float(o), stop_color=c) for o, c in stops)
    return '<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % (gid, inner)


def rgradient(gid, stops, cx=0.5, cy=0.5, r=0.5):
    inner = "".join(el("stop", offset=float(o), stop_color=c) for o, c in stops)
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (
        gid, num(cx), num(cy), num(r), inner)


def document(width, height, defs, body):
    head = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'width="%d" height="%d" viewBox="0 0 %d %d">' % (width, height, width, height))
    return head + "<defs>" + "".join(defs) + "</defs>" + "".join(body) + "</svg>\n"


def pts(points):
    return " ".join("%s %s" % (num(x), num(y)) for x, y in points)


def smooth_closed(points):
    """A closed curve through the midpoints of the polygon, bent at its corners."""
    n = len(points)
    mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2)
            for i in range(n)]
    d = "M%s" % pts([mids[-1]])
    for i in range(n):
        d += " Q%s %s" % (pts([points[i]]), pts([mids[i]]))
    return d + " Z"


# --------------------------------------------------------------------------
# Colours

def rgb(hexcolour):
    h = hexcolour.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def hexc(channels):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c)))) for c in channels)


def mix(a, b, t):
    """t = 0 gives a, t = 1 gives b."""
    return hexc([x + (y - x) * t for x, y in zip(rgb(a), rgb(b))])


def tint(c, t):
    return mix(c, "#ffffff", t)


def shade(c, t):
    return mix(c, "#000000", t)


# --------------------------------------------------------------------------
# The lesson families

def tw(v):
    return v / 15.0



# --------------------------------------------------------------------------
# Text widths, as the program's renderer lays the text out (Arabic shaped):
# asked of the svg2png tool of a build (SVG2PNG, or build/tools/svg2png).

_measurer = None
_widths = {}


def _svg2png():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.environ.get("SVG2PNG", os.path.join(here, "..", "..", "build", "tools", "svg2png",
                                                   "svg2png"))


def text_width(content, size, family, bold=True):
    """The width in pixels of one line of text at a pixel size."""
    global _measurer
    key = (content, family, bold)
    if key not in _widths:
        if _measurer is None:
            _measurer = subprocess.Popen([_svg2png(), "--measure"], stdin=subprocess.PIPE,
                                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                         text=True, encoding="utf-8")
        _measurer.stdin.write("%s\t100\t%d\t%s\n" % (family, 1 if bold else 0, content))
        _measurer.stdin.flush()
        _widths[key] = float(_measurer.stdout.readline()) / 100.0
    return _widths[key] * size


def fitted_size(content, family, max_width, max_size, bold=True, min_size=6):
    """The largest size up to max_size at which the text fits max_width."""
    per_pixel = text_width(content, 1, family, bold)
    if per_pixel <= 0:
        return max_size
    return max(min_size, min(max_size, max_width / per_pixel))
