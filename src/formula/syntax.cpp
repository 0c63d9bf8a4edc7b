/*
 * Judges and divides formula text by lookups instead of recursion. The constructor matches the
 * brackets in one pass and records for each pair its length, whether it holds a valid term and
 * where its arguments divide. An inner pair closes before the outer one, so IsValid finds the
 * inner verdicts ready. The other methods find these records by a term's address within the text,
 * so a copied term would not work.
 */
#include "formula/syntax.h"

#include <algorithm>
#include <cmath>

#include "base/angles.h"
#include "base/number_text.h"

namespace korvane {
namespace {

using Term = FormulaSyntax::Term;

/// From the loosest to the tightest.
constexpr Term kOperators = "+-*/^";

bool IsSign(char character) {
    return character == '+' || character == '-';
}

Term Inside(Term bracket) {
    return bracket.substr(1, bracket.size() - 2);
}

/// A negation cannot be the whole right side of an operator, but may begin it: A*-B is refused, A*-B*C is
/// not.
bool NegationFitsBetween(char before, char after) {
    // Looks at the operators on both sides: A+-B is refused but A+-B-C passes, and after a
    // division no negation fits. The default case is a negation at the start of the term.
    switch (before) {
        case '+': return after != FormulaSyntax::kNoOperator;
        case '-':
        case '*': return after == '*' || after == '/';
        case '/': return false;
        default: return true;
    }
}

/// Where a search from the left for a dividing character stops. At either end of the text it gives up.
std::optional<std::size_t> LastDivision(Term text, char divider) {
    // Both sides need at least one character, hence the minimum of three. A leading minus is let
    // through because it may be a sign, not a division.
    if (text.size() < 3 || (text.front() == divider && divider != '-')) return {};
    const std::size_t position = Inside(text).rfind(divider);
    return position == Term::npos ? std::nullopt : std::optional(position + 1);
}

}  // namespace

FormulaSyntax::FormulaSyntax(std::string text, const Vocabulary& vocabulary)
    : text_(std::move(text)), vocabulary_(vocabulary), brackets_(text_.size()) {
    // Positions of the brackets still open, innermost last. A bracket without a partner keeps the
    // default length of 1.
    std::vector<std::size_t> open;
    for (std::size_t position = 0; position < text_.size(); ++position) {
        if (text_[position] == '(') open.push_back(position);
        if (text_[position] != ')' || open.empty()) continue;

        const std::size_t start = open.back();
        open.pop_back();
        const Term inside = Term(text_).substr(start + 1, position - start - 1);
        brackets_[start] = {.length = inside.size() + 2, .holdsTerm = IsValid(inside)};
        // The key is the address of the first character after the bracket, and the value is the
        // comma's offset from there. AsCall looks it up in the same way.
        if (const auto comma = ArgumentComma(inside)) argumentCommas_[inside.data()] = *comma;
    }
}

// Walks the operands from left to right, taking a base and its exponent as one step. An empty
// operand, as after the last sign of A+, is no atom and makes the term invalid.
bool FormulaSyntax::IsValid(Term term) const {
    const std::vector<Operand> operands = OperandsOf(term);
    char before = kNoOperator;
    bool sumStartsWithPlus = false;
    for (auto operand = operands.begin(); operand != operands.end(); ++operand) {
        const Term base = operand->text;
        const bool power = operand->next == '^';
        if (power) ++operand;
        // By now operand is the exponent. A^-2 passes because -2 is a number, while A^-B and A^B^C
        // are refused.
        if (power && (!IsAtom(operand->text) || operand->next == '^')) return false;

        // Signed numbers are atoms, so the rules for negation do not touch them: A*-3 passes where
        // A*-B does not.
        if (!IsAtom(base)) {
            const bool negation =
                base.starts_with('-') && (power ? IsAtom(base.substr(1)) : IsNegatable(base.substr(1)));
            if (!negation || !NegationFitsBetween(before, operand->next)) return false;
        }
        // Neither a sum nor its right side may both open with a plus sign and be a sum: +2+X is refused.
        if (before == kNoOperator || before == '+') sumStartsWithPlus = base.starts_with('+');
        // The flag outlasts "-", "*" and "/", so +2-X+Y is refused as well, while +2-X passes.
        if (sumStartsWithPlus && operand->next == '+') return false;
        before = operand->next;
    }
    return true;
}

ESyntaxError FormulaSyntax::Diagnosis() const {
    std::optional<Term> left;
    std::optional<Term> right;
    const auto divide = [&](Term term, char divider) {
        if (const auto position = LastDivision(term, divider)) {
            left = term.substr(0, *position);
            right = term.substr(*position + 1);
        }
    };

    const Term whole = text();
    if (whole.size() > 1 && whole.starts_with('-')) left = whole.substr(1);
    // Each success overwrites the one before, so the tightest operator that divides the text wins.
    // A+)*B is quoted as A+) and B, not as A and )*B.
    for (const char divider : kOperators) divide(whole, divider);
    if (const std::size_t open = whole.find('('); open != Term::npos && whole.ends_with(')')) {
        const Term name = whole.substr(0, open);
        if (FindFunction(vocabulary_.oneParameter, name)) left = Inside(whole.substr(open));
        if (FindFunction(vocabulary_.twoParameter, name)) divide(Inside(whole.substr(open)), ',');
    }

    if (!left) return ESyntaxError(text_);
    return {std::string(Unbracketed(*left)), std::string(right ? Unbracketed(*right) : " ")};
}

std::optional<double> FormulaSyntax::AsNumber(Term term) const {
    if (term == "PI") return kPi;
    if (term == "-PI") return -kPi;
    // One sign at most may come before the first digit or separator, so E5 is no number and may be
    // a name.
    if (term.empty() || !StartsLikeNumber(term.substr(IsSign(term.front()) ? 1 : 0))) return {};

    std::string digits;
    for (const char character : term) {
        // Only the chosen separator becomes a point. With a comma chosen, 1,5 is read as 1.5 and
        // 1.5 is refused.
        if (character == vocabulary_.decimalSeparator) {
            digits += '.';
        } else if (Term("0123456789E+-").find(character) != Term::npos) {
            digits += character;
        } else {
            return {};
        }
    }
    const auto number = ParseNumber(digits);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<FormulaSyntax::Call> FormulaSyntax::AsCall(Term term) const {
    const std::size_t open = term.find('(');
    // The first bracket must close at the very end, which rules out SIN(A)+COS(B).
    if (open == Term::npos || !IsOneBracket(term.substr(open))) return {};
    const Term name = term.substr(0, open);
    const Term inside = Inside(term.substr(open));

    // One-parameter functions come first. If the name is not among them, or the bracket holds no
    // single valid term, the pair of arguments is tried.
    if (const FormulaFunction* function = FindFunction(vocabulary_.oneParameter, name)) {
        if (BracketAt(term, open).holdsTerm) return Call{function, inside};
    }
    const FormulaFunction* function = FindFunction(vocabulary_.twoParameter, name);
    const auto comma = argumentCommas_.find(inside.data());
    if (!function || comma == argumentCommas_.end()) return {};
    return Call{function, inside.substr(0, comma->second), inside.substr(comma->second + 1)};
}

// ((A)) becomes A, but (A)+(B) stays whole because its first bracket closes early.
Term FormulaSyntax::Unbracketed(Term term) const {
    while (IsOneBracket(term) && BracketAt(term, 0).holdsTerm) term = Inside(term);
    return term;
}

// A+B*C gives A with "+", B with "*", and C with kNoOperator. The list has at least one entry, and
// an operator at the end leaves an empty last operand.
std::vector<FormulaSyntax::Operand> FormulaSyntax::OperandsOf(Term term) const {
    std::vector<Operand> operands;
    for (std::size_t length = 0; (length = OperandLength(term)) < term.size(); term.remove_prefix(length + 1))
        operands.push_back({term.substr(0, length), term[length]});
    operands.push_back({term, kNoOperator});
    return operands;
}

bool FormulaSyntax::IsOneBracket(Term term) const {
    // The size test comes first because a single plain character also has a length equal to its
    // term's size.
    return term.size() >= 2 && BracketAt(term, 0).length == term.size();
}

bool FormulaSyntax::StartsLikeNumber(Term term) const {
    return !term.empty() && ((term[0] >= '0' && term[0] <= '9') || term[0] == vocabulary_.decimalSeparator);
}

std::size_t FormulaSyntax::OperandLength(Term term) const {
    // Leading signs belong to the operand, so the search for an operator starts after them.
    std::size_t position = std::min(term.find_first_not_of("+-"), term.size());
    const bool number = StartsLikeNumber(term.substr(position));
    for (; position < term.size(); position += BracketAt(term, position).length) {
        // Keeps 2E-3 in one piece. The E counts as an exponent only in an operand that starts like
        // a number, so E-3 divides at the minus.
        const bool exponentSign = number && IsSign(term[position]) && term[position - 1] == 'E';
        if (!exponentSign && kOperators.find(term[position]) != Term::npos) return position;
    }
    return term.size();
}

bool FormulaSyntax::IsNegatable(Term term) const {
    if (IsOneBracket(term)) return BracketAt(term, 0).holdsTerm;
    return vocabulary_.variables.contains(term) || AsCall(term);
}

// Steps over nested brackets and takes the first comma with a valid term on both sides. With a
// decimal comma, 1,5,A fails at the first comma, since 5,A is no term, and divides at the second
// into 1.5 and A.
std::optional<std::size_t> FormulaSyntax::ArgumentComma(Term arguments) const {
    for (std::size_t position = 0; position < arguments.size();
         position += BracketAt(arguments, position).length) {
        if (arguments[position] != ',') continue;
        if (IsValid(arguments.substr(0, position)) && IsValid(arguments.substr(position + 1)))
            return position;
        // A later comma can divide only if this one belongs to a number.
        if (vocabulary_.decimalSeparator != ',') break;
    }
    return {};
}

}  // namespace korvane
