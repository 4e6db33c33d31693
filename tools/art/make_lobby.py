"""Draws the lobby: its backdrop, the pictures and names on the game tiles, and the badges of the menu bar."""
import math
import random
import re
import sys
from pathlib import Path

import make_cards as cards
from drawing import (GOLD, INK, PAINTS, WHITE, box, circle, downward, fading, group, heart, line, mirrored, outlined,
                     oval, shape, sparkle, star, svg, tag)
from make_ludo import GILT, PIPS, Pose, board, figure, robot_head, trophy

BLUE, YELLOW, GREEN, RED = PAINTS.values()
BRONZE, VIOLET = "#b9770a", "#7a3df0"
CHEER = Pose(lift=3, left=140, right=140, eyes="glad", mouth="cheer")
WAVE = Pose(right=115, mouth="cheer")


def at(x, y, *children, scale=1, turn=0):
    return group(*children, transform=f"translate({x} {y}) rotate({turn}) scale({scale})")


def inlay(name, picture):
    """Another picture's content, with its gradients renamed so that they cannot clash."""
    return re.sub(r'(id="|url\(#)', rf"\g<1>{name}-", re.sub(r"</?svg[^>]*>", "", picture))


def picture(width, height, *children, defs=()):
    return svg(width, height, *children, defs=[GILT, *defs])


def character(name, paint, pose, x, y, scale):
    """Stands on (x, y)."""
    return at(x, y, at(-64, -106, inlay(name, figure(name, paint, pose))), scale=scale)


def card(name, body, x, y, scale, turn):
    """Turns about the middle of its lower edge, which is at (x, y)."""
    shadow = box(-4, 3, cards.WIDTH + 4, cards.HEIGHT + 2, 13, "#000000", opacity=0.25)
    return at(x, y, at(-cards.WIDTH / 2, -cards.HEIGHT, shadow, inlay(name, body)), scale=scale, turn=turn)


def cube(x, y, scale, turn):
    """A die seen from a corner."""
    def side(matrix, number, fill):
        pips = [circle(24 + 26 * (pip % 3), 24 + 26 * (pip // 3), 16 if number == 1 else 9.5,
                       RED.base if number == 1 else INK) for pip in PIPS[number]]
        return group(box(1, 1, 98, 98, 18, fill), *pips, transform=f"matrix({matrix})")

    body = "M0 -88L76 -44V44L0 88L-76 44V-44Z"
    return at(x, y, shape(body, INK, stroke=INK, stroke_width=32), shape(body, "#b9aee3", stroke="#b9aee3", stroke_width=19),
              side(".82 .47 -.82 .47 0 -95", 1, WHITE), side(".82 .47 0 .94 -83 -46", 6, "#f1edff"),
              side(".82 -.47 0 .94 1 1", 3, "#d8d0f7"), scale=scale, turn=turn)


RUPEE = "M-11 -15H12M-11 -6H12M-8 -15C10 -15 10 3 -9 3L7 17"


def coin(x, y, scale, turn=0):
    return at(x, y, circle(0, 4, 34, BRONZE, stroke="#7a4a00", stroke_width=3),
              circle(0, 0, 34, "url(#gilt)", stroke=BRONZE, stroke_width=3),
              circle(0, 0, 26, "none", stroke="#e8a317", stroke_width=3), line(RUPEE, BRONZE, 4.5), scale=scale, turn=turn)


def stack(x, y, count, scale=1):
    layers = [at(3 * math.sin(i * 2.1), -15 * i, shape("M-42 0v13a42 15 0 0 0 84 0v-13z", "#e8a317"),
                 oval(0, 0, 42, 15, "#ffe070")) for i in range(count)]
    return at(x, y, outlined(*layers, width=3, color="#9a6200"), scale=scale)


def ludo_online():
    def tilted(y, *children):
        return group(*children, transform=f"matrix(.2 .092 -.2 .092 330 {y})")

    def slab(y, fill, **more):
        return tilted(y, box(-60, -60, 1620, 1620, 170, fill, **more))

    return picture(660, 480, slab(186, "#000000", opacity=0.22), slab(174, "#7a4a00"), slab(163, BRONZE), slab(152, GOLD),
                   tilted(152, inlay("board", board())),
                   character("Tiger", YELLOW, WAVE, 330, 208, 1.5), character("Boy", BLUE, CHEER, 150, 292, 1.7),
                   character("Ninja", GREEN, WAVE, 510, 292, 1.7), character("Girl", RED, CHEER, 330, 382, 1.7),
                   cube(552, 66, 0.56, 16), coin(196, 62, 0.85, -18), coin(590, 412, 0.95, 14), coin(70, 396, 0.7, -10),
                   sparkle(450, 40, 20, WHITE), sparkle(96, 74, 16), sparkle(630, 170, 15), sparkle(140, 440, 13, WHITE))


def speech(x, y, *content):
    bubble = "M-26 -28h52q16 0 16 16v20q0 16 -16 16h-14l-12 14l-12 -14h-14q-16 0 -16 -16v-20q0 -16 16 -16z"
    return at(x, y, shape(bubble, WHITE, stroke=INK, stroke_width=4), *content)


def ludo_friends():
    return picture(320, 240, character("Boy", BLUE, WAVE, 84, 204, 1.55),
                   character("Girl", YELLOW, Pose(left=115, eyes="glad", mouth="cheer"), 234, 204, 1.55),
                   speech(158, 34, heart(0, -1, 1.9, RED.base)), sparkle(20, 44, 13, WHITE), sparkle(298, 28, 12))


def ludo_computer():
    arms = "M112 186q-34 4 -44 -22M188 186q40 0 50 -40"
    return picture(320, 240, oval(150, 226, 84, 12, "#000000", opacity=0.22), line(arms, INK, 22), line(arms, "#aab6dc", 12),
                   outlined(circle(66, 160, 13, GOLD), circle(239, 142, 13, GOLD), box(102, 156, 96, 72, 24, "#c4cfee"),
                            box(124, 182, 52, 28, 9, INK), width=6),
                   *[circle(137 + 13 * i, 196, 4.5, paint.light) for i, paint in enumerate((RED, YELLOW, GREEN))],
                   at(28, -16, robot_head(), scale=1.9), cube(272, 84, 0.42, 18), sparkle(36, 56, 15, WHITE),
                   sparkle(282, 200, 12))


def ludo_pass():
    phone = at(160, 120, box(-64, -106, 128, 212, 22, INK, stroke=WHITE, stroke_width=5), box(-55, -88, 110, 176, 9, "#5535c4"),
               box(-16, -99, 32, 5, 2.5, "#8468e6"), at(-52, -52, inlay("board", board()), scale=0.0693),
               *[circle(x, y, 11, paint.base, stroke=WHITE, stroke_width=3)
                 for x, y, paint in ((-36, -70, YELLOW), (36, -70, GREEN), (-36, 70, BLUE), (36, 70, RED))], turn=10)
    arrow = shape("M70 186C20 160 18 106 44 76L28 62L82 48L80 104L63 90C46 116 50 152 70 186Z", "url(#gilt)",
                  stroke=INK, stroke_width=5)
    return picture(320, 240, phone, arrow, group(arrow, transform="rotate(180 160 120)"), sparkle(292, 30, 14, WHITE),
                   sparkle(28, 210, 12, WHITE))


def rummy_online():
    hand = [cards.face("HEARTS", rank) for rank in ("CARD_9", "CARD_10", "JACK", "QUEEN", "KING")]
    fan = [at(330, 560, card(f"card{i}", body, 0, -230, 1.62, 0), turn=11.5 * (i - 2)) for i, body in enumerate(hand)]
    return picture(660, 420, *fan, stack(96, 366, 5), stack(170, 386, 3), stack(560, 378, 3), coin(484, 372, 1.05, 14),
                   sparkle(70, 60, 20, WHITE), sparkle(606, 70, 18), sparkle(30, 220, 13), sparkle(634, 290, 13, WHITE))


def rummy_friends():
    return picture(260, 220, card("king", cards.face("SPADES", "KING"), 94, 200, 0.92, -13),
                   card("queen", cards.face("HEARTS", "QUEEN"), 168, 206, 0.92, 12), sparkle(132, 16, 14, WHITE),
                   sparkle(240, 190, 12))


def rummy_tutorial():
    cap = at(160, 50, outlined(shape("M-42 6v30q42 24 84 0v-30z", "#3a2390"), shape("M0 -34L76 -2L0 28L-76 -2Z", "#5535c4"),
                               width=5), line("M0 -2L58 6V44", GOLD, 5), circle(0, -2, 7, GOLD),
             shape("M58 38l10 28h-20z", GOLD, stroke=BRONZE, stroke_width=2), turn=12, scale=1.0)
    return picture(260, 220, card("back", cards.back(), 96, 208, 0.82, -18),
                   card("ace", cards.face("DIAMONDS", "ACE"), 134, 212, 0.82, 8), at(10, -10, cap),
                   sparkle(36, 30, 15, WHITE), sparkle(232, 180, 13))


LETTERS = cards.LETTERS | {
    "L": "M4 0V34H22",
    "U": "M1 0V21C1 38 23 38 23 21V0",
    "D": "M2 0H9C29 0 29 34 9 34H2Z",
    "M": "M0 34V0L13 22L26 0V34",
    "Y": "M0 0L12 18L24 0M12 18V34",
}


def ludo_name():
    blocks = [at(62 + 112 * i, 76, box(-54, -54, 108, 124, 28, paint.dark, stroke=WHITE, stroke_width=7),
                 box(-50.5, -50.5, 101, 106, 25, paint.base), box(-40, -44, 80, 20, 10, WHITE, opacity=0.3),
                 at(-22, -25, line(LETTERS[letter], paint.dark, 10), scale=1.8),
                 at(-22, -30, line(LETTERS[letter], WHITE, 10), scale=1.8), turn=(-7, 5, -4, 7)[i])
              for i, (letter, paint) in enumerate(zip("LUDO", (RED, GREEN, YELLOW, BLUE)))]
    return picture(464, 160, *blocks)


def rummy_name():
    def word(y, color, width):
        return "".join(at(x, y, line(LETTERS[letter], color, width), scale=2.3)
                       for letter, x in zip("RUMMY", (18, 104, 194, 288, 378)))

    return picture(464, 160, word(48, INK, 17), word(40, INK, 17), word(45, "#e08a00", 10), word(40, GOLD, 10),
                   word(37, "#fff0a0", 2.5), sparkle(444, 22, 17, WHITE))


def beams():
    wedges = [shape("M200 200L180 1H220Z", "url(#light)", transform=f"rotate({22.5 * i} 200 200)") for i in range(16)]
    light = tag("radialGradient", tag("stop", offset=0, stop_color=WHITE, stop_opacity=0.45),
                tag("stop", offset=1, stop_color=WHITE, stop_opacity=0), id="light", gradientUnits="userSpaceOnUse",
                cx=200, cy=200, r=200)
    return svg(400, 400, circle(200, 200, 170, "url(#glow)"), *wedges, defs=[light, fading("glow", WHITE, 0.22)])


def backdrop():
    scatter, marks = random.Random(4), []
    for row in range(17):
        for column in range(7):
            suit = list(cards.PIPS)[(row + column) % 4]
            die = box(-42, -42, 84, 84, 20, "none", stroke=WHITE, stroke_width=11) + "".join(
                circle(d, -d, 8, WHITE) for d in (-18, 0, 18))
            mark = die if (row + 2 * column) % 3 == 0 else shape(cards.PIPS[suit], WHITE)
            marks.append(at(180 * column + 90 * (row % 2), 150 * row, mark, scale=0.6, turn=scatter.randint(-35, 35)))
    stars = [sparkle(scatter.randint(0, 1080), scatter.randint(0, 2400), scatter.randint(5, 12), "#cdbdff") for _ in range(70)]
    return svg(1080, 2400, box(0, 0, 1080, 2400, 0, "url(#night)"), circle(940, 240, 760, "url(#rose)"),
               circle(40, 1250, 700, "url(#sky)"), circle(900, 2050, 640, "url(#rose)"), group(*marks, opacity=0.055),
               group(*stars, opacity=0.45),
               defs=[downward("night", "#3a2390", "#2a1870", "#1b1148"), fading("rose", "#c23bd9", 0.26),
                     fading("sky", BLUE.base, 0.22)])


def badge(*children):
    return picture(128, 128, *children)


def inked(*children):
    return outlined(*children, width=5)


def tasks():
    rows = [line(f"M36 {y}l6 6l11 -13", GREEN.base, 6) + line(f"M64 {y}h26", "#b5a9dc", 6) for y in (50, 72, 94)]
    return badge(inked(box(16, 14, 96, 108, 14, "#f07818"), box(27, 28, 74, 83, 6, WHITE), box(42, 5, 44, 24, 9, "url(#gilt)")),
                 *rows)


def wheel():
    paints = [RED.base, WHITE, BLUE.base, WHITE, GREEN.base, WHITE, VIOLET, WHITE]
    sectors = [shape("M0 0L-17.2 -41.6A45 45 0 0 1 17.2 -41.6Z", fill, transform=f"rotate({45 * i})") for i, fill in enumerate(paints)]
    bulbs = [circle(50 * math.sin(i * math.pi / 6), 50 * math.cos(i * math.pi / 6), 2.6, WHITE) for i in range(12)]
    return badge(at(64, 68, inked(circle(0, 0, 57, "url(#gilt)")), *sectors, *bulbs, inked(circle(0, 0, 11, GOLD))),
                 inked(shape("M51 5h26l-13 27z", RED.base)))


def shop():
    awning = [shape(f"M{22 + 17 * i} 14h17L{32 + 22 * i} 48a11 11 0 0 1 -22 0z", WHITE if i % 2 else RED.base) for i in range(5)]
    return badge(inked(box(18, 48, 92, 70, 8, BLUE.light), box(70, 74, 28, 44, 5, VIOLET), box(29, 74, 31, 26, 5, "#fff0a0")),
                 outlined(*awning, width=4))


def gift():
    return badge(inked(mirrored(64, shape("M64 40C50 2 20 10 30 30Q38 42 64 40Z", "url(#gilt)")), box(20, 56, 88, 64, 9, "#d62f6c"),
                       box(11, 38, 106, 27, 8, "#ff5d95"), box(53, 38, 22, 82, 3, "url(#gilt)")))


def share():
    return badge(inked(shape("M120 12L8 58L44 76L52 116L70 92L98 106Z", WHITE), shape("M120 12L44 76L52 116L60 86Z", BLUE.light),
                       shape("M60 86L52 116L74 94Z", BLUE.base)), sparkle(26, 22, 14), sparkle(20, 104, 10))


def wallet():
    return badge(at(50, 44, inked(box(-34, -26, 68, 52, 6, GREEN.light)), turn=-16), coin(84, 32, 0.66, 12),
                 inked(box(10, 44, 104, 74, 16, "#b5642a"), box(78, 66, 43, 30, 13, "#e08f45")), circle(94, 81, 6, "#fff0a0"),
                 line("M24 57h44M24 105h44", "#f3b97f", 3, stroke_dasharray="5 8"))


def pawn(paint):
    return svg(128, 128, oval(64, 114, 42, 10, "#000000", opacity=0.25),
               outlined(shape("M52 52C52 76 30 88 28 106Q64 124 100 106C98 88 76 76 76 52Z", "url(#paint)"),
                        circle(64, 34, 26, "url(#paint)"), width=5, color=WHITE), oval(55, 24, 8, 5, WHITE, opacity=0.7),
               defs=[downward("paint", paint.light, paint.base, paint.dark)])


def pictures():
    for draw in (backdrop, beams, ludo_name, ludo_online, ludo_friends, ludo_computer, ludo_pass, rummy_name, rummy_online,
                 rummy_friends, rummy_tutorial, tasks, wheel, shop, gift, share, wallet):
        yield draw.__name__, draw()
    yield "leaderboard", badge(at(-10, -3, inlay("cup", trophy()), scale=0.37))
    yield "prize", picture(220, 160, stack(66, 122, 4), stack(140, 116, 6), coin(168, 118, 0.95, 14), sparkle(36, 30, 16, WHITE))
    for color, paint in PAINTS.items():
        yield f"pawn_{color.lower()}", pawn(paint)


def save(area, drawings):
    folder = Path(sys.argv[1], "art", area)
    folder.mkdir(parents=True, exist_ok=True)
    for name, drawing in drawings:
        (folder / f"{name}.svg").write_text(drawing)


if __name__ == "__main__":
    save("lobby", pictures())
