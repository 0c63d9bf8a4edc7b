// Filling a spectrum point by point from a formula over the spectra of its list.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "spectra/spectlist.h"

namespace korvane {

/// Runs a text such as "C=sqrt(A)/Amon+i" over the layer k = 0. A spectrum's name stands for its value, the
/// name followed by "mon" for its mon, and i and j for the point's indices.
///
/// The target is created if need be, and takes the coordinates of the first other operand. A point keeps its
/// value where the result is NaN or reaches ±1e18. Throws EMathParserError for a formula that does not
/// compile or that holds a spectrum whose name is no variable name, and OperationError for an absent operand
/// or unequal sizes; nothing changes then.
///
struct FormulaOutcome {
    std::string name;            ///< the target's: the text before "=", without the blanks around it
    std::size_t keptPoints = 0;  ///< where the result was NaN, infinite or too large
};

FormulaOutcome EvaluateExpression(spectlist& list, std::string_view text);

/// What to tell the user of the points that kept their value; nothing when there are none.
std::optional<std::string> KeptPointsNote(const FormulaOutcome& outcome);

}  // namespace korvane
