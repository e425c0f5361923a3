"""The rock-collecting game's own pictures: the rover's body with its cargo bin and mast, the
bin's front panel (drawn over the rocks inside) and the rolling ground it drives on.

The body is drawn on a grid of 100 px per world unit around the body's centre, so the scene
places its colliders by the same numbers; the ground's top edge runs through HEIGHTS, which
games/action/rover/Zemin.h repeats for the physics.
"""
import random

from svgkit import blob, circle, path, rect, svg

# Top edge of a 1920x400 ground tile: heights in world units above the tile's bottom, every
# 160 px; the same at both ends, so tiles follow each other seamlessly.
HEIGHTS = [3.0, 3.1, 3.3, 3.4, 3.3, 3.05, 2.8, 2.7, 2.8, 2.95, 3.05, 3.05, 3.0]


def _px(x, y):
    """Body units (centre 0,0; the picture spans x -2.4..2.4, y -0.5..2.5) to picture pixels."""
    return (x + 2.4) * 100, (2.5 - y) * 100


def rover_body():
    items = []
    # the mast that carries the arm (its top joint at body 0.2, 2.3): tall, so that the resting
    # hook hangs clear of the rocks on the ground
    mx, my = _px(0.2, 2.3)
    items.append(rect(mx - 9, my, 18, 200, 8, "koyu_gri"))
    # the cargo bin: orange walls round a dark inside
    x0, y0 = _px(-2.25, 1.45)
    items.append(rect(x0, y0, 240, 115, 14, "turuncu"))
    items.append(rect(x0 + 12, y0 + 4, 216, 100, 10, "gece2", None))
    # the cabin at the front, with two windows and a little antenna
    cx, cy = _px(0.3, 1.25)
    items.append(path(f"M{cx + 150} {cy}V{cy - 40}", None, "cizgi", 5))
    items.append(circle(cx + 150, cy - 44, 8, "kirmizi"))
    items.append(rect(cx, cy, 185, 95, 22, "gri"))
    items.append(rect(cx + 22, cy + 14, 60, 40, 12, "camgobegi", "cizgi", 3))
    items.append(rect(cx + 100, cy + 14, 60, 40, 12, "camgobegi", "cizgi", 3))
    # the chassis with its stripe
    sx, sy = _px(-2.3, 0.35)
    items.append(rect(sx, sy, 460, 70, 26, "beyaz"))
    items.append(path(f"M{sx + 24} {sy + 35}H{sx + 436}", None, "mavi", 10))
    items.append(circle(mx, my, 11, "gri"))
    return svg(480, 300, items)


def bin_front():
    return svg(250, 70, [rect(4, 4, 242, 62, 16, "turuncu"),
                         path("M24 22H226", None, "beyaz", 6, opacity=0.45),
                         circle(30, 46, 6, "koyu_gri", None), circle(220, 46, 6, "koyu_gri", None)])


def ground():
    w, h = 1920, 400
    pts = [(i * 160, h - v * 100) for i, v in enumerate(HEIGHTS)]
    top = "M" + "L".join(f"{x:g} {y:g}" for x, y in pts)
    # filled without an outline (its sides would show as seams between tiles), outlined on top
    items = [path(top + f"V{h + 10}H0Z", "mars", None)]
    rnd = random.Random(1920)
    for _ in range(26):
        x, y, r = rnd.uniform(40, 1880), rnd.uniform(180, 380), rnd.uniform(12, 36)
        items.append(path(blob(x, y, r, 8, 0.15, rnd.randint(0, 999), r * 0.6), "mars_koyu", None, opacity=0.5))
    under = "M" + "L".join(f"{x:g} {y + 22:g}" for x, y in pts)
    items.append(path(under, None, "mars_acik", 8, opacity=0.6))
    items.append(path(top, None, "cizgi"))
    return svg(w, h, items)


def make_rover(add):
    add("backgrounds/zemin_tepeler_alt.svg", svg(64, 64, [rect(0, 0, 64, 64, 0, "mars", None)]),
        "plain Mars ground under zemin_tepeler (stretch it down to the screen's bottom edge)")
    add("action/gezgin_govde.svg", rover_body(),
        "rock game's rover: chassis, cargo bin at the rear, cabin, arm mast (100 px a unit, body centre at 240,250)")
    add("action/gezgin_bagaj_on.svg", bin_front(), "front panel of the rover's cargo bin, drawn over the rocks inside")
    add("backgrounds/zemin_tepeler.svg", ground(),
        "rolling Mars ground, 1920x400, repeats sideways; top edge through the heights in tools/art/art_rover.py")
