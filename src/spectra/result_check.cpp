/*
 * Tallies what spectra hold and words a sentence for each result that is worse than its sources.
 * Constructing a StoredResults starts the recording of names in the three lists; Faults then
 * drains those names and judges each spectrum as it stands at that moment. The caller has to tally
 * the sources before calling Faults. An empty string means that there is nothing to tell.
 */
#include "spectra/result_check.h"

#include <cmath>

#include "base/error.h"
#include "base/text.h"

namespace korvane {

ValueCounts ValueCounts::Of(const spectre& spectrum) {
    ValueCounts counts{.points = spectrum.size()};
    for (const spectrepoint& point : spectrum.data()) {
        // NaN does not equal 0, so three zeros and two NaN give 3 zeros of 5 points, which is not
        // all zero. A value of -0.0 counts as a zero.
        counts.zeros += point.value == 0;
        counts.nonFinite += !std::isfinite(point.value);
        counts.finiteCoordinates &=
            std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
    }
    return counts;
}

// Flags are raised and never lowered, so sources can be added in any order.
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
    // A non-finite source or outside data silences all the tests below, the all-zero one included.
    // The test for no points stands above so that it still applies to such data.
    if (sources.nonFinite || sources.fromOutside) return {};
    if (!result.finiteCoordinates) return Concat('"', name, "\" holds a coordinate that is NaN or infinite");
    if (result.nonFinite > 0)
        return Concat(result.nonFinite, " of the ", result.points, " values of \"", name,
                      "\" are NaN or infinite");
    if (result.AllZero() && !sources.anAllZeroOne && !zeroIsMeant)
        return Concat("Every one of the ", result.points, " values of \"", name, "\" is 0");
    return {};
}

StoredResults::StoredResults(Workspace& workspace) : workspace_(workspace) {
    for (spectlist* list : {&workspace.spectra1D, &workspace.spectra2D, &workspace.spectra3D})
        list->RecordStored();
}

std::vector<std::string> StoredResults::Faults(
    const SourceCounts& sources, const std::function<bool(const std::string& name)>& zeroIsMeant) {
    std::vector<std::string> faults;
    for (spectlist* list : {&workspace_.spectra1D, &workspace_.spectra2D, &workspace_.spectra3D}) {
        for (const std::string& name : list->TakeStored()) {
            const spectre* result = list->Find(name);
            // A spectrum stored and then deleted before this call leaves a noted name that finds
            // nothing.
            if (!result) continue;
            std::string fault = ResultFault(name, ValueCounts::Of(*result), sources, zeroIsMeant(name));
            if (!fault.empty()) faults.push_back(std::move(fault));
        }
    }
    return faults;
}

std::string NumberFault(std::string_view what, double value, const SourceCounts& sources) {
    if (sources.nonFinite || sources.fromOutside || std::isfinite(value)) return {};
    return Concat(what, " is ", std::isnan(value) ? "NaN" : "infinite");
}

void ThrowNoFiniteValue(std::string_view what) {
    throw OperationError(Concat("Every value of ", what, " would be NaN or infinite"));
}

}  // namespace korvane
