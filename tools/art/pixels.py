"""The pixels every generator draws with: colours, a small RGBA canvas and the PNG writer (8-bit
RGBA, rows unfiltered, zlib and struct only), so the art and the fonts are written alike."""

import struct
import zlib


def png_bytes(w, h, rgba):
    raw = bytearray()
    stride = w * 4
    for y in range(h):
        raw.append(0)
        raw += rgba[y * stride:(y + 1) * stride]

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def rgb(text):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16))


def shade(c, f):
    """Lighter for f > 1, darker for f < 1."""
    if f >= 1:
        return tuple(min(255, int(v + (255 - v) * (f - 1))) for v in c)
    return tuple(int(v * f) for v in c)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def put(self, x, y, c, a=255):
        x, y = int(x), int(y)
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes((c[0], c[1], c[2], a))

    def rect(self, x, y, w, h, c, a=255):
        for yy in range(int(y), int(y + h)):
            for xx in range(int(x), int(x + w)):
                self.put(xx, yy, c, a)

    def frame(self, x, y, w, h, c):
        self.rect(x, y, w, 1, c)
        self.rect(x, y + h - 1, w, 1, c)
        self.rect(x, y, 1, h, c)
        self.rect(x + w - 1, y, 1, h, c)

    def bevel(self, x, y, w, h, c):
        self.rect(x, y, w, h, c)
        self.rect(x, y, w, 1, shade(c, 1.5))
        self.rect(x, y, 1, h, shade(c, 1.35))
        self.rect(x, y + h - 1, w, 1, shade(c, 0.5))
        self.rect(x + w - 1, y, 1, h, shade(c, 0.6))

    def ellipse(self, cx, cy, rx, ry, c, a=255):
        rx, ry = max(rx, 0.5), max(ry, 0.5)
        for yy in range(int(cy - ry), int(cy + ry) + 1):
            for xx in range(int(cx - rx), int(cx + rx) + 1):
                if ((xx + 0.5 - cx) / rx) ** 2 + ((yy + 0.5 - cy) / ry) ** 2 <= 1:
                    self.put(xx, yy, c, a)

    def line(self, x0, y0, x1, y1, c, width=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            t = i / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            self.rect(int(x), int(y), width, width, c)

    def outline(self, c):
        """A one-pixel dark edge around every opaque area, for readability on any backdrop."""
        src = bytes(self.px)
        for y in range(self.h):
            for x in range(self.w):
                if src[(y * self.w + x) * 4 + 3]:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < self.w and 0 <= ny < self.h and src[(ny * self.w + nx) * 4 + 3] == 255:
                        self.put(x, y, c)
                        break

    def mirrored(self):
        m = Canvas(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                i, j = (y * self.w + x) * 4, (y * self.w + self.w - 1 - x) * 4
                m.px[j:j + 4] = self.px[i:i + 4]
        return m

    def blit_alpha(self, other, ox, oy, toward=None, t=0.0):
        """Draws the other canvas's drawn pixels over this one, mixed toward a colour if given."""
        for y in range(other.h):
            for x in range(other.w):
                i = (y * other.w + x) * 4
                if other.px[i + 3]:
                    col = tuple(other.px[i:i + 3])
                    self.put(ox + x, oy + y, mix(col, toward, t) if toward else col, other.px[i + 3])

    def blit(self, other, ox, oy):
        for y in range(other.h):
            row = (y * other.w) * 4
            dst = ((oy + y) * self.w + ox) * 4
            self.px[dst:dst + other.w * 4] = other.px[row:row + other.w * 4]


OUTLINE = (20, 16, 24)
