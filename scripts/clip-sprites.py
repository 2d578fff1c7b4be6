#!/usr/bin/env python3
"""Draws the character animation bar's sprites (assets/sprites/Characters/Clips/*.png): one icon
per clip, the two list pictures, the advertisement badge and the open and close arrows.

Run from the repository root: python3 scripts/clip-sprites.py
"""
import importlib.util
import math
from pathlib import Path

_spec = importlib.util.spec_from_file_location("town_sprites", Path(__file__).with_name("town-sprites.py"))
_town = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_town)
_town.OUT = Path("assets/sprites/Characters/Clips")
Canvas, rounded = _town.Canvas, _town.rounded

INK = (60, 40, 30, 255)
WHITE = (255, 255, 255, 255)


def arc(c, cx, cy, r, a0, a1, width, col):
    """A stroke along a circle from angle a0 to a1 (degrees, 0 to the right, y down)."""
    steps = max(8, int(abs(a1 - a0) / 4))
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        c.circle(cx + r * math.cos(a), cy + r * math.sin(a), width / 2, col)


def face(name, back, mouth, eyes="dots", extra=None):
    """A round face on a tile: mouth "smile", "laugh", "sad", "flat", "o"; eyes "dots", "lines"."""
    c = Canvas(96, 96)
    rounded(c, 2, 2, 94, 94, 18, back)
    c.circle(48, 50, 34, (255, 220, 120, 255))
    if eyes == "lines":
        c.rect(32, 38, 42, 42, INK)
        c.rect(54, 38, 64, 42, INK)
    else:
        c.circle(37, 42, 4, INK)
        c.circle(59, 42, 4, INK)
    if mouth == "smile":
        arc(c, 48, 52, 14, 20, 160, 4, INK)
    elif mouth == "laugh":
        c.fill(lambda x, y: (x - 48) ** 2 + (y - 56) ** 2 <= 15 ** 2 and y >= 56, INK)
    elif mouth == "sad":
        arc(c, 48, 74, 13, 200, 340, 4, INK)
    elif mouth == "o":
        c.circle(48, 64, 7, INK)
        c.circle(48, 64, 4, (255, 220, 120, 255))
    else:
        c.rect(38, 62, 58, 66, INK)
    if extra:
        extra(c)
    c.save(name)


def brows_angry(c):
    c.polygon([(28, 30), (44, 36), (43, 39), (28, 34)], INK)
    c.polygon([(68, 30), (52, 36), (53, 39), (68, 34)], INK)


def heart(c, cx, cy, s, col):
    c.circle(cx - s * 0.5, cy, s * 0.6, col)
    c.circle(cx + s * 0.5, cy, s * 0.6, col)
    c.polygon([(cx - s * 1.08, cy + s * 0.2), (cx + s * 1.08, cy + s * 0.2), (cx, cy + s * 1.4)], col)


def hand_wave(c):
    c.circle(80, 22, 10, (255, 200, 160, 255))
    for dx in (-6, 0, 6):
        c.rect(77 + dx, 6, 81 + dx, 18, (255, 200, 160, 255))
    arc(c, 80, 22, 16, 200, 250, 3, INK)


def tear(c):
    c.circle(35, 54, 4, (90, 160, 230, 255))
    c.polygon([(31, 53), (39, 53), (35, 45)], (90, 160, 230, 255))


def tile(name, back, draw):
    c = Canvas(96, 96)
    rounded(c, 2, 2, 94, 94, 18, back)
    draw(c)
    c.save(name)


def person(c, arm_up=False, legs="stand", col=(80, 120, 200, 255)):
    c.circle(48, 24, 10, (255, 210, 170, 255))
    c.rect(42, 34, 54, 62, col)
    if arm_up:
        c.polygon([(54, 36), (70, 14), (74, 18), (56, 42)], col)
    else:
        c.rect(55, 36, 60, 58, col)
    c.rect(36, 36, 41, 58, col)
    if legs == "sit":
        c.rect(42, 62, 66, 68, col)
        c.rect(60, 62, 66, 82, col)
    else:
        c.rect(42, 62, 47, 84, col)
        c.rect(49, 62, 54, 84, col)


def cup(c, x, y):
    c.rect(x, y, x + 18, y + 22, (230, 90, 80, 255))
    arc(c, x + 19, y + 10, 6, -90, 90, 3, (230, 90, 80, 255))


if __name__ == "__main__":
    # The emotion clips.
    face("EmoHappy", (250, 200, 90, 255), "smile")
    face("EmoLaugh", (250, 170, 80, 255), "laugh", "lines")
    face("EmoSad", (120, 160, 220, 255), "sad", extra=tear)
    face("EmoAngry", (230, 110, 90, 255), "flat", extra=brows_angry)
    face("EmoSurprise", (180, 140, 230, 255), "o")
    face("EmoWave", (120, 200, 150, 255), "smile", extra=hand_wave)
    face("EmoLove", (240, 130, 170, 255), "smile", extra=lambda c: heart(c, 76, 20, 9, (220, 40, 80, 255)))
    # The action clips.
    tile("Idle", (200, 200, 200, 255), lambda c: person(c))
    tile("Wave", (120, 200, 150, 255), lambda c: person(c, arm_up=True))
    tile("Dance", (240, 170, 200, 255), lambda c: (person(c, arm_up=True), heart(c, 22, 24, 6, WHITE)))
    tile("Drink", (140, 200, 230, 255), lambda c: (cup(c, 36, 40), c.rect(38, 36, 52, 40, (90, 160, 230, 255))))
    tile("Eat", (240, 200, 120, 255), lambda c: (c.circle(48, 50, 22, (200, 130, 60, 255)),
                                                  c.circle(48, 50, 14, (240, 190, 110, 255))))
    tile("TakeOffHat", (210, 180, 140, 255), lambda c: (c.rect(26, 56, 70, 62, (60, 60, 90, 255)),
                                                        c.rect(34, 30, 62, 58, (60, 60, 90, 255)),
                                                        c.polygon([(72, 28), (84, 16), (84, 28)], WHITE)))
    tile("Sit", (180, 200, 140, 255), lambda c: person(c, legs="sit"))
    tile("Sleep", (110, 120, 180, 255), lambda c: (c.rect(16, 54, 80, 66, (80, 120, 200, 255)),
                                                   c.circle(20, 52, 9, (255, 210, 170, 255)),
                                                   c.polygon([(56, 20), (72, 20), (56, 36), (72, 36)], WHITE)))
    # The two list pictures: emotions and actions.
    face("ListEmotions", (255, 255, 255, 255), "smile")
    tile("ListActions", (255, 255, 255, 255), lambda c: person(c, arm_up=True))
    # The advertisement badge: a play sign on orange.
    c = Canvas(48, 48)
    c.circle(24, 24, 22, (240, 150, 50, 255))
    c.polygon([(18, 13), (35, 24), (18, 35)], WHITE)
    c.save("AdsBadge")
    # Open (an arrow up) and close (an arrow down).
    for name, up in (("Open", True), ("Close", False)):
        c = Canvas(64, 64)
        c.circle(32, 32, 30, (70, 90, 140, 255))
        pts = [(16, 40), (32, 22), (48, 40)] if up else [(16, 24), (32, 42), (48, 24)]
        c.polygon(pts, WHITE)
        c.save(name)
