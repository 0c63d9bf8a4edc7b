#include "fitting/fits/formula_fit.h"

#include <numeric>

#include "base/error.h"
#include "base/text.h"
#include "formula/block_evaluator.h"
#include "spectra/points.h"

namespace korvane {
namespace {

spectre FittedGrid(const spectre& data, Dimension dimension) {
    const bool isImage = dimension == Dimension::k2D;
    if (data.empty()) return {};
    spectre grid(data.nx(), isImage ? data.ny() : 1);
    grid.typX = data.typX;
    if (isImage) grid.typY = data.typY;
    ForEachPoint(grid, [&](spectrepoint& point, int i, int j, int /*k*/) {
        point.x = data(i, j).x;
        if (isImage) point.y = data(i, j).y;
    });
    return grid;
}

void SetParameters(BlockEvaluator& formula, std::span<const double> values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        formula.SetScalar(kParameterLetters.substr(i, 1), values[i]);
}

}  // namespace

FormulaFit::FormulaFit(FormulaModel model, const spectre& data, Dimension dimension)
    : model_(std::move(model)), measured_(data, dimension), grid_(FittedGrid(data, dimension)) {
    if (Trim(model_.formula).empty()) throw OperationError("There is no function to compute");
    ParserFitFunction.SetExpression(model_.formula);
}

double FormulaFit::FormulaObjective(const TVector& parameters) const {
    return SumSquares(parameters, {});
}

Minimum FormulaFit::LancerFit(const FitSettings& settings, const FitObserver& goOn) const {
    RequirePoints();
    return FitInRuns([this](const TVector& parameters) { return FormulaObjective(parameters); },
                     model_.fitParams, settings, goOn);
}

FitSpectra FormulaFit::ComputeFitSpectra(const TVector& parameters) const {
    std::vector<double> values(measured_.size());
    FitSpectra result{grid_, grid_, SumSquares(parameters, values)};
    result.difference.header() = {};
    for (std::size_t i = 0; i < values.size(); ++i) {
        result.function.data()[measured_.place[i]].value = values[i];
        result.difference.data()[measured_.place[i]].value = measured_.value[i] - values[i];
    }
    return result;
}

FormulaFit::Spread FormulaFit::BuildFormulaDistributions(const TVector& parameters) const {
    const auto samplesOf = [&](std::size_t index) -> Samples {
        if (index >= parameters.size()) return {{0, 1}};
        Distribution distribution = model_.distributions[index];
        distribution.fwhm = std::abs(distribution.fwhm);
        return SampleGaussian(parameters[index], distribution);
    };
    Spread spread;
    const Samples ofA = samplesOf(0), ofB = samplesOf(1), ofC = samplesOf(2);
    for (const auto& a : ofA) {
        for (const auto& b : ofB) {
            for (const auto& c : ofC)
                spread.push_back({{a.value, b.value, c.value}, a.weight * b.weight * c.weight});
        }
    }
    return spread;
}

double FormulaFit::SumSquares(const TVector& parameters, std::span<double> kept) const {
    const Spread spread = BuildFormulaDistributions(parameters);
    const auto ofBlock = [&](std::size_t begin, std::size_t end) {
        const std::size_t count = end - begin;
        BlockEvaluator formula(ParserFitFunction);
        SetParameters(formula, parameters);
        formula.SetArray("X", std::span(measured_.x).subspan(begin, count));
        formula.SetArray("Y", std::span(measured_.y).subspan(begin, count));

        std::vector<double> term(count), mean(count);
        for (const auto& [values, weight] : spread) {
            SetParameters(formula, values);
            formula.Evaluate(term);
            for (std::size_t i = 0; i < count; ++i) mean[i] += weight * term[i];
        }
        if (!kept.empty()) std::ranges::copy(mean, &kept[begin]);

        double sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double residual = measured_.value[begin + i] - mean[i];
            sum += residual * residual;
        }
        return sum;
    };
    const std::size_t cost = spread.size() * ParserFitFunction.operations().nodes.size();
    const std::vector<double> sums = ParallelPartials(measured_.size(), cost, ofBlock);
    return std::accumulate(sums.begin(), sums.end(), 0.0);
}

}  // namespace korvane
