#!/usr/bin/env python3
"""Checks the layers the build is made of, from the include lines of the sources.

- src/platform includes nothing of the core, the front ends or Qt;
- src/core includes nothing of the front ends and no Qt header;
- the folders of the core include each other without a cycle.

Prints every offending include and exits 1 when there is one."""

import os
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s+[<"]([^">]+)[">]')


def includes(folder):
    """(file, included path) for every include line below folder."""
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if m:
                        yield path, m.group(1)


def is_qt(header):
    """<QWidget>, <QtCore/QObject>: Qt's own headers."""
    return header.startswith("Qt") or (header.startswith("Q") and "/" not in header
                                       and "." not in header)


def find_cycle(graph):
    """One cycle of the graph as a list of nodes, or None."""
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return trail[trail.index(nxt):] + [nxt] if nxt in trail else [node, nxt]
            if nxt not in state:
                found = visit(nxt, trail + [nxt])
                if found:
                    return found
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def main(src):
    faults = []
    for path, header in includes(os.path.join(src, "platform")):
        if header.startswith(("core/", "cli/", "gui/")) or is_qt(header):
            faults.append(f"{path}: the platform layer includes {header}")

    graph = {}
    why = {}
    core = os.path.join(src, "core")
    for path, header in includes(core):
        if header.startswith(("cli/", "gui/")) or is_qt(header):
            faults.append(f"{path}: the core includes {header}")
        folder = os.path.relpath(path, core).split(os.sep)[0]
        m = re.match(r"core/(\w+)/", header)
        if m and m.group(1) != folder:
            graph.setdefault(folder, set()).add(m.group(1))
            why.setdefault((folder, m.group(1)), f"{path} includes {header}")

    cycle = find_cycle(graph)
    if cycle:
        faults.append("core folders include each other in a cycle: " + " -> ".join(cycle))
        for a, b in zip(cycle, cycle[1:]):
            faults.append("  " + why[(a, b)])

    for fault in faults:
        print(fault)
    print(f"layering: {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src"))
