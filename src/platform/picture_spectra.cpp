/*
 * Packs each pixel into one number, then either shifts the numbers so that the smallest becomes 0
 * or cuts them to 0 and 1.
 */
#include "platform/picture_spectra.h"

#include "spectra/points.h"

namespace korvane {
namespace {

spectre RawColourNumbers(const QImage& image) {
    spectre numbers(image.width(), image.height());
    ForEachPoint(numbers, [&](spectrepoint& point, int i, int j, int /*k*/) {
        const QRgb pixel = image.pixel(i, j);
        point.value = qRed(pixel) + 256 * qGreen(pixel) + 65536 * qBlue(pixel);
    });
    return numbers;
}

}  // namespace

spectre ColourNumbers(const QImage& image) {
    spectre numbers = RawColourNumbers(image);
    const double smallest = numbers.MinMaxValue().min;
    for (spectrepoint& point : numbers.data()) point.value -= smallest;
    return numbers;
}

spectre ThresholdOf(const QImage& image, int threshold) {
    spectre numbers = RawColourNumbers(image);
    // The cut is on the unshifted number: red 10, green 2, blue 1 gives 10 + 512 + 65536 = 66058,
    // which a threshold of 66058 turns into 1.
    for (spectrepoint& point : numbers.data()) point.value = point.value < threshold ? 0 : 1;
    return numbers;
}

}  // namespace korvane
