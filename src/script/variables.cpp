/*
 * Keeps the number of each variable in the parser, and the text and items of @ variables in a map
 * beside it. Being in that map is what makes a name an @ variable.
 */
#include "script/variables.h"

namespace korvane {
namespace {

constexpr double kInitialX = 10;

}  // namespace

ScriptVariables::ScriptVariables() {
    Parser1.SetVariable("X", kInitialX);
}

double ScriptVariables::Evaluate(std::string expression) {
    Parser1.SetExpression(std::move(expression));
    return Parser1.GetValue();
}

std::optional<double> ScriptVariables::Value(std::string expression) {
    // Must come first, as the check below looks at the expression that this call has set.
    const double value = Evaluate(std::move(expression));
    // What compiles has at least one node; an empty text compiles to nothing.
    const bool compiled = !Parser1.operations().nodes.empty() || Parser1.Expression().empty();
    return compiled ? std::optional(value) : std::nullopt;
}

void ScriptVariables::Assign(std::string_view name, double value, const Statement& statement) {
    if (!IsVariableName(name)) statement.Fail(kInvalidVariable);
    Parser1.SetVariable(name, value);
}

void ScriptVariables::CreateScriptVar(std::string_view name, const Statement& statement) {
    if (Find(name)) return;
    // Throws for an invalid name, so it precedes the map entry; otherwise a failed statement would
    // leave an @ variable behind.
    Assign(name, 0, statement);
    scriptVars.try_emplace(ToUpper(name));
}

tvaripar* ScriptVariables::Find(std::string_view name) {
    const auto found = scriptVars.find(ToUpper(name));
    return found == scriptVars.end() ? nullptr : &found->second;
}

}  // namespace korvane
