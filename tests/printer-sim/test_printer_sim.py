"""Tests of the simulated printer (tools/printer-sim) over real loopback sockets.

Run: /usr/bin/python3 -m unittest discover -s tests/printer-sim -v
"""

import ftplib
import io
import os
import queue
import re
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest

TOOL = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                     "..", "..", "tools", "printer-sim"))
SIM = os.path.join(TOOL, "printer-sim")
sys.path.insert(0, TOOL)
from pjl_summary import UEL, summarize  # noqa: E402

WAIT = 10  # seconds: the bound of every wait in these tests


def ipv6_available():
    try:
        with socket.socket(socket.AF_INET6) as s:
            s.bind(("::1", 0))
        return True
    except OSError:
        return False


HOSTS = ["127.0.0.1"] + (["::1"] if ipv6_available() else [])


class Printer:
    """A printer-sim process on a free port, with its storage in a temporary folder."""

    def __init__(self, test, *args, host="127.0.0.1", storage=True):
        self.dir = tempfile.TemporaryDirectory()
        test.addCleanup(self.dir.cleanup)
        self.storage = os.path.join(self.dir.name, "storage")
        self.transcript = os.path.join(self.dir.name, "commands.log")
        command = [SIM, "--host", host, "--port", "0", "--log-commands", self.transcript, *args]
        if storage:
            command += ["--storage", self.storage]
        self.errors = open(os.path.join(self.dir.name, "stderr"), "w+")
        self.proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=self.errors, text=True)
        self.lines = queue.Queue()
        self.stopped = False
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        test.addCleanup(self.stop, test)
        first = self.next_line()
        m = re.fullmatch(r"printer-sim listening on \[?([^\]]*)\]?:(\d+)", first or "")
        test.assertTrue(m, "first line: %r, stderr: %s" % (first, self.stderr()))
        self.host, self.port = m.group(1), int(m.group(2))
        test.assertEqual(self.host, host)
        self.storage_line = self.next_line()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def stderr(self):
        self.errors.seek(0)
        return self.errors.read()

    def next_line(self):
        try:
            return self.lines.get(timeout=WAIT)
        except queue.Empty:
            return None

    def ftp_in_queue(self, test, passive):
        """A logged-in FTP session in plt03p, in passive or active mode."""
        f = self.ftp()
        test.addCleanup(f.close)
        f.set_pasv(passive)
        f.cwd("plt03p")
        return f

    def expect(self, prefix):
        """The next output line starting with prefix (None when none comes)."""
        while True:
            line = self.next_line()
            if line is None or line.startswith(prefix):
                return line

    def commands(self):
        with open(self.transcript, encoding="utf-8") as f:
            return f.read().splitlines()

    def stop(self, test):
        """SIGTERM ends the printer cleanly."""
        if self.stopped:
            return
        self.stopped = True
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
        try:
            status = self.proc.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            status = "hung"
        self.reader.join(WAIT)
        self.proc.stdout.close()
        self.errors.close()
        test.assertEqual(status, 0)
        test.assertEqual(self.expect("printer-sim stopped"), "printer-sim stopped")

    def ftp(self, user="Dravelle", password="QZ"):
        f = ftplib.FTP(timeout=WAIT)
        try:
            f.connect(self.host, self.port)
            f.login(user, password)
        except BaseException:
            f.close()
            raise
        return f

    def control(self, login=True):
        """A raw control connection past the greeting (and the login)."""
        s = socket.create_connection((self.host, self.port), timeout=WAIT)
        read_reply(s)
        if login:
            for line in (b"USER Dravelle\r\n", b"PASS QZ\r\n"):
                s.sendall(line)
                read_reply(s)
        return s


FINAL_LINE = re.compile(rb"(?:^|\r\n)\d{3} [^\r\n]*\r\n$")


def read_until(sock, done):
    """Reads until done(text) holds or the printer closes; returns (text, list of reads)."""
    text, reads = b"", []
    while not done(text):
        chunk = sock.recv(4096)
        if not chunk:
            break
        text += chunk
        reads.append(chunk)
    return text.decode(), reads


def read_reply(sock):
    """One complete reply: up to the line that starts with a code and a blank."""
    return read_until(sock, FINAL_LINE.search)[0]


def ask(sock, command):
    sock.sendall(command)
    return read_reply(sock)


def job_file(*documents, owner=b"Drafting", tail=b""):
    """A job file as the program composes it; documents are (PJL lines, language, data)."""
    out = UEL + b'@PJL\n@PJL RESET\n@PJL JOB NAME = "0011"\n@PJL DEFAULT OWNER = "' + owner + b'"\n'
    out += b"@PJL DEFAULT SCALE = ON\n"
    for lines, language, data in documents:
        out += lines + b"@PJL ENTER LANGUAGE = " + language + b"\n" + data + UEL
    return out + tail + b'@PJL EOJ NAME = "0011"\n' + UEL


HPGL = b"IN;SP1;PU0,0;PD100,100;"
TIFF = b"II*\0" + bytes(range(256)) * 4
PLAN = job_file((b'@PJL SET COPIES = 1\n@PJL SET FILENAME = "plan.plt"\n', b"HPGL2", HPGL),
                (b'@PJL SET COPIES = 1\n@PJL SET FILENAME = "detail.tif"\n', b"TIFF6", TIFF))


class StatusDialogueTest(unittest.TestCase):
    """SS and site OP, as the program's status query sends them."""

    def assert_211_reply(self, reply):
        lines = reply.split("\r\n")
        self.assertEqual(lines[-2:], ["211 Concluded", ""], reply)
        self.assertTrue(all(line.startswith("211-") for line in lines[:-2]), reply)

    def test_status_reply_shows_the_chosen_model_version_and_options(self):
        cases = [
            ([], ["Model Name     : FenmarkR630\r\n", "S/W Version    : 2.1.05.11\r\n"],
             ["PS/PDF", "STAMP", "Norvale"]),
            (["--model", "TAVRIN 220", "--version", "1.0.3", "--pdf", "--stamp", "--norvale"],
             ["Model Name     : TAVRIN 220\r\n", "S/W Version    : 1.0.3\r\n", "PS/PDF", "STAMP", "Norvale"],
             ["FenmarkR630"]),
            (["--model", "FenmarkR420", "--version", "", "--stamp"], ["FenmarkR420", "STAMP"],
             ["S/W Version", "PS/PDF", "Norvale"]),
        ]
        for args, present, absent in cases:
            with self.subTest(args=args):
                with Printer(self, *args).control() as s:
                    reply = ask(s, b"SS\r\n")
                self.assert_211_reply(reply)
                for text in present:
                    self.assertIn(text, reply)
                for text in absent:
                    self.assertNotIn(text, reply)

    def test_site_op_reports_security_print(self):
        cases = [("on", "SecurityPrint : ON"), ("off", "SecurityPrint : OFF"), ("error", None)]
        for security, expected in cases:
            with self.subTest(security=security):
                with Printer(self, "--security", security).control() as s:
                    reply = ask(s, b"site OP\r\n")
                if expected:
                    self.assert_211_reply(reply)
                    self.assertIn(expected, reply)
                else:
                    self.assertRegex(reply, r"^500 [^\r\n]*\r\n$")

    def test_no_status_answers_ss_with_an_error_reply(self):
        with Printer(self, "--no-status").control() as s:
            reply = ask(s, b"SS\r\n")
        self.assertRegex(reply, r"^500 ")
        self.assertNotIn("211-", reply)

    def test_split_replies_arrive_in_pieces_and_in_order(self):
        whole = Printer(self, "--security", "on")
        split = Printer(self, "--security", "on", "--split", "3", "--split-delay", "300")
        replies = []
        for printer in (whole, split):
            with printer.control() as s:
                # All three at once: the replies must still come one after the other.
                s.sendall(b"SS\r\nsite OP\r\nNOOP\r\n")
                replies.append(read_until(s, lambda t: re.search(rb"\r\n200 [^\r\n]*\r\n$", t)))
        (whole_text, _), (split_text, reads) = replies
        self.assertEqual(split_text, whole_text)
        self.assertNotIn("211 Concluded", reads[0].decode())
        self.assertLess(split_text.index("Model Name"), split_text.index("SecurityPrint : ON"))

    def test_status_dialogue_works_without_login(self):
        with Printer(self, "--refuse-login").control(login=False) as s:
            self.assertRegex(ask(s, b"USER Dravelle\r\n"), r"^331 ")
            self.assertRegex(ask(s, b"PASS QZ\r\n"), r"^530 ")
            self.assertIn("FenmarkR630", ask(s, b"SS\r\n"))

    def test_silent_printer_never_answers_ss(self):
        with Printer(self, "--silent").control() as s:
            reply = ask(s, b"SS\r\nNOOP\r\n")
        self.assertRegex(reply, r"^200 ")

    def test_close_on_ss_closes_the_control_connection(self):
        with Printer(self, "--close-on-ss").control() as s:
            s.sendall(b"SS\r\n")
            self.assertEqual(s.recv(4096), b"")

    def test_transcript_holds_the_command_lines(self):
        printer = Printer(self)
        with printer.control() as s:
            ask(s, b"SS\r\n")
            ask(s, b"site OP\r\n")
        self.assertEqual(printer.commands(), ["USER Dravelle", "PASS QZ", "SS", "site OP"])


class UploadTest(unittest.TestCase):

    def test_upload_lands_in_the_queue_folder_in_both_modes(self):
        for host in HOSTS:
            printer = Printer(self, host=host)
            for passive in (True, False):
                with self.subTest(host=host, passive=passive):
                    name = "plan-%s.plt.pjl" % ("passive" if passive else "active")
                    with printer.ftp() as f:
                        f.set_pasv(passive)
                        f.cwd("plt03p")
                        f.storbinary("STOR " + name, io.BytesIO(PLAN))
                    self.assertEqual(printer.expect("received"),
                                     "received plt03p/%s: %s" % (name, summarize(PLAN)))
                    with open(os.path.join(printer.storage, "plt03p", name), "rb") as stored:
                        self.assertEqual(stored.read(), PLAN)
                    data_command = [c.split(" ")[0] for c in printer.commands()
                                    if c.split(" ")[0] in ("PASV", "EPSV", "PORT", "EPRT")][-1]
                    self.assertIn(data_command, ("PASV", "EPSV") if passive else ("PORT", "EPRT"))

    def test_only_the_chosen_queue_folders_exist(self):
        printer = Printer(self, "--queues", "3,5")
        self.assertEqual(sorted(os.listdir(printer.storage)), ["plt03p", "plt05p"])
        with printer.ftp() as f:
            with self.assertRaisesRegex(ftplib.error_perm, "^550"):
                f.cwd("plt04p")
            f.cwd("plt05p")

    def test_login(self):
        cases = [([], "Dravelle", "QZ", True),
                 ([], "Dravelle", "qz", False),
                 (["--user", "plotter", "--password", "secret"], "plotter", "secret", True),
                 (["--user", "plotter", "--password", "secret"], "Dravelle", "QZ", False),
                 (["--refuse-login"], "Dravelle", "QZ", False)]
        for args, user, password, accepted in cases:
            with self.subTest(args=args, user=user, password=password):
                printer = Printer(self, *args)
                if accepted:
                    printer.ftp(user, password).close()
                else:
                    with self.assertRaisesRegex(ftplib.error_perm, "^530"):
                        printer.ftp(user, password)

    def test_drop_after_cuts_the_upload_short(self):
        printer = Printer(self, "--drop-after", "10000")
        big = job_file((b"", b"TIFF6", os.urandom(400000)))
        for passive in (True, False):
            with self.subTest(passive=passive):
                f = printer.ftp_in_queue(self, passive)
                # A reset while sending, or the 426 reply after it.
                with self.assertRaises((ftplib.Error, OSError)):
                    f.storbinary("STOR big.pjl", io.BytesIO(big))
                self.assertEqual(printer.expect("incomplete"),
                                 "incomplete plt03p/big.pjl: upload cut short after 10000 bytes")
                with open(os.path.join(printer.storage, "plt03p", "big.pjl"), "rb") as stored:
                    self.assertEqual(stored.read(), big[:10000])

    def test_a_reset_from_the_sender_is_an_incomplete_upload(self):
        # FTP ends a file with the orderly close of the data connection; a sender that
        # breaks the transfer off resets it instead, and the printer must not take the
        # part it got for a whole job.
        printer = Printer(self)
        for passive in (True, False):
            with self.subTest(passive=passive):
                f = printer.ftp_in_queue(self, passive)
                data = f.transfercmd("STOR cut.pjl")
                part = b"\x1b%-12345X@PJL JOB\n" + b"x" * 50000
                data.sendall(part)
                stored = os.path.join(printer.storage, "plt03p", "cut.pjl")
                for _ in range(int(WAIT * 100)):  # the printer is taking the job
                    if os.path.exists(stored) and os.path.getsize(stored) == len(part):
                        break
                    time.sleep(0.01)
                data.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                data.close()
                self.assertTrue(printer.expect("incomplete").startswith("incomplete plt03p/cut.pjl"))
                with self.assertRaisesRegex(ftplib.error_temp, "^426"):
                    f.voidresp()

    def test_temporary_storage_is_removed_at_exit(self):
        printer = Printer(self, storage=False)
        folder = re.match(r"storage (.*) \(temporary\)", printer.storage_line).group(1)
        self.assertTrue(os.path.isdir(os.path.join(folder, "plt99p")))
        printer.stop(self)
        self.assertFalse(os.path.exists(folder))


class JobSummaryTest(unittest.TestCase):

    def test_summaries(self):
        settings_only = job_file(tail=b"".join(b"@PJL INQUIRE LPARM : %s IPARM : PRINT CURRENT\n" % lang
                                               for lang in (b"HPGL", b"MTNATIVE", b"TIFF", b"CALS", b"CGM", b"PS/PDF")))
        reprinted = job_file((b'@PJL SET FILENAME = "p1.tif"\n', b"TIFF6", b"1234"),
                             (b'@PJL SET FILENAME = "p2.tif"\n', b"TIFF6", b"56"),
                             (b'@PJL SET REFERNAME = "p1.tif"\n', b"TIFF6", b""),
                             (b'@PJL SET REFERNAME = "p2.tif"\n', b"TIFF6", b""))
        # PJL-like text inside a document's data is data, not PJL.
        fake_pjl = b'@PJL ENTER LANGUAGE = PCL\n@PJL JOB NAME = "x"\n'
        tricky = job_file((b"", b"HPGL2", fake_pjl), owner=b'Ann "the" Drafter')
        cut = PLAN[:PLAN.index(TIFF) + 10]
        lone = UEL + b"@PJL\n@PJL ENTER LANGUAGE = CALS\nxyz" + UEL
        cases = [
            (PLAN, 'job 0011, owner "Drafting", 2 documents [HPGL2, TIFF6], %d bytes (payload %d)' % (len(PLAN), len(HPGL + TIFF))),
            (settings_only, 'job 0011, owner "Drafting", 0 documents [], 6 INQUIRE lines, %d bytes (payload 0)'
             % len(settings_only)),
            (reprinted, 'job 0011, owner "Drafting", 2 documents [TIFF6, TIFF6] + 2 by reference, '
                        '%d bytes (payload 6)' % len(reprinted)),
            (tricky, 'job 0011, owner "Ann "the" Drafter", 1 document [HPGL2], %d bytes (payload %d)'
             % (len(tricky), len(fake_pjl))),
            (cut, 'job 0011, owner "Drafting", 2 documents [HPGL2, TIFF6], %d bytes (payload %d)' % (len(cut), len(HPGL) + 10)),
            (b"IN;SP1;", "no PJL, 7 bytes"),
            (lone, "job ?, owner ?, 1 document [CALS], %d bytes (payload 3)" % len(lone)),
        ]
        for data, expected in cases:
            with self.subTest(expected=expected):
                self.assertEqual(summarize(data), expected)


class CommandLineTest(unittest.TestCase):

    def test_help_and_bad_options(self):
        cases = [(["--help"], 0, "--drop-after"), (["--queues", "100"], 2, "0 to 99"),
                 (["--security", "maybe"], 2, "invalid choice")]
        for args, status, text in cases:
            with self.subTest(args=args):
                run = subprocess.run([SIM, *args], capture_output=True, text=True, timeout=WAIT)
                self.assertEqual(run.returncode, status)
                self.assertIn(text, run.stdout + run.stderr)


if __name__ == "__main__":
    unittest.main()
