#!/usr/bin/env python3
"""Writes the pictures of the mortgage forms on the client profile's page 9
as SVG sources (our own simple drawings) into resources/layout/klantprofiel/:
kp0_bl.svg to kp7_bl.svg. Each shows over the term the debt (dark) and,
where the form builds capital beside the loan, that capital (green). The
program embeds them and installs each as "kpN_bl.bmp" in the general layout
folder."""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), '..', 'resources', 'layout', 'klantprofiel')
W, H = 180, 120
X0, X1, Y0, Y1 = 18, 172, 96, 14   # plot area: left, right, bottom (0), top (full debt)


def pt(t, v):
    """t and v in 0..1: the share of the term and of the loan."""
    return f'{X0 + t * (X1 - X0):.1f},{Y0 - v * (Y0 - Y1):.1f}'


def lijn(f, kleur, breedte=2.5):
    punten = ' '.join(pt(i / 40, f(i / 40)) for i in range(41))
    return f'<polyline points="{punten}" fill="none" stroke="{kleur}" stroke-width="{breedte}"/>'


def vlak(f, kleur):
    punten = ' '.join(pt(i / 40, f(i / 40)) for i in range(41))
    return f'<polygon points="{pt(0, 0)} {punten} {pt(1, 0)}" fill="{kleur}" opacity="0.35"/>'


SCHULD = '#1f3a5a'
KAPITAAL = '#2e8b57'


def annuitair(t):
    r, n = 0.04, 30
    return ((1 + r) ** n - (1 + r) ** (t * n)) / ((1 + r) ** n - 1)


VORMEN = {
    0: ('Aflossingsvrij', [vlak(lambda t: 1, SCHULD), lijn(lambda t: 1, SCHULD)]),
    1: ('Belegging', [lijn(lambda t: 1, SCHULD),
                      lijn(lambda t: t ** 1.3 + 0.06 * math.sin(t * 18) * t, KAPITAAL)]),
    2: ('Hybride', [lijn(lambda t: 1, SCHULD), lijn(lambda t: t ** 1.4 + 0.03 * math.sin(t * 14) * t, KAPITAAL)]),
    3: ('Lineair', [vlak(lambda t: 1 - t, SCHULD), lijn(lambda t: 1 - t, SCHULD)]),
    4: ('Leven', [lijn(lambda t: 1, SCHULD), lijn(lambda t: t ** 1.2, KAPITAAL)]),
    5: ('Spaar', [lijn(lambda t: 1, SCHULD), lijn(lambda t: t ** 1.5, KAPITAAL)]),
    6: ('Annuïtair', [vlak(annuitair, SCHULD), lijn(annuitair, SCHULD)]),
    7: ('Bankspaar', [lijn(lambda t: 1, SCHULD), lijn(lambda t: t ** 1.45, KAPITAAL, 2)]),
}


def svg(titel, delen):
    assen = (f'<line x1="{X0}" y1="{Y0}" x2="{X1}" y2="{Y0}" stroke="#555"/>'
             f'<line x1="{X0}" y1="{Y0}" x2="{X0}" y2="{Y1 - 4}" stroke="#555"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            f'<rect width="{W}" height="{H}" fill="#ffffff" stroke="#7a8a99"/>{assen}{"".join(delen)}'
            f'<text x="{W / 2}" y="{H - 6}" font-family="sans-serif" font-size="12" text-anchor="middle" '
            f'fill="#1f3a5a">{titel}</text></svg>\n')


def main():
    os.makedirs(OUT, exist_ok=True)
    for nummer, (titel, delen) in VORMEN.items():
        with open(os.path.join(OUT, f'kp{nummer}_bl.svg'), 'w', encoding='utf-8') as f:
            f.write(svg(titel, delen))


if __name__ == '__main__':
    main()
