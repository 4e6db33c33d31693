"""Draws the lobby's rewards, shop and settings: the wheel, medals, tickets and the pictures of their banners."""
import math

from drawing import (GOLD, INK, WHITE, box, circle, downward, fading, group, line, mirrored, outlined, oval, shape,
                     sparkle, star, svg, tag)
from make_lobby import (BLUE, BRONZE, CHEER, GREEN, RED, WAVE, YELLOW, at, badge, character, coin, inked, inlay,
                        picture, save, stack, tasks)
from make_ludo import Pose

GILDED = "url(#gilt)"
# Clockwise from the top: the colour at the hub, the colour at the edge, and how large a heap of coins it shows.
SECTORS = [("#6db8ff", "#1668cf", 1), ("#ff8fc0", "#c92672", 3), ("#62dd8f", "#12813f", 2), ("#b08cff", "#5f2fd0", 5),
           ("#ffb066", "#c25200", 0), ("#5fe0e0", "#0b7c8c", 4), ("#ff8285", "#cf2c3c", 2), ("#fff6c4", "#ffbe1a", 6)]
METALS = [("#fff0a0", GOLD, "#c98200", RED), (WHITE, "#d9e1f2", "#8290b3", BLUE), ("#ffd6b0", "#f0a066", "#a85a1e", GREEN)]


def ring(count, radius, draw, phase=0):
    angles = (2 * math.pi * (i + phase) / count for i in range(count))
    return "".join(draw(radius * math.sin(angle), -radius * math.cos(angle)) for angle in angles)


def heap(size):
    """Stands around the origin."""
    if size == 0:
        return coin(0, 0, 1)
    if size == 1:
        return coin(-18, -8, 0.95, -12) + coin(18, 10, 0.95, 10)
    if size < 4:
        return stack(-10, 14, size + 1, 0.9) + coin(26, 22, 0.8, 12)
    return stack(-28, 8, size - 1, 0.8) + stack(28, 8, size, 0.8) + coin(0, 26, 0.85, -8)


def wheel_face():
    wedge = "M0 0L-164.6 -397.3A430 430 0 0 1 164.6 -397.3Z"
    paints = [tag("radialGradient", tag("stop", offset=0.1, stop_color=hub), tag("stop", offset=0.7, stop_color=edge),
                  id=f"sector{i}", gradientUnits="userSpaceOnUse", cx=0, cy=0, r=430) for i, (hub, edge, _) in enumerate(SECTORS)]
    sectors = [at(0, 0, shape(wedge, f"url(#sector{i})"), at(0, -196, heap(size)), turn=45 * i)
               for i, (_, _, size) in enumerate(SECTORS)]
    spokes = ring(8, 424, lambda x, y: line(f"M0 0L{x:.1f} {y:.1f}", "#fff0a0", 7), 0.5)
    pegs = ring(8, 400, lambda x, y: circle(x, y, 13, GILDED, stroke=BRONZE, stroke_width=3), 0.5)
    return picture(860, 860, at(430, 430, *sectors, spokes, pegs), defs=paints)


def wheel_rim():
    def band(radius, color, width, **more):
        return circle(0, 0, radius, "none", stroke=color, stroke_width=width, **more)

    sockets = ring(24, 459, lambda x, y: circle(x, y, 13, "#ffb347", stroke="#6e0f22", stroke_width=3))
    hub = (circle(0, 8, 100, "#000000", opacity=0.28) + circle(0, 0, 92, GILDED, stroke=BRONZE, stroke_width=6)
           + circle(0, 0, 68, "url(#lacquer)", stroke=BRONZE, stroke_width=4) + star(0, 3, 52, GILDED))
    return picture(1000, 1000, at(500, 500, band(416, "#000000", 18, opacity=0.2), band(459, "#7a4a00", 80), band(459, GILDED, 72),
                                  band(459, "url(#lacquer)", 46), sockets, hub), defs=[downward("lacquer", "#e0334f", "#8f1230")])


def wheel_lights():
    """Every other bulb, so that turning it by one bulb makes them chase."""
    lit = ring(12, 459, lambda x, y: circle(x, y, 38, "url(#halo)") + circle(x, y, 14, WHITE))
    return svg(1000, 1000, at(500, 500, lit), defs=[fading("halo", "#fff6b0", 0.95)])


def wheel_pointer():
    drop = "M70 172C52 136 18 104 18 62a52 52 0 0 1 104 0C122 104 88 136 70 172Z"
    return picture(140, 180, at(0, 6, shape(drop, "#000000", opacity=0.3)), shape(drop, GILDED, stroke="#7a4a00", stroke_width=6),
                   circle(70, 62, 29, RED.base, stroke=RED.dark, stroke_width=5), oval(61, 52, 9, 6, WHITE, opacity=0.7))


def wheel_stand():
    return picture(1000, 340, oval(500, 312, 470, 26, "#000000", opacity=0.3),
                   outlined(shape("M400 100h200l70 160h-340z", "url(#post)"), box(280, 250, 440, 62, 24, GILDED), width=6, color="#7a4a00"),
                   character("Girl", RED, CHEER, 105, 296, 1.9), character("Tiger", YELLOW, WAVE, 890, 296, 1.9),
                   stack(262, 298, 4), stack(742, 298, 3), defs=[downward("post", "#4a0a1c", "#c4213f")])


def chest():
    coins = [coin(x, y, 0.85, turn) for x, y, turn in ((170, 150, -20), (230, 132, 8), (290, 150, 24), (120, 186, 12),
                                                       (180, 190, -6), (236, 180, 16), (288, 192, -14), (338, 186, 6))]
    return picture(460, 380, oval(230, 350, 200, 22, "#000000", opacity=0.28),
                   outlined(shape("M92 196L72 92Q70 44 124 44H336Q390 44 388 92L368 196Z", GILDED),
                            shape("M114 196L98 96Q97 68 128 68H332Q363 68 362 96L346 196Z", "#6b2f14"), width=6),
                   circle(230, 160, 150, "url(#shine)"), *coins,
                   outlined(box(84, 210, 292, 134, 16, "url(#wood)"), mirrored(230, box(104, 210, 34, 134, 4, GILDED)),
                            box(72, 196, 316, 36, 12, GILDED), shape("M198 212h64v52q-32 36 -64 0z", GILDED), width=6),
                   line("M144 300h48M268 300h48", "#6b2f14", 4), circle(230, 242, 9, INK), line("M230 244v18", INK, 7),
                   stack(50, 334, 3), coin(404, 322, 0.95, 18), sparkle(36, 120, 22, WHITE), sparkle(424, 70, 20),
                   sparkle(430, 200, 13, WHITE), sparkle(150, 96, 14, WHITE),
                   defs=[downward("wood", "#d0803a", "#94481c"), fading("shine", "#ffe070", 0.8)])


def daily_tasks():
    return picture(320, 240, at(130, 118, at(-64, -64, inlay("tasks", tasks())), scale=1.65, turn=-8), stack(250, 200, 5),
                   coin(204, 196, 0.9, 12), sparkle(272, 50, 18, WHITE), sparkle(22, 200, 12))


def task_plate(top, bottom, side):
    return svg(1000, 264, box(0, 10, 1000, 254, 36, "#130b36"), box(2, 2, 996, 250, 36, "url(#plate)", stroke=top, stroke_width=4),
               shape("M38 4H248V250H38Q4 250 4 216V38Q4 4 38 4Z", side), defs=[downward("plate", top, bottom, bottom)])


def thumb():
    hand = "M40 60C52 50 58 36 58 16C76 10 82 30 76 52H104Q118 54 114 68L106 100Q103 112 90 112H54L40 106Z"
    return badge(inked(shape(hand, GILDED), box(12, 56, 28, 58, 7, BLUE.base)), line("M94 72h17M92 90h15", BRONZE, 4),
                 sparkle(106, 22, 14, WHITE), sparkle(26, 28, 9, WHITE))


def medal(light, base, dark, ribbon):
    return svg(130, 162, mirrored(65, shape("M18 0h36l28 62h-36z", ribbon.base), shape("M32 0h8l28 62h-8z", WHITE)),
               star(65, 108, 53, dark, points=16, inner=0.86), circle(65, 108, 43, "url(#metal)", stroke=light, stroke_width=3),
               defs=[downward("metal", light, base, base)])


def podium():
    def step(x, height, metal):
        return outlined(box(x, 250 - height, 112, height, 9, metal[1]), width=4) + star(x + 56, 252 - height / 2, height / 5 + 6, metal[2])

    return picture(360, 256, step(12, 62, METALS[1]), step(236, 44, METALS[2]), step(124, 94, METALS[0]),
                   character("Ninja", GREEN, WAVE, 68, 178, 1.05), character("Boy", BLUE, WAVE, 292, 196, 1.05),
                   character("Girl", RED, CHEER, 180, 144, 1.25), sparkle(40, 34, 15, WHITE), sparkle(312, 44, 17))


def awning():
    stripes = [shape(f"M{90 * i} 0h90v95a45 45 0 0 1 -90 0z", "url(#cream)" if i % 2 else "url(#red)") for i in range(12)]
    shade = [circle(90 * i + 45, 104, 45, "#000000") for i in range(12)]
    return svg(1080, 150, group(*shade, opacity=0.3), *stripes,
               defs=[downward("red", "#8f1230", RED.base, RED.base), downward("cream", "#b5a9c4", "#fff8e7", "#fff8e7")])


def empty_purse():
    return picture(320, 240, oval(160, 224, 110, 12, "#000000", opacity=0.28),
                   outlined(circle(146, 44, 14, GILDED), circle(176, 44, 14, GILDED),
                            shape("M88 76C30 150 50 220 160 220S290 150 232 76Z", "#ff7fae"), box(76, 56, 168, 28, 14, GILDED), width=6),
                   mirrored(160, oval(126, 140, 8, 11, INK), line("M108 122l24 -9", INK, 5)), line("M138 186q22 -22 44 0", INK, 6),
                   circle(280, 62, 26, "none", stroke="#cbc2f5", stroke_width=4, stroke_dasharray="6 11"))


def ticket():
    outline = "M32 0H698a22 22 0 0 0 44 0H968q32 0 32 32V198q0 32 -32 32H742a22 22 0 0 0 -44 0H32q-32 0 -32 -32V32q0 -32 32 -32Z"
    return svg(1000, 240, at(0, 10, shape(outline, "#c9a45a")), shape(outline, "url(#paper)"),
               line("M720 42V190", "#c9a45a", 5, stroke_dasharray="10 16"), defs=[downward("paper", "#fffdf5", "#ffefc4")])


def price_tag():
    return badge(at(64, 66, inked(shape("M0 -62L36 -30V44q0 10 -10 10h-52q-10 0 -10 -10V-30Z", RED.base), circle(0, -34, 7, WHITE)),
                    line("M16 -6L-16 38", WHITE, 7), *[circle(x, y, 7, "none", stroke=WHITE, stroke_width=6) for x, y in ((-15, 2), (15, 30))],
                    turn=24), sparkle(18, 20, 13))


def note(x, y, fill, turn):
    return at(x, y, outlined(shape("M4 8V-30l26 8v14l-18 -5V10a13 11 0 1 1 -8 -10z", fill), width=3.5), turn=turn)


def headphones():
    band = "M38 54C34 6 94 6 90 54"
    cups = line(band, INK, 8) + line(band, RED.base, 4) + outlined(mirrored(64, box(29, 42, 13, 24, 6, RED.base)))
    return picture(320, 240, character("Tiger", YELLOW, Pose(left=60, right=130, eyes="glad", mouth="cheer", extra=cups), 160, 200, 1.85),
                   note(40, 84, GOLD, -14), note(272, 60, WHITE, 12), note(278, 160, GREEN.light, -6))


def bell():
    return picture(320, 240, mirrored(160, line("M62 70q-22 42 0 84M34 54q-30 58 0 116", WHITE, 8)),
                   at(160, 120, outlined(circle(0, 76, 21, "#e8a317"), circle(0, -90, 13, GOLD),
                                         shape("M-76 68q-8 -10 4 -22q16 -16 16 -62a56 64 0 0 1 112 0q0 46 16 62q12 12 4 22z", GILDED), width=6),
                      line("M-34 -16q0 -34 20 -42", WHITE, 8, opacity=0.8), turn=12))


def asleep():
    snores = [at(x, y, line("M-10 -10h20l-20 20h20", WHITE, 5), scale=size, turn=12)
              for x, y, size in ((236, 100, 0.8), (264, 66, 1.1), (296, 26, 1.4))]
    return picture(320, 240, character("Tiger", YELLOW, Pose(eyes="glad", tilt=-10), 146, 200, 1.85), *snores)


def pictures():
    for draw in (wheel_face, wheel_rim, wheel_lights, wheel_pointer, wheel_stand, chest, daily_tasks, thumb, podium, awning,
                 empty_purse, ticket, price_tag, headphones, bell, asleep):
        yield draw.__name__, draw()
    yield "task_open", task_plate("#5a41c4", "#412ba0", "#2a1a70")
    yield "task_done", task_plate("#1b7a52", "#11573c", "#0b3f2c")
    for rank, metal in enumerate(METALS, 1):
        yield f"medal_{rank}", medal(*metal)


if __name__ == "__main__":
    save("lobby", pictures())
