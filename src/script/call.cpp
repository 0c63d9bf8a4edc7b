/*
 * Turns the bracketed rest of a statement into arguments, each a number with a text, and gives
 * commands checked access to them and to the workspace. The constructor splits and converts; after
 * that the arguments stay as they are. The checks, Sources and NoteResults walk a command's string
 * of kinds, in which the character at k - 1 describes argument k. Malformed statements end in
 * Statement::Fail, unsuitable values in an OperationError.
 */
#include "script/call.h"

#include <climits>
#include <cmath>

#include "base/number_kinds.h"
#include "base/paths.h"
#include "base/rounding.h"
#include "script/commands/command_table.h"
#include "spectra/grid_ranges.h"

namespace korvane {
namespace {

std::vector<ArgumentText> ArgumentsOf(const Statement& statement, std::string_view afterName) {
    if (!afterName.starts_with('[')) return {};
    // For "[3,x]" close is 4, and substr(1, 3) gives "3,x". What follows the bracket is ignored.
    const std::size_t close = FindUnquoted(afterName, "]");
    const auto arguments =
        close == afterName.npos ? std::nullopt : SplitArguments(afterName.substr(1, close - 1));
    // Fail must not return: the line below reads the arguments.
    if (!arguments) statement.Fail("A bracket or a quote is never closed at line ");
    return *arguments;
}

/// What stands before the first `mark`; nothing when that is empty, or there is no mark.
std::optional<std::string> NameBefore(const std::string& text, char mark) {
    const std::size_t at = text.find(mark);
    return at == 0 || at == text.npos ? std::nullopt : std::optional(text.substr(0, at));
}

}  // namespace

Call::Call(Interpreter& interpreter, const Statement& statement, std::string_view afterName)
    : interpreter_(interpreter), statement_(statement) {
    const std::vector<ArgumentText> arguments = ArgumentsOf(statement, afterName);
    // Arguments past the limit are dropped. A quoted one skips Convert, so "12" in quotes keeps
    // the number 0.
    for (int cell = 0; cell < kMaxArguments && cell < std::ssize(arguments); ++cell) {
        strArgs[cell] = arguments[cell].text;
        if (!arguments[cell].quoted) Convert(cell);
    }
}

/// Each form is tried on what the one before it left.
void Call::Convert(int cell) {
    ScriptVariables& variables = interpreter_.variables();
    std::string& argument = strArgs[cell];
    if (argument.find_first_of("@$#") == argument.npos) {
        // A spectrum's name takes precedence: it stays as text, with the number 0. Anything else
        // is evaluated, and its text becomes that of the number.
        if (!NamesASpectrum(argument)) SetNumber(cell, variables.Evaluate(argument));
        return;
    }
    if (const auto name = NameBefore(argument, '$')) {
        // The variable's text replaces the whole argument, so a text that begins with @ or holds #
        // goes through the steps below. An unknown name leaves the argument unchanged.
        if (const tvaripar* variable = variables.Find(*name)) argument = variable->text;
    }
    if (argument.starts_with('@')) {
        argument.erase(0, 1);
        variables.CreateScriptVar(argument, statement_);
    }
    if (const auto name = NameBefore(argument, '#')) {
        // For v#2 the name is v and the expression after the mark gives index 2, the third item,
        // as items count from 0. An unknown v leaves the argument as text.
        const int index = RoundToInt(variables.Evaluate(argument.substr(name->size() + 1)));
        const tvaripar* variable = variables.Find(*name);
        if (!variable) return;
        if (index < 0 || index >= std::ssize(variable->items)) statement_.Fail(kIndexOutOfRange);
        SetNumber(cell, variable->items[index]);
    }
}

bool Call::NamesASpectrum(const std::string& name) const {
    return spectra1D().Find(name) || spectra2D().Find(name) || spectra3D().Find(name);
}

void Call::SetNumber(int cell, double value) {
    numArgs[cell] = value;
    // Named and Coordinate compare text and number to tell whether a number was given, so both
    // must be set together.
    strArgs[cell] = NumberText(value);
}

int Call::rounded(int k) const {
    // Negated so that NaN, which fails the comparison, is refused too. INT_MIN itself is also
    // refused.
    if (!(std::abs(std::rint(number(k))) <= INT_MAX))
        throw OperationError(Concat(Named(k), " is ", NumberText(number(k)), ": a whole number from ",
                                    -INT_MAX, " to ", INT_MAX, " is needed"));
    return RoundToInt(number(k));
}

std::string Call::Named(int k) const {
    if (text(k).empty() || text(k) == NumberText(number(k))) return Concat("Argument ", k);
    return Concat("Argument ", k, " (\"", text(k), "\", which counts as ", NumberText(number(k)), ')');
}

void Call::CheckNumbers(std::string_view kinds) const {
    for (int k = 1; k <= std::ssize(kinds); ++k) {
        if (!argument::IsNumber(kinds[k - 1])) continue;
        const std::string fault = NumberKindFault(kinds[k - 1], number(k));
        if (!fault.empty()) throw OperationError(Named(k) + fault);
    }
}

const spectre* Call::DataOf(std::string_view kinds, int k) const {
    const char kind = kinds[k - 1];
    if (kind == 'c') {
        const spectre* curve = spectra1D().Find(text(k));
        return curve ? curve : spectra2D().Find(text(k));
    }
    // Kind s takes its dimension from the argument before it, so it cannot stand first; a digit is
    // its own dimension, as '2' - '0' is 2. Other kinds give no valid dimension and so null,
    // before list() could throw.
    const double dimension = kind == 's' ? number(k - 1) : kind - '0';
    if (dimension != 1 && dimension != 2 && dimension != 3) return nullptr;
    return list(dimension).Find(text(k));
}

std::string Call::Coordinate(int k, char axisName) const {
    const std::string value = Concat(axisName, " = ", number(k));
    if (text(k).empty() || text(k) == NumberText(number(k))) return Concat("Argument ", k, " (", value, ')');
    return Concat("Argument ", k, " (\"", text(k), "\", ", value, ')');
}

void Call::CheckCoordinates(const Command& command) const {
    if (!command.offDataMeant.empty()) return;
    const std::string_view kinds = command.arguments;
    for (std::size_t at = 0; at < kinds.size(); ++at) {
        const char kind = kinds[at];
        if (!argument::IsCoordinate(kind) || kind == ']' || kind == '}') continue;
        // DataBefore gives a position from 0, while arguments count from 1. It must find one: each
        // coordinate in the table needs a spectrum before it.
        const spectre* data = DataOf(kinds, static_cast<int>(*argument::DataBefore(kinds, at)) + 1);
        if (!data || data->empty()) continue;
        // x, i and [ lie along the first axis, the other kinds along the second.
        const int along = std::string_view("xi[").find(kind) != std::string_view::npos ? 0 : 1;
        const Axis axis = Axis::Along(*data, along);
        const char axisName = kAxisNames[along];
        const int k = static_cast<int>(at) + 1;
        const std::string quoted = Concat('"', data->name, '"');
        if (kind == 'i' || kind == 'j') {
            // With 100 points, index 99 passes and 100 throws, as does NaN.
            if (number(k) >= 0 && number(k) <= axis.size() - 1) continue;
            throw OperationError(Concat(Coordinate(k, kind), " lies off ", quoted, ", whose indices along ",
                                        axisName, " run from 0 to ", axis.size() - 1));
        }
        const std::string extent =
            Concat(", which covers ", axisName, " from ", axis.span().min, " to ", axis.span().max);
        if (kind == 'x' || kind == 'y') {
            if (axis.Covers(number(k))) continue;
            throw OperationError(Concat(Coordinate(k, axisName), " lies off ", quoted, extent));
        }
        // The bounds of a range are judged together, at the opening one: for the kinds "1[]", k is
        // 2 and close is 3.
        const int close = static_cast<int>(kinds.find(argument::ClosingBound(kind), at)) + 1;
        if (RangeOnAxis(axis, number(k), number(close))) continue;
        throw OperationError(Concat("Arguments ", k, " and ", close, " (", axisName, " from ", number(k),
                                    " to ", number(close), ") hold no point of ", quoted, extent));
    }
}

SourceCounts Call::Sources(std::string_view kinds) const {
    SourceCounts sources;
    for (int k = 1; k <= std::ssize(kinds); ++k) {
        const char kind = kinds[k - 1];
        if (kind == 'a') sources.AddNumber(number(k));
        if (kind == 'f') sources.fromOutside = true;
        if (!argument::IsSpectrum(kind)) continue;
        if (const spectre* spectrum = DataOf(kinds, k)) sources.Add(ValueCounts::Of(*spectrum));
    }
    return sources;
}

void Call::NoteResults(const Command& command, StoredResults& results, const SourceCounts& sources) const {
    const auto note = [&](const std::string& fault) {
        if (!fault.empty()) Log(Concat(kNoteMark, command.name, " : ", fault));
    };
    const bool zeroIsMeant = !command.zeroIsMeant.empty();
    for (const std::string& fault : results.Faults(sources, [&](const std::string&) { return zeroIsMeant; }))
        note(fault);
    // Kind = marks the name of a variable that the command sets; its value is read only now, after
    // the run.
    for (int k = 1; k <= std::ssize(command.arguments); ++k) {
        if (command.arguments[k - 1] != '=' || text(k).empty()) continue;
        if (const auto value = interpreter_.variables().Value(text(k)))
            note(NumberFault(Concat("The variable ", text(k)), *value, sources));
    }
}

std::string Call::joined(int k) const {
    std::string whole;
    for (; k <= kLastListed; ++k) whole += text(k);
    return whole;
}

std::string Call::path(int k) const {
    return NativePath(text(k));
}

// The reference points into this Call and lives no longer than it.
const std::string& Call::resultName(int k) const {
    if (text(k).empty()) throw OperationError("The result has no name");
    return text(k);
}

// Takes a double so that 2.5 throws instead of being cut to 2. The list is the workspace's own, so
// even a const Call can change it.
spectlist& Call::list(double dimension) const {
    Workspace& workspace = interpreter_.workspace();
    if (dimension == 1) return workspace.spectra1D;
    if (dimension == 2) return workspace.spectra2D;
    if (dimension == 3) return workspace.spectra3D;
    throw OperationError(Concat("The dimension must be 1, 2 or 3, not ", dimension));
}

// For 1.6, dimension() passes 1.6 and throws, while roundedDimension() passes 2 and succeeds. The
// message quotes the argument's own number, not the rounded one.
int Call::DimensionOf(int k, double dimension) const {
    if (dimension == 1 || dimension == 2 || dimension == 3) return static_cast<int>(dimension);
    throw OperationError(
        Concat(Named(k), " gives the dimension ", NumberText(number(k)), ": it must be 1, 2 or 3"));
}

spectre& Call::source(int k, int dimension) const {
    if (spectre* found = list(dimension).Find(text(k))) return *found;
    if (text(k).empty())
        throw OperationError(Concat(Named(k), " names no spectrum: a ", dimension, "D one is needed"));
    throw OperationError(Concat("There is no ", dimension, "D spectrum named \"", text(k), '"',
                                OfOtherDimension(k, dimension)));
}

std::string Call::OfOtherDimension(int k, int dimension) const {
    for (const int other : {1, 2, 3}) {
        if (other != dimension && list(other).Find(text(k)))
            return Concat(" (\"", text(k), "\" is a ", other, "D spectrum)");
    }
    return {};
}

std::string NumberText(double value) {
    return Localised(FormatGeneral(value));
}

}  // namespace korvane
