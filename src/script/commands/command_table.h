// Every command of the sequence language. docs/manual/sequences.html gives their arguments.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace korvane {

class Call;

/// What each argument of a command must be, one letter an argument from the first. The call checks the
/// numbers before the handler runs, and the tests give each kind the values that it must withstand.
///
///   1 2 3   a spectrum of that dimension         d s   a dimension, and a spectrum of the list it chooses
///   c       a curve, or an image of that name when no curve has it
///   -       a spectrum to delete                 r     the name of a result
///   n       a finite number                      a     any number, NaN and infinities included
///   k       a whole number, such as a size       p     a step: finite and not 0
///   x y     a coordinate on the data             i j   a point index along x or along y
///   [ ]     the bounds of a range of x, in either order, and { } the same of y
/// The call refuses a coordinate or an index off the spectrum before it, and a range that holds none of its
/// points, unless the command's row says why it need not.
///   t       a text      f  a file to read        w     a file to write
///   @       an @ variable                        =     the variable that takes the result, if any
namespace argument {
inline constexpr std::string_view kKinds = "123c-dsrnakpxyij[]{}tfw@=";
inline constexpr std::string_view kNumbers = "nakpxyij[]{}";

/// Whether an argument of that kind is a number.
constexpr bool IsNumber(char kind) {
    return kNumbers.find(kind) != std::string_view::npos;
}

/// Whether an argument of that kind is a coordinate or an index on the data, or a bound of a range of them.
constexpr bool IsCoordinate(char kind) {
    return std::string_view("xyij[]{}").find(kind) != std::string_view::npos;
}

/// The kind of the bound that closes a range that this kind opens, or 0.
constexpr char ClosingBound(char kind) {
    return kind == '[' ? ']' : kind == '{' ? '}' : '\0';
}

/// Whether an argument of that kind names a spectrum.
constexpr bool IsSpectrum(char kind) {
    return std::string_view("123cs").find(kind) != std::string_view::npos;
}

/// The place of the last spectrum before `at`, which a coordinate there lies on, if there is one.
constexpr std::optional<std::size_t> DataBefore(std::string_view kinds, std::size_t at) {
    for (std::size_t before = at; before-- > 0;) {
        if (IsSpectrum(kinds[before])) return before;
    }
    return std::nullopt;
}
}  // namespace argument

/// How many arguments a call can have.
inline constexpr std::size_t kMaxArguments = 19;

struct Command {
    std::string_view name;
    std::string_view arguments;  ///< their kinds, as above
    void (*handler)(Call& call);
    /// Why the command may make a result that holds nothing but 0, or nothing, of sound data; empty when it
    /// may not, and every such result is told.
    std::string_view zeroIsMeant = {};
    /// Why the call leaves the coordinates unchecked against the data: they may lie off it, or the operation
    /// refuses them in words of its own; empty when the call checks them.
    std::string_view offDataMeant = {};
};

/// Several names may share a handler; each name has one row, whatever the case.
std::span<const Command> scriptCommands();

/// The first entry of that name, whatever the case; null when there is none.
const Command* FindCommand(std::string_view name);

}  // namespace korvane
