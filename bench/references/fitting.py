import numpy

from common import noisy_image


def numpy_sum_of_squares():
    x, y = numpy.indices((512, 512), dtype=float)
    data = noisy_image(512, 512)
    a, b, c = 50.0, 60.0, 8000.0
    return lambda: numpy.sum((data - a * numpy.exp(-((x - b) ** 2) / c) * numpy.exp(-((y - b) ** 2) / c)) ** 2)
