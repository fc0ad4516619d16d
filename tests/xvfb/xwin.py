#!/usr/bin/env python3
"""Two helper windows for the placement sessions, on the X display DISPLAY names (python3-xlib).

  xwin.py dock X Y WIDTH HEIGHT top|bottom
      A panel: a dock window at X,Y of WIDTH x HEIGHT that reserves HEIGHT pixels at the top or
      bottom edge of the screen over its own columns (_NET_WM_STRUT_PARTIAL, and _NET_WM_STRUT).
      Prints "ready" once mapped, then stays until it is ended.

  xwin.py probe WIDTH HEIGHT
      A window of that client size mapped with no position, as the game's food window is: the
      window manager places it by its own policy. Prints where its frame's top-left corner stands
      once the manager has framed it (X Y), then goes.
"""
import sys
import time

from Xlib import X, Xatom, display


def atom(d, name):
    return d.intern_atom(name)


def dock(d, x, y, width, height, edge):
    screen = d.screen()
    w = screen.root.create_window(x, y, width, height, 0, screen.root_depth, X.InputOutput,
                                  background_pixel=screen.black_pixel, event_mask=X.StructureNotifyMask)
    w.set_wm_name("Panel")
    w.change_property(atom(d, "_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32, [atom(d, "_NET_WM_WINDOW_TYPE_DOCK")])
    last = x + width - 1
    if edge == "top":
        partial = [0, 0, y + height, 0, 0, 0, 0, 0, x, last, 0, 0]
        whole = [0, 0, y + height, 0]
    else:
        reserved = screen.height_in_pixels - y
        partial = [0, 0, 0, reserved, 0, 0, 0, 0, 0, 0, x, last]
        whole = [0, 0, 0, reserved]
    w.change_property(atom(d, "_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32, partial)
    w.change_property(atom(d, "_NET_WM_STRUT"), Xatom.CARDINAL, 32, whole)
    # A panel asks for its place: it stands where it says, on every manager.
    w.set_wm_normal_hints(flags=1 | 4 | 8, x=x, y=y, width=width, height=height, min_width=width,
                          min_height=height, max_width=width, max_height=height)
    w.map()
    d.sync()
    # Mapped: the manager has taken it, and its struts, in.
    while d.next_event().type != X.MapNotify:
        pass
    # Some managers move a dock once; it asks for its place again, and is ready once it stands there.
    w.configure(x=x, y=y)
    d.sync()
    deadline = time.time() + 10
    while stands_at(d, w) != (x, y) and time.time() < deadline:
        time.sleep(0.1)
    print("ready", flush=True)
    while True:
        time.sleep(1)


def stands_at(d, w):
    at = w.translate_coords(d.screen().root, 0, 0)
    return -at.x, -at.y


def frame_corner(d, w):
    root = d.screen().root
    at = w.translate_coords(root, 0, 0)
    x, y = -at.x, -at.y
    extents = w.get_full_property(atom(d, "_NET_FRAME_EXTENTS"), X.AnyPropertyType)
    if extents is not None:
        left, _, top, _ = extents.value
        return x - left, y - top
    # A manager that announces no extents: the root's child that holds the window.
    frame = w
    while True:
        tree = frame.query_tree()
        if tree.parent == root or tree.parent == 0:
            break
        frame = tree.parent
    at = frame.translate_coords(root, 0, 0)
    return -at.x, -at.y


def probe(d, width, height):
    screen = d.screen()
    w = screen.root.create_window(0, 0, width, height, 0, screen.root_depth, X.InputOutput,
                                  background_pixel=screen.white_pixel, event_mask=X.StructureNotifyMask)
    w.set_wm_name("Probe")
    w.set_wm_normal_hints(flags=16 | 32, min_width=width, min_height=height, max_width=width,
                          max_height=height)
    w.map()
    d.sync()
    # Framed and placed: the corner holds still for a while.
    last, still, deadline = None, 0, time.time() + 10
    while time.time() < deadline and still < 5:
        time.sleep(0.1)
        now = frame_corner(d, w)
        still = still + 1 if now == last else 0
        last = now
    print(*last, flush=True)
    w.destroy()
    d.sync()
    time.sleep(0.3)


def main():
    d = display.Display()
    if len(sys.argv) == 7 and sys.argv[1] == "dock":
        dock(d, *map(int, sys.argv[2:6]), sys.argv[6])
    elif len(sys.argv) == 4 and sys.argv[1] == "probe":
        probe(d, int(sys.argv[2]), int(sys.argv[3]))
    else:
        sys.exit(__doc__)


main()
