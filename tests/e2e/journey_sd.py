"""SD download: the camera with an SD card is opened in the SD download
dialog from its LAN tree menu; both recordings are listed, selected with
"select all" and downloaded into a folder typed into the dialog, waiting on
each row's progress. Each AVI decodes to the same frames as its recording
(framemd5 of the video stream), VYSDDownload holds both with flag 1 and the
received size, and Video Search's Download tab lists them."""
import os
import subprocess

from e2e_harness import WAIT, Failed, check, frame_hashes, until

DOWNLOAD_WAIT = 240
DONE = "Download success"


def card_time(name):
    """yyyyMMddhhmmss as the program shows it."""
    return "%s/%s/%s %s:%s:%s" % (name[6:8], name[4:6], name[0:4], name[8:10], name[10:12], name[12:14])


def role_in(j, root, role, name=None):
    return j.at.find(lambda o: o.getRoleName() == role and (name is None or o.name == name) and j.at.showing(o),
                     root)


def wait_dialog(j, title, seconds=WAIT):
    return until(lambda: j.at.window(lambda o: o.getRoleName() == "dialog" and o.name == title and j.at.showing(o)),
                 seconds, 0.5)


def close_dialog(j, title):
    """Closes the dialog as its window's close button does."""
    pattern = "^%s$" % title.replace("(", r"\(").replace(")", r"\)")
    try:
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern], env=j.desktop.env(),
                             capture_output=True, text=True, timeout=WAIT).stdout.split()
    except subprocess.TimeoutExpired:
        ids = []
    for window in ids:
        j.desktop.close_window(int(window))
    check(until(lambda: wait_dialog_gone(j, title), WAIT, 0.5), "the dialog \"%s\" closes" % title)


def wait_dialog_gone(j, title):
    return j.at.window(lambda o: o.getRoleName() == "dialog" and o.name == title and j.at.showing(o)) is None


def open_sd_download(j, item, title):
    """Right-clicks the camera's tree item and picks "SD Card Download" with
    the keyboard: five entries up from the bottom of the menu of an online
    camera (Refresh, Restore the default setting, Camera Restart, Alarm
    Settings, then it; separators are skipped). Retried, as a click may land
    while the tree is being refilled. The dialog, or None."""
    for _ in range(3):
        x, y = j.at.centre(item)
        if j.desktop.popup_menu(x, y, j.app.proc.pid, 20):
            j.desktop.xdotool("key", "--delay", 150, "Up", "Up", "Up", "Up", "Up", "Return")
            dialog = wait_dialog(j, title)
            if dialog is not None:
                return dialog
        j.desktop.xdotool("key", "Escape")
    return None


def sd_download(j):
    camera = next((c for c in j.cameras.values() if c.sd), None)
    check(camera is not None, "a camera holds an SD card")
    names = [os.path.splitext(os.path.basename(p))[0] for p in camera.sd]
    sources = dict(zip(names, camera.sd))
    item = j.lan_item(camera.devid)
    check(item is not None, "%s appears in the LAN tree" % camera.devid)
    title = "SD Card Download (%s)" % camera.devid
    dialog = open_sd_download(j, item, title)
    check(dialog is not None, "the tree menu's \"SD Card Download\" opens its dialog")

    # Both recordings listed, with the card time their names carry.
    table = until(lambda: role_in(j, dialog, "table"), WAIT, 0.5)
    check(table is not None, "the dialog shows its file table")
    listed = until(lambda: (lambda rows: rows if sorted(r[2] for r in rows) == sorted(n + ".vyv" for n in names)
                            else None)(j.at.table_rows(table)), WAIT, 1)
    check(listed is not None, "both recordings are listed (%s)" % j.at.table_rows(table))
    rows = {r[2][:-len(".vyv")]: i for i, r in enumerate(listed)}
    for name in names:
        check(listed[rows[name]][1] == card_time(name) and listed[rows[name]][4] == "Downloadable",
              "%s: listed as %s" % (name, listed[rows[name]]))

    # The folder typed in is kept when the field loses focus.
    folder = os.path.join(j.workdir, "sd", "Download")
    os.makedirs(folder, exist_ok=True)
    field = role_in(j, dialog, "text")
    check(field is not None, "the download folder field shows")
    j.click(field)
    check(j.at.set_text(field, folder), "the download folder is typed in")
    select_all = role_in(j, dialog, "check box", "select all")
    check(select_all is not None, "the dialog has \"select all\"")

    def all_selected():
        try:
            if not select_all.getState().contains(j.at.at.STATE_CHECKED):
                j.click(select_all)
            return select_all.getState().contains(j.at.at.STATE_CHECKED)
        except Exception:  # under load the program may not answer in time: asked again
            return False
    check(until(all_selected, WAIT, 2), "\"select all\" selects both files")
    button = role_in(j, dialog, "push button", "Download")
    check(button is not None, "the dialog has its Download button")
    j.click(button)

    # Each row shows the transfer in its state column until it succeeds.
    states = set()

    def finished():
        # A table being redrawn was seen to answer with rows cut short.
        now = [r[4] if len(r) > 4 else None for r in j.at.table_rows(table)]
        states.update(s for s in now if s)
        bad = [s for s in now if s and (s == "Download failed" or s.startswith("Downloaded ("))]
        if bad:
            raise Failed("a download ends unfinished: %s" % bad)
        return len(now) == len(names) and all(s == DONE for s in now)
    check(until(finished, DOWNLOAD_WAIT, 0.3), "both files download (states seen: %s)" % sorted(states))
    print("  states seen: %s" % sorted(states), flush=True)
    close_dialog(j, title)

    # The AVIs hold the recordings' pictures.
    for name in names:
        avi = os.path.join(folder, "%s_%s.avi" % (camera.devid, name))
        check(os.path.isfile(avi), "%s is written" % os.path.basename(avi))
        want = frame_hashes(sources[name], "h264")
        got = frame_hashes(avi)
        check(want and got == want, "%s: its %d pictures equal the recording's %d (framemd5)" %
              (os.path.basename(avi), len(got), len(want)))

    # The program's record of the downloads.
    dbs = [os.path.join(d, f) for d, _, fs in os.walk(j.data_folder()) for f in fs if f == "VYSDDownloadSqlite.db"]
    check(len(dbs) == 1, "the program keeps one SD download database (%s)" % dbs)
    out = subprocess.run(["sqlite3", "-separator", "|", dbs[0], "SELECT id, begin, size, path, flag FROM VYSDDownload"],
                         capture_output=True, text=True).stdout.split("\n")
    rows_db = sorted(line.split("|") for line in out if line)
    want_db = sorted([camera.devid, name, str(os.path.getsize(sources[name])),
                      os.path.join(folder, "%s_%s.avi" % (camera.devid, name)), "1"] for name in names)
    check(rows_db == want_db, "VYSDDownload holds both with flag 1 and their sizes: %s" % rows_db)

    # Video Search lists them on its Download tab.
    search = j.at.wait_named("Video Search", "push button")
    check(search is not None, "the Video Search button shows")
    # A click was seen lost on two loaded cores: clicked again while no dialog shows.
    def opened():
        dialog = wait_dialog(j, "Video Search", 10)
        if dialog is None:
            j.click(search)
        return dialog
    j.click(search)
    found = until(opened, WAIT * 2, 0)
    check(found is not None, "Video Search opens")
    tab = until(lambda: role_in(j, found, "page tab", "Download"), WAIT, 0.5)
    check(tab is not None, "Video Search has its Download tab")
    j.click(tab)
    want_vs = sorted([camera.devid, card_time(name), "%.1f" % (os.path.getsize(sources[name]) / 1048576.0),
                      "%s_%s.avi" % (camera.devid, name), "YES"] for name in names)

    tables = []

    def download_tab():
        # The tab's table is told by its rows: the other tab's stays on the tree.
        del tables[:]
        return j.at.find(lambda o: o.getRoleName() == "table" and
                         tables.append(j.at.table_rows(o)) is None and sorted(tables[-1]) == want_vs, found)
    check(until(download_tab, WAIT, 1), "the Download tab lists both files: %s" % tables)
    close_dialog(j, "Video Search")
