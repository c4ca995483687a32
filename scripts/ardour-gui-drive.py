"""Drives Ardour's own GUI as a person does, on the X server of DISPLAY (a
private one: scripts/ardour-gui-check.sh runs this under with-xvfb.sh).

    ardour-gui-drive.py <session file> <picture> <log> -- <ardour command...>

Ardour opens the session (two tracks, "Kelta A" and "Kelta B", the plug-in
on each). The driver shows the mixer (Alt+M), double-clicks the plug-in's
entry in the first strip's processor box, waits for the plug-in's window and
its editor drawn in it (kept as <picture>), drags part 1's volume slider to
the left and saves (Ctrl+S). Then the keys: a double click on part 1's
volume value opens its field, which has the keyboard (the X input focus is
the editor's window); "64" and Return reach the parameter and, saved, the
session; "50" typed the same way after the save is undone by Ctrl+Z, the
pointer still on the editor; space, which the editor does not use, still
starts Ardour's transport (its main window's clock runs) and stops it
again; the pointer leaving the editor gives the keyboard back to Ardour. A
last save holds 64 again; Ctrl+Q quits, and the driver prints the value
Ardour saved for the instance's "Volume 1" as
"saved: Kelta A: Volume 1 = <value>".

Every step waits for what it brings about, up to a bound: a window that
appears, a picture that changes, a title that gains or loses the mark of
unsaved changes. A step whose effect does not come in time is a frozen GUI;
an Ardour that is gone is a crash; a resident set that grows while Ardour
sits idle is a leak. Each fails the run with exit status 1, a picture of the
screen beside <picture> (".failed.png") and the end of the log.
"""
import math
import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

from Xlib import X, display
from Xlib.ext import xtest

from xscreen import grab_rows, press_keys, wait_until, write_png

MAIN_TITLE = "check - Ardour"
# Ardour marks a session with unsaved changes by a star before its title.
DIRTY_TITLE = "*" + MAIN_TITLE
EDITOR_TITLE = re.compile(r"^Kelta A: KELTA/KELTB VST\b")
VIEW_CLASS = "kelta_keltb"
# The processor box fills the entry of a plug-in placed before the fader
# with the theme's "processor prefader: fill", a dark ruddy colour shaded
# from top to bottom (#793838 to #542727); a row of its top edge is a run of
# one such colour at least ENTRY_RUN long, and the entry's middle lies
# ENTRY_MIDDLE below it.
ENTRY_RUN = 30
ENTRY_MIDDLE = 8


def is_prefader_fill(red, green, blue):
    return green == blue and 0x50 <= red <= 0x80 and 2.0 * green <= red <= 2.3 * green

# The editor's layout, 1014 x 679 of its own pixels, which its view covers
# at the desktop's scale: Xft.dpi over 96 (KELTA_XFT_DPI, as
# scripts/with-xvfb.sh set the X server's).
EDITOR_SIZE = (1014, 679)
SCALE = int(os.environ.get("KELTA_XFT_DPI", "96")) / 96
# Part 1's volume slider in the editor's layout: its handle at the default
# volume, 100 of 127, and where the drag leaves it.
VOLUME_HANDLE = (590, 129)
VOLUME_DRAG_TO = (570, 129)
# Part 1's volume value beside the slider, which a double click opens for
# typing, the value typed there and saved, and the one typed after it and
# undone.
VOLUME_VALUE = (613, 129)
TYPED_VOLUME = 64.0
UNDONE_VOLUME = 50.0
DEFAULT_VOLUME = 100.0
VOLUME_1_ID = "37012000"

# Bounds, wide enough for a sanitizer build on a loaded 2-core machine.
SESSION_OPEN_S = 180
STEP_S = 60
QUIT_S = 90
# Ardour must stay up this long with the session open, and sit idle this
# long with the editor open, its resident set growing by less than
# IDLE_GROWTH_KIB meanwhile (the host whose main loop the plug-in took grew
# by about 20 MiB a second) and never above RSS_LIMIT_KIB.
STAY_UP_S = 5
IDLE_S = 5
IDLE_GROWTH_KIB = 64 * 1024
RSS_LIMIT_KIB = 6 * 1024 * 1024
POLL_S = 0.1
# How long the main window is watched for its running clock.
TRANSPORT_LOOK_S = 0.5
# A person's hand going from the pointer to the keys after a drag: the host
# and the plug-in settle their copies of the value once the host is quiet.
HAND_TO_KEYS_S = 1.0


class Failed(Exception):
    pass


def say(text):
    print(f"ardour-gui-check: {text}", flush=True)


class Picture:
    """A rectangle of the screen as rows of RGB bytes."""

    def __init__(self, screen, x, y, width, height):
        self.width, self.height = width, height
        self.rows = grab_rows(screen.root, x, y, width, height)

    def pixel(self, x, y):
        return tuple(self.rows[y][3 * x:3 * x + 3])

    def colours(self, x0, y0, x1, y1):
        counts = {}
        for y in range(y0, y1):
            row = self.rows[y]
            for x in range(x0, x1):
                key = row[3 * x:3 * x + 3]
                counts[key] = counts.get(key, 0) + 1
        return counts

    def save(self, path):
        write_png(path, self.width, self.height, self.rows)


class Session:
    def __init__(self, session_file, picture, log, command):
        self.session_file = session_file
        self.picture = picture
        self.display = display.Display()
        self.screen = self.display.screen()
        self.root = self.screen.root
        self.atom_net_name = self.display.intern_atom("_NET_WM_NAME")
        self.atom_utf8 = self.display.intern_atom("UTF8_STRING")
        self.log = open(log, "w")
        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT)
        self.started = time.monotonic()
        self.rss_peak = 0

    # What Ardour is doing.
    def alive(self):
        return self.process.poll() is None

    def rss_kib(self):
        try:
            with open(f"/proc/{self.process.pid}/status") as status:
                for line in status:
                    if line.startswith("VmRSS:"):
                        return int(line.split()[1])
        except OSError:
            pass
        return 0

    def check_running(self, doing):
        if not self.alive():
            raise Failed(f"Ardour ended {self.ended()} while {doing}")
        rss = self.rss_kib()
        self.rss_peak = max(self.rss_peak, rss)
        if rss > RSS_LIMIT_KIB:
            raise Failed(f"Ardour's resident set reached {rss // 1024} MiB while {doing}")

    def ended(self):
        status = self.process.returncode
        if status is None:
            return "not"
        if status < 0:
            return f"by signal {-status}"
        return f"with exit status {status}"

    def wait_for(self, doing, bound, found):
        """Polls found() until it answers something, Ardour running."""
        value = wait_until(found, bound, lambda: self.check_running(doing), POLL_S)
        if not value:
            raise Failed(f"the GUI did not respond within {bound} s while {doing}")
        return value

    # Windows.
    def title(self, window):
        try:
            name = window.get_full_property(self.atom_net_name, self.atom_utf8)
            if name is not None:
                value = name.value
                return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
            value = window.get_wm_name()
            return value.decode("latin-1") if isinstance(value, bytes) else (value or "")
        except Exception:
            return ""

    def shown_windows(self):
        shown = []
        for window in self.root.query_tree().children:
            try:
                if window.get_attributes().map_state == X.IsViewable:
                    shown.append(window)
            except Exception:
                pass
        return shown

    def window_titled(self, match):
        for window in self.shown_windows():
            if match(self.title(window)):
                return window
        return None

    def descendant_of_class(self, window, wanted):
        try:
            wm_class = window.get_wm_class()
            if wm_class and wanted in wm_class:
                return window
            for child in window.query_tree().children:
                found = self.descendant_of_class(child, wanted)
                if found is not None:
                    return found
        except Exception:
            pass
        return None

    def geometry(self, window):
        where = window.translate_coords(self.root, 0, 0)
        size = window.get_geometry()
        x, y = -where.x, -where.y
        # The part of the window on the screen.
        width = min(size.width, self.screen.width_in_pixels - x)
        height = min(size.height, self.screen.height_in_pixels - y)
        return x, y, width, height

    def grab(self, window=None):
        if window is None:
            return Picture(self.screen, 0, 0, self.screen.width_in_pixels, self.screen.height_in_pixels)
        return Picture(self.screen, *self.geometry(window))

    # A person's hands.
    def focus(self, window):
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.display.sync()

    def keys(self, window, *names):
        """Presses the keys in order and releases them in reverse."""
        self.focus(window)
        press_keys(self.display, names)

    def move(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        self.display.sync()

    def double_click(self, x, y):
        self.move(x, y)
        for _ in range(2):
            xtest.fake_input(self.display, X.ButtonPress, 1)
            xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()

    def drag(self, start, end, steps=10):
        self.move(*start)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        self.display.sync()
        for step in range(1, steps + 1):
            time.sleep(0.02)
            self.move(start[0] + (end[0] - start[0]) * step // steps, start[1] + (end[1] - start[1]) * step // steps)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()

    # The steps.
    def stays_up(self):
        end = time.monotonic() + STAY_UP_S
        while time.monotonic() < end:
            self.check_running("the session stood open")
            time.sleep(POLL_S)

    def show_mixer(self, main):
        """The mixer's first strip: the middle of its plug-in entry."""
        self.keys(main, "Alt_L", "m")
        return self.wait_for("the mixer was shown", STEP_S, lambda: self.plugin_entry(main))

    def plugin_entry(self, main):
        """The middle of the topmost, leftmost plug-in entry, or None."""
        picture = self.grab(main)
        x0, y0, _, _ = self.geometry(main)
        for y, row in enumerate(picture.rows):
            run = 0
            for x, (red, green, blue) in enumerate(zip(row[0::3], row[1::3], row[2::3])):
                if is_prefader_fill(red, green, blue):
                    run += 1
                    continue
                if run >= ENTRY_RUN:
                    return x0 + x - run // 2, y0 + y + ENTRY_MIDDLE
                run = 0
        return None

    @staticmethod
    def drawn(picture):
        """The view shows an editor: many colours, none covering it, in every quarter."""
        half_w, half_h = picture.width // 2, picture.height // 2
        for x0, y0 in ((0, 0), (half_w, 0), (0, half_h), (half_w, half_h)):
            counts = picture.colours(x0, y0, x0 + half_w, y0 + half_h)
            if len(counts) < 16 or max(counts.values()) > 0.9 * half_w * half_h:
                return False
        return True

    def open_editor(self, entry):
        opened = time.monotonic()
        self.double_click(*entry)
        editor = self.wait_for("the plug-in's window was opened", STEP_S, lambda: self.window_titled(EDITOR_TITLE.match))
        view = self.wait_for("the plug-in's view was embedded", STEP_S, lambda: self.descendant_of_class(editor, VIEW_CLASS))
        picture = self.wait_for("the editor was drawn", STEP_S,
                                lambda: (lambda p: p if self.drawn(p) else None)(self.grab(view)))
        say(f"the editor opened and was drawn {time.monotonic() - opened:.1f} s after the double click "
            f"({picture.width} x {picture.height})")
        size = view.get_geometry()
        width, height = size.width, size.height
        expected = tuple(math.ceil(side * SCALE - 1e-6) for side in EDITOR_SIZE)
        if (width, height) != expected:
            raise Failed(f"the editor's view is {width} x {height} at the scale {SCALE:g}, not {expected[0]} x {expected[1]}")
        self.grab().save(self.picture)
        say(f"picture of the editor in the host: {self.picture}")
        return view

    def sits_idle(self, doing):
        start_rss = self.rss_kib()
        end = time.monotonic() + IDLE_S
        while time.monotonic() < end:
            self.check_running(doing)
            time.sleep(POLL_S)
        growth = self.rss_kib() - start_rss
        say(f"resident set {self.rss_kib() // 1024} MiB, {growth // 1024:+d} MiB over {IDLE_S} s while {doing}")
        if growth > IDLE_GROWTH_KIB:
            raise Failed(f"Ardour's resident set grew by {growth // 1024} MiB in {IDLE_S} s while {doing}")

    def on_screen(self, view, point):
        """A point of the editor's layout on the screen, at the desktop's scale."""
        vx, vy, _, _ = self.geometry(view)
        return vx + round(point[0] * SCALE), vy + round(point[1] * SCALE)

    def drag_volume(self, main, view):
        before = self.grab(view)
        self.drag(self.on_screen(view, VOLUME_HANDLE), self.on_screen(view, VOLUME_DRAG_TO))
        self.wait_for("the slider was redrawn after the drag", STEP_S, lambda: self.grab(view).rows != before.rows)
        self.wait_for("the host took the dragged value", STEP_S, lambda: self.title(main) == DIRTY_TITLE)
        time.sleep(HAND_TO_KEYS_S)

    def keyboard_in(self, view):
        """Whether the X input focus is the view's window or one inside it."""
        focus = self.display.get_input_focus().focus
        while hasattr(focus, "id") and focus.id != self.root.id:
            if focus.id == view.id:
                return True
            focus = focus.query_tree().parent
        return False

    def type_volume(self, main, view, value):
        """Types part 1's volume into its field; the keys go wherever X sends
        them, as a person's do, not to a window the driver chose."""
        before = self.grab(view)
        self.double_click(*self.on_screen(view, VOLUME_VALUE))
        self.wait_for("the volume's field opened", STEP_S, lambda: self.grab(view).rows != before.rows)
        self.wait_for("the editor took the keyboard for the field", STEP_S, lambda: self.keyboard_in(view))
        for key in [*f"{value:g}", "Return"]:
            press_keys(self.display, [key])
        self.wait_for("the host took the typed value", STEP_S, lambda: self.title(main) == DIRTY_TITLE)
        time.sleep(HAND_TO_KEYS_S)

    def undo(self, view):
        before = self.grab(view)
        press_keys(self.display, ["Control_L", "z"])
        self.wait_for("Ctrl+Z undid the typed value in the editor", STEP_S, lambda: self.grab(view).rows != before.rows)
        time.sleep(HAND_TO_KEYS_S)

    def uncover_clock(self, main, view):
        """Puts the editor's window in the screen's lower right corner, as a
        person moves it off the host's clock: at 2x it covers the top left of
        the screen, where Ardour's main window shows its clock."""
        window = view
        while window.query_tree().parent.id != self.root.id:
            window = window.query_tree().parent
        size = window.get_geometry()
        window.configure(x=max(0, self.screen.width_in_pixels - size.width),
                         y=max(0, self.screen.height_in_pixels - size.height))
        self.display.sync()
        self.wait_for("the editor's window moved", STEP_S,
                      lambda: self.geometry(view)[0] + self.geometry(view)[2] >= self.screen.width_in_pixels - 1)
        self.editor_top = self.geometry(window)[1]
        self.wait_for("Ardour's main window was drawn where the editor stood", STEP_S,
                      lambda: not self.clock_runs(main))

    def clock_area(self, main):
        """Ardour's main window above the editor's window and left of its
        status line, where its clocks are: what the editor draws over the
        rest is not the host's, and the status line's DSP load changes by
        itself on a busy machine."""
        x, y, width, height = self.geometry(main)
        return x, y, max(1, width * 2 // 3), max(1, min(height, self.editor_top - y))

    def clock_runs(self, main):
        first = Picture(self.screen, *self.clock_area(main)).rows
        time.sleep(TRANSPORT_LOOK_S)
        return Picture(self.screen, *self.clock_area(main)).rows != first

    def space_rolls_transport(self, main):
        """Space with the keyboard the editor's: the host starts its transport."""
        if self.clock_runs(main):
            raise Failed("Ardour's main window changed by itself before space was pressed")
        press_keys(self.display, ["space"])
        self.wait_for("space started Ardour's transport", STEP_S, lambda: self.clock_runs(main))
        press_keys(self.display, ["space"])
        self.wait_for("space stopped Ardour's transport", STEP_S, lambda: not self.clock_runs(main))

    def pointer_leaves(self, view):
        vx, vy, width, height = self.geometry(view)
        # Off the editor on the side with room: the editor stands in the
        # screen's lower right corner.
        right, below = vx + width + 40, vy + height + 40
        if right < self.screen.width_in_pixels and below < self.screen.height_in_pixels:
            self.move(right, below)
        else:
            self.move(max(0, vx - 40), max(0, vy - 40))
        self.wait_for("the editor gave the keyboard back as the pointer left it", STEP_S, lambda: not self.keyboard_in(view))

    def save(self, main):
        saved_at = os.stat(self.session_file).st_mtime_ns
        self.keys(main, "Control_L", "s")
        self.wait_for("the session was saved", STEP_S,
                      lambda: self.title(main) == MAIN_TITLE and os.stat(self.session_file).st_mtime_ns != saved_at)

    def quit(self, main):
        self.keys(main, "Control_L", "q")
        end = time.monotonic() + QUIT_S
        while self.alive():
            if time.monotonic() > end:
                raise Failed(f"Ardour did not quit within {QUIT_S} s of Ctrl+Q")
            time.sleep(POLL_S)
        if self.process.returncode != 0:
            raise Failed(f"Ardour quit {self.ended()}")

    def saved_volumes(self):
        """Each track's "Volume 1" as the saved session holds it twice: the
        host's control, the last value the editor or the host set, and the
        plug-in's parameter as the host read it from the plug-in at the save."""
        volumes = {}
        for route in ET.parse(self.session_file).getroot().iter("Route"):
            for processor in route.findall("Processor"):
                if processor.get("type") != "vst3":
                    continue
                control = next(c for c in processor.findall("Controllable") if c.get("name") == "Volume 1")
                port = next(p for p in processor.find("vst3").findall("Port") if p.get("id") == VOLUME_1_ID)
                volumes[route.get("name")] = (float(control.get("value")), float(port.get("value")))
        return volumes

    def check_saved(self, after, expected):
        """Kelta A's saved Volume 1, which expected(value) must accept."""
        volumes = self.saved_volumes()
        if set(volumes) != {"Kelta A", "Kelta B"}:
            raise Failed(f"the saved session holds Volume 1 of {sorted(volumes)}, not of both tracks")
        (control, plugin), untouched = volumes["Kelta A"], volumes["Kelta B"]
        if untouched != (DEFAULT_VOLUME, DEFAULT_VOLUME):
            raise Failed(f"Kelta B's Volume 1, never touched, was saved as {untouched} (control, plug-in)")
        if not expected(control):
            raise Failed(f"the host saved Volume 1 = {control:g} after {after}")
        if plugin != control:
            raise Failed(f"the host saved Volume 1 = {control:g}, the last value the editor gave it, but its copy "
                         f"of the plug-in's parameter at {plugin:g}: the value {after} left was lost")
        say(f"saved after {after}: Kelta A: Volume 1 = {control:g}")
        return control

    def run(self):
        main = self.wait_for("the session was opened", SESSION_OPEN_S, lambda: self.window_titled(lambda t: t == MAIN_TITLE))
        say(f"the session was open {time.monotonic() - self.started:.1f} s after the start")
        self.stays_up()
        entry = self.show_mixer(main)
        view = self.open_editor(entry)
        self.uncover_clock(main, view)
        self.sits_idle("the editor stood open")
        self.drag_volume(main, view)
        self.save(main)
        self.check_saved("the drag", lambda value: value < DEFAULT_VOLUME)
        self.type_volume(main, view, TYPED_VOLUME)
        self.save(main)
        self.check_saved(f"typing {TYPED_VOLUME:g}", lambda value: value == TYPED_VOLUME)
        # The save's click on Ardour's window took the keyboard back: the
        # field gives it to the editor again, and Ctrl+Z takes the second
        # value back.
        self.type_volume(main, view, UNDONE_VOLUME)
        self.undo(view)
        self.space_rolls_transport(main)
        self.pointer_leaves(view)
        self.save(main)
        saved = self.check_saved(f"typing {UNDONE_VOLUME:g} and Ctrl+Z", lambda value: value == TYPED_VOLUME)
        self.quit(main)
        say(f"Ardour quit with exit status 0; its resident set peaked at {self.rss_peak // 1024} MiB")
        print(f"saved: Kelta A: Volume 1 = {saved:g}", flush=True)

    def fail(self, reason):
        try:
            self.grab().save(re.sub(r"\.png$", "", self.picture) + ".failed.png")
        except Exception:
            pass
        if self.alive():
            self.process.kill()
            self.process.wait()
        self.log.flush()
        with open(self.log.name, errors="replace") as log:
            tail = log.readlines()[-40:]
        sys.stderr.write("".join(tail))
        sys.stderr.write(f"ardour-gui-check: FAILED: {reason}\n")


def main(argv):
    if len(argv) < 5 or argv[4] != "--":
        sys.exit(__doc__)
    session = Session(argv[1], argv[2], argv[3], argv[5:])
    try:
        session.run()
    except Failed as failure:
        session.fail(str(failure))
        sys.exit(1)


if __name__ == "__main__":
    main(sys.argv)
