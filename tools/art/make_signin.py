"""Draws the sign-in screen: the logo, the palace at night, the game pieces and the pictures of its dialogs."""
import math
import random
import sys
from pathlib import Path

from drawing import (GOLD, INK, PAINTS, WHITE, box, circle, downward, fading, group, line, mirrored, outlined, oval,
                     shape, sparkle, star, stops, svg, tag)

DEEP = "#170b45"
GILT = downward("gilt", "#fff0a0", GOLD, "#f09a0c")
TEAMS = [downward(name, paint.light, paint.base, paint.dark) for name, paint in PAINTS.items()]

# The centre line of each letter, 130 high, and its width.
LETTERS = [
    ("M0 0H84L0 130H88", 88),
    ("M62 0H0V130H62M0 64H50", 62),
    ("M0 130V0H34C84 0 84 72 34 72H0M34 72L72 130", 72),
    ("M0 0V130", 0),
    ("M0 130V0L78 130V0", 78),
    ("M0 0H82M41 0V130", 82),
    ("M0 0V130M74 0V130M0 66H74", 74),
]


def at(x, y, *children, scale=1, turn=0):
    return group(*children, transform=f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({scale})")


def wordmark(color, width, drop=0):
    """One layer of the name, on a gentle arch."""
    gap = 53
    x = -(sum(letter_width + gap for _, letter_width in LETTERS) - gap) / 2
    parts = []
    for path, letter_width in LETTERS:
        middle = x + letter_width / 2
        letter = at(-letter_width / 2, 0, line(path, color, width))
        parts.append(at(470 + middle, 172 + drop + middle * middle / 4600, letter, turn=middle / 52))
        x += letter_width + gap
    return group(*parts)


def crown():
    points = [(-92, -74), (-46, -92), (0, -116), (46, -92), (92, -74)]
    body = "M-72 0L-92 -74L-56 -44L-46 -92L-22 -52L0 -116L22 -52L46 -92L56 -44L92 -74L72 0Z"
    jewels = [circle(x, -22, 11, paint.base) for x, paint in zip((-48, -16, 16, 48), PAINTS.values())]
    return group(
        outlined(shape(body, DEEP), *(circle(x, y, 10, DEEP) for x, y in points), width=20, color=DEEP),
        shape(body, "url(#gilt)"), *(circle(x, y, 11, "#fff0a0") for x, y in points),
        outlined(*jewels, width=3, color="#a85a00"))


def logo():
    shine = tag("linearGradient", *stops(["#fffbe0", "#ffe066", GOLD, "#ff9a14"]), id="shine",
                gradientUnits="userSpaceOnUse", x1=0, y1=-20, x2=0, y2=150)
    tail = shape("M230 380H146L176 416L146 452H256Z", "#a3182c", stroke=DEEP, stroke_width=9)
    ribbon = [mirrored(470, tail), box(214, 364, 512, 82, 18, "url(#ribbon)", stroke=DEEP, stroke_width=9),
              box(228, 375, 484, 60, 11, "none", stroke="#ffd9a0", stroke_width=2.5, opacity=0.7)]
    layers = [wordmark("#8f6bff", 82, drop) for drop in (0, 16)] + [wordmark(DEEP, 70, drop) for drop in (0, 16)]
    layers += [wordmark("#b85c00", 42, drop) for drop in (15, 10, 5)]
    layers += [wordmark("#fff6c9", 42), wordmark("url(#shine)", 35, 1.5)]
    glints = [sparkle(x, y, r, WHITE) for x, y, r in ((98, 184, 26), (596, 156, 20), (858, 300, 18))]
    return svg(940, 470, *ribbon, at(470, 142, crown()), *layers, *glints,
               defs=[GILT, shine, downward("ribbon", "#f2485a", "#c11f36")])


def dome(x, y, r, fill):
    onion = "M-0.8 0C-1.3 -0.6 -0.9 -1.1 -0.35 -1.35C-0.15 -1.45 -0.04 -1.55 0 -1.7" \
            "C0.04 -1.55 0.15 -1.45 0.35 -1.35C0.9 -1.1 1.3 -0.6 0.8 0Z"
    return at(x, y, shape(onion, fill), box(-0.03, -2.05, 0.06, 0.5, 0, fill), circle(0, -1.85, 0.08, fill), scale=r)


def arch(x, y, width, fill, **more):
    return at(x, y, shape("M-0.5 1.2V0Q-0.5 -0.45 0 -0.75Q0.5 -0.45 0.5 0V1.2Z", fill, **more), scale=width)


def tower(x, top, width, fill, lit):
    parts = [box(x - width / 2, top, width, 1600 - top, 0, fill), dome(x, top, width * 0.56, fill)]
    parts += [box(x - width * 0.66, y, width * 1.32, 11, 4, fill) for y in (top - 4, top + 96)]
    parts += [arch(x, y, min(22, width * 0.36), "#ffd76a", opacity=lit) for y in (top + 44, top + 144)]
    return group(*parts)


def night():
    chance = random.Random(7)
    sky = [box(0, 0, 1120, 1600, 0, "url(#sky)")]
    for step in range(-11, 12, 2):
        edges = [(560 + 1500 * math.sin(a), 1380 - 1500 * math.cos(a)) for a in ((step - 0.5) / 7.5, (step + 0.5) / 7.5)]
        sky.append(shape("M560 1380" + "".join(f"L{x:.0f} {y:.0f}" for x, y in edges) + "Z", "url(#beam)"))
    for _ in range(130):
        x, y = chance.uniform(0, 1120), chance.uniform(0, 1120)
        sky.append(circle(x, y, chance.uniform(1.5, 3.6), WHITE, opacity=chance.uniform(0.25, 0.85)))
    sky += [sparkle(chance.uniform(40, 1080), chance.uniform(60, 1060), chance.uniform(9, 18), "#ffe9a8") for _ in range(16)]
    sky.append(oval(560, 1300, 620, 380, "url(#dusk)"))

    far, near = "#5a2a9e", "#35197c"
    distant = [tower(x, top, width, far, 0.35) for x, top, width in ((30, 1150, 60), (190, 1130, 44), (330, 1200, 84))]
    wing = [tower(96, 1120, 56, near, 0.9), tower(262, 1236, 96, near, 0.9), tower(396, 1190, 44, near, 0.9),
            box(0, 1300, 562, 300, 0, near), *(arch(x, 1290, 20, near) for x in range(10, 560, 30)),
            *(arch(x, 1350, 24, "#ffd76a", opacity=0.8) for x in range(30, 460, 58))]
    hall = [box(440, 1220, 240, 380, 0, near), dome(560, 1222, 104, near), box(424, 1212, 272, 14, 5, near)]
    beam = tag("radialGradient", tag("stop", offset=0, stop_color="#ffd0f0", stop_opacity=0.2),
               tag("stop", offset=1, stop_color="#ffd0f0", stop_opacity=0), id="beam", gradientUnits="userSpaceOnUse",
               cx=560, cy=1380, r=1150)
    return svg(1120, 1600, *sky, mirrored(560, *distant), mirrored(560, *wing), *hall,
               defs=[downward("sky", "#0f0830", "#150c3d", "#22125e", "#3f1d92", "#8f35ad", "#f0708a"), beam,
                     fading("dusk", "#ffb45e", 0.7)])


def lantern(x, y, name, scale):
    paint = PAINTS[name]
    body = [circle(0, 44, 88, "url(#glow)"), *(line(f"M{dx} 84v{38 - abs(dx)}", GOLD, 5) for dx in (-14, 0, 14)),
            shape("M-16 8H16L38 34V54L16 82H-16L-38 54V34Z", f"url(#{name})", stroke=paint.pale, stroke_width=3),
            shape("M0 20L18 44L0 68L-18 44Z", "#fff6c9"), box(-20, 0, 40, 11, 4, GOLD), box(-20, 78, 40, 11, 4, GOLD)]
    return line(f"M{x} 0V{y}", "#d9a93a", 3) + at(x, y, *body, scale=scale)


def lanterns():
    lights = [line("M0 8Q140 84 280 14Q420 70 560 6", "#8f78e0", 3)]
    for (x0, y0), (x1, y1), (x2, y2) in (((0, 8), (140, 84), (280, 14)), ((280, 14), (420, 70), (560, 6))):
        for t in (0.1, 0.3, 0.5, 0.7, 0.9):
            x, y = (a * (1 - t) ** 2 + 2 * b * t * (1 - t) + c * t * t for a, b, c in ((x0, x1, x2), (y0, y1, y2)))
            lights += [circle(x, y + 8, 24, "url(#glow)"), circle(x, y + 8, 7, "#fff0a0")]
    hanging = [lantern(92, 112, "Red", 1), lantern(214, 80, "Green", 0.72), lantern(906, 80, "Yellow", 0.72),
               lantern(1028, 112, "Blue", 1)]
    return svg(1120, 260, mirrored(560, *lights), *hanging, defs=[*TEAMS, fading("glow", GOLD, 0.4)])


def pawn(x, y, name, scale, turn=0):
    paint, fill = PAINTS[name], f"url(#{name})"
    body = outlined(shape("M-58 -12V-26H58V-12C58 16 -58 16 -58 -12Z", paint.dark), oval(0, -26, 58, 20, paint.base),
                    shape("M-18 -116C-20 -76 -34 -52 -44 -32C-36 -12 36 -12 44 -32C34 -52 20 -76 18 -116Z", fill),
                    oval(0, -114, 32, 11, paint.light), circle(0, -154, 40, fill), width=5, color=DEEP)
    gloss = [at(-14, -170, oval(0, 0, 14, 9, WHITE, opacity=0.75), turn=-35),
             line("M-12 -92Q-16 -62 -27 -40", WHITE, 7, opacity=0.4)]
    return at(x, y, oval(6, 2, 72, 18, DEEP, opacity=0.4), body, *gloss, scale=scale, turn=turn)


def coin(x, y, r, turn=0):
    face = [circle(0, 5, 40, "#b86a00", stroke=DEEP, stroke_width=5), circle(0, 0, 40, "url(#gilt)"),
            circle(0, 0, 29, "none", stroke="#d98a00", stroke_width=4), star(0, 1, 20, "#d98a00")]
    return at(x, y, *face, scale=r / 40, turn=turn)


def coin_stack(x, y, count):
    def flat(top):
        return shape(f"M{x - 46} {top}v15a46 17 0 0 0 92 0v-15z", "#e08a00") + oval(x, top, 46, 17, "url(#gilt)")

    return outlined(*(flat(y - 17 * i) for i in range(count)), width=3.5, color="#7a4200")


def board():
    """A Ludo board lying on the ground, seen from its near edge."""
    def patch(column, row, width, height, fill, **more):
        corners = []
        for u, v in ((column, row), (column + width, row), (column + width, row + height), (column, row + height)):
            distance = 1.62 - v / 24
            corners.append(f"{540 + (u - 7.5) * 78 / distance:.1f} {-24 + 480 / distance:.1f}")
        return shape("M" + "L".join(corners) + "Z", fill, **more)

    parts = [patch(-0.4, -0.5, 15.8, 16, GOLD, stroke=DEEP, stroke_width=8), patch(0, 0, 15, 15, "#fffdf7")]
    for lane in range(6, 9):
        for step in range(15):
            parts += [patch(*square, 1, 1, "none", stroke="#b5a9dc", stroke_width=2) for square in ((lane, step), (step, lane))]
    yards = {"Blue": ((0, 9), (7, 9, 1, 5)), "Yellow": ((0, 0), (1, 7, 5, 1)), "Green": ((9, 0), (7, 1, 1, 5)),
             "Red": ((9, 9), (9, 7, 5, 1))}
    for name, ((column, row), home) in yards.items():
        paint = PAINTS[name]
        parts += [patch(column, row, 6, 6, paint.base), patch(column + 1, row + 1, 4, 4, paint.pale), patch(*home, paint.base)]
    return group(*parts, patch(6, 6, 3, 3, "#8f6bff"))


def pieces():
    pawns = [pawn(330, 318, "Yellow", 0.92), pawn(122, 356, "Green", 1.12), pawn(396, 392, "Blue", 1.02),
             pawn(246, 404, "Red", 1.36)]
    coins = [coin_stack(716, 356, 5), coin_stack(650, 384, 3), coin_stack(1000, 378, 4), coin(926, 372, 42, 14),
             coin(640, 52, 26, -18), coin(452, 66, 19, 20)]
    return svg(1080, 440, oval(546, 338, 84, 18, DEEP, opacity=0.3), *pawns, *coins, defs=[GILT, *TEAMS])


PIPS = {1: [(0, 0)], 3: [(-1, -1), (0, 0), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(x, y) for x in (-1, 1) for y in (-1, 0, 1)]}


def cube():
    """A die seen from a corner, about 190 high."""
    faces = [("0.82 0.42 -0.82 0.42 0 -46", 6, WHITE, PAINTS["Red"].base), ("0.82 0.42 0 1 -41 25", 5, "#ece6ff", INK),
             ("0.82 -0.42 0 1 41 25", 3, "#cfc4f5", INK)]
    hull = "M0 -84L78 -44V52L0 92L-78 52V-44Z"
    parts = [shape(hull, DEEP, stroke=DEEP, stroke_width=26), shape(hull, "#b9abea", stroke="#b9abea", stroke_width=14)]
    for matrix, number, fill, ink in faces:
        pips = [circle(x * 25, y * 26, 10, ink) for x, y in PIPS[number]]
        parts.append(group(box(-48, -48, 96, 96, 16, fill), *pips, transform=f"matrix({matrix})"))
    return group(*parts)


def vignette(*children):
    stars = [sparkle(x, y, r) for x, y, r in ((66, 84, 18), (416, 60, 13), (430, 236, 20), (48, 240, 11))]
    return svg(480, 320, circle(240, 160, 150, "#412ba0"), *stars, *children, defs=[GILT, *TEAMS])


def handset(*screen):
    return group(box(160, 22, 160, 276, 28, "#ece6ff", stroke=DEEP, stroke_width=7), box(174, 50, 132, 216, 12, "#22125e"),
                 line("M224 37h32M226 282h28", "#8f78e0", 6), *screen)


def update():
    arrow = line("M240 120v66M212 162l28 28l28 -28", WHITE, 17)
    return vignette(handset(circle(240, 156, 84, "url(#Green)", stroke=DEEP, stroke_width=7), arrow))


def message():
    bubble = shape("M196 84H368Q392 84 392 108V156Q392 180 368 180H254L218 214V180H196Q172 180 172 156V108Q172 84 196 84Z",
                   "url(#gilt)", stroke=DEEP, stroke_width=7)
    return vignette(at(-24, 0, handset()), bubble, *(star(x, 133, 19, "#7a4200") for x in (213, 259, 305, 351)))


def gear(x, y, r, fill):
    teeth = [at(0, 0, box(-r * 0.2, -r * 1.26, r * 0.4, r * 0.6, r * 0.08, fill), turn=45 * i) for i in range(8)]
    wheel = [*teeth, circle(0, 0, r, fill)]
    return at(x, y, outlined(*wheel, width=14, color=DEEP), *wheel, circle(0, 0, r * 0.4, DEEP))


def maintenance():
    return vignette(gear(206, 136, 78, GOLD), gear(330, 206, 46, PAINTS["Blue"].light), at(150, 244, cube(), scale=0.56, turn=-10))


def mark(*children):
    return svg(96, 96, *children)


def pictures():
    yield "logo", logo()
    yield "night", night()
    yield "lanterns", lanterns()
    yield "board", svg(1080, 440, board())
    yield "pieces", pieces()
    yield "die", svg(220, 220, at(110, 106, cube(), turn=14))
    yield "update", update()
    yield "message", message()
    yield "maintenance", maintenance()
    yield "phone", mark(box(26, 10, 44, 76, 10, "none", stroke=WHITE, stroke_width=8), circle(48, 72, 4.5, WHITE))
    yield "google", mark(line("M70 26A32 32 0 1 0 80 49H52", WHITE, 13))
    yield "facebook", mark(line("M68 15H60Q46 15 46 32V84M30 43H64", WHITE, 13))
    yield "apple", mark(shape("M48 32C22 16 4 44 20 72C30 90 40 88 48 84C56 88 66 90 76 72C92 44 74 16 48 32Z", WHITE),
                        line("M48 32Q46 18 38 12", WHITE, 6), shape("M52 22Q56 6 74 8Q70 24 52 22Z", WHITE))


if __name__ == "__main__":
    folder = Path(sys.argv[1], "art", "signin")
    folder.mkdir(parents=True, exist_ok=True)
    for name, picture in pictures():
        (folder / f"{name}.svg").write_text(picture)
