"""What the AT-SPI readers of the end-to-end tests share: finding one process's application,
walking its objects, and reading names and texts as one tab-separated line can hold them.
Runs under Debian's /usr/bin/python3, which has pyatspi.
"""

import pyatspi


def clean(value):
    return (value or "").replace("\t", " ").replace("\n", " ")


def text_of(acc):
    try:
        return acc.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def walk(acc, depth=0):
    """The object and all below it, depth first; objects that go away while read end there."""
    if depth > 40:
        return
    try:
        children = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:  # an object that went away while it was read
        return
    yield acc
    for child in children:
        if child is not None:
            yield from walk(child, depth + 1)


def application(pid):
    """The accessible application of a process, or None while it is not registered."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None
