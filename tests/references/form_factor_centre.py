#!/usr/bin/python3
"""Works out what the maps of the tests' dumbbells hold at q = 0, the centre of every map of
tests/fitting/scattering_test.cpp, by a direct sum over every size, contrast and magnetisation sample.

    /usr/bin/python3 tests/references/form_factor_centre.py

At q = 0 the amplitude of an object is its volume weighted by its contrasts, whatever its orientation. The
intensity is taken, as everywhere, 1e-5 nm⁻¹ away from q. The magnetisation seen by neutrons is its part
across q, whose length depends on the direction from which q comes to 0: here it is the root mean square
over the directions of q in the detector's plane, sqrt(1 − sin²χ/2) for a magnetisation at χ to the beam.
"""
import itertools
import math

from shapes import dumbbell, dumbbell_sizes, samples

NORM = 3
CONTRAST_1 = 2  # the nuclear contrast, not sampled
CONTRAST_M = 1.5


def weighted(sets):
    """Every combination of the samples, with the product of their weights."""
    for combination in itertools.product(*sets):
        yield tuple(value for value, _ in combination), math.prod(weight for _, weight in combination)


def main():
    volume = [(dumbbell(0, 0, size), weight) for size, weight in weighted(dumbbell_sizes())]
    away = [(dumbbell(1e-5, 1e-5, size), weight) for size, weight in weighted(dumbbell_sizes())]
    mean = sum(weight * f for f, weight in volume)
    intensity = NORM * sum(weight * f * f for f, weight in away)

    # The magnetisation's azimuth plays no part here.
    chi = samples(70, 30)
    across_squared = sum(weight * (1 - math.sin(math.radians(angle)) ** 2 / 2) for angle, weight in chi)
    across = sum(weight * math.sqrt(1 - math.sin(math.radians(angle)) ** 2 / 2) for angle, weight in chi)
    nuclear = CONTRAST_1 * mean
    magnetic = CONTRAST_M * mean * across

    print("detector, and with S(0) = 1:", repr(intensity))
    print("diffuse:", repr(sum(weight * (f - mean) ** 2 for f, weight in volume)))
    print("magnetic:", repr(across_squared * intensity))
    print("up, down, product:", *map(repr, [NORM * (nuclear + magnetic) ** 2, NORM * (nuclear - magnetic) ** 2,
                                            NORM * nuclear * magnetic]))


main()
