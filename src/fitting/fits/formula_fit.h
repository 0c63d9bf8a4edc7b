// Fitting a free formula of X and Y to a curve or an image by least squares.
#pragma once

#include <array>
#include <string_view>

#include "fitting/distribution.h"
#include "fitting/fits/fit_driver.h"
#include "formula/parser.h"

namespace korvane {

/// The names of a formula's parameters, in order.
inline constexpr std::string_view kParameterLetters = "ABCDEMNOPQRSTUVW";

struct FormulaModel {
    std::string formula;
    TVector fitParams;                            ///< the start values; the letters after them are 0
    std::array<Distribution, 3> distributions{};  ///< of A, B and C
};

/// Both spectra have the data's grid, and hold 0 where the data do not count.
struct FitSpectra {
    spectre function;
    spectre difference;  ///< data − function
    double sumOfSquares = 0;
};

/// It compiles the formula once, and keeps its own copy of the data.
class FormulaFit {
public:
    FormulaFit(FormulaModel model, const spectre& data, Dimension dimension);

    /// The sum of the squared residuals.
    double FormulaObjective(const TVector& parameters) const;

    /// Throws OperationError when no point of the data counts, so that a fit would have nothing to go by.
    void RequirePoints() const { measured_.RequirePoints(); }

    /// Ten runs, each with a tenth of the budget. Throws as RequirePoints does.
    Minimum LancerFit(const FitSettings& settings, const FitObserver& goOn = {}) const;

    FitSpectra ComputeFitSpectra(const TVector& parameters) const;

private:
    /// The values that A, B and C take together; a single set without distributions.
    using Spread = SamplesOf<std::array<double, 3>>;

    Spread BuildFormulaDistributions(const TVector& parameters) const;
    /// The sum of the squared residuals. Also leaves the formula's values in `kept`, unless that is empty.
    double SumSquares(const TVector& parameters, std::span<double> kept) const;

    FormulaModel model_;
    MeasuredPoints measured_;
    spectre grid_;  ///< zeros at the data's coordinates
    TParser ParserFitFunction;
};

}  // namespace korvane
