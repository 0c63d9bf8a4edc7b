/*
 * Counts a regular grid's points as the rounded number of steps plus one: 0 to 1 by 0.25 gives 5.
 */
#include "fitting/quorin/grid.h"

#include "base/error.h"
#include "base/rounding.h"
#include "base/text.h"

namespace korvane {

int RegularGrid::Count() const {
    const double count = std::rint((max - min) / step) + 1;
    if (!(count >= 1 && std::isfinite(count))) {
        throw OperationError(Concat("A step of ", step, " does not lead from ", min, " to ", max));
    }
    return TruncateToInt(count);
}

}  // namespace korvane
