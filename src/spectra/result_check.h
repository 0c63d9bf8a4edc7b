// The check that ends every command and every window's computing button: a result that holds nothing, nothing
// but 0, or NaN and infinities that its sources did not hold, is told, never passed over in silence.
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "spectra/spectre.h"
#include "spectra/workspace.h"

namespace korvane {

/// What the values and coordinates of a spectrum are made of.
struct ValueCounts {
    std::size_t points = 0;
    std::size_t zeros = 0;
    std::size_t nonFinite = 0;  ///< NaN or infinite values
    bool finiteCoordinates = true;

    static ValueCounts Of(const spectre& spectrum);
    bool AllZero() const { return points > 0 && zeros == points; }
};

/// What the sources of one operation held, all taken together.
struct SourceCounts {
    bool fromOutside = false;  ///< data read from a file, which may hold anything
    bool anEmptyOne = false;
    bool anAllZeroOne = false;
    bool nonFinite = false;  ///< a NaN or an infinity in a value or a coordinate

    void Add(const ValueCounts& source);
    void AddNumber(double value);
};

/// Mark of a logbook line that tells of something a command did after it changed data. A line that begins
/// with "!! " tells of a refusal, which changed nothing.
inline constexpr std::string_view kNoteMark = "** ";

/// A sentence on what the result of that name holds that its sources did not give it, or "" when it holds
/// nothing of the kind. `zeroIsMeant` tells that the operation may make nothing but 0 of any data. Of data
/// read from outside, only a result without points is told.
std::string ResultFault(const std::string& name, const ValueCounts& result, const SourceCounts& sources,
                        bool zeroIsMeant = false);

/// Watches the three lists of a workspace, from its making, for the spectra that an operation stores or
/// writes in place, so that the results of that operation alone are judged.
class StoredResults {
public:
    explicit StoredResults(Workspace& workspace);

    /// A ResultFault sentence for each result stored since, in order; watching ends. `zeroIsMeant` tells, of
    /// a result's name, whether the operation may make nothing but 0 of it.
    std::vector<std::string> Faults(const SourceCounts& sources,
                                    const std::function<bool(const std::string& name)>& zeroIsMeant);

private:
    Workspace& workspace_;
};

/// The same of a number that an operation gives.
std::string NumberFault(std::string_view what, double value, const SourceCounts& sources);

/// "Every value of `what` would be NaN or infinite".
[[noreturn]] void ThrowNoFiniteValue(std::string_view what);

/// What an operation makes of one point: whether what it takes there is finite, and the value it gives.
struct PointOutcome {
    bool finiteInput;
    double value;
};

/// Throws OperationError, saying that `what` would hold no finite value, unless some point with finite input
/// gets a finite value, when any has finite input: an operation that left nothing of its data in the range of
/// numbers has computed nothing. `outcome(k)` gives the PointOutcome of point k; the test stops at the first
/// finite value, so that it costs nothing on sound data.
template <typename Outcome>
void RequireSomeFiniteValue(std::size_t points, const Outcome& outcome, std::string_view what) {
    bool anyFiniteInput = false;
    for (std::size_t k = 0; k < points; ++k) {
        const PointOutcome made = outcome(k);
        if (!made.finiteInput) continue;
        if (std::isfinite(made.value)) return;
        anyFiniteInput = true;
    }
    if (anyFiniteInput) ThrowNoFiniteValue(what);
}

}  // namespace korvane
