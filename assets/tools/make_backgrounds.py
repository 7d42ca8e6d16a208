#!/usr/bin/env python3
"""Draws the chart's 15 background pictures and their swatch thumbnails as SVG.

Run it from anywhere; it rewrites assets/backgrounds/background_<n>.svg and
background_<n>_thumb.svg. Every picture is mid-toned, so the chart's black boxes,
white borders and lines and grey caption strips read well on it, and looks right
in any slice, since a wide chart shows a band of the picture scaled to fill it.
"""
import math
import os
import random

FULL = (1080, 1920)
THUMB_CANVAS = (360, 360)
THUMB_SIZE = 240
NAMES = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven",
         "twelve", "thirteen", "fourteen", "fifteen"]


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def lerp(a, b, t):
    return a + (b - a) * t


def hex_rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def rgb_hex(rgb):
    return "#" + "".join(f"{max(0, min(255, int(round(v)))):02x}" for v in rgb)


def mix(c1, c2, t):
    a, b = hex_rgb(c1), hex_rgb(c2)
    return rgb_hex([lerp(x, y, t) for x, y in zip(a, b)])


def shade(c, amount):
    """amount > 0 lightens towards white, < 0 darkens towards black."""
    return mix(c, "#ffffff", amount) if amount >= 0 else mix(c, "#000000", -amount)


def linear(gid, stops, x2=0, y2=1):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}" '
            f'gradientUnits="objectBoundingBox">{s}</linearGradient>')


def radial(gid, stops, cx=0.5, cy=0.5, r=0.75):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in stops)
    return (f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" '
            f'gradientUnits="objectBoundingBox">{s}</radialGradient>')


def vignette(w, h, strength=0.35):
    return (radial("vig", [(0, "#000000", 0), (0.55, "#000000", 0), (1, "#000000", strength)], r=0.8),
            f'<rect width="{w}" height="{h}" fill="url(#vig)"/>')


def kraft_paper(w, h, rnd):
    defs = [linear("base", [(0, "#a27d52"), (1, "#876340")])]
    body = [f'<rect width="{w}" height="{h}" fill="url(#base)"/>']
    for _ in range(int(w * h / 900)):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        a = rnd.uniform(-0.6, 0.6)
        length = rnd.uniform(8, 34)
        colour = rnd.choice(["#e8d2b0", "#5e4127", "#c9a57a"])
        body.append(f'<path d="M{f(x)} {f(y)} l{f(math.cos(a) * length)} {f(math.sin(a) * length)}" '
                    f'stroke="{colour}" stroke-width="{f(rnd.uniform(0.6, 1.6))}" '
                    f'stroke-opacity="{f(rnd.uniform(0.08, 0.22))}"/>')
    for _ in range(int(w * h / 5000)):
        body.append(f'<circle cx="{f(rnd.uniform(0, w))}" cy="{f(rnd.uniform(0, h))}" '
                    f'r="{f(rnd.uniform(0.8, 2.2))}" fill="#4a331e" fill-opacity="{f(rnd.uniform(0.15, 0.4))}"/>')
    d, r = vignette(w, h, 0.3)
    return defs + [d], body + [r]


def wood_planks(w, h, rnd):
    # Long anti-aliased strokes are slow to draw, so the grain is made of gradient
    # stripes across each plank, with only a few wavy lines and knots on top.
    defs, body = [], []
    plank = 150 if w > 500 else 90
    y, row = 0, 0
    while y < h:
        base = mix("#6a4630", "#7f5638", rnd.random())
        stops, o = [], 0.0
        while o < 1:
            stops.append((o, shade(base, rnd.uniform(-0.18, 0.08))))
            o += rnd.uniform(0.03, 0.09)
        stops.append((1, shade(base, -0.1)))
        defs.append(linear(f"plank{row}", stops))
        body.append(f'<rect x="0" y="{y}" width="{w}" height="{plank}" fill="url(#plank{row})"/>')
        for _ in range(3):
            gy = y + rnd.uniform(10, plank - 10)
            amp, period, phase = rnd.uniform(2, 6), rnd.uniform(260, 620), rnd.uniform(0, 6.28)
            pts = " ".join(f"{x} {f(gy + amp * math.sin(x / period * 6.28 + phase))}" for x in range(0, w + 60, 60))
            body.append(f'<polyline points="{pts}" fill="none" stroke="#3e2616" stroke-width="1.4" '
                        f'stroke-opacity="0.3"/>')
        for _ in range(rnd.randint(0, 2)):
            kx, ky = rnd.uniform(40, w - 40), y + rnd.uniform(plank * 0.3, plank * 0.7)
            for ring in range(4):
                body.append(f'<ellipse cx="{f(kx)}" cy="{f(ky)}" rx="{f(10 + ring * 7)}" ry="{f(4 + ring * 3)}" '
                            f'fill="none" stroke="#3a2314" stroke-opacity="{f(0.45 - ring * 0.09)}" stroke-width="1.5"/>')
        body.append(f'<rect x="0" y="{y}" width="{w}" height="2.5" fill="#2b190d" fill-opacity="0.7"/>')
        # Board ends, staggered from row to row.
        x = rnd.uniform(-300, 0)
        while x < w:
            x += rnd.uniform(420, 760)
            body.append(f'<rect x="{f(x)}" y="{y}" width="2.5" height="{plank}" fill="#2b190d" fill-opacity="0.6"/>')
        y += plank
        row += 1
    d, r = vignette(w, h, 0.3)
    return defs + [d], body + [r]


def cloud(cx, cy, scale, rnd, opacity):
    parts = []
    for _ in range(7):
        parts.append(f'<ellipse cx="{f(cx + rnd.uniform(-90, 90) * scale)}" cy="{f(cy + rnd.uniform(-18, 18) * scale)}" '
                     f'rx="{f(rnd.uniform(50, 95) * scale)}" ry="{f(rnd.uniform(22, 40) * scale)}"/>')
    return f'<g fill="#ffffff" fill-opacity="{f(opacity)}">{"".join(parts)}</g>'


def sky(w, h, rnd):
    defs = [linear("base", [(0, "#1f5fa8"), (0.6, "#3f82c4"), (1, "#6ea3d4")])]
    body = [f'<rect width="{w}" height="{h}" fill="url(#base)"/>']
    s = w / 1080
    for _ in range(int(14 * h / 1920) + 3):
        body.append(cloud(rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(0.6, 1.4) * max(s, 0.45), rnd,
                          rnd.uniform(0.07, 0.13)))
    return defs, body


def sunset(w, h, rnd):
    defs = [linear("base", [(0, "#2a1d52"), (0.45, "#6b2f6e"), (0.8, "#b44b61"), (1, "#d9704f")]),
            radial("sun", [(0, "#ffd9a0", 0.55), (0.4, "#ff9f6b", 0.25), (1, "#ff9f6b", 0)], r=0.5)]
    body = [f'<rect width="{w}" height="{h}" fill="url(#base)"/>',
            f'<circle cx="{f(w * 0.7)}" cy="{f(h * 0.82)}" r="{f(w * 0.55)}" fill="url(#sun)"/>']
    for _ in range(int(18 * h / 1920) + 4):
        y = rnd.uniform(h * 0.2, h * 0.95)
        x = rnd.uniform(-w * 0.2, w)
        body.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rnd.uniform(0.2, 0.5) * w)}" ry="{f(rnd.uniform(3, 9))}" '
                    f'fill="#ffc3a0" fill-opacity="{f(rnd.uniform(0.06, 0.16))}"/>')
    return defs, body


def chalkboard(w, h, rnd):
    defs = [radial("light", [(0, "#46644f", 1), (1, "#2a4033", 1)], r=0.9)]
    body = [f'<rect width="{w}" height="{h}" fill="url(#light)"/>']
    for _ in range(int(w * h / 40000)):
        body.append(f'<ellipse cx="{f(rnd.uniform(0, w))}" cy="{f(rnd.uniform(0, h))}" rx="{f(rnd.uniform(40, 160))}" '
                    f'ry="{f(rnd.uniform(12, 50))}" fill="#ffffff" fill-opacity="{f(rnd.uniform(0.015, 0.04))}" '
                    f'transform="rotate({f(rnd.uniform(-20, 20))} 0 0)"/>')
    for _ in range(int(w * h / 3000)):
        body.append(f'<circle cx="{f(rnd.uniform(0, w))}" cy="{f(rnd.uniform(0, h))}" r="{f(rnd.uniform(0.5, 1.3))}" '
                    f'fill="#e8efe9" fill-opacity="{f(rnd.uniform(0.05, 0.15))}"/>')
    d, r = vignette(w, h, 0.35)
    return defs + [d], body + [r]


def denim(w, h, rnd):
    # The twill is one repeating diagonal gradient: cheap to draw at any size.
    defs = ['<linearGradient id="twill" x1="0" y1="0" x2="4" y2="-4" gradientUnits="userSpaceOnUse" '
            'spreadMethod="repeat"><stop offset="0" stop-color="#4d7099"/><stop offset="0.4" stop-color="#4d7099"/>'
            '<stop offset="0.55" stop-color="#2d4b70"/><stop offset="0.9" stop-color="#2d4b70"/>'
            '<stop offset="1" stop-color="#4d7099"/></linearGradient>']
    body = [f'<rect width="{w}" height="{h}" fill="url(#twill)"/>']
    for _ in range(int(w * h / 25000)):
        body.append(f'<ellipse cx="{f(rnd.uniform(0, w))}" cy="{f(rnd.uniform(0, h))}" rx="{f(rnd.uniform(30, 120))}" '
                    f'ry="{f(rnd.uniform(20, 80))}" fill="#c5d6ea" fill-opacity="{f(rnd.uniform(0.03, 0.08))}"/>')
    d, r = vignette(w, h, 0.35)
    return defs + [d], body + [r]


def waves(w, h, rnd):
    defs = [linear("base", [(0, "#0b4f63"), (1, "#177f8c")])]
    body = [f'<rect width="{w}" height="{h}" fill="url(#base)"/>']
    gap = 44 if w > 500 else 28
    period = 160 if w > 500 else 110
    for row, y in enumerate(range(-gap, h + gap, gap)):
        phase = row * 0.9
        amp = rnd.uniform(6, 11)
        pts = " ".join(f"{x} {f(y + amp * math.sin(x / period * 6.28 + phase))}" for x in range(-20, w + 40, 20))
        body.append(f'<polyline points="{pts}" fill="none" stroke="#8fd3d6" stroke-width="{f(rnd.uniform(1.5, 3))}" '
                    f'stroke-opacity="{f(rnd.uniform(0.12, 0.28))}" stroke-linecap="round"/>')
    return defs, body


def night(w, h, rnd):
    defs = [linear("base", [(0, "#0a1633"), (0.7, "#1b3564"), (1, "#2c4d80")]),
            radial("glow", [(0, "#fff6d8", 0.35), (1, "#fff6d8", 0)], r=0.5)]
    body = [f'<rect width="{w}" height="{h}" fill="url(#base)"/>']
    for _ in range(int(w * h / 4500)):
        r = rnd.choice([0.7, 0.9, 1.1, 1.4, 1.9])
        body.append(f'<circle cx="{f(rnd.uniform(0, w))}" cy="{f(rnd.uniform(0, h))}" r="{f(r)}" fill="#ffffff" '
                    f'fill-opacity="{f(rnd.uniform(0.35, 0.95))}"/>')
    mx, my, mr = w * 0.78, h * 0.12, w * 0.06
    body.append(f'<circle cx="{f(mx)}" cy="{f(my)}" r="{f(mr * 4)}" fill="url(#glow)"/>')
    body.append(f'<circle cx="{f(mx)}" cy="{f(my)}" r="{f(mr)}" fill="#fdf3d0"/>')
    body.append(f'<circle cx="{f(mx + mr * 0.45)}" cy="{f(my - mr * 0.2)}" r="{f(mr * 0.9)}" fill="#132651"/>')
    return defs, body


def forest(w, h, rnd):
    defs = [linear("base", [(0, "#24543a"), (1, "#3b6e3f")], x2=1, y2=1)]
    body = [f'<rect width="{w}" height="{h}" fill="url(#base)"/>']
    colours = ["#2f6b45", "#447a3a", "#1e4a31", "#5a8a45", "#356a52"]
    for _ in range(int(w * h / 5000)):
        x, y = rnd.uniform(-20, w + 20), rnd.uniform(-20, h + 20)
        length = rnd.uniform(26, 56)
        a = rnd.uniform(0, 360)
        body.append(f'<ellipse cx="0" cy="0" rx="{f(length)}" ry="{f(length * 0.38)}" fill="{rnd.choice(colours)}" '
                    f'fill-opacity="{f(rnd.uniform(0.45, 0.85))}" transform="translate({f(x)} {f(y)}) rotate({f(a)})"/>')
    d, r = vignette(w, h, 0.35)
    return defs + [d], body + [r]


def low_poly(w, h, rnd):
    cell = 150 if w > 500 else 90
    cols, rows = int(w / cell) + 2, int(h / cell) + 2
    pts = [[((c - 1) * cell + rnd.uniform(-0.35, 0.35) * cell, (r - 1) * cell + rnd.uniform(-0.35, 0.35) * cell)
            for c in range(cols + 2)] for r in range(rows + 2)]
    body = []
    top, bottom = "#3f4ba8", "#1f8a7f"
    for r in range(rows + 1):
        for c in range(cols + 1):
            a, b, cc, d = pts[r][c], pts[r][c + 1], pts[r + 1][c + 1], pts[r + 1][c]
            for tri in ((a, b, cc), (a, cc, d)) if (r + c) % 2 == 0 else ((a, b, d), (b, cc, d)):
                cy = sum(p[1] for p in tri) / 3
                cx = sum(p[0] for p in tri) / 3
                t = max(0, min(1, 0.7 * cy / h + 0.3 * cx / w))
                colour = shade(mix(top, bottom, t), rnd.uniform(-0.12, 0.1))
                ps = " ".join(f"{f(x)},{f(y)}" for x, y in tri)
                body.append(f'<polygon points="{ps}" fill="{colour}" stroke="{colour}" stroke-width="1"/>')
    return [], body


def polka(w, h, rnd):
    body = [f'<rect width="{w}" height="{h}" fill="#8a2350"/>']
    gap = 72 if w > 500 else 48
    for row, y in enumerate(range(0, h + gap, gap)):
        off = gap / 2 if row % 2 else 0
        for x in range(0, w + gap, gap):
            body.append(f'<circle cx="{f(x + off)}" cy="{y}" r="{f(gap * 0.2)}" fill="#b04a7a"/>')
    d, r = vignette(w, h, 0.3)
    return [d], body + [r]


def chevron(w, h, rnd):
    # Oak parquet laid in chevrons: columns of slanted planks, leaning the other way
    # in every other column.
    # Seams are the dark floor showing between slightly smaller planks (strokes cost more).
    body = [f'<rect width="{w}" height="{h}" fill="#5a3f24"/>']
    cw, ph = (135, 46) if w > 500 else (80, 28)
    rise = cw * 0.55
    for c in range(int(w / cw) + 1):
        x = c * cw
        up = c % 2 == 0
        y = -rise - ph
        while y < h + ph:
            a = (x, y + (rise if up else 0))
            b = (x + cw, y + (0 if up else rise))
            gap = 1.6
            pts = [(a[0] + gap, a[1] + gap), (b[0] - gap, b[1] + gap), (b[0] - gap, b[1] + ph - gap),
                   (a[0] + gap, a[1] + ph - gap)]
            colour = shade("#9a774f", rnd.uniform(-0.14, 0.12))
            ps = " ".join(f"{f(px)},{f(py)}" for px, py in pts)
            body.append(f'<polygon points="{ps}" fill="{colour}"/>')
            y += ph
    d, r = vignette(w, h, 0.3)
    return [d], body + [r]


def marble(w, h, rnd):
    defs = [linear("base", [(0, "#6b7874"), (0.5, "#7a8682"), (1, "#5e6b67")], x2=1, y2=1)]
    body = [f'<rect width="{w}" height="{h}" fill="url(#base)"/>']
    for _ in range(int(24 * (w * h) / (1080 * 1920)) + 6):
        x, y = rnd.uniform(-0.2 * w, w), rnd.uniform(-0.1 * h, h)
        d = f"M{f(x)} {f(y)}"
        for _ in range(rnd.randint(3, 6)):
            x2, y2 = x + rnd.uniform(80, 320), y + rnd.uniform(-140, 220)
            d += (f" C{f(x + rnd.uniform(0, 160))} {f(y + rnd.uniform(-120, 120))} "
                  f"{f(x2 - rnd.uniform(0, 160))} {f(y2 + rnd.uniform(-120, 120))} {f(x2)} {f(y2)}")
            x, y = x2, y2
        colour = rnd.choice(["#e4ebe8", "#d0d9d5", "#4e5a57"])
        # Faint veins: nothing on the picture may pass for a connector line.
        body.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f(rnd.uniform(1, 4))}" '
                    f'stroke-opacity="{f(rnd.uniform(0.08, 0.22))}" stroke-linecap="round"/>')
    for _ in range(int(w * h / 30000)):
        body.append(f'<ellipse cx="{f(rnd.uniform(0, w))}" cy="{f(rnd.uniform(0, h))}" rx="{f(rnd.uniform(40, 160))}" '
                    f'ry="{f(rnd.uniform(30, 100))}" fill="{rnd.choice(["#ffffff", "#3c4744"])}" '
                    f'fill-opacity="{f(rnd.uniform(0.03, 0.07))}"/>')
    return defs, body


def mountains(w, h, rnd):
    defs = [linear("base", [(0, "#3b4f85"), (0.55, "#7b6e9c"), (1, "#c98b78")])]
    body = [f'<rect width="{w}" height="{h}" fill="url(#base)"/>']
    layers = ["#6d6493", "#594f80", "#453d6b", "#342e57", "#262243"]
    for i, colour in enumerate(layers):
        base = h * (0.35 + i * 0.13)
        x, pts = 0.0, [f"0,{h}"]
        y = base
        while x <= w + 60:
            pts.append(f"{f(x)},{f(y)}")
            x += rnd.uniform(40, 110)
            y = max(base - h * 0.12, min(base + h * 0.05, y + rnd.uniform(-70, 70)))
        pts.append(f"{f(w + 60)},{h}")
        body.append(f'<polygon points="{" ".join(pts)}" fill="{colour}"/>')
    return defs, body


def honeycomb(w, h, rnd):
    body = [f'<rect width="{w}" height="{h}" fill="#a96e1c"/>']
    r = 56 if w > 500 else 36
    dx, dy = r * 1.5, r * math.sqrt(3)
    col = 0
    x = 0.0
    while x < w + r:
        y = -dy / 2 if col % 2 else 0.0
        while y < h + dy:
            pts = " ".join(f"{f(x + r * 0.92 * math.cos(math.radians(60 * k)))},"
                           f"{f(y + r * 0.92 * math.sin(math.radians(60 * k)))}" for k in range(6))
            fill = shade("#b47a22", rnd.uniform(-0.12, 0.1))
            body.append(f'<polygon points="{pts}" fill="{fill}" stroke="#7d4f10" stroke-width="{f(r * 0.1)}"/>')
            y += dy
        x += dx
        col += 1
    d, rr = vignette(w, h, 0.3)
    return [d], body + [rr]


DESIGNS = [kraft_paper, wood_planks, sky, sunset, chalkboard, denim, waves, night, forest, low_poly, polka,
           chevron, marble, mountains, honeycomb]


def svg(design, canvas, size, seed, title):
    w, h = canvas
    defs, body = design(w, h, random.Random(seed))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
            f'viewBox="0 0 {w} {h}">\n<title>{title}</title>\n'
            f'<defs>{"".join(defs)}</defs>\n' + "\n".join(body) + "\n</svg>\n")


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "backgrounds")
    os.makedirs(out, exist_ok=True)
    for index, (name, design) in enumerate(zip(NAMES, DESIGNS)):
        title = design.__name__.replace("_", " ")
        with open(os.path.join(out, f"background_{name}.svg"), "w") as fh:
            fh.write(svg(design, FULL, FULL, 1000 + index, title))
        with open(os.path.join(out, f"background_{name}_thumb.svg"), "w") as fh:
            fh.write(svg(design, THUMB_CANVAS, (THUMB_SIZE, THUMB_SIZE), 2000 + index, title))


if __name__ == "__main__":
    main()
