import numpy

from common import noisy_image, scratch_path


def _three_columns(size):
    x, y = numpy.indices((size, size), dtype=float)
    return numpy.column_stack([x.ravel(), y.ravel(), noisy_image(size, size).ravel()])


def numpy_savetxt():
    table = _three_columns(1024)
    return lambda: numpy.savetxt(scratch_path("image.txt"), table, fmt="%.15g", delimiter="\t")


def numpy_loadtxt():
    numpy_savetxt()()
    return lambda: numpy.loadtxt(scratch_path("image.txt"), delimiter="\t")
