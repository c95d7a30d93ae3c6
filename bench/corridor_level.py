#!/usr/bin/env python3
# Writes a level for measurements: a 200-cell corridor inside the usual floor frame, furniture
# along its upper wall, the hero at its left end.
import sys

W, H = 200, 6
inner = [[0] * W for _ in range(H)]
for x in range(W):
    inner[0][x] = inner[H - 1][x] = 1
for y in range(H):
    inner[y][0] = inner[y][W - 1] = 5
for x in range(3, W - 3, 7):
    inner[1][x] = 124
inner[2][2] = 135
w, h = W + 14, H + 14
rows = ["1", " %d " % w, " %d " % h] + ["0" * w] * 7
rows += ["0" * 7 + "".join(chr(c + 48) for c in r) + "0" * 7 for r in inner] + ["0" * w] * 7
open(sys.argv[1], "wb").write(("\r\n".join(rows) + "\r\n").encode("latin-1"))
