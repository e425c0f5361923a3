"""Pictures of the flappy spaceship and the planet landing games.

make(add) adds them to the kit; make_art.py calls it with its own add().
"""
from svgkit import *  # noqa: F401,F403

# Pillar variants of the flappy course: width in reference pixels, body and cap colours.
# The last of each list is drawn but never placed on a course.
PILLARS = [(140, "mor", "pembe"), (160, "turkuaz", "sari"), (180, "turuncu", "kirmizi"), (120, "mavi", "camgobegi")]
PILLAR_H = 972   # 9 world units at 108 reference pixels a unit


def pillar(w, body, cap, top):
    h = PILLAR_H
    items = [rect(12, -40 if top else 40, w - 24, h, 28, body),
             rect(28, -40 if top else 40, 18, h, 9, "beyaz", None, opacity=0.25)]
    cap_y = h - 66 if top else 0
    items += [rect(4, cap_y, w - 8, 66, 24, cap), rect(18, cap_y + 14, w * 0.35, 12, 6, "beyaz", None, opacity=0.4)]
    return svg(w, h, items)


def gap_glow():
    """The way through between two pillars: a soft light with arrows pointing on."""
    w, h = 100, 370
    items = [rect(8, 6, w - 16, h - 12, 40, "krem", None, opacity=0.22)]
    for y in (110, 185, 260):
        items.append(path(f"M38 {y - 22}L62 {y}L38 {y + 22}", None, "krem", 9, opacity=0.7))
    return svg(w, h, items)


def lander_hull():
    """The landing craft without its legs (they fold in and out on their own)."""
    return svg(200, 170, [
        path("M70 150H130L140 168H60Z", "koyu_gri"),
        path("M100 10C150 10 176 50 176 96C176 130 150 150 100 150C50 150 24 130 24 96C24 50 50 10 100 10Z", "beyaz"),
        circle(100, 82, 32, "camgobegi"), path("M82 70C86 60 96 56 106 58", None, "beyaz", 6, opacity=0.8),
        path("M34 110H166", None, "turuncu", 10), path("M34 110H166", None, "cizgi", dw(), opacity=0.3)])


def lander_leg():
    """One landing leg, the right one; its hinge is at the top left (10,10), its foot at the bottom."""
    return svg(80, 100, [path("M12 10L52 84", None, "cizgi", ow() + 6), path("M12 10L52 84", None, "gri", 6),
                         rect(30, 80, 46, 14, 7, "koyu_gri"), circle(12, 10, 8, "koyu_gri")])


def gauge():
    """The fuel can beside the fuel gauge."""
    return svg(120, 140, [rect(16, 24, 88, 108, 18, "kirmizi"), rect(30, 6, 40, 26, 8, "koyu_gri"),
                          path("M40 70C40 56 60 44 60 44C60 44 80 56 80 70C80 82 70 90 60 90C50 90 40 82 40 70Z",
                               "sari", "cizgi", dw()),
                          rect(26, 36, 14, 80, 7, "beyaz", None, opacity=0.3)])


def make(add):
    for i, (w, body, cap) in enumerate(PILLARS, 1):
        add(f"action/flappy_ust_{i}.svg", pillar(w, body, cap, True),
            f"flappy pillar from above, variant {i}, {w} px wide (cap at the bottom)")
        add(f"action/flappy_alt_{i}.svg", pillar(w, body, cap, False),
            f"flappy pillar from below, variant {i}, {w} px wide (cap at the top)")
    add("action/flappy_aralik.svg", gap_glow(), "the glowing way through between two flappy pillars")
    add("action/inis_govde.svg", lander_hull(), "landing craft's hull without legs")
    add("action/inis_ayak.svg", lander_leg(), "landing craft's right leg (hinge top left, mirror it for the left)")
    add("action/yakit.svg", gauge(), "fuel can beside the landing craft's fuel gauge")
