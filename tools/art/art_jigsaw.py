"""The jigsaw pieces: every planet's picture on a starry card, cut into a set of 5 and a set of 9
pieces with round tabs and blanks that interlock, each piece outlined.

The game's picture loader ignores clip paths and masks, so a piece cannot be "the picture seen
through a mask" in the file itself. Instead the mask is applied here: every shape of the picture
is flattened to polygons (strokes become the polygons they cover) and clipped to the piece's
outline, and the piece is written as plain filled paths. The outline polygon of every piece also
goes into sekiller.txt, so the game can take touches on the piece's own shape.
"""
import math
import random
import re
import xml.etree.ElementTree as ET

from svgkit import P, OUTLINE, DETAIL, f, col, svg, size_of

NS = "{http://www.w3.org/2000/svg}"
STEP = 3.0          # flattening: about one polygon corner every STEP reference pixels
K = 1.5             # the puzzle is drawn half again as large as the planet picture, so that a
                    # piece of the 9-piece set is a good 13 mm across even on a 20:9 phone


# ============================================================ flattening the picture
def _mul(a, b):
    """2x3 affine matrices (a, b, c, d, e, f) as in SVG: x' = a x + c y + e."""
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


IDENT = (1, 0, 0, 1, 0, 0)


def _transform(text):
    m = IDENT
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", text or ""):
        v = [float(x) for x in re.split(r"[ ,]+", args.strip()) if x]
        if name == "translate":
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            t = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            a = math.radians(v[0])
            c, s = math.cos(a), math.sin(a)
            t = (c, s, -s, c, 0, 0)
            if len(v) == 3:
                t = _mul(_mul((1, 0, 0, 1, v[1], v[2]), t), (1, 0, 0, 1, -v[1], -v[2]))
        elif name == "matrix":
            t = tuple(v)
        else:
            continue
        m = _mul(m, t)
    return m


def _apply(m, pts):
    return [(m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]) for x, y in pts]


def _nseg(length):
    return max(2, int(math.ceil(length / STEP)))


def _cubic(p0, p1, p2, p3):
    n = _nseg(math.dist(p0, p1) + math.dist(p1, p2) + math.dist(p2, p3))
    out = []
    for i in range(1, n + 1):
        t = i / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def _quad(p0, p1, p2):
    n = _nseg(math.dist(p0, p1) + math.dist(p1, p2))
    out = []
    for i in range(1, n + 1):
        t = i / n
        u = 1 - t
        out.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
    return out


def _arc(p0, rx, ry, phi, large, sweep, p1):
    """An SVG elliptic arc from p0 to p1 (endpoint form converted to centre form)."""
    if rx == 0 or ry == 0 or p0 == p1:
        return [p1]
    rx, ry = abs(rx), abs(ry)
    c, s = math.cos(math.radians(phi)), math.sin(math.radians(phi))
    dx, dy = (p0[0] - p1[0]) / 2, (p0[1] - p1[1]) / 2
    x1, y1 = c * dx + s * dy, -s * dx + c * dy
    lam = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry)
    if lam > 1:
        rx, ry = rx * math.sqrt(lam), ry * math.sqrt(lam)
    num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1
    den = rx * rx * y1 * y1 + ry * ry * x1 * x1
    k = math.sqrt(max(0.0, num / den)) if den else 0.0
    if large == sweep:
        k = -k
    cx1, cy1 = k * rx * y1 / ry, -k * ry * x1 / rx
    cx = c * cx1 - s * cy1 + (p0[0] + p1[0]) / 2
    cy = s * cx1 + c * cy1 + (p0[1] + p1[1]) / 2

    def ang(ux, uy, vx, vy):
        a = math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)
        return a

    t1 = ang(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry)
    dt = ang((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry)
    if not sweep and dt > 0:
        dt -= 2 * math.pi
    elif sweep and dt < 0:
        dt += 2 * math.pi
    n = _nseg(abs(dt) * max(rx, ry))
    out = []
    for i in range(1, n + 1):
        t = t1 + dt * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        out.append((c * x - s * y + cx, s * x + c * y + cy))
    out[-1] = p1
    return out


def _path(d):
    """Path data -> list of (points, closed)."""
    toks = re.findall(r"[MmLlHhVvCcSsQqTtAaZz]|[-+]?(?:\d*\.\d+|\d+\.?)(?:[eE][-+]?\d+)?", d)
    i, cmd = 0, None
    cur = (0.0, 0.0)
    start = cur
    sub, subs = [], []

    def num():
        nonlocal i
        v = float(toks[i])
        i += 1
        return v

    while i < len(toks):
        t = toks[i]
        if re.match(r"[A-Za-z]", t):
            cmd = t
            i += 1
            if cmd in "Zz":
                if sub:
                    subs.append((sub, True))
                sub = []
                cur = start
                continue
        rel = cmd.islower()
        C = cmd.upper()
        ox, oy = cur if rel else (0.0, 0.0)
        if C == "M":
            if sub:
                subs.append((sub, False))
            cur = (ox + num(), oy + num())
            start = cur
            sub = [cur]
            cmd = "l" if rel else "L"
        elif C == "L":
            cur = (ox + num(), oy + num())
            sub.append(cur)
        elif C == "H":
            cur = ((ox if rel else 0) + num(), cur[1])
            sub.append(cur)
        elif C == "V":
            cur = (cur[0], (oy if rel else 0) + num())
            sub.append(cur)
        elif C == "C":
            p1 = (ox + num(), oy + num())
            p2 = (ox + num(), oy + num())
            p3 = (ox + num(), oy + num())
            sub += _cubic(cur, p1, p2, p3)
            cur = p3
        elif C == "Q":
            p1 = (ox + num(), oy + num())
            p2 = (ox + num(), oy + num())
            sub += _quad(cur, p1, p2)
            cur = p2
        elif C == "A":
            rx, ry, phi, la, sw = num(), num(), num(), num(), num()
            p1 = (ox + num(), oy + num())
            sub += _arc(cur, rx, ry, phi, int(la), int(sw), p1)
            cur = p1
        else:
            raise ValueError(f"path command {cmd} is not drawn by the kit")
    if sub:
        subs.append((sub, False))
    return subs


def _ellipse_pts(cx, cy, rx, ry):
    n = _nseg(2 * math.pi * max(rx, ry))
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


def _area(pts):
    a = 0.0
    for i in range(len(pts)):
        x1, y1 = pts[i - 1]
        x2, y2 = pts[i]
        a += x1 * y2 - x2 * y1
    return a / 2


def _stroke(subs, w):
    """The polygons a round-joined, round-capped stroke of width w covers (one winding each)."""
    h = w / 2
    out = []

    def disc(p):
        n = 12
        return [(p[0] + h * math.cos(2 * math.pi * k / n), p[1] + h * math.sin(2 * math.pi * k / n)) for k in range(n)]

    for pts, closed in subs:
        pts = [p for k, p in enumerate(pts) if k == 0 or math.dist(p, pts[k - 1]) > 1e-6]
        if closed and len(pts) > 1 and math.dist(pts[0], pts[-1]) > 1e-6:
            pts = pts + [pts[0]]
        for k in range(len(pts) - 1):
            (x1, y1), (x2, y2) = pts[k], pts[k + 1]
            L = math.hypot(x2 - x1, y2 - y1)
            nx, ny = -(y2 - y1) / L * h, (x2 - x1) / L * h
            out.append([(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)])
        # round joins where the line turns, round caps at open ends
        for k in range(len(pts)):
            if not closed and k in (0, len(pts) - 1):
                out.append(disc(pts[k]))
                continue
            if 0 < k < len(pts) - 1 or closed:
                a, b, c = pts[k - 1], pts[k], pts[(k + 1) % len(pts)]
                t1 = math.atan2(b[1] - a[1], b[0] - a[0])
                t2 = math.atan2(c[1] - b[1], c[0] - b[0])
                turn = abs((t2 - t1 + math.pi) % (2 * math.pi) - math.pi)
                if turn > math.radians(12):
                    out.append(disc(b))
    # one orientation for all, so that under the non-zero rule they add up to their union
    return [p if _area(p) > 0 else p[::-1] for p in out]


def flatten(text):
    """A picture of the kit -> painted layers [(colour, opacity, [polygon, ...])] in drawing order."""
    root = ET.fromstring(text)
    layers = []

    def walk(el, m, op):
        tag = el.tag.replace(NS, "")
        m = _mul(m, _transform(el.get("transform")))
        op = op * float(el.get("opacity", "1"))
        if tag in ("svg", "g"):
            for ch in el:
                walk(ch, m, op)
            return
        if tag == "circle":
            r = float(el.get("r"))
            subs = [(_ellipse_pts(float(el.get("cx")), float(el.get("cy")), r, r), True)]
        elif tag == "ellipse":
            subs = [(_ellipse_pts(float(el.get("cx")), float(el.get("cy")), float(el.get("rx")), float(el.get("ry"))), True)]
        elif tag == "rect":
            x, y, w, h = (float(el.get(k)) for k in ("x", "y", "width", "height"))
            subs = [([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], True)]
        elif tag == "path":
            subs = _path(el.get("d"))
        elif tag == "defs":
            return
        else:
            raise ValueError(f"<{tag}> is not drawn by the kit")
        subs = [(_apply(m, pts), closed) for pts, closed in subs]
        fill, stroke = el.get("fill", "#000000"), el.get("stroke")
        if fill and fill != "none":
            layers.append((fill, op, [pts for pts, _ in subs if len(pts) > 2]))
        if stroke and stroke != "none":
            k = math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))
            layers.append((stroke, op, _stroke(subs, float(el.get("stroke-width", "1")) * k)))

    walk(root, IDENT, 1.0)
    return layers


# ============================================================ the pieces' shapes
# One tab, on an edge of length 1 along x, bulging towards +y: a narrow neck and a round head.
# Cubic Bezier segments (control, control, end) after (-0.5, 0).
TAB = [((-0.16, 0.0), (-0.08, 0.02), (-0.10, 0.08)),
       ((-0.14, 0.17), (-0.22, 0.31), (0.0, 0.32)),
       ((0.22, 0.31), (0.14, 0.17), (0.10, 0.08)),
       ((0.08, 0.02), (0.16, 0.0), (0.5, 0.0))]


def edge_points(a, b, sign, unit, shift):
    """Points from a to b (a excluded, b included): straight, or with a tab bulging to `sign`
    (+1 to the left of a->b in picture coordinates, -1 to the right) sized `unit`."""
    L = math.dist(a, b)
    ux, uy = (b[0] - a[0]) / L, (b[1] - a[1]) / L
    nx, ny = uy * sign, -ux * sign

    def at(s, t):   # s along the edge from its middle (+shift), t out of it, in pixels
        m = L / 2 + shift
        return (a[0] + ux * (m + s) + nx * t, a[1] + uy * (m + s) + ny * t)

    if sign == 0 or L < unit * 1.3:
        return [b]
    out = [at(-unit / 2, 0)]
    p = (-0.5 * unit, 0.0)
    for c1, c2, e in TAB:
        c1, c2, e = [(x * unit, y * unit) for x, y in (c1, c2, e)]
        out += [at(x, y) for x, y in _cubic(p, c1, c2, e)]
        p = e
    out.append(b)
    return out


def cells_of(w, h, n):
    if n == 5:
        return [(0, 0, w / 2, h * 0.45), (w / 2, 0, w / 2, h * 0.45)] + \
               [(i * w / 3, h * 0.45, w / 3, h * 0.55) for i in range(3)]
    return [(c * w / 3, r * h / 3, w / 3, h / 3) for r in range(3) for c in range(3)]


def piece_outlines(w, h, n, seed):
    """The outline of every piece of a set, as closed polygons in picture pixels.

    The boundary between two cells is split at every corner of either cell, and each part gets
    one tab (of random side) when it is long enough, so neighbours share their edges exactly."""
    cells = cells_of(w, h, n)
    unit = min(min(c[2], c[3]) for c in cells) * 0.72
    rnd = random.Random(seed)
    xs = sorted({round(v, 6) for c in cells for v in (c[0], c[0] + c[2])})
    ys = sorted({round(v, 6) for c in cells for v in (c[1], c[1] + c[3])})
    shared = {}   # (p, q) with p < q -> points from p to q

    def border(p, q):
        key = (p, q) if p < q else (q, p)
        if key not in shared:
            a, b = key
            inside = 0 < a[0] < w or 0 < a[1] < h
            on_frame = (a[0] == b[0] and a[0] in (0, w)) or (a[1] == b[1] and a[1] in (0, h))
            sign = 0 if on_frame or not inside else rnd.choice((-1, 1))
            shift = rnd.uniform(-0.06, 0.06) * math.dist(a, b)
            shared[key] = [a] + edge_points(a, b, sign, unit, shift)
        pts = shared[key]
        return pts[1:] if key == (p, q) else pts[::-1][1:]

    outlines = []
    for x, y, cw, ch in cells:
        x2, y2 = round(x + cw, 6), round(y + ch, 6)
        x, y = round(x, 6), round(y, 6)
        corners = [(x, y)] + [(v, y) for v in xs if x < v < x2] + [(x2, y)] + \
                  [(x2, v) for v in ys if y < v < y2] + [(x2, y2)] + \
                  [(v, y2) for v in reversed(xs) if x < v < x2] + [(x, y2)] + \
                  [(x, v) for v in reversed(ys) if y < v < y2]
        pts = []
        for k in range(len(corners)):
            pts += border(corners[k], corners[(k + 1) % len(corners)])
        outlines.append(pts)
    return cells, outlines


# ============================================================ convex parts and clipping
def _cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def convex_parts(poly):
    """A simple polygon -> convex polygons that partition it (ear clipping, then the triangles
    merged across their diagonals while the result stays convex)."""
    pts = poly if _area(poly) > 0 else poly[::-1]
    # corners on a straight line (where a frame edge is split) would make flat ears
    pts = [p for k, p in enumerate(pts) if abs(_cross(pts[k - 1], p, pts[(k + 1) % len(pts)])) > 1e-7]
    idx = list(range(len(pts)))
    tris = []
    guard = 0
    while len(idx) > 3 and guard < 100000:
        guard += 1
        for k in range(len(idx)):
            i0, i1, i2 = idx[k - 1], idx[k], idx[(k + 1) % len(idx)]
            a, b, c = pts[i0], pts[i1], pts[i2]
            if _cross(a, b, c) <= 1e-9:
                continue
            if any(_cross(a, b, pts[j]) >= 0 and _cross(b, c, pts[j]) >= 0 and _cross(c, a, pts[j]) >= 0
                   for j in idx if j not in (i0, i1, i2)):
                continue
            tris.append([i0, i1, i2])
            del idx[k]
            break
        else:
            raise ValueError("outline is not a simple polygon")
    tris.append(idx[:])
    parts = [t for t in tris]

    def convex(ring):
        m = len(ring)
        return all(_cross(pts[ring[k - 1]], pts[ring[k]], pts[ring[(k + 1) % m]]) >= -1e-9 for k in range(m))

    merged = True
    while merged:
        merged = False
        for a in range(len(parts)):
            for b in range(a + 1, len(parts)):
                A, B = parts[a], parts[b]
                for k in range(len(A)):
                    u, v = A[k], A[(k + 1) % len(A)]
                    if v in B and B[(B.index(v) + 1) % len(B)] == u:
                        j = B.index(v)
                        ring = A[:k + 1] + [B[(j + 1 + s) % len(B)] for s in range(1, len(B) - 1)] + A[k + 1:]
                        if convex(ring):
                            parts[a] = ring
                            del parts[b]
                            merged = True
                        break
                if merged:
                    break
            if merged:
                break
    return [[pts[i] for i in p] for p in parts]


def grown(part, d=0.35):
    """A convex part pushed out by d pixels: neighbouring parts then overlap a little, and the
    rasteriser (one path, non-zero rule) shows no hairline where they meet. The outline hides
    the overlap along the piece's edge."""
    m = len(part)
    out = []
    for k in range(m):
        a, v, b = part[k - 1], part[k], part[(k + 1) % m]
        o = []
        for p, q in ((a, v), (v, b)):
            L = math.dist(p, q) or 1.0
            o.append(((q[1] - p[1]) / L, -(q[0] - p[0]) / L))
        dot = o[0][0] * o[1][0] + o[0][1] * o[1][1]
        k_ = d / max(0.35, 1 + dot)
        out.append((v[0] + (o[0][0] + o[1][0]) * k_, v[1] + (o[0][1] + o[1][1]) * k_))
    return out


def clip(subject, part):
    """Sutherland-Hodgman: a polygon of any shape clipped to a convex one (counter-clockwise in
    the maths sense of the picture's coordinates). Keeps the subject's direction."""
    out = subject
    m = len(part)
    for k in range(m):
        a, b = part[k], part[(k + 1) % m]
        inp, out = out, []
        if not inp:
            break
        s = inp[-1]
        for e in inp:
            ein, sin = _cross(a, b, e) >= 0, _cross(a, b, s) >= 0
            if ein:
                if not sin:
                    out.append(_hit(s, e, a, b))
                out.append(e)
            elif sin:
                out.append(_hit(s, e, a, b))
            s = e
    return out


def _hit(s, e, a, b):
    d1 = _cross(a, b, s)
    d2 = _cross(a, b, e)
    t = d1 / (d1 - d2)
    return (s[0] + (e[0] - s[0]) * t, s[1] + (e[1] - s[1]) * t)


def _simplify(pts, tol):
    """Drops corners that stray less than tol pixels from the line through their neighbours."""
    out = list(pts)
    changed = True
    while changed:
        changed = False
        k = 0
        while k < len(out) and len(out) > 8:
            a, p, b = out[k - 1], out[k], out[(k + 1) % len(out)]
            L = math.dist(a, b)
            if L > 0 and abs(_cross(a, b, p)) / L < tol:
                del out[k]
                changed = True
            else:
                k += 1
    return out


def _box(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def _d(polys):
    return "".join("M" + "L".join(f"{f(x)} {f(y)}" for x, y in p) + "Z" for p in polys if len(p) > 2)


# ============================================================ the card the planet is printed on
def card(w, h, seed):
    """The planet on a starry card: what the whole puzzle shows when it is finished."""
    rnd = random.Random(seed)
    items = [f'<rect x="0" y="0" width="{f(w)}" height="{f(h)}" fill="{P["gece2"]}"/>']
    for _ in range(int(w * h / 5000)):
        x, y = rnd.uniform(8, w - 8), rnd.uniform(8, h - 8)
        r = rnd.choice((1.6, 2.2, 3.0))
        items.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{P[rnd.choice(("krem", "beyaz", "sari"))]}" '
                     f'opacity="{f(rnd.uniform(0.5, 0.95))}"/>')
    return items


def make(add, planets):
    """Writes every planet's two sets through `add(rel, text, what)`; returns (parcalar.txt,
    sekiller.txt) texts."""
    rows = ["# file  centre-x centre-y  width height  cell: centre-x centre-y width height",
            "# (pixels, relative to the assembled picture's centre, y down). The file is the piece",
            "# with its tabs and outline; the cells of a set tile the picture exactly."]
    shapes = ["# file  n  x y ... : the piece's outline, n corners, in pixels from the centre of",
              "# the piece's own picture, y down (for taking touches on the piece's shape)."]
    # Round every piece a light rim, outside its dark outline, sets it off the night sky behind
    # it (a piece that is mostly space would otherwise show no edge at all).
    rim = OUTLINE / K
    margin = OUTLINE / K / 2 + rim + 1
    for pi, (key, (name, fn)) in enumerate(planets.items()):
        pic = fn()
        w, h = size_of(pic)
        inner = pic[pic.index(">") + 1:pic.rindex("</svg>")]
        whole = f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}">' + \
                "".join(card(w, h, 50 + pi)) + inner + "</svg>"
        layers = flatten(whole)
        for n in (5, 9):
            cells, outlines = piece_outlines(w, h, n, 1000 + pi * 10 + n)
            cuts = []
            for i, ((cx, cy, cw, ch), outline) in enumerate(zip(cells, outlines)):
                x0, y0, x1, y1 = _box(outline)
                x0, y0, x1, y1 = x0 - margin, y0 - margin, x1 + margin, y1 + margin
                parts = [(g, _box(g)) for g in (grown(p) for p in convex_parts(outline))]
                edge = _d([outline])
                # drawn first and twice as wide as the rim: the picture covers its inner half
                items = [f'<path d="{edge}" fill="none" stroke="{P["krem"]}" stroke-width="{f(OUTLINE / K + 2 * rim)}" '
                         'stroke-linejoin="round" stroke-linecap="round" opacity="0.85"/>']
                for colour, op, polys in layers:
                    got = []
                    for poly in polys:
                        bx = _box(poly)
                        for part, pb in parts:
                            if bx[2] < pb[0] or bx[0] > pb[2] or bx[3] < pb[1] or bx[1] > pb[3]:
                                continue
                            c = clip(poly, part)
                            if len(c) > 2 and abs(_area(c)) > 0.01:
                                got.append(c)
                    if got:
                        o = f' opacity="{f(op)}"' if op < 0.999 else ""
                        items.append(f'<path d="{_d(got)}" fill="{colour}"{o}/>')
                items.append(f'<path d="{edge}" fill="none" stroke="{P["cizgi"]}" stroke-width="{f(OUTLINE / K)}" '
                             'stroke-linejoin="round" stroke-linecap="round"/>')
                rel = f"jigsaw/{name}_{n}_{i}.svg"
                add(rel, svg((x1 - x0) * K, (y1 - y0) * K, items, vw=x1 - x0, vh=y1 - y0, ox=x0, oy=y0),
                    f"{key}, {n}-piece set, piece {i}")
                bcx, bcy = (x0 + x1) / 2, (y0 + y1) / 2
                rows.append(f"{rel[7:]}  {f((bcx - w / 2) * K)} {f((bcy - h / 2) * K)}  {f((x1 - x0) * K)} "
                            f"{f((y1 - y0) * K)}  {f((cx + cw / 2 - w / 2) * K)} {f((cy + ch / 2 - h / 2) * K)} "
                            f"{f(cw * K)} {f(ch * K)}")
                simple = _simplify(outline, 0.3)
                shapes.append(f"{rel[7:]}  {len(simple)}  " +
                              " ".join(f"{f((x - bcx) * K)} {f((y - bcy) * K)}" for x, y in simple))
                cuts.append(edge)
            # the set's cut lines, shown on the board while the set is in play
            lines = [f'<path d="{d}" fill="none" stroke="{P["mor_sis"]}" stroke-width="{f(DETAIL / K)}" '
                     'stroke-linejoin="round" stroke-linecap="round"/>' for d in cuts]
            add(f"jigsaw/{name}_{n}_cizgi.svg", svg(w * K, h * K, lines, vw=w, vh=h),
                f"cut lines of the {n}-piece set of {key}")
        o = OUTLINE / K
        board = [f'<rect x="{f(o / 2)}" y="{f(o / 2)}" width="{f(w - o)}" height="{f(h - o)}" '
                 f'rx="12" ry="12" fill="{P["gece3"]}" stroke="{P["mor_sis"]}" stroke-width="{f(o)}" '
                 'stroke-linejoin="round"/>']
        add(f"jigsaw/{name}_cerceve.svg", svg(w * K, h * K, board, vw=w, vh=h),
            f"board where the picture of {key} is assembled")
    return "\n".join(rows) + "\n", "\n".join(shapes) + "\n"
