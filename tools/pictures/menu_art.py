"""Small drawings shared by the section menus' pictures: animals, plants,
people, heredity and documents, each drawn in a 40 x 40 box, placed with
icon(name, x, y, size). The Arabic menu's pictures were drawn from the same
shapes."""

from .svg import circle, num, path

# Each drawing in a 40 x 40 box; "{colour}" is filled in where a drawing
# takes a colour.
ICONS = {
    "flower": (
        '<path d="M20 20 Q21 30 20 39" fill="none" stroke="#2e7d32" stroke-width="2"/>'
        '<path d="M20 31 Q28 23 34 27 Q28 34 20 31 Z" fill="#66bb6a" stroke="#2e7d32" stroke-width="0.8"/>'
        '<path d="M20 34 Q12 27 7 30 Q12 37 20 34 Z" fill="#66bb6a" stroke="#2e7d32" stroke-width="0.8"/>'
        '<ellipse cx="20" cy="8" rx="4" ry="6" fill="#f06292" stroke="#c2185b" stroke-width="0.7" transform="rotate(0 20 14)"/>'
        '<ellipse cx="20" cy="8" rx="4" ry="6" fill="#f06292" stroke="#c2185b" stroke-width="0.7" transform="rotate(60 20 14)"/>'
        '<ellipse cx="20" cy="8" rx="4" ry="6" fill="#f06292" stroke="#c2185b" stroke-width="0.7" transform="rotate(120 20 14)"/>'
        '<ellipse cx="20" cy="8" rx="4" ry="6" fill="#f06292" stroke="#c2185b" stroke-width="0.7" transform="rotate(180 20 14)"/>'
        '<ellipse cx="20" cy="8" rx="4" ry="6" fill="#f06292" stroke="#c2185b" stroke-width="0.7" transform="rotate(240 20 14)"/>'
        '<ellipse cx="20" cy="8" rx="4" ry="6" fill="#f06292" stroke="#c2185b" stroke-width="0.7" transform="rotate(300 20 14)"/>'
        '<circle cx="20" cy="14" r="4.2" fill="#ffd54f" stroke="#f9a825" stroke-width="0.8"/>'),
    "rabbit": (
        '<ellipse cx="8.5" cy="9" rx="2.4" ry="7.5" fill="#e8e1d6" stroke="#6b5a48" stroke-width="1" transform="rotate(-18 8.5 9)"/>'
        '<ellipse cx="8.5" cy="9.5" rx="1" ry="5" fill="#f4a7b9" transform="rotate(-18 8.5 9.5)"/>'
        '<ellipse cx="14" cy="9" rx="2.4" ry="7.5" fill="#e8e1d6" stroke="#6b5a48" stroke-width="1" transform="rotate(12 14 9)"/>'
        '<ellipse cx="14" cy="9.5" rx="1" ry="5" fill="#f4a7b9" transform="rotate(12 14 9.5)"/>'
        '<circle cx="33" cy="24" r="3.4" fill="#ffffff" stroke="#6b5a48" stroke-width="1"/>'
        '<ellipse cx="22" cy="27" rx="11.5" ry="8.5" fill="#e8e1d6" stroke="#6b5a48" stroke-width="1.1"/>'
        '<ellipse cx="26" cy="34" rx="5" ry="2.3" fill="#e8e1d6" stroke="#6b5a48" stroke-width="1"/>'
        '<circle cx="11.5" cy="20" r="6.5" fill="#e8e1d6" stroke="#6b5a48" stroke-width="1.1"/>'
        '<circle cx="9.5" cy="19" r="1.2" fill="#1d1d1d"/>'
        '<circle cx="5.4" cy="21.6" r="1" fill="#e5738f"/>'
        '<ellipse cx="34" cy="35.5" rx="4.5" ry="3" fill="#d8cdbd" stroke="#6b5a48" stroke-width="0.8"/>'
        '<circle cx="30.5" cy="33" r="2.6" fill="#d8cdbd" stroke="#6b5a48" stroke-width="0.8"/>'
        '<ellipse cx="29.5" cy="29" rx="0.9" ry="2.6" fill="#d8cdbd" stroke="#6b5a48" stroke-width="0.6"/>'),
    "egg": (
        '<path d="M20 6 Q30 6 31 24 Q31 36 20 36 Q9 36 9 24 Q10 6 20 6 Z" fill="#fff8e1" stroke="#bfa46a" stroke-width="1.2"/>'),
    "chick": (
        '<ellipse cx="21" cy="27" rx="9" ry="7.5" fill="#ffd54f" stroke="#c79a00" stroke-width="1"/>'
        '<circle cx="14" cy="18" r="5.5" fill="#ffd54f" stroke="#c79a00" stroke-width="1"/>'
        '<path d="M8.8 17.5 L5.5 19 L8.8 20.2 Z" fill="#ff8f00"/>'
        '<circle cx="12.5" cy="17" r="1" fill="#1d1d1d"/>'
        '<path d="M20 26 Q24 23 28 26 Q24 31 20 26 Z" fill="#ffca28" stroke="#c79a00" stroke-width="0.6"/>'
        '<line x1="19" y1="34" x2="18" y2="38" stroke="#ff8f00" stroke-width="1.2"/>'
        '<line x1="23" y1="34" x2="24" y2="38" stroke="#ff8f00" stroke-width="1.2"/>'),
    "hen": (
        '<path d="M27 22 Q30 8 38 10 Q36 16 37 22 Q34 27 29 27 Z" fill="#a0522d" stroke="#6b3410" stroke-width="1"/>'
        '<ellipse cx="20" cy="25" rx="12" ry="8.5" fill="#d2843f" stroke="#6b3410" stroke-width="1.1"/>'
        '<path d="M16 24 Q22 20 28 24 Q23 30 16 24 Z" fill="#a0522d"/>'
        '<line x1="17" y1="33" x2="16" y2="38" stroke="#e69500" stroke-width="1.5" stroke-linecap="round"/>'
        '<line x1="23" y1="33" x2="24" y2="38" stroke="#e69500" stroke-width="1.5" stroke-linecap="round"/>'
        '<path d="M8 22 Q7 15 11 11.5 L15 13 Q14 19 15 22 Z" fill="#d2843f" stroke="#6b3410" stroke-width="1"/>'
        '<circle cx="11.5" cy="11" r="5" fill="#d2843f" stroke="#6b3410" stroke-width="1"/>'
        '<path d="M8 7 Q9 3 11 5 Q12 2 14 5 Q16 4 15.5 7.5 Z" fill="#e53935"/>'
        '<path d="M6.8 10.5 L3 12 L6.8 13.4 Z" fill="#ffb300"/>'
        '<path d="M7.5 14 Q7 18 9 16.5 Z" fill="#e53935"/>'
        '<circle cx="10" cy="10" r="1.1" fill="#1d1d1d"/>'),
    "fish": (
        '<path d="M27 20 L37 12.5 L35.5 20 L37 27.5 Z" fill="#ff9f43" stroke="#b85c00" stroke-width="1"/>'
        '<path d="M4 20 Q15 8 28 20 Q15 32 4 20 Z" fill="#ffb347" stroke="#b85c00" stroke-width="1.1"/>'
        '<path d="M14 13 Q18 8 23 14" fill="#ff9f43" stroke="#b85c00" stroke-width="0.9"/>'
        '<path d="M17 14 Q20 20 17 26" fill="none" stroke="#b85c00" stroke-width="0.9"/>'
        '<circle cx="9.5" cy="18.5" r="1.6" fill="#1d1d1d"/>'
        '<circle cx="8" cy="32" r="2" fill="#fff3c4" stroke="#d4a017" stroke-width="0.7"/>'
        '<circle cx="12.5" cy="34" r="2" fill="#fff3c4" stroke="#d4a017" stroke-width="0.7"/>'
        '<circle cx="17" cy="32.5" r="2" fill="#fff3c4" stroke="#d4a017" stroke-width="0.7"/>'
        '<circle cx="21.5" cy="35" r="2" fill="#fff3c4" stroke="#d4a017" stroke-width="0.7"/>'
        '<circle cx="5" cy="8" r="1.4" fill="none" stroke="#4aa3df" stroke-width="0.8"/>'
        '<circle cx="8" cy="4" r="1" fill="none" stroke="#4aa3df" stroke-width="0.8"/>'),
    "dna": (
        '<line x1="22.57" y1="4.42" x2="17.43" y2="4.42" stroke="#e53935" stroke-width="1.92"/>'
        '<line x1="26.65" y1="7.25" x2="13.35" y2="7.25" stroke="#1e88e5" stroke-width="1.92"/>'
        '<line x1="27.98" y1="10.08" x2="12.02" y2="10.08" stroke="#fdd835" stroke-width="1.92"/>'
        '<line x1="26.01" y1="12.92" x2="13.99" y2="12.92" stroke="#43a047" stroke-width="1.92"/>'
        '<line x1="16.46" y1="18.58" x2="23.54" y2="18.58" stroke="#1e88e5" stroke-width="1.92"/>'
        '<line x1="12.83" y1="21.42" x2="27.17" y2="21.42" stroke="#fdd835" stroke-width="1.92"/>'
        '<line x1="12.15" y1="24.25" x2="27.85" y2="24.25" stroke="#43a047" stroke-width="1.92"/>'
        '<line x1="14.73" y1="27.08" x2="25.27" y2="27.08" stroke="#e53935" stroke-width="1.92"/>'
        '<line x1="24.44" y1="32.75" x2="15.56" y2="32.75" stroke="#fdd835" stroke-width="1.92"/>'
        '<line x1="27.58" y1="35.58" x2="12.42" y2="35.58" stroke="#43a047" stroke-width="1.92"/>'
        '<path d="M20 3 L22.57 4.42 L24.87 5.83 L26.65 7.25 L27.73 8.67 L27.98 10.08 L27.39 11.5 L26.01 12.92 L24 14.33 L21.56 15.75 L18.96 17.17 L16.46 18.58 L14.34 20 L12.83 21.42 L12.07 22.83 L12.15 24.25 L13.07 25.67 L14.73 27.08 L16.94 28.5 L19.48 29.92 L22.07 31.33 L24.44 32.75 L26.35 34.17 L27.58 35.58 L28 37" fill="none" stroke="#5e35b1" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>'
        '<path d="M20 3 L17.43 4.42 L15.13 5.83 L13.35 7.25 L12.27 8.67 L12.02 10.08 L12.61 11.5 L13.99 12.92 L16 14.33 L18.44 15.75 L21.04 17.17 L23.54 18.58 L25.66 20 L27.17 21.42 L27.93 22.83 L27.85 24.25 L26.93 25.67 L25.27 27.08 L23.06 28.5 L20.52 29.92 L17.93 31.33 L15.56 32.75 L13.65 34.17 L12.42 35.58 L12 37" fill="none" stroke="#8e24aa" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>'),
    "chromosome": (
        '<path d="M10 6 Q14 4 18 19 Q14 34 10 34" fill="none" stroke="{colour}" stroke-width="5" stroke-linecap="round"/>'
        '<path d="M30 6 Q26 4 22 19 Q26 34 30 34" fill="none" stroke="{colour}" stroke-width="5" stroke-linecap="round"/>'
        '<circle cx="20" cy="19.5" r="3" fill="#fdd835"/>'),
    "fern": (
        '<path d="M21 39 Q22 24 15 7" fill="none" stroke="#2e7d32" stroke-width="1.6"/>'
        '<ellipse cx="16.5" cy="38" rx="4.5" ry="1.7" fill="#43a047" transform="rotate(-14 21 39)"/>'
        '<ellipse cx="25.5" cy="38" rx="4.5" ry="1.7" fill="#43a047" transform="rotate(14 21 39)"/>'
        '<ellipse cx="17.12" cy="33.67" rx="4" ry="1.7" fill="#43a047" transform="rotate(-14 21.12 34.67)"/>'
        '<ellipse cx="25.12" cy="33.67" rx="4" ry="1.7" fill="#43a047" transform="rotate(14 21.12 34.67)"/>'
        '<ellipse cx="17.42" cy="29.27" rx="3.5" ry="1.7" fill="#43a047" transform="rotate(-14 20.92 30.27)"/>'
        '<ellipse cx="24.42" cy="29.27" rx="3.5" ry="1.7" fill="#43a047" transform="rotate(14 20.92 30.27)"/>'
        '<ellipse cx="17.39" cy="24.78" rx="3" ry="1.7" fill="#43a047" transform="rotate(-14 20.39 25.78)"/>'
        '<ellipse cx="23.39" cy="24.78" rx="3" ry="1.7" fill="#43a047" transform="rotate(14 20.39 25.78)"/>'
        '<ellipse cx="17.03" cy="20.2" rx="2.5" ry="1.7" fill="#43a047" transform="rotate(-14 19.53 21.2)"/>'
        '<ellipse cx="22.03" cy="20.2" rx="2.5" ry="1.7" fill="#43a047" transform="rotate(14 19.53 21.2)"/>'
        '<ellipse cx="16.35" cy="15.55" rx="2" ry="1.7" fill="#43a047" transform="rotate(-14 18.35 16.55)"/>'
        '<ellipse cx="20.35" cy="15.55" rx="2" ry="1.7" fill="#43a047" transform="rotate(14 18.35 16.55)"/>'
        '<ellipse cx="15.34" cy="10.82" rx="1.5" ry="1.7" fill="#43a047" transform="rotate(-14 16.84 11.82)"/>'
        '<ellipse cx="18.34" cy="10.82" rx="1.5" ry="1.7" fill="#43a047" transform="rotate(14 16.84 11.82)"/>'
        '<path d="M30 39 Q31 28 33 22 Q35 15 31 14 Q28 14 29 17 Q30 19 32 17" fill="none" stroke="#558b2f" stroke-width="1.5" stroke-linecap="round"/>'),
    "runner": (
        '<line x1="1" y1="34" x2="39" y2="34" stroke="#8d6e63" stroke-width="1.2"/>'
        '<path d="M12 33 Q20 22 31 32" fill="none" stroke="#7cb342" stroke-width="1.3"/>'
        '<ellipse cx="11" cy="13.6" rx="5.46" ry="8.4" fill="#43a047" stroke="#2e7d32" stroke-width="0.6" transform="rotate(-50 11 22)"/>'
        '<ellipse cx="11" cy="13.6" rx="5.46" ry="8.4" fill="#43a047" stroke="#2e7d32" stroke-width="0.6" transform="rotate(0 11 22)"/>'
        '<ellipse cx="11" cy="13.6" rx="5.46" ry="8.4" fill="#43a047" stroke="#2e7d32" stroke-width="0.6" transform="rotate(50 11 22)"/>'
        '<line x1="11" y1="22" x2="12" y2="33" stroke="#2e7d32" stroke-width="1.3"/>'
        '<ellipse cx="31" cy="23.6" rx="2.86" ry="4.4" fill="#43a047" stroke="#2e7d32" stroke-width="0.6" transform="rotate(-50 31 28)"/>'
        '<ellipse cx="31" cy="23.6" rx="2.86" ry="4.4" fill="#43a047" stroke="#2e7d32" stroke-width="0.6" transform="rotate(0 31 28)"/>'
        '<ellipse cx="31" cy="23.6" rx="2.86" ry="4.4" fill="#43a047" stroke="#2e7d32" stroke-width="0.6" transform="rotate(50 31 28)"/>'
        '<path d="M31 34 L29.5 38 M31 34 L31 38.5 M31 34 L32.5 38" stroke="#8d6e63" stroke-width="0.7"/>'
        '<path d="M3 27 Q2 23 5.5 23 Q9 23 8 27 Q6.5 31 5.5 31 Q4 31 3 27 Z" fill="#e53935" stroke="#b71c1c" stroke-width="0.6"/>'
        '<path d="M3.5 23.5 L5.5 21.5 L7.5 23.5" fill="none" stroke="#2e7d32" stroke-width="1"/>'
        '<circle cx="4.7" cy="25.5" r="0.4" fill="#ffeb3b"/>'
        '<circle cx="6.5" cy="26.5" r="0.4" fill="#ffeb3b"/>'
        '<circle cx="5.3" cy="28.5" r="0.4" fill="#ffeb3b"/>'),
    "couple": (
        '<path d="M6.08 38 L6.08 18.56 Q6.08 13.81 14 13.81 Q21.92 13.81 21.92 18.56 L21.92 38 Z" fill="#3a6ea5"/>'
        '<circle cx="14" cy="7.76" r="5.76" fill="#f1c27d"/>'
        '<path d="M8.24 7.76 Q8.24 1.14 14 1.42 Q19.76 1.14 19.76 7.76 Q14 4.59 8.24 7.76 Z" fill="#5d4037"/>'
        '<circle cx="11.81" cy="8.34" r="0.69" fill="#2b2b2b"/>'
        '<circle cx="16.19" cy="8.34" r="0.69" fill="#2b2b2b"/>'
        '<path d="M11.98 10.35 Q14 12.08 16.02 10.35" fill="none" stroke="#9c4a3a" stroke-width="0.58" stroke-linecap="round"/>'
        '<path d="M23.94 38 L23.94 25.58 Q23.94 22.54 29 22.54 Q34.06 22.54 34.06 25.58 L34.06 38 Z" fill="#e57399"/>'
        '<circle cx="29" cy="18.68" r="3.68" fill="#f1c27d"/>'
        '<path d="M25.32 18.68 Q25.32 14.45 29 14.63 Q32.68 14.45 32.68 18.68 Q29 16.66 25.32 18.68 Z" fill="#5d4037"/>'
        '<circle cx="27.6" cy="19.05" r="0.5" fill="#2b2b2b"/>'
        '<circle cx="30.4" cy="19.05" r="0.5" fill="#2b2b2b"/>'
        '<path d="M27.71 20.34 Q29 21.44 30.29 20.34" fill="none" stroke="#9c4a3a" stroke-width="0.5" stroke-linecap="round"/>'),
    "document": (
        '<path d="M9 3 L25 3 L32 10 L32 37 L9 37 Z" fill="#ffffff" stroke="#5b6b82" stroke-width="1.3" stroke-linejoin="round"/>'
        '<path d="M25 3 L25 10 L32 10" fill="#e3e8f0" stroke="#5b6b82" stroke-width="1.1" stroke-linejoin="round"/>'
        '<line x1="13" y1="16" x2="28" y2="16" stroke="#1e88e5" stroke-width="1.6"/>'
        '<line x1="13" y1="21" x2="28" y2="21" stroke="#9aa7b8" stroke-width="1.3"/>'
        '<line x1="13" y1="25.5" x2="28" y2="25.5" stroke="#9aa7b8" stroke-width="1.3"/>'
        '<line x1="13" y1="30" x2="23" y2="30" stroke="#9aa7b8" stroke-width="1.3"/>'),
}


def icon(name, x, y, size, mirrored=False, colour="#8e24aa"):
    """The drawing `name` with its 40 x 40 box at (x, y), `size` pixels wide;
    mirrored turns it to face the other way."""
    scale = size / 40.0
    inner = ICONS[name].replace("{colour}", colour)
    if mirrored:
        return '<g transform="translate(%s,%s) scale(-%s,%s)">%s</g>' % (
            num(x + size), num(y), num(scale), num(scale), inner)
    return '<g transform="translate(%s,%s) scale(%s)">%s</g>' % (num(x), num(y), num(scale), inner)


def person(cx, foot, height, shirt, hair, long_hair=False):
    """A standing figure, head and shoulders over a rounded body, as the
    menus draw the family of the heredity theme."""
    head_r = height * 0.155
    body_w = height * 0.42
    body_top = foot - height * 0.64
    head_cy = body_top - head_r * 1.05
    items = []
    if long_hair:
        items.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            num(cx - head_r * 1.15), num(head_cy + head_r * 1.5),
            num(cx - head_r * 1.3), num(head_cy - head_r * 1.2), num(cx), num(head_cy - head_r * 1.1),
            num(cx + head_r * 1.3), num(head_cy - head_r * 1.2),
            num(cx + head_r * 1.15), num(head_cy + head_r * 1.5)), fill=hair))
    r = body_w * 0.5
    items.append(path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z" % (
        num(cx - r), num(foot), num(cx - r), num(body_top + r * 0.6),
        num(cx - r), num(body_top), num(cx), num(body_top),
        num(cx + r), num(body_top), num(cx + r), num(body_top + r * 0.6),
        num(cx + r), num(foot)), fill=shirt))
    items.append(circle(cx, head_cy, head_r, fill="#f1c27d"))
    items.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        num(cx - head_r), num(head_cy), num(cx - head_r), num(head_cy - head_r * 1.15),
        num(cx), num(head_cy - head_r * 1.1), num(cx + head_r), num(head_cy - head_r * 1.15),
        num(cx + head_r), num(head_cy), num(cx), num(head_cy - head_r * 0.55),
        num(cx - head_r), num(head_cy)), fill=hair))
    eye = head_r * 0.12
    items.append(circle(cx - head_r * 0.38, head_cy + head_r * 0.1, eye, fill="#2b2b2b"))
    items.append(circle(cx + head_r * 0.38, head_cy + head_r * 0.1, eye, fill="#2b2b2b"))
    items.append(path("M%s %s Q%s %s %s %s" % (
        num(cx - head_r * 0.35), num(head_cy + head_r * 0.45), num(cx), num(head_cy + head_r * 0.75),
        num(cx + head_r * 0.35), num(head_cy + head_r * 0.45)),
        fill="none", stroke="#9c4a3a", stroke_width=num(head_r * 0.1), stroke_linecap="round"))
    return items

