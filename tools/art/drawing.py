"""Small builders of SVG text, and the colours that the illustrations share."""
import math
from collections import namedtuple

INK, WHITE, GOLD = "#2a1a4d", "#ffffff", "#ffc933"
Paint = namedtuple("Paint", "light base dark pale")
# Clockwise from the bottom left corner of the unturned board.
PAINTS = {
    "Blue": Paint("#6db8ff", "#2489f5", "#145bb8", "#d6eaff"),
    "Yellow": Paint("#ffe070", "#ffc21a", "#cf8a00", "#fff1c2"),
    "Green": Paint("#62dd8f", "#22b35a", "#127a3a", "#d2f5de"),
    "Red": Paint("#ff8285", "#ef3e46", "#b01f2e", "#ffdcdc"),
}


def tag(name, *children, **attributes):
    text = "".join(
        f' {key.replace("_", "-")}="{round(value, 2) if isinstance(value, float) else value}"'
        for key, value in attributes.items()
    )
    return f"<{name}{text}>{''.join(children)}</{name}>" if children else f"<{name}{text}/>"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def circle(x, y, r, fill, **more):
    return tag("circle", cx=x, cy=y, r=r, fill=fill, **more)


def oval(x, y, rx, ry, fill, **more):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **more)


def box(x, y, width, height, radius, fill, **more):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **more)


def shape(d, fill, **more):
    return tag("path", d=d, fill=fill, **more)


def line(d, color=INK, width=2.5, **more):
    return tag("path", d=d, fill="none", stroke=color, stroke_width=width, **more)


def outlined(*children, width=2.6, color=INK):
    return group(*children, stroke=color, stroke_width=width)


def mirrored(axis, *children):
    """The children and their reflection in the vertical line x = axis."""
    return "".join(children) + group(*children, transform=f"matrix(-1 0 0 1 {2 * axis} 0)")


def star(x, y, r, fill, points=5, inner=0.5, **more):
    corners = []
    for i in range(2 * points):
        angle, reach = math.pi * i / points, r * (inner if i % 2 else 1)
        corners.append(f"{x + reach * math.sin(angle):.1f} {y - reach * math.cos(angle):.1f}")
    return shape("M" + "L".join(corners) + "Z", fill, **more)


def sparkle(x, y, r, fill=GOLD):
    return star(x, y, r, fill, points=4, inner=0.36)


def heart(x, y, size, fill):
    return shape("M0 9C-16 -2 -7 -14 0 -5C7 -14 16 -2 0 9Z", fill, transform=f"translate({x} {y}) scale({size})")


def drop(x, y, size):
    return shape("M0 -10C5 -2 7 1 7 4A7 7 0 0 1 -7 4C-7 1 -5 -2 0 -10Z", "#5fc3ff", stroke="#1d7fd1",
                 stroke_width=1.2, transform=f"translate({x} {y}) scale({size})")


def stops(colors):
    return [tag("stop", offset=i / (len(colors) - 1), stop_color=color) for i, color in enumerate(colors)]


def downward(name, *colors):
    return tag("linearGradient", *stops(colors), id=name, x1=0, y1=0, x2=0, y2=1)


def outward(name, *colors):
    return tag("radialGradient", *stops(colors), id=name, cx=0.5, cy=0.5, r=0.72)


def fading(name, color, opacity):
    return tag("radialGradient", tag("stop", offset=0.3, stop_color=color, stop_opacity=opacity),
               tag("stop", offset=1, stop_color=color, stop_opacity=0), id=name, cx=0.5, cy=0.5, r=0.5)


def svg(width, height, *children, defs=(), shown=None):
    """A drawing in coordinates of width by height. `shown` is its own size, when the canvas shows it at another: the
    build draws the larger pictures ahead of time at their own size."""
    shown_width, shown_height = shown or (width, height)
    return tag("svg", tag("defs", *defs) if defs else "",
               group(*children, stroke_linecap="round", stroke_linejoin="round"),
               xmlns="http://www.w3.org/2000/svg", width=shown_width, height=shown_height,
               viewBox=f"0 0 {width} {height}")
