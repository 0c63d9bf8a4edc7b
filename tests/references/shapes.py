"""What the scripts of this folder share: the sampling of distributions, and the objects' form factors.

Lengths are in nm and scattering vectors in nm⁻¹. `axial` is the component of q along an object's axis, and
`radial` its length across it.
"""
import math

from scipy.special import j1


# The sampling of a distribution: `points` samples `multiplier` half widths at half maximum apart at most,
# with Gaussian weights that sum to 1. A width of 0 is no distribution.
def samples(centre, fwhm, points=3, multiplier=1):
    if fwhm == 0:
        return [(centre, 1.0)]
    half = points // 2
    sigma = fwhm / 2
    step = math.sqrt(2 * math.log(2)) * multiplier / half
    raw = [(centre + j * step * sigma, math.exp(-(j * step) ** 2 / 2)) for j in range(-half, half + 1)]
    total = sum(weight for _, weight in raw)
    return [(value, weight / total) for value, weight in raw]


def disc(q, radius):
    """The Fourier transform of a disc: its area at q = 0."""
    x = q * radius
    return math.pi * radius**2 * (1.0 if x == 0 else 2 * j1(x) / x)


def segment(q, length):
    """The Fourier transform of a segment: its length at q = 0."""
    x = q * length / 2
    return length if x == 0 else length * math.sin(x) / x


def dumbbell(axial, radial, size):
    """A bar with a disc on each of its ends, whose centres lie (length + thickness) / 2 from the middle."""
    radius, length, diameter, thickness, contrast1, contrast2 = size
    ends = contrast1 * disc(radial, diameter / 2) * 2 * math.cos(axial * (length + thickness) / 2)
    return ends * segment(axial, thickness) + contrast2 * disc(radial, radius) * segment(axial, length)


def cylinder(axial, radial, size):
    radius, length = size[:2]
    return disc(radial, radius) * segment(axial, length)


def dumbbell_sizes():
    """The samples of the tests' dumbbells: radius, length, diameter and thickness of the ends, contrast of the
    ends and of the bar, three samples of each."""
    return [samples(12, 3), samples(60, 10), samples(40, 6), samples(5, 1), samples(2, 0.4), samples(0.5, 0.2)]
