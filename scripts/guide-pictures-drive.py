"""Takes the guide's pictures from the staged editor as a person sees it, on
the X server of DISPLAY (a private one: scripts/guide-pictures.sh runs this
under with-xvfb.sh).

    guide-pictures-drive.py <build folder> <pictures folder> [--short]

It starts the staged editor as the README's run command does
(scripts/run-editor.sh --staged <build folder>, on the simulated instrument)
with a home folder of its own, waits until it is online and in step with
the instrument, then walks the screens of SCREENS with the X server's own
pointer and keyboard (XTEST) and keeps each as
<pictures folder>/<picture>. --short walks the first two screens only.

A screen counts as reached when its marks (a colour at a place of the
window) show and the window stays the same for half a second. A screen not
reached in time, the online lamp not green, or an editor that ended fails
the run with exit status 1 and a picture of the window as
<pictures folder>/failed.png.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from Xlib.ext import xtest

from xscreen import grab_rows, names_editor, press_keys, wait_until, write_png

TITLE = "KELTA/KELTB Editor"
GUIDE_TITLE = TITLE + ": user's guide"
GUIDE_HEADING = (45, 19, 0x000000)  # the guide's title, black on white
WIDTH, HEIGHT = 1014, 679
# The mode bar's online lamp, green once the editor is in step with the
# instrument.
LAMP = (185, 36)
LAMP_READY = 0x28AB50
# The mixer's selected part row, and the row of a part (1 to 16).
SELECTED_ROW = 0x4E2222
SELECTED_VOICE_ROW = 0x374B75
# The part tree's current entry.
TREE_CURRENT = 0x8E3C3C
# The part tree's All button once chosen.
ALL_CHOSEN = 0xC24040
# A ticked check box: the library's view boxes, a dialog's boxes.
LIBRARY_CHECKED = 0xEE8B8B
DIALOG_CHECKED = 0xEC7878
# The audio-input part's row in its mixer.
AUDIO_INPUT_ROW = 0x606037


def row(part):
    return 130 + 27 * (part - 1)


# Regions of the window kept for the pictures of one of its panels.
TREE = (298, 28, 202, 540)
KEYBOARD = (0, 567, WIDTH, HEIGHT - 567)

# Each screen: the picture kept, what the hand does (click x y, or a key
# combination), the marks that tell the screen is reached (x, y, colour: the
# colour shows there; x, y, colour, False: it does not), and how it is kept:
# the whole window, a region of it, or a moment of a screen that moves (a
# synchronisation under way). The online lamp must be green on every screen
# that shows it (the dialogs cover it; the screen after each shows it
# again). A picture named "" is a step that keeps nothing.
WHOLE = None
MOMENT = "moment"
DIALOG = (100, 238, 0x2F2F34)  # the shade over the window behind a dialog
NO_DIALOG = DIALOG + (False,)
CLOSE_DIALOG = ("click", 87, 94)  # its close button
CLOSE_LIBRARY_DIALOG = ("click", 87, 62)  # import's and store's close button, in their title band
ABOUT = (100, 238, 0x232B3C)  # the about box's own shade
# A compare masks the window in grey, the online lamp with it.
COMPARE_MASK = (100, 300, 0x939393)
COMPARE = [COMPARE_MASK, (700, 300, 0x939393), (185, 36, 0x94D5A8)]
COVERING = {DIALOG, ABOUT, COMPARE_MASK}
STORE = [DIALOG, (200, 107, 0x000000), (130, 107, 0xD45555)]  # the voice's name in its field
SYNC_BAR = (225, 467, 0x661A1A)  # the bar's done part
SYNC_STOP = (540, 567, 0xC9C9C9)  # the Stop button
VOICE_MIXER = [NO_DIALOG, (100, 130, SELECTED_VOICE_ROW)]
LIBRARY_CLOSE = (519, 43, 0xC3C3C3)  # a library's close button
LIBRARY_ROW = 0x904547  # a library's chosen row
VOLUME_HANDLE = 0xB7B7BA  # a narrow mixer strip's volume handle at 100
FOLDER_SHUT, FOLDER_OPEN = 0xAA966E, 0xFF6054  # a library's bank folder
DRUM_KEY = (332, 240, 0xE0E0E0)  # the part tree's drum key tab, in place of element 1
ARPEGGIO_LIBRARY = [LIBRARY_CLOSE, (493, 126, TREE_CURRENT)]
WAVE_LIBRARY = [LIBRARY_CLOSE, (493, 231, TREE_CURRENT)]
SCREENS = [
    ("standalone-editor.png", [], [(300, row(1), SELECTED_ROW), (700, row(1), SELECTED_ROW)], WHOLE),
    ("mixer-mixing.png", [("click", 20, row(6))], [(300, row(6), SELECTED_ROW), (700, row(6), SELECTED_ROW)],
     WHOLE),
    ("keyboard.png", [("click", 20, row(1))], [(300, row(1), SELECTED_ROW), (700, row(1), SELECTED_ROW)],
     KEYBOARD),
    ("edit-screen.png", [("click", 20, row(4)), ("click", 907, 109)],
     [(100, row(4), SELECTED_ROW), (493, 109, TREE_CURRENT)], WHOLE),
    ("page-general.png", [], [(493, 109, TREE_CURRENT)], WHOLE),
    ("page-arpeggiator.png", [("click", 410, 126)], [(493, 126, TREE_CURRENT)], WHOLE),
    # The arpeggio library, by a click on the arpeggio type.
    ("library-arpeggio.png", [("click", 845, 286)], ARPEGGIO_LIBRARY, WHOLE),
    ("page-controlset.png", [("key", "Escape"), ("click", 410, 143)], [(493, 143, TREE_CURRENT)], WHOLE),
    ("page-lfo.png", [("click", 410, 160)], [(493, 160, TREE_CURRENT)], WHOLE),
    ("part-effect.png", [("click", 410, 177)], [(493, 177, TREE_CURRENT)], WHOLE),
    ("page-oscillator.png", [("click", 410, 231)], [(493, 231, TREE_CURRENT)], WHOLE),
    # The wave library, by a click on the element's wave.
    ("library-wave.png", [("click", 755, 75)], WAVE_LIBRARY, WHOLE),
    ("page-filter.png", [("key", "Escape"), ("click", 410, 248)], [(493, 265, TREE_CURRENT)], WHOLE),
    ("page-filterscale.png", [("click", 410, 282)], [(493, 282, TREE_CURRENT)], WHOLE),
    ("tree-normal.png", [], [(493, 282, TREE_CURRENT)], TREE),
    ("page-amplitude.png", [("click", 410, 316)], [(493, 333, TREE_CURRENT)], WHOLE),
    ("page-amplitudescale.png", [("click", 410, 350)], [(493, 350, TREE_CURRENT)], WHOLE),
    ("page-lfoeq.png", [("click", 410, 384)], [(493, 384, TREE_CURRENT)], WHOLE),
    ("page-elementall.png", [("click", 332, 448)], [(326, 448, ALL_CHOSEN), (493, 384, TREE_CURRENT, False)], WHOLE),
    # The common strip: its tree's global tab holds Controller Assign, its
    # multi common tab (below) Effect and Master FX/EQ.
    ("controller-assign.png", [("click", 15, 78), ("click", 410, 126)],
     [(100, 78, SELECTED_ROW), (493, 126, TREE_CURRENT)], WHOLE),
    ("common-effect.png", [("click", 332, 231)], [(493, 231, TREE_CURRENT)], WHOLE),
    ("master-eq.png", [("click", 410, 248)], [(493, 248, TREE_CURRENT)], WHOLE),
    # The voice library of part 1, by a click on its voice name.
    ("library-voice-category.png", [("click", 125, row(1))],
     [(100, row(1), SELECTED_ROW), (667, 43, LIBRARY_CHECKED)], WHOLE),
    ("library-voice-bank.png", [("click", 733, 43)], [(733, 43, LIBRARY_CHECKED), (667, 43, LIBRARY_CHECKED, False)],
     WHOLE),
    # A drum voice for part 2, from the Drum Preset bank (all banks
    # folded, that one unfolded, its first voice, OK): its part tree.
    ("", [("key", "Escape")], [LIBRARY_CLOSE + (False,)], WHOLE),
    ("", [("click", 125, row(2))], [LIBRARY_CLOSE, (100, row(2), SELECTED_ROW)], WHOLE),
    ("", [("click", 521, 78)], [(523, 274, FOLDER_SHUT)], WHOLE),
    ("", [("click", 523, 274)], [(523, 274, FOLDER_OPEN), (700, 274, LIBRARY_ROW)], WHOLE),
    ("", [("click", 570, 287)], [(700, 287, LIBRARY_ROW)], WHOLE),
    ("tree-drum.png", [("click", 866, 537)], [LIBRARY_CLOSE + (False,), (100, row(2), SELECTED_ROW), DRUM_KEY],
     TREE),
    ("", [("click", 20, row(1))], [(100, row(1), SELECTED_ROW), DRUM_KEY + (False,)], WHOLE),
    # A mixing compare needs a change to compare with: part 1's volume
    # dragged down a little; the compare masks the mixer.
    ("", [("drag", 241, row(1), 226, row(1))], [(241, row(1), VOLUME_HANDLE, False)], WHOLE),
    ("mixer-compare.png", [("key", "ctrl+m")], COMPARE, WHOLE),
    ("", [("key", "ctrl+m")], [(COMPARE_MASK[0], COMPARE_MASK[1], COMPARE_MASK[2], False)], WHOLE),
    ("data-sync.png", [("key", "ctrl+d")], [DIALOG, (227, 211, DIALOG_CHECKED)], WHOLE),
    ("", [CLOSE_DIALOG], [NO_DIALOG], WHOLE),
    ("init-part.png", [("key", "BackSpace")], [DIALOG, (404, 275, DIALOG_CHECKED)], WHOLE),
    ("", [CLOSE_DIALOG], [NO_DIALOG], WHOLE),
    ("init-mixing.png", [("key", "ctrl+BackSpace")], [DIALOG, (288, 336, DIALOG_CHECKED)], WHOLE),
    ("", [CLOSE_DIALOG], [NO_DIALOG], WHOLE),
    ("import.png", [("key", "ctrl+i")], [DIALOG, (308, 107, LIBRARY_CHECKED)], WHOLE),
    ("", [CLOSE_LIBRARY_DIALOG], [NO_DIALOG], WHOLE),
    ("store-voice.png", [("click", 45, 8), ("click", 85, 203)], STORE, WHOLE),
    ("", [CLOSE_LIBRARY_DIALOG], [NO_DIALOG], WHOLE),
    ("about.png", [("click", 128, 8), ("click", 150, 49)], [ABOUT, (500, 341, 0xFF6054)], WHOLE),
    ("", [CLOSE_DIALOG], [NO_DIALOG], WHOLE),
    ("setup.png", [("click", 16, 8), ("click", 45, 137)], [DIALOG, (346, 476, 0xD33535)], WHOLE),
    ("", [CLOSE_DIALOG], [NO_DIALOG], WHOLE),
    ("hardware-utility.png", [("click", 16, 8), ("click", 65, 158)],
     [DIALOG, (515, 313, 0x454549), (346, 476, 0xD33535, False)], WHOLE),
    # The voice mode: the change waits in the synchronisation dialog for
    # Start; the synchronisation is kept under way, then the voice mixer.
    ("", [CLOSE_DIALOG], [NO_DIALOG], WHOLE),
    ("", [("click", 8, 34)], [DIALOG, (500, 467, 0x000000)], WHOLE),
    # The voices too, so that the synchronisation lasts long enough to be seen.
    ("", [("click", 346, 395)], [DIALOG, (346, 395, 0xD83636)], WHOLE),
    ("sync-running.png", [("click", 471, 567)], [DIALOG, SYNC_BAR, SYNC_STOP], MOMENT),
    ("mixer-voice.png", [], VOICE_MIXER, WHOLE),
    # Back to the song mode, and its audio-input part: its mixer and its one
    # page (the audio-input mixer offers no way back to the parts).
    ("", [("click", 62, 34)], [DIALOG, (500, 467, 0x000000)], WHOLE),
    ("", [("click", 471, 567)], [(100, row(1), SELECTED_ROW)], WHOLE),
    ("mixer-audio-input.png", [("click", 210, 559)], [(100, 130, AUDIO_INPUT_ROW)], WHOLE),
    ("audio-input-effect.png", [], [(100, 130, AUDIO_INPUT_ROW)], WHOLE),
    ("keyboard-hue.png", [("click", 8, 671)], [(16, 640, 0x2FD5DC)], KEYBOARD),
]

KEY_NAMES = {"ctrl": "Control_L"}
STARTS_S = 240  # the window of an AddressSanitizer build on a loaded machine
SYNCHRONISES_S = 300
REACTS_S = 30
POLL_S = 0.1
STEADY_S = 0.5
# A dialog's default button pulses: a screen counts as steady when no more
# than this many pixels change in half a second (a slide changes thousands).
BLINKING_PIXELS = 1500


class Failed(Exception):
    pass


class Picture:
    """The editor's window as rows of RGB bytes."""

    def __init__(self, window):
        geometry = window.get_geometry()
        self.width, self.height = geometry.width, geometry.height
        self.rows = grab_rows(window, 0, 0, self.width, self.height)

    def has(self, mark):
        """Whether the mark holds: (x, y, colour) shows the colour there,
        (x, y, colour, False) shows another."""
        return self.shows(*mark[:3]) == (mark[3] if len(mark) > 3 else True)

    def shows(self, x, y, colour):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return False
        seen = self.rows[y][3 * x:3 * x + 3]
        wanted = ((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF)
        return all(abs(a - b) <= 8 for a, b in zip(seen, wanted))

    def differs_from(self, other):
        """How many pixels differ, up to the same size."""
        if (self.width, self.height) != (other.width, other.height):
            return self.width * self.height
        differing = 0
        for mine, theirs in zip(self.rows, other.rows):
            if mine != theirs:
                differing += sum(1 for x in range(0, len(mine), 3) if mine[x:x + 3] != theirs[x:x + 3])
        return differing

    def colour(self, x, y):
        return "#" + self.rows[y][3 * x:3 * x + 3].hex()

    def save(self, path, region=None):
        x, y, width, height = region or (0, 0, self.width, self.height)
        write_png(path, width, height, [line[3 * x:3 * (x + width)] for line in self.rows[y:y + height]])


class Editor:
    def __init__(self, build, log):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.home = tempfile.mkdtemp(prefix="guide-pictures-home.")
        environment = dict(os.environ, HOME=self.home, QT_QPA_PLATFORM="xcb",
                           XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                           XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                           XDG_CACHE_HOME=os.path.join(self.home, ".cache"))
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run-editor.sh")
        self.log_path = log
        self.log = open(log, "w")
        self.process = subprocess.Popen([script, "--staged", build], stdin=subprocess.DEVNULL, stdout=self.log,
                                        stderr=subprocess.STDOUT, env=environment)
        self.window = None

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(30)
            except subprocess.TimeoutExpired:
                self.process.kill()
        self.log.close()
        shutil.rmtree(self.home, ignore_errors=True)

    def output(self):
        with open(self.log_path, errors="replace") as log:
            return log.read()

    def wait_for(self, doing, bound, found, poll=POLL_S):
        def still_running():
            if self.process.poll() is not None:
                raise Failed(f"the editor ended (status {self.process.returncode}) while {doing}")

        value = wait_until(found, bound, still_running, poll)
        if not value:
            raise Failed(f"not reached within {bound} s: {doing}")
        return value

    def find_window(self, title=TITLE):
        for window in self.root.query_tree().children:
            try:
                if window.get_attributes().map_state == X.IsViewable and names_editor(window.get_wm_name(), title):
                    return window
            except Exception:
                pass
        return None

    def picture(self, window=None):
        return Picture(window or self.window)

    def steady(self, marks, moment=False, window=None):
        """The window once it shows the marks and stays the same a moment."""
        first = self.picture(window)
        if not all(first.has(mark) for mark in marks):
            return None
        if moment:
            return first
        time.sleep(STEADY_S)
        second = self.picture(window)
        return second if second.differs_from(first) <= BLINKING_PIXELS else None

    def online(self):
        return ": the editor is online" in self.output() and self.picture().shows(*LAMP, LAMP_READY)

    # The hand: the X server's own pointer and keyboard (XTEST), at places
    # of the editor's window.
    def move(self, x, y):
        place = self.window.translate_coords(self.root, 0, 0)
        xtest.fake_input(self.display, X.MotionNotify, x=x - place.x, y=y - place.y)
        self.display.sync()

    def button(self, kind):
        xtest.fake_input(self.display, kind, 1)
        self.display.sync()

    def act(self, action):
        """("click", x, y), ("drag", x, y, to x, to y) or ("key", "ctrl+m")."""
        if action[0] == "click":
            self.move(*action[1:])
            self.button(X.ButtonPress)
            self.button(X.ButtonRelease)
        elif action[0] == "drag":
            _, x, y, to_x, to_y = action
            self.move(x, y)
            self.button(X.ButtonPress)
            steps = 6
            for step in range(1, steps + 1):
                time.sleep(0.06)
                self.move(x + (to_x - x) * step // steps, y + (to_y - y) * step // steps)
            self.button(X.ButtonRelease)
        elif action[0] == "key":
            press_keys(self.display, [KEY_NAMES.get(name, name) for name in action[1].split("+")])
        else:
            raise ValueError(action)


def walk(build, pictures, short):
    editor = Editor(build, os.path.join(pictures, "editor.log"))
    try:
        editor.window = editor.wait_for("the editor's window appears", STARTS_S, editor.find_window)
        geometry = editor.window.get_geometry()
        if (geometry.width, geometry.height) != (WIDTH, HEIGHT):
            raise Failed(f"the editor's window is {geometry.width}x{geometry.height}, not {WIDTH}x{HEIGHT}")
        editor.wait_for("the editor comes online and in step with the instrument", SYNCHRONISES_S, editor.online)
        screens = SCREENS[:2] if short else SCREENS
        done = "the start"
        for picture, actions, marks, kept in screens:
            for action in actions:
                editor.act(action)
            name = picture or "the step after " + done
            seen = editor.wait_for(f"the screen of {name}", REACTS_S, lambda: editor.steady(marks, kept == MOMENT),
                                   0 if kept == MOMENT else POLL_S)
            if not COVERING.intersection(marks) and not seen.shows(*LAMP, LAMP_READY):
                raise Failed(f"the editor is not online on the screen of {name}")
            if picture:
                seen.save(os.path.join(pictures, picture), None if kept in (WHOLE, MOMENT) else kept)
                print(f"guide-pictures: {picture}", flush=True)
                done = picture
        if not editor.online():
            raise Failed("the editor is no longer online after the last screen")
        if not short:
            # The guide in the editor's own window, from the Help menu; a
            # window of its own, over the main one (kept last).
            editor.act(("click", 128, 8))
            editor.act(("click", 150, 28))
            guide = editor.wait_for("the guide's window", REACTS_S, lambda: editor.find_window(GUIDE_TITLE))
            seen = editor.wait_for("the guide drawn in its window", REACTS_S,
                                   lambda: editor.steady([GUIDE_HEADING], window=guide))
            seen.save(os.path.join(pictures, "help-window.png"))
            print("guide-pictures: help-window.png", flush=True)
    except Failed as failure:
        if editor.window is not None:
            try:
                editor.picture().save(os.path.join(pictures, "failed.png"))
            except Exception:
                pass
        print(editor.output()[-2000:], file=sys.stderr)
        print(f"guide-pictures: {failure}", file=sys.stderr)
        return 1
    finally:
        editor.close()
    return 0


def main():
    arguments = [a for a in sys.argv[1:] if a != "--short"]
    if len(arguments) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    return walk(os.path.abspath(arguments[0]), os.path.abspath(arguments[1]), "--short" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
