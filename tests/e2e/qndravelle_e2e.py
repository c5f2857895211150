#!/usr/bin/python3
"""QNDravelle driven as a user drives it, through the accessibility bus (AT-SPI).

Each scenario runs the real program against the simulated printer, in a program folder
and a configuration folder of its own (the user's files are never touched):

  print    adds the sample drawings with the file dialog, chooses printer, owner, queue
           and settings, presses Print; the printer must have stored exactly the bytes
           that `qndv compose` makes of the same job, job identifier aside;
  cancel   sends a large drawing and presses Cancel while it uploads; no job may arrive,
           and no job file may be left in the program's temporary folder;
  refused  the printer refuses the login; the message boxes must say what `qndv send`
           says of the same refusal.
  options  opens Options, adds a printer with private print and an owner, changes an
           extension, applies: the files, the main window's lists and `qndv` all show
           the change; then prints as the new owner, chosen from the window's list.
  settings opens the printer-settings editor on "Standard", changes the paper cut, a pen
           width and the first stamp, saves the settings as "Site" and closes the editor; the file
           must be the one `qndv settings save-as` makes of the same edits, the window
           must choose "Site", and the job printed with it must carry the @PJL DEFAULT
           lines that `qndv compose -s Site` writes, differing from Standard's in the
           edits alone.

  settings-shots (no test) takes the pictures of the editor's tabs for the user guide.

Run it inside an X server and a D-Bus session, the X server outside, so that the
accessibility bus finds the display:

  xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session -- \\
      /usr/bin/python3 tests/e2e/qndravelle_e2e.py --scenario print --program-dir build/bin

The accessibility bus needs nothing started by hand: the first AT-SPI call (from this
script, or from Qt with QT_ACCESSIBILITY=1 and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) makes
the session bus activate at-spi-bus-launcher (org.a11y.Bus, package at-spi2-core), which
in turn activates at-spi2-registryd on the accessibility bus.

Files are added the way a user without a file manager adds them: "Add files...", the
paths typed into the file dialog's "File name" field, "Open". Every wait is bounded; a
failed run leaves a screenshot of the screen in the artefacts folder.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi

APP_NAME = "QN-Dravelle"
START_LIMIT = 60        # seconds for the program or the printer to come up
STEP_LIMIT = 30         # seconds for one step of the user's (a dialog, a message)
SEND_LIMIT = 120        # seconds for a whole send
# An upload long enough to press Cancel during it, even on loopback (a sparse file: it
# costs no disk until it is composed into the job file).
LARGE_PAYLOAD = 1024 * 1024 * 1024
PRINTER = "127.0.0.1"
OTHER_PRINTER = "plotter.invalid"  # a name that never resolves
OWNER = "E2E Drafting"
QUEUE = 3
SETTINGS = "Standard"
NEW_SETTINGS = "Site"
DISPLAY_TAKEN = 75      # exit status: the X server was not ours, run again


class Failure(Exception):
    pass


def wait_for(what, probe, limit=STEP_LIMIT, interval=0.1):
    """Calls probe() until it returns something true; that value, or Failure after limit."""
    end = time.monotonic() + limit
    while True:
        try:
            value = probe()
        except Exception:  # an object that went away while it was looked at
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("gave up waiting for " + what)
        time.sleep(interval)


# ---- the simulated printer -------------------------------------------------------------

class Printer:
    """tools/printer-sim on a free loopback port, its output collected as it comes."""

    def __init__(self, source_dir, storage, options):
        self.storage = storage
        self.lines = []
        self._lock = threading.Lock()
        self.process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(source_dir, "tools/printer-sim/printer-sim"),
             "--host", "127.0.0.1", "--port", "0", "--storage", storage] + options,
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        threading.Thread(target=self._read, daemon=True).start()
        try:
            first = wait_for("the simulated printer", lambda: self._first_line(), START_LIMIT)
            match = re.match(r"printer-sim listening on .*:(\d+)$", first)
            if not match:
                raise Failure("the simulated printer did not start: " + first)
        except BaseException:
            self.stop()
            raise
        self.port = match.group(1)

    def _read(self):
        for line in self.process.stdout:
            with self._lock:
                self.lines.append(line.rstrip("\n"))

    def _first_line(self):
        with self._lock:
            return self.lines[0] if self.lines else None

    def output(self):
        with self._lock:
            return list(self.lines)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


# ---- the program folder ----------------------------------------------------------------

class Installation:
    """A program folder of the run's own, given to the programs by QNDV_HOME: the data
    files as shipped (not the build's copies, which the user may have changed), with its
    own configuration, documents and temporary folders."""

    def __init__(self, root, program_dir, source_dir, port):
        self.program_dir = program_dir
        self.home = os.path.join(root, "program")
        self.tmp = os.path.join(root, "tmp")
        os.makedirs(self.tmp)
        shutil.copytree(os.path.join(source_dir, "data"), self.home,
                        ignore=shutil.ignore_patterns("CMakeLists.txt", "samples"))
        self.env = dict(os.environ,
                        QNDV_HOME=self.home + "/",
                        XDG_CONFIG_HOME=os.path.join(root, "config"),
                        HOME=os.path.join(root, "user"),
                        TMPDIR=self.tmp,
                        QNDV_FTP_PORT=port,
                        QT_ACCESSIBILITY="1",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        XDG_RUNTIME_DIR=os.path.join(root, "runtime"),
                        LC_ALL="C.UTF-8")
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.env.pop("QT_QPA_PLATFORM", None)
        os.makedirs(self.env["HOME"])
        self.qndv("install-key")
        # The printer is entered in the printer list as a user enters it, after another
        # one, which the window then shows first: the run must choose the printer.
        self.qndv("printers", "add", OTHER_PRINTER)
        self.qndv("printers", "add", PRINTER)

    def qndv(self, *args, check=True):
        result = subprocess.run([os.path.join(self.program_dir, "qndv")] + list(args),
                                env=self.env, capture_output=True, text=True, timeout=SEND_LIMIT)
        if check and result.returncode != 0:
            raise Failure("qndv %s failed: %s" % (" ".join(args), result.stderr))
        return result

    def job_files_left(self):
        left = []
        for folder, _, files in os.walk(self.tmp):
            left += [os.path.join(folder, f) for f in files]
        return left


# ---- the program, as the accessibility bus shows it ------------------------------------

def name_of(acc):
    try:
        return acc.name
    except Exception:
        return None


def role_of(acc):
    try:
        return acc.getRoleName()
    except Exception:
        return None


def descendants(root):
    """Every object below `root`, depth first. A window that closed may still be listed as
    a child for a moment, as nothing (None): it is passed over."""
    try:
        children = [root.getChildAtIndex(i) for i in range(root.childCount)]
    except Exception:
        return
    for child in children:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_all(root, role, name=None):
    return [a for a in descendants(root)
            if role_of(a) == role and (name is None or name_of(a) == name)]


def find(root, role, name=None):
    return next((a for a in descendants(root)
                 if role_of(a) == role and (name is None or name_of(a) == name)), None)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def enabled(acc):
    return acc.getState().contains(pyatspi.STATE_ENABLED)


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Toggle", "toggle"):
            action.doAction(i)
            return
    action.doAction(0)


def set_text(acc, value):
    if not acc.queryEditableText().setTextContents(value):
        raise Failure("could not type into " + repr(name_of(acc)))


class Program:
    def __init__(self, installation, log_path):
        self.log = open(log_path, "w")
        self.process = None
        try:
            self._start(installation)
        except BaseException:
            self.kill()  # never leave a program behind that the run cannot reach
            raise

    def _start(self, installation):
        for _ in range(3):
            self.process = subprocess.Popen(
                [os.path.join(installation.program_dir, "QNDravelle")], env=installation.env,
                stdout=self.log, stderr=subprocess.STDOUT)
            self.app = wait_for("QNDravelle on the accessibility bus", self._application,
                                START_LIMIT, 0.25)
            if self.app != DISPLAY_TAKEN:
                break
            time.sleep(1)
        else:
            # The display is not ours: another X server took its number at the same
            # moment (xvfb-run -a picks the first free one). The wrapper tries again.
            sys.exit(DISPLAY_TAKEN)
        self.window = wait_for("the main window",
                               lambda: find(self.app, "frame", APP_NAME), START_LIMIT)

    def _application(self):
        if self.process.poll() is not None:
            self.log.flush()
            with open(self.log.name) as f:
                if "could not connect to display" in f.read():
                    return DISPLAY_TAKEN
            raise SystemExit("QNDravelle ended at start with status %d" % self.process.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid and app.childCount:
                return app
        return None

    def control(self, role, name):
        return wait_for("%s \"%s\"" % (role, name), lambda: find(self.window, role, name))

    def labelled(self, label_text):
        """The control that a label names (combo boxes take their current text as their
        name, so they are found through their label, as a screen reader relates them)."""
        label = self.control("label", label_text)
        for relation in label.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
                return relation.getTarget(0)
        raise Failure("the label \"%s\" names no control" % label_text)

    def dialog(self, name=None, predicate=None, roles=("dialog",)):
        """A dialog window of the program, showing."""
        def probe():
            for role in roles:
                for d in find_all(self.app, role, name):
                    try:
                        if showing(d) and (predicate is None or predicate(d)):
                            return d
                    except Exception:  # a dialog closed since: look at the others
                        continue
            return None
        return wait_for("the dialog " + repr(name), probe)

    def messages_until_ready(self, begun=False, limit=SEND_LIMIT):
        """Reads and answers (OK) every message box until the window is ready for the next
        command (Print enabled, no box open); the boxes' texts in order."""
        texts = []
        if not begun:
            # Print takes its click a moment later; the send has begun once it is disabled.
            wait_for("the send to begin",
                     lambda: not enabled(self.control("push button", "Print")))
        end = time.monotonic() + limit
        while time.monotonic() < end:
            box = next((b for b in find_all(self.app, "alert") if showing(b)), None)
            if box is not None:
                texts.append(max(self.labels(box), key=len))
                self.answer(box)
            elif enabled(self.control("push button", "Print")):
                return texts
            time.sleep(0.1)
        raise Failure("gave up waiting for the send to end (messages so far: %r)" % texts)

    @staticmethod
    def labels(root):
        return [name_of(l) or "" for l in find_all(root, "label")]

    def answer(self, box, button="OK"):
        press(wait_for("the button " + button, lambda: find(box, "push button", button)))
        wait_for("the message box to close", lambda: not showing(box))

    def choose(self, combo, item_text):
        """Opens the drop-down list and clicks the item (the list's items offer no action
        that chooses them)."""
        item = wait_for("\"%s\" in the list" % item_text,
                        lambda: find(combo, "list item", item_text))
        combo.queryAction().doAction(0)  # ShowMenu
        box = wait_for("the open list", lambda: self._extents(item))
        pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2,
                                            "b1c")
        wait_for("\"%s\" chosen" % item_text, lambda: name_of(combo) == item_text)

    @staticmethod
    def _extents(acc):
        box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box if box.width > 0 and box.height > 0 else None

    def add_files(self, paths):
        press(self.control("push button", "Add files..."))
        dialog = self.dialog("Add files...")
        set_text(find(dialog, "text", "File name:"),
                 " ".join('"%s"' % p for p in paths))
        press(find(dialog, "push button", "Open"))
        wait_for("the file dialog to close", lambda: not showing(dialog))

    def status_text(self):
        bar = wait_for("the status bar", lambda: find(self.window, "status bar"))
        texts = [name_of(bar)] + [name_of(a) for a in pyatspi.findAllDescendants(bar, bool)]
        return " | ".join(t for t in texts if t)

    def job_list(self):
        """The job list's rows as the table shows them: (file name, format, copies)."""
        table = self.control("table", "Job list").queryTable()
        return [tuple(name_of(table.getAccessibleAt(r, c)) for c in range(table.nColumns))
                for r in range(table.nRows)]

    def set_destination(self, owner, queue, settings):
        self.choose(self.labelled("Printer"), PRINTER)
        owner_box = self.labelled("Owner")
        set_text(find(owner_box, "text"), owner)
        self.control("spin button", "Printer number").queryValue().currentValue = queue
        self.choose(self.labelled("Printer settings"), settings)

    def quit(self):
        """Closes the window as a user does and waits for the program to end."""
        if self.process.poll() is None:
            press(find(self.window, "menu item", "Quit"))
            try:
                self.process.wait(STEP_LIMIT)
            except subprocess.TimeoutExpired:
                raise Failure("QNDravelle did not end after Quit")
        return self.process.returncode

    def kill(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


# ---- the scenarios ---------------------------------------------------------------------

def job_id_free(data):
    """The job file with its job identifier (a GUID in the JOB NAME line) taken out."""
    match = re.search(rb'@PJL JOB NAME = "([^"]*)"', data)
    if not match:
        raise Failure("the job has no @PJL JOB NAME line")
    return data.replace(match.group(1), b"<job id>")


def model_code(installation):
    result = installation.qndv("status", PRINTER, "--json")
    match = re.search(r'"modelCode"\s*:\s*"([^"]*)"', result.stdout)
    if not match:
        raise Failure("qndv status told no model: " + result.stdout)
    return match.group(1)


def received_jobs(printer):
    return [l for l in printer.output() if l.startswith("received ")]


def scenario_print(run):
    samples = [os.path.join(run.source_dir, "data/samples", f)
               for f in ("floorplan.plt", "detail.tif")]
    program = run.start_program()
    program.set_destination(OWNER, QUEUE, SETTINGS)
    program.add_files(samples)
    rows = wait_for("the two drawings in the job list",
                    lambda: len(program.job_list()) == 2 and program.job_list())
    press(program.control("push button", "Print"))
    received = wait_for("the job at the printer", lambda: received_jobs(run.printer), SEND_LIMIT)
    run.say(received[0])
    # A send that went well says so in the status bar, and the window is ready again.
    wait_for("Print to be enabled again", lambda: enabled(program.control("push button", "Print")))
    run.say("status bar: " + program.status_text())

    # What qndv composes of the same job: the files in the order of the window's list.
    by_name = {os.path.basename(p): p for p in samples}
    ordered = [by_name[row[0]] for row in rows]
    expected_path = os.path.join(run.root, "expected.pjl")
    run.installation.qndv("compose", "-o", expected_path, "-s", SETTINGS, "-u", OWNER,
                          "--model", model_code(run.installation), *ordered)
    stored = os.path.join(run.printer.storage, "plt%02dp" % QUEUE,
                          os.path.basename(ordered[0]) + ".pjl")
    with open(stored, "rb") as f:
        got = f.read()
    with open(expected_path, "rb") as f:
        expected = f.read()
    if job_id_free(got) != job_id_free(expected):
        shutil.copy(stored, os.path.join(run.artifacts, "received.pjl"))
        shutil.copy(expected_path, os.path.join(run.artifacts, "expected.pjl"))
        raise Failure("the printer stored other bytes than qndv compose makes of the job "
                      "(both kept in %s)" % run.artifacts)
    if program.quit() != 0:
        raise Failure("QNDravelle ended with status %d" % program.process.returncode)


def scenario_cancel(run):
    large = os.path.join(run.root, "large.plt")
    with open(large, "wb") as f:
        f.truncate(LARGE_PAYLOAD)  # a sparse file: large to send, nothing to write
    program = run.start_program()
    program.set_destination(OWNER, QUEUE, SETTINGS)
    program.add_files([large])
    wait_for("the drawing in the job list", lambda: len(program.job_list()) == 1)
    press(program.control("push button", "Print"))

    def uploading(d):
        return any(t.startswith("Sending ") for t in program.labels(d))
    progress = program.dialog(APP_NAME, uploading)
    wait_for("bytes on their way", lambda: any(
        os.path.getsize(os.path.join(folder, f)) > 0
        for folder, _, files in os.walk(run.printer.storage) for f in files), SEND_LIMIT)
    # The job file being sent is in the program's temporary folder, where the check below
    # looks after the Cancel.
    if not run.installation.job_files_left():
        raise Failure("no job file in %s while the job is sent" % run.installation.tmp)
    press(find(progress, "push button", "Cancel"))
    for text in program.messages_until_ready(begun=True):
        run.say("message: " + text)
    run.say("status bar: " + program.status_text())
    if received_jobs(run.printer):
        raise Failure("the job arrived although the send was cancelled: %s"
                      % received_jobs(run.printer))
    # The printer saw the upload broken off, not a short file ended in order.
    wait_for("the printer to see the upload broken off",
             lambda: any(l.startswith("incomplete ") for l in run.printer.output()))
    left = run.installation.job_files_left()
    if left:
        raise Failure("the cancelled send left files behind: %s" % left)
    if program.quit() != 0:
        raise Failure("QNDravelle ended with status %d" % program.process.returncode)


def scenario_refused(run):
    sample = os.path.join(run.source_dir, "data/samples/floorplan.plt")
    # What the command line says of the same refusal, in the program's own words.
    said = run.installation.qndv("send", "-P", PRINTER, "-q", str(QUEUE), "-u", OWNER,
                                 sample, check=False)
    lines = said.stderr.splitlines()
    first = next((i for i, l in enumerate(lines) if l.startswith("[")), None)
    if said.returncode == 0 or first is None:
        raise Failure("qndv send was not refused: " + said.stderr)
    expected = "\n".join(lines[first:])
    program = run.start_program()
    program.set_destination(OWNER, QUEUE, SETTINGS)
    program.add_files([sample])
    wait_for("the drawing in the job list", lambda: len(program.job_list()) == 1)
    press(program.control("push button", "Print"))
    said_by_window = "\n".join(program.messages_until_ready())
    run.say("messages: " + said_by_window)
    if said_by_window != expected:
        raise Failure("the message boxes say %r, qndv says %r" % (said_by_window, expected))
    if received_jobs(run.printer):
        raise Failure("a job arrived at a printer that refused the login")
    if program.quit() != 0:
        raise Failure("QNDravelle ended with status %d" % program.process.returncode)


def ini_text(installation, name):
    with open(os.path.join(installation.home, name)) as f:
        return f.read()


def scenario_options(run):
    program = run.start_program()
    press(program.control("push button", "Options..."))
    sheet = program.dialog("Options")

    def page(title):
        press(wait_for("the page tab " + title, lambda: find(sheet, "page tab", title)))

    def enter(button, caption, field, text, private_print=False):
        press(wait_for("the button " + button, lambda: find(sheet, "push button", button)))
        dialog = program.dialog(caption)
        set_text(wait_for("the field " + field, lambda: find(dialog, "text", field)), text)
        if private_print:
            press(find(dialog, "check box", "Private print"))
            wait_for("the private print box checked", lambda: find(
                dialog, "check box", "Private print").getState().contains(pyatspi.STATE_CHECKED))
        press(find(dialog, "push button", "OK"))
        wait_for("the input dialog to close", lambda: not showing(dialog))

    # A printer with private print: in the file as soon as it is added.
    page("Printer names")
    enter("Printer names: Add", "Add Printer", "Printer name or address", "10.0.0.8", True)
    wait_for("the printer in the file at once",
             lambda: "10.0.0.8 *=1" in ini_text(run.installation, "QNDVUserConfig.ini"))
    page("Owner names")
    enter("Owner names: Add", "Add Owner Name", "Owner name", "E2E Owner")
    # The first format's first extension, chosen when the page opens.
    page("Format extensions")
    enter("Format extensions: Edit", "Edit Extension", "Extension (without the dot)", "hpgl2")
    if "E2E Owner" in ini_text(run.installation, "QNDVUserConfig.ini"):
        raise Failure("the owner was written before Apply")
    press(find(sheet, "push button", "Apply"))
    wait_for("the owner in the file after Apply",
             lambda: "[Owner Name]\nE2E Owner=\n" in ini_text(run.installation,
                                                                "QNDVUserConfig.ini"))
    wait_for("the extension in the file after Apply",
             lambda: "HPGL=hpgl2.gl\n" in ini_text(run.installation, "QNDVExtensionFile.ini"))
    press(find(sheet, "push button", "OK"))
    wait_for("the options sheet to close", lambda: not showing(sheet))

    # The main window's lists are read again; qndv sees the same lists.
    wait_for("the new printer in the window's list",
             lambda: find(program.labelled("Printer"), "list item", "10.0.0.8 *"))
    wait_for("the new owner in the window's list",
             lambda: find(program.labelled("Owner"), "list item", "E2E Owner"))
    printers = run.installation.qndv("printers", "list").stdout.splitlines()
    if printers[0] != "10.0.0.8 *":
        raise Failure("qndv printers list shows %r" % printers)
    if "HPGL: hpgl2 gl" not in run.installation.qndv("extensions", "list").stdout:
        raise Failure("qndv extensions list does not show the changed extension")
    run.say("printers: %s; owner: E2E Owner; HPGL: hpgl2 gl" % ", ".join(printers))

    # Printing as the owner registered in the sheet, to the printer of the list.
    program.choose(program.labelled("Printer"), PRINTER)
    program.choose(program.labelled("Owner"), "E2E Owner")
    program.add_files([os.path.join(run.source_dir, "data/samples", "floorplan.plt")])
    wait_for("the drawing in the job list", lambda: len(program.job_list()) == 1)
    press(program.control("push button", "Print"))
    received = wait_for("the job at the printer", lambda: received_jobs(run.printer), SEND_LIMIT)
    run.say(received[0])
    stored = os.path.join(run.printer.storage, "plt00p", "floorplan.plt.pjl")
    wait_for("the job in the printer's queue folder", lambda: os.path.exists(stored))
    with open(stored, "rb") as f:
        if b'OWNER = "E2E Owner"' not in f.read():
            raise Failure("the job does not carry the owner chosen from the list")
    wait_for("Print to be enabled again", lambda: enabled(program.control("push button", "Print")))
    if program.quit() != 0:
        raise Failure("QNDravelle ended with status %d" % program.process.returncode)


SETTINGS_TABS = ("Paper and scale", "Pens", "Colour", "Finisher", "Stamp", "Second stamp",
                 "General")


def window_shot(acc, path):
    """A picture of the window `acc` (its part of the screen), for the user guide."""
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["import", "-window", "root", "-crop",
                    "%dx%d+%d+%d" % (box.width, box.height, box.x, box.y), "+repage", path],
                   check=True, timeout=STEP_LIMIT)


def open_settings_sheet(program):
    press(program.control("push button", "Edit printer settings..."))
    return program.dialog(predicate=lambda d: name_of(d).startswith("Printer Settings - "))


def show_tab(sheet, title):
    tab = wait_for("the tab " + title, lambda: find(sheet, "page tab", title))
    press(tab)
    time.sleep(0.5)  # let the tab paint before it is photographed


def default_lines(data):
    """The @PJL DEFAULT lines of a job file, in order."""
    return [l for l in data.split(b"\n") if l.startswith(b"@PJL DEFAULT ")]


def labelled_in(root, label_text):
    """The control of `root` that the label `label_text` names."""
    label = wait_for("the label " + label_text, lambda: find(root, "label", label_text))
    for relation in label.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
            return relation.getTarget(0)
    raise Failure("the label \"%s\" names no control" % label_text)


def double_click(acc):
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "b1d")


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


RETURN_KEY = 0xff0d


def edit_cell(sheet, table_name, row, col, value):
    """Types `value` into a cell of a grid as a user does: a double click opens the cell's
    editor with its text selected, the keys replace it, Return commits it. (The editor
    lies over the grid, which shows the bus its cells only: it is reached by the keys.)"""
    table = wait_for("the grid " + table_name, lambda: find(sheet, "table", table_name))

    def shown():
        return name_of(table.queryTable().getAccessibleAt(row, col))
    # The keys go wherever the focus is: on a slow machine the editor may not have it yet
    # when they arrive, so the user looks at the cell and tries again.
    for pause in (0.5, 1.5, 3.0):
        double_click(table.queryTable().getAccessibleAt(row, col))
        time.sleep(pause)  # the editor opens and takes the focus
        for c in value:
            key(ord(c))  # the key symbols of digits and letters are their ASCII codes
        key(RETURN_KEY)
        try:
            wait_for("the cell to show %s" % value, lambda: shown() == value, limit=3)
            return
        except Failure:
            pass
    raise Failure("the cell (%d, %d) of %s shows %r, not %r"
                  % (row, col, table_name, shown(), value))


def edit_settings(program, sheet):
    """The user's edits in the sheet: the paper cut, the first pen's width and the first
    stamp's colour. The @PJL DEFAULT lines they change, and the same edits for
    `qndv settings save-as`."""
    show_tab(sheet, "Paper and scale")
    program.choose(labelled_in(sheet, "Paper cut"), "Standard cut")
    show_tab(sheet, "Pens")
    edit_cell(sheet, "Pen table", 1, 1, "12")
    show_tab(sheet, "Stamp")
    program.choose(labelled_in(sheet, "Stamp colour"), "Black")
    return ([b"@PJL DEFAULT OUTPUTMODE = STANDARD_A", b"@PJL DEFAULT PEN1WIDTH = 12",
             b"@PJL DEFAULT STAMPCOLOR = BLACK"],
            ["Input/Output Mode.OutputMode=STANDARD_A", "HPGLPen.Pen1=12,ROUND,MITTER,BLACK",
             "Stamp.StampColor=BLACK"])


def save_settings_as(program, sheet, title, installation):
    """Save... in the sheet, the title typed into the save dialog's file name field; waits
    for the file in the settings folder."""
    press(find(sheet, "push button", "Save..."))
    dialog = program.dialog("Save Printer Settings As")
    set_text(wait_for("the file name field", lambda: find(dialog, "text", "File name:")), title)
    press(find(dialog, "push button", "Save"))
    wait_for("the save dialog to close", lambda: not showing(dialog))
    path = os.path.join(installation.home, "PrinterSetting", title + ".prn")
    wait_for(title + ".prn in the settings folder", lambda: os.path.exists(path))
    return path


def scenario_settings(run):
    """A new preset made in the editor from "Standard" and printed with."""
    program = run.start_program()
    program.choose(program.labelled("Printer settings"), SETTINGS)
    sheet = open_settings_sheet(program)
    changes, sets = edit_settings(program, sheet)
    saved = save_settings_as(program, sheet, NEW_SETTINGS, run.installation)
    run.say("saved " + saved)
    # The command line makes the same file of the same edits.
    by_qndv = os.path.join(run.root, "by-qndv.prn")
    run.installation.qndv("settings", "save-as", by_qndv, "--from", SETTINGS,
                          *[a for s in sets for a in ("--set", s)])
    with open(saved, "rb") as a, open(by_qndv, "rb") as b:
        if a.read() != b.read():
            shutil.copy(saved, os.path.join(run.artifacts, "by-window.prn"))
            shutil.copy(by_qndv, os.path.join(run.artifacts, "by-qndv.prn"))
            raise Failure("the window and qndv settings save-as saved different files "
                          "(both kept in %s)" % run.artifacts)
    wait_for("the sheet to go on with the new file",
             lambda: name_of(sheet) == "Printer Settings - " + NEW_SETTINGS)
    press(find(sheet, "push button", "Close"))
    wait_for("the sheet to close", lambda: not showing(sheet))
    chosen = program.labelled("Printer settings")
    wait_for("the window to choose " + NEW_SETTINGS, lambda: name_of(chosen) == NEW_SETTINGS)

    sample = os.path.join(run.source_dir, "data/samples/floorplan.plt")
    program.choose(program.labelled("Printer"), PRINTER)
    set_text(find(program.labelled("Owner"), "text"), OWNER)
    program.control("spin button", "Printer number").queryValue().currentValue = QUEUE
    program.add_files([sample])
    wait_for("the drawing in the job list", lambda: len(program.job_list()) == 1)
    if name_of(chosen) != NEW_SETTINGS:
        raise Failure("the window's settings changed to %r" % name_of(chosen))
    press(program.control("push button", "Print"))
    received = wait_for("the job at the printer", lambda: received_jobs(run.printer), SEND_LIMIT)
    run.say(received[0])
    wait_for("Print to be enabled again", lambda: enabled(program.control("push button", "Print")))

    def composed(settings):
        out = os.path.join(run.root, settings + ".pjl")
        run.installation.qndv("compose", "-o", out, "-s", settings, "-u", OWNER,
                              "--model", model_code(run.installation), sample)
        with open(out, "rb") as f:
            return default_lines(f.read())
    stored = os.path.join(run.printer.storage, "plt%02dp" % QUEUE, "floorplan.plt.pjl")
    with open(stored, "rb") as f:
        got = default_lines(f.read())
    expected = composed(NEW_SETTINGS)
    if got != expected:
        shutil.copy(stored, os.path.join(run.artifacts, "received.pjl"))
        with open(os.path.join(run.artifacts, "expected-default-lines.txt"), "wb") as f:
            f.write(b"\n".join(expected) + b"\n")
        raise Failure("the job's @PJL DEFAULT lines are not those of qndv compose -s %s "
                      "(both kept in %s)" % (NEW_SETTINGS, run.artifacts))
    # The edits are in the job: exactly these lines differ from the preset it came from.
    before = composed(SETTINGS)
    differing = sorted(set(got) - set(before))
    run.say("changed lines: " + ", ".join(l.decode() for l in differing))
    if differing != sorted(changes):
        raise Failure("the job's DEFAULT lines differ from %s's in %r, not in %r"
                      % (SETTINGS, differing, sorted(changes)))
    if program.quit() != 0:
        raise Failure("QNDravelle ended with status %d" % program.process.returncode)


def scenario_settings_shots(run):
    """Not a test: pictures of each tab of the printer-settings editor for the user guide,
    opened on "Standard", into the artefacts folder."""
    program = run.start_program()
    program.choose(program.labelled("Printer settings"), SETTINGS)
    sheet = open_settings_sheet(program)
    for title in SETTINGS_TABS:
        if find(sheet, "page tab", title) is None:
            run.say("no tab " + title)
            continue
        show_tab(sheet, title)
        name = "settings-" + title.lower().replace(" ", "-") + ".png"
        window_shot(sheet, os.path.join(run.artifacts, name))
        run.say("took " + name)
    press(find(sheet, "push button", "Close"))
    wait_for("the sheet to close", lambda: not showing(sheet))
    if program.quit() != 0:
        raise Failure("QNDravelle ended with status %d" % program.process.returncode)


SCENARIOS = {
    # A model that takes the pens in the job's DEFAULT block (the default one takes them
    # with each document), with the stamp option.
    "settings": (scenario_settings, ["--model", "FenmarkR420", "--stamp"]),
    "settings-shots": (scenario_settings_shots, []),
    "options": (scenario_options, []),
    "print": (scenario_print, []),
    "cancel": (scenario_cancel, []),
    "refused": (scenario_refused, ["--refuse-login"]),
}


class Run:
    def __init__(self, args):
        self.name = args.scenario
        self.source_dir = os.path.abspath(args.source_dir)
        self.artifacts = os.path.abspath(args.artifacts)
        os.makedirs(self.artifacts, exist_ok=True)
        self.root = tempfile.mkdtemp(prefix="qndv-e2e-%s-" % self.name)
        self.printer = None
        self.program = None
        try:
            self.printer = Printer(self.source_dir, os.path.join(self.root, "printer"),
                                   SCENARIOS[self.name][1])
            self.installation = Installation(self.root, os.path.abspath(args.program_dir),
                                             self.source_dir, self.printer.port)
        except BaseException:
            self.close()
            raise

    def say(self, line):
        print("[%s] %s" % (self.name, line), flush=True)

    def start_program(self):
        self.program = Program(self.installation,
                               os.path.join(self.artifacts, self.name + "-program.log"))
        return self.program

    def screenshot(self):
        path = os.path.join(self.artifacts, self.name + "-failed.png")
        subprocess.run(["import", "-window", "root", path], timeout=STEP_LIMIT,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return path

    def close(self):
        if self.program:
            self.program.kill()
        if self.printer:
            self.printer.stop()
        shutil.rmtree(self.root, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--scenario", choices=sorted(SCENARIOS), required=True)
    parser.add_argument("--program-dir", required=True, help="the build's bin folder")
    parser.add_argument("--source-dir", default=os.path.join(os.path.dirname(__file__), "../.."))
    parser.add_argument("--artifacts", default="e2e-artifacts",
                        help="where a failed run leaves its screenshot and logs")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("no X display: run this under xvfb-run (see --help)")
    run = Run(args)
    try:
        SCENARIOS[args.scenario][0](run)
        run.say("passed")
    except Exception as failure:
        shot = run.screenshot()
        run.say("FAILED: %s" % failure)
        run.say("screenshot: " + shot)
        with open(os.path.join(run.artifacts, args.scenario + "-printer.log"), "w") as f:
            f.write("\n".join(run.printer.output()) + "\n")
        raise
    finally:
        run.close()


if __name__ == "__main__":
    main()
