#include "fitting/fits/formula_fit.h"

#include <cmath>
#include <numeric>

#include "base/error.h"
#include "base/parallel.h"
#include "base/text.h"
#include "formula/block_evaluator.h"

namespace korvane {
namespace {

constexpr std::size_t kBlock = BlockEvaluator::kBlock;

/// The values that A, B and C take together; a single set without distributions.
using Spread = SamplesOf<std::array<double, 3>>;

Spread BuildFormulaDistributions(const FormulaModel& model, const TVector& parameters) {
    const auto samplesOf = [&](std::size_t index) -> Samples {
        if (index >= parameters.size()) return {{0, 1}};
        Distribution distribution = model.distributions[index];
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

void Compile(TParser& parser, const std::string& formula) {
    if (Trim(formula).empty()) throw OperationError("There is no function to compute");
    parser.SetExpression(formula);
}

/// How many simple operations a point takes, for ParallelBlocks.
std::size_t CostOf(const TParser& parser, const Spread& spread) {
    return spread.size() * parser.operations().nodes.size();
}

void SetParameters(BlockEvaluator& formula, std::span<const double> values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        formula.SetScalar(kParameterLetters.substr(i, 1), values[i]);
}

/// One thread's formula, averaged over the spread of A, B and C.
class Model {
public:
    Model(const TParser& parser, const TVector& parameters, const Spread& spread)
        : formula_(parser), spread_(spread) {
        SetParameters(formula_, parameters);
    }

    /// The values at the points (x[i], y[i]).
    void Evaluate(std::span<const double> x, std::span<const double> y, std::span<double> mean) {
        formula_.SetArray("X", x);
        formula_.SetArray("Y", y);
        term_.resize(mean.size());
        std::ranges::fill(mean, 0.0);
        for (const auto& [values, weight] : spread_) {
            SetParameters(formula_, values);
            formula_.Evaluate(term_);
            for (std::size_t i = 0; i < mean.size(); ++i) mean[i] += weight * term_[i];
        }
    }

private:
    BlockEvaluator formula_;
    const Spread& spread_;
    std::vector<double> term_;
};

ResultGrid ResultGridOf(const spectre& data, Dimension dimension) {
    if (dimension == Dimension::k3D) ThrowNotImplemented();
    if (data.empty()) return {};
    const bool isImage = dimension == Dimension::k2D;
    return {data.nx(), isImage ? data.ny() : 1, 1, data.typX, isImage ? data.typY : ""};
}

/// A result point: mon 1 as in a new spectrum, and the data's coordinates.
spectrepoint ResultPoint(double x, double y, double value) {
    return {.mon = 1, .x = x, .y = y, .z = 0, .value = value};
}

/// The two spectra of a FitOutput, which its constructor gets ready to be written point by point.
class Results {
public:
    /// Throws OperationError, before anything changes, when the list has no room for new ones.
    Results(const FitOutput& output, const ResultGrid& grid) : output_(output) {
        output.list.RequireRoomFor({output.names[0], output.names[1]});
        for (std::size_t n = 0; n < 2; ++n) {
            spectre* existing = output.list.Find(output.names[n]);
            const bool inPlace = existing && existing->nx() == grid.nx && existing->ny() == grid.ny &&
                                 existing->nz() == grid.nz;
            if (!inPlace) fresh_[n] = spectre::Unset(grid.nx, grid.ny, grid.nz);
            targets_[n] = inPlace ? existing : &fresh_[n];
        }
        // Headers as a new spectrum's, and in this order: a difference of the same name replaces the
        // function.
        SetHeader(*targets_[0], {.typX = grid.typX, .typY = grid.typY});
        SetHeader(*targets_[1], {});
        function = targets_[0]->data();
        difference = targets_[1]->data();
    }

    /// Stores the new spectra. Every point must have been written.
    void Store() {
        for (std::size_t n = 0; n < 2; ++n) {
            if (targets_[n] == &fresh_[n]) {
                output_.list.Store(output_.names[n], std::move(fresh_[n]));
            } else {
                output_.list.NoteWritten(output_.names[n]);
            }
        }
    }

    std::span<spectrepoint> function;
    std::span<spectrepoint> difference;

private:
    static void SetHeader(spectre& target, SpectrumHeader header) {
        header.name = std::move(target.name);
        target.header() = std::move(header);
    }

    const FitOutput& output_;
    std::array<spectre, 2> fresh_;
    std::array<spectre*, 2> targets_{};
};

}  // namespace

namespace {

/// What a fit refuses, a plot refuses too: start values that are not finite, data with no point that counts,
/// and a formula that gives no finite value at any point that counts, whose results would hold NaN and
/// infinities alone. The search ends at the first block that holds a finite value, so that a sound formula
/// costs one block here, not a second pass over the data.
void RequirePlottable(const FormulaModel& model, const TParser& parser, const Spread& spread,
                      const spectre& data, Dimension dimension) {
    for (std::size_t n = 0; n < model.fitParams.size(); ++n) {
        if (!std::isfinite(model.fitParams[n]))
            throw OperationError(
                Concat("Start value ", n + 1, " is ", model.fitParams[n], ": a finite number is needed"));
    }
    if (dimension == Dimension::k3D) ThrowNotImplemented();
    const bool isImage = dimension == Dimension::k2D;
    const int ny = isImage ? data.ny() : 1;
    Model formula(parser, model.fitParams, spread);
    std::array<double, kBlock> x, y, mean;
    std::size_t counted = 0;
    bool anyCounts = false;
    const auto finiteInBlock = [&] {
        formula.Evaluate({x.data(), counted}, {y.data(), counted}, {mean.data(), counted});
        const bool finite = std::ranges::any_of(std::span(mean.data(), counted),
                                                [](double value) { return std::isfinite(value); });
        counted = 0;
        return finite;
    };
    for (int i = 0; i < data.nx(); ++i) {
        for (int j = 0; j < ny; ++j) {
            const spectrepoint& point = data(i, j);
            if (!Counts(point)) continue;
            anyCounts = true;
            x[counted] = point.x;
            y[counted++] = isImage ? point.y : 0;
            if (counted == kBlock && finiteInBlock()) return;
        }
    }
    if (!anyCounts) ThrowNothingToFit();
    if (counted > 0 && finiteInBlock()) return;
    throw OperationError(
        Concat("With these start values, the formula gives NaN or an infinity at every point of \"",
               data.name, '"'));
}

}  // namespace

double PlotFormula(const FormulaModel& model, const spectre& data, Dimension dimension,
                   const FitOutput& output) {
    const ResultGrid grid = ResultGridOf(data, dimension);
    TParser parser;
    Compile(parser, model.formula);
    const Spread spread = BuildFormulaDistributions(model, model.fitParams);
    RequirePlottable(model, parser, spread, data, dimension);
    Results results(output, grid);

    // A curve's point i is the data's (i, 0, 0), an image's (i, j) the data's (i, j, 0).
    const std::size_t stride = data.nz() * (grid.ny == 1 ? data.ny() : 1);
    const bool isImage = dimension == Dimension::k2D;
    const auto points = data.data();
    const auto ofBlock = [&](std::size_t begin, std::size_t end) {
        Model formula(parser, model.fitParams, spread);
        // A chunk's coordinates, then those of its points that count, packed, with their values.
        std::array<double, kBlock> x, y, countedX, countedY, measured, mean;
        std::array<bool, kBlock> counts;
        double sum = 0;
        for (std::size_t first = begin; first < end; first += kBlock) {
            const std::size_t count = std::min(kBlock, end - first);
            std::size_t counted = 0;
            // All reads come before the writes: a result may be the data themselves.
            for (std::size_t n = 0; n < count; ++n) {
                const spectrepoint& point = points[(first + n) * stride];
                x[n] = point.x;
                y[n] = isImage ? point.y : 0;
                counts[n] = Counts(point);
                if (!counts[n]) continue;
                countedX[counted] = x[n];
                countedY[counted] = y[n];
                measured[counted++] = point.value;
            }
            if (counted > 0)
                formula.Evaluate({countedX.data(), counted}, {countedY.data(), counted},
                                 {mean.data(), counted});
            for (std::size_t n = 0, m = 0; n < count; ++n) {
                double value = 0, residual = 0;
                if (counts[n]) {
                    value = mean[m];
                    residual = measured[m++] - value;
                    sum += residual * residual;
                }
                results.function[first + n] = ResultPoint(x[n], y[n], value);
                results.difference[first + n] = ResultPoint(x[n], y[n], residual);
            }
        }
        return sum;
    };
    const std::size_t size = results.function.size();
    const std::vector<double> sums = ParallelPartials(size, CostOf(parser, spread), ofBlock);
    results.Store();
    return std::accumulate(sums.begin(), sums.end(), 0.0);
}

FormulaFit::FormulaFit(FormulaModel model, const spectre& data, Dimension dimension)
    : model_(std::move(model)), measured_(data, dimension), grid_(ResultGridOf(data, dimension)) {
    Compile(ParserFitFunction, model_.formula);
    const bool isImage = dimension == Dimension::k2D;
    for (int i = 0; i < grid_.nx; ++i) {
        for (int j = 0; j < grid_.ny; ++j) {
            const spectrepoint& point = data(i, j);
            if (Counts(point)) continue;
            unmeasured_.place.push_back(static_cast<std::size_t>(i) * grid_.ny + j);
            unmeasured_.x.push_back(point.x);
            unmeasured_.y.push_back(isImage ? point.y : 0);
        }
    }
}

template <typename Keep>
double FormulaFit::SumSquares(const TVector& parameters, const Keep& keep) const {
    const Spread spread = BuildFormulaDistributions(model_, parameters);
    const auto ofBlock = [&](std::size_t begin, std::size_t end) {
        const std::size_t count = end - begin;
        Model formula(ParserFitFunction, parameters, spread);
        std::vector<double> mean(count);
        formula.Evaluate(std::span(measured_.x).subspan(begin, count),
                         std::span(measured_.y).subspan(begin, count), mean);
        keep(begin, mean);

        double sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double residual = measured_.value[begin + i] - mean[i];
            sum += residual * residual;
        }
        return sum;
    };
    const std::vector<double> sums =
        ParallelPartials(measured_.size(), CostOf(ParserFitFunction, spread), ofBlock);
    return std::accumulate(sums.begin(), sums.end(), 0.0);
}

double FormulaFit::FormulaObjective(const TVector& parameters) const {
    return SumSquares(parameters, [](std::size_t, std::span<const double>) {});
}

Minimum FormulaFit::LancerFit(const FitSettings& settings, const FitObserver& goOn) const {
    // Only a letter that the formula does not name leaves the sum of squares alone by construction. One that
    // it names may stop changing the sum where the model saturates, which shows no minimum.
    std::vector<bool> unused;
    const auto isNamed = [&](std::string_view letter) {
        return std::ranges::any_of(ParserFitFunction.operations().variables, [&](const auto& variable) {
            return EqualsIgnoringCase(variable.name, letter);
        });
    };
    for (std::size_t i = 0; i < model_.fitParams.size(); ++i)
        unused.push_back(i >= kParameterLetters.size() || !isNamed(kParameterLetters.substr(i, 1)));
    return FitInRuns([this](const TVector& parameters) { return FormulaObjective(parameters); },
                     model_.fitParams, settings, goOn, unused);
}

double FormulaFit::ComputeFitSpectra(const TVector& parameters, const FitOutput& output) && {
    Results results(output, grid_);
    const double sum = SumSquares(parameters, [&](std::size_t begin, std::span<const double> values) {
        for (std::size_t n = begin; n < begin + values.size(); ++n) {
            results.function[measured_.PlaceOf(n)] =
                ResultPoint(measured_.x[n], measured_.y[n], values[n - begin]);
        }
    });
    WriteUnmeasured(results.function);
    // The function holds the coordinates now. Given up, the fit's copy of them makes room for the difference.
    measured_.x = MappedArray<double>();
    measured_.y = MappedArray<double>();
    ParallelFor(measured_.size(), 1, [&](std::size_t n) {
        const std::size_t place = measured_.PlaceOf(n);
        const spectrepoint& fitted = results.function[place];
        results.difference[place] = ResultPoint(fitted.x, fitted.y, measured_.value[n] - fitted.value);
    });
    WriteUnmeasured(results.difference);
    results.Store();
    return sum;
}

void FormulaFit::WriteUnmeasured(std::span<spectrepoint> result) const {
    for (std::size_t n = 0; n < unmeasured_.place.size(); ++n)
        result[unmeasured_.place[n]] = ResultPoint(unmeasured_.x[n], unmeasured_.y[n], 0);
}

}  // namespace korvane
