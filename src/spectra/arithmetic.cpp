/*
 * Computes a spectrum point by point from two spectra, or from one and a number, and stores it in
 * the list under the name `c`. The operations all go through Combine, which makes its checks,
 * writes the points and returns the stored spectrum. They differ in the rule for one point, and
 * some then set the monitor of the whole on what Combine returned.
 */
#include "spectra/arithmetic.h"

#include <cmath>

#include "base/error.h"
#include "base/parallel.h"
#include "base/text.h"
#include "spectra/result_check.h"

namespace korvane {
namespace {

// What a rule yields for one point. The coordinates are not part of it, as Combine takes them from
// `a`.
struct Datum {
    double value;
    double mon;
};

using Point = const spectrepoint&;

/// Sets each point of the result to `datumOf(pointOfA, pointOfB, earlierMon)`. `what` names the result in
/// a refusal. Nothing can fail once the result has its sizes, so it is written in place, which spares a copy
/// of the whole spectrum.
template <typename DatumOf>
spectre& Combine(spectlist& list, const spectre& a, const spectre& b, const std::string& c,
                 const DatumOf& datumOf, std::string_view what) {
    // The checks precede Update, so a refusal leaves the earlier spectrum of that name untouched.
    RequireEqualSizes(a, b);
    if (c.empty()) throw OperationError("The result has no name");
    RequireSomeFiniteValue(
        a.size(),
        [&](std::size_t k) {
            const spectrepoint& p = a.data()[k];
            const spectrepoint& q = b.data()[k];
            // Only the value counts here, and no rule in use derives it from the earlier monitor,
            // so 1.0 will do for that argument.
            return PointOutcome{std::isfinite(p.value) && std::isfinite(q.value), datumOf(p, q, 1.0).value};
        },
        what);
    return list.Update(c, [&](spectre& result) {
        // With equal sizes the points keep their earlier mon, which the rules of subtraction and
        // division pass on.
        if (!result.HasSizesOf(a)) result = result.Resized(a.nx(), a.ny(), a.nz());
        ParallelFor(a.size(), 1, [&](std::size_t index) {
            const spectrepoint& source = a.data()[index];
            spectrepoint& point = result.data()[index];
            // When `c` names an operand, `point` can be one of the points read here. Each index
            // reads only its own points, and does so before it writes, so neither the order nor
            // the threads matter.
            const Datum datum = datumOf(source, b.data()[index], point.mon);
            point = {.mon = datum.mon, .x = source.x, .y = source.y, .z = source.z, .value = datum.value};
        });
        result.typX = a.typX;
        result.typY = a.typY;
        result.typZ = a.typZ;
    });
}

/// The result takes the monitor of `a`.
template <typename DatumOf>
void CombineNamed(spectlist& list, const std::string& a, const std::string& b, const std::string& c,
                  std::string_view operation, const DatumOf& datumOf) {
    const spectre& first = list.Get(a);
    Combine(list, first, list.Get(b), c, datumOf, Concat('"', a, "\" ", operation, " \"", b, '"')).monitor =
        first.monitor;
}

template <typename Change>
spectre& ChangeValues(spectlist& list, const spectre& a, const std::string& c, std::string_view what,
                      const Change& change) {
    // `a` serves as both operands, so the sizes agree and the rule ignores the second point.
    return Combine(
        list, a, a, c,
        [=](Point p, Point, double) {
            return Datum{change(p.value), p.mon};
        },
        what);
}

template <typename Scale>
void ScaleAll(spectlist& list, const spectre& a, const std::string& c, std::string_view what,
              const Scale& scale) {
    // Value and monitor are scaled alike, which keeps their ratio: 6 with a monitor of 3, times 2,
    // becomes 12 with 6, and both give 2.
    const auto datumOf = [=](Point p, Point, double) { return Datum{scale(p.value), scale(p.mon)}; };
    Combine(list, a, a, c, datumOf, what).monitor = scale(a.monitor);
}

std::string WithNumber(const std::string& a, std::string_view operation, double s) {
    return Concat('"', a, "\" ", operation, ' ', s);
}

}  // namespace

void AddSpectra(spectlist& list, const std::string& a, const std::string& b, const std::string& c) {
    const spectre& first = list.Get(a);
    const spectre& second = list.Get(b);
    spectre& sum = Combine(
        list, first, second, c,
        [](Point p, Point q, double) {
            return Datum{p.value + q.value, p.mon + q.mon};
        },
        Concat('"', a, "\" + \"", b, '"'));
    // The new header is complete before it is assigned, so both monitors are still the old ones
    // when `c` is `a` or `b`. Fields not listed here return to their defaults.
    sum.header() = {.name = c,
                    .typX = sum.typX,
                    .typY = sum.typY,
                    .typZ = sum.typZ,
                    .monitor = first.monitor + second.monitor};
}

void SubtractSpectra(spectlist& list, const std::string& a, const std::string& b, const std::string& c) {
    CombineNamed(list, a, b, c, "-", [](Point p, Point q, double mon) {
        return Datum{p.value - q.value, mon};
    });
}

void MultiplySpectra(spectlist& list, const std::string& a, const std::string& b, const std::string& c) {
    CombineNamed(list, a, b, c, "×", [](Point p, Point q, double) {
        return Datum{p.value * q.value, p.mon * q.mon};
    });
}

void DivideSpectra(spectlist& list, const std::string& a, const std::string& b, const std::string& c) {
    CombineNamed(list, a, b, c, "/", [](Point p, Point q, double mon) {
        // A divisor of 0 gives 0, not infinity, so 5 / 0 counts as 0. A NaN divisor does too,
        // since its comparison with 0 is false.
        return Datum{std::abs(q.value) > 0 ? p.value / q.value : 0, mon};
    });
}

void MultiplyByScalar(spectlist& list, const std::string& a, const std::string& c, double s) {
    ScaleAll(list, list.Get(a), c, WithNumber(a, "×", s), [s](double number) { return number * s; });
}

void DivideByScalar(spectlist& list, const std::string& a, const std::string& c, double s) {
    // Otherwise each value, and the monitors with them, would become infinite or NaN. The test
    // also catches -0.0.
    if (s == 0) throw OperationError("Cannot divide \"" + a + "\" by 0");
    ScaleAll(list, list.Get(a), c, WithNumber(a, "/", s), [s](double number) { return number / s; });
}

void AddScalar(spectlist& list, const std::string& a, const std::string& c, double s) {
    const spectre& source = list.Get(a);
    ChangeValues(list, source, c, WithNumber(a, "+", s), [s](double value) { return value + s; }).monitor =
        source.monitor;
}

void SubtractScalar(spectlist& list, const std::string& a, const std::string& c, double s) {
    ChangeValues(list, list.Get(a), c, WithNumber(a, "-", s), [s](double value) { return value - s; });
}

void SqrtSpectrum(spectlist& list, const std::string& a, const std::string& c) {
    // A negative value becomes NaN at its own point and does not by itself stop the operation.
    ChangeValues(list, list.Get(a), c, Concat("the square root of \"", a, '"'),
                 [](double value) { return std::sqrt(value); });
}

void PositivePart(spectlist& list, const std::string& a, const std::string& c) {
    // NaN fails the comparison and becomes 0, just as negative values do: -2, NaN and 3 give 0, 0
    // and 3.
    ChangeValues(list, list.Get(a), c, Concat("the positive part of \"", a, '"'),
                 [](double value) { return value >= 0 ? value : 0; });
}

}  // namespace korvane
