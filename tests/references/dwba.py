#!/usr/bin/python3
"""Works out the grazing-incidence (DWBA) figures that tests/fitting/scattering_test.cpp pins.

Each figure is a direct sum over every ray (beam divergence × wavelength) and every size and contrast sample,
from the geometry of the experiment alone: nothing here comes from the program.

    /usr/bin/python3 tests/references/dwba.py

The beam runs along z with ki = (0, 0, k), k = 2π/λ, and meets the surface at the angle θi. The surface's
normal is n = (cos θi, 0, −sin θi), and t = (sin θi, 0, cos θi) lies in it and in the plane of incidence.
A detector point (qx, qy) sees kf on the sphere |kf| = k, and q = kf − ki. The wave leaves at the exit angle
θf, with sin θf = kf·n / k, and only above the horizon. Along the surface, q has the components q·t and qy.
The objects stand upright: their axis is the surface's normal.
"""
import itertools
import math

import numpy

from shapes import cylinder, dumbbell, dumbbell_sizes, samples

class Model:
    def __init__(self, shape, sizes, rays, norm, structure):
        self.shape = shape
        # Every combination of the size and contrast samples, with the product of their weights.
        self.sizes = [(tuple(value for value, _ in combination), math.prod(weight for _, weight in combination))
                      for combination in itertools.product(*sizes)]
        self.rays = rays  # (divergence in degrees, wavelength in nm, weight)
        self.norm = norm
        self.structure = structure  # S(q∥), a curve as (x, y)

    def amplitudes(self, qa, qb, qc, offset=0.0):
        """F of each size sample, and the weights; `offset` moves q away from the axis and the plane."""
        radial = math.sqrt(qb * qb + qc * qc + offset * offset)
        values = numpy.array([self.shape(qa + offset, radial, size) for size, _ in self.sizes])
        return values, numpy.array([weight for _, weight in self.sizes])

    def mean_amplitude(self, qa, qb, qc):
        values, weights = self.amplitudes(qa, qb, qc)
        return numpy.sum(weights * values)

    def mean_intensity(self, qa, qb, qc):
        # Taken 1e-5 nm⁻¹ away from q, where F of a bar along its axis is smooth.
        values, weights = self.amplitudes(qa, qb, qc, offset=1e-5)
        return numpy.sum(weights * values**2)

    def S(self, q):
        return numpy.interp(q, *self.structure)


def refracted_normal(theta, wavelength, Nb):
    """kz inside the substrate, complex for an evanescent wave."""
    k = 2 * math.pi / wavelength
    n = 1 - wavelength**2 * Nb / (2 * math.pi)
    return numpy.sqrt(complex((k * n) ** 2 - (k * math.cos(theta)) ** 2))


def fresnel(theta, wavelength, Nb):
    """The reflected and transmitted amplitudes of the flat substrate."""
    kz = 2 * math.pi / wavelength * math.sin(theta)
    inside = refracted_normal(theta, wavelength, Nb)
    return (kz - inside) / (kz + inside), 2 * kz / (kz + inside)


def paths(model, theta_in, qx, qy):
    """Each ray that reaches the point above the horizon: weight, wavelength, θi, θf, q·t, qy."""
    for divergence, wavelength, weight in model.rays:
        k = 2 * math.pi / wavelength
        theta = math.radians(theta_in + divergence)
        kf = numpy.array([qx, qy, math.sqrt(k * k - qx * qx - qy * qy)])
        q = kf - numpy.array([0, 0, k])
        normal = numpy.array([math.cos(theta), 0, -math.sin(theta)])
        along = numpy.array([math.sin(theta), 0, math.cos(theta)])
        theta_out = math.asin(kf @ normal / k)
        if theta_out > 0:
            yield weight, wavelength, theta, theta_out, q @ along, qy


def dwba(model, theta_in, Nb, qx, qy):
    """Buried: the intensity and Σ Ti²Tf². Surface: the intensity and |T1|² … |T4|²."""
    buried = transmissions = surface = 0.0
    terms = numpy.zeros(4)
    for weight, wavelength, theta, theta_out, qc, qb in paths(model, theta_in, qx, qy):
        S = model.S(math.hypot(qc, qb))
        # Under the surface, the object sees both waves refracted.
        both = weight * abs(fresnel(theta, wavelength, Nb)[1]) ** 2 * abs(fresnel(theta_out, wavelength, Nb)[1]) ** 2
        qa = (refracted_normal(theta, wavelength, Nb) + refracted_normal(theta_out, wavelength, Nb)).real
        buried += both * S * model.mean_intensity(qa, qb, qc)
        transmissions += both
        # On the surface, the wave is reflected never, before, after, or both before and after it is scattered.
        k = 2 * math.pi / wavelength
        kz_in, kz_out = -k * math.sin(theta), k * math.sin(theta_out)
        r_in, r_out = fresnel(theta, wavelength, Nb)[0], fresnel(theta_out, wavelength, Nb)[0]
        direct = model.mean_amplitude(kz_out - kz_in, qb, qc)
        mirrored = model.mean_amplitude(kz_out + kz_in, qb, qc)
        each = numpy.array([direct, r_in * mirrored, r_out * mirrored, r_in * r_out * direct])
        terms += weight * numpy.abs(each) ** 2
        surface += weight * S * abs(each.sum()) ** 2
    return [model.norm * buried, transmissions, model.norm * surface, *(model.norm * terms)]


def rays(divergence, wavelength):
    return [(d, l, wd * wl) for (d, wd), (l, wl) in itertools.product(divergence, wavelength)]


RISING = ([0.0, 1.0], [1.0, 3.0])  # S(q) = 1 + 2q up to q = 1
NB = 5.75e-4  # nm⁻²


def dumbbells():
    """Values and widths of the test's tilted dumbbells, three samples each; omega and chi play no part."""
    return Model(dumbbell, dumbbell_sizes(), rays(samples(0, 0.2), samples(0.8, 0.1)), 3, RISING)


def main():
    model = dumbbells()
    print("Dumbbells at (0.3, −0.1), 0.6°:", *map(repr, dwba(model, 0.6, NB, 0.3, -0.1)))
    k = 2 * math.pi / max(wavelength for _, wavelength, _ in model.rays)
    print("  qz at the longest wavelength:", repr(math.sqrt(k * k - 0.3**2 - 0.1**2) - k))

    cylinders = Model(cylinder, [[(100, 1.0)], [(100, 1.0)]], rays([(0, 1.0)], [(1, 1.0)]), 1, RISING)
    dq = 2 * math.pi * math.sin(math.radians(4)) / 4
    for i, j in [(4, 8), (4, 9), (3, 10), (6, 7)]:
        print(f"Cylinders at ({i}, {j}), 2°:", *map(repr, dwba(cylinders, 2, NB, i * dq, (j - 8) * dq)))


main()
