"""Prints J and Y at orders of 1e8 and more where they oscillate (x above the order), which
tests/numerics/special_functions_test.cpp pins, from Debye's expansion worked out by mpmath (Debian's
python3-mpmath) at 50 digits. With β = arcsec(x/ν) and c = cot β, the phase is ξ = ν(tan β − β) − π/4, which
is what needs the digits; the terms u₁/ν and u₂/ν² are below 1e-8 and 1e-16 here, and the next below 1e-24.
The first line checks the expansion against a value of order 2e5 that the same test has from recurrences.
Run: python3 tests/references/bessel_huge_orders.py"""
from mpmath import mp, mpf, sqrt, atan, cos, sin, pi

mp.dps = 50


def debye(order, x):
    nu, x = mpf(order), mpf(x)
    tangent = sqrt((x / nu) ** 2 - 1)
    c = 1 / tangent
    xi = nu * (tangent - atan(tangent)) - pi / 4
    amplitude = sqrt(2 / (pi * nu * tangent))
    even = 1 - (81 * c**2 + 462 * c**4 + 385 * c**6) / (1152 * nu**2)
    odd = (3 * c + 5 * c**3) / (24 * nu)
    return amplitude * (even * cos(xi) + odd * sin(xi)), amplitude * (even * sin(xi) - odd * cos(xi))


print("check, J(2e5, 4e5) =", mp.nstr(debye(2e5, 4e5)[0], 18), "against -0.00123096915863012383")
CASES = [(2e8, 2.4e8), (2.1e8, 3e8), (1e9, 4e9), (1e10, 1.05e10), (1e10, 5e11), (1e12, 1.002e12), (1e16, 2e16),
         (1e20, 3e20), (5e22, 6e22)]
for order, x in CASES:
    j, y = debye(order, x)
    print(f"{{{order:g}, {x:g}, {mp.nstr(j, 17)}, {mp.nstr(y, 17)}}},")
