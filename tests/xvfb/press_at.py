# Presses the control at a point of a program's window through the accessibility bus, as a screen
# reader's user does, where no pointer and no keyboard reach the window (weston headless).
#
#   press_at.py PID WINDOW X Y    (X Y: pixels of the window's client area)
import subprocess
import sys
import time

WAIT_S = 20


def fail(message):
    print("press_at.py: " + message, file=sys.stderr)
    sys.exit(1)


# The accessibility bus and its registry start when first asked, and pyatspi gives them less than
# a second to answer before it aborts: on a busy machine that is too short. So both are asked
# first, with time enough to start, before pyatspi is loaded.
def wait_for_the_bus():
    def ask(*words):
        return subprocess.run(["dbus-send", "--print-reply", "--reply-timeout=%d" % (WAIT_S * 1000)] + list(words),
                              capture_output=True, text=True, timeout=WAIT_S + 5)

    said = ask("--session", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
    address = said.stdout.split('"')[1] if said.returncode == 0 and '"' in said.stdout else None
    if not address:
        fail("the accessibility bus does not answer: " + said.stderr.strip())
    said = ask("--bus=" + address, "--dest=org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
               "org.freedesktop.DBus.Peer.Ping")
    if said.returncode != 0:
        fail("the accessibility registry does not answer: " + said.stderr.strip())


wait_for_the_bus()
import pyatspi  # noqa: E402 (after the bus answers)


def window(pid, name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            app.clear_cache()
            for w in app:
                if w is not None and w.name == name and w.getState().contains(pyatspi.STATE_SHOWING):
                    return w
    return None


pid, name, x, y = int(sys.argv[1]), sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
end = time.monotonic() + WAIT_S
node = window(pid, name)
while node is None and time.monotonic() < end:
    time.sleep(0.1)
    node = window(pid, name)
if node is None:
    fail("no window %s of the program on the accessibility bus" % name)
# The innermost control at the point.
while True:
    inner = node.queryComponent().getAccessibleAtPoint(x, y, pyatspi.WINDOW_COORDS)
    if inner is None or inner == node:
        break
    node = inner
action = node.queryAction()
names = [action.getName(i) for i in range(action.nActions)]
if "Press" not in names:
    fail("%s at %d,%d in %s offers no press, only %s" % (node.name, x, y, name, names))
print("press_at.py: press on %s at %d,%d in %s" % (node.name, x, y, name))
action.doAction(names.index("Press"))
