"""Figures of the radial average and q regrouping tests in tests/spectra/geometry_test.cpp.

A bin takes the points whose radius (or q) rounds to it, halves to the even neighbour, and holds their mean
value and the mean of 1 plus their mons. Run with python3; it needs numpy.
"""
import math

import numpy as np


def radial_average():
    """A 4 × 3 image at x = 1 + 2i, y = 1.2 − 0.5j, value 10i + j + 1 and mon 1 + 0.5i + 0.25j, but for the
    mon 0 of (2, 1), which does not count; centre (3.5, 0.4), step 0.9. The bins stop below the largest
    radius, rounded."""
    i, j = np.meshgrid(np.arange(4), np.arange(3), indexing="ij")
    x, y = 1 + 2.0 * i, 1.2 - 0.5 * j
    value, mon = 10.0 * i + j + 1, 1 + 0.5 * i + 0.25 * j
    mon[2, 1] = 0
    r = np.hypot(x - 3.5, y - 0.4)
    bins = np.rint(r / 0.9).astype(int)
    count = int(np.rint(r.max() / 0.9))
    for b in range(count):
        taken = (bins == b) & (mon > 0)
        n = taken.sum()
        if n:
            print(f"radial bin {b}: x {b * 0.9!r}, value {value[taken].sum() / n!r}, mon {(1 + mon[taken].sum()) / n!r}")
        else:
            print(f"radial bin {b}: empty")


def regroup_in_q():
    """A 5 × 3 detector, value 10i + j + 1 and mon 1 + 0.5i + 0.25j, beam at the pixel (1, 2), 3 bins up to the
    farthest corner, λ 0.8, pixels of 0.5, distance 2."""
    nx, ny, X0, Y0, bins, lam, delta, D = 5, 3, 1, 2, 3, 0.8, 0.5, 2

    def q(i, j):
        c = nx / 2
        u, w, h = delta * (X0 - c), delta * (i - c), delta * (j - Y0)
        cosine = min((u * w + D * D) / (math.sqrt(u * u + D * D) * math.sqrt(w * w + h * h + D * D)), 1)
        return 4 * math.pi * math.sin(math.acos(cosine) / 2) / lam

    qmax = max(q(0, 0), q(0, ny - 1), q(nx - 1, 0), q(nx - 1, ny - 1))
    per_q = bins / qmax
    sums = {}
    for i in range(nx):
        for j in range(ny):
            b = int(np.rint(q(i, j) * per_q))
            n, v, m = sums.get(b, (0, 0.0, 1.0))
            sums[b] = (n + 1, v + 10 * i + j + 1, m + 1 + 0.5 * i + 0.25 * j)
    for b in sorted(sums):
        n, v, m = sums[b]
        print(f"q bin {b}: x {b / per_q!r}, value {v / n!r}, mon {m / n!r}")


radial_average()
regroup_in_q()
