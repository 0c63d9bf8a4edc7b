// Fitting a population's form factor to a measured curve or detector image.
#pragma once

#include "fitting/fits/fit_driver.h"
#include "fitting/scattering/model.h"
#include "spectra/spectlist.h"

namespace korvane {

/// The value of a parameter, or the width of its distribution.
struct FittedQuantity {
    ParameterCode code;
    bool isWidth = false;
};

/// The sums of the squared residuals, each residual weighted by q⁴.
double SansChiSquare1D(const MeasuredPoints& data, const Population& population);
double SansChiSquare2D(const MeasuredPoints& data, const Population& population);

/// It keeps its own copy of the data.
class SansFit {
public:
    /// The model gives the start values, and all that is not fitted. Throws OperationError when nothing is,
    /// or when the data are absent or have no point that counts.
    SansFit(const ScatteringModel& model, std::vector<FittedQuantity> fitted, const spectlist& list,
            const std::string& dataName, Dimension dimension);

    /// `values` and the result of a fit are in the order of the fitted quantities.
    double SansObjective(const TVector& values) const;

    /// Runs as the formula fit does, on the fitted quantities divided by their start values.
    Minimum RunSansFit(const FitSettings& settings, const FitObserver& goOn = {}) const;

private:
    /// A negative width would give a flat distribution, with false minima of its own.
    TVector WithPositiveWidths(TVector values) const;

    ScatteringModel model_;
    std::vector<FittedQuantity> fitted_;
    MeasuredPoints data_;
    Dimension dimension_;
};

}  // namespace korvane
