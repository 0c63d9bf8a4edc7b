/*
 * Computes transforms, convolutions and moduli of spectra looked up by name. Block checks come
 * first, then the numbers are gathered into tables or new grids, and storing comes last. That
 * order matters because a result may replace its own source: the reference to the source is read
 * for points and axis labels before the list changes. Value and mon serve as real and imaginary
 * part throughout.
 */
#include "spectra/transforms.h"

#include <bit>

#include "base/error.h"
#include "base/text.h"
#include "numerics/convolution.h"
#include "numerics/fourier.h"
#include "spectra/new_grids.h"

namespace korvane {
namespace {

using Complex = std::complex<double>;

/// Much faster than std::abs, which is kept for numbers whose square leaves the range of a double.
double Modulus(Complex number) {
    const double square = number.real() * number.real() + number.imag() * number.imag();
    // A square that is zero, subnormal, infinite or NaN is not normal. With a part of 1e200 the
    // square overflows, and with 1e-170 it vanishes, so both go to std::abs; 3 + 4i gives 25 and
    // takes the fast way to 5.
    return std::isnormal(square) ? std::sqrt(square) : std::abs(number);
}

Complex AsComplex(const spectrepoint& point) {
    return {point.value, point.mon};
}

template <typename NumberAt>
spectre ComplexImageOf(int nx, int ny, const NumberAt& numberAt) {
    spectre image = ImageOf(nx, ny, [&](spectrepoint& point, int i, int j) {
        const Complex number = numberAt(i, j);
        point.value = number.real();
        point.mon = number.imag();
    });
    // Marks the spectrum as complex by a parameter, since the points alone do not show that mon is
    // an imaginary part.
    image.AssignParam("Complex", 1);
    return image;
}

void RequireBlock(const spectre& source, int first, int count, int size) {
    // Written as size - first because first + count could overflow an int. For 512 points, a block
    // of 12 from 500 passes and one of 13 does not. The empty test also catches a grid with a
    // positive size here but 0 along another axis.
    if (!source.empty() && first >= 0 && count > 0 && count <= size - first) return;
    throw OperationError(Concat("Cannot transform ", count, " points from index ", first, ": \"", source.name,
                                "\" has ", SizesText(source), " points"));
}

/// The index whose number lands at `index` when index 0 moves to the centre.
int BeforeSwap(int index, int size) {
    // Size 4 reads 2, 3, 0, 1 and size 5 reads 3, 4, 0, 1, 2, so in both the number of index 0
    // lands at size / 2.
    return index < size / 2 ? index + size - size / 2 : index - size / 2;
}

}  // namespace

Array2D<double> ValueTable(const spectre& image) {
    return TableOf(WidthOf(image), image.ny(), [&](int i, int j) { return image(i, j).value; });
}

void FFT1D(spectlist& curves, const std::string& source, int first, int count, const std::string& result) {
    const spectre& curve = curves.Get(source);
    RequireBlock(curve, first, count, curve.nx());
    ComplexArray2D table = TableOf(1, count, [&](int, int m) { return AsComplex(curve(first + m)); });
    // Transforms the table in place, as a single row of `count` numbers.
    FourierTransform(1, count)(table);

    // The order is left as it comes, with the zero frequency at index 0, unlike in FFT2D.
    spectre transform = ComplexImageOf(count, 1, [&](int k, int) { return table(0, k); });
    transform.typX = curve.typX;
    curves.Store(result, std::move(transform));
}

void FFT2D(spectlist& images, const std::string& source, int i0, int ni, int j0, int nj,
           const std::string& result) {
    const spectre& image = images.Get(source);
    RequireBlock(image, i0, ni, image.nx());
    RequireBlock(image, j0, nj, image.ny());
    // RequireBlock has already refused counts below 1, so the conversion to unsigned keeps the
    // number.
    if (!std::has_single_bit<unsigned>(ni) || !std::has_single_bit<unsigned>(nj))
        throw OperationError(
            Concat("The sizes of a 2D transform must be powers of two, not ", ni, " × ", nj));

    ComplexArray2D table = TableOf(ni, nj, [&](int i, int j) { return AsComplex(image(i0 + i, j0 + j)); });
    FourierTransform(ni, nj)(table);
    // Both results read the table through this one function, so a point of the modulus belongs to
    // the same frequency as that point of the transform.
    const auto centred = [&](int i, int j) { return table(BeforeSwap(i, ni), BeforeSwap(j, nj)); };

    spectre transform = ComplexImageOf(ni, nj, centred);
    transform.typX = image.typX;
    transform.typY = image.typY;
    spectre modulus =
        ImageOf(ni, nj, [&](spectrepoint& point, int i, int j) { point.value = Modulus(centred(i, j)); });
    // This point holds the zero frequency, whose number is the sum of the whole block. Only the
    // modulus loses it; the complex result keeps it.
    modulus(ni / 2, nj / 2).value = 0;

    // Both go in with one call, so that a failure does not leave one result without the other.
    images.StoreAll<2>({result, result + "mod"}, {std::move(transform), std::move(modulus)});
}

void Convolve2D(spectlist& images, const std::string& image, const std::string& kernel) {
    const spectre& source = images.Get(image);
    RequirePoints(source);
    RequirePoints(images.Get(kernel));
    // The convolution is complete before anything is stored, so the result may even take the place
    // of the kernel, when that is named `image` + "C".
    const Array2D<double> values = SameSizeConvolution(ValueTable(source), ValueTable(images.Get(kernel)));
    images.Store(image + "C", ImageLike(source, [&](int i, int j) { return values(i, j); }));
}

void SwapQuadrants(spectre& image) {
    // Without points there is no centre to set at the end.
    if (image.empty()) return;
    // The values are copied first, because moving them within the grid would overwrite some that
    // are still to be read.
    const Array2D<double> values = ValueTable(image);
    ForEachPoint(image, [&](spectrepoint& point, int i, int j, int k) {
        // Only values of the layer k = 0 move; coordinates, mon and further layers stay.
        if (k == 0) point.value = values(BeforeSwap(i, image.nx()), BeforeSwap(j, image.ny()));
    });
    image(image.nx() / 2, image.ny() / 2).value = 0;
}

void Modulus1D(spectlist& curves, const std::string& source, const std::string& result) {
    const spectre& curve = curves.Get(source);
    spectre modulus = ImageOf(WidthOf(curve), 1, [&](spectrepoint& point, int i, int) {
        // Keeps the x of the source, which need not equal the index.
        point.x = curve(i).x;
        point.value = Modulus(AsComplex(curve(i)));
    });
    modulus.typX = curve.typX;
    curves.Store(result, std::move(modulus));
}

void Modulus2D(spectlist& images, const std::string& source, const std::string& result) {
    const spectre& image = images.Get(source);
    spectre modulus = ImageLike(image, [&](int i, int j) { return Modulus(AsComplex(image(i, j))); });
    modulus.typX = image.typX;
    images.Store(result, std::move(modulus));
}

}  // namespace korvane
