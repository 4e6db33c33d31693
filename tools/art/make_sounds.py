"""Synthesises every sound of the game as OUT/sounds/<name>.wav: 16-bit mono."""
import math
import random
import sys
import wave
from array import array
from functools import cache
from pathlib import Path

EFFECT_RATE = 22050
MUSIC_RATE = 16000
TAU = 2 * math.pi

# A voice is its overtones: (multiple of the pitch, level, seconds to fade to a third).
BELL = ((1, 1, 0.22), (2, 0.35, 0.12), (3.01, 0.16, 0.07), (4.2, 0.07, 0.04))
MARIMBA = ((1, 1, 0.13), (4, 0.25, 0.03), (9.2, 0.05, 0.012))
WOOD = ((1, 1, 0.016), (2.4, 0.5, 0.009), (4.1, 0.25, 0.005))
PLUCK = ((1, 1, 0.2), (2, 0.5, 0.12), (3, 0.3, 0.08), (4, 0.15, 0.05))
HORN = ((1, 1, 0.5), (2, 0.6, 0.35), (3, 0.4, 0.25), (4, 0.2, 0.18), (5, 0.1, 0.1))
BASS = ((1, 1, 0.3), (2, 0.45, 0.16), (3, 0.15, 0.08))
KEYS = ((1, 1, 0.7), (2, 0.22, 0.35))


def hertz(note):
    """'A4' is 440."""
    return 440 * 2 ** (("C.D.EF.G.A.B".index(note[0]) + note.count("#") - 9) / 12 + int(note[-1]) - 4)


def softened(samples, rate):
    """Ramps both ends, so that nothing clicks."""
    for i in range(int(0.002 * rate)):
        samples[i] *= i / (0.002 * rate)
    tail = len(samples) // 4
    for i in range(tail):
        samples[-1 - i] *= i / tail
    return samples


@cache
def tone(voice, note, seconds, rate):
    samples = [0.0] * int(seconds * rate)
    for multiple, level, fade in voice:
        step = TAU * hertz(note) * multiple / rate
        if step < math.pi * 0.9:
            for i in range(min(len(samples), int(7 * fade * rate))):
                samples[i] += level * math.exp(-i / (fade * rate)) * math.sin(step * i)
    return softened(samples, rate)


@cache
def glide(start, end, seconds, rate):
    count, phase, samples = int(seconds * rate), 0.0, []
    for i in range(count):
        phase += TAU * start * (end / start) ** (i / count) / rate
        samples.append(math.sin(phase) * (1 - 0.7 * i / count))
    return softened(samples, rate)


@cache
def hiss(seconds, brightness, rate):
    """A puff of noise; a brightness near 0 is a thud, near 1 a shaker."""
    count, source, low, lower, samples = int(seconds * rate), random.Random(1), 0.0, 0.0, []
    for i in range(count):
        low += brightness * (source.uniform(-1, 1) - low)
        lower += brightness / 3 * (low - lower)
        samples.append((low - lower) * (1 - i / count) ** 2)
    return softened(samples, rate)


class Track:
    """With a length it is a loop: whatever rings past the end comes in again at the start."""

    def __init__(self, peak, rate=EFFECT_RATE, loop=0):
        self.peak, self.rate, self.loop = peak, rate, loop
        self.samples = [0.0] * round(loop * rate)

    def add(self, at, samples, level):
        start = round(at * self.rate)
        if not self.loop:
            self.samples += [0.0] * (start + len(samples) - len(self.samples))
        mix, size = self.samples, len(self.samples)
        for i, sample in enumerate(samples, start):
            mix[i % size] += sample * level
        return self

    def notes(self, voice, notes, gap=0.0, seconds=0.3, at=0.0, level=1.0):
        """One after another, `gap` apart; '.' is a rest."""
        for i, note in enumerate(notes.split()):
            if note != ".":
                self.add(at + i * gap, tone(voice, note, seconds, self.rate), level)
        return self

    def glide(self, start, end, seconds, at=0.0, level=1.0):
        return self.add(at, glide(start, end, seconds, self.rate), level)

    def hiss(self, seconds, brightness, at=0.0, level=1.0):
        return self.add(at, hiss(seconds, brightness, self.rate), level)

    def save(self, path):
        gain = 32767 * self.peak / max(map(abs, self.samples))
        with wave.open(str(path), "wb") as file:
            file.setparams((1, 2, self.rate, 0, "NONE", ""))
            file.writeframes(array("h", (round(sample * gain) for sample in self.samples)).tobytes())


def dice_roll():
    track = Track(0.6)
    for i, (at, note) in enumerate(zip((0, 0.05, 0.09, 0.16, 0.21, 0.29, 0.35, 0.44), "E6 B5 G6 C6 F6 A5 D6 G5".split())):
        track.notes(WOOD, note, seconds=0.06, at=at, level=1 - i * 0.06).hiss(0.025, 0.7, at, 0.7)
    return track


def dashboard_music():
    beat = 60 / 112
    track = Track(0.55, MUSIC_RATE, loop=32 * beat)
    bars = (
        ("C3", "E4 G4 C5", "E5 . G5 A5 G5 . E5 ."),
        ("A2", "E4 A4 C5", "C5 . E5 . A4 . . C5"),
        ("F2", "F4 A4 C5", "D5 . C5 D5 F5 . A5 ."),
        ("G2", "D4 G4 B4", "G5 . . E5 D5 . . ."),
        ("C3", "E4 G4 C5", "E5 . G5 A5 C6 . G5 ."),
        ("A2", "E4 A4 C5", "A5 . G5 E5 C5 . E5 ."),
        ("F2", "F4 A4 C5", "F5 . E5 D5 C5 . A4 C5"),
        ("G2", "D4 G4 B4", "D5 . E5 D5 G4 . . ."),
    )
    for bar, (root, chord, melody) in enumerate(bars):
        at = bar * 4 * beat
        track.notes(MARIMBA, melody, beat / 2, 0.5, at, 0.9)
        track.notes(MARIMBA, melody, beat / 2, 0.5, at + 0.75 * beat, 0.16)
        track.notes(BASS, f"{root} . . {root} {root} . . .", beat / 2, 0.5, at, 0.6)
        for offbeat in (1, 2.5, 3):
            track.notes(PLUCK, chord, 0.012, 0.3, at + offbeat * beat, 0.13)
        for eighth in range(8):
            track.hiss(0.05, 0.9, at + eighth * beat / 2, 0.22 if eighth % 2 else 0.1)
        for drum in (0, 2):
            track.glide(130, 60, 0.12, at + drum * beat, 0.45)
    return track


def background_music():
    beat = 60 / 80
    track = Track(0.4, MUSIC_RATE, loop=16 * beat)
    bars = (
        ("D3", "F4 A4 C5 E5", ". . A5 . F5 . E5 ."),
        ("G2", "F4 A4 B4 D5", "D5 . . . . E5 G5 ."),
        ("C3", "E4 G4 B4 D5", "E5 . . G5 . . B5 ."),
        ("A2", "E4 G4 A4 C5", "A5 . . . E5 . . ."),
    )
    for bar, (root, chord, melody) in enumerate(bars):
        at = bar * 4 * beat
        track.notes(BASS, f"{root} . . . . {root}", beat / 2, 0.9, at, 0.6)
        track.notes(KEYS, chord, beat / 2, 1.8, at, 0.3)
        track.notes(BELL, melody, beat / 2, 0.9, at, 0.4)
    return track


SOUNDS = {
    "character_select": Track(0.55).notes(MARIMBA, "G5 D6", 0.07).glide(400, 900, 0.08, level=0.4),
    "button_click": Track(0.45).glide(520, 860, 0.055).notes(WOOD, "A5", seconds=0.05, level=0.5),
    "pop_up_open": Track(0.5).glide(260, 780, 0.13).notes(BELL, "G6", at=0.1, level=0.4),
    "collect_coins": Track(0.55).notes(BELL, "B6 E7 C#7 G#7 B6 E7 G#7 B7", 0.055),
    "game_win": Track(0.7).notes(BELL, "C5 E5 G5 C6 E6 G6", 0.09, 0.5).notes(BELL, "C6 E6 G6 C7", 0.02, 0.9, 0.62),
    "opponent_win": Track(0.5).notes(PLUCK, "G4 E4 D4", 0.18, 0.4).notes(KEYS, "A3 C4 E4", 0.01, 0.6, 0.54, 0.5),
    "player_turn": Track(0.45).notes(MARIMBA, "A4 D5", 0.09),
    "timer_alert": Track(0.5).notes(PLUCK, "B5 B5 B5", 0.16, 0.1),
    "token_reach_home": Track(0.65).notes(MARIMBA, "D5 F#5 A5 D6", 0.07).notes(BELL, "F#6 A6 D7", 0.03, 0.6, 0.3, 0.6),
    "friend_join_room": Track(0.55).notes(BELL, "F5 A5 . F6", 0.08, 0.4),
    "countdown": Track(0.5).notes(KEYS, "A5", seconds=0.18),
    "clock_tick": Track(0.4).notes(WOOD, "E6", seconds=0.06),
    "dice_six": Track(0.6).notes(BELL, "E6 G#6 B6 E7", 0.05, 0.4),
    "dice_other": Track(0.5).notes(WOOD, "D5 G4", 0.06, 0.09),
    "wheel_tick": Track(0.4).notes(WOOD, "C7", seconds=0.03).hiss(0.015, 0.8),
    "dice_roll": dice_roll(),
    "token_move": Track(0.5).glide(330, 560, 0.07).notes(WOOD, "C5", seconds=0.07, at=0.03, level=0.7),
    "token_kill": Track(0.65).hiss(0.12, 0.3, level=2.5).glide(170, 60, 0.15).glide(1100, 170, 0.45, 0.06, 0.55),
    "game_win_ludo": Track(0.7).notes(HORN, "G4 C5 E5 G5 . E5", 0.13, 0.17).notes(HORN, "C4 E5 G5 C6", 0, 0.9, 0.78, 0.6),
    "safe_position_ludo": Track(0.5).notes(BELL, "A5 E6", 0.02, 0.5).glide(700, 1400, 0.16, level=0.25),
    "own_turn": Track(0.6).notes(BELL, "G5 C6", 0.13, 0.55),
    "be_quick": Track(0.55).notes(MARIMBA, "E6 C6 E6 C6", 0.08, 0.14),
    "turn_particle_sound": Track(0.3).notes(BELL, "G7 E7 D7 A6 D7", 0.035, 0.2).hiss(0.25, 0.9, level=0.3),
    "player_pack": Track(0.5).hiss(0.16, 0.5, level=2).notes(MARIMBA, "E4 A3", 0.11, at=0.05),
    "dashboard_music": dashboard_music(),
    "background_music": background_music(),
}

folder = Path(sys.argv[1]) / "sounds"
folder.mkdir(parents=True, exist_ok=True)
for name, sound in SOUNDS.items():
    sound.save(folder / f"{name}.wav")
