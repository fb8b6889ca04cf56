"""Journey "record": "Record audio and video" set in the preferences dialog,
a tile listened to and recorded for some seconds, the AVI checked by ffprobe
and ffmpeg, and Video Search listing it for its camera and time.

record(j) takes the running journeys object (j.at, j.desktop, j.click, ...).
"""
import json
import os
import subprocess
import sys
import time

from e2e_harness import WAIT, Failed, check, until

AUDIO_AND_VIDEO = "Record audio and video"
VIDEO_ONLY = "Record video only"
# Enough for a few key frames of the still at 1280x720.
RECORDED_BYTES = 150 * 1024
RECORD_SECONDS = 5
# A checkable button shows as a check box.
BUTTON_ROLES = ("push button", "toggle button", "check box")


# The camera this journey records (an H.264 one), where the setting has it.
CAMERA = "cam4"


def camera_id(j):
    """The camera this journey records: CAMERA, or else the setting's first."""
    return CAMERA if CAMERA in j.cameras else list(j.cameras)[0]


def checked(j, o):
    """True or False; None when the program does not answer."""
    try:
        o.clear_cache()
        return bool(o.getState().contains(j.at.at.STATE_CHECKED))
    except Exception:
        return None


def enabled(j, o):
    try:
        return o.getState().contains(j.at.at.STATE_ENABLED)
    except Exception:
        return False


def top_button(j, name):
    """The showing push button of that name nearest the top of the screen
    (the main window's top bar and its lower panel share some names)."""
    found = []

    # Placed while found: a button that goes away under the walk drops out
    # of it instead of failing the step.
    def test(o):
        if o.name == name and o.getRoleName() == "push button" and j.at.showing(o):
            found.append((j.at.centre(o)[1], o))
        return False
    j.at.find(test)
    return min(found, key=lambda f: f[0])[1] if found else None


def panel_button(j, name):
    """The main window's push button of that name. A tile's tool buttons
    share the names but show only under the mouse, left of the panel."""
    found = []

    def test(o):
        if o.name == name and o.getRoleName() in BUTTON_ROLES and j.at.showing(o):
            found.append((j.at.centre(o)[0], o))
        return False
    j.at.find(test)
    return max(found, key=lambda f: f[0])[1] if found else None


def dismiss_alerts(j):
    """Under heavy load a video interruption raises a message box that keeps
    the main window from input; the four-camera runner closes it."""
    dismiss = getattr(sys.modules.get("__main__"), "dismiss_alerts", None)
    if dismiss:
        dismiss(j)


def open_dialog(j, button, title):
    """Clicks the button until the dialog of that title shows; the dialog."""
    def opened():
        box = until(lambda: j.at.window(lambda o: o.name == title and o.getRoleName() == "dialog" and
                                        j.at.showing(o)), 10, 0.5)
        if box is None:
            dismiss_alerts(j)
            j.click(button)
        return box
    j.click(button)
    return until(opened, WAIT * 2, 0)


def within(j, root, test):
    return j.at.find(lambda o: test(o) and j.at.showing(o), root)


def set_preference(j):
    setting = until(lambda: top_button(j, "Setting"), WAIT, 0.5)
    check(setting is not None, "the Setting button shows")
    prefs = open_dialog(j, setting, "Preferences")
    check(prefs is not None, "the preferences dialog opens")
    page = until(lambda: within(j, prefs, lambda o: o.name == "Monitor" and o.getRoleName() == "list item"), WAIT, 0.5)
    check(page is not None, "the preferences list the Monitor page")
    j.click(page)
    both = until(lambda: within(j, prefs, lambda o: o.name == AUDIO_AND_VIDEO and o.getRoleName() == "check box"),
                 WAIT, 0.5)
    check(both is not None, "the Monitor page shows \"%s\"" % AUDIO_AND_VIDEO)
    if checked(j, both):
        # Set already (by an earlier run of the dialog): the other choice
        # first, so that this run of the dialog sets it again.
        only = within(j, prefs, lambda o: o.name == VIDEO_ONLY and o.getRoleName() == "check box")
        check(only is not None, "the Monitor page shows \"%s\"" % VIDEO_ONLY)
        j.click(only)
        check(until(lambda: not checked(j, both), WAIT, 0.2), "\"%s\" clears the other choice" % VIDEO_ONLY)
    j.click(both)
    check(until(lambda: checked(j, both), WAIT, 0.2), "\"%s\" is checked" % AUDIO_AND_VIDEO)
    ok = within(j, prefs, lambda o: o.name == "Ok" and o.getRoleName() == "push button")
    check(ok is not None and until(lambda: enabled(j, ok), WAIT, 0.2), "the Ok button is enabled")
    j.click(ok)
    check(until(lambda: not j.at.showing(prefs), WAIT, 0.5), "Ok closes the preferences dialog")
    check(until(lambda: j.stored("PAGE1_RecordSetting") == "true", WAIT, 0.5),
          "the settings store \"%s\"" % AUDIO_AND_VIDEO)


def open_camera(j, devid):
    """Opens the camera in a tile, or selects its tile when it plays already
    (a double-click on a playing camera selects its tile)."""
    check(j.at.wait_named("LAN cameras") is not None, "the LAN tree shows")
    item = j.lan_item(devid)
    check(item is not None, "%s appears in the LAN tree" % devid)
    return item


def avis(folder):
    try:
        return {name for name in os.listdir(folder) if name.endswith(".avi")}
    except OSError:
        return set()


def press_until(j, button, state, what, seconds=WAIT * 2, before=None):
    """Clicks a toggle until it shows `state`; a press the program refuses
    (the tile not playing yet) leaves it as it was. Under load the program
    may not answer the accessibility bus for a while: that is retried."""
    started = time.monotonic()
    deadline = started + seconds
    tries = 0
    while time.monotonic() < deadline:
        try:
            if checked(j, button) == state:
                print("  (%s %s after %.1f s)" % (button.name, "on" if state else "off", time.monotonic() - started),
                      flush=True)
                return True
            if tries:
                print("  (%s: press %d)" % (button.name, tries + 1), flush=True)
                dismiss_alerts(j)
            tries += 1
            if before:
                before()
            j.click(button)
        except Exception as error:  # no answer in time
            print("  (retried: %s)" % str(error)[:80], flush=True)
            continue
        until(lambda: checked(j, button) == state, 10, 0.2)
    raise Failed(what)


def ffprobe(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-count_packets", "-show_entries",
                          "stream=codec_type,codec_name,width,height,nb_read_packets", "-of", "json", path],
                         capture_output=True, text=True)
    try:
        return json.loads(out.stdout).get("streams", [])
    except ValueError:
        return []


def check_file(path):
    streams = ffprobe(path)
    print("  %s: %s" % (os.path.basename(path), streams), flush=True)
    video = [s for s in streams if s.get("codec_type") == "video"]
    audio = [s for s in streams if s.get("codec_type") == "audio"]
    check(len(video) == 1 and video[0].get("codec_name") == "h264" and
          (video[0].get("width"), video[0].get("height")) == (1280, 720),
          "ffprobe reads the recording's video as h264 1280x720")
    check(len(audio) == 1 and int(audio[0].get("nb_read_packets") or 0) > 0,
          "the recording has an audio stream with sound in it")
    decode = subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", path, "-f", "null", "-"],
                            capture_output=True, text=True)
    check(decode.returncode == 0 and not decode.stderr.strip(),
          "ffmpeg decodes the recording without a word (%s)" % decode.stderr.strip()[:200])


def step_year(j, editor, *keys):
    """Years up or down in a date editor: a click on its year (the left
    section), then the keys (Up, Down)."""
    _, y = j.at.centre(editor)
    box = editor.queryComponent().getExtents(j.at.at.DESKTOP_COORDS)
    j.desktop.xdotool("mousemove", "--sync", box.x + 8, y)
    j.desktop.xdotool("click", 1)
    j.desktop.xdotool("key", "--delay", 100, *keys)


def listed(j, box, field, devid, name):
    """Searches the Record tab for a camera; the rows naming the file, None
    while the program does not answer. A press over AT-SPI clicks the
    button a moment later: the rows may be the last search's."""
    def typed():
        if j.at.text(field) != devid and not j.at.set_text(field, devid):
            # Under load the accessibility call may time out: typed as a user does.
            j.click(field)
            j.desktop.xdotool("key", "ctrl+a")
            j.desktop.xdotool("type", devid)
        return until(lambda: j.at.text(field) == devid, 5, 0.2)
    button = within(j, box, lambda o: o.name == "Search" and o.getRoleName() == "push button")
    table = within(j, box, lambda o: o.getRoleName() == "table")
    if button is None or table is None or not typed():
        return None
    try:
        j.at.press(button)
        return [r for r in j.at.table_rows(table) if r and r[-1] == name]
    except Exception:
        return None


def video_search(j, devid, name):
    button = until(lambda: top_button(j, "Video Search"), WAIT, 0.5)
    check(button is not None, "the Video Search button shows")
    box = open_dialog(j, button, "Video Search")
    check(box is not None, "the Video Search dialog opens")
    group = within(j, box, lambda o: o.name == "The specified time")
    check(group is not None, "Video Search shows \"The specified time\"")
    if not checked(j, group):
        # A checkable group box is checked by a click on its title's box.
        extents = group.queryComponent().getExtents(j.at.at.DESKTOP_COORDS)
        j.desktop.xdotool("mousemove", "--sync", extents.x + 10, extents.y + 8)
        j.desktop.xdotool("click", 1)
    check(until(lambda: checked(j, group), WAIT, 0.5), "\"The specified time\" is checked")
    # The group's editors, made while it was unchecked, show over AT-SPI as
    # nameless fillers without text: they are told by their place in its grid
    # (start date, start time / end date, end time, each right of its label)
    # and set with the keyboard. They open at the dialog's day and time (to
    # the minute they show, near the recording's start): the range is widened
    # by a year each way.
    cells = []
    j.at.find(lambda o: o.getRoleName() == "filler" and j.at.showing(o) and cells.append(o) and False, group)
    places = sorted(cells, key=lambda o: (j.at.centre(o)[1], j.at.centre(o)[0]))
    check(len(places) == 8, "Video Search shows its labels and time editors (%d)" % len(places))
    start_date, end_date = places[1], places[5]
    field = within(j, box, lambda o: o.getRoleName() == "text")
    check(field is not None, "Video Search shows its camera field")

    # A year back to a year on: listed for its camera, not for another one.
    # A check that it is not listed follows one that it is: a late result
    # cannot pass for it.
    step_year(j, start_date, "Down")
    step_year(j, end_date, "Up")

    # A read that straddles the search's refill gets the cells of the rows it
    # replaced as empty: the search is made again until a whole row shows.
    def found():
        seen = []

        def whole():
            rows = listed(j, box, field, devid, name)
            seen.append(rows)
            return [r for r in rows or [] if r[0] == devid]
        check(until(whole, WAIT, 1), "Video Search lists %s for %s (last read: %s)" % (name, devid, seen[-1]))
    found()
    check(until(lambda: listed(j, box, field, devid + "x", name) == [], WAIT, 1) is not None,
          "a search for another camera does not list it")
    found()
    # A range that ends a year back does not list it.
    step_year(j, end_date, "Down", "Down")
    check(until(lambda: listed(j, box, field, devid, name) == [], WAIT, 1) is not None,
          "a range that ends before the recording does not list it")
    j.desktop.xdotool("key", "Escape")
    check(until(lambda: not j.at.showing(box), WAIT, 0.5), "Escape closes Video Search")


def record(j):
    set_preference(j)
    folder = j.stored("PAGE1_CRFolder")
    check(folder != "", "the recording folder is set (%s)" % folder)
    devid = camera_id(j)
    item = open_camera(j, devid)
    j.click(item, 2)
    recorder = until(lambda: panel_button(j, "Record"), WAIT, 0.5)
    listen = until(lambda: panel_button(j, "Listen"), WAIT, 0.5)
    check(recorder is not None and listen is not None, "the Record and Listen buttons show")
    # Sound reaches the recorder from the tile listened to.
    press_until(j, listen, True, "the camera's tile is listened to", before=lambda: j.click(item, 2))
    had = avis(folder)
    press_until(j, recorder, True, "the camera's tile records", before=lambda: j.click(item, 2))
    made = until(lambda: avis(folder) - had, WAIT, 0.5)
    check(made is not None and len(made) == 1, "recording makes one AVI file in %s (%s)" % (folder, made))
    name = made.pop()
    path = os.path.join(folder, name)
    check(name.startswith(devid + "_"), "the file is named after its camera (%s)" % name)
    started = time.monotonic()
    until(lambda: os.path.getsize(path) >= RECORDED_BYTES and time.monotonic() - started >= RECORD_SECONDS,
          WAIT * 2, 0.5)
    print("  recorded %d bytes in %.1f s" % (os.path.getsize(path), time.monotonic() - started), flush=True)
    stopping = time.monotonic()
    press_until(j, recorder, False, "a second press stops the recording")
    press_until(j, listen, False, "a second press stops listening")
    print("  stopped in %.1f s" % (time.monotonic() - stopping), flush=True)
    check(avis(folder) - had == {name}, "stopping makes no further file")
    check_file(path)
    video_search(j, devid, name)
