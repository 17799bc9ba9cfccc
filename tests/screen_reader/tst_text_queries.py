#!/usr/bin/python3
"""What any assistive program may ask of the lesson's text fields, at every end of their text.

    dbus-run-session -- /usr/bin/python3 tst_text_queries.py PROGRAM

Every field (時間, 時間の値, ２人の差の値 and the speed box's field) is asked for the text at,
before and after offsets 0, 1, length - 1 and length by every kind of boundary, and for its text
attributes at every offset, through AT-SPI calls made by a child process with a time limit: a
call that never returns fails the test and does not hang it. The window must still answer
afterwards.
"""

import sys

from accessibility_session import FAILURES, Session, check, lesson_nodes
from timed_calls import Hang, TimedCalls

# Long enough for any answer of a one-line field; a query that loops never gets one.
LIMIT = 2

BOUNDARIES = ["CHAR", "WORD_START", "WORD_END", "SENTENCE_START", "SENTENCE_END", "LINE_START",
              "LINE_END"]
QUERIES = ["GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"]

# The fields by role and name, and the role of their parent.
FIELDS = [("時間（分）", "frame"), ("時間の値（分）", "canvas"), ("２人の差の値（m）", "canvas"),
          ("表示速度", "combo box")]

# Texts written into the fields through AT-SPI, and what the queries answer there: the words and
# the blank before or between them each an item of their own, and "before" the item that ends at
# or before the offset, as Qt's own answers go; at the end of the text an empty range at the end,
# the one line throughout. The gap's box shows its metres after a blank, as a run writes them.
WRITTEN_ANSWERS = [
    ("表示速度", "20 50", [
        ("GetTextAtOffset", "WORD_START", 0, ("20", 0, 2)),
        ("GetTextAtOffset", "WORD_END", 1, ("20", 0, 2)),
        ("GetTextAtOffset", "WORD_START", 2, (" ", 2, 3)),
        ("GetTextAtOffset", "WORD_START", 4, ("50", 3, 5)),
        ("GetTextAtOffset", "WORD_START", 5, ("", 5, 5)),
        ("GetTextAtOffset", "SENTENCE_START", 5, ("", 5, 5)),
        ("GetTextAtOffset", "SENTENCE_START", 1, ("20 50", 0, 5)),
        ("GetTextAtOffset", "CHAR", 4, ("0", 4, 5)),
        ("GetTextAtOffset", "CHAR", 5, ("", 5, 5)),
        ("GetTextAtOffset", "LINE_START", 5, ("20 50", 0, 5)),
        ("GetTextBeforeOffset", "WORD_START", 5, ("50", 3, 5)),
        ("GetTextBeforeOffset", "WORD_START", 3, (" ", 2, 3)),
        ("GetTextBeforeOffset", "CHAR", 5, ("0", 4, 5)),
        ("GetTextAfterOffset", "WORD_START", 0, (" ", 2, 3)),
        ("GetTextAfterOffset", "CHAR", 4, ("", -1, -1)),
    ]),
    ("２人の差の値（m）", " 80", [
        ("GetTextAtOffset", "WORD_START", 0, (" ", 0, 1)),
        ("GetTextAtOffset", "WORD_END", 1, ("80", 1, 3)),
        ("GetTextAtOffset", "SENTENCE_END", 0, (" 80", 0, 3)),
        ("GetTextAtOffset", "WORD_START", 3, ("", 3, 3)),
    ]),
]


def main():
    session = Session(sys.argv[1])
    calls = TimedCalls(LIMIT)
    try:
        import pyatspi

        run_checks(pyatspi, session, calls)
    except AssertionError as error:
        check(False, str(error))
    finally:
        calls.close()
        session.close()
    if FAILURES:
        print("%d check(s) failed" % len(FAILURES))
        return 1
    print("every check passed")
    return 0


def run_checks(pyatspi, session, calls):
    nodes = lesson_nodes(pyatspi, session)
    window = next(node for node, _ in nodes if node.getRoleName() == "frame")
    fields = []
    for name, parent_role in FIELDS:
        found = [node for node, parent in nodes if node.getRoleName() == "text"
                 and node.name == name and parent.getRoleName() == parent_role]
        if check(len(found) == 1, "%d fields are named %r, not one" % (len(found), name)):
            fields.append((name, found[0]))

    try:
        for name, field in fields:
            check_ends(calls, name, field)
            check_attribute_runs(calls, name, field)
        for name, text, answers in WRITTEN_ANSWERS:
            field = dict(fields)[name]
            calls.call(field, "EditableText", "SetTextContents", "s", text)
            check_written_answers(calls, field, text, answers)
    except Hang as hang:
        check(False, str(hang))
    finally:
        try:
            role = calls.call(window, "Accessible", "GetRoleName")
            check(role == ["frame"], "the window answers %r after the queries" % role)
        except Hang:
            check(False, "the window does not answer after the queries")


def text_of(calls, field):
    return calls.call(field, "Text", "GetText", "ii", 0, -1)[0]


def check_ends(calls, name, field):
    text = text_of(calls, field)
    length = len(text)
    check(length > 1, "the field %s holds %r, too short to show its ends" % (name, text))
    for offset in sorted({0, 1, length - 1, length}):
        for boundary, kind in enumerate(BOUNDARIES):
            for query in QUERIES:
                asked = "%s(%d, %s) on %s %r" % (query, offset, kind, name, text)
                try:
                    answer = calls.call(field, "Text", query, "iu", offset, boundary)
                except Hang:
                    raise Hang(asked + " got no answer within %d s" % LIMIT)
                if not check(isinstance(answer, list) and len(answer) == 3,
                             "%s answered %r" % (asked, answer)):
                    continue
                said, start, end = answer
                if start >= 0:
                    check(0 <= start <= end <= length and said == text[start:end],
                          "%s answered %r, which is not that part of the text" % (asked, answer))
                if query == "GetTextAtOffset" and not kind.startswith("LINE"):
                    if offset == length:
                        check(answer == ["", length, length],
                              "%s answered %r, not an empty range at the end" % (asked, answer))
                    else:
                        check(start <= offset < end,
                              "%s answered %r, which does not hold the offset" % (asked, answer))


def check_attribute_runs(calls, name, field):
    # One run of attributes covers the whole text, so that a screen reader that speaks a run
    # speaks every character of it.
    text = text_of(calls, field)
    length = len(text)
    for offset in range(length + 1):
        asked = "the attributes at %d of %s %r" % (offset, name, text)
        try:
            run = calls.call(field, "Text", "GetAttributeRun", "ib", offset, False)
            attributes = calls.call(field, "Text", "GetAttributes", "i", offset)
        except Hang:
            raise Hang(asked + " got no answer within %d s" % LIMIT)
        check(run[1:] == [0, length], "%s run over %r, not the whole text" % (asked, run[1:]))
        check(attributes[1:] == [0, length],
              "%s are given over %r, not the whole text" % (asked, attributes[1:]))


def check_written_answers(calls, field, text, answers):
    check(text_of(calls, field) == text, "the field holds %r, not %r" % (text_of(calls, field), text))
    for query, kind, offset, expected in answers:
        answer = calls.call(field, "Text", query, "iu", offset, BOUNDARIES.index(kind))
        check(tuple(answer) == expected, "%s(%d, %s) on %r answered %r, not %r"
              % (query, offset, kind, text, answer, expected))


if __name__ == "__main__":
    sys.exit(main())
