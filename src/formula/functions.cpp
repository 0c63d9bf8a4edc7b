/*
 * Builds the two tables of functions that formulas call by name, and the power routines that
 * operation nodes also use directly. Small routines of one number are chained by Of into the
 * common signature of two parameters. Each table is built and sorted when it is first asked for
 * and does not change after that, because compiled formulas keep the pointers that a lookup
 * returns. The random routines share one lock.
 */
#include "formula/functions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "base/angles.h"
#include "base/random.h"
#include "base/rounding.h"
#include "base/text.h"
#include "numerics/special_functions.h"

namespace korvane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Finite stand-ins for results that do not exist. Existing sequences rely on them.
constexpr double kNearPole = 1e-9;
constexpr double kCosecantAtPole = 1000000;
constexpr double kCotangentAtPole = 100000;
constexpr double kLogarithmOfNonPositive = -200000;
constexpr double kLogarithmToNonPositiveBase = 2000;

constexpr int kBlancmangeTerms = 50;

using OfOne = double(double);

/// The routine that applies the steps from the right: Of<Square, Sin> is the square of the sine.
template <OfOne* kLast, OfOne*... kEarlier>
double Of(double x, double y) {
    // Of<Square, sin, ToRadians>(30) first computes Of<sin, ToRadians>(30), about 0.5, then
    // squares it to 0.25. The recursion ends when one step is left; y is only handed along.
    if constexpr (sizeof...(kEarlier) > 0) x = Of<kEarlier...>(x, y);
    return kLast(x);
}

// Fits a complex Bessel function to the signature of the table. The order is the first argument,
// and the imaginary part is dropped.
template <std::complex<double> (*kBessel)(double, double)>
double RealPart(double order, double x) {
    return kBessel(order, x).real();
}

template <OfOne* kLogarithm>
double OfPositive(double x) {
    // A NaN fails the comparison and goes on to the logarithm, which returns NaN.
    return x <= 0 ? kLogarithmOfNonPositive : kLogarithm(x);
}

double Square(double x) {
    return x * x;
}
double Cube(double x) {
    return x * x * x;
}
double Inverse(double x) {
    return 1 / x;
}
// Keeps names such as INTEG and F known to the compiler; a call to one counts as 0 whatever its
// argument.
double Nothing(double) {
    return 0;
}

double Cosecant(double x) {
    // Only the pole at 0 is caught, and both signs of x give the same positive value.
    return std::abs(x) <= kNearPole ? kCosecantAtPole : 1 / std::sin(x);
}
double Cotangent(double x) {
    return std::abs(x) <= kNearPole ? kCotangentAtPole : 1 / std::tan(x);
}

double Heaviside(double x) {
    return x < 0 ? 0 : 1;
}
double Sign(double x) {
    // Each comparison counts as 0 or 1, so the difference is 1, 0 or -1, and a NaN gives 0.
    return (x > 0) - (x < 0);
}
// Formulas call this as ZERO: it is 0 at 0 and 1 everywhere else, NaN included.
double NonZero(double x) {
    return x == 0 ? 0 : 1;
}

/// The polar angle of the point (x, 0).
double Argument(double x) {
    // Taken first because 0 / 0 below would be NaN. For other finite x the quotient is a zero, so
    // only the added term counts.
    if (x == 0) return -kPi / 2;
    return std::atan(0 / x) + (x < 0 ? kPi : 0);
}

double Phase(double x) {
    const double turns = x * kPi / 2;
    // Taking off the nearest whole number leaves -0.5 to 0.5 turns, so the angle stays within -pi
    // to pi. For x = 1, turns is 1.571, the rest -0.429 and the result about -2.70.
    return 2 * kPi * (turns - std::rint(turns));
}

double Blancmange(double x) {
    double sum = 0;
    for (int n = 0; n < kBlancmangeTerms; ++n) {
        // Leaves a fraction from 0 to 1: -0.25 becomes 0.75. A negative whole number ends at 1
        // rather than 0, which adds the same 0 to the sum.
        x -= std::trunc(x < 0 ? x - 1 : x);
        // Adds the distance to the nearest whole number, with half the weight each round. For x =
        // 0.25 the terms are 0.25, 0.5 / 2 and then zeros, which makes 0.5.
        sum += std::ldexp(x < 0.5 ? x : 1 - x, -n);
        x *= 2;
    }
    return sum;
}

double Draw(double) {
    // One mutex serves all calls, those through RND included, so formulas on several threads draw
    // one at a time.
    static std::mutex generatorMutex;
    const std::lock_guard lock(generatorMutex);
    return RandomUniform();
}

double DrawBelow(double x) {
    // The argument is truncated before the product: RND(6.9) scales a draw by 6.
    return std::trunc(x) * Draw(x);
}

double Larger(double x, double y) {
    // With a NaN the comparison fails and y is returned, so the order of the arguments matters
    // then.
    return x >= y ? x : y;
}

double LogarithmToBase(double base, double x) {
    // The extra digits make LOGN(10,1000) exactly 3.
    return base <= 0 ? kLogarithmToNonPositiveBase : static_cast<double>(logl(x) / logl(base));
}

FunctionTable Sorted(FunctionTable table) {
    // Comparing capitals puts Airy before ARG; comparing bytes would put it after ATANH, since
    // small letters follow capitals in ASCII.
    std::ranges::sort(table, {}, [](const FormulaFunction& function) { return ToUpper(function.name); });
    return table;
}

}  // namespace

const FunctionTable& OneParameterFunctions() {
    // Mind the names: a RAD function takes degrees, which it converts to radians.
    static const FunctionTable table = Sorted({
        {"SIN", Of<sin>},
        {"SINSQ", Of<Square, sin>},
        {"SINCUBE", Of<Cube, sin>},
        {"SINRAD", Of<sin, ToRadians>},
        {"SINSQRAD", Of<Square, sin, ToRadians>},
        {"SINCUBERAD", Of<Cube, sin, ToRadians>},
        {"COS", Of<cos>},
        {"COSSQ", Of<Square, cos>},
        {"COSCUBE", Of<Cube, cos>},
        {"COSRAD", Of<cos, ToRadians>},
        {"COSSQRAD", Of<Square, cos, ToRadians>},
        {"COSCUBERAD", Of<Cube, cos, ToRadians>},
        {"TAN", Of<tan>},
        {"TANSQ", Of<Square, tan>},
        {"TANCUBE", Of<Cube, tan>},
        {"TANRAD", Of<tan, ToRadians>},
        {"TANSQRAD", Of<Square, tan, ToRadians>},
        {"TANCUBERAD", Of<Cube, tan, ToRadians>},
        {"SEC", Of<Inverse, cos>},
        {"SECSQ", Of<Square, Inverse, cos>},
        {"SECCUBE", Of<Cube, Inverse, cos>},
        {"SECRAD", Of<Inverse, cos, ToRadians>},
        {"SECSQRAD", Of<Square, Inverse, cos, ToRadians>},
        {"SECCUBERAD", Of<Cube, Inverse, cos, ToRadians>},
        {"COSEC", Of<Cosecant>},
        {"COSECSQ", Of<Square, Inverse, sin>},
        {"COSECCUBE", Of<Cube, Inverse, sin>},
        {"COSECRAD", Of<Inverse, sin, ToRadians>},
        {"COSECSQRAD", Of<Square, Inverse, sin, ToRadians>},
        {"COSECCUBERAD", Of<Cube, Inverse, sin, ToRadians>},
        {"COT", Of<Cotangent>},
        {"COTSQ", Of<Square, Inverse, tan>},
        {"COTCUBE", Of<Cube, Inverse, tan>},
        {"COTRAD", Of<Inverse, tan, ToRadians>},
        {"COTSQRAD", Of<Square, Inverse, tan, ToRadians>},
        {"COTCUBERAD", Of<Cube, Inverse, tan, ToRadians>},

        {"SINH", Of<sinh>},
        {"SINHSQ", Of<Square, sinh>},
        {"SINHCUBE", Of<Cube, sinh>},
        {"COSH", Of<cosh>},
        {"COSHSQ", Of<Square, cosh>},
        {"COSHCUBE", Of<Cube, cosh>},
        {"TANH", Of<tanh>},
        {"TANHSQ", Of<Square, tanh>},
        {"TANHCUBE", Of<Cube, tanh>},
        {"SECH", Of<Inverse, cosh>},
        {"SECHSQ", Of<Square, Inverse, cosh>},
        {"SECHCUBE", Of<Cube, Inverse, cosh>},
        {"COSECH", Of<Inverse, sinh>},
        {"COSECHSQ", Of<Square, Inverse, sinh>},
        {"COSECHCUBE", Of<Cube, Inverse, sinh>},
        {"COTH", Of<Inverse, tanh>},
        {"COTHSQ", Of<Square, Inverse, tanh>},
        {"COTHCUBE", Of<Cube, Inverse, tanh>},

        {"ASIN", Of<asin>},
        {"DEGASIN", Of<ToDegrees, asin>},
        {"ACOS", Of<acos>},
        {"DEGACOS", Of<ToDegrees, acos>},
        {"ATAN", Of<atan>},
        {"DEGATAN", Of<ToDegrees, atan>},
        {"ASEC", Of<acos, Inverse>},
        {"DEGASEC", Of<ToDegrees, acos, Inverse>},
        {"ACOSEC", Of<asin, Inverse>},
        {"DEGACOSEC", Of<ToDegrees, asin, Inverse>},
        {"ACOT", Of<atan, Inverse>},
        {"DEGACOT", Of<ToDegrees, atan, Inverse>},
        {"ASINH", Of<asinh>},
        {"ACOSH", Of<acosh>},
        {"ATANH", Of<atanh>},
        {"ASECH", Of<acosh, Inverse>},
        {"ACOSECH", Of<asinh, Inverse>},
        {"ACOTH", Of<atanh, Inverse>},

        {"LN", Of<OfPositive<log>>},
        {"LOG", Of<OfPositive<log10>>},
        {"LOG2", Of<OfPositive<log2>>},
        {"EXP", Of<exp>},
        {"SQR", Of<Square>},
        {"SQRT", Of<sqrt>},
        {"INT", Of<trunc>},
        {"TRUNC", Of<trunc>},
        {"CEIL", Of<ceil>},
        {"FLOOR", Of<floor>},
        {"ABS", Of<fabs>},
        {"HEAV", Of<Heaviside>},
        {"SIGN", Of<Sign>},
        {"ZERO", Of<NonZero>},
        {"ARG", Of<Argument>},
        {"PH", Of<Phase>},
        {"BLANC", Of<Blancmange>},
        {"Airy", Of<AiryAi>},
        {"Biry", Of<AiryBi>},
        {.name = "RANDOM", .routine = Of<Draw>, .random = true},
        {.name = "RND", .routine = Of<DrawBelow>, .random = true},

        {"INTEG", Of<Nothing>},
        {"DIFF", Of<Nothing>},
        {"INV", Of<Nothing>},
        {"F", Of<Nothing>},
        {"G", Of<Nothing>},
        {"H", Of<Nothing>},
        {"I", Of<Nothing>},
        {"J", Of<Nothing>},
        {"K", Of<Nothing>},
        {"L", Of<Nothing>},
    });
    return table;
}

const FunctionTable& TwoParameterFunctions() {
    static const FunctionTable table = Sorted({
        {"MAX", Larger},
        {"MIN", MinOf},
        {"POWER", RealPower},
        {"INTPOWER", IntegerPower},
        {"LOGN", LogarithmToBase},
        {"BesH", RealPart<BesselH>},
        {"BesI", RealPart<BesselI>},
        {"BesJ", RealPart<BesselJ>},
        {"BesK", RealPart<BesselK>},
        {"BesY", RealPart<BesselY>},
    });
    return table;
}

// Scans from the start, so it does not depend on the sorting. The pointer is good only while the
// table lives unchanged.
const FormulaFunction* FindFunction(const FunctionTable& table, std::string_view name) {
    const auto found = std::ranges::find_if(
        table, [name](const FormulaFunction& function) { return EqualsIgnoringCase(function.name, name); });
    return found == table.end() ? nullptr : &*found;
}

double RealPower(double x, double y) {
    // std::pow would give 1 for 0 to the power 0 and an infinity for 0 to the power -1; both are
    // NaN here.
    if (x == 0) return y > 0 ? 0 : kNaN;
    // std::pow(1, NaN) and std::pow(NaN, 0) are 1, so NaN operands are caught before the call.
    return std::isunordered(x, y) ? kNaN : std::pow(x, y);
}

double IntegerPower(double x, double y) {
    if (std::isnan(y)) return kNaN;
    const long long exponent = TruncateToInt(y);
    long double power = 1;
    long double square = x;
    // Each round handles one binary digit of the exponent. For 5, binary 101, power takes x, skips
    // x^2 and takes x^4, which makes x^5. An exponent of 0 runs no round and gives 1, even for a
    // base of 0.
    for (long long bits = std::abs(exponent); bits > 0; bits /= 2) {
        if (bits % 2 == 1) power *= square;
        square *= square;
    }
    // A negative exponent costs one reciprocal at the end: 2 to the power -3 is 1 / 8.
    return static_cast<double>(exponent < 0 ? 1 / power : power);
}

}  // namespace korvane
