"""The connect-the-dots figures: their dots and the pictures revealed when they are joined.

Each figure is drawn on a 600x600 grid. Its chains of dots are written, in joining order, to
content/art/dots/figurler.txt, which the game reads to place the dots; the picture is drawn
from the very same points, so the joined lines always lie on its outline. The two
constellations use the real positions of their stars (right ascension and declination,
projected flat about the middle of the figure), so a child who learns them here finds them in
the night sky; only Orion's belt is drawn wider than it is, or its three stars would sit under
one fingertip.

No two dots of a figure come closer than MIN_GAP pixels, across or down (the game draws a
figure a fifth larger than its grid, and a child's finger takes a dot in a square about 73 of
these pixels wide), so two dots' touch areas never overlap; make_dots refuses a figure that
breaks this.
"""
import math
import os

from svgkit import *  # noqa: F401,F403

S = 600          # every figure picture is S x S reference pixels
MIN_GAP = 74     # least distance between two dots of a figure, the larger of across and down
FIGURES = []     # (key, picture name, chains, what it shows); key = the title's text key


def _r(pts):
    return [(round(x, 1), round(y, 1)) for x, y in pts]


# ---------------------------------------------------------------- rocket
def rocket_chains():
    body = [(300, 30), (390, 150), (390, 330), (480, 450), (380, 420), (220, 420), (120, 450), (210, 330),
            (210, 150), (300, 30)]
    flame = [(250, 510), (300, 590), (350, 510)]
    return [body, flame]


def rocket_picture(ch):
    body, flame = ch
    (lx, ly), (tx, ty), (rx, ry) = flame
    fin_r = path("M390 330L480 450L380 420Z", "kirmizi")
    fin_l = path("M210 330L120 450L220 420Z", "kirmizi")
    hull = path("M300 30C345 65 390 110 390 150L390 330L380 420H220L210 330L210 150C210 110 255 65 300 30Z", "beyaz")
    nose = path("M300 30C345 65 383 104 390 150H210C217 104 255 65 300 30Z", "kirmizi")
    # the flame leaves the hull's bottom and its edges run along the flame's two joined lines
    fl = [path(f"M236 420Q{lx - 8} 470 {lx} {ly}L{tx} {ty}L{rx} {ry}Q{rx + 8} 470 364 420Z", "turuncu"),
          path(f"M262 420Q262 480 300 540Q338 480 338 420Z", "sari", None)]
    window = [circle(300, 230, 48, "camgobegi"), circle(300, 230, 34, None, "cizgi", dw()),
              path("M274 216C280 202 292 194 306 192", None, "beyaz", 8, opacity=0.6)]
    stripe = [rect(226, 352, 148, 22, 10, "mavi", "cizgi", dw())]
    shade = [path("M346 160L356 330L350 414H326L332 330L324 160Z", "golge", None, opacity=0.12)]
    return fl + [fin_r, fin_l, hull, nose] + shade + window + stripe


# ---------------------------------------------------------------- star
def star_chains():
    pts = star_pts(300, 318, 270, 112, 5, -90)
    return [pts + [pts[0]]]


def star_picture(ch):
    return [path(rounded_star(300, 318, 270, 112, 5, -90, 0.08), "sari"),
            path(rounded_star(300, 318, 200, 84, 5, -90, 0.1), "gunes_acik", None, opacity=0.5),
            ellipse(262, 300, 16, 20, "cizgi", None), ellipse(338, 300, 16, 20, "cizgi", None),
            circle(268, 292, 6, "beyaz", None), circle(344, 292, 6, "beyaz", None),
            ellipse(232, 340, 18, 11, "yanak", None, opacity=0.7), ellipse(368, 340, 18, 11, "yanak", None, opacity=0.7),
            path("M270 352C286 376 314 376 330 352", None, "cizgi", ow())]


# ---------------------------------------------------------------- crescent Moon
MOON_OUT = (300, 300, 250)       # the lit outer rim
MOON_IN_X = 420                  # centre of the dark disc that cuts the crescent


def moon_chains():
    cx, cy, R = MOON_OUT
    top_a, bottom_a = -62, 62
    outer = [(cx + R * math.cos(math.radians(a)), cy + R * math.sin(math.radians(a)))
             for a in (top_a, -110, -150, 180, 150, 110, bottom_a)]
    tx, ty = outer[0]
    r_in = math.hypot(tx - MOON_IN_X, ty - cy)
    # the inner rim runs from the bottom tip back up to the top tip through its leftmost point
    a_top = math.degrees(math.atan2(ty - cy, tx - MOON_IN_X)) % 360      # about 270
    a_bottom = 360 - a_top                                               # about 90
    inner = []
    for k in range(1, 4):
        a = math.radians(a_bottom + (a_top - a_bottom) * k / 4)
        inner.append((MOON_IN_X + r_in * math.cos(a), cy + r_in * math.sin(a)))
    return [outer + inner + [outer[0]]]


def moon_picture(ch):
    cx, cy, R = MOON_OUT
    pts = ch[0]
    tx, ty = pts[0]
    bx, by = pts[6]
    r_in = math.hypot(tx - MOON_IN_X, ty - cy)
    shape = f"M{f(tx)} {f(ty)}A{f(R)} {f(R)} 0 1 0 {f(bx)} {f(by)}A{f(r_in)} {f(r_in)} 0 0 1 {f(tx)} {f(ty)}Z"
    return [path(shape, "ay"),
            circle(170, 200, 26, "ay_koyu", None, opacity=0.7), circle(140, 330, 18, "ay_koyu", None, opacity=0.7),
            circle(210, 440, 22, "ay_koyu", None, opacity=0.7),
            path(shape, None, "cizgi"),
            # a sleepy, smiling face on the inside of the crescent
            path("M150 262C160 274 176 274 186 262", None, "cizgi", ow()),
            ellipse(150, 300, 14, 9, "yanak", None, opacity=0.7),
            path("M156 330C168 348 188 350 200 338", None, "cizgi", ow())]


# ---------------------------------------------------------------- Saturn
SAT = (300, 300, 120, 285, 110, -14)   # centre, planet radius, ring radii, ring tilt


def saturn_chains():
    cx, cy, r, rx, ry, tilt = SAT
    # six dots on each, turned so that no ring dot lands beside a planet dot
    planet = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(-75, 285, 60)]
    planet.append(planet[0])
    t = math.radians(tilt)
    ring = []
    for a in range(180, 540, 60):
        ex, ey = rx * math.cos(math.radians(a)), ry * math.sin(math.radians(a))
        ring.append((cx + ex * math.cos(t) - ey * math.sin(t), cy + ex * math.sin(t) + ey * math.cos(t)))
    ring.append(ring[0])
    return [planet, ring]


def saturn_picture(ch):
    cx, cy, r, rx, ry, tilt = SAT
    rot = f"rotate({tilt} {cx} {cy})"
    back = [path(ring_half(cx, cy, rx + 20, ry + 6, 54, True), "halka"),
            path(ring_half(cx, cy, rx - 10, ry - 4, 10, True), "halka_acik", None, opacity=0.8)]
    front = [path(ring_half(cx, cy, rx + 20, ry + 6, 54, False), "halka"),
             path(ring_half(cx, cy, rx - 10, ry - 4, 10, False), "halka_acik", None, opacity=0.8)]
    body = [circle(cx, cy, r, "saturn", None)]
    for i, (y1, y2) in enumerate([(170, 200), (232, 252), (338, 360), (392, 420)]):
        body.append(path(band(cx, cy, r, y1, y2, 6, i), "saturn_koyu", None, opacity=0.6))
    body += [path(crescent(cx, cy, r, 0.2), "golge", None, opacity=0.16),
             ellipse(cx - r * 0.42, cy - r * 0.45, r * 0.2, r * 0.11, "beyaz", None, opacity=0.45,
                     extra=f'transform="rotate(-40 {f(cx - r * 0.42)} {f(cy - r * 0.45)})"'),
             circle(cx, cy, r, None, "cizgi")]
    return [g(back, rot), g(body, rot), g(front, rot)]


# ---------------------------------------------------------------- constellations
def sky(stars, centre_ra, centre_dec, scale, ox, oy):
    """Stars (right ascension in hours, declination in degrees) on the grid: east to the left,
    as the sky looks when one faces it, north up."""
    k = math.cos(math.radians(centre_dec))
    out = {}
    for name, (ra, dec) in stars.items():
        out[name] = (ox - (ra - centre_ra) * 15 * k * scale, oy - (dec - centre_dec) * scale)
    return out


# The seven bright stars of the Big Dipper, the bright part of Büyük Ayı.
BUYUK_AYI = {"Dubhe": (11.062, 61.75), "Merak": (11.031, 56.38), "Phecda": (11.897, 53.69),
             "Megrez": (12.257, 57.03), "Alioth": (12.900, 55.96), "Mizar": (13.399, 54.93),
             "Alkaid": (13.792, 49.31)}


def big_dipper_stars():
    return sky(BUYUK_AYI, 12.43, 55.5, 22.3, 272, 300)


def big_dipper_chains():
    s = big_dipper_stars()
    return [[s[n] for n in ("Alkaid", "Mizar", "Alioth", "Megrez", "Dubhe", "Merak", "Phecda", "Megrez")]]


def glow(x, y, big):
    r = 30 if big else 22
    return [circle(x, y, r, "sari", None, opacity=0.22), circle(x, y, r * 0.55, "krem", None, opacity=0.5)]


def big_dipper_picture(ch):
    s = big_dipper_stars()
    # A friendly bear around the stars: its back is the bowl, its tail the handle.
    hx, hy = s["Dubhe"][0] + 6, s["Dubhe"][1] + 92       # the head, under the bowl's west end
    bx, by = (s["Megrez"][0] + s["Merak"][0]) / 2, (s["Megrez"][1] + s["Merak"][1]) / 2 + 40
    bear = [path(f"M{f(s['Megrez'][0] - 40)} {f(by + 10)}C{f(s['Alioth'][0])} {f(by - 10)} {f(s['Mizar'][0])} "
                 f"{f(s['Mizar'][1] + 10)} {f(s['Alkaid'][0] - 10)} {f(s['Alkaid'][1] + 6)}", None, "mor", 26, opacity=0.55),
            ellipse(bx, by, 150, 96, "mor", None, opacity=0.55),
            ellipse(bx - 96, by + 96, 30, 56, "mor", None, opacity=0.55),
            ellipse(bx + 96, by + 96, 30, 56, "mor", None, opacity=0.55),
            circle(hx, hy, 50, "mor", None, opacity=0.55),
            circle(hx - 30, hy - 42, 17, "mor", None, opacity=0.55),
            circle(hx + 28, hy - 42, 17, "mor", None, opacity=0.55),
            ellipse(hx + 38, hy + 12, 15, 11, "pembe", None, opacity=0.7),
            circle(hx + 8, hy - 10, 7, "krem", None),
            path(f"M{f(hx + 4)} {f(hy + 24)}C{f(hx + 14)} {f(hy + 32)} {f(hx + 28)} {f(hy + 30)} {f(hx + 36)} {f(hy + 22)}",
                 None, "krem", 5, opacity=0.9)]
    stars = []
    for x, y in s.values():
        stars += glow(x, y, True)
    return bear + stars


# Orion, the hunter: shoulders, belt, feet and head.
ORION = {"Betelgeuse": (5.919, 7.41), "Bellatrix": (5.419, 6.35), "Meissa": (5.585, 9.93),
         "Alnitak": (5.679, -1.94), "Alnilam": (5.604, -1.20), "Mintaka": (5.533, -0.30),
         "Saiph": (5.796, -9.67), "Rigel": (5.242, -8.20)}


ORION_BELT_SPREAD = 3.5     # the belt's end stars, this many times farther from its middle one


def orion_stars():
    s = sky(ORION, 5.60, 0.0, 24, 300, 330)
    bx, by = s["Alnilam"]
    for name in ("Alnitak", "Mintaka"):
        x, y = s[name]
        s[name] = (bx + (x - bx) * ORION_BELT_SPREAD, by + (y - by) * ORION_BELT_SPREAD)
    return s


def orion_chains():
    s = orion_stars()
    return [[s[n] for n in ("Betelgeuse", "Bellatrix", "Mintaka", "Rigel", "Saiph", "Alnitak", "Betelgeuse")],
            [s[n] for n in ("Alnitak", "Alnilam", "Mintaka")],
            [s[n] for n in ("Betelgeuse", "Meissa", "Bellatrix")]]


def orion_picture(ch):
    s = orion_stars()
    bx, by = s["Alnilam"]
    hx, hy = s["Meissa"]
    lx, ly = s["Betelgeuse"]
    rx, ry = s["Bellatrix"]
    hunter = [
        # club raised over the head (east side), shield held out on the west side
        path(f"M{f(lx - 6)} {f(ly)}L{f(lx - 50)} {f(ly - 70)}", None, "mor", 24, opacity=0.55),
        ellipse(lx - 56, ly - 100, 22, 38, "kahve", None, opacity=0.6),
        path(f"M{f(rx + 6)} {f(ry)}L{f(rx + 60)} {f(ry - 10)}", None, "mor", 22, opacity=0.55),
        path(f"M{f(rx + 70)} {f(ry - 90)}C{f(rx + 110)} {f(ry - 40)} {f(rx + 110)} {f(ry + 40)} {f(rx + 70)} {f(ry + 90)}",
             None, "turuncu", 14, opacity=0.6),
        # body from the shoulders to the belt, a tunic and legs to the feet
        path(f"M{f(lx)} {f(ly)}L{f(rx)} {f(ry)}L{f(s['Mintaka'][0] + 8)} {f(s['Mintaka'][1])}"
             f"L{f(s['Alnitak'][0] - 8)} {f(s['Alnitak'][1])}Z", "mor", None, opacity=0.55),
        path(f"M{f(s['Alnitak'][0] - 10)} {f(s['Alnitak'][1])}L{f(s['Mintaka'][0] + 10)} {f(s['Mintaka'][1])}"
             f"L{f(bx + 60)} {f(by + 90)}L{f(bx - 60)} {f(by + 90)}Z", "mor", None, opacity=0.45),
        path(f"M{f(bx - 24)} {f(by + 80)}L{f(s['Saiph'][0])} {f(s['Saiph'][1])}", None, "mor", 22, opacity=0.55),
        path(f"M{f(bx + 24)} {f(by + 80)}L{f(s['Rigel'][0])} {f(s['Rigel'][1])}", None, "mor", 22, opacity=0.55),
        rect(s["Alnitak"][0] - 16, by - 14, s["Mintaka"][0] - s["Alnitak"][0] + 32, 24, 10, "sari", None, opacity=0.5),
        circle(hx, hy + 6, 34, "mor", None, opacity=0.55),
        circle(hx - 10, hy, 5, "krem", None), circle(hx + 10, hy, 5, "krem", None),
        path(f"M{f(hx - 10)} {f(hy + 16)}C{f(hx - 4)} {f(hy + 22)} {f(hx + 4)} {f(hy + 22)} {f(hx + 10)} {f(hy + 16)}",
             None, "krem", 4),
    ]
    stars = []
    for name, (x, y) in s.items():
        stars += glow(x, y, name in ("Betelgeuse", "Rigel"))
    return hunter + stars


FIGURE_DEFS = [
    ("NoktaRoket", "roket", rocket_chains, rocket_picture, "rocket with its flame"),
    ("NoktaYildiz", "yildiz", star_chains, star_picture, "smiling five-pointed star"),
    ("NoktaAy", "ay", moon_chains, moon_picture, "crescent Moon with a sleepy face"),
    ("NoktaSaturn", "saturn", saturn_chains, saturn_picture, "Saturn with its ring"),
    ("NoktaBuyukAyi", "buyuk_ayi", big_dipper_chains, big_dipper_picture,
     "Büyük Ayı: the seven stars of the Big Dipper with a friendly bear around them"),
    ("NoktaOrion", "orion", orion_chains, orion_picture, "Orion: shoulders, belt, feet and head, with the hunter"),
]


def make_dots(add, notes, art_dir):
    notes["dots"] = ("nokta_yan is the ordinary dot, nokta_son the dot to touch next. Each connect-the-dots figure is "
                     "a 600x600 picture revealed when its dots are joined; its chains of dots, in joining order and "
                     "in the picture's pixels (y down), are in dots/figurler.txt. The title is a text label.")
    rows = ["# Connect-the-dots figures, written by tools/art/art_dots.py from the same points as the pictures.",
            "# title key<TAB>picture|chain|chain...   a chain is x,y points in the picture's pixels (y down),",
            "# in joining order; the title's text and voice are under the key in texts/noktalar.tsv."]
    for key, name, chains_fn, picture_fn, what in FIGURE_DEFS:
        chains = [_r(c) for c in chains_fn()]
        dots = sorted({p for c in chains for p in c})
        near = min(((max(abs(a[0] - b[0]), abs(a[1] - b[1])), a, b) for i, a in enumerate(dots) for b in dots[i + 1:]))
        if near[0] < MIN_GAP:
            raise SystemExit(f"dots/{name}: dots {near[1]} and {near[2]} are {near[0]:.1f} px apart, under {MIN_GAP}")
        add(f"dots/{name}.svg", svg(S, S, picture_fn(chains)), what)
        rows.append(f"{key}\tart/dots/{name}.svg|" + "|".join(" ".join(f"{f(x)},{f(y)}" for x, y in c) for c in chains))
    os.makedirs(os.path.join(art_dir, "dots"), exist_ok=True)
    with open(os.path.join(art_dir, "dots", "figurler.txt"), "w", encoding="utf-8") as fh:
        fh.write("\n".join(rows) + "\n")
