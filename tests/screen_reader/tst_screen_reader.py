#!/usr/bin/python3
"""What a screen reader meets in the lesson, read through the Linux accessibility bus (AT-SPI).

Run it inside a D-Bus session of its own, with Debian's own Python (python3-pyatspi lives there)
and tests/kit on its module path (CTest sets it):

    PYTHONPATH=../kit dbus-run-session -- /usr/bin/python3 tst_screen_reader.py PROGRAM

It starts an X server and the accessibility bus, starts PROGRAM with accessibility on, walks the
accessible tree against a table of expected nodes, follows the focus through the window with Tab,
and listens to what the lesson tells on the focused control at F2, at the start and end of each run,
at the waits of the manual runs and at Esc, and at the instant graph and 初期画面. Every process it
starts, it ends; the session bus ends with dbus-run-session.
"""

import subprocess
import sys

from accessibility_session import lesson_nodes, pump, run_test, wait_for, walk
from checks import check
from desktop_session import PATIENCE


class Listener:
    """The description changes and focus gains the program announces, in order."""

    def __init__(self, pyatspi):
        self.descriptions = []  # (role, name, text)
        self.focus = []  # (role, name)
        self.text_changes = []  # (role, name)
        pyatspi.Registry.registerEventListener(
            self.on_event,
            "object:property-change:accessible-description",
            "object:state-changed:focused",
            "object:text-changed",
        )

    def on_event(self, event):
        source = event.source
        key = (source.getRoleName(), source.name)
        if event.type.startswith("object:property-change:accessible-description"):
            text = event.any_data if isinstance(event.any_data, str) else None
            self.descriptions.append(key + (text,))
        elif event.type.startswith("object:text-changed"):
            self.text_changes.append(key)
        elif event.detail1 == 1:
            self.focus.append(key)


def states_of(pyatspi, node):
    return {pyatspi.stateToString(state) for state in node.getState().getStates()}


# The accessible tree: role, name, states it must have, states it must not have, parent's role
# ("" for any). Every row must match exactly one node.
FOCUSABLE = {"enabled", "focusable", "showing"}
EXPECTED_NODES = [
    ("frame", "４.比例と反比例 (by m.Tarvo)", {"showing"}, set(), "application"),
    ("push button", "終了", FOCUSABLE, set(), "frame"),
    ("push button", "初期画面", FOCUSABLE, set(), "frame"),
    ("push button", "グラフ表示", FOCUSABLE, set(), "frame"),
    ("panel", "自動", {"showing"}, {"focusable"}, "frame"),
    ("panel", "手動", {"showing"}, {"focusable"}, "frame"),
    ("push button", "Ｐさん（自動）", FOCUSABLE, set(), "panel"),
    ("push button", "Ｐさん・Ｑさん（自動）", FOCUSABLE, set(), "panel"),
    ("push button", "Ｐさん（手動）", FOCUSABLE, set(), "panel"),
    ("push button", "Ｐさん・Ｑさん（手動）", FOCUSABLE, set(), "panel"),
    ("push button", "次", {"showing"}, {"enabled", "sensitive"}, "panel"),
    ("check box", "グラフ", FOCUSABLE | {"checked"}, set(), "frame"),
    ("check box", "位置", FOCUSABLE, {"checked"}, "frame"),
    ("check box", "２人の差", FOCUSABLE, {"checked"}, "frame"),
    ("check box", "２人の差の値", FOCUSABLE, {"checked"}, "frame"),
    ("check box", "時間", FOCUSABLE, {"checked"}, "frame"),
    ("check box", "時間の値", FOCUSABLE, {"checked"}, "frame"),
    ("check box", "グラフ表示 Ｐさん", FOCUSABLE, {"checked"}, "frame"),
    ("check box", "グラフ表示 Ｑさん", FOCUSABLE | {"checked"}, set(), "frame"),
    ("check box", "表と式のパネル", FOCUSABLE, {"checked"}, "frame"),
    ("text", "時間（分）", FOCUSABLE | {"editable"}, set(), "frame"),
    ("combo box", "表示速度", FOCUSABLE | {"expandable"}, set(), "frame"),
    ("text", "表示速度", FOCUSABLE | {"editable"}, set(), "combo box"),
    ("canvas", "グラフ画面", FOCUSABLE, set(), "panel"),
    ("text", "時間の値（分）", FOCUSABLE | {"editable"}, set(), "canvas"),
    ("text", "２人の差の値（m）", FOCUSABLE | {"editable"}, set(), "canvas"),
] + [
    # What is only drawn, with the words it shows: on the window, and in the graph area.
    ("label", "学校からＡ湖まで", {"showing"}, {"focusable"}, "frame"),
    ("label", "時間", {"showing"}, {"focusable"}, "frame"),
    ("label", "分", {"showing"}, {"focusable"}, "frame"),
    ("label", "Ｐさん", {"showing"}, {"focusable"}, "frame"),
    ("label", "Ｑさん", {"showing"}, {"focusable"}, "frame"),
    ("image", "学校からＡ湖までの道", {"showing"}, {"focusable"}, "frame"),
] + [
    ("label", text, {"showing"}, {"focusable"}, "canvas")
    for text in ("Ｏ", "10 20 30 40 50 60", "(分)", "800", "1600", "2400", "3200", "(m)")
] + [
    ("radio button", colour + " " + row, FOCUSABLE | ({"checked"} if colour + row == "赤細字" else set()),
     set() if colour + row == "赤細字" else {"checked"}, "canvas")
    for row in ("細字", "太字")
    for colour in ("赤", "黄", "青", "緑", "紫", "消しゴム")
]

# Where what is only drawn stands in the window (the top-left corner of its box, in window
# pixels): on the window, and in the graph area, whose inside begins at (282, 98).
DRAWN_PLACES = [
    ("label", "学校からＡ湖まで", (8, 8)), ("label", "時間", (288, 16)), ("label", "分", (440, 16)),
    ("label", "Ｐさん", (136, 648)), ("label", "Ｑさん", (200, 648)),
    ("image", "学校からＡ湖までの道", (120, 108)),
    ("label", "10 20 30 40 50 60", (282 + 155, 98 + 510)), ("label", "(m)", (282 + 30, 98 + 50)),
]

# Where Tab takes the focus from "終了" ("次" is disabled and passed over), then the arrow key
# inside the pen choices.
# The speed box has the focus on its field's behalf.
TAB_ORDER = [
    ("text", "時間（分）"), ("combo box", "表示速度"), ("push button", "初期画面"),
    ("check box", "位置"), ("check box", "２人の差"), ("check box", "時間"),
    ("check box", "時間の値"), ("check box", "グラフ"), ("check box", "２人の差の値"),
    ("push button", "Ｐさん（自動）"), ("push button", "Ｐさん・Ｑさん（自動）"),
    ("push button", "Ｐさん（手動）"), ("push button", "Ｐさん・Ｑさん（手動）"),
    ("canvas", "グラフ画面"), ("radio button", "赤 細字"), ("text", "２人の差の値（m）"),
    ("text", "時間の値（分）"), ("push button", "グラフ表示"), ("check box", "グラフ表示 Ｐさん"),
    ("check box", "グラフ表示 Ｑさん"), ("check box", "表と式のパネル"),
]


def run_checks(pyatspi, session):
    listener = Listener(pyatspi)
    nodes = lesson_nodes(pyatspi, session)

    def find(role, name):
        found = [node for node, _ in nodes if node.getRoleName() == role and node.name == name]
        if len(found) != 1:
            raise AssertionError("%d nodes are %s %r, not one" % (len(found), role, name))
        return found[0]

    check_tree(pyatspi, nodes)
    for role, name, place in DRAWN_PLACES:
        found = [node for node, _ in nodes if node.getRoleName() == role and node.name == name]
        if not found:
            continue  # check_tree has said so
        extents = found[0].queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        check((extents.x, extents.y) == place,
              "%s %r stands at %r, not where it is drawn, %r" % (role, name, (extents.x, extents.y), place))
    check_speed_box(pyatspi, find)
    check_focus_follows_tab(session, listener)
    check_speed_box_speaks_its_unit(listener)

    canvas = find("canvas", "グラフ画面")
    check_runs_told_where_the_focus_is(pyatspi, listener, find, canvas)

    # The side panel's table after a whole run of both walkers at speed 0.
    field = find("text", "表示速度")
    field.queryEditableText().setTextContents("0")
    wait_for(lambda: field.queryText().getText(0, -1) == "0", "the speed 0 in the speed box")
    press(find("push button", "Ｐさん・Ｑさん（自動）"))
    wait_for(lambda: canvas.description.startswith("50.0分"), "the end of the automatic run")
    # The tree's root, the program itself, which the panel's controls join when it opens.
    check_table_of_values(pyatspi, nodes[0][0], find)

    # Quitting ends the program at once, as in every state.
    press(find("push button", "終了"))
    try:
        status = session.program.wait(PATIENCE)
    except subprocess.TimeoutExpired:
        status = None
    check(status == 0, "終了 ended the program with status %r" % status)


def said_since(listener, mark, graph_area=True):
    """What was told, (role, name, text) with words, since `mark`; without the graph area's own
    description, which follows what it shows whether or not it has the focus, when asked."""
    return [said for said in listener.descriptions[mark:]
            if said[2] and (graph_area or said[:2] != ("canvas", "グラフ画面"))]


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def check_runs_told_where_the_focus_is(pyatspi, listener, find, canvas):
    # F2 tells where things stand on the control with the focus, here the speed box: at the
    # start, both walkers at the school.
    start = "0.0分：Ｐさん 0 m、Ｑさん 0 m、差 0 m"
    mark = len(listener.descriptions)
    key("F2")
    wait_for(lambda: ("combo box", "表示速度", start) in listener.descriptions[mark:],
             "the sentence at F2 on the speed box")
    check(canvas.description == start, "after F2 the graph area says %r" % canvas.description)
    # Its own description comes back when the focus leaves it.
    focus_by_tab(listener, "push button", "初期画面")
    check(find("combo box", "表示速度").description == "ミリ秒、各ステップの待ち時間",
          "the speed box left says %r" % find("combo box", "表示速度").description)

    field = find("text", "表示速度")
    field.queryEditableText().setTextContents("0")
    wait_for(lambda: field.queryText().getText(0, -1) == "0", "the speed 0 in the speed box")

    # Each automatic run, pressed with Space: its name, then nothing until its end, told on its
    # button; the graph area keeps the sentence of where the walkers arrived.
    for name, told, arrived in [
            ("Ｐさん（自動）", "Ｐさんの自動表示", "50.0分：Ｐさん 3200 m"),
            ("Ｐさん・Ｑさん（自動）", "Ｐさん・Ｑさんの自動表示",
             "50.0分：Ｐさん 3200 m、Ｑさん 3200 m、差 0 m")]:
        focus_by_tab(listener, "push button", name)
        mark = len(listener.descriptions)
        key("space")
        wait_for(lambda: canvas.description == arrived, "the end of %s" % name)
        settle(canvas)
        spoken = [said for said in said_since(listener, mark) if said[:2] == ("push button", name)]
        check(spoken == [("push button", name, told), ("push button", name, arrived + "。おわり")],
              "%s told %r, not its name and its end" % (name, spoken))

    # The instant graph of Q (the walker ticked under it) tells what it drew, and keeps it in
    # the graph area; 初期画面 says so and empties it.
    drawn = "グラフ表示：Ｑさん 50.0分で3200 m"
    focus_by_tab(listener, "push button", "グラフ表示")
    mark = len(listener.descriptions)
    key("space")
    wait_for(lambda: ("push button", "グラフ表示", drawn) in listener.descriptions[mark:],
             "what the instant graph drew, told on its button")
    check(canvas.description == drawn, "after グラフ表示 the graph area says %r" % canvas.description)
    focus_by_tab(listener, "push button", "初期画面")
    mark = len(listener.descriptions)
    key("space")
    wait_for(lambda: ("push button", "初期画面", "初期画面") in listener.descriptions[mark:],
             "初期画面 told on its button")
    check(canvas.description == "", "after 初期画面 the graph area says %r" % canvas.description)

    for name in ("時間の値", "２人の差の値"):
        switch = find("check box", name)
        act(switch, "Toggle")
        wait_for(lambda: "checked" in states_of(pyatspi, switch), "the switch %s ticked" % name)
    # Each manual run, at speed 0 with the value boxes of the graph area written at every step:
    # its name on its button, then the focus on 次, where the first wait (at 5.0) and the next
    # are heard; nothing else between them. P alone goes on to its end, told where the focus
    # goes when 次 greys; both walkers are stopped with Esc, told once.
    for name, told, waits, last in [
            ("Ｐさん（手動）", "Ｐさんの手動表示",
             ["5.0分：Ｐさん 400 m", "10.0分：Ｐさん 800 m", "15.0分：Ｐさん 1200 m",
              "20.0分：Ｐさん 1600 m", "25.0分：Ｐさん 1600 m", "30.0分：Ｐさん 1920 m",
              "35.0分：Ｐさん 2240 m", "40.0分：Ｐさん 2560 m", "45.0分：Ｐさん 2880 m"],
             "50.0分：Ｐさん 3200 m。おわり"),
            ("Ｐさん・Ｑさん（手動）", "Ｐさん・Ｑさんの手動表示",
             ["5.0分：Ｐさん 400 m、Ｑさん 320 m、差 80 m",
              "10.0分：Ｐさん 800 m、Ｑさん 640 m、差 160 m"],
             "止めました。10.0分：Ｐさん 800 m、Ｑさん 640 m、差 160 m")]:
        focus_by_tab(listener, "push button", name)
        mark, focus_mark = len(listener.descriptions), len(listener.focus)
        key("space")
        wait_for(lambda: ("push button", "次", waits[0]) in listener.descriptions[mark:],
                 "the first wait of %s told on 次" % name)
        settle(canvas)
        check(listener.focus[focus_mark:] == [("push button", "次")],
              "at the first wait of %s the focus went %r" % (name, listener.focus[focus_mark:]))
        told_first = said_since(listener, mark, graph_area=False)
        check(told_first == [("push button", name, told), ("push button", "次", waits[0])],
              "%s told %r before its first wait" % (name, told_first))
        for wait in waits[1:]:
            mark, text_mark = len(listener.descriptions), len(listener.text_changes)
            key("space")
            wait_for(lambda: ("push button", "次", wait) in listener.descriptions[mark:],
                     "the wait %r told on 次" % wait)
            settle(canvas)
            # The boxes the steps write into, none of which has the focus, say nothing either.
            written = listener.text_changes[text_mark:]
            check(written == [], "between two waits %d text changes were announced, from %s"
                  % (len(written), sorted(set(written))))
            between = said_since(listener, mark, graph_area=False)
            check(between == [("push button", "次", wait)],
                  "between two waits %r was told" % between)
        mark, focus_mark = len(listener.descriptions), len(listener.focus)
        key("space" if last.endswith("おわり") else "Escape")
        wait_for(lambda: ("canvas", "グラフ画面", last) in listener.descriptions[mark:],
                 "the end of %s told in the graph area" % name)
        settle(canvas)
        check(said_since(listener, mark) == [("canvas", "グラフ画面", last)],
              "%s ended telling %r, not once %r" % (name, said_since(listener, mark), last))
        check(listener.focus[focus_mark:] == [("canvas", "グラフ画面")],
              "as %s ended the focus went %r" % (name, listener.focus[focus_mark:]))


def check_tree(pyatspi, nodes):
    for role, name, must, must_not, parent_role in EXPECTED_NODES:
        found = [(node, parent) for node, parent in nodes
                 if node.getRoleName() == role and node.name == name]
        if not check(len(found) == 1, "%d nodes are %s %r, not one" % (len(found), role, name)):
            continue
        node, parent = found[0]
        states = states_of(pyatspi, node)
        check(must <= states, "%s %r lacks %s" % (role, name, sorted(must - states)))
        check(not (must_not & states), "%s %r is %s" % (role, name, sorted(must_not & states)))
        check(parent.getRoleName() == parent_role,
              "%s %r lies in a %s, not a %s" % (role, name, parent.getRoleName(), parent_role))
    roles = [node.getRoleName() for node, _ in nodes]
    # The graph box is a grouping, so the window is the only frame a screen reader meets.
    check(roles.count("frame") == 1, "%d frames in the tree, not one" % roles.count("frame"))
    canvas_parents = [parent for node, parent in nodes if node.getRoleName() == "canvas"]
    for parent in canvas_parents:
        check(parent.getRoleName() == "panel" and parent.name == "",
              "the graph area lies in a %s named %r" % (parent.getRoleName(), parent.name))
    check(roles.count("filler") == 0, "a filler in the tree: an element with no role")
    # Every element a user can reach has a name, and only the speed box and its own field
    # share one.
    named = {}
    for node, parent in nodes:
        if "focusable" in states_of(pyatspi, node) and node.getRoleName() != "list item":
            if node.getRoleName() == "list":
                continue
            check(node.name != "", "a focusable %s has no name" % node.getRoleName())
            if parent is not None and parent.getRoleName() == "combo box":
                continue
            named.setdefault(node.name, []).append(node.getRoleName())
    for name, roles_named in named.items():
        check(len(roles_named) == 1, "%r names %s" % (name, roles_named))


def check_table_of_values(pyatspi, app, find):
    """The side panel opened after a whole run: its controls by name, and the 15-minute row
    read cell by cell with each cell's column."""
    toggle = find("check box", "表と式のパネル")
    act(toggle, "Toggle")
    wait_for(lambda: "checked" in states_of(pyatspi, toggle), "the side panel open")

    def panel_nodes():
        return [node for node, _ in walk(app)
                if node.getRoleName() == "table" and node.name == "表"]

    wait_for(lambda: len(panel_nodes()) == 1, "the table of values in the accessible tree")
    table = panel_nodes()[0]
    names = {(node.getRoleName(), node.name) for node, _ in walk(app)}
    for role, name in (("check box", "予想"), ("check box", "式をすべて表示")):
        check((role, name) in names, "the side panel has no %s %r" % (role, name))
    check("showing" in states_of(pyatspi, table), "the table of values is not showing")
    cells = table.queryTable()
    row = [cells.getAccessibleAt(3, column).name for column in range(4)]
    check(row == ["15", "1200", "960", "240"], "the 15-minute row reads %r" % row)
    headings = [cells.getColumnHeader(column).name for column in range(4)]
    check(headings == ["時間 x（分）", "Ｐさん y（m）", "Ｑさん y（m）", "２人の差（m）"],
          "the columns are headed %r" % headings)
    act(toggle, "Toggle")
    wait_for(lambda: "checked" not in states_of(pyatspi, toggle), "the side panel closed")


def check_speed_box(pyatspi, find):
    box = find("combo box", "表示速度")
    check(box.description == "ミリ秒、各ステップの待ち時間",
          "the speed box is described as %r" % box.description)
    field = find("text", "表示速度")
    check(field.queryText().getText(0, -1) == "20",
          "the speed box holds %r" % field.queryText().getText(0, -1))
    lists = [box[k] for k in range(box.childCount) if box[k].getRoleName() == "list"]
    if check(len(lists) == 1, "the speed box has %d lists" % len(lists)):
        entries = [lists[0][k].name for k in range(lists[0].childCount)]
        check(entries == ["0 ミリ秒", "5 ミリ秒", "10 ミリ秒", "20 ミリ秒", "50 ミリ秒"],
              "the speed list speaks %r" % entries)


def check_focus_follows_tab(session, listener):
    # Without a window manager the window takes the keyboard only when given it.
    window = session.window()
    mark = len(listener.focus)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    # The window opens with the focus on "終了".
    wait_for(lambda: ("push button", "終了") in listener.focus[mark:], "the focus on 終了")
    pen = TAB_ORDER.index(("radio button", "赤 細字"))
    # Tab through the window, back to the pen choices, along them with an arrow key, and back
    # to the graph area, where the sentence is heard.
    moves = [("Tab", step) for step in TAB_ORDER]
    moves += [("shift+Tab", step) for step in reversed(TAB_ORDER[pen:-1])]
    moves += [("Right", ("radio button", "黄 細字")), ("shift+Tab", ("canvas", "グラフ画面"))]
    for key, (role, name) in moves:
        mark = len(listener.focus)
        subprocess.run(["xdotool", "key", key], check=True)
        # The focus may pass through a part on its way (a box and its field): what counts is
        # where it comes to rest.
        try:
            wait_for(lambda: listener.focus[mark:] and listener.focus[-1] == (role, name),
                     "the focus on %s %r after %s" % (role, name, key))
        except AssertionError as error:
            check(False, "%s; it went to %r" % (error, listener.focus[mark:]))
            return


def focus_by_tab(listener, role, name):
    for _ in range(len(TAB_ORDER) + 1):
        mark = len(listener.focus)
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        wait_for(lambda: listener.focus[mark:], "the focus moving with Tab")
        settle_focus(listener)
        if listener.focus[-1] == (role, name):
            return
    raise AssertionError("Tab never took the focus to %s %r" % (role, name))


def settle_focus(listener):
    # The focus may pass through a part on its way: wait until it has rested a moment.
    seen = -1
    while seen != len(listener.focus):
        seen = len(listener.focus)
        pump(0.3)


def check_speed_box_speaks_its_unit(listener):
    focus_by_tab(listener, "combo box", "表示速度")
    # ↑ steps to the entries before 20, each heard with its unit on the field that has the typing.
    for entry in ("10 ミリ秒", "5 ミリ秒"):
        mark = len(listener.descriptions)
        subprocess.run(["xdotool", "key", "Up"], check=True)
        try:
            wait_for(lambda: ("text", "表示速度", entry) in listener.descriptions[mark:],
                     "%r said after Up" % entry)
        except AssertionError as error:
            check(False, "%s; said were %r" % (error, listener.descriptions[mark:]))
    # The list opens on the current entry, which has the focus last.
    mark = len(listener.focus)
    subprocess.run(["xdotool", "key", "alt+Down"], check=True)
    wait_for(lambda: ("list", "") in listener.focus[mark:], "the focus in the speed list")
    settle_focus(listener)
    check(listener.focus[-1] == ("list item", "5 ミリ秒"),
          "the speed list opened with the focus going %r" % listener.focus[mark:])
    mark = len(listener.focus)
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    wait_for(lambda: ("combo box", "表示速度") in listener.focus[mark:],
             "the focus back on the speed box")


def act(node, name):
    action = node.queryAction()
    names = [action.getName(k) for k in range(action.nActions)]
    action.doAction(names.index(name))


def press(node):
    act(node, "Press")


def settle(node):
    # A call answered by the program comes after every event it sent before; then deliver them.
    node.description
    pump(0.2)


if __name__ == "__main__":
    sys.exit(run_test(run_checks))
