"""Draws the deck: 52 faces named like SPADES_ACE, the printed joker, the back, the wild mark and the dealers.

Cards in a hand overlap from the left, so everything that tells them apart sits in the left 50 units.
"""
import math
import sys
from pathlib import Path

WIDTH, HEIGHT = 130, 180
GOLD, DARK_GOLD, SKIN, SHADE, HAIR, INK = "#ffc933", "#c98a0b", "#f6c597", "#e0a06c", "#2b1d2f", "#1d1b33"

# Each pip fits a square of 100 units round the origin.
PIPS = {
    "HEARTS": "M0 48C-14 30-48 8-48-19C-48-37-36-46-24-46C-12-46-3-38 0-27C3-38 12-46 24-46C36-46 48-37 48-19"
    "C48 8 14 30 0 48Z",
    "DIAMONDS": "M0-52Q17-23 41 0Q17 23 0 52Q-17 23-41 0Q-17-23 0-52Z",
    "SPADES": "M0-51C13-32 46-14 46 11C46 26 35 33 25 33C16 33 9 29 5 22C6 35 10 43 18 50H-18C-10 43-6 35-5 22"
    "C-9 29-16 33-25 33C-35 33-46 26-46 11C-46-14-13-32 0-51Z",
    "CLUBS": "M0-50C20-50 29-28 16-11C34-19 49-6 49 10C49 36 17 41 5 20C6 34 10 43 18 50H-18C-10 43-6 34-5 20"
    "C-17 41-49 36-49 10C-49-6-34-19-16-11C-29-28-20-50 0-50Z",
}

# Ink, the lit side of a large pip, then a court card's robe, its folds and the window behind it.
COLOURS = {
    "HEARTS": ("#d81f32", "#ff5a5f", "#d81f32", "#9c1226", "#ffe3df"),
    "DIAMONDS": ("#d81f32", "#ff5a5f", "#f07818", "#b84c08", "#fff0cf"),
    "SPADES": (INK, "#4d4a7a", "#2f56c9", "#1c3487", "#dfe8ff"),
    "CLUBS": (INK, "#4d4a7a", "#17935a", "#0c633b", "#dcf4e3"),
}

# Centre lines of the letters, 24 units wide and 34 high.
LETTERS = {
    "2": "M2 8C3-3 22-3 22 9C22 18 5 24 2 34H23",
    "3": "M3 0H21L10 13C27 11 27 34 11 34C6 34 3 32 1 29",
    "4": "M18 34V0L0 24H25",
    "5": "M21 0H5L3 15C12 10 23 13 23 23C23 36 7 37 1 30",
    "6": "M19 1C7-3 1 7 1 21C1 38 23 38 23 23C23 10 4 10 1 22",
    "7": "M1 0H23C15 10 10 21 9 34",
    "8": "M12 15C-1 14 0 0 12 0C24 0 25 14 12 15C-3 17-3 34 12 34C27 34 27 17 12 15Z",
    "9": "M5 33C17 37 23 27 23 13C23-4 1-4 1 11C1 24 20 24 23 12",
    "10": "M-1 5L5 0V34M27 0C35 0 37 8 37 17S35 34 27 34S17 26 17 17S19 0 27 0Z",
    "A": "M0 34L12 0L24 34M5 24H19",
    "J": "M10 0H20V23C20 37 2 37 2 25",
    "Q": "M12 0C21 0 24 8 24 17S21 34 12 34S0 26 0 17S3 0 12 0ZM14 24L26 37",
    "K": "M2 0V34M22 0L3 20M10 14L24 34",
    "O": "M12 0C21 0 24 8 24 17S21 34 12 34S0 26 0 17S3 0 12 0Z",
    "E": "M21 0H3V34H21M3 16H18",
    "R": "M3 34V0H12C25 0 25 18 12 18H3M12 18L23 34",
    "Z": "M1 0H23L1 34H23",
}
RANKS = {f"CARD_{n}": str(n) for n in range(2, 11)} | {"JACK": "J", "QUEEN": "Q", "KING": "K", "ACE": "A"}


def shape(d, fill, stroke=None, width=1):
    line = f' stroke="{stroke}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{line}/>'


def line(d, colour, width):
    return shape(d, "none", colour, width)


def dot(x, y, radius, fill):
    return f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{radius}" fill="{fill}"/>'


def place(x, y, scale, body):
    return f'<g transform="translate({x:.2f} {y:.2f}) scale({scale})">{body}</g>'


def mirrored(body):
    return f'{body}<g transform="scale(-1 1)">{body}</g>'


def pip(suit, x, y, size, fill):
    return place(x, y, size / 100, shape(PIPS[suit], fill))


def star(x, y, radius, fill, points=5, waist=0.46):
    corners = [(math.pi * i / points, radius * (waist if i % 2 else 1)) for i in range(2 * points)]
    return shape("M" + "L".join(f"{x + r * math.sin(a):.2f} {y - r * math.cos(a):.2f}" for a, r in corners) + "Z", fill)


def gradient(name, top, bottom):
    stops = f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
    return f'<defs><linearGradient id="{name}" x1="0" y1="0" x2="0.4" y2="1">{stops}</linearGradient></defs>'


def frame(inset, radius, fill, stroke="none", width=1):
    size = f'x="{inset}" y="{inset}" width="{WIDTH - 2 * inset}" height="{HEIGHT - 2 * inset}" rx="{radius}"'
    return f'<rect {size} fill="{fill}" stroke="{stroke}" stroke-width="{width}"/>'


def paper():
    return gradient("paper", "#ffffff", "#f3efe6") + frame(0.75, 11, "url(#paper)", "#8d8798", 1.5)


# The portraits stand on the origin, inside a window 74 units wide.
def window(tint):
    arch = "M-37-5V-92C-37-108-26-112-22-114C-20-126-7-126 0-135C7-126 20-126 22-114C26-112 37-108 37-92V-5Q37 0 32 0H-32"
    return shape(arch + "Q-37 0-37-5Z", tint, DARK_GOLD, 1.6)


def shoulders(robe):
    body = shape("M-36-5V-20C-36-36-20-40-9-44H9C20-40 36-36 36-20V-5Q36-1 32-1H-32Q-36-1-36-5Z", robe)
    return body + shape("M-7-54H7V-43Q0-34-7-43Z", SHADE)


def head(lips):
    face = mirrored(dot(17, -68, 3.6, SHADE))
    face += shape("M-17-84H17V-68C17-55 8-48 0-48S-17-55-17-68Z", SKIN)
    face += mirrored(
        '<circle cx="11" cy="-62" r="3.6" fill="#f0806c" opacity="0.45"/>'
        + shape("M3.5-70Q7.5-75 12-70Q7.5-66.5 3.5-70Z", "#ffffff")
        + dot(7.5, -70.3, 2.2, HAIR)
        + line("M3.5-70Q7.5-75 12.5-70.3M3.5-76.5Q8-79.5 13-76", HAIR, 1.3)
    )
    return face + line("M-2.2-62.5Q0-60.5 2.2-62.5", "#b8703f", 1.2) + lips


def jewel(x, y, radius, colour):
    return dot(x, y, radius + 1.6, GOLD) + dot(x, y, radius, colour) + dot(x - radius / 3, y - radius / 3, radius / 3.5, "#fff")


def beads(half_width, top, sag, count, colour):
    steps = [2 * i / (count - 1) - 1 for i in range(count)]
    return "".join(dot(half_width * t, top + sag * (1 - t * t), 1.9, colour) for t in steps)


def king(suit, robe, fold):
    art = shape("M-20-84H20C26-70 25-56 19-48H-19C-25-56-26-70-20-84Z", HAIR) + shoulders(robe)
    art += shape("M-14-42H14L11-1H-11Z", fold)
    art += mirrored(shape("M10-44L25-39C19-28 18-14 18-1H10Z", GOLD, DARK_GOLD, 0.8))
    art += mirrored("".join(dot(x, y, 1.4, fold) for x, y in [(17, -36), (14.8, -26), (14, -16), (14, -7)]))
    art += head("")
    art += shape("M-17-68C-15-60-11-57-6-58H6C11-57 15-60 17-68C20-50 10-37 0-32C-10-37-20-50-17-68Z", HAIR)
    art += shape("M-5-55Q0-49 5-55Z", "#ffffff")
    art += mirrored(shape("M0-60C5-63 10-56 17-63C16-54 6-53 0-56.5Z", "#4a3550"))
    art += shape("M-17-88C-19-112 19-112 17-88Z", robe)
    art += shape("M-19-82L-26-108L-12-97L0-118L12-97L26-108L19-82Z", GOLD, DARK_GOLD, 1.2)
    art += shape("M-20-88Q0-93 20-88L19-80Q0-85-19-80Z", fold, DARK_GOLD, 1) + beads(14, -85, -2, 5, "#ffffff")
    art += mirrored(dot(26, -108, 2.8, robe)) + dot(0, -119, 3.2, robe) + jewel(0, -100, 3.2, robe)
    return art + pip(suit, 0, -16, 15, "#ffffff")


def queen(suit, robe, fold):
    art = shape("M0-102C24-102 28-76 29-60L35-24H-35L-29-60C-28-76-24-102 0-102Z", fold, GOLD, 1.6)
    art += shape("M0-94C22-94 23-70 23-58C23-50 26-44 22-36H-22C-26-44-23-50-23-58C-23-70-22-94 0-94Z", HAIR)
    art += shoulders(robe) + shape("M-7-46L-16-41Q0-14 16-41L7-46Z", SKIN) + line("M-17-41Q0-13 17-41", GOLD, 2.4)
    art += shape("M20-40L33-31Q20-10 6-1H-20Q8-16 20-40Z", fold, GOLD, 1.4) + beads(9, -43, 8, 7, "#ffffff")
    art += head(shape("M-5.5-56.5Q-2-59 0-57.5Q2-59 5.5-56.5Q0-50-5.5-56.5Z", "#d81f32"))
    art += mirrored(shape("M0-85C4-79 13-80 18-68L20-84L8-92H0Z", HAIR) + line("M12-70.5L14.5-72.5", HAIR, 1.2))
    art += dot(0, -76.5, 1.7, "#d81f32")
    art += mirrored(dot(18, -63, 1.8, GOLD) + shape("M13.5-54Q18-66 22.5-54Z", GOLD) + dot(18, -52, 1.5, "#ffffff"))
    art += shape("M-18-87L-22-103Q-14-102-11-97Q-8-110 0-115Q8-110 11-97Q14-102 22-103L18-87Q0-94-18-87Z", GOLD, DARK_GOLD, 1.2)
    art += mirrored(dot(22, -104, 2.3, "#ffffff")) + dot(0, -117, 2.6, "#ffffff") + jewel(0, -100, 3.4, robe)
    return art + pip(suit, -22, -20, 14, "#ffffff")


def jack(suit, robe, fold):
    art = shape("M-19-84H19C22-72 21-62 16-56H-16C-21-62-22-72-19-84Z", HAIR) + shoulders(robe)
    art += mirrored(shape("M0-36L8-47L14-42L7-31Z", GOLD, DARK_GOLD, 0.8) + shape("M24-39Q35-35 36-24L23-29Z", GOLD))
    art += line("M0-35V-2", fold, 5) + "".join(dot(0, y, 1.9, GOLD) for y in (-27, -18, -9))
    art += head(shape("M-6-57Q0-55 6-57Q0-48.5-6-57Z", "#ffffff", "#a8503c", 1))
    art += shape("M0-98C-6-112 2-124 15-123C9-118 13-108 0-98Z", "#ffffff", DARK_GOLD, 1)
    art += shape("M-19-73C-33-88-22-106 0-106S33-88 19-73Q12-82 0-85Q-12-82-19-73Z", robe)
    art += line("M-23-84Q-8-92 14-103M-22-94Q-12-99-2-105M23-84Q14-89 4-92M22-94L12-98", fold, 1.6)
    art += line("M-19-74Q-12-82 0-85Q12-82 19-74", GOLD, 2.2) + jewel(0, -94, 4, fold)
    return art + pip(suit, 19, -15, 14, "#ffffff")


def jester():
    purple, red, green = "#6d3bd4", "#ef3e46", "#17935a"
    art = shoulders(purple) + shape("M0-44H9C20-40 36-36 36-20V-5Q36-1 32-1H0Z", red)
    art += shape("M-10-47L-30-33L-16-32L-17-18L-6-28L0-13L6-28L17-18L16-32L30-33L10-47Z", "#ffffff", DARK_GOLD, 1)
    art += mirrored(dot(30, -32, 2.8, GOLD) + dot(17, -17, 2.8, GOLD)) + dot(0, -12, 2.8, GOLD)
    art += head(shape("M-10-58.5Q0-55 10-58.5Q0-43-10-58.5Z", "#ffffff", "#d81f32", 1.6)) + dot(0, -63, 3.4, red)
    art += shape("M-11-86C-12-104-4-118 9-122C5-112 12-100 11-86Z", green)
    horn = "M0-85C4-104 28-112 32-85C27-93 21-91 18-78Z"
    art += shape(horn, purple) + f'<g transform="scale(-1 1)">{shape(horn, red)}</g>'
    art += line("M-18-79Q0-88 18-79", GOLD, 4.5)
    return art + mirrored(jewel(31.5, -82, 2, DARK_GOLD)) + jewel(10, -122, 2, DARK_GOLD)


COURT = {"KING": king, "QUEEN": queen, "JACK": jack}


def face(suit, rank):
    ink, lit, robe, fold, tint = COLOURS[suit]
    art = paper() + place(13, 13, 1.06, line(LETTERS[RANKS[rank]], ink, 6.6)) + pip(suit, 26, 77, 34, ink)
    if rank in COURT:
        return art + place(86, 173, 1, window(tint) + COURT[rank](suit, robe, fold))
    art += gradient("pip", lit, ink)
    if rank == "ACE":
        art += star(82, 129, 44, GOLD, 16, 0.84) + dot(82, 129, 34, "#fffaf0")
        return art + pip(suit, 82, 129, 52, "url(#pip)")
    return art + pip(suit, 84, 133, 70, "url(#pip)")


def joker():
    name = "".join(place(16, 13 + 31 * i, 0.66, line(LETTERS[letter], "#6d3bd4", 7.6)) for i, letter in enumerate("JOKER"))
    return paper() + name + place(86, 173, 1, window("#efe5ff") + jester())


def back():
    art = paper() + gradient("cloth", "#5535c4", "#241566") + frame(6, 7, "url(#cloth)") + frame(11, 4, "none", GOLD, 1.2)
    for row in range(11):
        for column in range(row % 2, 7, 2):
            art += star(23 + 14 * column, 24 + 13.2 * row, 7.5, "#8468e6", 4, 0.4)
    art += star(65, 90, 39, GOLD, 12, 0.8) + dot(65, 90, 27, "#241566")
    return art + place(54.2, 74.7, 0.9, line(LETTERS["Z"], GOLD, 7))


def wild_mark():
    art = dot(24, 24, 23, "#6d3bd4") + dot(24, 24, 20, GOLD) + dot(24, 24, 18, "#6d3bd4")
    horn = shape("M0 5C1-8 11-12 14-1C11-4 9-1 9 8H0Z", GOLD) + dot(13.5, 1, 2.3, "#ffffff")
    cap = shape("M-5 6C-6-3-3-9 0-12C3-9 6-3 5 6Z", "#ffffff") + mirrored(horn) + dot(0, -12, 2.4, GOLD)
    return art + place(24, 24, 1, cap + line("M-8 9.5H8", "#ffffff", 3.4))


def dealer(suit, hair, long_hair):
    """A round portrait, 100 units wide."""
    _, _, vest, tie, tint = COLOURS[suit]
    art = dot(0, -64, 47, tint)
    if long_hair:
        art += shape("M0-97C24-97 24-70 24-58C24-50 27-44 23-36H-23C-27-44-24-50-24-58C-24-70-24-97 0-97Z", hair)
    art += shape("M-32-30C-28-39-18-41-9-44H9C18-41 28-39 32-30A47 47 0 0 1-32-30Z", vest)
    art += shape("M-7-54H7V-43H-7Z", SHADE) + shape("M-11-44H11L0-18Z", "#ffffff") + mirrored(shape("M0-39L9-43V-34Z", tie))
    art += head(shape("M-6-57Q0-55 6-57Q0-48.5-6-57Z", "#ffffff", "#a8503c", 1))
    art += shape("M-18-70C-25-88-14-98 0-98S25-88 18-70L15-81Q2-80-8-83Q-14-80-18-70Z", hair)
    return place(50, 114, 1, art + f'<circle cy="-64" r="47" fill="none" stroke="{GOLD}" stroke-width="5"/>')


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)

    def write(name, body, width=WIDTH, height=HEIGHT):
        size = f'width="{width}" height="{height}" viewBox="0 0 {width} {height}"'
        (folder / f"{name}.svg").write_text(f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{body}</svg>\n')

    for suit in PIPS:
        for rank in RANKS:
            write(f"{suit}_{rank}", face(suit, rank))
    write("Joker", joker())
    write("back", back())
    write("wild", wild_mark(), 48, 48)
    for number, look in enumerate([("HEARTS", HAIR, True), ("SPADES", HAIR, False), ("CLUBS", "#8a4520", True)]):
        write(f"dealer_{number}", dealer(*look), 100, 100)


if __name__ == "__main__":
    main(Path(sys.argv[1]) / "art" / "cards")
