// Fitting a free formula of X and Y to a curve or an image by least squares.
#pragma once

#include <array>
#include <string_view>

#include "fitting/distribution.h"
#include "fitting/fits/fit_driver.h"
#include "formula/parser.h"
#include "spectra/spectlist.h"

namespace korvane {

/// The names of a formula's parameters, in order.
inline constexpr std::string_view kParameterLetters = "ABCDEMNOPQRSTUVW";

struct FormulaModel {
    std::string formula;
    TVector fitParams;                            ///< the start values; the letters after them are 0
    std::array<Distribution, 3> distributions{};  ///< of A, B and C
};

/// Where the formula's values and the residuals go. Both spectra get the data's grid, the data's coordinates,
/// and 0 where the data do not count. A spectrum of either name that already has that grid is written over
/// where it lies, in its slot: a large map then costs no fresh memory. Otherwise a new one enters the list
/// once it is whole.
struct FitOutput {
    spectlist& list;
    std::array<std::string, 2> names;  ///< of the formula's values, and of data − formula
};

/// The grid of a fit's results: the data's sizes, and their axis types.
struct ResultGrid {
    int nx = 0;
    int ny = 0;  ///< 1 for a curve
    int nz = 0;  ///< 1, or 0 for data of no point
    std::string typX;
    std::string typY;
};

/// Computes the formula with the start values at the points of `data`, which it reads where they lie, and
/// writes the results to `output`. Returns the sum of the squared residuals. Throws OperationError, before
/// anything changes, for 3D or when `output`'s list has no room.
double PlotFormula(const FormulaModel& model, const spectre& data, Dimension dimension,
                   const FitOutput& output);

/// It compiles the formula once, and keeps its own copy of the points that count: while a fit runs, the user
/// may change or delete the data.
class FormulaFit {
public:
    /// Throws OperationError, as MeasuredPoints does, when no point of the data counts.
    FormulaFit(FormulaModel model, const spectre& data, Dimension dimension);

    /// The sum of the squared residuals.
    double FormulaObjective(const TVector& parameters) const;

    /// Ten runs, each with a tenth of the budget.
    Minimum LancerFit(const FitSettings& settings, const FitObserver& goOn = {}) const;

    /// Writes the results as PlotFormula does, from the fit's copy of the data, and returns the objective. It
    /// ends the fit: the copy goes as soon as the results hold what it held, so that new results of a large
    /// map cost little more than themselves.
    double ComputeFitSpectra(const TVector& parameters, const FitOutput& output) &&;

private:
    /// The points of the data that do not count, which the results need for their coordinates alone.
    struct Unmeasured {
        std::vector<std::size_t> place;
        std::vector<double> x;
        std::vector<double> y;
    };

    /// The sum of the squared residuals. `keep(begin, values)` receives the formula's values at the measured
    /// points from `begin` on.
    template <typename Keep>
    double SumSquares(const TVector& parameters, const Keep& keep) const;

    /// Writes the points that do not count, as 0.
    void WriteUnmeasured(std::span<spectrepoint> result) const;

    FormulaModel model_;
    MeasuredPoints measured_;
    Unmeasured unmeasured_;
    ResultGrid grid_;
    TParser ParserFitFunction;
};

}  // namespace korvane
