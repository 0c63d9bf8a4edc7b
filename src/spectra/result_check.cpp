#include "spectra/result_check.h"

#include <cmath>

#include "base/error.h"
#include "base/text.h"

namespace korvane {

ValueCounts ValueCounts::Of(const spectre& spectrum) {
    ValueCounts counts{.points = spectrum.size()};
    for (const spectrepoint& point : spectrum.data()) {
        counts.zeros += point.value == 0;
        counts.nonFinite += !std::isfinite(point.value);
        counts.finiteCoordinates &=
            std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
    }
    return counts;
}

void SourceCounts::Add(const ValueCounts& source) {
    anEmptyOne |= source.points == 0;
    anAllZeroOne |= source.AllZero();
    nonFinite |= source.nonFinite > 0 || !source.finiteCoordinates;
}

void SourceCounts::AddNumber(double value) {
    nonFinite |= !std::isfinite(value);
}

std::string ResultFault(const std::string& name, const ValueCounts& result, const SourceCounts& sources,
                        bool zeroIsMeant) {
    if (result.points == 0 && !sources.anEmptyOne && !zeroIsMeant)
        return Concat('"', name, "\" has no points");
    if (sources.nonFinite || sources.fromOutside) return {};
    if (!result.finiteCoordinates) return Concat('"', name, "\" holds a coordinate that is NaN or infinite");
    if (result.nonFinite > 0)
        return Concat(result.nonFinite, " of the ", result.points, " values of \"", name,
                      "\" are NaN or infinite");
    if (result.AllZero() && !sources.anAllZeroOne && !zeroIsMeant)
        return Concat("Every one of the ", result.points, " values of \"", name, "\" is 0");
    return {};
}

std::string NumberFault(std::string_view what, double value, const SourceCounts& sources) {
    if (sources.nonFinite || sources.fromOutside || std::isfinite(value)) return {};
    return Concat(what, " is ", std::isnan(value) ? "NaN" : "infinite");
}

void ThrowNoFiniteValue(std::string_view what) {
    throw OperationError(Concat("Every value of ", what, " would be NaN or infinite"));
}

}  // namespace korvane
