"""Small helpers for writing the game's SVG pictures.

The pictures are rasterised by the game's SVG loader, which reads a plain subset of SVG:
shapes, paths, groups with transforms, flat fills and strokes, linear and radial gradients.
It ignores text, <use>, clip paths, masks, filters and <style> sheets, so nothing here
emits them (the tests check every picture for them).
"""
import math
import random

# ---- palette: every colour a picture uses comes from here (see content/art/STYLE.md) ----
P = {
    # space
    "gece": "#0B0A2A", "gece2": "#171650", "gece3": "#2A2275", "mor_sis": "#4B2A8C",
    # outline and light
    "cizgi": "#1B1340", "beyaz": "#FFFFFF", "krem": "#FFF6DA",
    # bright kit colours
    "sari": "#FFD23F", "turuncu": "#FF9F1C", "kirmizi": "#FF5A5F", "pembe": "#FF7EB6",
    "mor": "#9B5DE5", "mavi": "#3A86FF", "camgobegi": "#4CC9F0", "yesil": "#5BD75B",
    "turkuaz": "#2EC4B6", "kahve": "#B86B3A", "gri": "#B8C0D9", "koyu_gri": "#6B7390",
    "siyah": "#2B2B3A",
    # planets
    "gunes": "#FFC93C", "gunes_koyu": "#FF8F1F", "gunes_acik": "#FFE787",
    "merkur": "#B9A89B", "merkur_koyu": "#8E7E72",
    "venus": "#F4C27A", "venus_koyu": "#DD9A4E",
    "dunya_deniz": "#3A86FF", "dunya_kara": "#5BD75B", "bulut": "#FFFFFF",
    "ay": "#D9DDEA", "ay_koyu": "#A9AFC6",
    "mars": "#E8603C", "mars_koyu": "#B8412A", "mars_acik": "#F48B5E",
    "jupiter": "#EDC08C", "jupiter_koyu": "#C7804A", "jupiter_acik": "#F8E4C6", "jupiter_leke": "#D9573A",
    "saturn": "#EFD08F", "saturn_koyu": "#D2A55F", "halka": "#E2BF78", "halka_acik": "#F6E2B0",
    "uranus": "#84E3E6", "uranus_koyu": "#55C1CC",
    "neptun": "#4568E8", "neptun_koyu": "#2E47B8", "neptun_acik": "#7C97F5",
    "pluton": "#E3C5A3", "pluton_koyu": "#B8946E", "pluton_kalp": "#FBEBD6",
    # narrator
    "golge": "#000000", "agiz": "#7A2040",
    "pofito": "#7B6CF6", "pofito_koyu": "#5A4BD6", "pofito_karin": "#C9C2FF", "yanak": "#FF8FB8",
}

OUTLINE = 5.0      # the outline width, in reference pixels (1920x1080 screen)
DETAIL = 3.0       # inner detail lines
_scale = 1.0       # display size ÷ viewBox size of the picture being written


def set_scale(k):
    """Pictures drawn larger than their drawing grid keep the same on-screen outline."""
    global _scale
    _scale = k


def ow():
    return OUTLINE / _scale


def dw():
    return DETAIL / _scale


def f(x):
    s = f"{x:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def col(c):
    return P.get(c, c)


def _paint(fill, stroke, sw, opacity, extra):
    a = [f'fill="{col(fill) if fill else "none"}"']
    if stroke:
        a.append(f'stroke="{col(stroke)}" stroke-width="{f(sw if sw is not None else ow())}" '
                 'stroke-linejoin="round" stroke-linecap="round"')
    if opacity is not None and opacity < 1:
        a.append(f'opacity="{f(opacity)}"')
    if extra:
        a.append(extra)
    return " ".join(a)


def circle(cx, cy, r, fill="beyaz", stroke="cizgi", sw=None, opacity=None, extra=""):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {_paint(fill, stroke, sw, opacity, extra)}/>'


def ellipse(cx, cy, rx, ry, fill="beyaz", stroke="cizgi", sw=None, opacity=None, extra=""):
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" '
            f'{_paint(fill, stroke, sw, opacity, extra)}/>')


def rect(x, y, w, h, r=0, fill="beyaz", stroke="cizgi", sw=None, opacity=None, extra=""):
    rr = f' rx="{f(r)}" ry="{f(r)}"' if r else ""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{rr} '
            f'{_paint(fill, stroke, sw, opacity, extra)}/>')


def path(d, fill="beyaz", stroke="cizgi", sw=None, opacity=None, extra=""):
    return f'<path d="{d}" {_paint(fill, stroke, sw, opacity, extra)}/>'


def line(x1, y1, x2, y2, stroke="cizgi", sw=None, opacity=None):
    return path(f"M{f(x1)} {f(y1)}L{f(x2)} {f(y2)}", None, stroke, sw, opacity)


def poly(pts, fill="beyaz", stroke="cizgi", sw=None, opacity=None, closed=True):
    d = "M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts) + ("Z" if closed else "")
    return path(d, fill, stroke, sw, opacity)


def g(items, transform=None, opacity=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{f(opacity)}"' if opacity is not None else ""
    return f"<g{t}{o}>" + "".join(items) + "</g>"


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{col(c)}" stop-opacity="{f(a)}"/>' for o, c, a in stops)
    # Percentages: SDL_image's SVG reader takes a bare fraction as user-space pixels.
    return (f'<radialGradient id="{gid}" cx="{f(cx * 100)}%" cy="{f(cy * 100)}%" r="{f(r * 100)}%">{s}</radialGradient>')


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{col(c)}" stop-opacity="{f(a)}"/>' for o, c, a in stops)
    return (f'<linearGradient id="{gid}" x1="{f(x1 * 100)}%" y1="{f(y1 * 100)}%" x2="{f(x2 * 100)}%" '
            f'y2="{f(y2 * 100)}%">{s}</linearGradient>')


def svg(w, h, items, defs=(), vw=None, vh=None, ox=0, oy=0):
    """A picture `w`x`h` reference pixels showing the grid rectangle (ox, oy, vw, vh)."""
    vw = vw or w
    vh = vh or h
    d = "<defs>" + "".join(defs) + "</defs>" if defs else ""
    body = "".join(items)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" '
            f'viewBox="{f(ox)} {f(oy)} {f(vw)} {f(vh)}">{d}{body}</svg>\n')


def body_of(text):
    """The drawing inside a picture, to place it in another one."""
    return text[text.index(">") + 1:text.rindex("</svg>")]


def size_of(text):
    vb = text.split('viewBox="')[1].split('"')[0].split()
    return float(vb[2]), float(vb[3])


def embed(text, x, y, w, rot=0):
    """Another picture, scaled to width `w`, its top-left corner at x, y."""
    iw, ih = size_of(text)
    k = w / iw
    r = f" rotate({f(rot)} {f(iw / 2)} {f(ih / 2)})" if rot else ""
    return g([body_of(text)], f"translate({f(x)} {f(y)}) scale({f(k)}){r}")


# ---- shapes ----

def smooth_closed(pts, tension=1.0):
    """A closed Catmull-Rom curve through `pts`, as cubic Bezier path data."""
    n = len(pts)
    d = f"M{f(pts[0][0])} {f(pts[0][1])}"
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d += f"C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}"
    return d + "Z"


def blob_points(cx, cy, r, n=9, jitter=0.25, seed=1, ry=None, rot=0.0):
    rnd = random.Random(seed)
    ry = ry if ry is not None else r
    pts = []
    for i in range(n):
        a = rot + 2 * math.pi * i / n
        k = 1 + rnd.uniform(-jitter, jitter)
        pts.append((cx + math.cos(a) * r * k, cy + math.sin(a) * ry * k))
    return pts


def blob(cx, cy, r, n=9, jitter=0.25, seed=1, ry=None, rot=0.0):
    return smooth_closed(blob_points(cx, cy, r, n, jitter, seed, ry, rot))


def inside_circle(pts, cx, cy, R):
    """Pull points that fall outside a disc back onto its rim, so shapes sit on a planet."""
    out = []
    for x, y in pts:
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        if d > R:
            x, y = cx + dx * R / d, cy + dy * R / d
        out.append((x, y))
    return out


def star_pts(cx, cy, R, r=None, n=5, rot=-90):
    r = r if r is not None else R * 0.48
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + 180 * i / n)
        rr = R if i % 2 == 0 else r
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return pts


def rounded_star(cx, cy, R, r=None, n=5, rot=-90, round_k=0.18):
    """A star with softly rounded tips: each corner becomes a short quadratic curve."""
    pts = star_pts(cx, cy, R, r, n, rot)
    m = len(pts)
    d = ""
    for i in range(m):
        p, a, b = pts[i], pts[i - 1], pts[(i + 1) % m]
        s = (p[0] + (a[0] - p[0]) * round_k, p[1] + (a[1] - p[1]) * round_k)
        e = (p[0] + (b[0] - p[0]) * round_k, p[1] + (b[1] - p[1]) * round_k)
        d += ("M" if i == 0 else "L") + f"{f(s[0])} {f(s[1])}Q{f(p[0])} {f(p[1])} {f(e[0])} {f(e[1])}"
    return d + "Z"


def band(cx, cy, R, y1, y2, wave=0.0, phase=0.0):
    """The part of a disc between two (gently waving) horizontal lines y1 < y2."""
    def half(y):
        return math.sqrt(max(R * R - (y - cy) ** 2, 0.0))
    x1, x2 = half(y1), half(y2)
    d = f"M{f(cx - x1)} {f(y1)}"
    d += (f"C{f(cx - x1 / 3)} {f(y1 - wave * math.sin(phase))} {f(cx + x1 / 3)} "
          f"{f(y1 + wave * math.cos(phase))} {f(cx + x1)} {f(y1)}")
    d += f"A{f(R)} {f(R)} 0 0 1 {f(cx + x2)} {f(y2)}"
    d += (f"C{f(cx + x2 / 3)} {f(y2 + wave * math.cos(phase + 1))} {f(cx - x2 / 3)} "
          f"{f(y2 - wave * math.sin(phase + 1))} {f(cx - x2)} {f(y2)}")
    d += f"A{f(R)} {f(R)} 0 0 1 {f(cx - x1)} {f(y1)}Z"
    return d


def crescent(cx, cy, R, shift=0.22, angle=-135):
    """The shadowed part of a disc lit from `angle` (degrees; -135 = upper left)."""
    a = math.radians(angle)
    d = R * shift * 2
    ox, oy = cx + math.cos(a) * d, cy + math.sin(a) * d   # centre of the lit disc
    mx, my = (cx + ox) / 2, (cy + oy) / 2
    h = math.sqrt(R * R - (d / 2) ** 2)
    px, py = -math.sin(a), math.cos(a)
    p1 = (mx + px * h, my + py * h)
    p2 = (mx - px * h, my - py * h)
    # along the planet's rim on the far side, then back along the lit disc's rim
    return (f"M{f(p1[0])} {f(p1[1])}A{f(R)} {f(R)} 0 1 1 {f(p2[0])} {f(p2[1])}"
            f"A{f(R)} {f(R)} 0 0 0 {f(p1[0])} {f(p1[1])}Z")


def ring_half(cx, cy, rx, ry, w, top):
    """Half of an elliptic ring (the far half when `top`), as a filled outline."""
    ix, iy = rx - w, ry - w * ry / rx
    s = 1 if top else 0
    return (f"M{f(cx - rx)} {f(cy)}A{f(rx)} {f(ry)} 0 0 {s} {f(cx + rx)} {f(cy)}"
            f"L{f(cx + ix)} {f(cy)}A{f(ix)} {f(iy)} 0 0 {1 - s} {f(cx - ix)} {f(cy)}Z")
