// The functions that a formula can call.
#pragma once

#include <string_view>
#include <vector>

namespace korvane {

struct FormulaFunction {
    /// A function of one parameter ignores y.
    using Routine = double (*)(double x, double y);

    std::string_view name;
    Routine routine;
    bool random = false;  ///< each call draws anew, so equal arguments do not give equal results
};

/// Sorted by name, without regard to case.
using FunctionTable = std::vector<FormulaFunction>;

const FunctionTable& OneParameterFunctions();
const FunctionTable& TwoParameterFunctions();

/// Whatever the case; null when there is none.
const FormulaFunction* FindFunction(const FunctionTable& table, std::string_view name);

/// x to the power y. NaN for a negative base unless y is whole, and for a base of 0 unless y is positive.
double RealPower(double x, double y);
/// x to the power of y truncated toward zero.
double IntegerPower(double x, double y);

}  // namespace korvane
