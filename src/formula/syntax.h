// The grammar of formulas: which texts are valid, and where a valid one divides.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formula/operation_list.h"

namespace korvane {

/// The names and the number format that a formula may use.
struct Vocabulary {
    const VariableTable& variables;
    const FunctionTable& oneParameter;
    const FunctionTable& twoParameter;
    char decimalSeparator;
};

/// A formula's text, with each pair of brackets judged once, from the inside out. Nothing here recurses, so
/// no text can exhaust the stack. Every term passed in must be a view into text().
class FormulaSyntax {
public:
    using Term = std::string_view;

    /// A stretch between binary operators, outside brackets, with its own signs.
    struct Operand {
        Term text;
        char next;  ///< the operator after it; kNoOperator for the last
    };
    static constexpr char kNoOperator = ' ';

    struct Call {
        const FormulaFunction* function;
        Term first;
        Term second;  ///< empty for a function of one parameter
    };

    /// The text is in capitals and has no blanks.
    FormulaSyntax(std::string text, const Vocabulary& vocabulary);

    Term text() const { return text_; }

    bool IsValid(Term term) const;
    /// For an invalid text(): quotes the last division that could have been tried.
    ESyntaxError Diagnosis() const;

    std::optional<double> AsNumber(Term term) const;
    std::optional<Call> AsCall(Term term) const;
    /// Without the brackets, however many, that enclose a valid term.
    Term Unbracketed(Term term) const;
    std::vector<Operand> OperandsOf(Term term) const;

private:
    struct Bracket {
        std::size_t length = 1;  ///< up to and with its partner; 1 for every other character
        bool holdsTerm = false;
    };

    const Bracket& BracketAt(Term term, std::size_t position) const {
        return brackets_[term.data() - text_.data() + position];
    }
    bool IsOneBracket(Term term) const;
    bool StartsLikeNumber(Term term) const;
    std::size_t OperandLength(Term term) const;
    /// A variable, a bracketed term or a call: what a minus sign can negate.
    bool IsNegatable(Term term) const;
    bool IsAtom(Term term) const { return AsNumber(term) || IsNegatable(term); }
    std::optional<std::size_t> ArgumentComma(Term arguments) const;

    std::string text_;
    Vocabulary vocabulary_;
    std::vector<Bracket> brackets_;                      // one for each character
    std::map<const char*, std::size_t> argumentCommas_;  // by the start of each valid pair of arguments
};

}  // namespace korvane
