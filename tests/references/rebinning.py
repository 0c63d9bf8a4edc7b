"""Figures of the rebinning tests in tests/script/spectrum_commands_test.cpp.

Each point of a curve of step dx stands for its cell [x − dx/2, x + dx/2]. A bin [c − h/2, c + h/2] holds the
sum of the values times the share of each cell that it overlaps, as a histogram of the cells would. The bins
are centred on x0 + i·h, for every i whose bin overlaps a cell by more than a rounding error. Run with python3; it needs numpy.
"""
import math

import numpy as np


def rebinned(x, values, h):
    x = np.asarray(x, dtype=float)
    values = np.asarray(values, dtype=float)
    dx = (x[-1] - x[0]) / (len(x) - 1)
    low, high = x - dx / 2, x + dx / 2
    # A bin that only touches a cell, but for rounding, is not needed.
    first = math.floor((low[0] - x[0]) / h + 0.5 + 1e-9)
    last = math.ceil((high[-1] - x[0]) / h - 0.5 - 1e-9)
    centres = x[0] + np.arange(first, last + 1) * h
    edges_low, edges_high = centres - h / 2, centres + h / 2
    overlap = np.clip(np.minimum(high[None, :], edges_high[:, None]) - np.maximum(low[None, :], edges_low[:, None]),
                      0, None)
    return centres, overlap @ values / dx


def show(name, x, values, h):
    centres, contents = rebinned(x, values, h)
    print(name, "at step", h)
    print("  x:", ", ".join(repr(float(c)) for c in centres))
    print("  values:", ", ".join(repr(float(v)) for v in contents))


# Values without a pattern at x = 0.2 + 0.1 k, so that no edge falls on a point.
uneven = [3, -1, 4, 1, -5, 9, 2, 6, -5, 3, 5]
uneven_x = [0.2 + 0.1 * k for k in range(len(uneven))]
for step in (0.25, 0.3, 0.07):
    show("uneven", uneven_x, uneven, step)
