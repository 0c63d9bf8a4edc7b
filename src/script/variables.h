// The variables of sequences, which last from one run to the next. Names ignore case.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "formula/parser.h"
#include "script/statement.h"

namespace korvane {

/// What an @ variable holds besides its number, which is the parser's variable of the same name.
struct tvaripar {
    std::string text;
    std::vector<double> items;
};

class ScriptVariables {
public:
    ScriptVariables();

    /// What does not compile goes to Parser1.OnParserError, and counts as 0.
    double Evaluate(std::string expression);
    /// The same, but nothing when the text does not compile.
    std::optional<double> Value(std::string expression);
    /// Creates the variable if need be. The statement fails when the name is not valid.
    void Assign(std::string_view name, double value, const Statement& statement);

    /// Makes the name an @ variable whose number is 0, unless it is one already.
    void CreateScriptVar(std::string_view name, const Statement& statement);
    /// Null unless the name is that of an @ variable.
    tvaripar* Find(std::string_view name);

    TParser Parser1;

private:
    std::map<std::string, tvaripar> scriptVars;  // by their names in capitals
};

/// How every message about the name of a variable begins.
inline constexpr std::string_view kInvalidVariable = "variable non valide à la ligne ";

}  // namespace korvane
