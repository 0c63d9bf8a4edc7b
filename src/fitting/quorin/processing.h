// The reduction of a raw Quorin map (time channel along x, detector row along y) to Qz, in four steps, and
// the trajectories of the tilting device that it relies on. Wavelengths are in Å, angles in degrees.
#pragma once

#include "fitting/quorin/grid.h"
#include "spectra/spectre.h"

namespace korvane {

struct QuorinSetup {
    double distance;             ///< sample to detector, in mm
    double pixelSize;            ///< of a detector row, in mm
    double pixelTravel;          ///< of the device for one detector row, in encoder units
    double channelWidth;         ///< in µs
    double calibrationRow;       ///< the detector row at which the next two were measured
    double calibrationAngle;     ///< of incidence
    double calibrationPosition;  ///< of the device, in encoder units
    double risingChannel;        ///< the time channel at which the rising trajectory starts
    double fallingChannel;       ///< and the falling one
};

/// Throws unless the distance, the channel width and the pixel size are finite and above 0, and their ratios
/// within the range of numbers: what the steps below refuse one by one, for a run of all four that should
/// refuse before the first stores anything.
void RequireLengths(const QuorinSetup& setup);

/// A map whose rows have been put on a new x axis, and the last row as it was before.
struct Remapped {
    spectre map;
    spectre lastRow;
};

/// Position against time becomes time against position.
spectre InvertTrajectory(const spectre& trajectory);

/// Time channel to wavelength. Each row's pulse left when the device passed that row, at the time in ms that
/// `invertedRising` gives.
Remapped MapLambda(const spectre& raw, const spectre& invertedRising, const QuorinSetup& setup,
                   const RegularGrid& lambda);

/// Divides by the white beam; 0 where that is not positive.
spectre NormLambda(const spectre& map, const spectre& whiteBeam);

/// Detector row to incidence angle. The rows are reversed, so that the angle increases.
spectre CalcTi(const spectre& map, const QuorinSetup& setup);

/// Wavelength to Qz.
Remapped MapQ(const spectre& map, const RegularGrid& qz);

/// The raw values, with the channel at which the falling device passes each row marked by a huge value.
spectre PlotTraj(const spectre& raw, const spectre& invertedFalling, const QuorinSetup& setup);

struct MeanTrajectories {
    spectre rising;
    spectre falling;
};

/// The mean rising and falling stroke of a record of whole periods that starts rising. Each is as long as the
/// shortest completed stroke of its kind.
MeanTrajectories ProcessTrajectory(const spectre& trajectory);

}  // namespace korvane
