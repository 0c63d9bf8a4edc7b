// Turns the text of a formula into an operation list.
//
// Case does not matter, and blanks are allowed at the ends only. From the loosest operator to the tightest:
// "+" groups to the right, "-" to the left, "*" to the right, "/" to the left, and "^" does not chain. A
// leading "-" negates a whole power.
#pragma once

#include <string_view>

#include "formula/operation_list.h"

namespace korvane {

/// Numbers have a point with `dotNumbers`, and else the user's decimal separator. The list points into the
/// tables, which must outlive it. Throws one of the EMathParserError classes.
OperationList CompileExpression(std::string_view text, const VariableTable& variables,
                                const FunctionTable& oneParameter, const FunctionTable& twoParameter,
                                bool dotNumbers);

}  // namespace korvane
