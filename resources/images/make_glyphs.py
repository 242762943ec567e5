#!/usr/bin/env python3
"""Draws the program's glyphs as small SVG files in glyphs/.

Every glyph is drawn on a 24 x 24 grid with the same stroke width, colours and
rounded line ends, so the set looks alike at 12, 16, 24, 32 and 48 pixels (the
program renders the SVG at the size a list needs). Run again after changing a
glyph; the output is committed, the build does not run this script.

    python3 resources/images/make_glyphs.py
"""
import os

BLUE = "#2f6fb0"
GREEN = "#2e9e44"
RED = "#c8322d"
ORANGE = "#e08a1e"
GREY = "#5f6773"
YELLOW = "#f2c230"
LIGHT = "#ffffff"


def line(points, colour, width=2.2):
    pts = " ".join(f"{x},{y}" for x, y in points)
    return (f'<polyline points="{pts}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def poly(points, fill, stroke=None):
    pts = " ".join(f"{x},{y}" for x, y in points)
    s = f' stroke="{stroke}" stroke-width="1.5" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{pts}" fill="{fill}"{s}/>'


def rect(x, y, w, h, fill, stroke=None, r=1.5):
    s = f' stroke="{stroke}" stroke-width="1.5"' if stroke else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}"{s}/>'


def circle(cx, cy, r, fill, stroke=None, width=1.5):
    s = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{s}/>'


def text(x, y, t, colour, size=14):
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans, Arial, sans-serif" font-weight="bold" '
            f'font-size="{size}" text-anchor="middle" fill="{colour}">{t}</text>')


def badge(kind, colour):
    """A small round mark at the lower right (plus, minus, cross, check)."""
    out = [circle(18, 18, 5.5, colour, LIGHT, 1.2)]
    if kind in ("plus", "minus"):
        out.append(line([(15.5, 18), (20.5, 18)], LIGHT, 1.8))
    if kind == "plus":
        out.append(line([(18, 15.5), (18, 20.5)], LIGHT, 1.8))
    if kind == "cross":
        out.append(line([(16, 16), (20, 20)], LIGHT, 1.8))
        out.append(line([(20, 16), (16, 20)], LIGHT, 1.8))
    if kind == "check":
        out.append(line([(15.5, 18), (17.5, 20), (20.5, 16)], LIGHT, 1.8))
    return "".join(out)


def doc(colour=BLUE):
    return (poly([(5, 2.5), (14, 2.5), (19, 7.5), (19, 21.5), (5, 21.5)], LIGHT, colour)
            + line([(14, 2.5), (14, 7.5), (19, 7.5)], colour, 1.5)
            + line([(8, 11), (16, 11)], GREY, 1.3) + line([(8, 14), (16, 14)], GREY, 1.3)
            + line([(8, 17), (13, 17)], GREY, 1.3))


def folder(colour=ORANGE):
    return (poly([(2.5, 6), (9, 6), (11, 8), (21.5, 8), (21.5, 19.5), (2.5, 19.5)], YELLOW, colour))


def person(colour=BLUE, dx=0, scale=1.0):
    r = 3.6 * scale
    return (circle(12 + dx, 7.5, r, colour)
            + f'<path d="M{12 + dx - 7 * scale},21 a{7 * scale},{7.5 * scale} 0 0 1 {14 * scale},0 z" fill="{colour}"/>')


def house(colour=BLUE):
    return (poly([(3, 11.5), (12, 3.5), (21, 11.5)], RED, RED)
            + rect(5.5, 11, 13, 10, LIGHT, colour, 0.5) + rect(10, 14.5, 4, 6.5, colour, None, 0.3))


def arrow(direction, colour=BLUE, double=False):
    base = {"right": [(5, 12), (17, 12)], "left": [(19, 12), (7, 12)],
            "up": [(12, 19), (12, 7)], "down": [(12, 5), (12, 17)]}[direction]
    head = {"right": [(12, 6.5), (18, 12), (12, 17.5)], "left": [(12, 6.5), (6, 12), (12, 17.5)],
            "up": [(6.5, 12), (12, 6), (17.5, 12)], "down": [(6.5, 12), (12, 18), (17.5, 12)]}[direction]
    out = line(base, colour, 2.6) + line(head, colour, 2.6)
    if double:
        bar = {"right": [(20, 5.5), (20, 18.5)], "left": [(4, 5.5), (4, 18.5)],
               "up": [(5.5, 4), (18.5, 4)], "down": [(5.5, 20), (18.5, 20)]}[direction]
        out += line(bar, colour, 2.6)
    return out


def sign(colour, mark):
    return circle(12, 12, 10, colour) + text(12, 17.2, mark, LIGHT, 15)


def warning_sign():
    return poly([(12, 2.5), (22, 20.5), (2, 20.5)], YELLOW, ORANGE) + text(12, 18.5, "!", "#3a2a00", 13)


def magnifier(colour=BLUE):
    return circle(10, 10, 6, LIGHT, colour, 2.4) + line([(14.5, 14.5), (20.5, 20.5)], colour, 3)


def calendar(colour=BLUE):
    out = rect(3, 5, 18, 16, LIGHT, colour) + rect(3, 5, 18, 4.5, colour, None, 1)
    out += line([(8, 3), (8, 7)], GREY, 2) + line([(16, 3), (16, 7)], GREY, 2)
    for row in range(2):
        for col in range(3):
            out += rect(6 + col * 4.5, 12 + row * 4, 2.6, 2.4, GREY, None, 0.4)
    return out


def calculator(colour=GREY):
    out = rect(5, 2.5, 14, 19, "#e8ebef", colour) + rect(7.5, 5, 9, 4, "#bfe3c5", None, 0.5)
    for row in range(3):
        for col in range(3):
            out += rect(7.5 + col * 3.3, 11 + row * 3.3, 2.3, 2.3, BLUE if col == 2 else colour, None, 0.4)
    return out


def euro(colour=GREEN):
    return circle(12, 12, 10, colour) + text(12, 17, "€", LIGHT, 14)


def gear(colour=GREY):
    out = ""
    for i in range(8):
        out += (f'<rect x="10.5" y="1.8" width="3" height="5" rx="0.8" fill="{colour}" '
                f'transform="rotate({i * 45} 12 12)"/>')
    return out + circle(12, 12, 7, colour) + circle(12, 12, 3, LIGHT)


def printer(colour=GREY):
    return (rect(7, 3, 10, 6, LIGHT, colour, 0.5) + rect(3, 9, 18, 8, colour, None, 1.5)
            + rect(7, 14, 10, 7, LIGHT, colour, 0.5) + circle(18, 11.5, 1, GREEN))


def disk(colour=BLUE):
    return (poly([(3, 3), (18, 3), (21, 6), (21, 21), (3, 21)], colour)
            + rect(7, 3, 9, 6, LIGHT, None, 0.5) + rect(6, 13, 12, 8, LIGHT, None, 0.5))


def trash(colour=GREY):
    return (rect(6, 7, 12, 14, LIGHT, colour, 1) + line([(4, 6), (20, 6)], colour, 2)
            + line([(10, 3.5), (14, 3.5)], colour, 2) + line([(10, 10), (10, 18)], colour, 1.4)
            + line([(14, 10), (14, 18)], colour, 1.4))


def pencil(colour=ORANGE):
    return (poly([(4, 20), (5, 15), (16, 4), (20, 8), (9, 19)], YELLOW, colour)
            + poly([(4, 20), (5, 15), (9, 19)], "#f3d9a4", colour))


def lock(colour=GREY, open_=False):
    shackle = "M8,11 V7.5 a4,4 0 0 1 8,0" + (" V6" if open_ else " V11")
    if open_:
        shackle = "M8,11 V7.5 a4,4 0 0 1 8,0 V6"
    return (f'<path d="{shackle}" fill="none" stroke="{colour}" stroke-width="2.4"/>'
            + rect(5, 11, 14, 10, ORANGE if not open_ else GREEN, None, 1.5) + circle(12, 16, 1.6, LIGHT))


def envelope(colour=BLUE):
    return rect(2.5, 5.5, 19, 13, LIGHT, colour, 1) + line([(3, 6.5), (12, 13), (21, 6.5)], colour, 1.6)


def star(colour=YELLOW):
    return poly([(12, 2.5), (14.8, 8.8), (21.5, 9.3), (16.4, 13.7), (18, 20.5), (12, 16.8),
                 (6, 20.5), (7.6, 13.7), (2.5, 9.3), (9.2, 8.8)], colour, ORANGE)


def bars(colour=BLUE):
    return (line([(3, 21), (21, 21)], GREY, 1.6) + rect(5, 12, 3.5, 8, colour, None, 0.5)
            + rect(10.2, 6, 3.5, 14, GREEN, None, 0.5) + rect(15.4, 9, 3.5, 11, ORANGE, None, 0.5))


def trend(colour=BLUE):
    return (line([(3, 3), (3, 21), (21, 21)], GREY, 1.6)
            + line([(5.5, 17), (10, 11), (14, 14), (20, 6)], colour, 2.4))


def refresh(colour=GREEN):
    return ('<path d="M19,12 a7,7 0 1 1 -2.1,-5" fill="none" stroke="%s" stroke-width="2.6" '
            'stroke-linecap="round"/>' % colour) + poly([(20.5, 3.5), (20.5, 9.5), (14.5, 9.5)], colour)


def clock(colour=BLUE):
    return circle(12, 12, 9.5, LIGHT, colour, 2) + line([(12, 6.5), (12, 12), (16, 14)], colour, 2)


def globe(colour=BLUE):
    return (circle(12, 12, 9.5, "#d7e8f7", colour, 1.8) + line([(2.5, 12), (21.5, 12)], colour, 1.3)
            + '<ellipse cx="12" cy="12" rx="4.2" ry="9.5" fill="none" stroke="%s" stroke-width="1.3"/>' % colour)


def shield(colour=BLUE):
    return ('<path d="M12,2.5 L20,5.5 V11 C20,16 16.5,19.5 12,21.5 C7.5,19.5 4,16 4,11 V5.5 Z" '
            'fill="%s"/>' % colour) + line([(8.5, 12), (11, 14.5), (15.5, 9)], LIGHT, 2.2)


def umbrella(colour=BLUE):
    return ('<path d="M2.5,12 A9.5,9 0 0 1 21.5,12 Z" fill="%s"/>' % colour
            + line([(12, 12), (12, 19), (14.5, 19)], GREY, 2))


def bank(colour=GREY):
    out = poly([(2.5, 8.5), (12, 3), (21.5, 8.5)], colour) + rect(3, 19, 18, 2.5, colour, None, 0.3)
    for x in (5, 9.5, 14, 18.5):
        out += rect(x, 10, 2, 8, colour, None, 0.3)
    return out


def heart(colour=RED):
    return ('<path d="M12,20.5 C4,14.5 2.5,11 2.5,8 a4.8,4.8 0 0 1 9.5,-1 a4.8,4.8 0 0 1 9.5,1 '
            'C21.5,11 20,14.5 12,20.5 Z" fill="%s"/>' % colour)


def dot(colour):
    return circle(12, 12, 7.5, colour, "#ffffff", 1.5)


def bell(colour=ORANGE):
    return ('<path d="M6,17 V11 a6,6 0 0 1 12,0 V17 l2,2 H4 Z" fill="%s"/>' % colour
            + circle(12, 20.5, 1.8, colour))


def book(colour=BLUE):
    return (rect(4, 2.5, 16, 19, colour, None, 1.5) + rect(7.5, 4.5, 10.5, 13, LIGHT, None, 0.5)
            + line([(9.5, 8), (16, 8)], colour, 1.3) + line([(9.5, 11), (16, 11)], colour, 1.3)
            + text(12.8, 17, "?", ORANGE, 6))


def door(colour=GREY):
    return (rect(4, 3, 10, 18, "#c9a36b", colour, 0.5) + circle(11.5, 12.5, 1, colour)
            + arrow("right", GREEN).replace("5,12", "13,12"))


def link(colour=BLUE):
    return ('<rect x="2.5" y="8" width="11" height="8" rx="4" fill="none" stroke="%s" stroke-width="2.2"/>'
            '<rect x="10.5" y="8" width="11" height="8" rx="4" fill="none" stroke="%s" stroke-width="2.2"/>'
            % (colour, colour))


def copy(colour=BLUE):
    return (rect(3.5, 3.5, 11, 13, LIGHT, colour, 1) + rect(9.5, 7.5, 11, 13, LIGHT, colour, 1))


def lines(colour=GREY):
    out = ""
    for y in (6, 12, 18):
        out += circle(4.5, y, 1.6, BLUE) + line([(8.5, y), (20.5, y)], colour, 2)
    return out


def grid(colour=GREY):
    out = rect(3, 4, 18, 16, LIGHT, colour, 1) + rect(3, 4, 18, 4, BLUE, None, 1)
    out += line([(3, 12), (21, 12)], colour, 1.2) + line([(3, 16), (21, 16)], colour, 1.2)
    return out + line([(9, 8), (9, 20)], colour, 1.2) + line([(15, 8), (15, 20)], colour, 1.2)


def eye(colour=BLUE):
    return ('<path d="M2,12 C5,6.5 9,5 12,5 C15,5 19,6.5 22,12 C19,17.5 15,19 12,19 C9,19 5,17.5 2,12 Z" '
            'fill="%s" stroke="%s" stroke-width="1.5"/>' % (LIGHT, colour) + circle(12, 12, 3.8, colour))


def filter_(colour=BLUE):
    return poly([(3, 4), (21, 4), (14, 12), (14, 20), (10, 18), (10, 12)], colour)


def play(colour=GREEN):
    return poly([(7, 4), (19, 12), (7, 20)], colour)


def stop(colour=RED):
    return rect(5, 5, 14, 14, colour, None, 2)


def undo(colour=BLUE, mirror=False):
    body = ('<path d="M8,9 H15 a5,5 0 0 1 0,10 H9" fill="none" stroke="%s" stroke-width="2.6" '
            'stroke-linecap="round"/>' % colour) + poly([(9, 4), (3.5, 9), (9, 14)], colour)
    return f'<g transform="translate(24,0) scale(-1,1)">{body}</g>' if mirror else body


def upload(colour=BLUE, down=False):
    out = line([(4, 16), (4, 20.5), (20, 20.5), (20, 16)], GREY, 2)
    return out + arrow("down" if down else "up", colour).replace("stroke-width=\"2.6\"", "stroke-width=\"2.4\"")


def phone(colour=GREY):
    return rect(7, 2.5, 10, 19, colour, None, 2) + rect(8.5, 5, 7, 12, "#d7e8f7", None, 0.5) + \
        circle(12, 19.2, 1, LIGHT)


def coins(colour=ORANGE):
    out = ""
    for i, y in enumerate((18, 14.5, 11)):
        out += f'<ellipse cx="10" cy="{y}" rx="7" ry="2.8" fill="{YELLOW}" stroke="{colour}" stroke-width="1.3"/>'
    return out + circle(17, 8, 4.5, YELLOW, colour, 1.3)


def child(colour=GREEN):
    return circle(12, 9, 3, colour) + '<path d="M6.5,21 a5.5,6.5 0 0 1 11,0 z" fill="%s"/>' % colour


def family(colours=(BLUE, RED, GREEN)):
    return (circle(7, 6.5, 3, colours[0]) + '<path d="M1.5,20 a5.5,8 0 0 1 11,0 z" fill="%s"/>' % colours[0]
            + circle(17, 6.5, 3, colours[1]) + '<path d="M11.5,20 a5.5,8 0 0 1 11,0 z" fill="%s"/>' % colours[1]
            + circle(12, 13, 2.3, colours[2], LIGHT, 1) + '<path d="M8,22 a4,5 0 0 1 8,0 z" fill="%s"/>' % colours[2])


def key(colour=ORANGE):
    return circle(7.5, 12, 4.5, LIGHT, colour, 2.6) + line([(12, 12), (21, 12), (21, 15.5)], colour, 2.6) + \
        line([(17.5, 12), (17.5, 15)], colour, 2.6)


def flag(colour=RED):
    return line([(5, 3), (5, 21)], GREY, 2) + poly([(5.5, 3.5), (19, 6.5), (5.5, 11.5)], colour)


def zoom(kind):
    return magnifier() + line([(7, 10), (13, 10)], BLUE, 2) + (line([(10, 7), (10, 13)], BLUE, 2)
                                                                 if kind == "in" else "")


def handshake(colour=ORANGE):
    return (line([(2.5, 9), (7, 9), (12, 13.5), (15.5, 10.5), (21.5, 10.5)], colour, 2.6)
            + line([(7, 16), (10.5, 19), (14, 15.5), (17.5, 15.5), (21.5, 14)], BLUE, 2.6))


def whole(colour):
    return circle(12, 12, 9.5, colour)


GLYPHS = {
    # generic actions
    "plus": lambda: sign(GREEN, "+"),
    "minus": lambda: sign(RED, "−"),
    "cross": lambda: line([(5, 5), (19, 19)], RED, 3.2) + line([(19, 5), (5, 19)], RED, 3.2),
    "check": lambda: line([(4, 12.5), (9.5, 18), (20, 6)], GREEN, 3.2),
    "arrow_left": lambda: arrow("left"),
    "arrow_right": lambda: arrow("right"),
    "arrow_up": lambda: arrow("up"),
    "arrow_down": lambda: arrow("down"),
    "first": lambda: arrow("left", BLUE, True),
    "last": lambda: arrow("right", BLUE, True),
    "undo": lambda: undo(),
    "redo": lambda: undo(BLUE, True),
    "refresh": lambda: refresh(),
    "search": lambda: magnifier(),
    "zoom_in": lambda: zoom("in"),
    "zoom_out": lambda: zoom("out"),
    "filter": lambda: filter_(),
    "edit": lambda: pencil(),
    "delete": lambda: trash(),
    "copy": lambda: copy(),
    "save": lambda: disk(),
    "print": lambda: printer(),
    "settings": lambda: gear(),
    "exit": lambda: door(),
    "play": lambda: play(),
    "stop": lambda: stop(),
    "link": lambda: link(),
    "view": lambda: eye(),
    "list": lambda: lines(),
    "grid": lambda: grid(),
    "upload": lambda: upload(),
    "download": lambda: upload(GREEN, True),
    "mail": lambda: envelope(),
    "phone": lambda: phone(),
    "web": lambda: globe(),
    "lock": lambda: lock(),
    "unlock": lambda: lock(GREY, True),
    "key": lambda: key(),
    "star": lambda: star(),
    "flag": lambda: flag(),
    "bell": lambda: bell(),
    "clock": lambda: clock(),
    "help_book": lambda: book(),
    # signs (message pictures and status marks)
    "info": lambda: sign(BLUE, "i"),
    "question": lambda: sign(BLUE, "?"),
    "warning": lambda: warning_sign(),
    "error": lambda: sign(RED, "×"),
    "ok": lambda: sign(GREEN, "✓"),
    "status_green": lambda: dot(GREEN),
    "status_orange": lambda: dot(ORANGE),
    "status_red": lambda: dot(RED),
    "status_grey": lambda: dot("#a0a6ae"),
    "status_blue": lambda: dot(BLUE),
    "whole_green": lambda: whole(GREEN),
    "whole_red": lambda: whole(RED),
    # domain pictures
    "document": lambda: doc(),
    "document_new": lambda: doc() + badge("plus", GREEN),
    "document_delete": lambda: doc() + badge("cross", RED),
    "document_ok": lambda: doc() + badge("check", GREEN),
    "document_pdf": lambda: doc(RED) + text(12, 19, "PDF", RED, 6.5),
    "folder": lambda: folder(),
    "folder_new": lambda: folder() + badge("plus", GREEN),
    "folder_open": lambda: folder() + poly([(4.5, 19.5), (7, 11), (22.5, 11), (20, 19.5)], "#ffe28a", ORANGE),
    "person": lambda: person(),
    "person_new": lambda: person() + badge("plus", GREEN),
    "person_delete": lambda: person() + badge("cross", RED),
    "partner": lambda: person(RED),
    "child": lambda: child(),
    "family": lambda: family(),
    "house": lambda: house(),
    "house_new": lambda: house() + badge("plus", GREEN),
    "bank": lambda: bank(),
    "euro": lambda: euro(),
    "coins": lambda: coins(),
    "calculator": lambda: calculator(),
    "calendar": lambda: calendar(),
    "chart_bar": lambda: bars(),
    "chart_line": lambda: trend(),
    "insurance": lambda: shield(),
    "umbrella": lambda: umbrella(),
    "health": lambda: heart(),
    "agreement": lambda: handshake(),
    "send": lambda: envelope() + badge("plus", BLUE).replace("+", ""),
    "archive": lambda: rect(3, 4, 18, 5, GREY, None, 1) + rect(4.5, 9, 15, 12, "#c9a36b", GREY, 1)
    + line([(10, 13), (14, 13)], GREY, 2),
    "import": lambda: doc() + badge("plus", BLUE),
    "export": lambda: doc() + badge("check", BLUE),
}


def main():
    out_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "glyphs")
    os.makedirs(out_dir, exist_ok=True)
    for name in os.listdir(out_dir):
        if name.endswith(".svg"):
            os.remove(os.path.join(out_dir, name))
    for name, draw in sorted(GLYPHS.items()):
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">'
               + draw() + "</svg>\n")
        with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8") as handle:
            handle.write(svg)
    print(f"{len(GLYPHS)} glyphs written to {out_dir}")


if __name__ == "__main__":
    main()
