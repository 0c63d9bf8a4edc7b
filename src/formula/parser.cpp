/*
 * Keeps a formula's variables and its compiled operation list, and evaluates the list on demand.
 * SetExpression replaces the list, whose entries point at values in the variable table; GetValue
 * copies those values into the list's cells and runs the nodes in order.
 */
#include "formula/parser.h"

#include <algorithm>

#include "base/text.h"
#include "formula/compiler.h"

namespace korvane {
namespace {

// F to L are absent; the table of one-parameter functions has entries by those names.
constexpr std::string_view kLetterVariables = "ABCDEMNOPQRSTUVWXYZ";

bool IsInitial(char character) {
    return character == '_' || (character >= 'A' && character <= 'Z') ||
           (character >= 'a' && character <= 'z');
}

}  // namespace

void TCustomParser2::SetExpression(std::string text) {
    // Cleared before compiling, so a failure leaves no nodes of the previous formula behind.
    operations_ = {};
    expression_ = std::move(text);
    if (expression_.empty()) return;
    try {
        operations_ =
            CompileExpression(expression_, variables_, oneParameter_, twoParameter_, DotNumberformat);
    } catch (const EMathParserError& error) {
        // A bare throw keeps the error's own class for the caller.
        if (!OnParserError) throw;
        OnParserError(*this, error);
    }
}

double TCustomParser2::GetValue() {
    std::vector<double>& cells = operations_.cells;
    for (const auto& variable : operations_.variables) cells[variable.cell] = *variable.value;
    double value = 0;
    for (const OperationNode& node : operations_.nodes) {
        value = WithRoutine(node, [&](auto routine) { return routine(cells[node.left], cells[node.right]); });
        // Later nodes read this cell as an operand, so the nodes must run in list order.
        cells[node.result] = value;
    }
    return value;
}

double& TCustomParser2::SetVariable(std::string_view name, double value) {
    // Checked before the table is touched, so a bad name adds nothing.
    if (!IsVariableName(name)) throw EBadName(std::string(name));
    return variables_[ToUpper(name)] = value;
}

double TCustomParser2::GetVariable(std::string_view name) const {
    const auto found = variables_.find(ToUpper(name));
    return found == variables_.end() ? 0 : found->second;
}

TParser::TParser() : TCustomParser2(OneParameterFunctions(), TwoParameterFunctions()) {
    // The reference matters: the one-character view points into the constant, not at a copy.
    for (const char& letter : kLetterVariables) SetVariable({&letter, 1}, 0);
}

bool IsVariableName(std::string_view name) {
    const auto fits = [](char character) {
        return IsInitial(character) || (character >= '0' && character <= '9');
    };
    return !name.empty() && IsInitial(name.front()) && std::ranges::all_of(name, fits);
}

}  // namespace korvane
