// Commands that make, fill and delete spectra, and do arithmetic on them.
#pragma once

#include "script/call.h"
#include "spectra/arithmetic.h"

namespace korvane::command {

void SetExpCond(Call& call);
void SetComment(Call& call);
void addpt(Call& call);
void addpoint1D(Call& call);
void clearspectre(Call& call);
void addspectre(Call& call);
void pos1D(Call& call);
void Smooth1D(Call& call);
void Smooth2D(Call& call);

template <int kDimension>
void Delete(Call& call) {
    call.list(kDimension).DeleteByName(call.text(1));
}

/// Source, result.
template <int kDimension, auto kOperation>
void OfOne(Call& call) {
    kOperation(call.list(kDimension), call.text(1), call.resultName(2));
}

/// Source, source, result.
template <int kDimension, auto kOperation>
void OfTwo(Call& call) {
    kOperation(call.list(kDimension), call.text(1), call.text(2), call.resultName(3));
}

/// Number, source, result.
template <int kDimension, auto kOperation>
void WithNumber(Call& call) {
    kOperation(call.list(kDimension), call.text(2), call.resultName(3), call.number(1));
}

}  // namespace korvane::command
