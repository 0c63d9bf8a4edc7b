import numpy
import scipy.fft
import scipy.ndimage

from common import noisy_image


def scipy_uniform_filter():
    image = noisy_image(2048, 2048)
    return lambda: scipy.ndimage.uniform_filter(image, 15)


def scipy_map_coordinates():
    image = noisy_image(1024, 1024)
    i, j = numpy.indices(image.shape, dtype=float)
    positions = numpy.array([(1023 + i - j) / 2, (i + j) / 2])
    return lambda: scipy.ndimage.map_coordinates(image, positions, order=1)


def scipy_thousand_fft2():
    image = noisy_image(256, 256) + 0j

    def transform():
        for _ in range(1000):
            scipy.fft.fft2(image)

    return transform
