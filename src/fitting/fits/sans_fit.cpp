/*
 * Scores a scattering model against measured points and minimises that score over chosen
 * quantities. The constructor takes copies of the model and quantities and reads the data;
 * RunSansFit then hands FitInRuns an objective that works in units of the start values. Each
 * evaluation scales the values back, writes them into a fresh copy of the model, builds its
 * population and sums the weighted residuals for the chosen dimension.
 */
#include "fitting/fits/sans_fit.h"

#include "base/error.h"
#include "base/parallel.h"
#include "base/rounding.h"
#include "fitting/scattering/form_factors.h"

namespace korvane {
namespace {

// The deduced model type lets one function read from the const model_ and write into a mutable
// copy.
auto& QuantityIn(auto& model, const FittedQuantity& quantity) {
    return quantity.isWidth ? model.distributions[quantity.code].fwhm : model.values[quantity.code];
}

// It runs in the initialiser of fitted_, which is declared before data_, so an empty selection is
// reported before the data are looked up.
std::vector<FittedQuantity> AtLeastOne(std::vector<FittedQuantity> fitted) {
    if (fitted.empty()) throw OperationError("You need to fit at least 1 parameter");
    return fitted;
}

double ChiSquare(const MeasuredPoints& data, double cost, const auto& intensityAt) {
    return ParallelSum(data.size(), TruncateToInt(cost), [&](std::size_t i) {
        // The factor q² enters twice, so at x = 3 and y = 4 a residual is multiplied by 25 · 25 =
        // 625 before it is squared.
        const double qSquared = data.x[i] * data.x[i] + data.y[i] * data.y[i];
        const double residual = (data.value[i] - intensityAt(data.x[i], data.y[i])) * qSquared * qSquared;
        return residual * residual;
    });
}

}  // namespace

double SansChiSquare1D(const MeasuredPoints& data, const Population& population) {
    return ChiSquare(data, SizeAverageCost(population),
                     [&](double q, double /*y*/) { return ModelIntensity1D(population, q); });
}

double SansChiSquare2D(const MeasuredPoints& data, const Population& population) {
    return ChiSquare(data, OrientedAverageCost(population),
                     [&](double qx, double qy) { return ModelIntensity2D(population, qy, qx); });
}

SansFit::SansFit(const ScatteringModel& model, std::vector<FittedQuantity> fitted, const spectlist& list,
                 const std::string& dataName, Dimension dimension)
    : model_(model),
      fitted_(AtLeastOne(std::move(fitted))),
      data_(list.Get(dataName), dimension),
      dimension_(dimension) {}

double SansFit::SansObjective(const TVector& values) const {
    // The copy keeps model_ at its start values, and each quantity that is not fitted keeps its
    // value from there. `values` must hold an entry for each fitted quantity.
    ScatteringModel model = model_;
    for (std::size_t i = 0; i < fitted_.size(); ++i) QuantityIn(model, fitted_[i]) = values[i];
    const Population population = BuildModelDistributions(model);
    return dimension_ == Dimension::k1D ? SansChiSquare1D(data_, population)
                                        : SansChiSquare2D(data_, population);
}

Minimum SansFit::RunSansFit(const FitSettings& settings, const FitObserver& goOn) const {
    // Each quantity is fitted in units of its start value, so that a norm of 1e-4 is not lost in derivative
    // steps of 0.0015·(|p| + 1), and a simplex of 5 % edges shrinks to the same share of every quantity.
    TVector units, start;
    for (const FittedQuantity& quantity : fitted_) {
        const double value = QuantityIn(model_, quantity);
        // A start of -20 gives the unit 20 and the scaled start -1. A start of 0 has no size to
        // divide by, so it keeps the unit 1.
        units.push_back(value == 0 ? 1 : std::abs(value));
        start.push_back(value / units.back());
    }
    // The objective, the reports and the final result all pass through here, so the caller sees
    // the very values that were scored. A width in units of 10 that the search takes to -0.3
    // counts as 3.
    const auto inUnits = [&](TVector values) {
        for (std::size_t i = 0; i < values.size(); ++i) values[i] *= units[i];
        return WithPositiveWidths(std::move(values));
    };
    const auto objective = [&](const TVector& values) { return SansObjective(inUnits(values)); };
    const auto report = [&](Minimum reached, int position, int maximum) {
        reached.x = inUnits(std::move(reached.x));
        // Without an observer the fit always goes on.
        return !goOn || goOn(reached, position, maximum);
    };
    Minimum found = FitInRuns(objective, start, settings, report);
    found.x = inUnits(std::move(found.x));
    return found;
}

// Only widths lose their sign; a fitted parameter value may be negative.
TVector SansFit::WithPositiveWidths(TVector values) const {
    for (std::size_t i = 0; i < fitted_.size(); ++i) {
        if (fitted_[i].isWidth) values[i] = std::abs(values[i]);
    }
    return values;
}

}  // namespace korvane
