"""The staged editor on a scaled desktop, as a person sees it, on the X
server of DISPLAY (scripts/scale-check.sh runs this under with-xvfb.sh).

    scale-check-drive.py <scale> <picture.png> -- <editor command...>
    scale-check-drive.py --same <1x picture.rgb> <picture.rgb> <scale>

The first form starts the editor, waits until its window is shown, online
(the online button lit green) and still, checks that the window covers the
editor's layout of 1014 x 679 at the scale, rounded up, and keeps a picture
of it (<picture.png>, and its pixels beside it as <picture.rgb>). The
second form checks that a window drawn at a scale is the 1x one at more
pixels: brought back to 1x (each 1x pixel the mean of the pixels it
covers) it differs from the 1x picture by little on the whole and seldom
by much, so every word stands where it stands at 1x, as large in
proportion and in the same colours on the same ground, and the 1x
window's readable words stay readable. Either form fails with exit status
1 and says why.
"""
import math
import os
import struct
import subprocess
import sys
import time

from Xlib import X, display

from xscreen import grab_rows, names_editor, wait_until, write_png

EDITOR_SIZE = (1014, 679)
TITLE = "KELTA/KELTB Editor"
# The online button's middle in the layout, and its lit green.
ONLINE_AT = (185, 34)
SHOWN_S = 180
ONLINE_S = 180
STILL_S = 60
POLL_S = 0.5
# A window at a scale, brought back to 1x: the mean difference of a
# channel, and the share of pixels that differ by more than a person misses.
MEAN_LIMIT = 12.0
FAR = 96
FAR_SHARE_LIMIT = 0.03


class Failed(Exception):
    pass


def expected_size(scale):
    return tuple(math.ceil(side * scale - 1e-6) for side in EDITOR_SIZE)


def window_titled(root, title):
    for child in root.query_tree().children:
        try:
            if names_editor(child.get_wm_name(), title) and child.get_attributes().map_state == X.IsViewable:
                return child
        except Exception:
            continue
        found = window_titled(child, title)
        if found is not None:
            return found
    return None


def show(scale, picture, command):
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def running():
        if process.poll() is not None:
            raise Failed(f"the editor ended with status {process.returncode}")

    try:
        screen = display.Display()
        root = screen.screen().root
        window = wait_until(lambda: window_titled(root, TITLE), SHOWN_S, running, POLL_S)
        if window is None:
            raise Failed(f"no window \"{TITLE}\" within {SHOWN_S} s")
        size = window.get_geometry()
        width, height = size.width, size.height
        if (width, height) != expected_size(scale):
            raise Failed(f"the window is {width} x {height} at the scale {scale:g}, not "
                         f"{expected_size(scale)[0]} x {expected_size(scale)[1]}")
        grab = lambda: grab_rows(window, 0, 0, width, height)
        x, y = (round(side * scale) for side in ONLINE_AT)

        def online():
            row = grab_rows(window, x, y, 1, 1)[0]
            red, green, blue = row[0], row[1], row[2]
            return green > 150 and red < 120 and blue < 120

        if not wait_until(online, ONLINE_S, running, POLL_S):
            raise Failed(f"the editor was not online within {ONLINE_S} s")
        last = [grab()]

        def still():
            time.sleep(1.0)
            now = grab()
            same, last[0] = now == last[0], now
            return same

        if not wait_until(still, STILL_S, running, POLL_S):
            raise Failed(f"the window did not keep still within {STILL_S} s")
        rows = last[0]
        write_png(picture, width, height, rows)
        with open(os.path.splitext(picture)[0] + ".rgb", "wb") as out:
            out.write(struct.pack(">II", width, height) + b"".join(rows))
        print(f"scale-check: {width} x {height} at {scale:g}, online: {picture}", flush=True)
    finally:
        process.terminate()
        try:
            process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def read_rgb(path):
    with open(path, "rb") as source:
        data = source.read()
    width, height = struct.unpack(">II", data[:8])
    return width, height, data[8:]


def same(reference, picture, scale):
    width, height, small = read_rgb(reference)
    big_width, big_height, big = read_rgb(picture)
    if (width, height) != EDITOR_SIZE or (big_width, big_height) != expected_size(scale):
        raise Failed(f"the pictures are {width} x {height} and {big_width} x {big_height}")
    spans = lambda count, limit: [(int(i * scale), max(int(i * scale) + 1, min(limit, int(math.ceil((i + 1) * scale)))))
                                  for i in range(count)]
    columns, rows = spans(width, big_width), spans(height, big_height)
    total = 0
    far = 0
    for y, (top, bottom) in enumerate(rows):
        for x, (left, right) in enumerate(columns):
            count = (bottom - top) * (right - left)
            for channel in range(3):
                value = sum(big[(row * big_width + column) * 3 + channel]
                            for row in range(top, bottom) for column in range(left, right)) / count
                difference = abs(value - small[(y * width + x) * 3 + channel])
                total += difference
                if difference > FAR:
                    far += 1
    mean = total / (width * height * 3)
    share = far / (width * height * 3)
    print(f"scale-check: at {scale:g}, brought back to 1x: mean difference {mean:.2f}, "
          f"{100 * share:.2f} % of values far off", flush=True)
    if mean > MEAN_LIMIT or share > FAR_SHARE_LIMIT:
        raise Failed(f"the window at {scale:g} is not the 1x window at more pixels "
                     f"(mean {mean:.2f} over {MEAN_LIMIT}, or {100 * share:.2f} % over {100 * FAR_SHARE_LIMIT:g} %)")


def main(argv):
    try:
        if len(argv) == 5 and argv[1] == "--same":
            same(argv[2], argv[3], float(argv[4]))
        elif len(argv) > 4 and argv[3] == "--":
            show(float(argv[1]), argv[2], argv[4:])
        else:
            sys.exit(__doc__)
    except Failed as failure:
        sys.stderr.write(f"scale-check: FAILED: {failure}\n")
        sys.exit(1)


if __name__ == "__main__":
    main(sys.argv)
