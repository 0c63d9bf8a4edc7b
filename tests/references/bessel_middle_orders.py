"""Prints the values of Bessel functions of orders 10³ to 10⁵ that tests/numerics/special_functions_test.cpp
pins, from scipy.special (Debian's python3-scipy). Run: python3 tests/references/bessel_middle_orders.py"""
import scipy.special as special

CASES = [
    ("BesselJ", 1500, 750), ("BesselY", 1500, 750),
    ("BesselJ", 2500, 2490), ("BesselY", 2500, 2490),
    ("BesselJ", 3500, 7000), ("BesselY", 3500, 7000),
    ("BesselJ", 9999, 9999), ("BesselY", 9999, 9999),
    ("BesselJ", 10000, 10050), ("BesselY", 10000, 10050),
    ("BesselJ", 50000, 49000), ("BesselY", 50000, 49000),
    ("BesselI", 2000, 1300), ("BesselK", 2000, 1300),
    ("BesselI", 17000, 11390), ("BesselK", 17000, 11390),
    ("BesselI", 60000, 40000), ("BesselK", 60000, 40000),
    ("BesselY", 2000, 2), ("BesselK", 4000, 4), ("BesselY", 30000, 15000), ("BesselI", 100000, 50000),
    ("BesselK", 100000, 50000),
]
FUNCTIONS = {"BesselJ": special.jv, "BesselY": special.yv, "BesselI": special.iv, "BesselK": special.kv}

for name, order, x in CASES:
    print(f"{{{name}, {order}, {x}, {FUNCTIONS[name](order, x)!r}}},")
