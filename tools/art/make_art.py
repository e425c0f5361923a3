#!/usr/bin/env python3
"""Writes the game's picture kit into content/art/ and its catalogue, KATALOG.md.

Run from anywhere: python3 tools/art/make_art.py. The output is committed, so the game and
its tests need no Python; run this again after changing a picture and commit both.
Every picture is drawn on a grid of reference pixels (a 1920x1080 screen): drawn at its own
size on such a screen, every outline is OUTLINE pixels wide.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import *  # noqa: E402,F401,F403
import svgkit  # noqa: E402
import art_dots  # noqa: E402
import art_dress_up  # noqa: E402
import art_flight  # noqa: E402
import art_jigsaw  # noqa: E402
from art_rover import make_rover  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(ROOT, "content", "art")
KIT = {}        # relative path -> (svg text, what it shows)
NOTES = {}      # folder -> how scenes use the pictures of that folder


def add(rel, text, what):
    KIT[rel] = (text, what)


def shine(cx, cy, R):
    """The highlight and shadow every round body shares, so all planets are lit alike."""
    return [path(crescent(cx, cy, R, 0.2), "golge", None, opacity=0.16),
            ellipse(cx - R * 0.42, cy - R * 0.45, R * 0.2, R * 0.11, "beyaz", None, opacity=0.45,
                    extra=f'transform="rotate(-40 {f(cx - R * 0.42)} {f(cy - R * 0.45)})"')]


def rim(cx, cy, R):
    return circle(cx, cy, R, None, "cizgi")


# ============================================================ planets
PLANET_SIZE = 400
C = PLANET_SIZE / 2
R = 180


def planet_gunes():
    rays = []
    for i in range(12):
        a = math.radians(i * 30)
        r1, r2, wdt = 150, 196, math.radians(9)
        pts = [(C + math.cos(a - wdt) * r1, C + math.sin(a - wdt) * r1),
               (C + math.cos(a) * r2, C + math.sin(a) * r2),
               (C + math.cos(a + wdt) * r1, C + math.sin(a + wdt) * r1)]
        rays.append(poly(pts, "gunes_koyu" if i % 2 else "turuncu"))
    r = 150
    body = [circle(C, C, r, "gunes", None),
            circle(C, C, r * 0.8, "gunes_acik", None, opacity=0.55),
            path(blob(C + 40, C + 50, 22, 7, 0.2, 3), "gunes_koyu", None, opacity=0.35),
            path(blob(C - 60, C + 30, 14, 7, 0.2, 4), "gunes_koyu", None, opacity=0.35),
            path(blob(C + 55, C - 40, 12, 7, 0.2, 5), "gunes_koyu", None, opacity=0.35)]
    body += shine(C, C, r) + [rim(C, C, r)]
    return svg(PLANET_SIZE, PLANET_SIZE, rays + body)


def craters(specs, fill, alpha=0.45):
    out = []
    for cx, cy, r, seed in specs:
        out.append(path(blob(cx, cy, r, 8, 0.12, seed), fill, None, opacity=alpha))
        out.append(path(blob(cx - r * 0.15, cy - r * 0.15, r * 0.7, 8, 0.1, seed + 1), "beyaz", None,
                        opacity=0.12))
    return out


def rocky(base, dark, specs, extra=()):
    items = [circle(C, C, R, base, None)] + list(extra) + craters(specs, dark)
    items += shine(C, C, R) + [rim(C, C, R)]
    return svg(PLANET_SIZE, PLANET_SIZE, items)


def planet_merkur():
    return rocky("merkur", "merkur_koyu",
                 [(150, 140, 34, 1), (262, 120, 22, 2), (240, 240, 40, 3), (120, 260, 24, 4),
                  (300, 200, 16, 5), (190, 320, 18, 6), (200, 200, 12, 7)])


def planet_ay():
    return rocky("ay", "ay_koyu",
                 [(140, 150, 38, 11), (250, 110, 20, 12), (260, 250, 46, 13), (130, 270, 20, 14),
                  (320, 180, 14, 15), (200, 330, 16, 16), (190, 210, 14, 17)])


def planet_mars():
    ice = path(band(C, C, R, C - R, C - R + 34, 6), "krem", None)
    dust = [path(smooth_closed(inside_circle(blob_points(*p), C, C, R - 2)), "mars_koyu", None, opacity=0.6)
            for p in [(120, 210, 60, 9, 0.3, 21, 34), (280, 250, 50, 9, 0.3, 22, 30), (250, 140, 30, 8, 0.3, 23)]]
    return rocky("mars", "mars_koyu", [(170, 290, 18, 31), (300, 150, 14, 32), (110, 140, 12, 33)],
                 [ice] + dust)


def planet_venus():
    # thick, pale clouds hide the ground: soft swirls instead of stripes
    items = [circle(C, C, R, "venus", None),
             path(band(C, C, R, 120, 160, 16, 0.5), "venus_koyu", None, opacity=0.35),
             path(band(C, C, R, 250, 280, 14, 2.0), "venus_koyu", None, opacity=0.35)]
    for x, y, w, a in [(150, 110, 70, 0.55), (240, 200, 90, 0.5), (140, 300, 60, 0.5), (290, 300, 40, 0.45)]:
        items.append(path(f"M{x - w} {y}C{x - w / 2} {y - 26} {x + w / 2} {y + 26} {x + w} {y}",
                          None, "krem", 14, opacity=a))
    items += shine(C, C, R) + [rim(C, C, R)]
    return svg(PLANET_SIZE, PLANET_SIZE, items)


def planet_dunya():
    items = [circle(C, C, R, "dunya_deniz", None)]
    lands = [(130, 150, 70, 10, 0.35, 41, 55), (280, 250, 62, 10, 0.35, 42, 80), (250, 95, 40, 8, 0.3, 43, 26),
             (120, 300, 30, 8, 0.3, 44)]
    for p in lands:
        items.append(path(smooth_closed(inside_circle(blob_points(*p), C, C, R - 2)), "dunya_kara", "cizgi", dw()))
    items.append(path(band(C, C, R, C - R, C - R + 26, 5), "beyaz", None))
    items.append(path(band(C, C, R, C + R - 22, C + R, 5), "beyaz", None))
    for x, y, s in [(190, 200, 1), (300, 150, 0.8), (110, 230, 0.7)]:
        items.append(path(blob(x, y, 30 * s, 7, 0.15, 50 + int(x), 12 * s), "bulut", None, opacity=0.85))
    items += shine(C, C, R) + [rim(C, C, R)]
    return svg(PLANET_SIZE, PLANET_SIZE, items)


def gas_bands(base, colours, spot=None):
    items = [circle(C, C, R, base, None)]
    y = C - R
    for i, (h, c, a) in enumerate(colours):
        if c:
            items.append(path(band(C, C, R, max(y, C - R), min(y + h, C + R), 8, i * 1.3), c, None, opacity=a))
        y += h
    if spot:
        items += spot
    items += shine(C, C, R) + [rim(C, C, R)]
    return items


def planet_jupiter():
    b = [(40, "jupiter_acik", 1), (36, "jupiter_koyu", 0.8), (30, None, 1), (44, "jupiter_koyu", 1),
         (40, "jupiter_acik", 1), (40, "jupiter_koyu", 0.7), (30, None, 1), (40, "jupiter_koyu", 1),
         (40, "jupiter_acik", 1), (40, "jupiter_koyu", 0.8)]
    spot = [ellipse(255, 252, 42, 24, "jupiter_leke", "cizgi", dw()),
            ellipse(250, 248, 22, 11, "beyaz", None, opacity=0.3)]
    return svg(PLANET_SIZE, PLANET_SIZE, gas_bands("jupiter", b, spot))


def planet_saturn():
    w, h = 560, 400
    cx, cy, r = w / 2, h / 2, 150
    tilt = f"rotate(-14 {f(cx)} {f(cy)})"
    back = [path(ring_half(cx, cy, 270, 70, 56, True), "halka", "cizgi"),
            path(ring_half(cx, cy, 240, 62, 10, True), "halka_acik", None, opacity=0.8)]
    front = [path(ring_half(cx, cy, 270, 70, 56, False), "halka", "cizgi"),
             path(ring_half(cx, cy, 240, 62, 10, False), "halka_acik", None, opacity=0.8)]
    body = [circle(cx, cy, r, "saturn", None)]
    for i, (y1, y2) in enumerate([(70, 100), (130, 150), (240, 262), (290, 320)]):
        body.append(path(band(cx, cy, r, y1, y2, 6, i), "saturn_koyu", None, opacity=0.6))
    body += shine(cx, cy, r) + [rim(cx, cy, r)]
    return svg(w, h, [g(back, tilt), g(body, tilt), g(front, tilt)])


def planet_uranus():
    items = [circle(C, C, R, "uranus", None),
             path(band(C, C, R, 150, 190, 4), "uranus_koyu", None, opacity=0.4),
             path(band(C, C, R, 240, 262, 4), "uranus_koyu", None, opacity=0.3)]
    items += shine(C, C, R) + [rim(C, C, R)]
    # Uranus lies on its side: its faint ring stands upright
    ring = [ellipse(C, C, 34, 196, None, "beyaz", 6, opacity=0.55)]
    return svg(PLANET_SIZE, PLANET_SIZE, items + ring)


def planet_neptun():
    items = gas_bands("neptun", [(70, "neptun_acik", 0.5), (60, None, 1), (40, "neptun_koyu", 0.7), (80, None, 1),
                                 (40, "neptun_koyu", 0.6), (70, None, 1), (40, "neptun_acik", 0.4)],
                      [ellipse(150, 230, 34, 18, "neptun_koyu", "cizgi", dw()),
                       path("M230 130C260 122 290 126 310 136", None, "beyaz", 8, opacity=0.7),
                       path("M120 300C150 292 180 294 196 302", None, "beyaz", 8, opacity=0.7)])
    return svg(PLANET_SIZE, PLANET_SIZE, items)


def planet_pluton():
    heart = ("M245 235C220 205 200 218 205 240C210 265 245 285 262 300"
             "C280 280 310 262 312 238C314 214 290 206 268 226C262 232 252 240 245 235Z")
    return rocky("pluton", "pluton_koyu", [(140, 140, 24, 61), (130, 250, 18, 62), (230, 110, 14, 63)],
                 [path(heart, "pluton_kalp", None)])


def planet_yildizlar():
    # a little constellation of bright stars standing for all the stars of the sky
    stars = [(200, 190, 80), (90, 100, 42), (320, 90, 36), (320, 300, 46), (90, 310, 34)]
    items = [circle(C, C, 190, "gece3", None, opacity=0.55)]
    items += [line(200, 190, x, y, "krem", 6, opacity=0.5) for _, (x, y, _) in zip(range(5), stars[1:])]
    for i, (x, y, r) in enumerate(stars):
        items.append(path(rounded_star(x, y, r), "sari" if i == 0 else "gunes_acik", "cizgi"))
        items.append(ellipse(x - r * 0.18, y - r * 0.22, r * 0.16, r * 0.1, "beyaz", None, opacity=0.6))
    return svg(PLANET_SIZE, PLANET_SIZE, items)


PLANETS = {  # planet key -> (file name, picture)
    "GÜNEŞ": ("gunes", planet_gunes), "MERKÜR": ("merkur", planet_merkur), "VENÜS": ("venus", planet_venus),
    "DÜNYA": ("dunya", planet_dunya), "AY": ("ay", planet_ay), "MARS": ("mars", planet_mars),
    "JÜPİTER": ("jupiter", planet_jupiter), "SATÜRN": ("saturn", planet_saturn), "URANÜS": ("uranus", planet_uranus),
    "NEPTÜN": ("neptun", planet_neptun), "PLÜTON": ("pluton", planet_pluton),
    "YILDIZLAR": ("yildizlar", planet_yildizlar),
}


PLANETS_BY_FILE = {}


def make_planets():
    NOTES["planets"] = ("One picture per planet key, 400x400 (Satürn 560x400 for its rings). Used by the menu "
                        "carousel, the hub, the learn game, the memory cards' planet pair and the jigsaw.")
    for key, (name, fn) in PLANETS.items():
        PLANETS_BY_FILE[name] = fn
        add(f"planets/{name}.svg", fn(), f"{key}")



# ============================================================ medals
def medal(planet_fn_name):
    w = 200
    items = [path("M70 10L100 60L130 10Z", "kirmizi", "cizgi"),
             path("M40 10L85 80L115 80L160 10L130 10L100 55L70 10Z", "mavi", "cizgi"),
             circle(100, 120, 72, "turuncu", "cizgi"),
             circle(100, 120, 60, "sari", "cizgi", dw())]
    for i in range(16):
        a = math.radians(i * 22.5)
        items.append(circle(100 + math.cos(a) * 66, 120 + math.sin(a) * 66, 2.5, "krem", None))
    if planet_fn_name:
        # the planet's own picture, shrunk into the medal's face
        inner = PLANETS_BY_FILE[planet_fn_name]()
        vb = inner.split('viewBox="')[1].split('"')[0].split()
        iw, ih = float(vb[2]), float(vb[3])
        k = 96 / max(iw, ih)
        body = inner[inner.index(">") + 1:inner.rindex("</svg>")]
        set_scale(1)
        items.append(g([body], f"translate({f(100 - iw * k / 2)} {f(120 - ih * k / 2)}) scale({f(k)})"))
    else:
        items.append(path(rounded_star(100, 120, 40), "krem", "cizgi", dw(), opacity=0.7))
    return svg(w, w, items)


def make_medals():
    NOTES["medals"] = ("A medal for every planet key (200x200): ribbon, golden disc and the planet inside. "
                       "madalyon_bos.svg is the empty slot of the medals board.")
    for key, (name, _) in PLANETS.items():
        add(f"medals/madalyon_{name}.svg", medal(name), f"medal of {key}")
    empty = svg(200, 200, [circle(100, 120, 72, "gece3", "krem", dw(), opacity=0.8),
                           path(rounded_star(100, 120, 40), None, "krem", dw(), opacity=0.6)])
    add("medals/madalyon_bos.svg", empty, "empty medal slot of the medals board")


# ============================================================ narrator
# Every part of the narrator shares one 240x280 grid, so parts stack exactly on one another.
PW, PH = 240, 280


def pofito_body():
    items = [
        # antennae with glowing tips
        path("M96 62C88 40 78 28 66 20", None, "cizgi", ow() + 4), path("M96 62C88 40 78 28 66 20", None, "pofito_koyu", 4),
        path("M144 62C152 40 162 28 174 20", None, "cizgi", ow() + 4), path("M144 62C152 40 162 28 174 20", None, "pofito_koyu", 4),
        circle(64, 18, 13, "sari"), circle(176, 18, 13, "sari"),
        circle(60, 14, 4, "beyaz", None), circle(172, 14, 4, "beyaz", None),
        # feet and arms behind the body
        ellipse(88, 252, 30, 18, "pofito_koyu"), ellipse(152, 252, 30, 18, "pofito_koyu"),
        path("M40 150C18 150 12 176 24 190C34 200 50 188 52 172Z", "pofito_koyu"),
        path("M200 150C222 150 228 176 216 190C206 200 190 188 188 172Z", "pofito_koyu"),
        # round body and belly
        path("M120 54C180 54 206 100 206 156C206 214 170 248 120 248C70 248 34 214 34 156C34 100 60 54 120 54Z",
             "pofito"),
        ellipse(120, 196, 56, 42, "pofito_karin", None),
        path("M64 100C70 80 88 68 106 66", None, "beyaz", 8, opacity=0.35),
        # cheeks
        ellipse(72, 168, 16, 10, "yanak", None, opacity=0.7), ellipse(168, 168, 16, 10, "yanak", None, opacity=0.7),
        # a star on the belly
        path(rounded_star(120, 204, 18), "sari", "cizgi", dw()),
    ]
    return svg(PW, PH, items)


def pofito_tail():
    return svg(PW, PH, [path("M190 220C220 226 236 206 228 188C222 176 206 180 210 192", None, "cizgi", ow() + 10),
                        path("M190 220C220 226 236 206 228 188C222 176 206 180 210 192", None, "pofito_koyu", 10),
                        path(rounded_star(212, 186, 12), "sari", "cizgi", dw())])


def pofito_eyes(open_):
    if open_:
        eye = lambda x: [ellipse(x, 128, 22, 26, "beyaz"), circle(x + 3, 132, 13, "cizgi", None),
                         circle(x + 8, 125, 5, "beyaz", None), circle(x - 1, 138, 2.5, "beyaz", None)]
        return svg(PW, PH, eye(92) + eye(148))
    lid = lambda x: [path(f"M{x - 20} 130C{x - 10} 142 {x + 10} 142 {x + 20} 130", None, "cizgi", ow())]
    return svg(PW, PH, lid(92) + lid(148))


def pofito_mouth(n):
    shapes = {
        0: [path("M104 168C112 178 128 178 136 168", None, "cizgi", ow())],
        1: [path("M104 166C108 184 132 184 136 166Z", "agiz"), ellipse(120, 178, 9, 4, "pembe", None)],
        2: [ellipse(120, 174, 13, 12, "agiz"), ellipse(120, 180, 8, 4, "pembe", None)],
        3: [path("M100 164C104 190 136 190 140 164C128 170 112 170 100 164Z", "agiz"),
            ellipse(120, 180, 10, 4, "pembe", None)],
    }
    return svg(PW, PH, shapes[n])


def pofito_whole():
    parts = []
    for s in (pofito_tail(), pofito_body(), pofito_eyes(True), pofito_mouth(0)):
        parts.append(s[s.index(">") + 1:s.rindex("</svg>")])
    return svg(PW, PH, parts)


def make_pofito():
    NOTES["pofito"] = ("The narrator, on one 240x280 grid: draw govde, then goz_* and dudak_* at the same place and "
                       "size. kuyruk is the tail object (drawn behind the body). dudak_0 is the closed mouth. "
                       "pofito.svg is the whole figure in one picture (icons, the narrator button).")
    add("pofito/govde.svg", pofito_body(), "body, antennae, arms, feet, belly star (no eyes, no mouth)")
    add("pofito/kuyruk.svg", pofito_tail(), "tail")
    add("pofito/goz_acik.svg", pofito_eyes(True), "eyes open")
    add("pofito/goz_kapali.svg", pofito_eyes(False), "eyes closed")
    for i, what in enumerate(["closed mouth (smile)", "mouth half open", "mouth round 'o'", "mouth wide open"]):
        add(f"pofito/dudak_{i}.svg", pofito_mouth(i), what)
    add("pofito/pofito.svg", pofito_whole(), "the whole narrator in one picture")


# ============================================================ user interface
B = 160  # a round button


def button(glyph, colour="mavi", size=B):
    k = size / B
    c = size / 2
    base = [circle(c, c + 6 * k, c - 8 * k, "cizgi", None, opacity=0.35),
            circle(c, c, c - 8 * k, colour),
            path(f"M{f(c - 44 * k)} {f(c - 40 * k)}C{f(c - 30 * k)} {f(c - 56 * k)} {f(c + 10 * k)} {f(c - 60 * k)} {f(c + 28 * k)} {f(c - 50 * k)}",
                 None, "beyaz", 9 * k, opacity=0.35)]
    return svg(size, size, base + [g(glyph, f"translate({f(c)} {f(c)}) scale({f(k)})")])


def W(d, fill="beyaz", sw=None):
    """A glyph drawn in white with the outline, centred on 0,0 of a 160 button."""
    return path(d, fill, "cizgi", sw if sw is not None else 4)


GLYPHS = {
    "geri": ("back to the previous screen", "mavi",
             [W("M-34 0L6 -36L6 -16L34 -16L34 16L6 16L6 36Z")]),
    "ileri": ("next", "mavi", [W("M34 0L-6 -36L-6 -16L-34 -16L-34 16L-6 16L-6 36Z")]),
    "oynat": ("play / continue", "yesil", [W("M-22 -36L38 0L-22 36Z")]),
    "duraklat": ("pause", "turuncu", [W("M-30 -34H-6V34H-30Z"), W("M6 -34H30V34H6Z")]),
    "evet": ("yes / done", "yesil", [W("M-38 2L-14 26L38 -28L28 -38L-14 6L-28 -8Z")]),
    "hayir": ("no / close", "kirmizi", [W("M-34 -24L-24 -34L0 -10L24 -34L34 -24L10 0L34 24L24 34L0 10L-24 34L-34 24L-10 0Z")]),
    "tekrar": ("play again", "turuncu",
               [W("M-30 10A32 32 0 1 0 -20 -24L-34 -36L-32 4L8 2L-6 -12A20 20 0 1 1 -16 10Z")]),
    "ev": ("home / back to the planet", "mor", [W("M0 -38L40 -2H28V34H8V12H-8V34H-28V-2H-40Z")]),
    "oyunlar": ("open the games panel", "pembe",
                [W("M-40 -14C-40 -26 -30 -30 -20 -30H20C30 -30 40 -26 40 -14V14C40 28 30 30 22 30C14 30 10 18 0 18C-10 18 -14 30 -22 30C-30 30 -40 28 -40 14Z"),
                 circle(-20, -4, 8, "cizgi", None), circle(20, -10, 5, "kirmizi", None), circle(28, 0, 5, "sari", None)]),
    "ayarlar": ("settings", "koyu_gri",
                [W("M-8 -40H8L10 -30L20 -26L28 -33L39 -22L32 -14L36 -4L46 -2V14L36 16L32 26L39 34L28 45L20 38"
                   "L10 42L8 52H-8L-10 42L-20 38L-28 45L-39 34L-32 26L-36 16L-46 14V-2L-36 -4L-32 -14L-39 -22L-28 -33L-20 -26L-10 -30Z"
                   .replace("52", "40").replace("45", "33").replace("42", "30").replace("38", "26")),
                 circle(0, 0, 14, "koyu_gri", "cizgi", 4)]),
    "kamera": ("open the photo booth", "turkuaz",
               [W("M-42 -20H-18L-10 -32H10L18 -20H42V32H-42Z"), circle(0, 6, 18, "camgobegi", "cizgi", 4),
                circle(-6, 0, 5, "beyaz", None)]),
    "fotograf_cek": ("take the photo (shutter)", "kirmizi", [circle(0, 0, 36, "beyaz", "cizgi", 4),
                                                            circle(0, 0, 24, "kirmizi", "cizgi", 4)]),
    "kamera_degistir": ("switch camera", "turkuaz",
                        [W("M-40 -8A40 40 0 0 1 28 -30L34 -42L44 -8L10 -12L20 -22A28 28 0 0 0 -28 -8Z"),
                         W("M40 8A40 40 0 0 1 -28 30L-34 42L-44 8L-10 12L-20 22A28 28 0 0 0 28 8Z")]),
    "aynala": ("flip the picture left to right", "turkuaz",
               [W("M-6 -36V36L-44 36Z"), W("M6 -36V36L44 36Z", "camgobegi"), line(0, -44, 0, 44, "cizgi", 4)]),
    "kaydet": ("save the picture", "yesil",
               [W("M-14 -40H14V-6H32L0 28L-32 -6H-14Z"), W("M-40 30H40V42H-40Z")]),
    "temizle": ("clear the painting", "kirmizi",
                [W("M-30 -24H30L24 40H-24Z"), W("M-38 -36H38V-24H-38Z"), W("M-10 -44H10V-36H-10Z"),
                 line(-10, -12, -8, 28, "cizgi", 4), line(10, -12, 8, 28, "cizgi", 4)]),
    "ses_acik": ("sound effects on", "mavi",
                 [W("M-40 -14H-20L4 -36V36L-20 14H-40Z"), path("M16 -18C26 -8 26 8 16 18", None, "beyaz", 8),
                  path("M28 -32C46 -14 46 14 28 32", None, "beyaz", 8)]),
    "ses_kapali": ("sound effects off", "koyu_gri",
                   [W("M-40 -14H-20L4 -36V36L-20 14H-40Z"), line(18, -18, 44, 18, "kirmizi", 10),
                    line(44, -18, 18, 18, "kirmizi", 10)]),
    "ses_efektleri": ("sound effects (the settings' label beside the effects switch)", "turuncu",
                      [W("M0 -36C-18 -36 -26 -22 -26 -4V12L-38 26H38L26 12V-4C26 -22 18 -36 0 -36Z"),
                       circle(0, -40, 7, "beyaz", "cizgi", 4), circle(0, 34, 9, "beyaz", "cizgi", 4),
                       path("M-40 -26C-46 -16 -46 -4 -42 6", None, "beyaz", 7),
                       path("M40 -26C46 -16 46 -4 42 6", None, "beyaz", 7)]),
    "muzik": ("music / planets song", "pembe",
              [W("M-18 24A14 11 0 1 1 -12 10V-34L34 -44V14A14 11 0 1 1 28 0V-26L-12 -18V24Z")]),
    "anlatici": ("let the narrator speak again", "mor",
                 [W("M-40 -30H40V18H-6L-26 38V18H-40Z"), circle(-16, -6, 6, "cizgi", None), circle(0, -6, 6, "cizgi", None),
                  circle(16, -6, 6, "cizgi", None)]),
    "sol": ("drive / steer left", "mavi", [W("M-40 0L10 -40V-16H40V16H10V40Z")]),
    "sag": ("drive / steer right", "mavi", [W("M40 0L-10 -40V-16H-40V16H-10V40Z")]),
    "yukari": ("main engine / up", "turuncu", [W("M0 -42L40 8H16V40H-16V8H-40Z")]),
    "dondur_sol": ("side thruster: turn left", "mor",
                   [W("M30 30A42 42 0 0 0 -20 -26L-8 -38L-44 -38L-40 -2L-30 -14A30 30 0 0 1 18 30Z")]),
    "dondur_sag": ("side thruster: turn right", "mor",
                   [W("M-30 30A42 42 0 0 1 20 -26L8 -38L44 -38L40 -2L30 -14A30 30 0 0 0 -18 30Z")]),
    "kontrol_dugme": ("steering with the arrow buttons (the steering switch's first state)", "turuncu",
                      [W("M0 -46L24 -20H9V-4H-9V-20H-24Z"), W("M0 46L24 20H9V4H-9V20H-24Z")]),
    "kontrol_dokunma": ("steering by touching the screen halves (the steering switch's second state)", "mor",
                        [W("M-30 -44H30V44H-30Z"), line(-30, 0, 30, 0, "cizgi", 4),
                         circle(8, -20, 11, "pembe", "cizgi", 4), circle(-8, 22, 6, "gri", None)]),
    "kol": ("push the rover's arm out", "sari",
            [W("M-40 30L-10 -10L20 0L36 -30L44 -24L28 10L-4 0L-30 38Z"), circle(-10, -10, 7, "koyu_gri", "cizgi", 3)]),
    "paylas": ("rate / share the game", "sari", [path(rounded_star(0, 2, 40), "beyaz", "cizgi", 4)]),
    "posta": ("send feedback by mail", "camgobegi", [W("M-42 -28H42V28H-42Z"), path("M-42 -28L0 6L42 -28", None, "cizgi", 4)]),
    "gizlilik": ("privacy policy", "koyu_gri",
                 [W("M0 -42L36 -28C36 6 22 28 0 40C-22 28 -36 6 -36 -28Z"), W("M-14 0L-4 12L16 -12", None)]),
    "cikis": ("quit the game", "kirmizi",
              [W("M-36 -40H12V-22H-18V22H12V40H-36Z"), W("M4 -16H24V-30L46 0L24 30V16H4Z")]),
}


def star_picture(filled):
    s = 120
    if filled:
        return svg(s, s, [path(rounded_star(60, 64, 54, 26), "sari"),
                          path(rounded_star(60, 64, 36, 17), "gunes_acik", None, opacity=0.6),
                          ellipse(44, 44, 10, 6, "beyaz", None, opacity=0.7)])
    return svg(s, s, [path(rounded_star(60, 64, 54, 26), "gece3", "krem", dw())])


def panel(w, h, fill="gece2"):
    return svg(w, h, [rect(8, 14, w - 16, h - 20, 48, "cizgi", None, opacity=0.35),
                      rect(8, 6, w - 16, h - 20, 48, fill, "krem", 6),
                      rect(24, 22, w - 48, h - 52, 36, None, "beyaz", 3, opacity=0.15)])


def make_ui():
    NOTES["ui"] = ("Round buttons are 160x160 with a white glyph; a button is named after what it does. Star slots, "
                   "panels, bars and the slider are here too. Panel text is drawn by the game's text labels "
                   "(the picture loader draws no SVG text), in Comfortaa, colour krem or beyaz.")
    for name, (what, colour, glyph) in GLYPHS.items():
        add(f"ui/{name}.svg", button(glyph, colour), what)
    add("ui/yildiz_dolu.svg", star_picture(True), "filled star slot of the hub's star row")
    add("ui/yildiz_bos.svg", star_picture(False), "empty star slot")
    add("ui/panel.svg", panel(900, 600), "overlay panel (exit, pause, finish, settings, prompts)")
    add("ui/panel_kucuk.svg", panel(640, 360), "small overlay panel (toast-sized prompts, no-internet notice)")
    add("ui/mesaj_kutusu.svg", svg(700, 120, [rect(6, 6, 688, 108, 54, "gece", "krem", 5, opacity=0.9)]),
        "toast background")
    add("ui/perde.svg", svg(64, 64, [rect(0, 0, 64, 64, 0, "gece", None, opacity=0.7)]),
        "dimmer behind an overlay (stretch over the screen)")
    add("ui/oyunlar_paneli.svg", panel(1400, 460, "gece3"), "the hub's games panel")
    add("ui/madalya_panosu.svg", svg(1300, 300, [rect(8, 14, 1284, 280, 60, "cizgi", None, opacity=0.35),
                                                rect(8, 6, 1284, 280, 60, "mor_sis", "krem", 6)] +
                                     [circle(90 + i * 102, 146, 46, "gece2", None, opacity=0.8) for i in range(12)]),
        "the menu's medals board with 12 slot marks (slot i centred at x = 90 + 102 i, y = 146)")
    # progress bar: frame and fill are separate so the fill can be stretched without its outline
    add("ui/ilerleme_cerceve.svg", svg(800, 70, [rect(4, 4, 792, 62, 31, "gece", "krem", 5, opacity=0.85)]),
        "progress bar frame (800x70)")
    add("ui/ilerleme_dolgu.svg", svg(780, 50, [rect(0, 0, 780, 50, 25, "yesil", None),
                                               rect(14, 8, 752, 12, 6, "beyaz", None, opacity=0.35)]),
        "progress bar fill; scale x from the left edge, sits 10 px inside the frame")
    add("ui/ilerleme_roket.svg", rocket_icon(), "little rocket riding the end of the progress bar")
    add("ui/kaydirici_ray.svg", svg(600, 40, [rect(4, 8, 592, 24, 12, "gece", "krem", 4)]), "slider track")
    add("ui/kaydirici_topuz.svg", svg(80, 80, [circle(40, 42, 32, "cizgi", None, opacity=0.3), circle(40, 40, 32, "sari"),
                                               circle(32, 30, 8, "beyaz", None, opacity=0.5)]), "slider knob")
    add("ui/oyun_dugme.svg", svg(240, 240, [rect(10, 18, 220, 216, 56, "cizgi", None, opacity=0.35),
                                            rect(10, 10, 220, 216, 56, "gece3", "krem", 6)]),
        "plate behind a game icon on the games panel")
    add("ui/secili_halka.svg", svg(200, 200, [circle(100, 100, 88, None, "sari", 12),
                                              circle(100, 100, 96, None, "cizgi", 4), circle(100, 100, 80, None, "cizgi", 4)]),
        "ring that marks the board or set in play (memory, jigsaw)")
    add("ui/yardim_eli.svg", help_hand(), "help hand that shows a first-time child where to drag")
    add("ui/kutu_sayi.svg", svg(180, 120, [rect(6, 6, 168, 108, 30, "gece2", "krem", 5)]),
        "counter box (rover rock counters, fuel)")
    add("ui/yazi_kutusu.svg", svg(1200, 260, [rect(6, 10, 1188, 244, 40, "cizgi", None, opacity=0.35),
                                              rect(6, 6, 1188, 240, 40, "krem", "cizgi")]),
        "text box of the learn game and the narrator's typewriter text (text in cizgi colour)")


def rocket_icon(w=120, h=80):
    return svg(w, h, [path("M8 40L24 28V52Z", "turuncu"),
                      path("M20 26C50 14 88 18 110 40C88 62 50 66 20 54Z", "beyaz"),
                      circle(70, 40, 9, "camgobegi", "cizgi", dw()),
                      path("M40 22L54 10H64L58 24Z", "kirmizi"), path("M40 58L54 70H64L58 56Z", "kirmizi")])


def help_hand():
    d = ("M70 180C50 160 30 130 36 118C42 108 56 112 66 124L74 134V40C74 28 96 28 96 40V102"
         "C96 92 116 92 116 104V110C116 100 136 100 136 112V118C136 108 156 108 156 120V160"
         "C156 186 140 204 112 204C96 204 82 196 70 180Z")
    return svg(200, 220, [path(d, "beyaz"), path("M96 100V120M116 108V122M136 116V126", None, "cizgi", dw()),
                          ellipse(85, 44, 6, 8, "yanak", None, opacity=0.6)])


# ============================================================ backgrounds
def starfield(w, h, n, seed, big=0.15, bg=True):
    """Stars over the sky; a star cut by the left or right edge comes back on the other side,
    so the layer repeats sideways without a seam."""
    import random
    rnd = random.Random(seed)
    items = []
    if bg:
        items.append(rect(0, 0, w, h, 0, "url(#uzay)", None))
    for _ in range(n):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        xs = [x] + ([x + w] if x < 16 else []) + ([x - w] if x > w - 16 else [])
        if rnd.random() < big:
            r, a = rnd.uniform(7, 12), rnd.uniform(0.7, 1)
            items += [path(rounded_star(xx, y, r, None, 4, -90, 0.3), "krem", None, opacity=a) for xx in xs]
        else:
            r, a = rnd.uniform(1.2, 3.2), rnd.uniform(0.4, 1)
            items += [circle(xx, y, r, "krem", None, opacity=a) for xx in xs]
    return items


def make_backgrounds():
    NOTES["backgrounds"] = ("Full-screen layers, 1920x1080, that repeat left to right (their left and right edges "
                            "meet), so scrolling and parallax layers can be laid side by side.")
    sky = linear("uzay", [(0, "gece", 1), (0.6, "gece2", 1), (1, "gece3", 1)])
    items = starfield(1920, 1080, 160, 7)
    import random
    rnd = random.Random(3)
    for _ in range(3):  # faint nebula clouds
        x, y = rnd.uniform(320, 1600), rnd.uniform(200, 900)
        items.insert(1, path(blob(x, y, rnd.uniform(160, 260), 9, 0.3, rnd.randint(0, 99), rnd.uniform(80, 140)),
                             "mor_sis", None, opacity=0.35))
    add("backgrounds/uzay.svg", svg(1920, 1080, items, [sky]), "deep-space sky with stars and faint clouds")
    add("backgrounds/yildiz_katmani_1.svg", svg(1920, 1080, starfield(1920, 1080, 70, 11, 0.3, False)),
        "parallax star layer (transparent), near")
    add("backgrounds/yildiz_katmani_2.svg", svg(1920, 1080, starfield(1920, 1080, 120, 12, 0.05, False)),
        "parallax star layer (transparent), far")
    for name, base, dark, what in [("zemin_mars", "mars", "mars_koyu", "Mars"), ("zemin_ay", "ay", "ay_koyu", "the Moon"),
                                   ("zemin_kaya", "merkur", "merkur_koyu", "a rocky world (tint it per planet)")]:
        add(f"backgrounds/{name}.svg", ground(base, dark), f"ground strip of {what}, 1920x300, repeats sideways")
    add("backgrounds/gecis_perde.svg", svg(1920, 1080, starfield(1920, 1080, 90, 21), [sky]),
        "scene-change curtain: covers the screen while a scene loads")
    add("backgrounds/gecis_gezegen.svg", svg(400, 400, [g([planet_saturn()[planet_saturn().index(">") + 1:-7]],
                                                          "translate(0 40) scale(0.714)")]),
        "the spinning planet shown on the scene-change curtain")
    add("backgrounds/gecis_yildizlar.svg", swirl_of_stars(),
        "scene-change overlay: a round swirl of stars (transparent), spins about its centre")
    add("backgrounds/gecis_cocuklar.svg", children_medallion(),
        "scene-change overlay: round medallion, three waving children in space helmets on the Moon")
    add("backgrounds/gecis_roket.svg", cheerful_rocket(),
        "scene-change overlay: a cheerful rocket with its flame, flying up to the right")



# ---- the scene-change overlay's pictures: faded in one after another, the middle ones spin ----
def tube(pts, colour, width):
    """A limb: a thick round-capped stroke with the outline around it."""
    d = "M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts)
    return [path(d, None, "cizgi", width + 2 * ow()), path(d, None, colour, width)]


def swirl_of_stars():
    """Three arms of stars curling out from the middle and a ring of stars around them: every
    third of a turn looks the same, so it reads as one swirl while it spins."""
    S, c = 1400, 700
    colours = ["sari", "krem", "pembe", "camgobegi", "turuncu", "yesil"]
    trails, stars, dots = [], [], []
    for arm in range(3):
        a0 = arm * 120
        pts = []
        for i in range(41):
            t = i / 40
            a = math.radians(a0 + t * 160)
            r = 120 + 470 * t
            pts.append((c + math.cos(a) * r, c + math.sin(a) * r))
        d = "M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts)
        trails.append(path(d, None, ["mor", "camgobegi", "pembe"][arm], 46, opacity=0.28))
        trails.append(path(d, None, "krem", 10, opacity=0.35))
        for i in range(8):
            t = (i + 0.5) / 8
            a = a0 + t * 160
            r = 120 + 470 * t
            x, y = c + math.cos(math.radians(a)) * r, c + math.sin(math.radians(a)) * r
            R = 30 + 50 * t
            stars.append(path(rounded_star(x, y, R, R * 0.5, 5, a - 90, 0.22), colours[(i + arm * 2) % len(colours)]))
            stars.append(circle(x - R * 0.28, y - R * 0.3, R * 0.13, "beyaz", None, opacity=0.6))
            # little sparkles between the stars of an arm
            a2 = math.radians(a + 160 / 16)
            r2 = r + 470 / 16
            dots.append(circle(c + math.cos(a2) * r2, c + math.sin(a2) * r2, 5 + 5 * t, "krem", None, opacity=0.85))
    ring = []
    for i in range(18):
        a = 360 * i / 18 + 10
        x, y = c + math.cos(math.radians(a)) * 640, c + math.sin(math.radians(a)) * 640
        big = i % 2 == 0
        R = 40 if big else 24
        ring.append(path(rounded_star(x, y, R, R * 0.5, 5 if big else 4, a - 90, 0.25), "sari" if big else "krem"))
    centre = [path(rounded_star(c, c, 92, 46, 5, -90, 0.2), "sari"),
              circle(c - 24, c - 22, 11, "beyaz", None, opacity=0.6)]
    return svg(S, S, trails + dots + ring + stars + centre)


def child_in_helmet(x, y, k, skin, hair_style, hair, suit, light, wave_left):
    """A child in a space suit standing with the feet at x, y, scaled by k, waving one hand."""
    s = -1 if wave_left else 1
    items = []
    # backpack, legs and boots
    items.append(rect(-84, -262, 168, 140, 36, "gri"))
    items += tube([(-30, -110), (-32, -30)], "beyaz", 46) + tube([(30, -110), (32, -30)], "beyaz", 46)
    items += [ellipse(-38, -18, 38, 22, suit), ellipse(38, -18, 38, 22, suit)]
    # arms: one waves up high, the other hangs relaxed
    items += tube([(s * 58, -226), (s * 112, -296), (s * 128, -378)], "beyaz", 40)
    items.append(circle(s * 130, -392, 28, suit))
    items += [path(f"M{f(s * 176)} {f(-420)}C{f(s * 190)} {f(-400)} {f(s * 190)} {f(-380)} {f(s * 178)} {f(-360)}",
                   None, "krem", 8),
              path(f"M{f(s * 204)} {f(-432)}C{f(s * 222)} {f(-404)} {f(s * 222)} {f(-376)} {f(s * 206)} {f(-348)}",
                   None, "krem", 8, opacity=0.7)]
    items += tube([(-s * 58, -226), (-s * 92, -160), (-s * 96, -118)], "beyaz", 40)
    items.append(circle(-s * 96, -106, 26, suit))
    # suit and its chest panel
    items.append(path("M-72 -236C-72 -268 72 -268 72 -236V-118C72 -92 -72 -92 -72 -118Z", "beyaz"))
    items.append(rect(-44, -210, 88, 56, 16, light))
    items += [circle(-20, -182, 10, "kirmizi", "cizgi", dw()), circle(4, -182, 10, "sari", "cizgi", dw()),
              rect(18, -192, 16, 20, 6, "beyaz", "cizgi", dw())]
    items.append(path("M-66 -126H66", None, suit, 12))
    # helmet: the shell, the glass and the face seen through it
    hy = -350
    items.append(circle(0, hy, 118, "beyaz"))
    items.append(rect(-46, hy + 92, 92, 34, 14, suit))
    items.append(circle(0, hy, 98, "camgobegi", "cizgi", dw()))
    if hair_style == "kivircik":     # curly hair, a ring of round curls
        items += [circle(math.cos(math.radians(a)) * 62, hy - 6 + math.sin(math.radians(a)) * 60, 24, hair, None)
                  for a in range(150, 400, 28)]
    if hair_style == "orgu":         # two bunches at the sides
        items += [circle(-66, hy + 10, 24, hair), circle(66, hy + 10, 24, hair)]
    items.append(circle(0, hy + 4, 64, skin))
    if hair_style == "kivircik":
        items += [circle(math.cos(math.radians(a)) * 50, hy - 12 + math.sin(math.radians(a)) * 46, 22, hair, None)
                  for a in range(200, 350, 30)]
    elif hair_style == "orgu":
        items.append(path(f"M-64 {f(hy)}C-64 {f(hy - 80)} 64 {f(hy - 80)} 64 {f(hy)}"
                          f"C40 {f(hy - 30)} 0 {f(hy - 44)} -10 {f(hy - 30)}C-24 {f(hy - 20)} -48 {f(hy - 20)} -64 {f(hy)}Z",
                          hair, "cizgi", dw()))
    else:                           # short hair with a side fringe
        items.append(path(f"M-64 {f(hy + 6)}C-70 {f(hy - 84)} 70 {f(hy - 84)} 64 {f(hy + 6)}"
                          f"C56 {f(hy - 34)} 20 {f(hy - 40)} -6 {f(hy - 26)}C-30 {f(hy - 14)} -52 {f(hy - 18)} -64 {f(hy + 6)}Z",
                          hair, "cizgi", dw()))
    items.append(circle(0, hy + 4, 64, None, "cizgi", dw()))
    # big eyes, rosy cheeks and an open smile
    for ex in (-22, 22):
        items += [ellipse(ex, hy + 4, 9, 12, "cizgi", None), circle(ex + 3, hy - 1, 3.5, "beyaz", None)]
    items += [ellipse(-40, hy + 26, 11, 7, "yanak", None, opacity=0.75),
              ellipse(40, hy + 26, 11, 7, "yanak", None, opacity=0.75),
              path(f"M-22 {f(hy + 28)}C-18 {f(hy + 54)} 18 {f(hy + 54)} 22 {f(hy + 28)}Z", "agiz", "cizgi", dw()),
              ellipse(0, hy + 42, 9, 4, "pembe", None)]
    # the glass shines on the upper left
    items.append(path(f"M-70 {f(hy - 20)}C-66 {f(hy - 60)} -40 {f(hy - 82)} -6 {f(hy - 86)}", None, "beyaz", 12,
                      opacity=0.55))
    items.append(circle(56, hy - 62, 7, "beyaz", None, opacity=0.55))
    # antenna with a coloured light
    items += tube([(s * 48, hy - 110), (s * 66, hy - 150)], "gri", 8)
    items.append(circle(s * 68, hy - 156, 14, light))
    return g(items, f"translate({f(x)} {f(y)}) scale({f(k)})")


def children_medallion():
    S, c, R = 1000, 500, 452
    disc = radial("madalyon_gok", [(0, "mor_sis", 1), (0.7, "gece3", 1), (1, "gece2", 1)], 0.5, 0.4, 0.6)
    items = [circle(c, c, 484, "sari"), circle(c, c, R, "url(#madalyon_gok)")]
    import random
    rnd = random.Random(17)
    for _ in range(40):
        a, r = rnd.uniform(0, 2 * math.pi), math.sqrt(rnd.uniform(0, 1)) * (R - 40)
        x, y = c + math.cos(a) * r, c + math.sin(a) * r
        if y > 640:
            continue
        if rnd.random() < 0.3:
            items.append(path(rounded_star(x, y, rnd.uniform(9, 15), None, 4, -90, 0.3), "krem", None))
        else:
            items.append(circle(x, y, rnd.uniform(2.5, 5), "krem", None, opacity=rnd.uniform(0.5, 1)))
    # a little ringed planet and the Earth far away
    items += [circle(250, 250, 52, "mars"), path(crescent(250, 250, 52, 0.2), "golge", None, opacity=0.16),
              path("M186 266C170 286 250 290 316 244C330 232 320 224 306 228", None, "halka", 10),
              circle(770, 220, 36, "dunya_deniz"), path(blob(760, 212, 16, 6, 0.3, 4), "dunya_kara", None)]
    # the Moon's ground under their feet, inside the medallion's rim
    gy = 720
    dx = math.sqrt(R * R - (gy - c) ** 2)
    x1, x2 = c - dx, c + dx
    items.append(path(f"M{f(x1)} {f(gy)}Q{f(c)} {f(gy - 70)} {f(x2)} {f(gy)}A{f(R)} {f(R)} 0 0 1 {f(x1)} {f(gy)}Z", "ay"))
    items += [ellipse(200, 790, 40, 14, "ay_koyu", None, opacity=0.7), ellipse(620, 840, 56, 18, "ay_koyu", None, opacity=0.7),
              ellipse(420, 900, 30, 10, "ay_koyu", None, opacity=0.7), ellipse(820, 780, 28, 10, "ay_koyu", None, opacity=0.7)]
    items += [child_in_helmet(245, 716, 0.8, "pluton_kalp", "orgu", "sari", "pembe", "pembe", True),
              child_in_helmet(755, 716, 0.8, "kahve", "kivircik", "siyah", "yesil", "yesil", False),
              child_in_helmet(500, 700, 0.88, "venus", "kisa", "mars_koyu", "mavi", "camgobegi", False)]
    items.append(circle(c, c, 484, None, "cizgi"))
    items.append(circle(c, c, R, None, "cizgi"))
    return svg(S, S, items, [disc])


def cheerful_rocket():
    S = 600
    body = [
        # smoke puffs behind
        circle(206, 560, 30, "beyaz", None, opacity=0.5), circle(160, 540, 22, "beyaz", None, opacity=0.4),
        circle(250, 582, 18, "beyaz", None, opacity=0.4),
    ]
    r = [
        # flame
        path("M232 440C224 500 262 548 300 600C338 548 376 500 368 440Z", "turuncu"),
        path("M258 440C254 486 276 516 300 552C324 516 346 486 342 440Z", "sari", None),
        path("M280 440C280 470 290 488 300 506C310 488 320 470 320 440Z", "krem", None),
        # fins
        path("M218 320C160 340 136 396 140 470L222 430Z", "kirmizi"),
        path("M382 320C440 340 464 396 460 470L378 430Z", "kirmizi"),
        # nozzle and body
        rect(236, 414, 128, 36, 14, "koyu_gri"),
        path("M300 60C386 112 410 250 392 424H208C190 250 214 112 300 60Z", "beyaz"),
        path("M300 60C338 82 364 120 379 166H221C236 120 262 82 300 60Z", "kirmizi"),
        path("M214 360H386", None, "mavi", 16), path("M206 352H394M206 368H394", None, "cizgi", dw()),
        path("M372 190C388 260 388 340 380 416", None, "golge", 26, opacity=0.12),
        path("M236 198C228 240 226 290 230 330", None, "beyaz", 10, opacity=0.45),
        # window
        circle(300, 236, 52, "gri"), circle(300, 236, 38, "camgobegi", "cizgi", dw()),
        path("M280 224C284 212 294 206 306 206", None, "beyaz", 8, opacity=0.7),
        # a face under the window
        ellipse(276, 318, 9, 12, "cizgi", None), ellipse(324, 318, 9, 12, "cizgi", None),
        circle(279, 313, 3.5, "beyaz", None), circle(327, 313, 3.5, "beyaz", None),
        ellipse(256, 338, 10, 6, "yanak", None, opacity=0.75), ellipse(344, 338, 10, 6, "yanak", None, opacity=0.75),
        path("M284 334C288 348 312 348 316 334", None, "cizgi", ow()),
    ]
    sparkles = [path(rounded_star(86, 120, 26, None, 4, -90, 0.3), "sari"),
                path(rounded_star(520, 90, 18, None, 4, -90, 0.3), "krem"),
                path(rounded_star(540, 330, 22, None, 5, -90, 0.22), "pembe"),
                circle(110, 330, 8, "krem", None), circle(470, 520, 7, "krem", None)]
    return svg(S, S, sparkles + [g(body + r, "rotate(30 300 330) translate(0 -10) scale(0.9) translate(33 33)")])


def ground(base, dark):
    w, h = 1920, 300
    top = "M0 60" + "".join(f"C{x + 80} {40 + (i % 3) * 14} {x + 160} {70 - (i % 2) * 20} {x + 240} 60"
                             for i, x in enumerate(range(0, 1920, 240)))
    items = [path(top + f"V{h + 10}H0Z", base)]
    import random
    rnd = random.Random(len(base))
    for _ in range(22):
        x, y, r = rnd.uniform(40, 1880), rnd.uniform(120, 280), rnd.uniform(12, 34)
        items.append(path(blob(x, y, r, 8, 0.15, rnd.randint(0, 999), r * 0.6), dark, None, opacity=0.5))
    items.append(path(top.replace("M0 60", "M0 80").replace(" 60", " 80"), None, "beyaz", 6, opacity=0.2))
    return svg(w, h, items)


# ============================================================ action games
def ship(w=240, h=140):
    """The player's spaceship, nose to the right."""
    return svg(w, h, [
        path("M40 46L12 30L24 70L12 110L40 94Z", "kirmizi"),
        path("M30 70C30 40 80 26 140 26C190 26 226 50 232 70C226 90 190 114 140 114C80 114 30 100 30 70Z", "beyaz"),
        path("M170 34C200 40 222 56 232 70C222 84 200 100 170 106C180 92 184 80 184 70C184 60 180 48 170 34Z", "kirmizi"),
        circle(128, 70, 22, "camgobegi"), path("M116 62C120 54 128 52 136 54", None, "beyaz", 5, opacity=0.8),
        path("M72 26L100 0H126L110 30Z", "mavi"), path("M72 114L100 140H126L110 110Z", "mavi"),
        path("M60 56H84M60 84H84", None, "gri", dw()),
    ])


def ship_flame():
    return svg(120, 80, [path("M120 40C90 10 40 14 4 40C40 66 90 70 120 40Z", "turuncu"),
                         path("M120 40C100 24 70 26 44 40C70 54 100 56 120 40Z", "sari", None)])


def fireball():
    return svg(160, 100, [path("M150 50C150 80 118 96 96 96C60 96 36 80 4 60C30 58 20 50 2 40C30 38 44 20 10 10"
                               "C50 8 70 4 96 4C118 4 150 20 150 50Z", "kirmizi"),
                          path("M140 50C140 70 118 82 98 82C76 82 60 70 40 60C58 56 56 48 44 38C62 34 70 18 98 18"
                               "C118 18 140 30 140 50Z", "turuncu", None),
                          circle(104, 50, 24, "sari", None), circle(112, 42, 8, "krem", None)])


def storm():
    return svg(200, 150, [path(blob(100, 60, 80, 10, 0.18, 5, 44), "koyu_gri"),
                          path(blob(90, 54, 56, 9, 0.15, 6, 28), "gri", None, opacity=0.6),
                          path("M104 90L80 128H100L88 150L130 106H108L122 90Z", "sari")])


def meteor(seed, colour="kahve"):
    s = 140
    pts = blob_points(70, 74, 52, 9, 0.18, seed)
    return svg(s, s, [path("M110 30L140 0M118 50L140 30M92 20L110 0", None, "turuncu", 10, opacity=0.8),
                      path(smooth_closed(pts), colour),
                      path(blob(54, 60, 12, 7, 0.2, seed + 3), "cizgi", None, opacity=0.25),
                      path(blob(84, 90, 16, 7, 0.2, seed + 4), "cizgi", None, opacity=0.25),
                      path(blob(88, 56, 8, 7, 0.2, seed + 5), "cizgi", None, opacity=0.25),
                      path("M38 58C40 44 50 36 62 34", None, "beyaz", 6, opacity=0.4)])


def pillar(top):
    w, h = 160, 900
    body = [rect(14, -40 if top else 40, 132, h, 30, "mor"),
            rect(34, -40 if top else 40, 20, h, 10, "beyaz", None, opacity=0.25)]
    cap_y = h - 70 if top else 0
    body += [rect(4, cap_y, 152, 70, 26, "pembe"), rect(20, cap_y + 14, 60, 12, 6, "beyaz", None, opacity=0.4)]
    return svg(w, h, body)


def lander():
    return svg(200, 220, [
        path("M60 140L26 206M140 140L174 206", None, "cizgi", ow() + 6), path("M60 140L26 206M140 140L174 206", None, "gri", 6),
        rect(6, 200, 44, 14, 7, "koyu_gri"), rect(150, 200, 44, 14, 7, "koyu_gri"),
        path("M70 150H130L140 176H60Z", "koyu_gri"),
        path("M100 10C150 10 176 50 176 96C176 130 150 150 100 150C50 150 24 130 24 96C24 50 50 10 100 10Z", "beyaz"),
        circle(100, 82, 32, "camgobegi"), path("M82 70C86 60 96 56 106 58", None, "beyaz", 6, opacity=0.8),
        path("M34 110H166", None, "turuncu", 10), path("M34 110H166", None, "cizgi", dw(), opacity=0.3)])


def lander_flame():
    return svg(80, 120, [path("M40 120C10 80 8 40 14 0H66C72 40 70 80 40 120Z", "turuncu"),
                         path("M40 96C24 70 24 40 26 10H54C56 40 56 70 40 96Z", "sari", None)])


def pad():
    # The platform's outline reaches the picture's edges: the scene draws the pad exactly as
    # wide as the place where a landing counts. A light at each end marks where it stops.
    # It stands on a sturdy base, so it is big enough to aim at from high up.
    return svg(360, 100, [path("M40 28L320 28L344 100L16 100Z", "gri"),
                          rect(2.5, 2.5, 355, 30, 8, "koyu_gri"), rect(18, 12, 324, 9, 4, "sari", None),
                          circle(20, 17, 7, "kirmizi"), circle(340, 17, 7, "kirmizi")])


def cannon_base():
    return svg(240, 160, [path("M20 156C20 100 60 60 120 60C180 60 220 100 220 156Z", "mavi"),
                          circle(120, 96, 30, "camgobegi"), rect(0, 140, 240, 20, 10, "koyu_gri")])


def progress_tower():
    # The defence tower as the progress bar's marker: its head aims up and right, a shot on its
    # way out; the same 3:2 as the rocket marker it replaces.
    return svg(120, 80, [embed(cannon_barrel(), 40, 18, 70, -40), embed(cannon_base(), 20, 30, 76),
                         circle(100, 14, 9, "sari")])


def cannon_barrel():
    # pivot at the left centre (x=20, y=40): the head turns about it
    return svg(220, 80, [rect(20, 14, 180, 52, 20, "gri"), rect(170, 6, 46, 68, 16, "kirmizi"),
                         rect(40, 22, 120, 10, 5, "beyaz", None, opacity=0.5), circle(20, 40, 22, "mavi")])


def cannon_ball():
    return svg(60, 60, [circle(30, 30, 24, "sari"), circle(22, 22, 7, "beyaz", None, opacity=0.7)])


def rover_body():
    return svg(420, 200, [
        rect(40, 70, 340, 80, 24, "beyaz"), rect(60, 40, 150, 50, 18, "gri"),  # cabin
        rect(76, 50, 50, 30, 10, "camgobegi", "cizgi", dw()), rect(140, 50, 50, 30, 10, "camgobegi", "cizgi", dw()),
        rect(230, 54, 140, 30, 8, "turuncu", "cizgi", dw()),  # cargo bay (rocks fall in here)
        path("M60 120H360", None, "mavi", 10), path("M300 40V10", None, "cizgi", ow()), circle(300, 10, 8, "kirmizi"),
        path("M330 40L344 20L372 28L356 48Z", "gri")])   # little dish


def wheel():
    return svg(120, 120, [circle(60, 60, 54, "siyah"), circle(60, 60, 30, "gri"), circle(60, 60, 10, "koyu_gri"),
                          path("M60 8V24M60 96V112M8 60H24M96 60H112", None, "koyu_gri", 6)])


def arm_segment(length, colour):
    return svg(length, 40, [rect(4, 6, length - 8, 28, 14, colour), circle(20, 20, 9, "koyu_gri", "cizgi", dw()),
                            circle(length - 20, 20, 9, "koyu_gri", "cizgi", dw())])


def hook(open_):
    a = 28 if open_ else 8
    return svg(80, 80, [circle(40, 16, 12, "koyu_gri"),
                        g([path("M36 20L32 50C30 62 38 70 48 66", None, "cizgi", ow() + 6),
                           path("M36 20L32 50C30 62 38 70 48 66", None, "gri", 6)], f"rotate({a} 40 16)"),
                        g([path("M44 20L48 50C50 62 42 70 32 66", None, "cizgi", ow() + 6),
                           path("M44 20L48 50C50 62 42 70 32 66", None, "gri", 6)], f"rotate({-a} 40 16)")])


ROCKS = [("tas_1", "kirmizi", "colour 1 (red)"), ("tas_2", "mavi", "colour 2 (blue)"),
         ("tas_3", "yesil", "colour 3 (green)"), ("tas_4", "sari", "colour 4 (yellow)")]


def rock(colour, seed):
    """A round-ish rock that fills its square: the rock game's physics shape is the octagon
    inside it, so what a child sees is what the hook catches."""
    return svg(80, 80, [path(blob(40, 41, 34, 8, 0.08, seed, 31), colour),
                        path("M20 34C25 22 34 16 44 16", None, "beyaz", 5, opacity=0.5),
                        path(blob(52, 54, 7, 6, 0.2, seed + 1), "cizgi", None, opacity=0.2)])


def make_action():
    NOTES["action"] = ("Flight and action games. The spaceship faces right (nose at x=232); its flame sits behind "
                       "it. The cannon barrel turns about its left centre (20,40). Rover parts: body, wheels, "
                       "three arm segments (their joint holes are 20 px from each end) and the hook.")
    add("action/uzay_gemisi.svg", ship(), "the player's spaceship, nose to the right (fire, meteor, flappy games)")
    add("action/uzay_gemisi_alev.svg", ship_flame(), "the spaceship's exhaust flame, pointing left")
    add("action/ates.svg", fireball(), "fireball flying to the left")
    add("action/firtina.svg", storm(), "storm cloud with lightning")
    for i, c in enumerate(["kahve", "koyu_gri", "merkur_koyu"], 1):
        add(f"action/meteor_{i}.svg", meteor(70 + i, c), f"falling meteor, variant {i}")
    add("action/engel_ust.svg", pillar(True), "obstacle pillar from above (cap at the bottom)")
    add("action/engel_alt.svg", pillar(False), "obstacle pillar from below (cap at the top)")
    add("action/inis_araci.svg", lander(), "landing craft, legs down")
    add("action/inis_araci_alev.svg", lander_flame(), "landing craft's main engine flame (under the hull)")
    add("action/inis_pisti.svg", pad(), "landing pad")
    add("action/top_govde.svg", cannon_base(), "defence cannon base")
    add("action/top_namlu.svg", cannon_barrel(), "defence cannon head (turns about 20,40)")
    add("action/ilerleme_kule.svg", progress_tower(), "defence's progress-bar marker: the tower firing upwards")
    add("action/gulle.svg", cannon_ball(), "cannon ball")
    add("action/arac_govde.svg", rover_body(), "rover body with cabin and cargo bay")
    add("action/teker.svg", wheel(), "rover wheel")
    add("action/kol_1.svg", arm_segment(200, "sari"), "rover arm, first segment")
    add("action/kol_2.svg", arm_segment(180, "sari"), "rover arm, second segment")
    add("action/kol_3.svg", arm_segment(120, "turuncu"), "rover arm, end segment")
    add("action/kanca_acik.svg", hook(True), "rover hook, open")
    add("action/kanca_kapali.svg", hook(False), "rover hook, closed")
    for i, (name, c, what) in enumerate(ROCKS):
        add(f"action/{name}.svg", rock(c, 90 + i), f"rock to collect, {what}")



# ============================================================ creative games
PENS = [("Kirmizi", "kirmizi"), ("Turuncu", "turuncu"), ("Sari", "sari"), ("Yesil", "yesil"), ("Turkuaz", "turkuaz"),
        ("Mavi", "mavi"), ("Mor", "mor"), ("Pembe", "pembe"), ("Kahverengi", "kahve"), ("Siyah", "siyah")]


def pen(colour):
    # A fat crayon rather than a thin pencil: drawn a finger wide, it stays a finger wide.
    return svg(140, 240, [rect(18, 74, 104, 150, 18, colour), rect(30, 86, 16, 124, 8, "beyaz", None, opacity=0.35),
                          path("M18 80L70 8L122 80Z", "krem"), path("M52 33L70 8L88 33Z", colour, "cizgi", dw()),
                          rect(18, 176, 104, 26, 10, "cizgi", None, opacity=0.25)])


def eraser():
    return svg(120, 200, [rect(20, 40, 80, 150, 20, "pembe"), rect(20, 40, 80, 60, 20, "beyaz"),
                          rect(30, 110, 12, 70, 6, "beyaz", None, opacity=0.35)])


def brush_size(r):
    return svg(120, 120, [circle(60, 60, 54, "gece2", "krem", dw()), circle(60, 60, r, "beyaz")])


CW = 800  # colouring pictures are drawn 800x800; their lines are wider than the kit's outline on purpose
LINE = 9


def colouring_lines(name):
    c, r = CW / 2, 340
    L = lambda d: path(d, None, "cizgi", LINE)
    out = []
    if name == "saturn":
        # the planet hides the far half of the ring and the near half hides the planet: only the
        # visible parts of each curve are drawn (the points are where the curves meet)
        return [L(f"M{c - 234} {c - 88}A390 110 0 1 0 {c + 234} {c - 88}"),
                L(f"M{c - 244} {c - 54}A310 87.4 0 1 0 {c + 244} {c - 54}"),
                L(f"M{c + 244} {c + 54}A250 250 0 1 0 {c - 244} {c + 54}"),
                L(f"M{c + 234} {c + 88}A250 250 0 0 1 {c - 234} {c + 88}"),
                L(f"M{f(c - 240)} 330C{c - 80} 314 {c + 80} 346 {f(c + 240)} 330"),
                L(f"M{f(c - 200)} 258C{c - 80} 244 {c + 80} 272 {f(c + 200)} 258"),
                L(f"M{f(c - 190)} 562C{c - 80} 550 {c + 80} 574 {f(c + 190)} 562")]
    out.append(circle(c, c, r, None, "cizgi", LINE))
    feats = {
        "gunes": [circle(c, c, 250, None, "cizgi", LINE)] +
                 [L(f"M{f(c + math.cos(math.radians(a)) * 270)} {f(c + math.sin(math.radians(a)) * 270)}"
                    f"L{f(c + math.cos(math.radians(a)) * 330)} {f(c + math.sin(math.radians(a)) * 330)}")
                  for a in range(0, 360, 30)] +
                 [L("M330 360C340 350 350 350 360 360M440 360C450 350 460 350 470 360"), L("M340 450C380 490 420 490 460 450")],
        "merkur": [circle(300, 290, 60, None, "cizgi", LINE), circle(500, 260, 40, None, "cizgi", LINE),
                   circle(470, 490, 80, None, "cizgi", LINE), circle(250, 520, 44, None, "cizgi", LINE)],
        "ay": [circle(290, 300, 70, None, "cizgi", LINE), circle(510, 240, 40, None, "cizgi", LINE),
               circle(500, 500, 90, None, "cizgi", LINE), circle(260, 540, 40, None, "cizgi", LINE)],
        "mars": [path(band(c, c, r, c - r, c - r + 70, 12), None, "cizgi", LINE),
                 path(blob(260, 420, 100, 9, 0.25, 21, 60), None, "cizgi", LINE),
                 path(blob(540, 500, 90, 9, 0.25, 22, 56), None, "cizgi", LINE), circle(500, 280, 40, None, "cizgi", LINE)],
        "venus": [L("M120 300C260 240 420 360 680 280"), L("M80 420C260 360 480 480 720 400"), L("M120 540C300 480 460 600 680 520")],
        "dunya": [path(smooth_closed(inside_circle(blob_points(280, 320, 140, 10, 0.35, 41, 110), c, c, r)), None, "cizgi", LINE),
                  path(smooth_closed(inside_circle(blob_points(540, 500, 120, 10, 0.35, 42, 160), c, c, r)), None, "cizgi", LINE),
                  path(band(c, c, r, c - r, c - r + 50, 8), None, "cizgi", LINE)],
        "jupiter": [L(f"M{f(c - math.sqrt(r * r - (y - c) ** 2))} {y}C{c - 100} {y - 20} {c + 100} {y + 20} "
                      f"{f(c + math.sqrt(r * r - (y - c) ** 2))} {y}") for y in (200, 290, 380, 470, 560)] +
                   [ellipse(520, 515, 80, 42, None, "cizgi", LINE)],
        "saturn": [L(f"M{f(c - math.sqrt(r * r - (y - c) ** 2))} {y}C{c - 80} {y - 16} {c + 80} {y + 16} "
                     f"{f(c + math.sqrt(r * r - (y - c) ** 2))} {y}") for y in (250, 320, 480)],
        "uranus": [L(f"M{f(c - math.sqrt(r * r - (y - c) ** 2))} {y}H{f(c + math.sqrt(r * r - (y - c) ** 2))}")
                   for y in (320, 480)],
        "neptun": [L(f"M{f(c - math.sqrt(r * r - (y - c) ** 2))} {y}C{c - 100} {y - 24} {c + 100} {y + 24} "
                     f"{f(c + math.sqrt(r * r - (y - c) ** 2))} {y}") for y in (250, 550)] +
                  [ellipse(300, 430, 70, 38, None, "cizgi", LINE)],
        "pluton": [path("M490 470C440 410 400 436 410 480C420 530 490 570 524 600C560 560 620 524 624 476"
                        "C628 428 580 412 536 452C524 464 504 480 490 470Z", None, "cizgi", LINE),
                   circle(280, 280, 50, None, "cizgi", LINE), circle(260, 500, 36, None, "cizgi", LINE)],
    }
    if name == "yildizlar":
        out = [path(rounded_star(400, 380, 300, 150), None, "cizgi", LINE),
               path(rounded_star(400, 390, 150, 75), None, "cizgi", LINE)]
        return out
    return out + feats.get(name, [])


def colouring_base(name):
    """The white, paintable surface under the strokes (the shapes of the line picture, filled)."""
    c = CW / 2
    if name == "saturn":
        return [ellipse(c, c, 390, 110, "beyaz", None), circle(c, c, 250, "beyaz", None)]
    if name == "yildizlar":
        return [path(rounded_star(400, 380, 300, 150), "beyaz", None)]
    return [circle(c, c, 340, "beyaz", None)]


def card_back():
    items = [rect(6, 6, 188, 248, 24, "mor"), rect(20, 20, 160, 220, 16, None, "krem", dw(), opacity=0.8)]
    for x, y, r in [(100, 130, 34), (52, 60, 10), (150, 58, 8), (50, 204, 8), (152, 200, 12)]:
        items.append(path(rounded_star(x, y, r), "sari", "cizgi", dw()))
    return svg(200, 260, items)


def card_face():
    return svg(200, 260, [rect(6, 6, 188, 248, 24, "krem"), rect(20, 20, 160, 220, 16, None, "gri", dw())])


def pic_roket():
    return svg(160, 160, [path("M56 110L30 140L62 130Z", "kirmizi"), path("M104 110L130 140L98 130Z", "kirmizi"),
                          path("M80 8C112 30 116 80 104 124H56C44 80 48 30 80 8Z", "beyaz"),
                          path("M80 8C94 18 102 32 106 46H54C58 32 66 18 80 8Z", "kirmizi"),
                          circle(80, 72, 14, "camgobegi", "cizgi", dw()),
                          path("M66 124C66 140 74 150 80 156C86 150 94 140 94 124Z", "turuncu")])


def pic_uydu():
    return svg(160, 160, [rect(6, 60, 48, 40, 4, "mavi"), rect(106, 60, 48, 40, 4, "mavi"),
                          path("M30 60V100M130 60V100", None, "cizgi", dw()), line(54, 80, 106, 80, "cizgi", ow()),
                          rect(58, 54, 44, 52, 10, "gri"), path("M80 54V30", None, "cizgi", ow()),
                          circle(80, 26, 8, "kirmizi"), path("M66 120C70 108 90 108 94 120Z", "beyaz")])


def pic_teleskop():
    return svg(160, 160, [path("M74 96L46 150M86 96L114 150M80 96V150", None, "cizgi", ow() + 2),
                          g([rect(26, 50, 110, 34, 12, "mavi"), rect(120, 44, 26, 46, 8, "sari"),
                             rect(10, 58, 20, 18, 5, "gri")], "rotate(-24 80 67)"), circle(80, 96, 10, "koyu_gri")])


def pic_ufo():
    return svg(160, 160, [path("M44 76C44 40 116 40 116 76Z", "camgobegi"), circle(80, 60, 12, "yesil", "cizgi", dw()),
                          ellipse(80, 88, 72, 24, "gri"), ellipse(80, 82, 50, 10, "beyaz", None, opacity=0.4),
                          circle(40, 90, 6, "sari", "cizgi", dw()), circle(80, 98, 6, "sari", "cizgi", dw()),
                          circle(120, 90, 6, "sari", "cizgi", dw()),
                          path("M56 112L40 150H120L104 112Z", "sari", None, opacity=0.35)])


def pic_kuyruklu():
    return svg(160, 160, [path("M120 40C70 50 30 90 10 150C50 110 80 90 130 70Z", "camgobegi", None, opacity=0.7),
                          path("M116 46C80 60 50 90 34 130C62 100 90 84 124 70Z", "beyaz", None, opacity=0.8),
                          circle(124, 52, 24, "krem")])


def pic_yildiz():
    return svg(160, 160, [path(rounded_star(80, 84, 72, 34), "sari"), circle(62, 80, 6, "cizgi", None),
                          circle(98, 80, 6, "cizgi", None), path("M68 100C76 108 84 108 92 100", None, "cizgi", dw())])


def pic_hilal():
    return svg(160, 160, [path("M100 10A70 70 0 1 0 150 110A56 56 0 1 1 100 10Z", "gunes_acik"),
                          circle(56, 90, 6, "cizgi", None), path("M60 116C70 122 80 122 88 116", None, "cizgi", dw())])


def pic_astronot():
    return svg(160, 160, [circle(80, 80, 66, "beyaz"), path("M36 72C36 46 124 46 124 72C124 100 36 100 36 72Z", "gece3"),
                          path("M52 62C60 54 76 52 88 54", None, "beyaz", 6, opacity=0.6), rect(52, 128, 56, 20, 10, "gri"),
                          circle(136, 60, 8, "kirmizi")])


def pic_uzayli():
    return svg(160, 160, [path("M56 40L44 14M104 40L116 14", None, "cizgi", ow()), circle(44, 12, 8, "pembe"),
                          circle(116, 12, 8, "pembe"),
                          path("M80 30C124 30 140 70 136 100C132 136 110 150 80 150C50 150 28 136 24 100C20 70 36 30 80 30Z", "yesil"),
                          ellipse(80, 82, 26, 22, "beyaz"), circle(84, 84, 12, "cizgi", None), circle(88, 80, 4, "beyaz", None),
                          path("M62 120C72 130 88 130 98 120", None, "cizgi", dw())])


POOL = [("roket", pic_roket, "rocket"), ("uydu", pic_uydu, "satellite"), ("teleskop", pic_teleskop, "telescope"),
        ("ufo", pic_ufo, "flying saucer"), ("kuyruklu_yildiz", pic_kuyruklu, "comet"), ("yildiz", pic_yildiz, "smiling star"),
        ("hilal", pic_hilal, "crescent moon"), ("astronot", pic_astronot, "astronaut helmet"),
        ("uzayli", pic_uzayli, "little alien"), ("meteor", lambda: meteor(71), "meteor")]


def make_creative():
    NOTES["colouring"] = ("Colouring pictures, 800x800, two layers per planet: <planet>_zemin (white paintable surface, "
                          "under the strokes) and <planet>_cizgi (the lines, drawn above the strokes so they stay "
                          "visible). Pens: one per colour, named for RenkSec:<Name>; silgi is the eraser; "
                          "firca_* mark the three brush sizes.")
    for key, (name, _) in PLANETS.items():
        add(f"colouring/{name}_zemin.svg", svg(CW, CW, colouring_base(name)), f"paintable surface of {key}")
        add(f"colouring/{name}_cizgi.svg", svg(CW, CW, colouring_lines(name)), f"line picture of {key}")
    for label, c in PENS:
        add(f"colouring/kalem_{label.lower()}.svg", pen(c), f"pen, colour {label} ({P[c]})")
    add("colouring/silgi.svg", eraser(), "eraser")
    for n, r in [("ince", 10), ("orta", 20), ("kalin", 34)]:
        add(f"colouring/firca_{n}.svg", brush_size(r), f"brush size mark, {n}")

    NOTES["memory"] = ("Cards are 200x260: kart_arka (face down) and kart_on (face plate); a pair's picture "
                       "(160x160) lies on the face. The shared pool has 10 pictures; the planet pair uses planets/.")
    add("memory/kart_arka.svg", card_back(), "card back")
    add("memory/kart_on.svg", card_face(), "card face plate")
    for name, fn, what in POOL:
        add(f"memory/{name}.svg", fn(), what)

    NOTES["dots"] = ("nokta_yan is the ordinary dot, nokta_son the dot to touch next. A finished figure reveals one "
                     "of the memory pictures (memory/) or a planet; its title is a text label.")
    # Pink and orange: colours that no star of the sky behind has (they are cream), big enough to
    # carry the dot's number, drawn on them by the game.
    add("dots/nokta_yan.svg", svg(64, 64, [circle(32, 32, 27, "pembe")]), "ordinary dot")
    add("dots/nokta_son.svg", svg(80, 80, [circle(40, 40, 35, None, "turuncu", 6, opacity=0.9),
                                           circle(40, 40, 27, "turuncu")]),
        "the dot to touch next (glows)")

    # The figure-change buttons: tall yellow tabs with a bold triangle and a little star, so
    # that they look nothing like the round blue back button with its arrow.
    def figure_tab(toward):
        w, h = 120, 180
        c = w / 2
        tri = (f"M{f(c - 24 * toward)} {f(h / 2 - 38)}L{f(c + 30 * toward)} {f(h / 2)}"
               f"L{f(c - 24 * toward)} {f(h / 2 + 38)}Z")
        items = [rect(10, 16, w - 20, h - 22, 30, "cizgi", None, opacity=0.35),
                 rect(10, 8, w - 20, h - 22, 30, "sari"),
                 path(f"M26 34C34 22 60 18 80 20", None, "beyaz", 9, opacity=0.45),
                 path(tri, "beyaz", "cizgi", 4),
                 path(rounded_star(c, 34, 13), "turuncu", "cizgi", 3)]
        return svg(w, h, items)
    add("dots/figur_ileri.svg", figure_tab(1), "next figure (a yellow tab with a triangle pointing right)")
    add("dots/figur_geri.svg", figure_tab(-1), "previous figure (a yellow tab with a triangle pointing left)")

    NOTES["learn"] = "The learn game's four buttons: lit (can be touched) and dark; the sentence goes into ui/yazi_kutusu."
    speaker = [W("M-40 -14H-20L4 -36V36L-20 14H-40Z"), path("M16 -18C26 -8 26 8 16 18", None, "beyaz", 8),
               path("M28 -32C46 -14 46 14 28 32", None, "beyaz", 8)]
    add("learn/ogren_acik.svg", button(speaker, "sari", 180), "lit learn button")
    dark = [path("M-40 -14H-20L4 -36V36L-20 14H-40Z", "gri", "cizgi", 4)]
    add("learn/ogren_kapali.svg", button(dark, "gece3", 180), "dark learn button")

    make_dress_up()


def make_dress_up():
    NOTES["dress_up"] = ("The dress-up figure is the narrator drawn at 480x560 (grid 240x280, twice the size). Each "
                         "piece is cut to its own box; its centre on the figure grid is given below, so its "
                         "attachment point sits at (2x, 2y) pixels from the figure's top-left corner.")
    set_scale(2)
    figure = pofito_whole()
    add("dress_up/figur.svg", svg(480, 560, [body_of(figure)], vw=PW, vh=PH), "the figure to dress")
    pieces = {
        "kask": ([circle(120, 140, 100, "camgobegi", "cizgi", opacity=0.35), circle(120, 140, 100, None, "cizgi"),
                  path("M60 96C72 72 96 58 122 56", None, "beyaz", 6, opacity=0.7),
                  path("M40 190C70 222 170 222 200 190V206C170 236 70 236 40 206Z", "gri")], (16, 36, 208, 200),
                 "space helmet"),
        "giysi": ([path("M56 150C56 128 80 120 120 120C160 120 184 128 184 150L190 236H50Z", "beyaz"),
                   rect(98, 168, 44, 34, 8, "mavi", "cizgi", dw()), circle(110, 185, 5, "kirmizi", None),
                   circle(130, 185, 5, "sari", None)], (44, 114, 152, 128), "space suit"),
        "botlar": ([path("M58 238H118V262C118 272 110 274 100 274H62C54 274 52 266 58 262Z", "turuncu"),
                    path("M122 238H182V262C188 266 186 274 178 274H140C130 274 122 272 122 262Z", "turuncu")],
                   (50, 232, 140, 46), "space boots"),
        "eldivenler": ([circle(30, 178, 20, "kirmizi"), circle(210, 178, 20, "kirmizi")], (6, 154, 228, 48), "gloves"),
        "roket_canta": ([rect(2, 96, 34, 100, 14, "gri"), rect(204, 96, 34, 100, 14, "gri"),
                         path("M8 196L19 222L30 196Z", "turuncu"), path("M210 196L221 222L232 196Z", "turuncu")],
                        (0, 92, 240, 134), "jet pack (two tanks at the sides)"),
        "anten_sapka": ([path("M80 66C80 40 160 40 160 66Z", "pembe"), rect(72, 62, 96, 12, 6, "mor"),
                         path(rounded_star(120, 36, 14), "sari", "cizgi", dw())], (66, 18, 108, 60), "party hat"),
    }
    for name, (items, (x, y, w, h), what) in pieces.items():
        add(f"dress_up/{name}.svg", svg(w * 2, h * 2, items, vw=w, vh=h, ox=x, oy=y),
            f"{what}; centre on the figure grid ({f(x + w / 2)}, {f(y + h / 2)})")
    set_scale(1)


# ============================================================ jigsaw
def silhouette(text):
    import re
    t = re.sub(r'fill="#[0-9A-Fa-f]{6}"', f'fill="{P["gece3"]}"', text)
    t = re.sub(r'stroke="#[0-9A-Fa-f]{6}"', f'stroke="{P["mor_sis"]}"', t)
    return t


def make_jigsaw():
    NOTES["jigsaw"] = ("Every planet printed on a starry card and cut into real jigsaw pieces (round tabs and blanks "
                       "that interlock, each piece outlined): <planet>_5_<i> (5-piece set: two on top, three below) "
                       "and <planet>_9_<i> (3x3). <planet>_cerceve is the board the picture is assembled on, "
                       "<planet>_<n>_cizgi the set's cut lines. parcalar.txt gives each piece's picture box and its "
                       "cell relative to the picture's centre (pixels, y down); sekiller.txt each piece's outline.")
    return art_jigsaw.make(add, PLANETS)


# ============================================================ effects and game icons
def make_effects():
    NOTES["effects"] = "Particle pictures: small, bright, drawn without outline where they are tiny."
    add("effects/parilti.svg", svg(64, 64, [path(rounded_star(32, 32, 30, 8, 4, -90, 0.2), "krem", None),
                                            circle(32, 32, 6, "beyaz", None)]), "sparkle")
    add("effects/yildizcik.svg", svg(64, 64, [path(rounded_star(32, 34, 28), "sari", "cizgi", dw())]), "little star")
    for i, (c, shape) in enumerate([("kirmizi", "r"), ("sari", "c"), ("mavi", "t"), ("yesil", "r"), ("pembe", "c"),
                                    ("mor", "t")], 1):
        body = {"r": rect(4, 10, 24, 12, 3, c, None), "c": circle(16, 16, 10, c, None),
                "t": poly([(16, 4), (29, 27), (3, 27)], c, None)}[shape]
        add(f"effects/konfeti_{i}.svg", svg(32, 32, [body]), f"confetti piece {i}")
    add("effects/duman.svg", svg(100, 100, [path(blob(50, 50, 40, 8, 0.2, 3), "beyaz", None, opacity=0.8)]),
        "smoke puff (exhaust, dust)")
    add("effects/patlama.svg", svg(200, 200, [path(rounded_star(100, 100, 96, 54, 10, -90, 0.1), "turuncu"),
                                              path(rounded_star(100, 100, 64, 36, 10, -72, 0.1), "sari", None),
                                              circle(100, 100, 24, "krem", None)]), "burst (a star earned, a rover breaking)")


def make_icons():
    NOTES["icons"] = "Games-panel icons (200x200), named after each game's scene, on ui/oyun_dugme."
    sh, fb, mt = ship(), fireball(), meteor(72)
    icons = {
        "AtestenKacmaOyunu": [embed(sh, 10, 90, 120), embed(fb, 120, 20, 70), embed(fb, 130, 130, 56)],
        "GokTaslarindanKacmaOyunu": [embed(mt, 20, 10, 70), embed(meteor(73), 110, 30, 60),
                                     embed(sh, 50, 120, 110, -90)],
        "FlappySpaceshipOyunu": [embed(pillar(True), 120, -200, 50), embed(pillar(False), 120, 130, 50),
                                 embed(sh, 10, 80, 110, -15)],
        "GezegeneIndirOyunu": [embed(lander(), 60, 10, 80), embed(pad(), 30, 160, 140)],
        "GezegenKorumaOyunu": [embed(mt, 110, 10, 70), embed(cannon_barrel(), 60, 90, 110, -40),
                               embed(cannon_base(), 30, 110, 140)],
        "TasToplamaOyunuKontrol": [embed(rover_body(), 10, 70, 180), embed(wheel(), 30, 130, 44),
                                   embed(wheel(), 126, 130, 44), embed(rock("kirmizi", 90), 150, 20, 40)],
        "BoyamaOyunuYonetim": [embed(svg(CW, CW, colouring_base("mars") + colouring_lines("mars")), 20, 20, 130),
                               embed(pen("kirmizi"), 130, 40, 46, 30)],
        "GiydirmeOyunYonetimi": [embed(pofito_whole(), 30, 10, 140)],
        "HafizaOyunuYonetim": [embed(card_back(), 20, 30, 90, -10), embed(card_face(), 90, 30, 90, 10),
                               embed(pic_yildiz(), 104, 66, 62)],
        "NoktaBirlestirmeOyunu": [path("M40 150L80 50L130 120L170 40", None, "krem", 8)] +
                                 [circle(x, y, 12, "sari") for x, y in [(40, 150), (80, 50), (130, 120), (170, 40)]],
        "OgrenOyunuYonetim": [embed(planet_dunya(), 20, 30, 110),
                              embed(button([W("M-40 -14H-20L4 -36V36L-20 14H-40Z")], "sari"), 110, 100, 80)],
        "YapBozOyunuYonetim": [embed(silhouette(planet_jupiter()), 20, 20, 160),
                               embed(planet_jupiter(), 20, 20, 160), ],
    }
    for scene, items in icons.items():
        add(f"icons/{scene}.svg", svg(200, 200, items), f"games-panel icon of {scene}")


# ============================================================ output

def write_all():
    for rel, (text, _) in KIT.items():
        full = os.path.join(ART, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as fh:
            fh.write(text)


def write_catalogue():
    lines = ["# Picture kit", "",
             "Written by tools/art/make_art.py; do not edit by hand. Paths are relative to content/ "
             "(the form a sprite takes, e.g. `art/planets/mars.svg`). Sizes are the pictures' own size in "
             "reference pixels of a 1920x1080 screen: draw a picture at that size and its outline matches the "
             "rest of the kit (STYLE.md).", ""]
    folders = sorted({rel.split("/")[0] for rel in KIT})
    for folder in folders:
        lines += [f"## {folder}", ""]
        if folder in NOTES:
            lines += [NOTES[folder], ""]
        rows = sorted(rel for rel in KIT if rel.startswith(folder + "/"))
        if folder == "jigsaw":
            # the pieces follow one pattern; list the outlines and name the pattern once
            lines.append("| picture | size | shows |")
            lines.append("|---|---|---|")
            for rel in rows:
                if rel.endswith(("_cerceve.svg", "_cizgi.svg")):
                    w = float(KIT[rel][0].split('width="')[1].split('"')[0])
                    h = float(KIT[rel][0].split('height="')[1].split('"')[0])
                    lines.append(f"| art/{rel} | {f(w)}x{f(h)} | {KIT[rel][1]} |")
            lines += ["", f"Pieces: {sum(1 for r in rows if not r.endswith(('_cerceve.svg', '_cizgi.svg')))} files, "
                      "art/jigsaw/<planet>_5_0..4.svg and art/jigsaw/<planet>_9_0..8.svg; see parcalar.txt.", ""]
            continue
        lines.append("| picture | size | shows |")
        lines.append("|---|---|---|")
        for rel in rows:
            text, what = KIT[rel]
            w = text.split('width="')[1].split('"')[0]
            h = text.split('height="')[1].split('"')[0]
            lines.append(f"| art/{rel} | {w}x{h} | {what} |")
        lines.append("")
    with open(os.path.join(ART, "KATALOG.md"), "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines))


def main():
    set_scale(1)
    make_planets()
    make_medals()
    make_pofito()
    make_ui()
    make_backgrounds()
    make_action()
    make_rover(add)
    art_flight.make(add)
    make_creative()
    pieces, shapes = make_jigsaw()
    make_effects()
    make_icons()
    art_dots.make_dots(add, NOTES, ART)
    art_dress_up.make_dress_up_child(add, NOTES)
    write_all()
    with open(os.path.join(ART, "jigsaw", "parcalar.txt"), "w", encoding="utf-8") as fh:
        fh.write(pieces)
    with open(os.path.join(ART, "jigsaw", "sekiller.txt"), "w", encoding="utf-8") as fh:
        fh.write(shapes)
    write_catalogue()
    print(f"{len(KIT)} pictures written to {ART}")


if __name__ == "__main__":
    main()
