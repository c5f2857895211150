#!/usr/bin/python3
"""Prints the PJL lines of a job file as a printer reads them, one a line; the bytes of
each drawing (from its ENTER LANGUAGE line to the next UEL) are shown as one line that
tells their count, never the bytes themselves. Pen lines may be left out."""

import argparse
import re
import sys

UEL = b"\x1b%-12345X"


def printable(line: bytes) -> str:
    return "".join(chr(b) if 0x20 <= b < 0x7F else "\\x%02x" % b for b in line)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("job", help="the job file")
    parser.add_argument("--without-pens", action="store_true",
                        help="leave out the pen lines (PEN<n>... = ...)")
    args = parser.parse_args()
    with open(args.job, "rb") as f:
        data = f.read()
    pen = re.compile(rb"^@PJL (DEFAULT|SET) PEN[0-9]+[A-Z]* = ")
    for part in data.split(UEL):
        rest = part
        while rest:
            line, sep, rest = rest.partition(b"\n")
            if not line.startswith(b"@PJL"):
                # Not a PJL line: the data of a document that was entered before.
                print("(%d bytes of data)" % (len(line) + len(sep) + len(rest)))
                break
            if not (args.without_pens and pen.match(line)):
                print(printable(line))
            if line.startswith(b"@PJL ENTER LANGUAGE") and rest:
                print("(%d bytes of %s data)" % (len(rest), printable(line.split(b"=")[-1].strip())))
                break
    return 0


if __name__ == "__main__":
    sys.exit(main())
