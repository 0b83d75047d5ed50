#!/usr/bin/python3
"""Starts the program (the first argument) and reads its window through AT-SPI, as a screen reader
does: the grid as a table of named cells, a cell after keys typed into the grid, the fields'
names and values, the speed slider's range and the labels' texts. Exits 1 naming what is wrong."""
import subprocess
import sys
import time

import dbus

ACC = 'org.a11y.atspi.Accessible'
PROPS = 'org.freedesktop.DBus.Properties'

session = dbus.SessionBus()
bus = dbus.bus.BusConnection(
    session.get_object('org.a11y.Bus', '/org/a11y/bus').GetAddress(dbus_interface='org.a11y.Bus'))


def node(ref):
    return bus.get_object(str(ref[0]), str(ref[1]))


def name(obj):
    return str(obj.Get(ACC, 'Name', dbus_interface=PROPS))


def role(obj):
    return str(obj.GetRoleName(dbus_interface=ACC))


def children(obj):
    return [node(ref) for ref in obj.GetChildren(dbus_interface=ACC)]


def value(obj, key):
    return float(obj.Get('org.a11y.atspi.Value', key, dbus_interface=PROPS))


def everything(obj, depth=0):
    yield obj
    # The grid's cells are reached through the table, not walked one by one.
    if depth < 10 and role(obj) != 'table':
        for child in children(obj):
            yield from everything(child, depth + 1)


program = subprocess.Popen([sys.argv[1]])
root = bus.get_object('org.a11y.atspi.Registry', '/org/a11y/atspi/accessible/root')
app = None
for _ in range(100):
    app = next((a for a in children(root) if name(a) == 'prokhodchik'), None)
    if app is not None and any(role(o) == 'table' for o in everything(app)):
        break
    time.sleep(0.1)
if app is None:
    sys.exit('the program never appeared on the accessibility bus')

seen = {}
for obj in everything(app):
    seen.setdefault((role(obj), name(obj)), obj)

problems = []


def expect(what, ok):
    print(('ok   ' if ok else 'FAIL ') + what)
    if not ok:
        problems.append(what)


table = seen.get(('table', 'Лабиринт'))
expect('the grid is a table named «Лабиринт»', table is not None)
if table is not None:
    rows = int(table.Get('org.a11y.atspi.Table', 'NRows', dbus_interface=PROPS))
    cols = int(table.Get('org.a11y.atspi.Table', 'NColumns', dbus_interface=PROPS))
    expect(f'the table has 5 rows and 5 columns ({rows} x {cols})', (rows, cols) == (5, 5))
    cell = node(table.GetAccessibleAt(1, 2, dbus_interface='org.a11y.atspi.Table'))
    expect(f'its cell (1, 2) reads «{name(cell)}»',
           (role(cell), name(cell)) == ('cell', 'строка 2, столбец 3: пусто'))
    # Keys as the user types them: a click into the top-left cell, the down arrow, 3 for «Стена»
    # and Space to set it. The cell under the cursor is the focused one and says what it holds.
    first = node(table.GetAccessibleAt(0, 0, dbus_interface='org.a11y.atspi.Table'))
    x, y, w, h = first.GetExtents(0, dbus_interface='org.a11y.atspi.Component')
    subprocess.run(['xdotool', 'mousemove', '--sync', str(x + w // 2), str(y + h // 2), 'click', '1'],
                   check=True)
    subprocess.run(['xdotool', 'key', '--delay', '50', 'Down', '3', 'space'], check=True)
    below = node(table.GetAccessibleAt(1, 0, dbus_interface='org.a11y.atspi.Table'))
    said = ''
    for _ in range(50):
        said = name(below)
        if said.endswith('стена'):
            break
        time.sleep(0.1)
    expect(f'after Down, 3 and Space the cell below reads «{said}»',
           said == 'строка 2, столбец 1: стена')
    focused = bool(below.GetState(dbus_interface=ACC)[0] & (1 << 12))
    expect('that cell has the focus', focused)
for field, shown, low, high in (('Размер лабиринта', 5, 1, 50), ('Кол-во гранат', 0, 0, 10)):
    spin = seen.get(('spin box', field))
    expect(f'the field «{field}» is named', spin is not None)
    if spin is not None:
        got = (value(spin, 'CurrentValue'), value(spin, 'MinimumValue'), value(spin, 'MaximumValue'))
        expect(f'«{field}» gives {shown} within {low} to {high} ({got})', got == (shown, low, high))
slider = seen.get(('slider', 'Скорость волны, шагов в секунду'))
expect('the speed slider is named', slider is not None)
if slider is not None:
    got = (value(slider, 'MinimumValue'), value(slider, 'MaximumValue'))
    expect(f'the slider runs from 1 to 500 steps a second ({got})', got == (1, 500))
for text in ('РЕШЕНИЕ:', 'Размер лабиринта', 'Кол-во гранат'):
    expect(f'the label «{text}» is read', ('label', text) in seen)
expect('the group «Способ ввода» is read without its trailing blank', ('panel', 'Способ ввода') in seen)
program.terminate()
program.wait(timeout=10)
sys.exit(1 if problems else 0)
