// Reflectivity maps from one pair of axes to another.
//
//   TiTf  the angles of incidence and exit, in degrees
//   QxQz  the wavevector transfer, in 1/nm
//   PiPf  the normal components of the incident and exit wavevectors, in 1/nm
//   PmPp  their difference and their sum
//   TOF   the wavelength in Å, and the exit angle in degrees
//
// The remaps do not agree on the unit of the angle behind a P. Existing sequences rely on each as it is.
#pragma once

#include <optional>
#include <span>

#include "spectra/maps/box.h"
#include "spectra/new_grids.h"

namespace korvane {

/// What a measurement held fixed: the wavelength in nm, or for a TOF map the angle of incidence in degrees.
struct RemapSetting {
    explicit RemapSetting(double value);

    double value;
    double sine;  ///< of the angle
    double cosine;
    double waveNumber;  ///< of the wavelength, in 1/nm
};

/// What a remap computes from one coordinate of a result point alone. It is computed once for each column
/// and each row of the result, rather than at each of its points.
struct RemapTerms {
    double coordinate;  ///< or what the remap reads in its place
    double cosine = 0;  ///< of an angle that the coordinate gives, where the remap needs one
    double sine = 0;
};

/// The coordinate as it stands, for a remap that reads nothing else from it.
RemapTerms CoordinateTerms(double coordinate, const RemapSetting& setting);

/// A remap that interpolates the source on a new grid.
struct GridRemap {
    /// Where points of the result at one x lie in the source, from the terms of that x and of their y.
    void (*sourcesOf)(const RemapTerms& x, std::span<const RemapTerms> y, const RemapSetting& setting,
                      std::span<double> sourceX, std::span<double> sourceY);
    const char* axisType;
    /// Whether it also gives the part of the map that lies above the sample's horizon.
    bool findsHorizon = false;
    RemapTerms (*termsOfX)(double x, const RemapSetting& setting) = CoordinateTerms;
    RemapTerms (*termsOfY)(double y, const RemapSetting& setting) = CoordinateTerms;
};

extern const GridRemap kTiTfToQxQz;
extern const GridRemap kQxQzToTiTf;
extern const GridRemap kQxQzToPiPf;
extern const GridRemap kQxQzToTof;
extern const GridRemap kQxQzToPmPp;
extern const GridRemap kTiTfToPmPp;
extern const GridRemap kTofToQxQz;
extern const GridRemap kTofToPiPf;
extern const GridRemap kTofToPmPp;

struct RemappedMaps {
    spectre whole;
    std::optional<spectre> aboveHorizon;  ///< 0 wherever the exit angle is negative
};

/// The source's axes may run either way. Throws OperationError for a source that does not extend along both x
/// and y, such as a TOF map at a single exit angle, and for a grid of which no point falls on the source.
RemappedMaps Remapped(const spectre& source, const GridRemap& remap, double setting, const UniformAxis& x,
                      const UniformAxis& y);

/// These three keep the values and give them new coordinates. The wavelength is in nm.
spectre TiTfAsPiPf(const spectre& source, double lambda);
spectre PiPfAsTiTf(const spectre& source, double lambda);
/// The source's axes are angles in mrad.
spectre VrpxAsPiPf(const spectre& source, double lambda);

}  // namespace korvane
