"""The dress-up game's child and the space clothes the child puts on, piece by piece.

The child and every piece are drawn on one 240x280 grid and written at twice that size
(480x560), like the other dress-up pictures. Each piece is cut to its own box with its viewBox;
its centre on the grid is its attachment point on the child (in the catalogue line).
"""
from svgkit import *  # noqa: F401,F403

W, H = 240, 280
SKIN, HAIR, SHIRT, SHORTS = "venus", "kahve", "yesil", "mavi"


def tube(pts, colour, width, outline=True):
    d = "M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts)
    return ([path(d, None, "cizgi", width + 2 * ow())] if outline else []) + [path(d, None, colour, width)]


ARM_L = [(92, 122), (74, 148), (66, 176)]
ARM_R = [(148, 122), (166, 148), (174, 176)]
LEG_L = [(106, 196), (102, 246)]
LEG_R = [(134, 196), (138, 246)]


def child():
    items = []
    items += tube(LEG_L, SKIN, 20) + tube(LEG_R, SKIN, 20)
    items += [ellipse(98, 254, 16, 9, "beyaz"), ellipse(142, 254, 16, 9, "beyaz")]
    items.append(path("M90 172H150V200C150 206 146 208 140 208H124L120 196L116 208H100C94 208 90 206 90 200Z", SHORTS))
    items += tube(ARM_L, SKIN, 16) + tube(ARM_R, SKIN, 16)
    items += [circle(66, 182, 10, SKIN), circle(174, 182, 10, SKIN)]
    items.append(path("M88 116C96 110 144 110 152 116L160 138L148 142V178H92V142L80 138Z", SHIRT))
    items.append(path(rounded_star(120, 146, 13), "sari", "cizgi", dw()))
    items.append(rect(112, 100, 16, 16, 6, SKIN))
    # head: hair behind, face, hair fringe in front
    hy = 66
    items.append(circle(120, hy, 40, SKIN))
    items.append(path(f"M80 {hy + 2}C74 {hy - 52} 166 {hy - 52} 160 {hy + 2}C152 {hy - 22} 126 {hy - 30} 110 {hy - 18}"
                      f"C98 {hy - 10} 86 {hy - 12} 80 {hy + 2}Z", HAIR, "cizgi", dw()))
    for ex in (106, 134):
        items += [ellipse(ex, hy + 4, 6, 8, "cizgi", None), circle(ex + 2, hy + 1, 2.4, "beyaz", None)]
    items += [ellipse(96, hy + 18, 7, 4.5, "yanak", None, opacity=0.75),
              ellipse(144, hy + 18, 7, 4.5, "yanak", None, opacity=0.75),
              path(f"M110 {hy + 18}C114 {hy + 32} 126 {hy + 32} 130 {hy + 18}Z", "agiz", "cizgi", dw())]
    return items


def helmet():
    hy = 66
    return [path(f"M76 118C84 106 156 106 164 118V130C156 140 84 140 76 130Z", "gri"),
            circle(120, hy, 56, "camgobegi", None, opacity=0.3),
            circle(120, hy, 56, None, "cizgi"),
            path(f"M78 {hy - 6}C80 {hy - 36} 100 {hy - 54} 126 {hy - 56}", None, "beyaz", 7, opacity=0.6),
            circle(156, hy - 34, 5, "beyaz", None, opacity=0.6),
            rect(112, 2, 16, 12, 5, "gri"), circle(120, 4, 6, "kirmizi")]


def suit():
    items = []
    items += tube([(106, 180), (102, 240)], "beyaz", 28) + tube([(134, 180), (138, 240)], "beyaz", 28)
    items += tube(ARM_L, "beyaz", 24) + tube(ARM_R, "beyaz", 24)
    items.append(path("M84 116C94 106 146 106 156 116L160 140V186C160 194 154 198 146 198H94C86 198 80 194 80 186V140Z",
                      "beyaz"))
    items += [rect(100, 128, 40, 30, 8, "mavi", "cizgi", dw()), circle(111, 143, 5, "kirmizi", None),
              circle(129, 143, 5, "sari", None), path("M82 176H158", None, "turuncu", 8),
              path("M84 176H156", None, "cizgi", dw(), opacity=0.4)]
    return items


def glove(x):
    return [rect(x - 11, 160, 22, 12, 5, "turuncu"), circle(x, 182, 13, "turuncu"),
            path(f"M{x - 6} 176C{x - 2} 172 {x + 4} 172 {x + 7} 176", None, "cizgi", dw(), opacity=0.5)]


def boot(x, toe):
    """A boot whose toe points outwards (toe = -1 to the left, 1 to the right)."""
    # Every x is mirrored through toe, the shaft's start and end too: a shaft drawn left to right
    # on a boot whose toe points left makes the outline cross itself and cut a wedge out.
    tx = x + toe * 20
    return [path(f"M{x - toe * 13} 232H{x + toe * 13}V250C{x + toe * 13} 250 {tx} 248 {tx} 260C{tx} 266 {tx - toe * 4} 268 {tx - toe * 8} 268"
                 f"H{x - toe * 15}C{x - toe * 15} 268 {x - toe * 15} 262 {x - toe * 13} 252Z", "gri"),
            rect(x - 16, 230, 32, 10, 5, "turuncu", "cizgi", dw())]


# name -> (drawing, grid box x, y, w, h, what it shows)
PIECES = {
    "astronot_kask": (helmet, (56, 0, 128, 144), "space helmet with a glass bubble"),
    "astronot_giysi": (suit, (46, 100, 148, 156), "space suit with sleeves, trousers and a chest panel"),
    "astronot_eldiven_sol": (lambda: glove(66), (46, 152, 40, 50), "left glove (on the screen's left)"),
    "astronot_eldiven_sag": (lambda: glove(174), (154, 152, 40, 50), "right glove (on the screen's right)"),
    "astronot_bot_sol": (lambda: boot(100, -1), (76, 224, 44, 48), "left space boot"),
    "astronot_bot_sag": (lambda: boot(140, 1), (120, 224, 44, 48), "right space boot"),
}


def make_dress_up_child(add, notes):
    notes["dress_up"] = notes.get("dress_up", "") + (
        " The astronaut child (astronot_cocuk) and its clothes (astronot_*) follow the same rule on their own "
        "240x280 grid.")
    set_scale(2)
    add("dress_up/astronot_cocuk.svg", svg(W * 2, H * 2, child(), vw=W, vh=H), "the child to dress as an astronaut")
    for name, (fn, (x, y, w, h), what) in PIECES.items():
        add(f"dress_up/{name}.svg", svg(w * 2, h * 2, fn(), vw=w, vh=h, ox=x, oy=y),
            f"{what}; centre on the figure grid ({f(x + w / 2)}, {f(y + h / 2)})")
    set_scale(1)
