"""Small SVG writer for the game's art: shapes in world units with y up, one file per sprite.

Every sprite is drawn in the units of the rig it sits on (one unit = one local unit of its
object), with the sprite's pivot at (0, 0). `Sprite` turns that into an SVG whose pixel size is
units * ppu and whose root carries the pivot as data-pivot, which the sprite baker reads.
"""

import math
import os

# One palette, one line weight, one light direction (from the top left) for the whole game.
INK = "#2a2433"          # every drawn line and dark detail
LINE = 0.018             # line weight of details inside a sprite, in units
WHITE = "#ffffff"
# Greys of tintable parts: the tint multiplies them, so the base is nearly white.
GREY_LIGHT = "#ffffff"
GREY_BASE = "#ececec"
GREY_SHADE = "#c2c2c2"
SHADE_SHIFT = 0.035      # how far the lit copy of a shape moves up and left over its shade


def outline_width(size):
    """Outline thickness in units of the outline size prefix ("11" in matches, 4 to 6 in menus)."""
    return 0.0042 * size


def f(v):
    s = "%.4f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join("%s %s" % (f(x), f(y)) for x, y in points)


def poly(points):
    return "M" + pts(points[:1]) + " L" + pts(points[1:]) + " Z"


def rect(x0, y0, x1, y1):
    return poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def rrect(x0, y0, x1, y1, r):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    return ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z" %
            (f(x0 + r), f(y0), f(x1 - r), f(r), f(r), f(x1), f(y0 + r), f(y1 - r), f(r), f(r), f(x1 - r), f(y1),
             f(x0 + r), f(r), f(r), f(x0), f(y1 - r), f(y0 + r), f(r), f(r), f(x0 + r), f(y0)))


def ellipse(cx, cy, rx, ry):
    return ("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z" %
            (f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(rx), f(ry), f(cx - rx), f(cy)))


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def smooth(points, closed=True, tension=0.5):
    """A smooth path through the points (Catmull-Rom turned into cubic curves)."""
    n = len(points)
    if n < 3:
        return poly(points) if closed else "M" + pts(points)
    d = "M" + pts([points[0]])
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d += " C" + pts([c1, c2, p2])
    return d + (" Z" if closed else "")


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def hexcolour(number):
    return "#%06x" % number


class Sprite:
    """One sprite: a canvas (x0, y0)-(x1, y1) in units around the pivot at (0, 0)."""

    def __init__(self, name, box, ppu=200):
        x0, y0, x1, y1 = box
        self.name = name
        self.ppu = ppu
        self.w = max(1, int(math.ceil((x1 - x0) * ppu - 1e-6)))
        self.h = max(1, int(math.ceil((y1 - y0) * ppu - 1e-6)))
        self.x0, self.y0 = x0, y0
        self.x1, self.y1 = x0 + self.w / ppu, y0 + self.h / ppu
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, stem):
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    def add(self, element):
        self.body.append(element)
        return self

    def path(self, d, fill="none", stroke=None, width=LINE, extra=""):
        s = '<path d="%s" fill="%s"' % (d, fill)
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(width))
        return self.add(s + extra + "/>")

    def line(self, d, colour=INK, width=LINE):
        return self.path(d, "none", colour, width)

    def clip(self, d):
        cid = self.uid("c")
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return cid

    def clipped(self, cid, inner):
        return self.add('<g clip-path="url(#%s)">%s</g>' % (cid, "".join(inner)))

    def shaded(self, d, base, shade, light=None, shift=SHADE_SHIFT, stroke=None):
        """A shape lit from the top left: its shade shows along the bottom right edge."""
        cid = self.clip(d)
        self.path(d, shade)
        inner = ['<path d="%s" fill="%s" transform="translate(%s %s)"/>' % (d, base, f(-shift), f(shift))]
        if light:
            inner.append(light)
        self.clipped(cid, inner)
        if stroke:
            self.path(d, "none", stroke, LINE)
        return cid

    def grey(self, d, highlight=None, stroke=None):
        """A tintable part in the greys."""
        light = None
        if highlight:
            light = '<path d="%s" fill="%s" opacity="0.8"/>' % (highlight, GREY_LIGHT)
        return self.shaded(d, GREY_BASE, GREY_SHADE, light, stroke=stroke)

    def silhouette(self, shapes, thickness):
        """The outline sprite of a set of shapes: the shapes grown by `thickness`, in white."""
        for d in shapes:
            self.path(d, WHITE, WHITE, 2 * thickness)
        return self

    def svg(self):
        px, py = -self.x0 / (self.x1 - self.x0), -self.y0 / (self.y1 - self.y0)
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
                'data-pivot="%s %s" data-ppu="%s">' % (self.w, self.h, self.w, self.h, f(px), f(py), f(self.ppu)))
        t = '<g transform="matrix(%s 0 0 %s %s %s)">' % (f(self.ppu), f(-self.ppu), f(-self.x0 * self.ppu),
                                                        f(self.y1 * self.ppu))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + "\n" + defs + "\n" + t + "\n" + "\n".join(self.body) + "\n</g>\n</svg>\n"


class Sheet:
    """The SVG sources of one sprite sheet (content/art/<name>/)."""

    def __init__(self, root, name, ppu=None):
        self.dir = os.path.join(root, name)
        self.name = name
        self.ppu = ppu
        self.sprites = {}

    def put(self, sprite):
        if sprite.name in self.sprites:
            raise ValueError("sprite %s twice in sheet %s" % (sprite.name, self.name))
        self.sprites[sprite.name] = sprite
        return sprite

    def write(self):
        os.makedirs(self.dir, exist_ok=True)
        for old in os.listdir(self.dir):
            if old.endswith(".svg") or old == "sheet.json":
                os.remove(os.path.join(self.dir, old))
        for name, sprite in sorted(self.sprites.items()):
            with open(os.path.join(self.dir, name + ".svg"), "w", encoding="utf-8") as out:
                out.write(sprite.svg())
        if self.ppu:
            with open(os.path.join(self.dir, "sheet.json"), "w", encoding="utf-8") as out:
                out.write('{"pixelsPerUnit": %s, "padding": 2}\n' % f(self.ppu))
