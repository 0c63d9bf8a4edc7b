// A compiled formula: operations on numbered cells, in an order that computes every operand before its use.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "formula/functions.h"
#include "formula/parser_errors.h"

namespace korvane {

/// Variables by their names in capitals. A value never moves, so compiled formulas can point to it.
using VariableTable = std::map<std::string, double, std::less<>>;

enum class OperationKind {
    kPassThrough,
    kNegation,
    kAddition,
    kSubtraction,
    kMultiplication,
    kDivision,
    kIntegerPower,
    kRealPower,
    kSquare,
    kCube,
    kFourthPower,
    kOneParameterCall,
    kTwoParameterCall,
};

struct OperationNode {
    OperationKind kind;
    int left;
    int right;  ///< the same cell as `left` where there is one operand
    int result;
    const FormulaFunction* function = nullptr;  ///< of a call
};

struct OperationList {
    struct Variable {
        std::string name;
        const double* value;  ///< in the variable table
        int cell;
    };

    std::vector<OperationNode> nodes;  ///< the last one gives the formula's value
    std::vector<double> cells;         ///< constants, and room for variables and results
    std::vector<Variable> variables;   ///< those that the formula uses, once each
};

/// Hands the node's computation, a callable of (left, right), to `use`. Each has a type of its own, so that
/// a loop inside `use` is compiled for that one operation.
template <typename Use>
auto WithRoutine(const OperationNode& node, const Use& use) {
    using enum OperationKind;
    switch (node.kind) {
        case kPassThrough: return use([](double x, double) { return x; });
        case kNegation: return use([](double x, double) { return -x; });
        case kAddition: return use(std::plus<double>());
        case kSubtraction: return use(std::minus<double>());
        case kMultiplication: return use(std::multiplies<double>());
        case kDivision: return use(std::divides<double>());
        case kIntegerPower: return use(&IntegerPower);
        case kRealPower: return use(&RealPower);
        case kSquare: return use([](double x, double) { return x * x; });
        case kCube: return use([](double x, double) { return x * x * x; });
        case kFourthPower: return use([](double x, double) { return (x * x) * (x * x); });
        case kOneParameterCall:
        case kTwoParameterCall: return use(node.function->routine);
    }
    throw EParserInternalError();
}

}  // namespace korvane
