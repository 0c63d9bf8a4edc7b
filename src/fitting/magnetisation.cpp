#include "fitting/magnetisation.h"

#include <limits>

#include "base/angles.h"
#include "base/error.h"
#include "base/text.h"
#include "spectra/interpolation.h"
#include "spectra/points.h"

namespace korvane {
namespace {

/// The widths of the cells along an axis, each from its neighbours: an axis may have uneven steps.
std::vector<double> CellWidths(const Axis& axis) {
    std::vector<double> widths(axis.size());
    for (int index = 0; index < axis.size(); ++index) {
        const ValueRange cell = axis.CellAround(index);
        widths[index] = cell.max - cell.min;
    }
    return widths;
}

/// The cells as point dipoles, a column for each component so that the sum over them vectorises. Each moment
/// is its cell's magnetisation times `weight(i, j, k)`.
class Dipoles {
public:
    template <typename Weight>
    Dipoles(const MagnetisationField& field, const Weight& weight) {
        const spectre& cells = field.x;
        for (int i = 0; i < cells.nx(); ++i) {
            for (int j = 0; j < cells.ny(); ++j) {
                for (int k = 0; k < cells.nz(); ++k) {
                    const spectrepoint& cell = cells(i, j, k);
                    const double w = weight(i, j, k);
                    x_.push_back(cell.x);
                    y_.push_back(cell.y);
                    z_.push_back(cell.z);
                    mx_.push_back(w * cell.value);
                    my_.push_back(w * field.y(i, j, k).value);
                    mz_.push_back(w * field.z(i, j, k).value);
                }
            }
        }
    }

    std::size_t cost() const { return 4 * x_.size(); }

    /// The sum of (3(d̂·m)d̂ − m) / r³, leaving out a dipole that sits on the point.
    Vector3 FieldAt(const Vector3& point) const {
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        double bx = 0, by = 0, bz = 0;
#pragma omp simd reduction(+ : bx, by, bz)
        for (std::size_t cell = 0; cell < x_.size(); ++cell) {
            const double dx = x_[cell] - point.x;
            const double dy = y_[cell] - point.y;
            const double dz = z_[cell] - point.z;
            const double squared = dx * dx + dy * dy + dz * dz;
            // A dipole is left out by sending it infinitely far away: a branch would not vectorise.
            const double inverseSquared = 1 / (squared + (squared == 0 ? kInfinity : 0));
            const double inverseCubed = inverseSquared * std::sqrt(inverseSquared);
            const double along = 3 * (dx * mx_[cell] + dy * my_[cell] + dz * mz_[cell]) * inverseSquared;
            bx += (along * dx - mx_[cell]) * inverseCubed;
            by += (along * dy - my_[cell]) * inverseCubed;
            bz += (along * dz - mz_[cell]) * inverseCubed;
        }
        return {bx, by, bz};
    }

private:
    std::vector<double> x_, y_, z_, mx_, my_, mz_;
};

double CellStep(const Axis& axis, const char* name) {
    if (axis.size() < 2 || axis.meanStep() == 0)
        throw OperationError(Concat("The field has no cell step along ", name));
    return std::abs(axis.meanStep());
}

/// The sides of a mean cell, from the field's mean steps. A field of one layer tells no thickness: its cells
/// are taken as thick as they are long along y, which is what the induction of such a field has always
/// counted.
Vector3 CellSides(const spectre& cells) {
    const double x = CellStep(Axis::X(cells), "x");
    const double y = CellStep(Axis::Y(cells), "y");
    return {x, y, cells.nz() > 1 ? CellStep(Axis::Z(cells), "z") : y};
}

/// Where the field's magnetisation is, whichever way its axes run: between its outer cells' centres, bounds
/// included, and within half a cell of a layer that stands alone along its axis.
class Extent {
public:
    Extent(const spectre& cells, const Vector3& sides)
        : x_(Span(Axis::X(cells), sides.x)),
          y_(Span(Axis::Y(cells), sides.y)),
          z_(Span(Axis::Z(cells), sides.z)) {}

    bool Contains(const Vector3& point) const {
        return Holds(x_, point.x) && Holds(y_, point.y) && Holds(z_, point.z);
    }
    const ValueRange& x() const { return x_; }

private:
    static bool Holds(const ValueRange& range, double coordinate) {
        return range.min <= coordinate && coordinate <= range.max;
    }

    static ValueRange Span(const Axis& axis, double side) {
        const double reach = axis.size() > 1 ? 0 : side / 2;
        const auto [lowest, highest] = axis.span();
        return {lowest - reach, highest + reach};
    }

    ValueRange x_, y_, z_;
};

/// The grid in the plane z = 0, for y ≥ 0, with positive steps from the field's lowest x on.
spectre InductionPoints(const spectre& cells, const ValueRange& fieldX, double multiplier, double dx,
                        double dy) {
    if (!(multiplier >= 0)) throw OperationError("The volume multiplier must not be negative");
    const double columns = std::rint(cells.nx() * multiplier) + 1;
    const double rows = std::rint(multiplier * cells.ny() / 2) + 1;
    constexpr double kMostPoints = 1e9;
    if (!(columns * rows <= kMostPoints)) {
        throw OperationError(Concat("A volume multiplier of ", multiplier, " asks for maps of ", columns,
                                    " × ", rows, " points, far more than memory holds"));
    }
    const int nx = TruncateToInt(columns);
    const int ny = TruncateToInt(rows);
    RequireRoomForMaps(nx, ny);
    const double firstX = (fieldX.min - dx / 2) * multiplier;
    if (!std::isfinite(firstX) || !std::isfinite(firstX + (nx - 1) * dx) || !std::isfinite((ny - 1) * dy)) {
        throw OperationError(Concat("Cell steps of ", dx, " by ", dy,
                                    " nm carry the induction grid beyond the range of numbers"));
    }
    spectre grid(nx, ny);
    ForEachPoint(grid, [&](spectrepoint& point, int i, int j, int /*k*/) {
        point.x = i * dx + firstX;
        point.y = j * dy;
    });
    return grid;
}

}  // namespace

MagnetisationField::MagnetisationField(const spectlist& volumes, const std::string& base)
    : x(volumes.Get(base + 'x')), y(volumes.Get(base + 'y')), z(volumes.Get(base + 'z')) {
    if (!x.HasSizesOf(y) || !x.HasSizesOf(z)) {
        throw OperationError(Concat("The three components of \"", base, "\" have unequal sizes: ",
                                    SizesText(x), ", ", SizesText(y), " and ", SizesText(z)));
    }
    if (x.empty()) throw OperationError(Concat("The field \"", base, "\" has no cells"));
}

std::array<spectre, 4> CutMagnetisation(const MagnetisationField& field, double layer) {
    const int k = RoundToInt(layer);
    if (!field.x.Contains(0, 0, k))
        throw OperationError(Concat("The cut position must lie between 0 and ", field.x.nz() - 1));

    std::array<spectre, 4> maps;
    maps.fill(spectre(field.x.nx(), field.x.ny()));
    for (int i = 0; i < field.x.nx(); ++i) {
        for (int j = 0; j < field.x.ny(); ++j) {
            const Vector3 m{field.x(i, j, k).value, field.y(i, j, k).value, field.z(i, j, k).value};
            const spectrepoint& foot = field.x(i, j);
            for (int map = 0; const double value : {GetNorm(m), m.x, m.y, m.z})
                maps[map++](i, j) = {.mon = 1, .x = foot.x, .y = foot.y, .z = 0, .value = value};
        }
    }
    return maps;
}

std::array<spectre, 7> ComputeInduction(const MagnetisationField& field, const InductionGrid& options,
                                        const Progress& progress) {
    // A cell's moment is its magnetisation times its own volume, whatever grid the induction is taken on. A
    // field of one layer has cells as thick as they are long along y, as CellSides takes them.
    const Vector3 sides = CellSides(field.x);
    const std::vector<double> wx = CellWidths(Axis::X(field.x));
    const std::vector<double> wy = CellWidths(Axis::Y(field.x));
    const std::vector<double> wz = CellWidths(Axis::Z(field.x));
    const bool layered = field.x.nz() > 1;
    const Dipoles dipoles(
        field, [&](int i, int j, int k) { return wx[i] * wy[j] * (layered ? wz[k] : wy[j]) / (4 * kPi); });
    if (!std::isfinite(options.cellStep))
        throw OperationError(
            Concat("The new cell step is ", options.cellStep, ": a finite number is needed"));
    const double dx = options.cellStep != 0 ? std::abs(options.cellStep) : sides.x;
    const double dy = options.cellStep != 0 ? std::abs(options.cellStep) : sides.y;
    const Extent extent(field.x, sides);
    const Interpolator3D mx(field.x), my(field.y), mz(field.z);

    const spectre grid = InductionPoints(field.x, extent.x(), options.volumeMultiplier, dx, dy);
    return MapsOn<7>(grid, dipoles.cost(), progress, [&](const spectrepoint& p) {
        const Vector3 at{p.x, p.y, 0};
        const Vector3 m =
            extent.Contains(at) ? Vector3{mx(p.x, p.y, 0), my(p.x, p.y, 0), mz(p.x, p.y, 0)} : Vector3{};
        const Vector3 b = dipoles.FieldAt(at) + 2.0 / 3 * m;
        return std::array{m.x, m.y, m.z, GetNorm(b), b.x, b.y, b.z};
    });
}

std::optional<Vector3> CellAveragedField(const MagnetisationField& field,
                                         const std::function<bool(int, int)>& goOn) {
    constexpr int kSteps = 20;
    constexpr int kProbes = kSteps + 1;
    const spectre& cells = field.x;
    const Vector3 sides = CellSides(cells);
    // The cell at rank n/2 counted from the lowest coordinate, which is the same cell whichever way an axis
    // of an even number of cells runs.
    const auto middle = [](const Axis& axis) { return axis.IndexOfRank(axis.size() / 2); };
    const int i = middle(Axis::X(cells));
    const int j = middle(Axis::Y(cells));
    const int k = middle(Axis::Z(cells));
    const Vector3 centre{cells(i).x, cells(0, j).y, cells(0, 0, k).z};
    const Dipoles dipoles(field, [](int, int, int) { return 1.0; });

    // The middle probe must fall exactly on the central dipole, which is then left out: a rounding error away
    // from it, its field would swamp the sum.
    constexpr int kMiddle = kSteps / 2;
    const auto offset = [](int index, double side) { return (index - kMiddle) * side / kSteps; };
    if (!goOn(0, kSteps)) return std::nullopt;
    Vector3 sum;
    for (int plane = 0; plane < kProbes; ++plane) {
        sum += ParallelSum(kProbes * kProbes, dipoles.cost(), [&](int probe) {
            return dipoles.FieldAt(centre + Vector3{offset(plane, sides.x), offset(probe / kProbes, sides.y),
                                                    offset(probe % kProbes, sides.z)});
        });
        if (!goOn(plane, kSteps)) return std::nullopt;
    }
    return sum / (kProbes * kProbes * kProbes);
}

}  // namespace korvane
