#!/usr/bin/env python3
"""Writes the pictures of the head office's flow view ("Offertetraject...")
as SVG sources (our own simple drawings) into resources/layout/flow/: the
arrow from the adviser to the head office, the one back, the arrow down to
the next step and the pin of a pressed snapshot. The program embeds them and
installs each as a BMP in the general layout folder when it is missing."""
import os

OUT = os.path.join(os.path.dirname(__file__), '..', 'resources', 'layout', 'flow')
LIJN = '#1f3a5a'


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect width="{w}" height="{h}" fill="#ffffff"/>{body}</svg>\n')


def pijl_horizontaal(naar_rechts):
    # 75 x 30: a shaft across and a head at the receiving side.
    if naar_rechts:
        kop = '<polygon points="50,4 73,15 50,26" fill="{0}"/>'.format(LIJN)
        schacht = '<rect x="2" y="12" width="50" height="6" fill="{0}"/>'.format(LIJN)
    else:
        kop = '<polygon points="25,4 2,15 25,26" fill="{0}"/>'.format(LIJN)
        schacht = '<rect x="23" y="12" width="50" height="6" fill="{0}"/>'.format(LIJN)
    return svg(75, 30, schacht + kop)


def pijl_omlaag():
    # 40 x 40: the step below follows.
    return svg(40, 40, f'<rect x="17" y="2" width="6" height="24" fill="{LIJN}"/>'
                       f'<polygon points="8,24 32,24 20,38" fill="{LIJN}"/>')


def punaise():
    # 16 x 16: a pin, head up and to the right, point down and to the left.
    return svg(16, 16, '<line x1="2" y1="14" x2="8" y2="8" stroke="#555555" stroke-width="2"/>'
                       '<polygon points="6,6 10,10 13,7 9,3" fill="#c0392b" stroke="#7a1f16"/>'
                       '<circle cx="11.5" cy="4.5" r="3" fill="#e74c3c" stroke="#7a1f16"/>')


def main():
    os.makedirs(OUT, exist_ok=True)
    stukken = {
        'LeftRightArrow': pijl_horizontaal(True),
        'RightLeftArrow': pijl_horizontaal(False),
        'downArrow': pijl_omlaag(),
        'pinned': punaise(),
    }
    for naam, tekst in stukken.items():
        with open(os.path.join(OUT, naam + '.svg'), 'w', encoding='utf-8') as f:
            f.write(tekst)


if __name__ == '__main__':
    main()
