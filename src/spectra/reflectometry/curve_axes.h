// The axis of a reflectivity curve, from time channels or wavelengths. Angles are in degrees.
#pragma once

#include "spectra/spectre.h"

namespace korvane {

/// Point i of a curve was counted at the time i × width + offset.
struct TimeChannels {
    double width;
    double offset;
};

/// Rewrites x in place as the wavelength in Å.
void SetWavelengthAxis(spectre& curve, const TimeChannels& channels, const std::string& type);

/// These two give the values against Q = 4π sin(angle) / λ, in reverse order so that Q increases. The first
/// takes x as the wavelength; the second gives Q in 1/nm.
spectre WavelengthsAsQ(const spectre& curve, double angle);
spectre ChannelsAsQ(const spectre& curve, const TimeChannels& channels, double angle);

}  // namespace korvane
