// The formula parser: set an expression once, then set variables and read the value as often as needed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "formula/operation_list.h"

namespace korvane {

class TCustomParser2;
using TParserExceptionEvent = std::function<void(TCustomParser2& sender, const EMathParserError& error)>;

/// Names ignore case. A parser serves one thread; BlockEvaluator runs its formula on others.
class TCustomParser2 {
public:
    TCustomParser2(const FunctionTable& oneParameter, const FunctionTable& twoParameter)
        : oneParameter_(oneParameter), twoParameter_(twoParameter) {}
    TCustomParser2(const TCustomParser2&) = delete;
    TCustomParser2& operator=(const TCustomParser2&) = delete;

    /// Compiles the text, which may use the variables that exist by now. An error goes to OnParserError if
    /// that is set, and is thrown otherwise.
    void SetExpression(std::string text);
    const std::string& Expression() const { return expression_; }

    /// From the variables' present values. 0 after an empty text or one that did not compile.
    double GetValue();

    /// Creates the variable if need be, and returns its cell, which lasts as long as the parser. Throws
    /// EBadName unless IsVariableName(name).
    double& SetVariable(std::string_view name, double value);
    /// 0 when there is none.
    double GetVariable(std::string_view name) const;

    const VariableTable& variables() const { return variables_; }
    const FunctionTable& oneParameterFunctions() const { return oneParameter_; }
    const FunctionTable& twoParameterFunctions() const { return twoParameter_; }
    /// Has no nodes when nothing is compiled.
    const OperationList& operations() const { return operations_; }

    /// False makes numbers use the user's decimal separator in place of the point.
    bool DotNumberformat = true;
    TParserExceptionEvent OnParserError;

private:
    const FunctionTable& oneParameter_;
    const FunctionTable& twoParameter_;
    VariableTable variables_;
    std::string expression_;
    OperationList operations_;
};

/// Knows all the functions, and starts with the variables A to E and M to Z at 0.
class TParser : public TCustomParser2 {
public:
    TParser();
};

/// Whether a formula can refer to something by this name: a letter or an underscore first, then any of those
/// or digits. Other names would be read as numbers or operators.
bool IsVariableName(std::string_view name);

}  // namespace korvane
