/*
 * Finds the connected groups of lit pixels in an image and gathers their centres, sizes, summed
 * shape and summed power spectrum. AnalyseSpots marks the lit pixels, collects the spots clear of
 * the border, and lays each in a 256 × 256 frame about its centre. The framed pixels feed both the
 * shape and PowerSum, whose Image is called after the last Add.
 */
#include "spectra/images/spots.h"

#include <algorithm>
#include <utility>

#include "base/rounding.h"
#include "numerics/fourier.h"
#include "spectra/new_grids.h"
#include "spectra/transforms.h"

namespace korvane {
namespace {

constexpr int kFrameSide = 256;
constexpr int kLeastSizeBins = 2048;

// The mean of pixels inside the image lies inside it too, so the result is a valid index, though
// in a ring it may be a dark point. An empty spot would divide by 0.
Pixel CentreOf(const Spot& spot) {
    double x = 0;
    double y = 0;
    for (const Pixel pixel : spot) {
        x += pixel.x;
        y += pixel.y;
    }
    const auto count = static_cast<double>(spot.size());
    return {RoundToInt(x / count), RoundToInt(y / count)};
}

/// The pixels connected to `seed`. They are put out.
Spot TakeSpot(LitPixels& lit, Pixel seed) {
    Spot spot{seed};
    lit(seed.x, seed.y) = 0;
    // The list is its own queue: pixels found are appended and visited in turn. The loop goes by
    // index because push_back may move the storage. Each pixel is put out as it is added, so none
    // enters twice.
    for (std::size_t next = 0; next < spot.size(); ++next) {
        for (const Pixel step : kNeighbours) {
            const int x = spot[next].x + step.x;
            const int y = spot[next].y + step.y;
            const bool inside = x >= 0 && x < lit.nx() && y >= 0 && y < lit.ny();
            if (inside && std::exchange(lit(x, y), 0)) spot.push_back({x, y});
        }
    }
    return spot;
}

std::vector<Spot> InteriorSpots(LitPixels lit) {
    const auto onBorder = [&](Pixel pixel) {
        return pixel.x == 0 || pixel.y == 0 || pixel.x == lit.nx() - 1 || pixel.y == lit.ny() - 1;
    };
    std::vector<Spot> spots;
    for (int x = 0; x < lit.nx(); ++x) {
        for (int y = 0; y < lit.ny(); ++y) {
            if (!lit(x, y)) continue;
            // A spot on the border is also taken whole before it is dropped, or its remaining
            // pixels would be found again as a spot of their own.
            Spot spot = TakeSpot(lit, {x, y});
            if (std::ranges::none_of(spot, onBorder)) spots.push_back(std::move(spot));
        }
    }
    return spots;
}

spectre SizeHistogram(const std::vector<Spot>& spots) {
    int bins = kLeastSizeBins;
    // The size itself is the index, so a largest spot of 3000 pixels needs 3001 bins.
    for (const Spot& spot : spots) bins = std::max(bins, static_cast<int>(spot.size()) + 1);
    spectre sizes(bins);
    for (const Spot& spot : spots) ++sizes.data()[spot.size()].value;
    return sizes;
}

/// The spot's pixels in a frame with its centre in the middle, sorted.
std::vector<Pixel> Framed(const Spot& spot) {
    const Pixel centre = CentreOf(spot);
    std::vector<Pixel> framed;
    for (const Pixel pixel : spot) {
        const int x = kFrameSide / 2 + pixel.x - centre.x;
        const int y = kFrameSide / 2 + pixel.y - centre.y;
        if (x >= 0 && x < kFrameSide && y >= 0 && y < kFrameSide) framed.push_back({x, y});
    }
    // RunsOf relies on this order, by x and then by y, to find neighbours along y side by side.
    std::ranges::sort(framed);
    return framed;
}

/// The sum of the spots' power spectra is the transform of the sum of their autocorrelations, so that one
/// transform serves any number of spots.
///
/// Two runs of pixels along y correlate as a trapezium, whose second difference is only its four corners.
class PowerSum {
public:
    void Add(const std::vector<Pixel>& framed) {
        const std::vector<Run> runs = RunsOf(framed);
        for (const Run& a : runs) {
            for (const Run& b : runs) {
                // The lag in x wraps round, so -3 goes to 253, as the transform is periodic. The
                // extra 1 in y puts the first corner on the first lag that overlaps. Two runs from
                // 0 to 2 give +1, -2, +1 at lags -1, 1 and 3, which sum twice to 1, 2, 1. Indices
                // stay within 1 to 513.
                double* line = &corners_((a.x - b.x + kFrameSide) % kFrameSide, kFrameSide + 1);
                ++line[a.begin - b.end];
                --line[a.end - b.end];
                --line[a.begin - b.begin];
                ++line[a.end - b.begin];
            }
        }
    }

    spectre Image() const {
        ComplexArray2D table(kFrameSide, kFrameSide);
        for (int x = 0; x < kFrameSide; ++x) {
            double slope = 0;
            double correlation = 0;
            for (int lag = 0; lag < corners_.ny(); ++lag) {
                slope += corners_(x, lag);
                correlation += slope;
                // Lags 256 apart share an element, hence the sum: index 156 is lag -100 and index
                // 412 is lag 156, and both land on 156.
                table(x, lag % kFrameSide) += correlation;
            }
        }
        // Add takes every pair of runs both ways round, so opposite lags hold equal values and the
        // transform is real but for rounding.
        FourierTransform(kFrameSide, kFrameSide)(table);
        // Rounding can leave a zero of the power just below 0.
        spectre power = ImageOf(kFrameSide, kFrameSide, [&](spectrepoint& point, int i, int j) {
            point.value = MaxOf(table(i, j).real(), 0);
        });
        SwapQuadrants(power);
        return power;
    }

private:
    // Pixels from begin up to, but not including, end, so that end - begin is the length.
    struct Run {
        int x;
        int begin;
        int end;
    };

    static std::vector<Run> RunsOf(const std::vector<Pixel>& sorted) {
        std::vector<Run> runs;
        for (const Pixel pixel : sorted) {
            // A new run starts empty, and the increment below then counts its first pixel as it
            // does the later ones.
            if (runs.empty() || runs.back().x != pixel.x || runs.back().end != pixel.y)
                runs.push_back({pixel.x, pixel.y, pixel.y});
            ++runs.back().end;
        }
        return runs;
    }

    Array2D<double> corners_{kFrameSide, 2 * kFrameSide + 2};  // by the lag in x, then kFrameSide + that in y
};

}  // namespace

LitPixels LitPixelsOf(const Array2D<double>& values) {
    return TableOf(values.nx(), values.ny(),
                   [&](int i, int j) -> std::uint8_t { return RoundToInt(values(i, j)) == 1; });
}

spectre ImageOfCentres(int nx, int ny, const std::vector<Spot>& spots) {
    spectre centres(nx, ny);
    for (const Spot& spot : spots) {
        const Pixel centre = CentreOf(spot);
        // Set rather than counted: a ring and a spot in its middle may share a centre, which still
        // holds 1.
        centres(centre.x, centre.y).value = 1;
    }
    return centres;
}

SpotAnalysis AnalyseSpots(const Array2D<double>& values) {
    const std::vector<Spot> spots = InteriorSpots(LitPixelsOf(values));
    spectre shape(kFrameSide, kFrameSide);
    PowerSum power;
    for (const Spot& spot : spots) {
        const std::vector<Pixel> framed = Framed(spot);
        for (const Pixel pixel : framed) ++shape(pixel.x, pixel.y).value;
        power.Add(framed);
    }
    return {.centres = ImageOfCentres(values.nx(), values.ny(), spots),
            .sizes = SizeHistogram(spots),
            .shape = std::move(shape),
            .power = power.Image()};
}

}  // namespace korvane
