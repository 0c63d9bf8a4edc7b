"""Prints, from mpmath (Debian's python3-mpmath), the values of Bessel functions where they overflow or
underflow at orders below 1000 and small x, and the limits of Y at x = 0 from above, which
tests/numerics/special_functions_test.cpp pins. A value beyond the range of doubles prints as inf or 0.
Run: python3 tests/references/bessel_overflow.py"""
import mpmath

mpmath.mp.dps = 40

CASES = [
    ("BesselY", 900, 0.001), ("BesselJ", 900, 0.001), ("BesselY", 860, 0.004), ("BesselY", 999, 0.005),
    ("BesselY", 400, 1e-10), ("BesselK", 400, 1e-10), ("BesselK", 300, 1e-40), ("BesselI", -400, 1e-10),
    ("BesselJ", -900, 0.001), ("BesselY", -900, 0.001), ("BesselJ", -999, 0.001), ("BesselY", -999, 0.001),
    ("BesselJ", -900.5, 0.001), ("BesselY", -900.5, 0.001),
    # Just inside the range of doubles, where the library's own value stands.
    ("BesselY", 100, 0.0715), ("BesselK", 100, 0.0715), ("BesselJ", 100, 0.0715), ("BesselI", -100, 0.0715),
    ("BesselY", 200, 1.1), ("BesselK", 200, 1.1),
]
# I of a negative whole order is I of the positive one, which mpmath finds where it underflows.
FUNCTIONS = {"BesselJ": mpmath.besselj, "BesselY": mpmath.bessely, "BesselK": mpmath.besselk,
             "BesselI": lambda order, x: mpmath.besseli(abs(order) if order == int(order) else order, x)}


def as_double(value):
    value = mpmath.re(value)
    if abs(value) > mpmath.mpf("1.7976931348623157e308"):
        return "-INFINITY" if value < 0 else "INFINITY"
    return repr(float(value))


for name, order, x in CASES:
    print(f"{{{name}, {order}, {x}, {as_double(FUNCTIONS[name](order, x))}}},")

# Y at x = 0 is the limit from above: Y_ν(x) at x = 1e-300 has the sign and size of that limit.
for order in (-1, -1.3, -2.5, -2.7, -3, -2, -0.5):
    print(f"Y({order}, 1e-300) = {mpmath.nstr(mpmath.bessely(order, mpmath.mpf('1e-300')), 5)}")
