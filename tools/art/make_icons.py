"""The interface icons: white line drawings on a 24 by 24 grid, which the Icon widget tints."""
import math
import sys
from pathlib import Path


def circle(x, y, r):
    return f"M{x - r:g} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0z"


def box(x, y, w, h, r=2.5):
    a, b = w - 2 * r, h - 2 * r
    return f"M{x + r} {y}h{a}q{r} 0 {r} {r}v{b}q0 {r} {-r} {r}h{-a}q{-r} 0 {-r} {-r}v{-b}q0 {-r} {r} {-r}z"


def around(corners):
    """A closed outline through (degrees, radius) corners about the middle."""
    points = (f"{12 + r * math.sin(math.radians(a)):.2f} {12 - r * math.cos(math.radians(a)):.2f}" for a, r in corners)
    return "M" + "L".join(points) + "z"


def dots(*centres, r=1.3):
    return "".join(circle(x, y, r) for x, y in centres)


RING = circle(12, 12, 9.3)
SPEAKER = "M3.5 9.5h3l4.5-4v13l-4.5-4h-3z"
GEAR = around((a + d, r) for a in range(0, 360, 45) for d, r in ((-15, 7.2), (-8, 9.8), (8, 9.8), (15, 7.2)))

BOLD = {
    "back": "M19 12H5.5M11.5 5.5L5 12l6.5 6.5",
    "close": "M6 6l12 12M18 6L6 18",
    "check": "M5 12.5l4.8 4.8L19 7.5",
    "plus": "M12 5v14M5 12h14",
    "minus": "M5 12h14",
    "down": "M6 9.5l6 6 6-6",
    "next": "M9.5 6l6 6-6 6",
    "menu": "M4.5 6.5h15M4.5 12h15M4.5 17.5h15",
}

# name: (lines, solid shapes)
ICONS = {
    "play": ("M8 5.5l10.5 6.5L8 18.5z", "M8 5.5l10.5 6.5L8 18.5z"),
    "home": ("M3.5 11.5L12 4l8.5 7.5M6 10v10h4v-5.5h4V20h4V10", ""),
    "settings": (GEAR + circle(12, 12, 2.6), ""),
    "user": (circle(12, 8, 4) + "M4.5 20.5q.8-5.5 7.5-5.5t7.5 5.5", ""),
    "users": (circle(9, 8.5, 3.3) + "M2.5 19.5q.7-4.7 6.5-4.7t6.5 4.7M15.8 5.5a3.2 3.2 0 0 1 0 6.2M18 15q3 1 3.5 4.5", ""),
    "robot": (box(4.5, 8, 15, 12, 3) + "M12 8V4.5M2 13v2.5M22 13v2.5M10 16.8h4", dots((9, 12.6), (15, 12.6), (12, 3.6), r=1.5)),
    "bell": ("M4.5 17.5q2-2 2-7a5.5 5.5 0 0 1 11 0q0 5 2 7zM10.3 20.8h3.4M12 3v2", ""),
    "share": (dots((6, 12), (17.5, 5.8), (17.5, 18.2), r=2.6) + "M8.4 10.7l6.7-3.6M8.4 13.3l6.7 3.6", ""),
    "copy": (box(8.5, 8.5, 12, 12) + "M4 15V6.5Q4 4 6.5 4H15", ""),
    "edit": ("M4 20l1-5L16 4l4 4L9 19zM13.5 6.5l4 4", ""),
    "chat": ("M7 4.5h10q3.5 0 3.5 3.5v5q0 3.5-3.5 3.5h-5.5L7 20.5v-4q-3.5 0-3.5-3.5V8q0-3.5 3.5-3.5z", dots((8, 10.5), (12, 10.5), (16, 10.5))),
    "send": ("M4 4.5L21 12 4 19.5 6.5 12zM6.5 12H13", ""),
    "smile": (RING + "M8 14.2q4 4.2 8 0", dots((9, 9.7), (15, 9.7))),
    "exit": ("M10 4H6.5Q4.5 4 4.5 6v12q0 2 2 2H10M10 12h10M16 7.8l4.2 4.2-4.2 4.2", ""),
    "swap": ("M4.5 8h15M15.5 4l4 4-4 4M19.5 16h-15M8.5 12l-4 4 4 4", ""),
    "refresh": ("M19.5 14a7.8 7.8 0 1 1-1.5-7l2 2.3M20.2 4v5.3H15", ""),
    "clock": (RING + "M12 7v5.3l3.5 2", ""),
    "info": (RING + "M12 11.5V16.5", dots((12, 7.7), r=1.4)),
    "help": (RING + "M9.3 9.6a2.7 2.7 0 1 1 4.2 2.2q-1.5.8-1.5 1.9", dots((12, 17))),
    "warning": ("M12 3.5L21.5 20h-19zM12 10v3.8", dots((12, 16.9), r=1.2)),
    "lock": (box(5, 10.5, 14, 10) + "M8 10.5V8a4 4 0 0 1 8 0v2.5", dots((12, 15.5), r=1.6)),
    "shield": ("M12 3l7.5 2.8v6q0 6-7.5 9.2-7.5-3.2-7.5-9.2v-6zM8.8 12l2.4 2.4 4.2-4.6", ""),
    "wallet": (box(3, 6.5, 18, 13.5) + "M6 6.5l10-3 1 3", dots((16.3, 13.3), r=1.6)),
    "bank": ("M3.5 9.5L12 4l8.5 5.5zM6.5 13v4M12 13v4M17.5 13v4M4 20.3h16", ""),
    "id": (box(2.5, 5, 19, 14) + "M14.5 10H18M14.5 14H18M6 15.5q2.5-2.5 5 0", dots((8.5, 10.2), r=1.9)),
    "list": (box(4.5, 3, 15, 18) + "M8.5 8h7M8.5 12h7M8.5 16h4", ""),
    "gift": (box(3.5, 8.5, 17, 4, 1) + "M5.5 12.5V20h13v-7.5M12 8.5V20M12 8.5C11 1 2 5 9 8.5M12 8.5C13 1 22 5 15 8.5", ""),
    "trophy": ("M7 4h10v5.5a5 5 0 0 1-10 0zM7 6H3.5q0 5 3.8 5.3M17 6h3.5q0 5-3.8 5.3M12 14.5V20M8 20.3h8", ""),
    "star": ("", around((a, 4.9 if a % 72 else 10.8) for a in range(0, 360, 36))),
    "shop": ("M5.5 8h13l1.2 12.5H4.3zM9 11V6.5a3 3 0 0 1 6 0V11", ""),
    "dice": (box(3.5, 3.5, 17, 17, 4), dots((8.3, 8.3), (12, 12), (15.7, 15.7), (15.7, 8.3), (8.3, 15.7), r=1.4)),
    "cards": (box(9, 3.5, 11.5, 16, 2) + "M5.8 6.5L3 7.3l3.4 13.5 3-.6", "M14.75 8l2.7 3.5-2.7 3.5-2.7-3.5z"),
    "camera": ("M5 7.5h2.5L9 5h6l1.5 2.5H19q2 0 2 2V17q0 2-2 2H5q-2 0-2-2V9.5q0-2 2-2z" + circle(12, 13, 3.1), ""),
    "image": (box(3, 4.5, 18, 15) + "M4 17.5L9.5 12l4 4 2.5-2.5 4 4", dots((15.8, 9), r=1.6)),
    "upload": ("M12 15.5V4.5M7.5 8.7L12 4.2l4.5 4.5M4.5 15.5V20h15v-4.5", ""),
    "download": ("M12 4v11M7.5 10.8l4.5 4.5 4.5-4.5M4.5 16V20h15v-4", ""),
    "phone": (box(6.5, 2.5, 11, 19), dots((12, 17.8), r=1.2)),
    "mail": (box(3, 5.5, 18, 13) + "M4 7.5l8 5.8 8-5.8", ""),
    "globe": (RING + "M3 12h18M12 2.8q-7.5 9.2 0 18.4 7.5-9.2 0-18.4", ""),
    "link": ("M9.5 14.5l5-5M11 6.5L12.5 5a4.5 4.5 0 0 1 6.5 6.5L17.5 13M13 17.5L11.5 19A4.5 4.5 0 0 1 5 12.5L6.5 11", ""),
    "music": ("M9.5 17.5V6l10-2.3v11.8", dots((6.9, 17.8), (16.9, 15.8), r=3.6)),
    "sound": (SPEAKER + "M14.8 9.3q2 2.7 0 5.4M17.8 6.3q4.7 5.7 0 11.4", SPEAKER),
    "mute": (SPEAKER + "M15.5 9.5l5 5M20.5 9.5l-5 5", SPEAKER),
    "vibrate": (box(8, 4, 8, 16, 2) + "M4 8v8M20 8v8", ""),
    "offline": ("M2.5 9.5q9.5-8 19 0M6 13.3q6-5 12 0M4.5 3.5l15 17", dots((12, 17.8), r=1.9)),
    "folder": ("M3 7q0-2.5 2.5-2.5h4l2 2.5h7q2.5 0 2.5 2.5v8q0 2.5-2.5 2.5h-13Q3 20 3 17.5zM3 10h18", ""),
    "inbox": ("M3.5 13L6.5 5h11l3 8v6h-17zM3.5 13h5l1 2.5h5l1-2.5h5", ""),
} | {name: (lines, "") for name, lines in BOLD.items()}

folder = Path(sys.argv[1]) / "art/icons"
folder.mkdir(parents=True)
for name, (lines, solids) in ICONS.items():
    (folder / f"{name}.svg").write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">'
        f'<path d="{lines}" fill="none" stroke="#fff" stroke-width="{3.2 if name in BOLD else 2.2}"'
        f' stroke-linecap="round" stroke-linejoin="round"/><path d="{solids}" fill="#fff"/></svg>'
    )
