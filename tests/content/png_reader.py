"""PNG as the game's generators write it (tools/art/pixels.py): 8-bit RGBA, every row
unfiltered. The content tests read the committed art and glyph sheets with it."""

import zlib


def read_png(path):
    """(width, height, RGBA bytes) of the PNG."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, w, h = 8, b"", 0, 0
    while pos < len(data):
        n = int.from_bytes(data[pos:pos + 4], "big")
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            assert body[8:10] == b"\x08\x06", "%s is not 8-bit RGBA" % path
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = w * 4
    rows = bytearray()
    for y in range(h):
        assert raw[y * (stride + 1)] == 0, "%s: a filtered row" % path
        rows += raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)]
    return w, h, bytes(rows)
