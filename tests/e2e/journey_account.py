"""Account journey: a new user name registered through the registration
dialog signs in to the test server (the account tree fills from its device
list), changes its password twice in one login through the change-password
dialog, adds a LAN camera to the account and renames it through the camera
management dialog, and signs out (the tree empties). Nothing the program
printed on standard output or error holds one of the passwords typed.

The test server checks logins against its accounts file (the new name is
not in it) and the old password of each change against the last one set.
Buttons that open a modal window are clicked, not pressed over AT-SPI: the
press would wait for the window to close.

passwords_unprinted runs after the teardown, once the program has ended: its
whole output is in, and it is searched for every password the run typed.
"""
import contextlib
import os
import signal
import subprocess

from e2e_harness import WAIT, check, until
from journeys import bencoded

USER = "newcomer7"
# Characters a careless encoder would mangle or pass on as they are.
PASSWORDS = ["Reg;Pw=0ne", "Nxt&Pw-two", "Fin%Pw 3"]
ACCESS_PASSWORD = "Cam-Acc;Pw4"
ADDED = "cam3"
ALIAS = "Shed"
RENAMED = "Porch"
LISTED = "cam1"  # the camera of the test server's device list (its alias is blank)


def _button(j, name, root=None, seconds=WAIT):
    found = until(lambda: j.at.find(lambda o: o.getRoleName() == "push button" and o.name == name and
                                    j.at.showing(o), root), seconds, 0.5)
    check(found is not None, "the %r button shows" % name)
    return found


def _open(j, button, title):
    """Clicks a button that opens the modal dialog of that title."""
    j.click(_button(j, button))
    dialog = j.at.dialog(title)
    check(dialog is not None, "%r opens the %r dialog" % (button, title))
    return dialog


def _typed(j, field, text):
    # Under heavy load a call over AT-SPI was seen to go unanswered: it is made again.
    return until(lambda: j.at.set_text(field, text), WAIT, 0.5) is not None


def _fill(j, dialog, values, what):
    """Types values into the dialog's fields in order; None leaves a field."""
    fields = j.at.fields(dialog)
    check(len(fields) >= len(values), "%s: the dialog shows its fields (%d)" % (what, len(fields)))
    for field, value in zip(fields, values):
        if value is not None:
            check(_typed(j, field, value), "%s: a field takes its text" % what)


def _submit(j, dialog, what):
    """Clicks the form's Ok: it closes unless it refuses its input (a message box over it says why)."""
    title = dialog.name
    j.click(_button(j, "Ok", dialog))
    # A closed dialog may still answer as showing: it is looked for afresh.
    if until(lambda: j.at.dialog(title, 0) is None, WAIT, 0.5) is None:
        box = j.at.message_box()
        check(False, "%s: the dialog takes its input (%s)" % (what, box and j.at.answer_message(seconds=1)))


def _expect_message(j, text, what):
    """Answers message boxes until one holds text (a missing key store may warn first)."""
    seen = []
    while len(seen) < 3 and not any(text in m for m in seen):
        message = j.at.answer_message()
        if message is None:
            break
        seen.append(message)
    check(any(text in m for m in seen), "%s (message boxes: %s)" % (what, seen))


def _tree_names(j, tree, showing=True):
    """The texts of the tree's items (only the showing ones unless told)."""
    names = []

    def walk(o, depth):
        try:
            for i in range(o.childCount):
                child = o.getChildAtIndex(i)
                if child is None:
                    continue
                if (child.getRoleName() in ("table cell", "tree item") and child.name and
                        (not showing or j.at.showing(child))):
                    names.append(child.name)
                if depth < 3:
                    walk(child, depth + 1)
        except Exception:
            pass
    try:
        tree.clear_cache()
    except Exception:
        return names
    walk(tree, 0)
    return names


def _tree_until(j, tree, test, seconds=WAIT):
    """The tree's item texts once test accepts them, else None."""
    def names():
        now = _tree_names(j, tree)
        return now if test(now) else None
    return until(names, seconds, 1)


@contextlib.contextmanager
def _server_held(j):
    """Stops the test server for a while: what the program sends it waits in
    its socket, and the answer comes once the hold ends."""
    os.kill(j.server.proc.pid, signal.SIGSTOP)
    try:
        yield
    finally:
        os.kill(j.server.proc.pid, signal.SIGCONT)


def _activate(j, dialog, title):
    """Gives the keyboard focus to the dialog of that title, as a click on a
    window does under a window manager; True once it is the active window."""
    given = []

    def active():
        if j.state(dialog, j.at.at.STATE_ACTIVE):
            print("  %s active after %d focus requests" % (title, len(given)), flush=True)
            return True
        given.append(1)
        try:
            ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                                 env=j.desktop.env(), capture_output=True, text=True, timeout=WAIT).stdout.split()
        except subprocess.TimeoutExpired:
            ids = []
        for window in ids:
            j.desktop.xdotool("windowfocus", window)
        return False
    return until(active, WAIT, 1) is not None


def _listed(names, alias):
    # An account camera's text is its alias, then its state on a line of its own.
    return any(name.split("\n")[0] == alias for name in names)


def register(j):
    link = j.at.wait_named("Create Account", "label")
    check(link is not None, "the registration link shows")
    j.click(link)
    dialog = j.at.dialog("Create Account")
    check(dialog is not None, "the registration dialog opens")
    mark = j.server.mark()
    # Name, password, verify, e-mail.
    _fill(j, dialog, [USER, PASSWORDS[0], PASSWORDS[0], USER + "@example.net"], "registration")
    _submit(j, dialog, "registration")
    _expect_message(j, "Registration success", "the new name is registered")
    j.server.expect("LOGIN", "the test server took the registration", WAIT, mark)


def sign_in(j):
    # The user name's list reads as its text once it holds one (a name
    # signed in before): it is the main window's only combo box.
    combo = until(lambda: j.at.find(lambda o: o.getRoleName() == "combo box" and j.at.showing(o)), WAIT, 0.5)
    password = j.at.wait_named("Password", "password text")
    check(combo is not None and password is not None, "the login form shows")
    name = until(lambda: j.at.find(lambda o: o.getRoleName() == "text", combo), WAIT, 0.5)
    check(name is not None and _typed(j, name, USER), "the user name is typed")
    check(_typed(j, password, PASSWORDS[0]), "the password is typed")
    mark = j.server.mark()
    j.click(_button(j, "Login"))

    def signed_in():
        # Without a key store to keep the password a warning comes first.
        if j.at.message_box() is not None:
            j.at.answer_message(seconds=5)
        return j.server.wait_for("LOGIN", 1, mark)
    check(until(signed_in, WAIT * 2, 0.5) is not None, "the test server takes the login of the new name")
    tree = j.at.wait_named("Account cameras", None, WAIT * 2)
    check(tree is not None, "the account tree shows")
    names = _tree_until(j, tree, lambda n: _listed(n, LISTED), WAIT * 2)
    print("  account tree:", names, flush=True)
    check(names is not None, "the account tree fills from the device list")
    return tree


def change_passwords(j):
    """Two changes in one login: each needs the one before as the old password."""
    for number, (old, new) in enumerate(zip(PASSWORDS, PASSWORDS[1:]), 1):
        mark = j.server.mark()
        dialog = _open(j, "Change password", "Change Login Password")
        _fill(j, dialog, [old, new, new], "password change %d" % number)
        _submit(j, dialog, "password change %d" % number)
        _expect_message(j, "Change password success.", "password change %d is accepted" % number)
        j.server.expect("PAYLOAD 999", "password change %d went to the account service" % number, WAIT, mark)


def add_and_rename(j, tree):
    dialog = _open(j, "Add Camera", "Add Camera")
    # Alias, camera id (an editable list of the LAN cameras), access password.
    _fill(j, dialog, [ALIAS, ADDED, ACCESS_PASSWORD], "add camera")
    _submit(j, dialog, "add camera")
    names = _tree_until(j, tree, lambda n: _listed(n, ALIAS))
    print("  account tree:", names, flush=True)
    check(names is not None, "%s shows in the account tree as %s" % (ADDED, ALIAS))

    manage = _open(j, "Camera management", "Camera Management")
    item = until(lambda: j.at.find(lambda o: o.name == ALIAS and o.getRoleName() == "list item" and
                                   j.at.showing(o), manage), WAIT, 0.5)
    check(item is not None, "the camera management dialog lists %s" % ALIAS)
    # A click on the camera enables the camera's buttons.
    j.click(item)
    dialog = _open(j, "Change Camera Alias", "Change Camera Alias")
    # Camera id (read only), alias.
    _fill(j, dialog, [None, RENAMED], "rename")
    # The program takes a confirmed rename into the list only while the
    # management dialog is the active window, as it is again for a user who
    # has closed the alias form over it. Without a window manager nothing
    # gives it the focus back: the server answers once the journey has.
    mark = j.server.mark()
    with _server_held(j):
        _submit(j, dialog, "rename")
        check(_activate(j, manage, "Camera Management"), "the camera management dialog is the active window")
    j.server.expect("MONITOR", "the test server takes the new alias", WAIT, mark,
                    lambda l: bencoded(l, "DEVNAME") == RENAMED)
    renamed = until(lambda: j.at.find(lambda o: o.name == RENAMED and o.getRoleName() == "list item", manage),
                    WAIT, 0.5)
    check(renamed is not None, "the camera management dialog shows the new alias")
    check(j.desktop.close_titled("Camera Management"), "the camera management dialog closes")
    names = _tree_until(j, tree, lambda n: _listed(n, RENAMED) and not _listed(n, ALIAS))
    print("  account tree:", names, flush=True)
    check(names is not None, "the account tree shows the new alias")


def sign_out(j, tree, name=USER):
    label = j.at.wait_named(name, "label")
    check(label is not None, "the signed-in name shows")
    before = set(j.windows_of(j.app))
    j.click(label)
    # The name's menu (the name, greyed, then Logout) holds the keyboard
    # while it shows; its popup is not reached over AT-SPI.
    check(until(lambda: set(j.windows_of(j.app)) - before, WAIT, 0.3) is not None, "the name's menu opens")
    j.desktop.xdotool("key", "--delay", 300, "Down", "Return")
    check(j.at.wait_named("Login", "push button") is not None, "the login form is back")
    # The tree hides with its page: its items are counted showing or not.
    check(until(lambda: not _tree_names(j, tree, showing=False), WAIT, 1) is not None, "the account tree empties")


def account(j):
    tab = j.at.wait_named("WAN", "page tab")
    check(tab is not None, "the account tab shows")
    j.at.press(tab)
    # A journey before may have left the program signed in (login_ptz does).
    page = until(lambda: ((j.at.named("Create Account", "label") and "form") or
                          (j.at.named("Account cameras") and "tree")), WAIT, 0.5)
    check(page is not None, "the account tab shows the login form or the account tree")
    if page == "tree":
        print("  signed in before: %s signs out" % j.account[0], flush=True)
        sign_out(j, j.at.named("Account cameras"), j.account[0])
    register(j)
    tree = sign_in(j)
    change_passwords(j)
    add_and_rename(j, tree)
    sign_out(j, tree)
    # The journeys after it find the cameras in the LAN tree.
    lan = j.at.wait_named("LAN", "page tab")
    check(lan is not None and j.at.press(lan) and j.at.wait_named("LAN cameras") is not None, "the LAN tab shows again")


def passwords_unprinted(j):
    """Once the program has ended: its standard output and error hold none
    of the passwords typed in the run (and none a journey listed in
    j.secrets)."""
    check(j.app.proc.poll() is not None and until(lambda: j.app.ended, WAIT, 0.2),
          "the program has ended and its output is read")
    with open(j.err, errors="replace") as f:
        printed = "\n".join(j.app.lines(lambda l: True)) + "\n" + f.read()
    secrets = PASSWORDS + [ACCESS_PASSWORD, j.account[1]] + list(getattr(j, "secrets", ()))
    leaked = [p for p in secrets if p in printed]
    check(not leaked, "the program's standard output and error (%d bytes) hold none of the %d passwords %s" %
          (len(printed), len(secrets), leaked))
