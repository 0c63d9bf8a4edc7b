import numpy
import scipy.fft
import scipy.signal

from common import noisy_image


def numpy_point_formula():
    a, b, c = (noisy_image(2048, 2048) for _ in range(3))
    return lambda: numpy.multiply(numpy.sqrt(a * a + b * b), numpy.exp(-a / 100), out=c)


def scipy_fft2():
    image = noisy_image(2048, 2048) + 1j
    return lambda: scipy.fft.fft2(image)


def scipy_fftconvolve():
    image, kernel = noisy_image(2048, 2048), noisy_image(65, 65)
    return lambda: scipy.signal.fftconvolve(image, kernel, mode="same")
