"""Figures of tests/fitting/magnetisation_test.cpp, from a direct sum over the dipoles of every cell.

A cell of magnetisation m at p makes at P the field V/4π · (3(d̂·m)d̂ − m) / r³, with d = p − P and V the
volume of a cell; a cell that sits on P is left out. Lengths are in nm. Run with python3; it needs numpy.
"""
import numpy as np


def dipole_sum(cells, moments, point):
    """The sum of (3(d̂·m)d̂ − m) / r³ over the cells, as an array of three components."""
    d = cells - point
    r2 = np.einsum("ij,ij->i", d, d)
    keep = r2 > 0
    d, r2, m = d[keep], r2[keep], moments[keep]
    along = 3 * np.einsum("ij,ij->i", d, m) / r2
    return (((along[:, None] * d) - m) / r2[:, None] ** 1.5).sum(axis=0)


def cell_test():
    """21³ cells of 1 × 1 × 0.5 nm, one moment of 1000 along z at (10, 10, 0), averaged over the 21³ probes
    that span the central cell (10, 10, 5 · 0.5) from one edge to the other."""
    i, j, k = np.meshgrid(np.arange(21), np.arange(21), np.arange(21), indexing="ij")
    cells = np.stack([i.ravel() * 1.0, j.ravel() * 1.0, k.ravel() * 0.5], axis=1)
    moments = np.zeros_like(cells)
    moments[np.flatnonzero((i.ravel() == 10) & (j.ravel() == 10) & (k.ravel() == 0)), 2] = 1000
    total = np.zeros(3)
    offsets = (np.arange(21) - 10) / 20
    for a in offsets:
        for b in offsets:
            for c in offsets:
                total += dipole_sum(cells, moments, np.array([10 + a, 10 + b, 5 + 0.5 * c]))
    print("cell test, mean Bz:", repr(total[2] / 21**3))


def one_layer():
    """6 × 6 × 1 cells at x = −2.5 … 2.5 (step 1), y = −1.25 … 1.25 (step 0.5), z = 0, with
    Mx = 100 + 10x + y and Mz = 1. One layer counts as thick as a cell is long along y, 0.5 nm. Inside the
    layer B takes 2M/3 as well."""
    x, y = np.meshgrid(np.linspace(-2.5, 2.5, 6), np.linspace(-1.25, 1.25, 6), indexing="ij")
    cells = np.stack([x.ravel(), y.ravel(), np.zeros(x.size)], axis=1)
    moments = np.stack([100 + 10 * x.ravel() + y.ravel(), np.zeros(x.size), np.ones(x.size)], axis=1)
    volume = 1 * 0.5 * 0.5
    for px, py in [(0, 0), (2, 1), (-1, 0.5), (4, 0.5)]:
        inside = -2.5 <= px <= 2.5 and -1.25 <= py <= 1.25
        m = np.array([100 + 10 * px + py, 0, 1]) if inside else np.zeros(3)
        b = volume / (4 * np.pi) * dipole_sum(cells, moments, np.array([px, py, 0.0])) + 2 / 3 * m
        print(f"one layer at ({px}, {py}): Bx {b[0]!r}, Bz {b[2]!r}")


def flat_cells():
    """4 × 3 × 2 cells of 1 × 1 × 0.5 nm at x = 0.3 + i, y = 0.2 + j, z = −0.25 + 0.5 k, with
    m = (1 + i, j − 1, 0.5 k + 0.2). The grid of "Induction" with the volume multiplier 2 starts at
    x = 2 (0.3 − step / 2) and y = 0: B − 2M/3 at its points (0, 0), (4, 2) and (8, 3), on the field's own
    steps and on steps of 0.5."""
    i, j, k = np.meshgrid(np.arange(4), np.arange(3), np.arange(2), indexing="ij")
    cells = np.stack([0.3 + i.ravel(), 0.2 + j.ravel(), -0.25 + 0.5 * k.ravel()], axis=1).astype(float)
    moments = np.stack([1.0 + i.ravel(), j.ravel() - 1.0, 0.5 * k.ravel() + 0.2], axis=1)
    volume = 1 * 1 * 0.5
    for step in (1.0, 0.5):
        first = 2 * (0.3 - step / 2)
        for a, b in [(0, 0), (4, 2), (8, 3)]:
            b_minus = volume / (4 * np.pi) * dipole_sum(cells, moments, np.array([first + a * step, b * step, 0.0]))
            print(f"flat cells, step {step}, point ({a}, {b}):", ", ".join(repr(float(v)) for v in b_minus))


def own_widths(axis):
    """Each cell from halfway to its neighbours; an end cell reaches as far out as in."""
    axis = np.asarray(axis, dtype=float)
    edges = np.concatenate([[axis[0] - (axis[1] - axis[0]) / 2], (axis[1:] + axis[:-1]) / 2,
                            [axis[-1] + (axis[-1] - axis[-2]) / 2]])
    return np.diff(edges)


def uneven_cells():
    """5 × 3 × 2 cells at x = 0, 1, 3, 4, 6, y = 0, 0.5, 1.5 and z = −0.25, 0.25, with
    m = (1 + i, j − 1, 0.5 k + 0.2), each with the volume of its own cell. The grid of "Induction" with the
    multiplier 1 and a step of 0.5 starts at x = −0.25 and y = 0: B − 2M/3 at its points (1, 1), (4, 2) and
    (5, 0)."""
    xs, ys, zs = [0, 1, 3, 4, 6], [0, 0.5, 1.5], [-0.25, 0.25]
    i, j, k = np.meshgrid(np.arange(5), np.arange(3), np.arange(2), indexing="ij")
    cells = np.stack([np.take(xs, i.ravel()), np.take(ys, j.ravel()), np.take(zs, k.ravel())], axis=1)
    volumes = (own_widths(xs)[i] * own_widths(ys)[j] * own_widths(zs)[k]).ravel()
    moments = np.stack([1.0 + i.ravel(), j.ravel() - 1.0, 0.5 * k.ravel() + 0.2], axis=1) * volumes[:, None]
    for a, b in [(1, 1), (4, 2), (5, 0)]:
        b_minus = dipole_sum(cells, moments, np.array([-0.25 + 0.5 * a, 0.5 * b, 0.0])) / (4 * np.pi)
        print(f"uneven cells, point ({a}, {b}):", ", ".join(repr(float(v)) for v in b_minus))


cell_test()
one_layer()
flat_cells()
uneven_cells()
