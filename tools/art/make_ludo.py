"""Draws the Ludo table: board, dice, turn rings, characters, emoji and the pictures of the result dialogs."""
import math
import sys
from collections import namedtuple
from pathlib import Path

from drawing import (GOLD, INK, PAINTS, WHITE, box, circle, downward, drop, fading, group, heart, line, mirrored,
                     outlined, outward, oval, shape, sparkle, star, svg, tag)


def board_quarter(name, paint):
    """One colour's yard, arm of the track and home, drawn at the bottom left; a square is 100 wide."""
    parts = [box(8, 908, 584, 584, 44, f"url(#{name})", stroke=paint.dark, stroke_width=6),
             box(26, 926, 548, 548, 32, "none", stroke=WHITE, stroke_opacity=0.3, stroke_width=4)]
    parts += [sparkle(x, y, 24, paint.pale) for x in (68, 532) for y in (968, 1432)]
    parts += [box(72, 972, 456, 456, 130, paint.dark, opacity=0.45), box(84, 984, 432, 432, 120, "#fffdf7")]
    for x in (200, 400):
        for y in (1100, 1300):
            parts += [circle(x, y, 78, paint.pale), circle(x, y, 78, "none", stroke=paint.light, stroke_width=8)]
    parts.append(sparkle(300, 1200, 28, paint.light))

    def square(column, row, fill, edge):
        return box(column * 100 + 4, row * 100 + 4, 92, 92, 16, fill, stroke=edge, stroke_width=3)

    for column in (6, 7, 8):
        for row in range(9, 15):
            if (column == 7 and row < 14) or (column, row) == (6, 13):
                parts.append(square(column, row, f"url(#{name})", paint.dark))
            else:
                parts.append(square(column, row, "#ece6ff" if (column, row) == (8, 12) else "#fffdf7", "#b5a9dc"))
    parts += [line(f"M732 {row * 100 + 59}l18 -18l18 18", WHITE, 9, opacity=0.55) for row in range(9, 14)]
    arrow = "m0 -30l27 31h-15v27h-24v-27h-15z"
    parts += [shape("M650 1350" + arrow, WHITE, stroke=WHITE, stroke_width=5),
              shape("M750 1450" + arrow, paint.base, stroke=paint.base, stroke_width=5),
              star(850, 1253, 36, GOLD, stroke="#b9770a", stroke_width=5),
              shape("M604 896L750 750L896 896Z", f"url(#{name})", stroke=WHITE, stroke_width=6)]
    return parts


def board():
    quarters = [group(*board_quarter(name, paint), transform=f"rotate({90 * turn} 750 750)")
                for turn, (name, paint) in enumerate(PAINTS.items())]
    return svg(1500, 1500, box(0, 0, 1500, 1500, 50, "#d9d0f5"), *quarters,
               circle(750, 750, 44, "#3a2390", stroke=GOLD, stroke_width=8), star(750, 750, 32, GOLD, points=8),
               defs=[outward(name, paint.light, paint.base, paint.base) for name, paint in PAINTS.items()],
               shown=(990, 990))


PIPS = {1: [4], 2: [2, 6], 3: [2, 4, 6], 4: [0, 2, 6, 8], 5: [0, 2, 4, 6, 8], 6: [0, 2, 3, 5, 6, 8]}


def die(*marks):
    return svg(128, 128, box(8, 12, 112, 112, 26, "#a79bd4"), box(8, 4, 112, 110, 26, "url(#face)"), *marks,
               defs=[downward("face", WHITE, "#eee9ff")])


def die_face(number):
    radius, color = (16, PAINTS["Red"].base) if number == 1 else (10.5, INK)
    return die(*[circle(35 + 29 * (pip % 3), 30 + 29 * (pip // 3), radius, color) for pip in PIPS[number]])


def rays(opacity):
    wedges = [shape("M200 200L174 2H226Z", "url(#light)", transform=f"rotate({30 * i} 200 200)") for i in range(12)]
    light = tag("radialGradient", tag("stop", offset=0.3, stop_color=GOLD, stop_opacity=opacity),
                tag("stop", offset=1, stop_color=GOLD, stop_opacity=0),
                id="light", gradientUnits="userSpaceOnUse", cx=200, cy=200, r=200)
    return svg(400, 400, *wedges, defs=[light])


def turn_ring(paint):
    return svg(200, 200, circle(100, 100, 84, "none", stroke=paint.base, stroke_width=30, stroke_opacity=0.35),
               circle(100, 100, 81, "none", stroke=WHITE, stroke_width=20),
               circle(100, 100, 81, "none", stroke=paint.base, stroke_width=12))


SKIN, CHEEK, HAIR, TONGUE = "#ffd2a6", "#ff8f87", "#5a3320", "#ff7f8f"


def eyes(mood, y=52, spread=12):
    x = 64 - spread
    return mirrored(64, {
        "open": oval(x, y, 4.3, 5.6, INK),
        "shut": line(f"M{x - 5} {y + 1}q5 3 10 0", width=3),
        "glad": line(f"M{x - 5} {y + 2}q5 -8 10 0", width=3.2),
        "dizzy": line(f"M{x - 4} {y - 4}l8 8m0 -8l-8 8", width=3),
    }[mood]) + ("".join(circle(64 + side * spread + 1.3, y - 2, 1.7, WHITE) for side in (-1, 1)) * (mood == "open"))


def mouth(mood, y=62):
    return {
        "smile": line(f"M58 {y}q6 6 12 0"),
        "cheer": shape(f"M57 {y - 1}h14q0 10 -7 10t-7 -10z", INK) + oval(64, y + 6, 3.8, 2.3, TONGUE),
        "gasp": oval(64, y + 3, 3.6, 4.2, INK),
    }[mood]


def human_face(pose):
    return mirrored(64, oval(44, 61, 5, 3.2, CHEEK, opacity=0.7)) + eyes(pose.eyes, 53) + mouth(pose.mouth)


def boy(paint, pose):
    return (outlined(mirrored(64, circle(35, 54, 5.5, SKIN)), oval(64, 49, 29, 25, SKIN))
            + mirrored(64, shape("M36 38h12q-3 8 -11 13z", HAIR))
            + outlined(circle(64, 12, 4, paint.dark), shape("M33 40C31 3 97 3 95 40Z", "url(#team)"),
                       shape("M27 41Q64 26 101 41Q103 47 96 46Q64 38 32 46Q25 47 27 41Z", paint.dark))
            + star(64, 24, 7.5, WHITE) + human_face(pose))


def girl(paint, pose):
    bunch = shape("M38 28C16 18 8 48 19 68C22 60 36 58 38 42Z", "url(#team)")
    return (outlined(mirrored(64, bunch), oval(64, 44, 32, 30, "url(#team)"),
                     shape("M38 52Q52 48 58 35Q70 48 90 51C91 81 37 81 38 52Z", SKIN))
            + line("M43 31q5 -8 13 -10", WHITE, 3, opacity=0.6)
            + outlined(shape("M80 19l-12 -11q-5 9 -1 18zM80 19l16 -4q0 10 -7 16z", WHITE), circle(80, 19, 4, GOLD),
                       width=2.2)
            + human_face(pose) + mirrored(64, line("M48.5 50l-3 -2", width=2)) * (pose.eyes == "open"))


def ninja(paint, pose):
    tails = shape("M92 33q12 -15 23 -10q-6 11 -23 12q16 0 21 12q-14 3 -22 -11z", "#3d3166")
    brows = mirrored(64, line("M46 44l11 3", width=2.8)) * (pose.eyes == "open")
    return (outlined(tails, oval(64, 44, 31, 30, "url(#team)"), box(40, 40, 48, 21, 10.5, SKIN),
                     shape("M36 28Q64 21 92 28L95 38Q64 30 33 38Z", "#3d3166"))
            + star(64, 29, 6, WHITE, points=4, inner=0.4) + line("M55 67q9 3 18 0", paint.dark)
            + eyes(pose.eyes, 52) + brows)


def tiger(paint, pose):
    stripes = mirrored(64, shape("M32 42l13 3l-13 4zM33 53l10 1l-8 5z", INK))
    return (outlined(mirrored(64, circle(40, 23, 11, paint.base)))
            + mirrored(64, circle(40, 23, 5.5, paint.pale))
            + outlined(oval(64, 47, 33, 28, "url(#team)"))
            + stripes + shape("M61 20h6l-3 16zM51 22l5 -1l-1 10zM77 22l-5 -1l1 10z", INK)
            + mirrored(64, oval(51, 45, 7.5, 8, WHITE)) + oval(64, 62, 16, 11, WHITE)
            + eyes(pose.eyes, 46, 13) + shape("M59 54h10l-5 5z", TONGUE, stroke=INK, stroke_width=2)
            + (line("M56 63q4 5 8 -2q4 7 8 2", width=2.2) if pose.mouth == "smile" else mouth(pose.mouth, 63)))


SHIRT = shape("M48 70h32l3 24q-19 7 -38 0z", "url(#team)")
DRESS = shape("M52 70h24l13 25q-25 9 -50 0z", "url(#team)")
# A character's head, what it wears, the marks on that, the colours of its hands and feet, and its portrait's colour.
Character = namedtuple("Character", "head clothes marks hands feet signature")
CHARACTERS = {
    "Boy": Character(boy, SHIRT, line("M49 86q15 5 30 0", WHITE, 4), SKIN, WHITE, "Blue"),
    "Girl": Character(girl, DRESS, line("M45 92q19 6 38 0", WHITE, 3.4), SKIN, WHITE, "Red"),
    "Ninja": Character(ninja, SHIRT, line("M47 88q17 5 34 0M64 91l-4 7M64 91l5 7", "#3d3166", 4), "#3d3166",
                       "#3d3166", "Green"),
    "Tiger": Character(tiger, SHIRT, oval(64, 86, 9, 9, WHITE), WHITE, WHITE, "Yellow"),
}

# Arms are in degrees out from hanging straight down; stride lifts one foot or the other.
Pose = namedtuple("Pose", "lift tilt left right stride eyes mouth extra", defaults=(0, 0, 28, 28, 0, "open", "smile", ""))


def dizzy_stars(turn):
    angles = [turn + i * 2.09 for i in range(3)]
    return "".join(star(64 + 36 * math.cos(a), 18 + 8 * math.sin(a), 7, GOLD, stroke=INK, stroke_width=1.5)
                   for a in angles)


def confetti(size):
    return sparkle(15, 22, size) + sparkle(114, 62, size) + sparkle(110, 12, 14 - size, WHITE)


# Each state plays once and holds its last frame.
STATES = {
    "Idle": [Pose(), Pose(eyes="shut"), Pose()],
    "Hint": [Pose(lift, 0, 28, arm, mouth="cheer") for lift, arm in ((1, 70), (3, 130), (1, 95), (3, 130))],
    "Move": [Pose(lift, 4 * stride, 55 + 30 * stride, 55 - 30 * stride, stride, mouth="cheer")
             for lift, stride in ((2, 1), (6, 0), (2, -1), (6, 0)) * 2],
    "Cut": [Pose(0, tilt, 105, 105, 0, "dizzy", "gasp", dizzy_stars(0.6 * i))
            for i, tilt in enumerate((-9, 8, -6, 10))],
    "Win": [Pose(lift, 0, 110 + 3 * lift, 110 + 3 * lift, 0, "glad", "cheer", confetti(5 + lift))
            for lift in (1, 4, 7, 4) * 2],
}


def figure(name, paint, pose, rimmed=False):
    """A white rim sets the figure off from squares of its own colour."""
    character = CHARACTERS[name]

    def arm(x, angle):
        return group(box(x - 5, 74, 10, 18, 5, paint.base), circle(x, 93, 5, character.hands),
                     transform=f"rotate({angle} {x} 78)")

    tail = "M80 92q22 4 21 -16"
    body = group(
        (line(tail, INK, 11) + line(tail, paint.base, 6)) * (name == "Tiger"),
        outlined(oval(55, 101 - 4 * max(pose.stride, 0), 8, 5.5, character.feet),
                 oval(73, 101 - 4 * max(-pose.stride, 0), 8, 5.5, character.feet), character.clothes),
        character.marks, character.head(paint, pose), outlined(arm(48, pose.left), arm(80, -pose.right)),
        transform=f"translate(0 {-pose.lift}) rotate({pose.tilt} 64 100)")
    stand = (oval(64, 110, 39, 17, INK, opacity=0.3) + oval(64, 106, 36, 16.5, WHITE, stroke=INK, stroke_width=2.2)
             + oval(64, 105.5, 30.5, 12, paint.base))
    rim = body.replace(f'stroke="{INK}" stroke-width="2.6"', f'stroke="{WHITE}" stroke-width="10"') * rimmed
    return svg(128, 128, rim, stand, body, pose.extra, defs=[downward("team", paint.light, paint.base, paint.base)])


def emoji(*features, skin=("#ffe36b", "#ffb21e"), edge="#c97a00"):
    return svg(128, 128, circle(64, 66, 54, "url(#skin)", stroke=edge, stroke_width=4),
               oval(44, 28, 14, 6, WHITE, opacity=0.45, transform="rotate(-28 44 28)"), *features,
               defs=[downward("skin", *skin)])


def emojis():
    dot, arch, smile = oval(46, 56, 6, 9, INK), line("M36 58q10 -15 20 0", width=6), line("M40 80q24 24 48 0", width=6)
    frown = line("M46 96q18 -17 36 0", width=6)
    grin = (shape("M34 74h60q-2 32 -30 32t-30 -32z", INK) + shape("M39 77h50l-3 9h-44z", WHITE)
            + oval(64, 98, 13, 5.5, TONGUE))
    lens = shape("M22 46h38q0 26 -19 26t-19 -26z", INK) + line("M31 53l7 0", WHITE, 3)
    return {
        "smile": emoji(mirrored(64, dot, oval(30, 74, 8, 5, CHEEK)), smile),
        "laugh": emoji(mirrored(64, arch, drop(17, 72, 1.5)), grin),
        "love": emoji(mirrored(64, heart(43, 56, 1.7, "#ef3e46")), smile),
        "cool": emoji(mirrored(64, lens), line("M14 48h100", width=5), line("M48 90q22 10 38 -6", width=6)),
        "wink": emoji(dot, line("M72 58q10 -9 20 0", width=6), shape("M56 90h22v8a11 11 0 0 1 -22 0z", "#f0566b"),
                      smile),
        "wow": emoji(mirrored(64, oval(45, 56, 12, 14, WHITE), circle(46, 57, 6, INK)), oval(64, 94, 11, 14, INK)),
        "think": emoji(mirrored(64, dot), line("M36 40h18M72 36q10 -9 20 0M48 94l32 -7", width=5)),
        "cry": emoji(mirrored(64, line("M44 64v40", "#5fc3ff", 13), line("M34 56q10 9 21 0", width=6)),
                     shape("M53 100q0 -20 11 -20t11 20z", INK)),
        "angry": emoji(mirrored(64, oval(46, 62, 6, 8, INK), line("M32 44l24 11", width=6)), frown,
                       skin=("#ff6a5a", "#ff9c3d"), edge="#b0301f"),
        "sleepy": emoji(mirrored(64, line("M35 62q10 10 21 0", width=6)), oval(64, 92, 8, 9, INK),
                        line("M92 8h24l-24 25h24", WHITE, 12), line("M92 8h24l-24 25h24", "#2489f5", 6)),
        "stars": emoji(mirrored(64, star(43, 53, 18, "#7a3df0")), grin),
        "oops": emoji(mirrored(64, dot), box(38, 80, 52, 20, 10, WHITE, stroke=INK, stroke_width=4),
                      line("M52 81v18M64 81v18M76 81v18", width=3), drop(104, 36, 1.9)),
    }


GILT = downward("gilt", "#fff0a0", GOLD, "#f09a0c")


def trophy():
    handle = "M122 84H72q-6 78 70 92"
    return svg(400, 360, mirrored(200, line(handle, "#a35d00", 28), line(handle, GOLD, 16)),
               outlined(shape("M182 216h36q0 42 30 60h-96q30 -18 30 -60z", "url(#gilt)"),
                        shape("M112 52h176q6 172 -88 176q-94 -4 -88 -176z", "url(#gilt)"),
                        box(100, 36, 200, 30, 15, "#ffe070"), width=7, color="#a35d00"),
               box(120, 274, 160, 62, 16, "#7a3df0", stroke=INK, stroke_width=7), box(160, 294, 80, 22, 8, GOLD),
               line("M138 88q0 60 20 92", WHITE, 11, opacity=0.6),
               star(204, 134, 44, WHITE, stroke="#e08a00", stroke_width=5),
               sparkle(40, 50, 24, WHITE), sparkle(356, 210, 28), sparkle(58, 244, 18), sparkle(352, 30, 16),
               defs=[GILT])


def glum_die():
    cloud = "M128 96a34 34 0 0 1 6 -67a46 46 0 0 1 82 -4a40 40 0 0 1 60 24a25 25 0 0 1 -4 47z"
    return svg(400, 360, oval(200, 338, 120, 14, "#000000", opacity=0.25),
               group(box(104, 156, 192, 180, 44, "#a79bd4"), box(104, 146, 192, 176, 44, "#f7f4ff"),
                     mirrored(200, circle(160, 222, 17, INK), line("M136 196l36 -12", width=8),
                              oval(136, 256, 14, 8, CHEEK, opacity=0.7)),
                     circle(165, 216, 6, WHITE), circle(245, 216, 6, WHITE), line("M174 282q26 -24 52 0", width=9),
                     transform="rotate(-6 200 240)"),
               shape(cloud, "#b9b0e8", transform="translate(0 10)"), drop(96, 140, 1.5), drop(304, 128, 1.7),
               drop(206, 126, 1.2), drop(322, 200, 1.2))


def robot_head():
    return (line("M64 34v-12", INK, 4) + outlined(circle(64, 19, 6, "#ef3e46"),
            mirrored(64, box(20, 56, 12, 24, 5, GOLD)), box(28, 34, 72, 62, 20, "#dfe6f7"), width=3.5)
            + box(36, 48, 56, 24, 12, INK) + mirrored(64, circle(51, 60, 6.5, "#5ff0ff"))
            + line("M52 81q12 8 24 0", width=3.5))


def avatar(backdrop, *parts):
    return svg(128, 128, circle(64, 64, 64, backdrop), *parts)


def shoulders(color):
    return shape("M24 114C28 76 100 76 104 114A64 64 0 0 1 24 114Z", color)


def pot():
    coins = [circle(x, y, 15, "url(#gilt)", stroke="#b9770a", stroke_width=3)
             for x, y in ((64, 28), (44, 40), (84, 40), (64, 46))]
    return svg(128, 128, *coins, outlined(shape("M30 58C4 92 28 120 64 120S124 92 98 58Z", "#7a3df0"),
                                          box(20, 48, 88, 16, 8, "#a57bff"), width=4),
               star(64, 92, 17, GOLD), sparkle(108, 22, 12, WHITE), defs=[GILT])


def pictures():
    yield "board", board()
    yield "rays", rays(0.55)
    yield "trophy", trophy()
    yield "glum_die", glum_die()
    yield "pot", pot()
    yield "pointer", svg(96, 96, shape("M8 48L46 12v22h40v28h-40v22z", "url(#gilt)", stroke=INK, stroke_width=6),
                         defs=[GILT])
    yield "halo", svg(128, 128, circle(64, 64, 64, "url(#halo)"), circle(64, 64, 50, "none", stroke=INK, stroke_width=13),
                      circle(64, 64, 50, "none", stroke=GOLD, stroke_width=8), defs=[fading("halo", GOLD, 1)])
    yield "avatars/robot", avatar("#2fb6d6", shoulders("#8d9bc4"), robot_head())
    yield "dice/glow", rays(1)
    yield "dice/blank", die(star(64, 61, 36, GOLD, stroke="#e08a00", stroke_width=5))
    for number in PIPS:
        yield f"dice/{number}", die_face(number)
    for name, picture in emojis().items():
        yield f"emoji/{name}", picture
    for color, paint in PAINTS.items():
        yield f"rings/{color}", turn_ring(paint)
    for name, character in CHARACTERS.items():
        yield f"portraits/{name}", figure(name, PAINTS[character.signature], Pose(right=115, mouth="cheer"))
        for color, paint in PAINTS.items():
            for state, poses in STATES.items():
                for index, pose in enumerate(poses):
                    yield f"characters/{name}/{color}/{state}/{index:02}", figure(name, paint, pose, True)


if __name__ == "__main__":
    for name, picture in pictures():
        file = Path(sys.argv[1], "art", "ludo", name + ".svg")
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(picture)
