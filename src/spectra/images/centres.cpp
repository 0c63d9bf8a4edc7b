/*
 * Finds the centres of spots in an image, and the centre of mass of the whole. Both spot finders
 * begin with an erosion, which expects the zeros and ones that Thresholded makes. CentresByErosion
 * then wears the spots down to lone points and merges those that lie close, while CentresByWindows
 * gathers lit pixels window by window and leaves the centres to ImageOfCentres.
 */
#include "spectra/images/centres.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "spectra/images/spots.h"
#include "spectra/new_grids.h"
#include "spectra/transforms.h"

namespace korvane {
namespace {

constexpr int kErosions = 4;
constexpr int kMergePasses = 4;
constexpr int kMergeReach = 7;
constexpr int kWindowSide = 11;

using Table = Array2D<double>;

/// Work that changes a table as it goes depends on this order: y outer, x inner.
template <typename Visit>
void ScanInterior(const Table& table, const Visit& visit) {
    for (int j = 1; j < table.ny() - 1; ++j) {
        for (int i = 1; i < table.nx() - 1; ++i) visit(i, j);
    }
}

bool IsInterior(const Table& table, int i, int j) {
    return i > 0 && i < table.nx() - 1 && j > 0 && j < table.ny() - 1;
}

int EmptyNeighbours(const Table& table, int i, int j) {
    return static_cast<int>(
        std::ranges::count_if(kNeighbours, [&](Pixel step) { return table(i + step.x, j + step.y) == 0; }));
}

// Only a value of exactly 1 is worn away, when at least one neighbour is exactly 0. Anything else
// stays as it is.
double ErodedValue(const Table& table, int i, int j) {
    return table(i, j) == 1 && EmptyNeighbours(table, i, j) > 0 ? 0 : table(i, j);
}

/// The border becomes 0.
Table Eroded(const Table& table) {
    return TableOf(table.nx(), table.ny(),
                   [&](int i, int j) { return IsInterior(table, i, j) ? ErodedValue(table, i, j) : 0; });
}

/// A point that stands alone when the scan reaches it is a centre, and stays.
void ErodeToCentres(Table& spots, Table& centres) {
    // Erosion reads this snapshot, so a pass peels one layer whatever the scan order, while the
    // test for standing alone reads the changing table. Of a spot of two pixels the first is
    // removed, and the second, now alone, becomes the centre. With the snapshot in both places the
    // two would vanish together.
    const Table before = spots;
    ScanInterior(spots, [&](int i, int j) {
        if (spots(i, j) == 1 && EmptyNeighbours(spots, i, j) == std::ssize(kNeighbours)) {
            centres(i, j) = 1;
        } else {
            spots(i, j) = ErodedValue(before, i, j);
        }
    });
}

/// Each pair of near centres, in both orders, gives way to its midpoint.
void MergeNearCentres(Table& centres) {
    const Table before = centres;
    ScanInterior(before, [&](int i, int j) {
        if (before(i, j) != 1) return;
        for (int dj = -kMergeReach; dj <= kMergeReach; ++dj) {
            for (int di = -kMergeReach; di <= kMergeReach; ++di) {
                const int square = di * di + dj * dj;
                // The reach is a circle: an offset of (7, 0) gives 49 and counts, (5, 5) gives 50
                // and does not.
                if (square == 0 || square > kMergeReach * kMergeReach) continue;
                if (!IsInterior(before, i + di, j + dj) || before(i + di, j + dj) != 1) continue;
                // Clearing comes before marking, because the midpoint of two adjacent centres
                // rounds to one of them and would otherwise be lost. Centres at x = 10 and 14 in
                // one row give way to 12, from either side.
                centres(i, j) = centres(i + di, j + dj) = 0;
                centres(RoundToInt(i + di / 2.0), RoundToInt(j + dj / 2.0)) = 1;
            }
        }
    });
}

/// The lit pixels of the window whose lower edge is centred on (i, j). They are put out.
Spot TakeWindow(LitPixels& lit, int i, int j) {
    Spot spot;
    for (int x = i - kWindowSide / 2; x <= i + kWindowSide / 2; ++x) {
        for (int y = j; y < j + kWindowSide; ++y) {
            // Reading a pixel also puts it out, so no later window can count it again.
            if (std::exchange(lit(x, y), 0)) spot.push_back({x, y});
        }
    }
    return spot;
}

}  // namespace

MapPosition CentreOfMass(const spectre& image) {
    RequirePoints(image);
    double weight = 0;
    MapPosition sum;
    for (int i = 0; i < WidthOf(image); ++i) {
        for (int j = 0; j < image.ny(); ++j) {
            const double value = image(i, j).value;
            weight += value;
            // Weighs indices, not coordinates. Values of 1 at i = 2 and 3 at i = 6 in one row give
            // x = (2 + 18) / 4 = 5.
            sum = {sum.x + i * value, sum.y + j * value};
        }
    }
    // Positive and negative values can cancel to 0, and a NaN or infinite value makes the sum
    // useless as a divisor.
    if (weight == 0 || !std::isfinite(weight)) {
        throw OperationError(
            Concat("The values of \"", image.name, "\" sum to ", weight, ": they have no centre of mass"));
    }
    return {sum.x / weight, sum.y / weight};
}

spectre Thresholded(const spectre& image, double threshold) {
    return ImageOf(WidthOf(image), image.ny(), [&](spectrepoint& point, int i, int j) {
        // A NaN fails the comparison and becomes 0.
        point.value = image(i, j).value >= threshold ? 1 : 0;
    });
}

spectre CentresByErosion(const spectre& image) {
    Table spots = Eroded(ValueTable(image));
    Table centres(spots.nx(), spots.ny());
    for (int pass = 0; pass < kErosions; ++pass) ErodeToCentres(spots, centres);
    for (int pass = 0; pass < kMergePasses; ++pass) MergeNearCentres(centres);
    return ImageOfTable(centres);
}

WindowCentres CentresByWindows(const spectre& image) {
    const Table eroded = Eroded(ValueTable(image));
    LitPixels lit = LitPixelsOf(eroded);
    std::vector<Spot> spots;
    // Rows are scanned upwards, so the first lit pixel met becomes the middle of its window's
    // lower edge. The limits keep the whole window inside the table: at a width of 20, i runs from
    // 5 to 14 and the windows reach from 0 to 19. Pixels nearer the sides or the top start no
    // window, but one may still take them in.
    for (int j = 0; j <= lit.ny() - kWindowSide; ++j) {
        for (int i = kWindowSide / 2; i < lit.nx() - kWindowSide / 2; ++i) {
            if (lit(i, j)) spots.push_back(TakeWindow(lit, i, j));
        }
    }
    return {.centres = ImageOfCentres(lit.nx(), lit.ny(), spots), .eroded = ImageOfTable(eroded)};
}

}  // namespace korvane
