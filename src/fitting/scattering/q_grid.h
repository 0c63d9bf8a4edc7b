// The grids in reciprocal space on which the models are plotted.
#pragma once

#include "spectra/spectre.h"

namespace korvane {

/// Each grid is a spectrum of zeros. A count below 1 or a step of 0 throws OperationError.
struct QGrid {
    int nr = 100;  ///< points and step in the detector's plane
    double dq = 0.005;
    int nz = 100;  ///< points and step out of it
    double dqz = 0.01;

    /// nr points, from dq upwards.
    spectre Curve() const;
    /// nz points, from 0 upwards.
    spectre SpecularCurve() const;
    /// 2nr + 1 points each way, centred on 0.
    spectre Map() const;
    /// nr points of x from 0 upwards, by 2nr + 1 points of y centred on 0.
    spectre HalfMap() const;
    /// The map by 2nz + 1 points of z centred on 0.
    spectre Volume() const;
};

}  // namespace korvane
