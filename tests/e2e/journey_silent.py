"""A camera that does not answer: its Alarm Settings are asked for from the
LAN tree while the camera is told to stay silent. The status line says what
is awaited; when the program's wait for the answer runs out, one message
says that the camera did not answer and no dialog opens. Answering again,
the camera's alarm settings open as before."""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import WAIT, check, until  # noqa: E402
from journey_settings import button, closed, dialog, dismiss, menu_dialog, tree_menu  # noqa: E402

CAMERA = "cam3"  # neither the SD camera nor the settings journey's
ANSWER_WAIT = 30  # seconds the program waits for a settings answer
ALARM_SETTINGS = 4  # the tree menu's entry, counted from the bottom


def status_line(j, text):
    """The showing label that says `text`, or None."""
    return j.at.find(lambda o: o.getRoleName() == "label" and o.name == text and j.at.showing(o))


def unanswered_settings(j):
    devid = CAMERA if CAMERA in j.cameras else sorted(j.cameras)[0]
    camera = j.cameras[devid].process
    mark = camera.mark()
    camera.send("silent")
    camera.expect("SILENT", "%s stops answering" % devid, WAIT, mark)
    try:
        asked = time.monotonic()
        tree_menu(j, devid, ALARM_SETTINGS)
        camera.expect("MAILFTP SILENT 207", "%s is asked for its alarm settings and says nothing" % devid, WAIT, mark)
        waiting = "Waiting for the alarm settings of camera %s..." % devid
        check(until(lambda: status_line(j, waiting), WAIT, 0.5) is not None, "the status line says %r" % waiting)
        # The message comes once the wait has run out, not before.
        dismiss(j, "The camera %s did not answer." % devid)
        waited = time.monotonic() - asked
        print("  the message came %.0f s after the request" % waited, flush=True)
        check(waited >= ANSWER_WAIT - 2, "the program waited its %d s (%.0f s)" % (ANSWER_WAIT, waited))
        check(dialog(j, "Alarm Settings", 1) is None, "no alarm settings dialog opens")
        check(until(lambda: status_line(j, waiting) is None, WAIT, 0.5) is not None,
              "the status line no longer says %r" % waiting)
    finally:
        camera.send("answer")
    camera.expect("ANSWERING", "%s answers again" % devid, WAIT, mark)
    box = menu_dialog(j, devid, ALARM_SETTINGS, "Alarm Settings", "answered, the alarm settings open")
    button(j, box, "Cancel")
    check(closed(j, box), "Cancel closes the alarm settings")
