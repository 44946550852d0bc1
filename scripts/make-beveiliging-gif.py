#!/usr/bin/env python3
"""Writes catalogue/Beeld/beveiliging.gif, the animation of the intro window.

A padlock whose shackle drops shut, then a glint runs over its body and the
keyhole lights up. Six frames of 96 x 96 pixels, each with its own delay, looped
for ever. Standard library only; the same bytes at every run.

The intro window cuts the file into one small GIF per frame at every block end
followed by a graphic control extension (the bytes 00 21 F9), so every frame is
drawn in full (no frame relies on the one before it) and the script refuses to
write a file in which those three bytes turn up anywhere else.

Usage: make-beveiliging-gif.py [output file]
"""

import struct
import sys
from pathlib import Path

WIDTH = HEIGHT = 96

# 32 colours: the global colour table then has the size that puts the loop
# count of the looping extension at bytes 125 and 126 of the file.
PALETTE = [
    (0xE0, 0xE0, 0xE0),  # 0 background, the grey of the intro window
    (0x40, 0x28, 0x10),  # 1 outline of the body
    (0x8C, 0x5A, 0x0A),  # 2 gold, darkest
    (0xB0, 0x78, 0x18),  # 3
    (0xD0, 0x9A, 0x28),  # 4
    (0xE8, 0xB8, 0x40),  # 5
    (0xF4, 0xD0, 0x70),  # 6 gold, lightest
    (0xFF, 0xF0, 0xB0),  # 7 glint on the body
    (0x40, 0x40, 0x48),  # 8 outline of the shackle
    (0x70, 0x70, 0x78),  # 9 steel, dark
    (0xA0, 0xA0, 0xA8),  # 10 steel
    (0xD0, 0xD0, 0xD8),  # 11 steel, light
    (0xF8, 0xF8, 0xFF),  # 12 steel, shine
    (0x20, 0x10, 0x08),  # 13 keyhole
    (0xFF, 0xE0, 0x30),  # 14 keyhole lit
    (0xFF, 0xFF, 0xE0),  # 15 sparkle
    (0xC4, 0xC4, 0xC4),  # 16 shadow on the floor
]
PALETTE += [(0x80, 0x80, 0x80)] * (32 - len(PALETTE))  # unused entries

BACKGROUND, OUTLINE, SHADOW = 0, 1, 16
GOLD = [2, 3, 4, 5, 6]
GLINT = 7
STEEL_OUTLINE, STEEL = 8, [9, 10, 11, 12]
KEYHOLE, KEYHOLE_LIT, SPARKLE = 13, 14, 15

# The body of the lock and the shackle, in pixels.
BODY_LEFT, BODY_TOP, BODY_RIGHT, BODY_BOTTOM, BODY_RADIUS = 22, 44, 73, 85, 6
SHACKLE_X, SHACKLE_OUTER, SHACKLE_INNER = 48, 18, 11
KEYHOLE_X, KEYHOLE_Y = 48, 59


def in_body(x, y):
    """True for a pixel of the rounded rectangle of the body."""
    if not (BODY_LEFT <= x <= BODY_RIGHT and BODY_TOP <= y <= BODY_BOTTOM):
        return False
    r = BODY_RADIUS
    cx = min(max(x, BODY_LEFT + r), BODY_RIGHT - r)
    cy = min(max(y, BODY_TOP + r), BODY_BOTTOM - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_keyhole(x, y):
    """A round hole with a slot below it that widens downwards."""
    if (x - KEYHOLE_X) ** 2 + (y - KEYHOLE_Y) ** 2 <= 25:
        return True
    if KEYHOLE_Y <= y <= KEYHOLE_Y + 14:
        half_width = 2 + (y - KEYHOLE_Y) // 7
        return abs(x - KEYHOLE_X) <= half_width
    return False


def steel_shade(depth, thickness):
    """Shade across the bar of the shackle: dark inside, shining in the middle."""
    if depth == 0 or depth == thickness - 1:
        return STEEL_OUTLINE
    place = depth * 4 // thickness
    return STEEL[[0, 3, 2, 1][place]]


def shackle_colour(x, y, arc_y, left_leg_end):
    """The colour of the shackle at (x, y), or None where it is not."""
    thickness = SHACKLE_OUTER - SHACKLE_INNER
    dx, dy = x - SHACKLE_X, y - arc_y
    if dy <= 0:
        distance_squared = dx * dx + dy * dy
        if SHACKLE_INNER ** 2 <= distance_squared < SHACKLE_OUTER ** 2:
            distance = int(distance_squared ** 0.5)
            return steel_shade(SHACKLE_OUTER - 1 - distance, thickness)
        return None
    # The two legs: the right one always goes down into the body, the left
    # one ends at left_leg_end, above the body while the lock is open.
    if SHACKLE_INNER <= abs(dx) < SHACKLE_OUTER:
        if dx < 0 and y > left_leg_end:
            return None
        if y > BODY_TOP + 4:
            return None
        return steel_shade(SHACKLE_OUTER - 1 - abs(dx), thickness)
    return None


def body_colour(x, y, glint_at, keyhole_lit):
    """The colour of the body at (x, y); the caller knows it is inside."""
    if in_keyhole(x, y):
        return KEYHOLE_LIT if keyhole_lit else KEYHOLE
    if not all(in_body(x + ax, y + ay) for ax, ay in ((1, 0), (-1, 0), (0, 1), (0, -1))):
        return OUTLINE
    if glint_at is not None and 0 <= (x + y) - glint_at < 7:
        return GLINT
    # Lighter at the top, darker towards the bottom, a dark rim at the sides.
    shade = 4 - (y - BODY_TOP) * 5 // (BODY_BOTTOM - BODY_TOP + 1)
    if x - BODY_LEFT < 3 or BODY_RIGHT - x < 3:
        shade = max(shade - 2, 0)
    return GOLD[shade]


def in_shadow(x, y):
    """The flat ellipse of shadow under the lock."""
    return ((x - 48) / 28.0) ** 2 + ((y - 89) / 3.5) ** 2 <= 1.0


def in_sparkle(x, y):
    """A small four-pointed star at the upper right of the body."""
    sx, sy = 68, 40
    return (x == sx and abs(y - sy) <= 5) or (y == sy and abs(x - sx) <= 5) or \
        (abs(x - sx) <= 1 and abs(y - sy) <= 1)


def draw_frame(lift, glint_at=None, keyhole_lit=False, sparkle=False):
    """One full frame as a list of colour indices, row by row.

    lift: how many pixels the shackle stands above its closed place."""
    arc_y = BODY_TOP - lift
    left_leg_end = BODY_TOP + 4 if lift == 0 else arc_y + 8
    pixels = []
    for y in range(HEIGHT):
        for x in range(WIDTH):
            colour = BACKGROUND
            if in_shadow(x, y):
                colour = SHADOW
            steel = shackle_colour(x, y, arc_y, left_leg_end)
            if steel is not None:
                colour = steel
            if in_body(x, y):
                colour = body_colour(x, y, glint_at, keyhole_lit)
            if sparkle and in_sparkle(x, y):
                colour = SPARKLE
            pixels.append(colour)
    return pixels


# The frames and their delays in hundredths of a second.
FRAMES = [
    (dict(lift=14), 50),                                        # open
    (dict(lift=7), 12),                                         # closing
    (dict(lift=0), 20),                                         # shut
    (dict(lift=0, glint_at=70), 8),                             # glint, left
    (dict(lift=0, glint_at=110, sparkle=True), 16),             # glint, right
    (dict(lift=0, keyhole_lit=True), 90),                       # keyhole lit
]


def lzw_encode(pixels, min_code_size):
    """GIF flavour of LZW: variable code width up to 12 bits, packed LSB first."""
    clear_code = 1 << min_code_size
    end_code = clear_code + 1
    out = bytearray()
    bit_buffer = 0
    bit_count = 0

    def emit(code, width):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += width
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def fresh_table():
        return {(i,): i for i in range(clear_code)}

    table = fresh_table()
    next_code = end_code + 1
    width = min_code_size + 1
    emit(clear_code, width)

    current = (pixels[0],)
    for pixel in pixels[1:]:
        extended = current + (pixel,)
        if extended in table:
            current = extended
            continue
        emit(table[current], width)
        if next_code < 4096:
            table[extended] = next_code
            next_code += 1
            # The decoder learns each code one step later, so the width grows
            # once a code no longer fits in it has been handed out.
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear_code, width)
            table = fresh_table()
            next_code = end_code + 1
            width = min_code_size + 1
        current = (pixel,)
    emit(table[current], width)
    emit(end_code, width)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def sub_blocks(data):
    """Data split into blocks of at most 255 bytes, each led by its length,
    closed by an empty block."""
    out = bytearray()
    for start in range(0, len(data), 255):
        chunk = data[start:start + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def build_gif(frames):
    colour_table_bits = 5                      # 2 ** 5 = 32 entries
    out = bytearray(b"GIF89a")
    # Logical screen: global colour table, 5 bits of colour resolution.
    packed = 0x80 | ((colour_table_bits - 1) << 4) | (colour_table_bits - 1)
    out += struct.pack("<HHBBB", WIDTH, HEIGHT, packed, BACKGROUND, 0)
    for red, green, blue in PALETTE:
        out += bytes((red, green, blue))
    # Looping extension: repeat for ever (count 0).
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01" + struct.pack("<H", 0) + b"\x00"
    for pixels, delay in frames:
        # Graphic control extension: leave the frame in place, no transparency.
        out += b"\x21\xF9\x04" + struct.pack("<BHB", 1 << 2, delay, 0) + b"\x00"
        # Image descriptor: the whole screen, no local colour table.
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0)
        out.append(colour_table_bits)          # LZW minimum code size
        out += sub_blocks(lzw_encode(pixels, colour_table_bits))
    out += b"\x3B"
    return bytes(out)


def count_frame_marks(data):
    count, start = 0, 0
    while True:
        start = data.find(b"\x00\x21\xF9", start) + 1
        if start == 0:
            return count
        count += 1


def main():
    default = Path(__file__).resolve().parent.parent / "catalogue" / "Beeld" / "beveiliging.gif"
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    frames = [(draw_frame(**drawing), delay) for drawing, delay in FRAMES]
    data = build_gif(frames)
    marks = count_frame_marks(data)
    if marks != len(frames):
        sys.exit(f"the bytes 00 21 F9 occur {marks} times for {len(frames)} frames")
    target.write_bytes(data)
    print(f"{target}: {len(data)} bytes, {len(frames)} frames")


if __name__ == "__main__":
    main()
