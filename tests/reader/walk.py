# Walks Mimzel10's tree on the accessibility bus as a screen reader does and presses its
# controls: the application is "Mimzel", the windows are frames, the controls have their roles
# and Russian names (the pictures that answer a click are buttons), what stands outside the window
# is not showing, and "press" on "Кормить" opens the food window, on "Кастрюля" feeds the pet, and
# on a dead pet brings it back.
#
#   walk.py PID     (PID: the running Mimzel10)
import sys
import time

import pyatspi

WAIT_S = 20


def fail(message):
    print("walk.py: " + message, file=sys.stderr)
    sys.exit(1)


def until(what, test, seconds=WAIT_S):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = test()
        if found:
            return found
        time.sleep(0.1)
    fail("waited in vain for " + what)


def fresh(node):
    node.clear_cache()
    return node


def the_program(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def windows(app):
    return [w for w in fresh(app) if w is not None]


def window(app, name):
    for w in windows(app):
        if w.name == name and fresh(w).getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def control(win, name, role=None):
    for c in fresh(win):
        if c is not None and c.name == name and role in (None, c.getRole()):
            return c
    fail("the window %s has no control %s" % (win.name, name))


def showing(node):
    return fresh(node).getState().contains(pyatspi.STATE_SHOWING)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("%s offers no press, only %s" % (node.name, names))
    action.doAction(names.index("Press"))


def left_of(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x


def moves(node, seconds=1.0):
    before = left_of(node)
    time.sleep(seconds)
    return left_of(node) != before


def value_of(node):
    return node.queryValue().currentValue


app = until("Mimzel10 on the accessibility bus", lambda: the_program(int(sys.argv[1])))
# The name a person says, as a screen reader lists the running programs.
if app.name != "Mimzel":
    fail("the application is called %r on the bus" % app.name)
main = until("the main window", lambda: window(app, "Mimzel"))
# Qt's window role is AT-SPI's frame, the role of a desktop program's windows ("filler" is a
# mere part of one).
if main.getRole() != pyatspi.ROLE_FRAME:
    fail("the main window is a %s" % main.getRoleName())

# Roles and names as a screen reader says them.
expected = [
    ("Умереть", pyatspi.ROLE_PUSH_BUTTON), ("Спать", pyatspi.ROLE_PUSH_BUTTON),
    ("Ходить", pyatspi.ROLE_PUSH_BUTTON), ("Играть", pyatspi.ROLE_PUSH_BUTTON),
    ("Робот", pyatspi.ROLE_PUSH_BUTTON), ("Кормить", pyatspi.ROLE_PUSH_BUTTON),
    ("Лечить", pyatspi.ROLE_PUSH_BUTTON), ("Выход", pyatspi.ROLE_PUSH_BUTTON),
    ("Питомец", pyatspi.ROLE_PUSH_BUTTON), ("Первая жизнь", pyatspi.ROLE_PUSH_BUTTON),
    ("Вторая жизнь", pyatspi.ROLE_PUSH_BUTTON), ("Третья жизнь", pyatspi.ROLE_PUSH_BUTTON),
    ("Часы", pyatspi.ROLE_IMAGE), ("Робот", pyatspi.ROLE_IMAGE),
    ("Бодрость", pyatspi.ROLE_SLIDER), ("Сытость", pyatspi.ROLE_SLIDER),
]
seen = [(c.name, c.getRole()) for c in fresh(main) if c is not None]
for name, role in expected:
    if (name, role) not in seen:
        fail("no %s named %s among %s" % (role, name, seen))

# What stands outside the window is not showing: the falling objects above it.
for name, outside in [("Часы", True), ("Замок", True), ("Мишень", True), ("Питомец", False), ("Солнце или луна", False)]:
    if showing(control(main, name)) == outside:
        fail("%s reads as %s" % (name, "showing" if outside else "not showing"))

# A dead pet comes back at a press on it.
pet = control(main, "Питомец")
until("the pet to hatch and walk", lambda: moves(pet, 0.5))
press(control(main, "Умереть"))
time.sleep(0.5)
if moves(pet):
    fail("the pet walks on after 'Умереть'")
press(pet)
if not moves(pet):
    fail("the dead pet did not come back at a press on it")

# "Кормить" opens the food window; "Кастрюля" feeds the pet and closes it.
satiety = control(main, "Сытость", pyatspi.ROLE_SLIDER)  # its label reads the same
until("the pet to grow hungry", lambda: value_of(satiety) < 99)
press(control(main, "Кормить"))
food = until("the food window", lambda: window(app, "Food"))
if food.getRole() != pyatspi.ROLE_FRAME:
    fail("the food window is a %s" % food.getRoleName())
pot = control(food, "Кастрюля")
if pot.getRole() != pyatspi.ROLE_PUSH_BUTTON:
    fail("the pot is a %s" % pot.getRoleName())
hungry = value_of(satiety)
press(pot)
until("the food window to close", lambda: not showing(food))
until("the pot's food to show on the satiety slider", lambda: value_of(satiety) > hungry, 3)
print("walk.py: %d controls read, the pet revived and fed" % len(seen))
