/*
 * Compiles a formula into a flat list of operations on numbered cells. The text is trimmed and put
 * in upper case, then checked as a whole, and only a valid one is taken apart. Each term is split
 * at its loosest operation, and its operands are compiled one level deeper. Nodes are gathered by
 * level and listed from the deepest up, so each operand is computed before it is used.
 */
#include "formula/compiler.h"

#include <algorithm>
#include <array>

#include "base/rounding.h"
#include "base/text.h"
#include "formula/syntax.h"

namespace korvane {
namespace {

using Term = FormulaSyntax::Term;
using enum OperationKind;

// Together these limit a formula to 20 × 50 = 1000 operations.
constexpr int kMostLevels = 20;
constexpr std::size_t kMostNodesOnLevel = 50;

struct BinaryOperator {
    char symbol;
    OperationKind kind;
    bool groupsToTheLeft;
};

/// From the loosest to the tightest.
constexpr std::array<BinaryOperator, 4> kArithmetic = {{
    {'+', kAddition, false},
    {'-', kSubtraction, true},
    {'*', kMultiplication, false},
    {'/', kDivision, true},
}};

/// The outermost operation of a term.
struct Division {
    OperationKind kind;
    Term left;
    Term right;  ///< empty where there is one operand
    const FormulaFunction* function = nullptr;
};

// An exponent that is not a constant, or has a fraction such as 2.5, needs the real power. Whole
// ones without a kind of their own, such as 1 or -2, take the integer power.
OperationKind PowerKind(std::optional<double> exponent) {
    if (!exponent || *exponent != TruncateToInt(*exponent)) return kRealPower;
    switch (TruncateToInt(*exponent)) {
        case 2: return kSquare;
        case 3: return kCube;
        case 4: return kFourthPower;
        default: return kIntegerPower;
    }
}

Division DivideAfter(Term term, Term operand, OperationKind kind) {
    // Both terms must view the same text, since the position comes from their addresses. In "A+B"
    // the operand "A" gives position 1, which leaves "A" and "B" around the symbol.
    const std::size_t position = operand.data() + operand.size() - term.data();
    return {kind, term.substr(0, position), term.substr(position + 1)};
}

/// For a valid term that is neither a number nor a variable.
Division Divide(const FormulaSyntax& syntax, Term term) {
    const auto operands = syntax.OperandsOf(term);
    for (const auto& [symbol, kind, groupsToTheLeft] : kArithmetic) {
        std::optional<Term> before;
        for (const auto& operand : operands) {
            // Operators that group to the left are split at their last occurrence: "A-B-C" becomes
            // (A-B)-C, where the first would give A-(B-C). For the others the first one serves.
            if (operand.next == symbol && (groupsToTheLeft || !before)) before = operand.text;
        }
        if (before) return DivideAfter(term, *before, kind);
    }
    // Tested before the power, so a minus sign applies to the whole power: -X squared is -(X
    // squared).
    if (term.starts_with('-')) return {kNegation, term.substr(1)};
    if (operands.size() == 2)
        return DivideAfter(term, operands[0].text, PowerKind(syntax.AsNumber(operands[1].text)));

    const auto call = syntax.AsCall(term);
    if (!call) throw EParserInternalError();
    return {call->second.empty() ? kOneParameterCall : kTwoParameterCall, call->first, call->second,
            call->function};
}

// Serves for one formula: Build moves the list out, so it is called on a temporary.
class ListBuilder {
public:
    ListBuilder(const FormulaSyntax& syntax, const VariableTable& variables)
        : syntax_(syntax), variables_(variables) {}

    OperationList Build() && {
        const int result = CellOf(syntax_.text(), 0);
        for (auto level = levels_.rbegin(); level != levels_.rend(); ++level)
            list_.nodes.insert(list_.nodes.end(), level->begin(), level->end());
        // A lone number or variable makes no node. The pass-through gives it one, because
        // BlockEvaluator takes its results from the last node.
        if (list_.nodes.empty()) list_.nodes.push_back({kPassThrough, result, result, NewCell(0)});
        return std::move(list_);
    }

private:
    int NewCell(double value) {
        list_.cells.push_back(value);
        return static_cast<int>(list_.cells.size()) - 1;
    }

    // A variable has one cell however often it occurs. The list stores the address of its value,
    // which must still be valid when the value is read.
    int CellOfVariable(const std::string& name, const double& value) {
        const auto known = std::ranges::find(list_.variables, name, &OperationList::Variable::name);
        if (known != list_.variables.end()) return known->cell;
        list_.variables.push_back({name, &value, NewCell(0)});
        return list_.variables.back().cell;
    }

    int CellOf(Term term, int depth) {
        term = syntax_.Unbracketed(term);
        if (const auto number = syntax_.AsNumber(term)) return NewCell(*number);
        if (const auto variable = variables_.find(term); variable != variables_.end())
            return CellOfVariable(variable->first, variable->second);

        // Numbers and variables have returned by now, so only operations count towards the limits.
        // A plain operand may still stand below the deepest level.
        if (depth == kMostLevels) throw ETooManyNestings();
        if (levels_[depth].size() == kMostNodesOnLevel) throw EExpressionTooComplex();
        const Division division = Divide(syntax_, term);
        const int left = CellOf(division.left, depth + 1);
        // With one operand, the right cell repeats the left, so that both indices are valid for
        // the evaluator.
        const int right = division.right.empty() ? left : CellOf(division.right, depth + 1);
        levels_[depth].push_back({division.kind, left, right, NewCell(0), division.function});
        return levels_[depth].back().result;
    }

    const FormulaSyntax& syntax_;
    const VariableTable& variables_;
    std::array<std::vector<OperationNode>, kMostLevels> levels_;
    OperationList list_;
};

std::string Prepared(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    if (text.find(' ') != std::string_view::npos) throw EExpressionHasBlanks();
    // Only the numbers of brackets are compared: "((A)" lacks a ')', while "A)+(B" passes here and
    // is left to the syntax check.
    const auto unclosed = std::ranges::count(text, '(') - std::ranges::count(text, ')');
    if (unclosed != 0) throw EMissMatchingBracket(unclosed > 0 ? ')' : '(');
    return ToUpper(text);
}

}  // namespace

OperationList CompileExpression(std::string_view text, const VariableTable& variables,
                                const FunctionTable& oneParameter, const FunctionTable& twoParameter,
                                bool dotNumbers) {
    const char separator = dotNumbers ? '.' : Localised(".").front();
    const FormulaSyntax syntax(Prepared(text), {variables, oneParameter, twoParameter, separator});
    // This must come before the builder, whose splitting takes a valid term for granted.
    if (!syntax.IsValid(syntax.text())) throw syntax.Diagnosis();
    return ListBuilder(syntax, variables).Build();
}

}  // namespace korvane
