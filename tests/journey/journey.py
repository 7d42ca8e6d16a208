"""Drives the built app in a real window, as a user would.

One X server (Xvfb, its own display number), one private D-Bus session and the
accessibility bus per test process; the app runs on the xcb platform with a fresh
HOME. Controls are found by the names a screen reader speaks (AT-SPI), pressed
with real X key and mouse events (xdotool) and checked as pixels of screenshots
(ImageMagick `import`).

libatspi keeps its first bus connection for the life of the process, so a process
drives one desktop; run_journey.py runs every test in a process of its own.
"""
import atexit
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

APP_NAME = "Kinvora Tree"
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
GREEN = os.path.join(DATA, "green-photo.png")  # 120 x 90, all #22BB44


def need_tools():
    """Names of the programs and modules the journey needs that are missing."""
    missing = [c for c in ("Xvfb", "xdotool", "import", "convert", "dbus-daemon") if not shutil.which(c)]
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        missing.append("at-spi-bus-launcher")
    try:
        import pyatspi  # noqa: F401  (imported here only to see that it exists)
    except ImportError:
        missing.append("pyatspi")
    return missing


# --- pixels -------------------------------------------------------------------------------

class Shot:
    """A screenshot: its PNG on disk and its pixels (RGB) in memory."""

    def __init__(self, path):
        self.path = path
        ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
        # P6\n<w> <h>\n<max>\n<data>; ImageMagick writes no comments.
        parts = ppm.split(b"\n", 3)
        self.width, self.height = (int(v) for v in parts[1].split())
        self.data = parts[3]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def pixels(self, box, step=1):
        x0, y0, w, h = clip(box, self.width, self.height)
        for y in range(y0, y0 + h, step):
            row = (y * self.width) * 3
            for x in range(x0, x0 + w, step):
                i = row + x * 3
                yield self.data[i], self.data[i + 1], self.data[i + 2]

    def fraction(self, box, pred, step=1):
        """Share of the pixels of box for which pred(r, g, b) holds (0 for an empty box)."""
        n = hit = 0
        for p in self.pixels(box, step):
            n += 1
            hit += 1 if pred(*p) else 0
        return hit / n if n else 0.0

    def near_fraction(self, box, colour, tolerance=12, step=1):
        return self.fraction(box, lambda r, g, b: near((r, g, b), colour, tolerance), step)

    def crop_bytes(self, box):
        x0, y0, w, h = clip(box, self.width, self.height)
        rows = []
        for y in range(y0, y0 + h):
            i = (y * self.width + x0) * 3
            rows.append(self.data[i:i + w * 3])
        return rows


def clip(box, width, height):
    x, y, w, h = box
    x0, y0 = max(0, x), max(0, y)
    x1, y1 = min(width, x + w), min(height, y + h)
    return x0, y0, max(0, x1 - x0), max(0, y1 - y0)


def luma(r, g, b):
    return 0.299 * r + 0.587 * g + 0.114 * b


def near(p, colour, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(p, colour))


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def inset(box, by):
    x, y, w, h = box
    return x + by, y + by, max(0, w - 2 * by), max(0, h - 2 * by)


def diff_fraction(rows_a, rows_b, tolerance=24):
    """Share of pixels that differ by more than tolerance in a channel."""
    n = bad = 0
    for ra, rb in zip(rows_a, rows_b):
        for i in range(0, min(len(ra), len(rb)), 3):
            n += 1
            if abs(ra[i] - rb[i]) > tolerance or abs(ra[i + 1] - rb[i + 1]) > tolerance \
                    or abs(ra[i + 2] - rb[i + 2]) > tolerance:
                bad += 1
    return bad / n if n else 1.0


# --- closing a window as a window manager's close button does ------------------------------

def send_delete_window(display_name, window_id):
    """Sends WM_DELETE_WINDOW to a top-level window (there is no window manager under Xvfb)."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

    dpy = x11.XOpenDisplay(display_name.encode())
    if not dpy:
        raise RuntimeError("cannot open display %s" % display_name)
    try:
        ev = ClientMessage()
        ev.type = 33  # ClientMessage
        ev.window = window_id
        ev.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        ev.format = 32
        ev.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        ev.data[1] = 0  # CurrentTime
        x11.XSendEvent(dpy, window_id, 0, 0, ctypes.byref(ev))
        x11.XFlush(dpy)
    finally:
        x11.XCloseDisplay(dpy)


# --- the desktop: X server, session bus, accessibility bus ---------------------------------

class Desktop:
    """Xvfb on a free display, a private session bus and the accessibility bus."""

    active = None

    def __init__(self, workdir, size="1280x1000"):
        self.workdir = workdir
        self.size = size
        self.procs = []

    def start(self):
        if Desktop.active is not None:
            raise RuntimeError("one desktop per process: libatspi cannot move to another bus")
        os.makedirs(self.workdir, exist_ok=True)
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", self.size + "x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(write_fd,),
                                stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.workdir, "xvfb.log"), "w"),
                                start_new_session=True)
        self.procs.append(xvfb)
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb gave no display number: " + self._log("xvfb.log"))
                number += chunk
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               start_new_session=True, text=True)
        self.procs.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.procs.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                           env=self.env, stdout=subprocess.DEVNULL,
                                           stderr=open(os.path.join(self.workdir, "atspi.log"), "w"),
                                           start_new_session=True))
        # libatspi finds the buses through these when it is first used.
        os.environ["DISPLAY"] = self.display
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        self._wait_for_accessibility_bus()
        Desktop.active = self
        atexit.register(self.stop)
        return self

    def _wait_for_accessibility_bus(self, timeout=20):
        end = time.time() + timeout
        while time.time() < end:
            done = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                   "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True)
            if done.returncode == 0:
                return
            time.sleep(0.1)
        raise RuntimeError("the accessibility bus did not start: " + self._log("atspi.log"))

    def _log(self, name):
        try:
            with open(os.path.join(self.workdir, name), errors="replace") as f:
                return f.read()[-400:]
        except OSError:
            return ""

    def stop(self):
        for p in reversed(self.procs):
            stop_process(p)
        self.procs = []


def stop_process(p, grace=5):
    if p.poll() is not None:
        return
    try:
        os.killpg(p.pid, signal.SIGTERM)
    except OSError:
        pass
    try:
        p.wait(grace)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(p.pid, signal.SIGKILL)
        except OSError:
            pass
        p.wait()


# --- the app ------------------------------------------------------------------------------

class App:
    """The app on a desktop, with the home folder given; found and driven through AT-SPI."""

    def __init__(self, desktop, exe, home, log):
        self.desktop, self.exe, self.home, self.log = desktop, exe, home, log
        self.proc = None
        self.env = dict(desktop.env, HOME=home,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        XDG_STATE_HOME=os.path.join(home, ".local", "state"),
                        XDG_RUNTIME_DIR=os.path.join(home, ".run"),
                        XDG_PICTURES_DIR=os.path.join(home, "Pictures"),
                        QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        LANG="C.UTF-8", LC_ALL="C.UTF-8")
        for key in ("QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"):
            self.env.pop(key, None)
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        os.makedirs(os.path.join(home, "Pictures"), exist_ok=True)

    # life cycle
    def start(self, timeout=30):
        self.proc = subprocess.Popen([self.exe], env=self.env, stdout=open(self.log, "a"),
                                     stderr=subprocess.STDOUT, start_new_session=True)
        end = time.time() + timeout
        while time.time() < end:
            if self.proc.poll() is not None:
                raise RuntimeError("the app exited with %s: %s" % (self.proc.returncode, self.log_tail()))
            if self.root() is not None and self.window_id() is not None:
                return self
            time.sleep(0.2)
        raise RuntimeError("the app never showed its window on the accessibility bus: " + self.log_tail())

    def log_tail(self):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()[-600:]
        except OSError:
            return ""

    def window_id(self):
        done = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid), "--name", APP_NAME],
                              env=self.env, capture_output=True, text=True)
        ids = done.stdout.split()
        return int(ids[0]) if ids else None

    def close_window(self, timeout=20):
        """Closes the window as its close button does and waits for the program to end."""
        send_delete_window(self.desktop.display, self.window_id())
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the app did not end after its window was closed")

    def stop(self):
        if self.proc is not None:
            stop_process(self.proc)

    # accessibility tree
    def root(self):
        import pyatspi
        desk = pyatspi.Registry.getDesktop(0)
        for i in range(desk.childCount):
            try:
                a = desk.getChildAtIndex(i)
                if a is not None and a.name == APP_NAME and (self.proc is None or a.get_process_id() == self.proc.pid):
                    return a
            except Exception:
                continue
        return None

    def all(self, under=None):
        out, stack = [], [under or self.root()]
        while stack:
            a = stack.pop()
            if a is None:
                continue
            try:
                out.append(a)
                for i in range(a.childCount - 1, -1, -1):
                    stack.append(a.getChildAtIndex(i))
            except Exception:
                pass
        return out

    @staticmethod
    def showing(a):
        import pyatspi
        try:
            return a.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:
            return False

    @staticmethod
    def has_state(a, state_name):
        import pyatspi
        try:
            return a.getState().contains(getattr(pyatspi, "STATE_" + state_name.upper()))
        except Exception:
            return False

    def find_all(self, pred, showing=True, under=None):
        res = []
        for a in self.all(under):
            try:
                if showing and not self.showing(a):
                    continue
                if pred(a.getRoleName(), a.name or "", a.description or ""):
                    res.append(a)
            except Exception:
                continue
        return res

    def find(self, name, role=None, showing=True, under=None):
        found = self.find_all(lambda r, n, d: n == name and (role is None or r == role), showing, under)
        return found[0] if found else None

    def names(self, showing=True):
        out = []
        for a in self.all():
            try:
                if showing and not self.showing(a):
                    continue
                if a.name:
                    out.append("%s %r" % (a.getRoleName(), a.name))
            except Exception:
                pass
        return out

    def wait_for(self, pred, what, timeout=10, showing=True):
        end = time.time() + timeout
        while True:
            found = self.find_all(pred, showing)
            if found:
                return found[0]
            if time.time() > end:
                raise AssertionError("nothing showing is %s; showing: %s" % (what, ", ".join(self.names()[:80])))
            time.sleep(0.15)

    def wait(self, name, role=None, timeout=10):
        return self.wait_for(lambda r, n, d: n == name and (role is None or r == role),
                             "named %r" % name + (" (%s)" % role if role else ""), timeout)

    def wait_text(self, fragment, timeout=10):
        """Something showing whose name, description or text holds fragment."""
        def holds(a):
            if not self.showing(a):
                return False
            return any(fragment in (t or "") for t in (a.name, a.description, self.text_of(a)))
        end = time.time() + timeout
        while True:
            for a in self.all():
                try:
                    if holds(a):
                        return a
                except Exception:
                    continue
            if time.time() > end:
                raise AssertionError("nothing showing says %r; showing: %s" % (fragment, ", ".join(self.names()[:80])))
            time.sleep(0.15)

    def wait_gone(self, name, timeout=10):
        end = time.time() + timeout
        while time.time() < end:
            if self.find(name) is None:
                return
            time.sleep(0.15)
        raise AssertionError("%r is still showing" % name)

    @staticmethod
    def extents(a):
        import pyatspi
        e = a.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def focused(self):
        # The deepest one: a view that has the keyboard stays focused while one of its
        # items (a photo button on the chart) is the focused one within it.
        found = None
        for a in self.all():
            if self.has_state(a, "focused") and (found is None or self.is_inside(a, found)):
                found = a
        return found

    @staticmethod
    def is_inside(a, ancestor):
        try:
            p = a.parent
            while p is not None:
                if p == ancestor:
                    return True
                p = p.parent
        except Exception:
            pass
        return False

    def focused_name(self):
        a = self.focused()
        return None if a is None else a.name

    @staticmethod
    def text_of(a):
        try:
            t = a.queryText()
            return t.getText(0, -1)
        except Exception:
            return None

    # real input
    def xdo(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, check=True, capture_output=True)

    def click_at(self, x, y, settle=0.3):
        self.xdo("mousemove", "--sync", x, y, "click", 1)
        time.sleep(settle)

    def click(self, name, role=None, timeout=10, settle=0.4):
        a = self.wait(name, role, timeout)
        self.click_acc(a, settle)
        return a

    def click_acc(self, a, settle=0.4):
        x, y, w, h = self.extents(a)
        if w <= 0 or h <= 0:
            raise AssertionError("%r has no size on screen (%d x %d)" % (a.name, w, h))
        self.click_at(x + w // 2, y + h // 2, settle)

    def drag(self, start, end, steps=12, settle=0.4, hold=0.0):
        """Presses, moves in steps and releases; hold: a still pause before the release, so
        a kinetic scroll stops where the finger stopped."""
        (x0, y0), (x1, y1) = start, end
        self.xdo("mousemove", "--sync", x0, y0, "mousedown", 1)
        for i in range(1, steps + 1):
            self.xdo("mousemove", "--sync", x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps)
            time.sleep(0.02)
        if hold:
            time.sleep(hold)
        self.xdo("mouseup", 1)
        time.sleep(settle)

    def park_pointer(self, x, y):
        """Moves the pointer off what is about to be looked at (no hover look in a shot)."""
        self.xdo("mousemove", "--sync", x, y)
        time.sleep(0.2)

    def focus_window(self):
        wid = self.window_id()
        if wid is not None:
            self.xdo("windowfocus", "--sync", wid)

    def key(self, *keys, settle=0.25):
        self.xdo("key", "--delay", "60", *keys)
        time.sleep(settle)

    def type(self, text, settle=0.25):
        self.xdo("type", "--delay", "25", text)
        time.sleep(settle)

    def shot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True, capture_output=True)
        return Shot(path)


# --- the app's screens, as a user goes through them ----------------------------------------

DEFAULT_BACKGROUND = hex_rgb("#90A4AE")
MENU_ROWS = ("Background", "BG Color", "Preview", "Chart settings")


class Steps:
    """What a user does on the app's screens, by mouse; keyboard tests press keys themselves."""

    def __init__(self, app):
        self.app = app

    def fill(self, field, text):
        a = self.app.click(field, "text")
        self.app.type(text)
        return a

    def field_text(self, field):
        a = self.app.wait(field, "text")
        return self.app.text_of(a)

    def wait_field(self, field, text, timeout=10):
        end = time.time() + timeout
        while True:
            now = self.field_text(field)
            if now == text:
                return
            if time.time() > end:
                raise AssertionError("%s holds %r, not %r" % (field, now, text))
            time.sleep(0.15)

    def create_chart(self):
        self.app.click("Create Family Tree")
        self.app.wait("Options", "push button")
        self.app.wait("Family chart")
        time.sleep(0.4)  # the push's slide ends

    def family(self, **names):
        """Types names into the main form: keys are short names of its fields."""
        fields = {"name": "Name", "father": "Father Name", "mother": "Mother Name",
                  "grandfather": "Grand Father Name", "grandmother": "Grand Mother Name"}
        for key, value in names.items():
            self.fill(fields[key], value)

    def menu_row(self, row):
        """Chooses a row of the chart's Options menu, opening it first when it is closed."""
        if self.app.find(row, "push button") is None:
            self.app.click("Options")
        return self.app.click(row, "push button")

    def chart_panel(self):
        return self.app.extents(self.app.wait("Family chart"))

    def photo(self, person):
        return self.app.wait("Photo of " + person, "push button")

    def strip(self):
        return self.app.wait_for(lambda r, n, d: n in ("Colours", "Backgrounds"), "the swatch strip")

    def swatches(self):
        strip = self.strip()
        return [a for a in self.app.all(strip)[1:] if a.getRoleName() in ("push button", "list item", "image")]

    def swatch_inside(self, a):
        sx, sy, sw, sh = self.app.extents(self.strip())
        x, y, w, h = self.app.extents(a)
        return w > 0 and x >= sx and x + w <= sx + sw and y >= sy and y + h <= sy + sh

    def colour_swatch(self, colour):
        colour = colour.upper()
        for a in self.swatches():
            if colour in (a.name or "").upper() or colour in (a.description or "").upper():
                return a
        raise AssertionError("no swatch speaks %s; swatches: %s" % (colour, [s.name for s in self.swatches()][:12]))

    def scroll_to(self, a):
        """Drags the strip until the swatch lies wholly inside it."""
        for _ in range(12):
            if self.swatch_inside(a):
                return a
            sx, sy, sw, sh = self.app.extents(self.strip())
            x = self.app.extents(a)[0]
            # Slow, held drags: the swatch ends in the middle of the strip.
            distance = max(-(sw - 40), min(sw - 40, (sx + sw // 2) - x))
            start = sx + 20 if distance > 0 else sx + sw - 20
            self.app.drag((start, sy + sh // 2), (start + distance, sy + sh // 2), steps=10, settle=0.5, hold=0.3)
        raise AssertionError("the strip does not scroll %r into view" % a.name)

    def pick_colour(self, colour):
        self.menu_row("BG Color")
        self.app.wait("Colours")
        time.sleep(0.3)
        a = self.scroll_to(self.colour_swatch(colour))
        self.app.click_acc(a, settle=0.6)
        return a

    def pick_background(self, index):
        self.menu_row("Background")
        self.app.wait("Backgrounds")
        time.sleep(0.3)
        a = self.scroll_to(self.swatches()[index])
        self.app.click_acc(a, settle=0.8)
        return a

    def choose_photo(self, person, picture):
        """Gives a person a photo through the chooser, the gallery dialog and the crop step."""
        self.app.click_acc(self.photo(person))
        self.app.click("Gallery", "push button")
        dialog = self.app.wait("Choose a Photo", "dialog", timeout=15)
        # The dialog fills its list off the main thread; its name field is there at once.
        self.app.click("File name:", "text")
        self.app.type(os.path.basename(picture))
        self.app.key("Return")
        self.app.wait_gone("Choose a Photo")
        self.app.wait("Crop frame", timeout=15)
        time.sleep(0.5)  # the picture loads off the main thread
        self.app.click("Choose", "push button")
        self.app.wait_for(lambda r, n, d: n == "Photo of " + person and d == "Has a photo",
                          "the photo button of %s with a photo" % person, timeout=15)
        time.sleep(0.4)
        return dialog

    def preview(self):
        self.menu_row("Preview")
        self.app.wait("Actions", "push button")
        time.sleep(0.8)  # the turn to landscape

    def action(self, row):
        """Chooses a row of the preview's action list, opening it first when it is closed."""
        if self.app.find(row, "push button") is None:
            self.app.click("Actions", "push button")
        return self.app.click(row, "push button")

    def people_boxes(self):
        return [self.app.extents(a) for a in self.app.find_all(lambda r, n, d: n.startswith("Photo of "))]

    def chart_background(self, shot):
        # The Options menu, when open, covers part of the chart; its rows are not background.
        menu = self.app.find("Options menu")
        covered = list(self.people_boxes()) + ([self.app.extents(menu)] if menu is not None else [])
        return chart_background(shot, self.chart_panel(), covered)

    def open_recent_families(self):
        """Family menu, then its Recent families submenu; the menu must be in the
        accessibility tree, as a screen reader needs it."""
        if self.app.find("Recent families") is None:
            self.app.click("Family menu", "push button")
        item = self.app.wait_for(lambda r, n, d: n == "Recent families" and r not in ("label", "text"),
                                 "the Family menu's Recent families", timeout=5)
        self.app.click_acc(item, settle=0.6)
        return item

    def recent_family(self, name):
        return self.app.wait_for(lambda r, n, d: r in ("menu item", "check menu item", "push button", "list item")
                                 and name in n, "a recent family named %s" % name, timeout=5)

    def window_box(self):
        root = self.app.root()
        return self.app.extents(root.getChildAtIndex(0))


def chart_background(shot, panel, people_boxes=()):
    """Pixels of the chart's background, sampled: the panel below the menu and above the
    swatch strip, without the people's boxes and captions, the black of the boxes and the
    white of the lines."""
    x, y, w, h = panel
    samples = []
    for py in range(y + 180, y + h - 120, 4):
        for px in range(x + 2, x + w - 2, 4):
            if any(bx - 4 <= px < bx + bw + 4 and by - 4 <= py < by + bh + 30 for bx, by, bw, bh in people_boxes):
                continue
            r, g, b = shot.pixel(px, py)
            if max(r, g, b) - min(r, g, b) < 10 and (luma(r, g, b) < 50 or luma(r, g, b) > 235):
                continue
            samples.append((r, g, b))
    return samples


def mean_colour(samples):
    if not samples:
        return (0, 0, 0)
    return tuple(sum(p[i] for p in samples) / len(samples) for i in range(3))


def share_near(samples, colour, tolerance=12):
    if not samples:
        return 0.0
    return sum(1 for p in samples if near(p, colour, tolerance)) / len(samples)


# --- the test case ------------------------------------------------------------------------

def app_path():
    exe = os.environ.get("KINVORA_TREE")
    if not exe:
        for arg in sys.argv[1:]:
            if arg.endswith("kinvora-tree"):
                exe = arg
    if not exe:
        here = os.path.dirname(os.path.abspath(__file__))
        exe = os.path.join(here, "..", "..", "build", "src", "kinvora-tree")
    return os.path.abspath(exe)


class JourneyTest(unittest.TestCase):
    """A test with its own desktop, a fresh home and a screenshot folder kept after a failure."""

    def run(self, result=None):
        result = result if result is not None else self.defaultTestResult()
        before = len(result.failures) + len(result.errors) + len(result.expectedFailures) \
            + len(result.unexpectedSuccesses)
        super().run(result)
        after = len(result.failures) + len(result.errors) + len(result.expectedFailures) \
            + len(result.unexpectedSuccesses)
        if after != before and getattr(self, "shots", None):
            sys.stderr.write("\n%s: screenshots and logs in %s\n" % (self.id(), self.shots))
        elif getattr(self, "shots_are_temporary", False):
            shutil.rmtree(self.shots, ignore_errors=True)
        return result

    def setUp(self):
        missing = need_tools()
        if missing:
            self.fail("the journey needs %s (scripts/setup installs them)" % ", ".join(missing))
        self.exe = app_path()
        if not os.access(self.exe, os.X_OK):
            self.fail("no built app at %s" % self.exe)
        base = os.environ.get("KINVORA_JOURNEY_SHOTS")
        name = self.id().split(".", 1)[-1]
        if base:
            self.shots = os.path.join(base, name)
            shutil.rmtree(self.shots, ignore_errors=True)
            os.makedirs(self.shots)
            self.shots_are_temporary = False
        else:
            self.shots = tempfile.mkdtemp(prefix="kinvora-journey-%s-" % name)
            self.shots_are_temporary = True
        self.home = tempfile.mkdtemp(prefix="kinvora-journey-home-")
        self.addCleanup(shutil.rmtree, self.home, True)
        if Desktop.active is None:
            Desktop(os.path.join(self.shots, "desktop")).start()
            # Left running for the next test of this process: libatspi stays on its first bus.
        self.desktop = Desktop.active
        self.shot_count = 0
        self.apps = []

    def tearDown(self):
        for app in self.apps:
            if app.proc is not None and app.proc.poll() is None:
                try:
                    self.shoot("at-end")
                except Exception:
                    pass
            app.stop()

    def fresh_home(self):
        home = tempfile.mkdtemp(prefix="kinvora-journey-home-")
        self.addCleanup(shutil.rmtree, home, True)
        return home

    def start_app(self, home=None):
        app = App(self.desktop, self.exe, home or self.home, os.path.join(self.shots, "app.log"))
        self.apps.append(app)
        self.app = app.start()
        self.app.focus_window()
        self.steps = Steps(self.app)
        return self.app

    def shoot(self, label):
        self.shot_count += 1
        return self.app.shot(os.path.join(self.shots, "%02d-%s.png" % (self.shot_count, label)))


class _Result(unittest.TextTestResult):
    """Also says why each expected failure failed, so a log shows which fault still stands."""

    def addExpectedFailure(self, test, err):
        super().addExpectedFailure(test, err)
        last = self._exc_info_to_string(err, test).strip().splitlines()[-1]
        self.stream.write("\n    (still failing: %s)\n" % last[:400])
        self.stream.flush()


def main():
    # The app's path may be given after the test names, as CTest does.
    argv = [a for a in sys.argv if not a.endswith("kinvora-tree")]
    if len(argv) != len(sys.argv):
        os.environ["KINVORA_TREE"] = app_path()
    runner = unittest.TextTestRunner(verbosity=2, resultclass=_Result)
    unittest.main(module="__main__", argv=argv, testRunner=runner)
