"""The X server as the GUI drivers (ardour-gui-drive.py,
guide-pictures-drive.py) see and touch it: pictures of a drawable as rows of
RGB bytes, those rows as a PNG file, keys pressed through XTEST, and a
bounded wait for what another process brings about."""
import struct
import time
import zlib

from Xlib import X, XK
from Xlib.ext import xtest


def grab_rows(drawable, x, y, width, height):
    """The rectangle of the drawable (the server's 32-bit BGRX layout) as
    rows of RGB bytes, top first."""
    data = drawable.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
    rows = []
    for row in range(height):
        bgrx = data[row * width * 4:(row + 1) * width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = bgrx[2::4], bgrx[1::4], bgrx[0::4]
        rows.append(bytes(rgb))
    return rows


def write_png(path, width, height, rgb_rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + row for row in rgb_rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def press_keys(display, names):
    """Presses the keys (keysym names) in order and releases them in reverse."""
    codes = [display.keysym_to_keycode(XK.string_to_keysym(name)) for name in names]
    for code in codes:
        xtest.fake_input(display, X.KeyPress, code)
    for code in reversed(codes):
        xtest.fake_input(display, X.KeyRelease, code)
    display.sync()


def wait_until(found, bound, still_running, poll):
    """found()'s first true answer, asked every poll seconds; None once
    bound seconds have passed. still_running() is asked before each look
    and raises when the program watched is gone."""
    end = time.monotonic() + bound
    while True:
        still_running()
        value = found()
        if value:
            return value
        if time.monotonic() > end:
            return None
        time.sleep(poll)


def names_editor(name, title):
    """Whether a window's name is the editor's title, alone or after a
    document's name and its unsaved mark ("*song.V4E - <title>"), the blank
    at its end left out."""
    if not isinstance(name, str):
        return False
    plain = name.strip()
    return plain in (title, "*" + title) or plain.endswith(" - " + title)
