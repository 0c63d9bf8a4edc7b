// Commands that move reflectivity maps and curves to other axes.
#pragma once

#include "script/call.h"
#include "spectra/reflectometry/remaps.h"

namespace korvane::command {

void ConvertL2Q(Call& call);
void SetTOFaxisLambda(Call& call);
void SetTOFaxisQz(Call& call);

/// Source, wavelength or angle, the minimum, step and maximum of x, the same of y, result.
void RemapOntoGrid(const Call& call, const GridRemap& remap);

template <const GridRemap& kRemap>
void Remap(Call& call) {
    RemapOntoGrid(call, kRemap);
}

/// Source, wavelength, result.
template <auto kRelabelled>
void Relabel(Call& call) {
    call.Store2D(3, kRelabelled(call.source2D(1), call.number(2)));
}

}  // namespace korvane::command
