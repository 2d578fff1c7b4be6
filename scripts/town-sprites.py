#!/usr/bin/env python3
"""Draws the town screen's sprites (assets/sprites/Town/*.png) from simple shapes.

Run from the repository root: python3 scripts/town-sprites.py
"""
import math
import struct
import zlib
from pathlib import Path

OUT = Path("assets/sprites/Town")


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            a = c[3] / 255.0
            p = self.px[y * self.w + x]
            for i in range(3):
                p[i] = int(p[i] * (1 - a) + c[i] * a)
            p[3] = max(p[3], c[3])

    def fill(self, inside, c, box=None):
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                if inside(x + 0.5, y + 0.5):
                    self.put(x, y, c)

    def rect(self, x0, y0, x1, y1, c):
        self.fill(lambda x, y: True, c, (x0, y0, x1, y1))

    def circle(self, cx, cy, r, c):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, c,
                  (int(cx - r) - 1, int(cy - r) - 1, int(cx + r) + 2, int(cy + r) + 2))

    def polygon(self, pts, c):
        def inside(x, y):
            n, hit = len(pts), False
            for i in range(n):
                (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    hit = not hit
            return hit
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.fill(inside, c, (int(min(xs)), int(min(ys)), int(max(xs)) + 1, int(max(ys)) + 1))

    def save(self, name):
        raw = b"".join(b"\x00" + bytes(v for p in self.px[y * self.w:(y + 1) * self.w] for v in p)
                       for y in range(self.h))
        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data +
                    struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)) +
               chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        OUT.mkdir(parents=True, exist_ok=True)
        (OUT / (name + ".png")).write_bytes(png)


def town():
    # 480 x 270, drawn at 1920 x 1080 (4 reference pixels a pixel); y grows downwards here.
    c = Canvas(480, 270, (122, 186, 96, 255))
    for i in range(60):  # grass speckles
        x, y = (i * 97) % 480, (i * 53) % 270
        c.rect(x, y, x + 3, y + 2, (104, 168, 82, 255))
    road = (92, 96, 104, 255)
    c.rect(0, 172, 480, 200, road)           # the main road, 4 x (172..200) from the top
    c.rect(300, 0, 326, 172, road)           # the side road up to the hills
    c.rect(0, 171, 480, 173, (220, 220, 210, 255))
    c.rect(0, 199, 480, 201, (220, 220, 210, 255))
    for x in range(6, 480, 24):              # lane marks
        c.rect(x, 185, x + 12, 187, (245, 240, 200, 255))
    for y in range(6, 168, 24):
        c.rect(312, y, 314, y + 12, (245, 240, 200, 255))
    c.rect(0, 0, 480, 30, (150, 200, 235, 255))  # a strip of sky behind the hills
    c.circle(90, 40, 40, (96, 160, 80, 255))
    c.circle(200, 48, 50, (90, 150, 76, 255))
    c.circle(420, 44, 46, (96, 160, 80, 255))
    c.rect(300, 0, 326, 60, road)
    for (x, y) in [(30, 222), (70, 240), (250, 230), (450, 226), (20, 120), (280, 110), (470, 100)]:
        c.rect(x - 2, y, x + 2, y + 10, (120, 84, 52, 255))
        c.circle(x, y - 4, 9, (54, 120, 60, 255))
    c.circle(150, 235, 18, (86, 150, 200, 255))  # a pond
    c.save("TownPicture")


def building(name, wall, roof, door):
    c = Canvas(160, 160)
    c.rect(24, 70, 136, 150, wall)
    c.polygon([(12, 74), (80, 14), (148, 74)], roof)
    c.rect(66, 104, 94, 150, door)
    for x in (36, 104):
        c.rect(x, 88, x + 22, 110, (200, 230, 250, 255))
        c.rect(x + 10, 88, x + 12, 110, (255, 255, 255, 255))
    c.rect(16, 148, 144, 154, (90, 70, 60, 255))
    c.save(name)


def car(name, body, facing_up):
    c = Canvas(96, 96)  # square, so both views fit the same image rect
    if facing_up:  # seen from above, nose up
        c.rect(30, 10, 66, 86, body)
        c.rect(34, 20, 62, 34, (200, 230, 250, 255))
        c.rect(34, 66, 62, 76, (200, 230, 250, 255))
        c.rect(36, 10, 44, 14, (255, 236, 140, 255))
        c.rect(52, 10, 60, 14, (255, 236, 140, 255))
        for (x, y) in [(25, 18), (66, 18), (25, 64), (66, 64)]:
            c.rect(x, y, x + 6, y + 14, (30, 30, 30, 255))
    else:  # from the side, nose to the right
        c.rect(4, 42, 92, 62, body)
        c.polygon([(22, 42), (34, 26), (66, 26), (78, 42)], body)
        c.polygon([(28, 42), (37, 30), (50, 30), (50, 42)], (200, 230, 250, 255))
        c.polygon([(54, 42), (54, 30), (63, 30), (72, 42)], (200, 230, 250, 255))
        c.rect(86, 46, 92, 51, (255, 236, 140, 255))
        c.circle(24, 62, 9, (30, 30, 30, 255))
        c.circle(72, 62, 9, (30, 30, 30, 255))
    c.save(name)


def billboard(name, back, mark):
    c = Canvas(120, 72, (70, 60, 50, 255))
    c.rect(4, 4, 116, 68, back)
    if mark == "sun":
        c.circle(60, 36, 22, (255, 220, 90, 255))
    elif mark == "stripes":
        for x in range(8, 116, 16):
            c.rect(x, 4, x + 8, 68, (255, 255, 255, 200))
    else:
        c.polygon([(20, 60), (60, 12), (100, 60)], (255, 255, 255, 255))
    c.save(name)


def sparkle():
    c = Canvas(32, 32)
    c.polygon([(16, 0), (20, 12), (32, 16), (20, 20), (16, 32), (12, 20), (0, 16), (12, 12)],
              (255, 240, 140, 255))
    c.save("Sparkle")


def rounded(c, x0, y0, x1, y1, r, col):
    c.rect(x0 + r, y0, x1 - r, y1, col)
    c.rect(x0, y0 + r, x1, y1 - r, col)
    for cx, cy in ((x0 + r, y0 + r), (x1 - r - 1, y0 + r), (x0 + r, y1 - r - 1), (x1 - r - 1, y1 - r - 1)):
        c.circle(cx, cy, r, col)


def hand():
    """The tutorial's pointing hand, its fingertip at the top left."""
    c = Canvas(64, 64)
    for grow, col in ((2, (90, 60, 40, 255)), (0, (255, 214, 170, 255))):
        rounded(c, 14 - grow, 2 - grow, 28 + grow, 40 + grow, 7 + grow, col)
        rounded(c, 14 - grow, 28 - grow, 54 + grow, 62 + grow, 10 + grow, col)
        c.circle(12, 42, 7 + grow, col)
    c.save("Hand")


def claim_button(name, back, play):
    c = Canvas(160, 64)
    rounded(c, 0, 0, 160, 64, 16, (60, 60, 60, 255))
    rounded(c, 3, 3, 157, 61, 14, back)
    if play:
        c.polygon([(22, 16), (46, 32), (22, 48)], (255, 255, 255, 255))
    c.save(name)


if __name__ == "__main__":
    town()
    building("BuildingHome", (240, 196, 150, 255), (200, 80, 60, 255), (130, 80, 50, 255))
    building("BuildingSalon", (250, 190, 220, 255), (150, 80, 170, 255), (110, 60, 120, 255))
    building("BuildingSoon", (200, 210, 220, 255), (90, 110, 140, 255), (80, 90, 100, 255))
    car("CarRedSide", (220, 60, 50, 255), False)
    car("CarRedUp", (220, 60, 50, 255), True)
    car("CarBlueSide", (60, 110, 220, 255), False)
    car("CarBlueUp", (60, 110, 220, 255), True)
    billboard("Billboard0", (240, 120, 60, 255), "sun")
    billboard("Billboard1", (60, 160, 200, 255), "stripes")
    billboard("Billboard2", (120, 190, 90, 255), "peak")
    sparkle()
    hand()
    claim_button("QuestClaim", (90, 190, 90, 255), False)
    claim_button("QuestClaimAds", (240, 150, 50, 255), True)
