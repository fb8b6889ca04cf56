"""Settings round trip: each settings dialog of one camera is filled in as a
user does, the camera is checked to have received the exact values, and the
dialog opened again shows them."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import WAIT, WIFI_NETWORKS, Failed, check, until  # noqa: E402,F401

CAMERA = "cam4"  # not the SD camera, not the first one issue 38's journeys use


def wire(key, value):
    """An item of a camera message as the client API encodes it (numbers as
    texts)."""
    value = str(value)
    return "%d:%s%d:%s" % (len(key), key, len(value.encode()), value)


def windows(j):
    """How many windows of the program show; xdotool's search was seen to hang
    under load, so it is asked again."""
    for _ in range(10):
        try:
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(j.app.proc.pid)],
                                 env=j.desktop.env(), capture_output=True, text=True, timeout=10)
            return len(out.stdout.split())
        except subprocess.TimeoutExpired:
            continue
    raise Failed("xdotool cannot list the program's windows")


def tree_menu(j, devid, ups):
    """Right-clicks the camera in the LAN tree and picks the entry `ups`
    from the bottom (popup menus are out of AT-SPI's reach; the entries
    counted are never disabled for an online camera)."""
    def where():
        # A refresh of the tree may drop the item found a moment ago.
        try:
            item = j.lan_item(devid, 5)
            return item is not None and j.at.centre(item)
        except Exception:
            return None
    place = until(where, WAIT, 0.5)
    check(bool(place), "%s is in the LAN tree" % devid)
    before = windows(j)
    x, y = place
    j.desktop.xdotool("mousemove", "--sync", x, y)
    j.desktop.xdotool("click", 1)
    j.desktop.xdotool("click", 3)
    check(until(lambda: windows(j) > before, WAIT, 0.3), "the tree menu opens")
    # Off the menu, so that no entry is hovered.
    j.desktop.xdotool("mousemove", "--sync", 5, 5)
    j.desktop.xdotool("key", "--delay", 150, *(["Up"] * ups + ["Return"]))


def dialog(j, title, seconds=WAIT):
    return until(lambda: j.at.window(lambda o: o.getRoleName() == "dialog" and (o.name or "").startswith(title) and
                                     j.at.showing(o)), seconds, 0.5)


def menu_dialog(j, devid, ups, title, what):
    """The dialog the tree menu's entry `ups` from the bottom opens. Under
    load a key press was seen lost and another entry's dialog opened: that
    one is closed and the menu asked again."""
    deadline = time.monotonic() + WAIT * 3
    while time.monotonic() < deadline:
        tree_menu(j, devid, ups)
        box = dialog(j, title, 15)
        if box is not None:
            return box
        j.desktop.xdotool("key", "Escape")  # whatever opened instead
        until(lambda: windows(j) == 1, WAIT, 0.5)
    raise Failed(what)


def pick(j, combo, text):
    """Sets a combo box to the item `text` with the mouse wheel over it: no
    popup list (out of AT-SPI's reach, and keys sent before it grabs them
    would press the dialog's default button)."""
    def offered():
        try:
            combo.clear_cache()
            for view in (combo.getChildAtIndex(i) for i in range(combo.childCount)):
                if view is not None and view.getRoleName() == "list":
                    names = [view.getChildAtIndex(i).name for i in range(view.childCount)]
                    return names if text in names else None
        except Exception:  # under load a read was seen to come back empty: asked again
            return None
    items = until(offered, WAIT, 0.5)
    check(items is not None, "the list offers %r" % text)
    b = combo.queryComponent().getExtents(j.at.at.DESKTOP_COORDS)
    j.desktop.xdotool("mousemove", "--sync", b.x + b.width // 2, b.y + b.height // 2)
    def current():
        try:
            combo.clear_cache()
            return combo.name
        except Exception:
            return None
    for _ in range(5):
        # Under load the name was seen to read empty for a while.
        now = until(lambda: (lambda name: name if name in items else None)(current()), 10, 0.3)
        steps = items.index(text) - (items.index(now) if now is not None else len(items))
        if steps == 0:
            break
        j.desktop.xdotool("click", "--repeat", abs(steps), "--delay", 80, 5 if steps > 0 else 4)
        until(lambda: showing(j, combo, text), 5, 0.3)
    check(until(lambda: showing(j, combo, text), WAIT, 0.3), "%r is picked" % text)


FIELDS = ("text", "password text", "combo box", "spin box")


def controls(j, box, roles):
    """(role, name, extents, object) of the showing labels and fields of a
    dialog in one walk that leaves out the item lists of combo boxes (a
    number combo holds 63 items: walking them for every field took minutes
    under load)."""
    found = []
    todo = [box]
    try:
        box.clear_cache()
        while todo:
            o = todo.pop(0)
            for i in range(o.childCount):
                c = o.getChildAtIndex(i)
                if c is None:
                    continue
                role = c.getRoleName()
                if (role == "label" or role in roles) and j.at.showing(c):
                    found.append((role, c.name, c.queryComponent().getExtents(j.at.at.DESKTOP_COORDS), c))
                if role not in ("combo box", "list"):
                    todo.append(c)
    except Exception:  # gone from the bus
        pass
    return found


def fields_of(j, box, labels, roles=FIELDS):
    """Label -> the field right of it on its row, or else the nearest one
    right under it (some forms put labels above their fields), or else the
    nearest one below and right of it (the WiFi form's network list sits a
    row under its label, past the label's column); None for a label with
    none of these."""
    found = controls(j, box, roles)
    marks = {name: e for role, name, e, _ in found if role == "label" and name in labels}
    fields = {}
    for label in labels:
        b = marks.get(label)
        if b is None:
            fields[label] = None
            continue
        row = b.y + b.height // 2
        right = [(e.x, o) for role, _, e, o in found if role in roles and e.x >= b.x + b.width and e.y <= row < e.y + e.height]
        under = [(e.y, o) for role, _, e, o in found if role in roles and e.y >= row and e.x <= b.x + b.width and
                 b.x <= e.x + e.width]
        below = [(e.y, o) for role, _, e, o in found if role in roles and e.y >= row and e.x >= b.x + b.width]
        near = right or under or below
        fields[label] = min(near, key=lambda p: p[0])[1] if near else None
    return fields


def control(j, box, role, name=None):
    """The first showing control of a role (and name) in a dialog."""
    return next((o for r, n, _, o in controls(j, box, (role,)) if r == role and (name is None or n == name)), None)


def field_of(j, box, label, roles=FIELDS):
    return fields_of(j, box, [label], roles)[label]


def fill(j, box, fields):
    """Types each value into the field of its label."""
    found = fields_of(j, box, list(fields))
    for label, value in fields.items():
        field = found[label]
        check(field is not None, "the dialog has the field %r" % label)
        if field.getRoleName() == "combo box":
            pick(j, field, value)
        else:
            typed = j.at.set_text(field, value)
            check(typed and until(lambda: showing(j, field, value), WAIT, 0.3),
                  "%r is typed into %r (%s, %r)" % (value, label, typed, j.at.text(field)))


def showing(j, field, value):
    """Whether a field shows the value; a password field tells nothing (the
    camera's copy is checked instead)."""
    try:
        return shows_value(j, field, value)
    except Exception:  # gone from the bus
        return False


def shows_value(j, field, value):
    if field.getRoleName() == "combo box":
        field.clear_cache()
        return field.name == value
    shown = j.at.text(field)
    if field.getRoleName() == "password text":
        return True
    return shown == value


def shown_text(j, field):
    try:
        return field.name if field.getRoleName() == "combo box" else j.at.text(field)
    except Exception:
        return None


def shows(j, box, fields, when="reopened"):
    found = fields_of(j, box, list(fields))
    for label, value in fields.items():
        def shown():
            if found[label] is not None and showing(j, found[label], value):
                return True
            # Under load a field was seen to answer nothing for a while: found again.
            found[label] = field_of(j, box, label)
            return found[label] is not None and showing(j, found[label], value)
        check(until(shown, WAIT, 0.5), "%s, %r shows %r (%r)" % (when, label, value, shown_text(j, found[label])))


def set_check(j, box, name, on):
    o = until(lambda: control(j, box, "check box", name), WAIT, 0.5)
    check(o is not None, "the dialog has the box %r" % name)
    o.clear_cache()
    if j.at.checked(o) != on:
        j.click(o)
    check(is_checked(j, box, name, on), "%r is %s" % (name, "checked" if on else "cleared"))


def is_checked(j, box, name, on):
    """Whether the box `name` comes to show the state `on` (AT-SPI caches states)."""
    o = until(lambda: control(j, box, "check box", name), WAIT, 0.5)

    def state():
        try:
            o.clear_cache()
            return j.at.checked(o) == on
        except Exception:
            return False
    return o is not None and until(state, WAIT, 0.3) is not None


def button(j, box, name):
    # Under load a walk was seen to miss a control: walked again.
    o = until(lambda: control(j, box, "push button", name), WAIT, 0.5)
    check(o is not None, "the dialog has the button %r" % name)
    j.click(o)


def closed(j, box):
    return until(lambda: not j.at.showing(box), WAIT, 0.3)


def command(lines, after, items, what):
    """The first message the camera took in after `after` that holds every item."""
    line = lines.wait_for("COMMAND", WAIT, after, lambda l: all(i in l for i in items))
    if line is None:
        for seen in lines.lines(lambda l: l.startswith("COMMAND"))[-3:]:
            print("  camera took in:", seen, flush=True)
    check(line is not None, "the camera receives %s (a COMMAND line holding %s)" % (what, " ".join(items)))
    return line


def alarm_email(j, devid, lines):
    fields = {"Receiver E-mail:": "watch@home.test", "Sender E-mail:": "%s@cams.test" % devid,
              "SMTP Server:": "smtp.cams.test", "SMTP Port:": "2525", "SMTP User:": "mailer",
              "SMTP Password:": "p=w;d", "Alarm Pictures:": "2", "Data Encryption:": "USE_TLS"}
    mark = lines.mark()
    box = menu_dialog(j, devid, 4, "Alarm Settings", "the alarm settings dialog opens")
    fill(j, box, fields)
    set_check(j, box, "Motion detection", True)
    set_check(j, box, "IO alarm output", True)
    button(j, box, "Ok")
    check(closed(j, box), "Ok closes the alarm settings")
    command(lines, mark, [wire("MainCmd", 236), wire("SubCmd", 207), wire("reEmail", "watch@home.test"),
                          wire("alertEmail", "%s@cams.test" % devid), wire("smtpServer", "smtp.cams.test"),
                          wire("Prot", 2525), wire("smtpUser", "mailer"), wire("Psw", "p=w;d"), wire("Count", 2),
                          wire("encrytype", 2), wire("sdmove", 0), wire("ioin", 1)], "the alarm e-mail settings")
    lines.expect("MAILFTP SET 207", "the camera stores them", WAIT, mark)
    box = menu_dialog(j, devid, 4, "Alarm Settings", "the alarm settings dialog opens again")
    shows(j, box, fields)
    check(is_checked(j, box, "Motion detection", True) and is_checked(j, box, "IO alarm output", True),
          "reopened, both boxes are checked")
    # The password shows as dots: a test mail sends what the dialog holds.
    mark = lines.mark()
    button(j, box, "Test")
    command(lines, mark, [wire("SubCmd", 207), wire("fuction", 1), wire("Psw", "p=w;d"), wire("smtpUser", "mailer")],
            "the reopened dialog's test request")
    button(j, box, "Cancel")
    check(closed(j, box), "Cancel closes the alarm settings")


def dismiss(j, text):
    """Closes the message box that says `text`."""
    def alert():
        return j.at.window(lambda o: o.getRoleName() == "alert" and j.at.showing(o) and
                           j.at.find(lambda t: t.name == text, o) is not None)
    box = until(alert, WAIT, 0.5)
    check(box is not None, "a message box says %r" % text)
    ok = j.at.find(lambda o: o.getRoleName() == "push button" and j.at.showing(o), box)
    j.click(ok)
    check(closed(j, box), "the message box closes")


def sd_ftp(j, devid, lines):
    ftp = {"Server": "ftp.cams.test", "Port": "2121", "User": "uploader", "Password": "f;t=p"}
    boxes = {"Video motion detection alarm recording": False, "External input alarm recording": True,
             "Start automatic recording": False, "Recording coverage automatically cycle": True,
             "Voice recording": False}
    mark = lines.mark()
    box = menu_dialog(j, devid, 6, "%s SD Card Configuration" % devid, "the SD card dialog opens")
    fill(j, box, ftp)
    # A stream the list cannot show stays as the camera's until the user
    # changes the list: both items are picked in turn.
    fill(j, box, {"Video Settings:": "Sub stream"})
    fill(j, box, {"Video Settings:": "Main stream"})
    for name, on in boxes.items():
        set_check(j, box, name, on)
    part = j.at.beside(box, "Video partition size(MB)", roles=("spin button",))
    check(part is not None, "the dialog has the partition size")
    part.queryValue().currentValue = 25
    check(until(lambda: spin(part) == 25, WAIT, 0.3), "the partition size is 25")
    button(j, box, "Apply")
    command(lines, mark, [wire("MainCmd", 236), wire("SubCmd", 235), wire("ftpserver", "ftp.cams.test"),
                          wire("Prot", 2121), wire("ftpuser", "uploader"), wire("Psw", "f;t=p")],
            "the FTP settings")
    command(lines, mark, [wire("MainCmd", 227), wire("MoveRec", 0), wire("OutMoveRec", 1), wire("AutoRec", 0),
                          wire("LoopWrite", 1), wire("Splite", 25), wire("sdAudioMux", 0), wire("SDRecQC", 1)],
            "the SD recording settings")
    lines.expect("MAILFTP SET 235", "the camera stores the FTP settings", WAIT, mark)
    lines.expect("SDPARAM SET", "the camera stores the recording settings", WAIT, mark)
    button(j, box, "Cancel")
    check(closed(j, box), "the SD card dialog closes")

    def open_sd():
        box = menu_dialog(j, devid, 6, "%s SD Card Configuration" % devid, "the SD card dialog opens again")
        return box
    # The recording settings come with the camera's next presence.
    box = reopened(j, open_sd, lambda box: spin(j.at.beside(box, "Video partition size(MB)",
                                                            roles=("spin button",))) == 25)
    shows(j, box, ftp)
    shows(j, box, {"Video Settings:": "Main stream"})
    for name, on in boxes.items():
        check(is_checked(j, box, name, on), "reopened, %r is %s" % (name, "checked" if on else "clear"))
    part = j.at.beside(box, "Video partition size(MB)", roles=("spin button",))
    check(part is not None and until(lambda: spin(part) == 25, WAIT, 0.3), "reopened, the partition size is 25")
    # The FTP password shows as dots: Apply sends what the dialog holds.
    mark = lines.mark()
    fill(j, box, {"Port": "2122"})
    button(j, box, "Apply")
    command(lines, mark, [wire("SubCmd", 235), wire("Prot", 2122), wire("Psw", "f;t=p")],
            "the reopened dialog's FTP settings")
    button(j, box, "Cancel")
    check(closed(j, box), "the SD card dialog closes")


def spin(o):
    try:
        o.clear_cache()
        return int(o.queryValue().currentValue)
    except Exception:
        return None


def stored_alias(j, devid):
    """The alias the program keeps in its settings file for a LAN camera."""
    section = None
    try:
        with open(j.settings_file(), errors="replace") as f:
            for line in f:
                line = line.rstrip("\n")
                if line.startswith("["):
                    section = line
                elif section == "[LanDataListAlias]" and line.partition("=")[0] == devid:
                    return line.partition("=")[2]
    except OSError:
        pass
    return None


def alias(j, devid):
    name = "Porch %s" % devid  # keeps the id: other journeys find the camera by it
    box = menu_dialog(j, devid, 8, "Change Camera Alias", "the alias dialog opens")
    fill(j, box, {"Camera Alias:": name})
    button(j, box, "Ok")
    check(closed(j, box), "Ok closes the alias dialog")
    check(until(lambda: j.lan_item(devid) is not None and (j.lan_item(devid).name or "").startswith(name + "\n"),
                WAIT, 0.5), "the LAN tree shows the alias")
    check(until(lambda: stored_alias(j, devid) == name, WAIT, 0.5), "the program keeps the alias (%s)" %
          stored_alias(j, devid))
    box = menu_dialog(j, devid, 8, "Change Camera Alias", "the alias dialog opens again")
    shows(j, box, {"Camera Alias:": name, "Camera ID:": devid})
    button(j, box, "Cancel")
    check(closed(j, box), "Cancel closes the alias dialog")


def reopened(j, open_dialog, ready):
    """The dialog opened again until it shows what the camera's next
    presence carries (ready(dialog)), or at the deadline (generous: on two
    starved cores a minute was seen to pass before it did)."""
    def shown(box):
        try:
            return ready(box)
        except Failed:  # a field not yet in reach
            return False
    deadline = time.monotonic() + WAIT * 4
    while True:
        box = open_dialog()
        if until(lambda: shown(box), 5, 0.5) or time.monotonic() > deadline:
            return box
        button(j, box, "Cancel")
        check(closed(j, box), "Cancel closes the dialog")


def network_dialog(j, devid):
    box = menu_dialog(j, devid, 7, "Configure Network %s" % devid, "the network dialog opens again")
    return box


def ip_parts(j, box, label):
    """The four part fields of an address editor, left to right (looked for
    again until they show: a dialog still being laid out had none beside
    its label), from one walk of the dialog that leaves out the combo boxes'
    item lists (two whole walks a read took most of a second)."""
    found, at = [], []

    def four():
        shown = controls(j, box, ("text",))
        marks = [e for role, name, e, _ in shown if role == "label" and name == label]
        if not marks:
            return False
        b = marks[0]
        at[:] = [b.x, b.y, b.width, b.height]
        row = b.y + b.height // 2
        found[:] = sorted(((e.x, o) for role, _, e, o in shown
                           if role == "text" and e.x >= b.x + b.width and e.y <= row < e.y + e.height),
                          key=lambda p: p[0])
        return len(found) == 4
    until(four, WAIT, 0.5)
    check(bool(at), "the dialog has the label %r" % label)
    check(len(found) == 4, "%r (at %s) has four parts (%d)" % (label, at, len(found)))
    return [o for _, o in found]


def set_ip(j, box, label, address):
    for field, value in zip(ip_parts(j, box, label), address.split(".")):
        check(j.at.set_text(field, value), "%s typed into %r" % (address, label))
    check(until(lambda: ip_of(j, box, label) == address, WAIT, 0.3), "%r reads %s" % (label, address))


def ip_of(j, box, label):
    return ".".join(j.at.text(f) or "" for f in ip_parts(j, box, label))


def wired(j, devid, lines, ip):
    addresses = {"IP Address:": ip, "Subnet Mask:": "255.255.255.0", "Gateway Address:": "10.77.0.1",
                 "Preferred DNS Servers:": "10.77.0.53"}
    mark = lines.mark()
    box = menu_dialog(j, devid, 7, "Configure Network %s" % devid, "the network dialog opens")
    fill(j, box, {"Configure IPv4:": "Fixed IP"})
    for label, address in addresses.items():
        set_ip(j, box, label, address)
    button(j, box, "Ok")
    check(closed(j, box), "Ok closes the network dialog")
    command(lines, mark, [wire("MainCmd", "NetConfig"), wire("bootproto", "static"), wire("Ip", ip),
                          wire("netmask", "255.255.255.0"), wire("netwet", "10.77.0.1"), wire("dns0", "10.77.0.53")],
            "the wired settings")
    verdict = lines.expect(("NETCHANGED", "IGNORED"), "the camera takes or leaves the wired settings", WAIT, mark)
    check(verdict == "NETCHANGED NetConfig", "the camera takes them (%s)" % verdict)
    box = reopened(j, lambda: network_dialog(j, devid), lambda box: ip_of(j, box, "Gateway Address:") == "10.77.0.1")
    for label, address in addresses.items():
        check(ip_of(j, box, label) == address, "reopened, %r shows %s" % (label, address))
    shows(j, box, {"Configure IPv4:": "Fixed IP"})
    button(j, box, "Cancel")
    check(closed(j, box), "Cancel closes the network dialog")


def scrambled(text):
    """A WiFi password as the program sends it."""
    return bytes(b ^ 0xA7 for b in text.encode())


def wifi(j, devid, lines):
    password = "wifi;pw=1"
    mark = lines.mark()
    box = menu_dialog(j, devid, 7, "Configure Network %s" % devid, "the network dialog opens")
    tab = j.at.find(lambda o: o.name == "WI-FI" and o.getRoleName() == "page tab" and j.at.showing(o), box)
    check(tab is not None, "the dialog has the WI-FI tab")
    j.click(tab)
    scan = until(lambda: j.at.find(lambda o: o.name == "Scan" and j.at.showing(o), box), WAIT, 0.5)
    check(scan is not None, "the WI-FI tab shows")
    j.click(scan)
    lines.expect("WIFISCAN", "the camera is asked for its networks", WAIT, mark)
    name = field_of(j, box, "Network name (SSID):", ("combo box",))
    check(name is not None, "the dialog has the network list")
    offered = []

    def listed():
        offered[:] = [c.name for c in j.at.find(lambda o: o.getRoleName() == "list", name) or []]
        return all(n[0] in offered for n in WIFI_NETWORKS)
    check(until(listed, WAIT, 0.5), "the scan lists the networks the camera was given: %s (offered: %s)" %
          ([n[0] for n in WIFI_NETWORKS], offered))
    fill(j, box, {"Network name (SSID):": "guest", "Wireless security type:": "WPA2-PSK",
                  "Data encryption(D):": "TKIP", "Password:": password, "Configure IPv4:": "DHCP"})
    button(j, box, "Ok")
    check(closed(j, box), "Ok closes the network dialog")
    dismiss(j, "WiFi configuration success, please unplug the network cable.")
    line = command(lines, mark, [wire("MainCmd", "700"), wire("isopen", 1), wire("wifisid", "guest"),
                                 wire("safetype", "wpa2"), wire("encrytype", "TKIP"), wire("bootproto", "dhcp")],
                   "the WiFi settings")
    sent = wire("wifipassword", "x" * len(password)).encode()[:-len(password)] + scrambled(password)
    check(sent in line.encode("utf-8", "surrogateescape"), "the password travels as the program scrambles it")
    verdict = lines.expect(("NETCHANGED", "IGNORED"), "the camera takes or leaves the WiFi settings", WAIT, mark)
    check(verdict == "NETCHANGED 700", "the camera takes them (%s)" % verdict)

    def open_wifi():
        box = network_dialog(j, devid)
        tab = j.at.find(lambda o: o.name == "WI-FI" and o.getRoleName() == "page tab" and j.at.showing(o), box)
        j.click(tab)
        check(until(lambda: field_of(j, box, "Network name (SSID):", ("combo box",)) is not None, WAIT, 0.5),
              "the WI-FI tab shows")
        return box
    box = reopened(j, open_wifi, lambda box: showing(j, field_of(j, box, "Network name (SSID):", ("combo box",)),
                                                     "guest"))
    shows(j, box, {"Network name (SSID):": "guest", "Wireless security type:": "WPA2-PSK",
                   "Data encryption(D):": "TKIP"})
    button(j, box, "Cancel")
    check(closed(j, box), "Cancel closes the network dialog")


# What cam4 describes of its picture (acceptance.py starts it with them), and
# what the dialog shows of it.
DESCRIBED = {"Reselution": 512, "sharpness": 10, "brightness": 20, "saturation": 30, "contrast": 40, "rate": 15,
             "bitrate": 5, "Sensitivity": 3, "ioin": 0, "frequency": 50, "ControlPT": 5, "hue": 12, "exposure": 14,
             "audioAlarm": 2, "ThermalAlarm": 1}
SHOWN = {"Sharpness:": "10", "Brightness:": "20", "Exposure:": "14", "Contrast:": "40", "Saturation:": "30",
         "Hue:": "12", "Resolution:": "640x480", "Frequency:": "PAL(50)", "Frame Rate:": "15",
         "Alarm sensitivity:": "3", "Audio alarm sensitivity:": "Low (>80dB)"}


def described():
    """The camera's --describe items."""
    return "".join("%s=%d;" % item for item in DESCRIBED.items())


def panel_button(j, name):
    """The tile panel's button `name`, below the LAN tree (the window's top
    bar has a "Setting" of its own)."""
    tree = j.at.wait_named("LAN cameras")
    check(tree is not None, "the LAN tree shows")

    def find():
        try:
            t = tree.queryComponent().getExtents(j.at.at.DESKTOP_COORDS)
            return j.at.find(lambda o: o.name == name and o.getRoleName() == "push button" and j.at.showing(o) and
                             o.queryComponent().getExtents(j.at.at.DESKTOP_COORDS).y >= t.y + t.height)
        except Exception:  # busy under load: asked again
            return None
    press = until(find, WAIT, 0.5)
    check(press is not None, "the panel's %s button shows" % name)
    return press


def tile_dialog(j, devid, button, title):
    """Selects the camera's tile (a double-click on its LAN item selects it
    when it plays, and opens it into the selected tile when not) and presses
    a panel button of the selected tile until its dialog opens."""
    press = panel_button(j, button)
    deadline = time.monotonic() + WAIT * 3
    while time.monotonic() < deadline:
        item = j.lan_item(devid)
        check(item is not None, "%s is in the LAN tree" % devid)
        try:
            j.click(item, 2)
            time.sleep(1)  # a single click would follow the double one
            j.click(press)
        except Exception:  # a tree refresh dropped the item, or the program was busy
            continue
        box = dialog(j, title, 15)
        if box is not None:
            return box
        j.desktop.xdotool("key", "Escape")  # whatever opened instead
    raise Failed("%r opens %r" % (button, title))


def slider_of(j, box):
    o = until(lambda: control(j, box, "slider"), WAIT, 0.5)
    check(o is not None, "the dialog has the data-rate slider")
    return o


def video_params(j, devid, lines):
    title = "Camera Properties(%s)" % devid
    box = tile_dialog(j, devid, "Setting", title)
    shows(j, box, SHOWN, "opened")
    check(until(lambda: spin(slider_of(j, box)) == 512, WAIT, 0.3), "the data rate shows 512")
    check(is_checked(j, box, "Body sensors to detect", False), "the body sensor shows off")
    changed = {"Sharpness:": "11", "Brightness:": "21", "Exposure:": "15", "Contrast:": "41", "Saturation:": "31",
               "Hue:": "13", "Resolution:": "1280x720", "Frequency:": "NTSC(60)", "Frame Rate:": "16",
               "Alarm sensitivity:": "5", "Audio alarm sensitivity:": "High (60dB~70dB)"}
    mark = lines.mark()
    fill(j, box, changed)
    slider = slider_of(j, box)
    slider.queryValue().currentValue = 1000
    check(until(lambda: spin(slider) == 1000, WAIT, 0.3), "the data rate is 1000")
    set_check(j, box, "Body sensors to detect", True)
    button(j, box, "Apply")
    sent = [(173, "devParam", 11), (172, "devParam", 13), (171, "devParam", 21), (169, "devParam", 15),
            (170, "devParam", 31), (168, "devParam", 41), (217, "Reselution", 9), (210, "devParam", 60),
            (111, "rate", 16), (110, "Reselution", 1000), (154, "Sensitivity", 5)]
    got = [command(lines, mark, [wire("MainCmd", code), wire(key, value), wire("ftN", "video.vbVideo.MPEG4")],
                   "video parameter %d" % code) for code, key, value in sent]
    taken = lines.lines(lambda l: l.startswith("COMMAND"))
    places = [taken.index(line) for line in got]
    check(places == sorted(places), "they come in the fixed order, whatever the order of the edits: %s" %
          [code for _, (code, _, _) in sorted(zip(places, sent))])
    command(lines, mark, [wire("MainCmd", 218), wire("SubCmd", 241), wire("devParam", 4)], "the audio alarm")
    command(lines, mark, [wire("MainCmd", 218), wire("SubCmd", 242), wire("devParam", 2)], "the body sensor")
    button(j, box, "Cancel")
    check(closed(j, box), "Cancel closes the camera properties")
    box = tile_dialog(j, devid, "Setting", title)
    # The client keeps what it sent, the alarms with the picture.
    shows(j, box, changed)
    check(until(lambda: spin(slider_of(j, box)) == 1000, WAIT, 0.3), "reopened, the data rate shows 1000")
    check(is_checked(j, box, "Body sensors to detect", True), "reopened, the body sensor shows on")
    button(j, box, "Cancel")
    check(closed(j, box), "Cancel closes the camera properties")


def token(x, y):
    """Two camera pixel coordinates packed as the program sends them."""
    return (x << 16) | y


def blue_at(j, x, y):
    """Whether the screen shows the areas' blue outline at x, y."""
    shot = os.path.join(j.workdir, "area.txt")
    if not j.desktop.screenshot(os.path.join(j.workdir, "area.png")):
        return False
    out = subprocess.run(["convert", os.path.join(j.workdir, "area.png"), "-crop", "1x1+%d+%d" % (x, y),
                          "-depth", "8", "txt:" + shot], capture_output=True)
    if out.returncode != 0:
        return False
    with open(shot) as f:
        pixel = f.read().split("(", 2)[-1].split(")")[0].split(",")
    r, g, b = (int(float(v)) for v in pixel[:3])
    return b >= 150 and r <= 80 and g <= 80


def motion_areas(j, devid, lines):
    """One area dragged out on the 1280x720 picture, shown halved: 640x360,
    centred in the dialog's 640x512 picture area."""
    title = "Area motion detection (%s)" % devid
    box = tile_dialog(j, devid, "Motion detection area", title)
    # The video parameters set the motion sensitivity the client keeps.
    shows(j, box, {"Alarm sensitivity": "5"}, "opened")
    b = box.queryComponent().getExtents(j.at.at.DESKTOP_COORDS)
    left, top = b.x, b.y + (512 - 360) // 2
    button(j, box, "New detection area")
    mark = lines.mark()
    j.desktop.xdotool("mousemove", "--sync", left + 50, top + 40)
    j.desktop.xdotool("mousedown", 1)
    for step in range(1, 5):
        j.desktop.xdotool("mousemove", "--sync", left + 50 + 50 * step, top + 40 + 25 * step)
    j.desktop.xdotool("mouseup", 1)
    fill(j, box, {"Alarm sensitivity": "7"})
    button(j, box, "Apply")
    command(lines, mark, [wire("MainCmd", 218), wire("SubCmd", 232), wire("index", 1),
                          wire("pointX0", token(100, 80)), wire("pointY0", token(2 * 249, 2 * 139)),
                          wire("Sensitivity", 7)], "the motion area")
    button(j, box, "Close")
    check(closed(j, box), "Close closes the motion areas")
    box = tile_dialog(j, devid, "Motion detection area", title)
    shows(j, box, {"Alarm sensitivity": "7"})
    b = box.queryComponent().getExtents(j.at.at.DESKTOP_COORDS)
    left, top = b.x, b.y + (512 - 360) // 2
    # The outline's outer half: the undimmed picture covers the inner one.
    check(until(lambda: blue_at(j, left + 49, top + 90) and blue_at(j, left + 150, top + 39), WAIT, 1),
          "reopened, the area's outline shows where it was drawn")
    check(not blue_at(j, left + 30, top + 90), "and not beside it")
    button(j, box, "Close")
    check(closed(j, box), "Close closes the motion areas")


def settings_round_trip(j):
    devid = CAMERA if CAMERA in j.cameras else sorted(j.cameras)[-1]
    camera = j.cameras[devid]
    lines = camera.process if hasattr(camera, "process") else camera
    # The passwords typed here must not show in the program's output either.
    j.__dict__.setdefault("secrets", []).extend(["p=w;d", "f;t=p", "wifi;pw=1"])
    video_params(j, devid, lines)
    motion_areas(j, devid, lines)
    alarm_email(j, devid, lines)
    sd_ftp(j, devid, lines)
    alias(j, devid)
    wired(j, devid, lines, camera.ip)
    wifi(j, devid, lines)
