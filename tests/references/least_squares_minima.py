"""Prints the least sums of squares of the published problems that tests/fitting/fits_test.cpp fits, to more
digits than their certified 11: scipy's least_squares from the certified values, then Gauss-Newton steps with
residuals and Jacobian in numpy's extended precision, from which the sum is summed in the same.
Run: python3 tests/references/least_squares_minima.py"""
import pathlib
import re

import numpy as np
from scipy.optimize import least_squares

DATA = pathlib.Path(__file__).parent.parent / "fitting" / "data"

MODELS = {
    "MGH10": lambda b, x, e: b[0] * e(b[1] / (x + b[2])),
    "Chwirut2": lambda b, x, e: e(-b[0] * x) / (b[1] + b[2] * x),
    "Lanczos3": lambda b, x, e: b[0] * e(-b[1] * x) + b[2] * e(-b[3] * x) + b[4] * e(-b[5] * x),
    "BoxBOD": lambda b, x, e: b[0] * (1 - e(-b[1] * x)),
    "MGH17": lambda b, x, e: b[0] + b[1] * e(-x * b[3]) + b[2] * e(-x * b[4]),
}
# The saturation curve of the manual (Misra1a), whose points the test holds itself.
SATURATION_Y = [10.07, 14.73, 17.94, 23.93, 29.61, 35.18, 40.02, 44.82, 50.76, 55.05, 61.01, 66.40, 75.47, 81.78]
SATURATION_X = [77.6, 114.9, 141.1, 190.8, 239.9, 289.0, 332.8, 378.4, 434.8, 477.3, 536.8, 593.1, 689.1, 760.0]


def read(name):
    certified, x, y, is_data = [], [], [], False
    for line in (DATA / f"{name}.dat").read_text().splitlines():
        if is_data:
            if len(fields := line.split()) >= 2:
                y.append(float(fields[0]))
                x.append(float(fields[1]))
        elif match := re.match(r"\s*b\d+ =\s+\S+\s+\S+\s+(\S+)", line):
            certified.append(float(match[1]))
        else:
            is_data = bool(re.match(r"Data:\s+y\s+x", line))
    return np.array(certified), np.array(x), np.array(y)


def least_sum(model, start, x, y):
    fitted = least_squares(lambda b: y - model(b, x, np.exp), start, xtol=1e-15, ftol=1e-15, gtol=1e-15,
                           x_scale="jac").x
    b, x, y = fitted.astype(np.longdouble), x.astype(np.longdouble), y.astype(np.longdouble)
    for _ in range(5):
        residual = y - model(b, x, np.exp)
        steps = np.abs(b) * 1e-9
        jacobian = np.stack([(model(b + np.eye(len(b))[i] * steps[i], x, np.exp) -
                              model(b - np.eye(len(b))[i] * steps[i], x, np.exp)) / (2 * steps[i])
                             for i in range(len(b))], 1)
        b = b + np.linalg.lstsq(jacobian.astype(float), residual.astype(float), rcond=None)[0]
    return float(np.sum((y - model(b, x, np.exp)) ** 2))


for name, model in MODELS.items():
    certified, x, y = read(name)
    print(f"{name}: {least_sum(model, certified, x, y)!r}")
print(f"saturation: {least_sum(MODELS['BoxBOD'], np.array([238.94, 5.5e-4]), np.array(SATURATION_X), np.array(SATURATION_Y))!r}")
