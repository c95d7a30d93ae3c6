#!/usr/bin/env python3
# Instructions callgrind counted, per call of one function:
#   callgrind_per_call.py <callgrind.out> <function name prefix> [label]
# Prints the label, the calls, the counted total and the total per call in millions.
import re
import sys

names, total, calls = {}, 0, 0


def name(token):
    m = re.match(r"\((\d+)\)(?: (.*))?", token)
    if not m:
        return token
    if m.group(2):
        names[m.group(1)] = m.group(2)
    return names.get(m.group(1), "")


cfn = None
for line in open(sys.argv[1], errors="replace"):
    line = line.rstrip("\n")
    if line.startswith("fn="):
        name(line[3:])
    elif line.startswith("cfn="):
        cfn = name(line[4:])
    elif line.startswith("calls=") and cfn is not None:
        if cfn.startswith(sys.argv[2]):
            calls += int(line[6:].split()[0])
        cfn = None
    elif line.startswith("summary:") or line.startswith("totals:"):
        total = max(total, int(line.split()[1]))
label = sys.argv[3] if len(sys.argv) > 3 else sys.argv[2]
print("%s: %d calls, %d instructions, %.3f M a call" % (label, calls, total, total / max(calls, 1) / 1e6))
