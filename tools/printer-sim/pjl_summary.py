"""One-line summary of a job file as the printer reads it.

A job file is PJL text with documents embedded in it: each document starts
after an "@PJL ENTER LANGUAGE = <language>" line and runs up to the next
Universal Exit Language sequence (ESC %-12345X). A document whose PJL lines
name it with "@PJL SET REFERNAME" carries no data of its own: it prints a
document sent earlier in the same job again.
"""

import re

UEL = b"\x1b%-12345X"

_ENTER = re.compile(rb"@PJL[ \t]+ENTER[ \t]+LANGUAGE[ \t]*=[ \t]*([^\r\n]*)\r?\n")
_REFERNAME = re.compile(rb"@PJL[ \t]+SET[ \t]+REFERNAME\b")
_INQUIRE = re.compile(rb"^(?:\x1b%-12345X)?@PJL[ \t]+INQUIRE\b", re.M)


def _text(raw):
    return raw.decode("utf-8", "backslashreplace")


def _quoted_value(command, pjl):
    """The value of the first line '@PJL <command> = "value"'; None when absent.

    Values are written without escaping, so the value runs to the last quote
    of the line."""
    m = re.search(rb'^@PJL[ \t]+' + command + rb'[ \t]*=[ \t]*"(.*)"[ \t]*\r?$', pjl, re.M)
    return _text(m.group(1)) if m else None


class JobSummary:
    def __init__(self, data):
        self.total = len(data)
        self.languages = []   # languages of the documents that carry data, in order
        self.references = 0   # documents printed again by reference
        self.payload = 0      # bytes of document data
        pjl = []              # everything outside the documents' data
        pos = 0
        while True:
            m = _ENTER.search(data, pos)
            if m is None:
                pjl.append(data[pos:])
                break
            lead = data[pos:m.start()]
            pjl.append(lead)
            end = data.find(UEL, m.end())
            if end < 0:  # no closing UEL: the document runs to the end of the file
                end = len(data)
            if _REFERNAME.search(lead):
                self.references += 1
            else:
                self.languages.append(_text(m.group(1).strip()))
            self.payload += end - m.end()
            pos = min(end + len(UEL), len(data))
        pjl = b"".join(pjl)
        self.has_pjl = b"@PJL" in pjl
        if not self.has_pjl:  # spare a large plain file the searches below
            pjl = b""
        self.job = _quoted_value(rb"JOB[ \t]+NAME", pjl)
        self.owner = _quoted_value(rb"DEFAULT[ \t]+OWNER", pjl)
        self.inquiries = len(_INQUIRE.findall(pjl))

    def __str__(self):
        if not self.has_pjl:
            return "no PJL, %d bytes" % self.total
        n = len(self.languages)
        parts = [
            "job %s" % (self.job if self.job is not None else "?"),
            "owner %s" % ('"%s"' % self.owner if self.owner is not None else "?"),
            "%d document%s [%s]%s" % (n, "" if n == 1 else "s", ", ".join(self.languages),
                                      " + %d by reference" % self.references if self.references else ""),
        ]
        if self.inquiries:
            parts.append("%d INQUIRE line%s" % (self.inquiries, "" if self.inquiries == 1 else "s"))
        parts.append("%d bytes (payload %d)" % (self.total, self.payload))
        return ", ".join(parts)


def summarize(data):
    """The summary text of a job file's bytes."""
    return str(JobSummary(data))
