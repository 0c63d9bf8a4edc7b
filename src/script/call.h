// One call of a command: its arguments, and all that the command may work on.
#pragma once

#include <array>
#include <cmath>

#include "script/commands/command_table.h"
#include "script/interpreter.h"
#include "spectra/result_check.h"

namespace korvane {

/// Arguments count from 1. Each has a number and a text; one that was not given is 0 and empty.
///
/// An OperationError that leaves a command is written to the logbook, and the run goes on. Any other
/// exception halts it.
class Call {
public:
    static constexpr int kMaxArguments = static_cast<int>(korvane::kMaxArguments);
    /// Commands that take a list of texts or numbers read it up to this argument.
    static constexpr int kLastListed = 10;

    /// Converts the arguments. `afterName` is the rest of the statement, from its "[" if it has one.
    Call(Interpreter& interpreter, const Statement& statement, std::string_view afterName);

    double number(int k) const { return numArgs[k - 1]; }
    const std::string& text(int k) const { return strArgs[k - 1]; }
    /// The number rounded to a whole one. Throws OperationError when no int holds it.
    int rounded(int k) const;
    /// The texts from k to kLastListed, with nothing between them.
    std::string joined(int k) const;
    /// The text as a file's name, with the platform's separators.
    std::string path(int k) const;
    /// The text as the name of a result. Throws OperationError when it is empty.
    const std::string& resultName(int k) const;

    /// Throws OperationError that names the argument unless each number is of the kind that `kinds` gives
    /// it, as the command table declares them.
    void CheckNumbers(std::string_view kinds) const;

    /// Throws OperationError that names the argument, its value and the extent of the data unless each
    /// coordinate and index lies on the spectrum before it, and each range holds a point of it, as the
    /// command table declares them. A spectrum that is absent or has no points is left to the command.
    void CheckCoordinates(const Command& command) const;

    /// What the spectra, numbers and files that the kinds take as sources hold, before the command runs.
    SourceCounts Sources(std::string_view kinds) const;
    /// Writes a note for each result that the command stored since `results` began to watch, and each
    /// variable that it set, that holds nothing, nothing but 0, or NaN and infinities that the sources did
    /// not hold, unless the command's row says why it may.
    void NoteResults(const Command& command, StoredResults& results, const SourceCounts& sources) const;

    /// Throws OperationError unless the dimension is exactly 1, 2 or 3.
    spectlist& list(double dimension) const;
    spectlist& spectra1D() const { return list(1); }
    spectlist& spectra2D() const { return list(2); }
    spectlist& spectra3D() const { return list(3); }
    /// The dimension that argument k gives, exactly or once rounded. Throws OperationError naming the
    /// argument unless that is 1, 2 or 3.
    int dimension(int k) const { return DimensionOf(k, number(k)); }
    int roundedDimension(int k) const { return DimensionOf(k, std::rint(number(k))); }
    spectlist& chosenList(int k) const { return list(dimension(k)); }

    /// The spectrum that argument k names. Throws OperationError when it is absent, saying where a spectrum
    /// of that name is when it is of another dimension.
    spectre& source(int k, int dimension) const;
    spectre& source1D(int k) const { return source(k, 1); }
    spectre& source2D(int k) const { return source(k, 2); }
    spectre& source3D(int k) const { return source(k, 3); }
    /// " (\"c1\" is a 1D spectrum)" when argument k names a spectrum of another dimension than this, else "".
    std::string OfOtherDimension(int k, int dimension) const;

    /// Stores a result under the name that argument k gives.
    void Store1D(int k, spectre&& result) const { spectra1D().Store(resultName(k), std::move(result)); }
    void Store2D(int k, spectre&& result) const { spectra2D().Store(resultName(k), std::move(result)); }

    /// A line that the logbook cannot take is lost, and the run goes on.
    void Log(const std::string& line) const { user().AddLine(line); }

    Interpreter& interpreter() const { return interpreter_; }
    /// The sequence's logbook, and the user's messages.
    User& user() const { return interpreter_.log(); }
    const Statement& statement() const { return statement_; }

private:
    void Convert(int cell);
    bool NamesASpectrum(const std::string& name) const;
    void SetNumber(int cell, double value);
    /// "Argument k", with its text when that is not the number that it counts as.
    std::string Named(int k) const;
    int DimensionOf(int k, double dimension) const;
    /// The spectrum that argument k names, as its kind takes it, or null.
    const spectre* DataOf(std::string_view kinds, int k) const;
    /// "Argument k (x = 3)", with its text when that is not the number that it counts as.
    std::string Coordinate(int k, char axisName) const;

    Interpreter& interpreter_;
    Statement statement_;
    std::array<double, kMaxArguments> numArgs{};
    std::array<std::string, kMaxArguments> strArgs;
};

/// How a sequence writes a number: 15 digits, with the user's decimal separator.
std::string NumberText(double value);

/// How every message about the index of an item begins.
inline constexpr std::string_view kIndexOutOfRange = "The index is out of range at line ";

}  // namespace korvane
