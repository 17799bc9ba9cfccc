"""A test's checks: a check that fails is printed and counted, and the test goes on to the next;
the test's exit status tells whether any failed."""

FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)
        print("FAIL: " + message, flush=True)
    return condition


def verdict():
    """The test's exit status once its checks are done, with a line that says it."""
    if FAILURES:
        print("%d check(s) failed" % len(FAILURES))
        return 1
    print("every check passed")
    return 0
