"""Shape builders shared by the body parts, items, faces and pictures: upright limbs from width
profiles, bands across them, tapered ribbons along a centre line, and star corners."""

import math

from svg import smooth, poly


class Profile:
    """An upright limb: (y, right x, left x) rows from the top down, plus round caps."""

    def __init__(self, rows, top, bottom):
        self.rows = rows
        self.top = top
        self.bottom = bottom

    def at(self, y):
        rows = self.rows
        if y >= rows[0][0]:
            return rows[0][1], rows[0][2]
        for (ya, ra, la), (yb, rb, lb) in zip(rows, rows[1:]):
            if ya >= y >= yb:
                t = (ya - y) / (ya - yb) if ya != yb else 0
                return ra + (rb - ra) * t, la + (lb - la) * t
        return rows[-1][1], rows[-1][2]

    def path(self, grow=0.0):
        top = self.rows[0]
        bottom = self.rows[-1]
        cx_top = (top[1] + top[2]) / 2
        cx_bottom = (bottom[1] + bottom[2]) / 2
        right = [(r + grow, y) for y, r, l in self.rows]
        left = [(l - grow, y) for y, r, l in reversed(self.rows)]
        return smooth([(cx_top, self.top + grow)] + right + [(cx_bottom, self.bottom - grow)] + left, True, 0.6)

    def band(self, y0, y1, grow=0.0, steps=6):
        """The limb between heights y0 > y1, widened by `grow` on both sides."""
        ys = [y0 + (y1 - y0) * i / steps for i in range(steps + 1)]
        right = [(self.at(y)[0] + grow, y) for y in ys]
        left = [(self.at(y)[1] - grow, y) for y in reversed(ys)]
        return poly(right + left)


def star_points(cx, cy, r_out, r_in, points=5, rot=90):
    """The corners of a star, outer and inner in turn, the first outer one at `rot` degrees."""
    out = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def ribbon(centre, widths, tip_round=True):
    """A tapered shape along a centre line: widths per point (full width)."""
    n = len(centre)
    left, right = [], []
    for i, (x, y) in enumerate(centre):
        if i == 0:
            dx, dy = centre[1][0] - x, centre[1][1] - y
        elif i == n - 1:
            dx, dy = x - centre[i - 1][0], y - centre[i - 1][1]
        else:
            dx, dy = centre[i + 1][0] - centre[i - 1][0], centre[i + 1][1] - centre[i - 1][1]
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length, dx / length
        w = widths[i] / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    tip = []
    if tip_round:
        (x, y), (px, py) = centre[-1], centre[-2]
        dx, dy = x - px, y - py
        length = math.hypot(dx, dy) or 1
        tip = [(x + dx / length * widths[-1] * 0.5, y + dy / length * widths[-1] * 0.5)]
    return smooth(left + tip + list(reversed(right)), True, 0.6)


def u_shape(width, depth, flat=0.0, grow=0.0):
    """A U hanging from y = 0 (an opening cut into a garment's top edge), grown by `grow`."""
    a = width / 2 + grow
    d = depth + grow
    top = grow
    return smooth([(-a, top), (-a * 0.92, -d * 0.45), (-a * (0.55 - flat * 0.4), -d * 0.9), (0, -d),
                   (a * (0.55 - flat * 0.4), -d * 0.9), (a * 0.92, -d * 0.45), (a, top)], False, 0.5) + " Z"


def v_shape(width, depth, grow=0.0):
    a = width / 2 + grow
    d = depth + grow * 1.4
    return smooth([(-a, grow), (-a * 0.6, -d * 0.45), (-a * 0.12, -d * 0.95), (0, -d), (a * 0.12, -d * 0.95),
                   (a * 0.6, -d * 0.45), (a, grow)], False, 0.35) + " Z"
