#!/usr/bin/python3
"""Works out what the maps of the tests' dumbbells hold at the point (0.3, −0.1) and at the centre, q = 0, as
tests/fitting/scattering_test.cpp pins them: a direct sum over every orientation, size, contrast and
magnetisation sample.

    /usr/bin/python3 tests/references/form_factor_maps.py

The detector sees q on the Ewald sphere, q = (qx, qy, sqrt(k² − qx² − qy²) − k) with k = 2π/λ, and an object
turned by ω about y and tilted by χ towards y has the axis a = (cos χ sin ω, sin χ, cos χ cos ω) and the cross
axes b = (−sin ω sin χ, cos χ, −sin χ cos ω) and c = (cos ω, 0, −sin ω). The intensity is taken, as everywhere,
1e-5 nm⁻¹ away from q. The magnetisation that neutrons see is its part across q; at q = 0 its length depends
on the direction from which q comes, and there it is the root mean square over the directions of q in the
detector's plane, sqrt(1 − sin²χ/2) for a magnetisation at χ to the beam.
"""
import itertools
import math

import numpy

from shapes import dumbbell, dumbbell_sizes, samples

OMEGA, CHI = 30, 20  # the objects' central orientation, in degrees
WAVELENGTH = 0.8
NORM = 3
CONTRAST_1 = 2  # the nuclear contrast, as the page holds it
CONTRAST_M = 1.5
RISING = ([0.0, 1.0], [1.0, 3.0])  # S(q) = 1 + 2q up to q = 1


def weighted(sets):
    """Every combination of the samples, with the product of their weights."""
    for combination in itertools.product(*sets):
        yield tuple(value for value, _ in combination), math.prod(weight for _, weight in combination)


def frame(omega, chi):
    w, c = math.radians(omega), math.radians(chi)
    return (numpy.array([math.cos(c) * math.sin(w), math.sin(c), math.cos(c) * math.cos(w)]),
            numpy.array([-math.sin(w) * math.sin(c), math.cos(c), -math.sin(c) * math.cos(w)]),
            numpy.array([math.cos(w), 0, -math.sin(w)]))


def on_ewald_sphere(qx, qy):
    k = 2 * math.pi / WAVELENGTH
    return numpy.array([qx, qy, math.sqrt(k * k - qx * qx - qy * qy) - k])


def amplitudes(q, offset):
    """F, and its weight, for every orientation and size sample."""
    sizes = list(weighted(dumbbell_sizes()))
    for (omega, chi), turned in weighted([samples(OMEGA, 10), samples(CHI, 8)]):
        a, b, c = (q @ axis for axis in frame(omega, chi))
        radial = math.sqrt(b * b + c * c + offset * offset)
        for size, weight in sizes:
            yield dumbbell(a + offset, radial, size), turned * weight


def transverse(q):
    """The length of the magnetisation across q, and its weight, for every direction sample."""
    at_centre = q[0] == 0 and q[1] == 0
    unit = q / numpy.linalg.norm(q) if not at_centre else None
    for (omega, chi), weight in weighted([samples(25, 20), samples(70, 30)]):
        w, c = math.radians(omega), math.radians(chi)
        m = numpy.array([math.sin(c) * math.cos(w), math.sin(c) * math.sin(w), math.cos(c)])
        length = math.sqrt(1 - (m[0] ** 2 + m[1] ** 2) / 2) if at_centre else numpy.linalg.norm(m - (m @ unit) * unit)
        yield length, weight


def maps_at(qx, qy):
    q = on_ewald_sphere(qx, qy)
    detector = NORM * sum(weight * f * f for f, weight in amplitudes(q, 1e-5))
    exact = list(amplitudes(q, 0))
    mean = sum(weight * f for f, weight in exact)
    diffuse = sum(weight * (f - mean) ** 2 for f, weight in exact)
    _, b, c = (q @ axis for axis in frame(OMEGA, CHI))
    structure = numpy.interp(math.hypot(b, c), *RISING)
    across = list(transverse(q))
    across_mean = sum(weight * length for length, weight in across)
    across_square = sum(weight * length**2 for length, weight in across)
    nuclear, magnetic = CONTRAST_1 * mean, CONTRAST_M * mean * across_mean
    return [detector, detector * structure, diffuse, across_square * detector, NORM * (nuclear + magnetic) ** 2,
            NORM * (nuclear - magnetic) ** 2, NORM * nuclear * magnetic]


def main():
    names = ["detector", "with S(q)", "diffuse", "magnetic", "up", "down", "product"]
    for where, (qx, qy) in [("at (0.3, -0.1)", (0.3, -0.1)), ("at the centre", (0, 0))]:
        print(where)
        for name, value in zip(names, maps_at(qx, qy)):
            print(f"  {name}: {value!r}")


main()
