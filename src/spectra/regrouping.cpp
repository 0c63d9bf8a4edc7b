/*
 * Averages the points of an image over rings, either around a centre in the image's own
 * coordinates or by scattering vector q. Both ways turn a point into a position counted in bins,
 * let HistogramOf sum the lines in parallel, and divide the sums by the counts in Means. Means
 * numbers its points 0, 1, 2 and so on, so the caller must afterwards scale x back to a distance
 * or a q. RadialAverage leaves out points without a positive monitor, while RegroupInQ selects by
 * mask alone.
 */
#include "spectra/regrouping.h"

#include <algorithm>
#include <cmath>

#include "base/angles.h"
#include "base/error.h"
#include "base/parallel.h"
#include "base/rounding.h"
#include "base/text.h"
#include "spectra/maps/box.h"

namespace korvane {
namespace {

/// Sums of points by bin. It grows up to the highest bin that it is asked for.
class Histogram {
public:
    struct Bin {
        double count = 0;
        double value = 0;
        double mon = 0;

        void Add(const Bin& other) { *this = {count + other.count, value + other.value, mon + other.mon}; }
        void Add(const spectrepoint& point) { Add(Bin{1, point.value, point.mon}); }
    };

    int size() const { return static_cast<int>(bins_.size()); }

    /// The bin nearest to a position counted in bins. A NaN or negative position is in none.
    Bin& At(double position) {
        const int index = RoundToInt(position);
        // Callers may add to whatever bin they get, so an unusable position is given a spare one
        // whose sums are never read.
        if (index < 0) return discarded_;
        // Adding 1.0 makes the sum a double, which cannot overflow even for the largest int.
        // Growing may move the bins, so a reference from an earlier call must not be kept across
        // this one.
        if (index >= size()) Grow(index + 1.0);
        return bins_[index];
    }

    // Going from the highest bin down makes the first call to At grow this histogram to its full
    // size, so it is resized at most once.
    void Merge(const Histogram& other) {
        for (int index = other.size() - 1; index >= 0; --index) At(index).Add(other.bins_[index]);
    }

    /// The means of the first bins, at x = 0, 1, 2 ...
    spectre Means(int count) const {
        spectre curve(count);
        for (int index = 0; index < std::min(count, size()); ++index) {
            const Bin& bin = bins_[index];
            // Skipping an empty bin avoids 0 / 0 and leaves its point as the curve was created.
            if (bin.count == 0) continue;
            curve(index).value = bin.value / bin.count;
            curve(index).mon = (1 + bin.mon) / bin.count;
        }
        return curve;
    }

    /// How many histograms may be filled side by side.
    static constexpr int kMostShares = 16;

private:
    void Grow(double count) {
        // Each share may grow as far as this one, so the check counts all 16. A bin is three
        // doubles, 24 bytes, so a million bins are reckoned as 384 MB. The product is computed in
        // double and cannot wrap around.
        if (count * sizeof(Bin) * kMostShares > MemoryLimitBytes())
            throw OperationError("The bins are too narrow: they would not fit in this machine's memory");
        bins_.resize(static_cast<std::size_t>(count));
    }

    std::vector<Bin> bins_;
    Bin discarded_;
};

/// Calls `addLine(histogram, i)` for each line of a non-empty image, in parallel, and adds the histograms up.
template <typename AddLine>
Histogram HistogramOf(const spectre& image, const AddLine& addLine) {
    // Rounded up, so that the shares cover all lines: 100 lines give 7 to a share, the fifteenth
    // share gets the last 2 and the sixteenth none.
    const int linesInShare = (image.nx() - 1) / Histogram::kMostShares + 1;
    std::vector<Histogram> shares(Histogram::kMostShares);
    // Each share fills a histogram of its own, so no two threads add to the same bin. The number
    // of shares is fixed and they are merged in order, so rounding in the sums does not depend on
    // how the threads ran.
    ParallelFor(Histogram::kMostShares, image.size() / Histogram::kMostShares, [&](int share) {
        Histogram histogram;
        const int end = std::min(image.nx(), (share + 1) * linesInShare);
        for (int i = share * linesInShare; i < end; ++i) addLine(histogram, i);
        shares[share] = std::move(histogram);
    });
    Histogram total;
    for (const Histogram& share : shares) total.Merge(share);
    return total;
}

/// The scattering vector of each pixel.
class Detector {
public:
    Detector(const spectre& image, const QRegrouping& settings)
        : settings_(settings),
          middle_(image.nx() / 2.0),
          beamOffset_(settings.delta * (settings.X0 - middle_)),
          distanceSquared_(settings.distance * settings.distance),
          beamPath_(std::sqrt(beamOffset_ * beamOffset_ + distanceSquared_)) {}

    // The sample sees the beam's pixel along (beamOffset_, 0, distance) and this pixel along (w,
    // h, distance). Their scalar product over their lengths is the cosine of the scattering angle,
    // and q is 4π / λ times the sine of half that angle. With the beam at the middle column, a
    // distance of 1000 and a pixel 100 away, the half-angle sine is about 0.0498, so q is about
    // 0.626 / λ.
    double QAt(int i, int j) const {
        const double w = settings_.delta * (i - middle_);
        const double h = settings_.delta * (j - settings_.Y0);
        const double cosine =
            (beamOffset_ * w + distanceSquared_) / (beamPath_ * std::sqrt(w * w + h * h + distanceSquared_));
        // Rounding can lift the cosine just above 1 near the beam, and the root would then be NaN.
        const double sineOfHalf = std::sqrt((1 - MinOf(1, cosine)) / 2);
        return 4 * kPi / settings_.lambda * sineOfHalf;
    }

private:
    QRegrouping settings_;
    // The constructor derives each of these from the ones above it, so their order of declaration
    // matters.
    double middle_;
    double beamOffset_;
    double distanceSquared_;
    double beamPath_;
};

spectre MeansInQ(const spectre& image, const spectre* mask, const QRegrouping& settings) {
    const Detector detector(image, settings);
    const int right = image.nx() - 1;
    const int top = image.ny() - 1;
    // The angle from the beam is greatest at one of the corners, so four values bound the whole
    // image. The mask plays no part in this range.
    const double qmax = std::max(
        {detector.QAt(0, 0), detector.QAt(0, top), detector.QAt(right, 0), detector.QAt(right, top)});
    const double binsPerQ = settings.bins / qmax;
    // Written as a negation so that NaN is refused as well. A wavelength of 0 makes qmax infinite
    // and binsPerQ 0, which also fails.
    if (!(qmax > 0 && binsPerQ > 0 && std::isfinite(binsPerQ))) {
        throw OperationError(Concat("Cannot regroup in q with ", settings.bins, " bins, a wavelength of ",
                                    settings.lambda, ", pixels of ", settings.delta, " and a distance of ",
                                    settings.distance));
    }

    const Histogram histogram = HistogramOf(image, [&](Histogram& bins, int i) {
        std::vector<double> positions(image.ny());  // In a loop of their own, the square roots vectorise.
        for (int j = 0; j < image.ny(); ++j) positions[j] = detector.QAt(i, j) * binsPerQ;
        for (int j = 0; j < image.ny(); ++j) {
            if (!mask || (*mask)(i, j).value == 1) bins.At(positions[j]).Add(image(i, j));
        }
    });
    // At least two points are returned, even when all counted pixels fall in bin 0.
    spectre curve = histogram.Means(std::max(histogram.size(), 2));
    // With 100 bins up to q = 2 there are 50 bins per unit of q: a pixel at q = 0.5 goes into bin
    // 25, whose x comes back as 0.5.
    for (spectrepoint& point : curve.data()) point.x /= binsPerQ;
    return curve;
}

}  // namespace

spectre RadialAverage(const spectre& image, double xc, double yc, double step) {
    if (!(step > 0))
        throw OperationError(Concat("The step of a radial average must be positive, not ", step));
    if (!Covers(image, xc, yc)) {
        throw OperationError(
            Concat("The centre (", xc, ", ", yc, ") lies off \"", image.name, '"', CoverageText(image)));
    }
    if (std::ranges::none_of(image.data(), [](const spectrepoint& point) { return point.mon > 0; }))
        throw OperationError(Concat("Every point of \"", image.name, "\" has a monitor of 0 or less"));
    const Histogram histogram = HistogramOf(image, [&](Histogram& bins, int i) {
        for (int j = 0; j < image.ny(); ++j) {
            const spectrepoint& point = image(i, j);
            const double dx = point.x - xc;
            const double dy = point.y - yc;
            // The bin is fetched before the monitor is tested, so a point that does not count
            // still extends the histogram. The number of rings thus depends on the image's shape
            // and not on its monitors.
            Histogram::Bin& bin = bins.At(std::sqrt(dx * dx + dy * dy) / step);
            if (point.mon > 0) bin.Add(point);
        }
    });
    if (histogram.size() < 2) {
        throw OperationError(Concat("A step of ", step, " is wider than \"", image.name,
                                    "\" around its centre: no ring lies within its farthest point"));
    }
    // If the farthest point lies 7.4 steps out, it falls in ring 7 and the size is 8, so rings 0
    // to 6 are kept. The check above ensures that at least one remains.
    spectre curve = histogram.Means(histogram.size() - 1);
    for (spectrepoint& point : curve.data()) point.x *= step;
    curve.typX = image.typX;
    return curve;
}

spectre RegroupInQ(const spectre& image, const spectlist& images, const std::string& maskName,
                   const QRegrouping& settings) {
    const spectre* mask = images.Find(maskName);
    // MeansInQ reads the mask at the image's own indices, so the sizes must match first. A null
    // mask lets all pixels count.
    if (mask) RequireEqualSizes(image, *mask);
    if (mask &&
        std::ranges::none_of(mask->data(), [](const spectrepoint& point) { return point.value == 1; }))
        throw OperationError(Concat("The mask \"", maskName, "\" passes no point of \"", image.name, '"'));
    // A NaN beam position fails these comparisons and is refused with the rest.
    const bool beamOnImage = !image.empty() && settings.X0 >= 0 && settings.X0 < image.nx() &&
                             settings.Y0 >= 0 && settings.Y0 < image.ny();
    if (!beamOnImage) {
        throw OperationError(Concat("The beam's pixel (X0, Y0) = (", settings.X0, ", ", settings.Y0,
                                    ") lies off \"", image.name, "\", whose ", SizesText(image),
                                    " pixels count from 0"));
    }
    spectre curve = MeansInQ(image, mask, settings);
    curve.typX = "q";
    curve.comment = "Somme PA de : " + image.name + ", masque : " + maskName;
    curve.AssignParam("X0", settings.X0);
    curve.AssignParam("Y0", settings.Y0);
    curve.AssignParam("dist Ech/detect", settings.distance);
    curve.AssignParam("Masque", images.IndexOfName(maskName));
    curve.AssignParam("lambda", settings.lambda);
    curve.AssignParam("delta", settings.delta);
    return curve;
}

}  // namespace korvane
