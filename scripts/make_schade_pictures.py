#!/usr/bin/env python3
"""Writes the pictures of the non-life rebuild-value meter pages as SVG
sources (our own simple drawings) into resources/layout/schade/. The program
embeds them and installs each as a BMP in the general layout folder."""
import os

OUT = os.path.join(os.path.dirname(__file__), '..', 'resources', 'layout', 'schade')
W, H = 160, 120


def svg(body, title):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            f'<rect width="{W}" height="{H}" fill="#ffffff" stroke="#7a8a99"/>{body}'
            f'<text x="{W/2}" y="{H-6}" font-family="sans-serif" font-size="11" text-anchor="middle" '
            f'fill="#1f3a5a">{title}</text></svg>\n')


def huis(x, w, h, dak='#b5523b'):
    y = 92 - h
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#e8d8b8" stroke="#5a4a3a"/>'
            f'<polygon points="{x-4},{y} {x+w/2},{y-24} {x+w+4},{y}" fill="{dak}" stroke="#5a4a3a"/>'
            f'<rect x="{x+w/2-6}" y="{92-18}" width="12" height="18" fill="#7a5a3a"/>')


HUIZEN = {
    'huisA': ('Type A: rijtjeshuis', huis(10, 44, 40) + huis(58, 44, 40) + huis(106, 44, 40)),
    'huisB': ('Type B: 2 onder 1 kap', huis(30, 48, 42) + huis(82, 48, 42)),
    'huisC': ('Type C: eenvoudig vrijstaand', huis(50, 60, 36, '#8a8a8a')),
    'huisD': ('Type D: vrijstaand', huis(35, 90, 46) + '<rect x="45" y="56" width="14" height="12" fill="#bfe0f0"/>'
              '<rect x="101" y="56" width="14" height="12" fill="#bfe0f0"/>'),
}

NIVEAUS = {'S': ('Standaard', 1), 'H': ('Hoogwaardig', 2), 'L': ('Luxe', 3)}


def keuken(n):
    kastjes = ''.join(f'<rect x="{20+i*30}" y="50" width="26" height="36" fill="#d9e4ee" stroke="#4a5a6a"/>'
                      for i in range(2 + n))
    return kastjes + '<rect x="16" y="46" width="128" height="5" fill="#6a6a6a"/>'


def badkamer(n):
    bad = '<rect x="20" y="60" width="70" height="24" rx="8" fill="#e6f2fa" stroke="#4a5a6a"/>'
    extra = ''.join(f'<circle cx="{110+i*12}" cy="{50+i*8}" r="5" fill="#9cc8e0"/>' for i in range(n))
    return bad + '<rect x="100" y="40" width="36" height="44" fill="#f4f4f4" stroke="#4a5a6a"/>' + extra


def kamer(n):
    vloer = ['#d8c8a8', '#b88a5a', '#8a8a8a'][n - 1]
    return (f'<rect x="10" y="70" width="140" height="18" fill="{vloer}"/>'
            '<rect x="30" y="48" width="60" height="22" rx="4" fill="#7a9abf"/>'
            + ''.join(f'<rect x="{100+i*14}" y="30" width="10" height="16" fill="#e0c070"/>' for i in range(n)))


def main():
    os.makedirs(OUT, exist_ok=True)
    stukken = dict(HUIZEN)
    for letter, (naam, n) in NIVEAUS.items():
        stukken['kkn' + letter] = (f'Keuken: {naam}', keuken(n))
        stukken['bk' + letter] = (f'Badkamer: {naam}', badkamer(n))
        stukken['kmr' + letter] = (f'Woonkamer: {naam}', kamer(n))
    stukken['inh1'] = ('Inhoud = lengte x breedte x hoogte',
                       '<rect x="40" y="40" width="70" height="40" fill="#e8d8b8" stroke="#333"/>'
                       '<polygon points="40,40 60,24 130,24 110,40" fill="#f0e6d0" stroke="#333"/>'
                       '<polygon points="110,40 130,24 130,64 110,80" fill="#d8c8a8" stroke="#333"/>')
    stukken['inh2'] = ('Dak: lengte x breedte x hoogte / 2',
                       '<polygon points="30,84 80,30 130,84" fill="#b5523b" stroke="#333"/>'
                       '<line x1="80" y1="30" x2="80" y2="84" stroke="#333" stroke-dasharray="4"/>')
    for naam, (titel, body) in stukken.items():
        with open(os.path.join(OUT, naam + '.svg'), 'w', encoding='utf-8') as f:
            f.write(svg(body, titel))


if __name__ == '__main__':
    main()
