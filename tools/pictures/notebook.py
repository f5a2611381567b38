"""The notebook pages: the band and row of tabs along the top of every page
of a family, the page and its bottom band, and the close picture. The tabs
come from the family table the program reads."""

import json
import os

from .svg import *  # noqa: F401,F403

class Tab:
    def __init__(self, label, box, blank=False):
        self.label = label          # the drawn text ('' on blank tabs)
        self.box = box              # twips: left, top, width, height
        self.blank = blank


class Page:
    def __init__(self, screen, own, player, tabs=None, plain_spots=(), picture=False):
        self.screen = screen
        self.own = own              # index of the page's own tab in the family's tabs
        self.player = player        # twips box of the player (or of the still picture)
        self.tabs = tabs            # the family's tabs unless given
        self.plain_spots = plain_spots
        self.picture = picture


class Family:
    def __init__(self, lang, colour, title, tabs, pages, headings=()):
        self.lang = lang
        self.colour = colour
        self.title = title
        self.tabs = tabs
        self.pages = pages
        self.headings = headings    # (text, left twips, right twips) over low tabs


FAMILY_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "screens",
                            "lessons", "families.json")


def union(boxes):
    left = min(b[0] for b in boxes)
    top = min(b[1] for b in boxes)
    right = max(b[0] + b[2] for b in boxes)
    bottom = max(b[1] + b[3] for b in boxes)
    return (left, top, right - left, bottom - top)


def _read_family(fam, with_exercises):
    pages = []
    for p in fam["pages"]:
        if p.get("exercise") and not with_exercises:
            continue            # drawn with its exercise
        tabs = p.get("tabs", fam["tabs"])
        drawn = [Tab(t["drawn"], tuple(t["box"]), blank=not t["drawn"]) for t in tabs if "drawn" in t]
        own = next((i for i, t in enumerate(t for t in tabs if "drawn" in t)
                    if t["shows"] == p["screen"]), None)
        loose = [t["box"] for t in tabs + p.get("extraTabs", []) if "drawn" not in t]
        spots = [union(loose)] if loose else []
        player = tuple(p["box"]) if "box" in p else None
        pages.append(Page(p["screen"], own, player, None if "tabs" not in p else drawn,
                          plain_spots=spots, picture="still" in p))
    headings = [(h["text"], h["from"], h["to"]) for h in fam.get("headings", [])]
    default_tabs = [Tab(t["drawn"], tuple(t["box"]), blank=not t["drawn"])
                    for t in fam["tabs"] if "drawn" in t]
    return Family(fam["language"], fam.get("colour", "#2e7d32"), fam.get("title", ""), default_tabs,
                  pages, headings)


def _table():
    with open(FAMILY_TABLE, encoding="utf-8") as f:
        return json.load(f)["families"]


def families():
    """The lesson pages of the family table that the program reads too."""
    out = []
    for fam in _table():
        family = _read_family(fam, with_exercises=False)
        if family.pages:
            out.append(family)
    return out


def family_page(screen):
    """(family, page) of any page of the table, exercises included; None if none."""
    for fam in _table():
        family = _read_family(fam, with_exercises=True)
        for page in family.pages:
            if page.screen == screen:
                return family, page
    return None


# --------------------------------------------------------------------------
# Notebook pages

def tab_outline(x, y, w, bottom, closed=True):
    """A tab with rounded upper corners and slightly slanted sides."""
    r = 8.0
    d = "M%s L%s Q%s %s L%s Q%s %s L%s" % (
        pts([(x, bottom)]), pts([(x + 3, y + r)]), pts([(x + 4, y)]), pts([(x + 4 + r, y)]),
        pts([(x + w - 4 - r, y)]), pts([(x + w - 4, y)]), pts([(x + w - 3, y + r)]),
        pts([(x + w, bottom)]))
    return d + (" Z" if closed else "")


def draw_tab(tab, own, family, page_colour, band_bottom):
    left, top, width, height = tab.box
    x, y, w = tw(left), tw(top), tw(width)
    if y < 4:                       # a label reaching the top edge: keep the tab's own top
        y = 8.0
    dark = shade(family.colour, 0.35)
    items = []
    if own:
        # Joined to the page: its fill runs over the page's edge line.
        items.append(path(tab_outline(x, y, w, band_bottom + 1.5), fill=page_colour))
        items.append(path(tab_outline(x, y, w, band_bottom, closed=False), fill="none",
                          stroke=dark, stroke_width=1.5, stroke_linejoin="round"))
    else:
        fill = "url(#blankTab)" if tab.blank else "url(#greyTab)"
        items.append(path(tab_outline(x, y, w, band_bottom), fill=fill, stroke="#8a939e",
                          stroke_width=1, stroke_linejoin="round"))
    if tab.label:
        cx = x + w / 2
        mid = (y + band_bottom) / 2
        colour = dark if own else "#4a5361"
        if family.lang == "ar":
            size = 21 if height >= 600 else 19
            items.append(text(cx, mid + size * 0.33, tab.label, size, ARABIC, fill=colour))
        else:
            items.append(text(cx, mid + 5.5, tab.label, 15.5, LATIN, fill=colour))
    return items


def plain_spot(box, band_bottom):
    """A small button where loose labels write their captions themselves (a
    word and the dots under it): it holds the whole of their boxes that lies
    on the page, reaching over the band's edge if they do."""
    left, top, width, height = box
    x = tw(left) - 4
    right = min(tw(left + width) + 4, W - 2)
    y = max(tw(top), 2.0)
    bottom = max(tw(top + height), band_bottom) + 3
    return [rect(x + 1, y + 2, right - x, bottom - y, rx=7, fill="#000000", fill_opacity=0.18),
            rect(x, y, right - x, bottom - y, rx=7, fill="url(#blankTab)", stroke="#8a939e",
                 stroke_width=1)]


def heading(label, left, right, band_colour):
    """A heading over a group of low tabs, with a bracket spanning them."""
    x1, x2 = tw(left) + 6, tw(right) - 6
    light = tint(band_colour, 0.7)
    return [
        path("M%s L%s L%s L%s" % (pts([(x1, 45)]), pts([(x1, 39)]), pts([(x2, 39)]), pts([(x2, 45)])),
             fill="none", stroke=light, stroke_width=2, stroke_linecap="round", stroke_linejoin="round"),
        text((x1 + x2) / 2, 30, label, 22, ARABIC, fill="#ffffff"),
    ]


def page_colours(family):
    colour = family.colour
    return {"main": colour, "dark": shade(colour, 0.35), "page": tint(colour, 0.9)}


def page_defs(family):
    colour = family.colour
    page_colour = tint(colour, 0.9)
    return [
        vgradient("band", [(0, tint(colour, 0.12)), (1, colour)]),
        vgradient("foot", [(0, colour), (1, shade(colour, 0.15))]),
        vgradient("page", [(0, page_colour), (1, tint(colour, 0.95))]),
        vgradient("greyTab", [(0, "#f1f3f5"), (1, "#cfd5db")]),
        vgradient("blankTab", [(0, "#ffffff"), (1, "#e6eaee")]),
    ]


def tab_band(family, page, page_fill="url(#page)"):
    """The page's ground and the band of tabs along its top; returns (items, band bottom)."""
    tabs = page.tabs if page.tabs is not None else family.tabs
    band_bottom = max(tw(t.box[1] + t.box[3]) for t in tabs) if tabs else TOP_BAND_BOTTOM
    colour = family.colour
    dark = shade(colour, 0.35)
    page_colour = tint(colour, 0.9)
    body = [
        rect(0, 0, W, H, fill=page_fill),
        rect(0, 0, W, band_bottom, fill="url(#band)"),
        rect(0, 0, W, 3, fill="#ffffff", fill_opacity=0.25),
    ]
    for label, left, right in family.headings:
        body += heading(label, left, right, colour)
    body.append(line(0, band_bottom, W, band_bottom, stroke=dark, stroke_width=1.5))
    for spot in page.plain_spots:
        body += plain_spot(spot, band_bottom)
    for i, tab in enumerate(tabs):
        if i != page.own:
            body += draw_tab(tab, False, family, page_colour, band_bottom)
    if page.own is not None:
        body += draw_tab(tabs[page.own], True, family, page_colour, band_bottom)
    return body, band_bottom


def bottom_band(family, top=BOTTOM_BAND_TOP, title=None):
    """The coloured band along the bottom with the family's title; its left
    end stays plain under the close picture."""
    dark = shade(family.colour, 0.35)
    title = family.title if title is None else title
    body = [rect(0, top, W, H - top, fill="url(#foot)"), rect(0, top, W, 2, fill=dark)]
    if title and family.lang == "ar":
        body.append(text(W - 22, top + 35, title, 22, ARABIC, anchor="end", fill="#ffffff"))
    elif title:
        body.append(text(140, top + 32, title, 17, LATIN, anchor="start", fill="#ffffff"))
    return body


def background(family, page):
    dark = shade(family.colour, 0.35)
    body, _ = tab_band(family, page)
    # The frame around the player (or the still picture), which covers its inside.
    left, top, width, height = page.player
    x, y, w, h = tw(left), tw(top), tw(width), tw(height)
    inside = "#ffffff" if page.picture else "#14181d"
    body.append(rect(x - 1, y + 1, w + 4, h + 3, rx=5, fill=dark, fill_opacity=0.12))
    body.append(rect(x - 2.5, y - 2.5, w + 5, h + 5, rx=5, fill=inside,
                     stroke=tint(dark, 0.2), stroke_width=1.5))
    body += bottom_band(family)
    return document(W, H, page_defs(family), body)


# --------------------------------------------------------------------------
# The close button (1695 x 615 twips)

def close_picture():
    w, h = 113, 41
    defs = [vgradient("face", [(0, "#ef6f5e"), (0.55, "#d6453a"), (1, "#b53228")])]
    body = [
        rect(1, 2, w - 2, h - 2.5, rx=10, fill="#5b130e", fill_opacity=0.35),
        rect(1, 1, w - 2, h - 3, rx=10, fill="url(#face)", stroke="#8e221a", stroke_width=1.2),
        rect(6, 3.5, w - 12, 11, rx=5.5, fill="#ffffff", fill_opacity=0.22),
        # A door standing open, with an arrow going out through it.
        rect(10, 8, 17, 25, rx=1.5, fill="#7d1d16", stroke="#ffffff", stroke_width=1.8),
        path("M10 8 L20 11.5 L20 36 L10 33 Z", fill="#fbe3d6", stroke="#ffffff", stroke_width=1.2,
             stroke_linejoin="round"),
        circle(17.5, 22.5, 1.3, fill="#8e221a"),
        path("M24 20.5 L32 20.5", fill="none", stroke="#ffffff", stroke_width=2.4, stroke_linecap="round"),
        path("M29.5 16.5 L34 20.5 L29.5 24.5", fill="none", stroke="#ffffff", stroke_width=2.4,
             stroke_linecap="round", stroke_linejoin="round"),
        line(39, 8, 39, 33, stroke="#ffffff", stroke_opacity=0.35, stroke_width=1),
        text(75, 29, "إغلاق", 23, ARABIC, fill="#ffffff"),
    ]
    return document(w, h, defs, body)


# --------------------------------------------------------------------------
# Labels of the still pictures: a rounded tag and a leader line to the part

