// Point-by-point arithmetic between named spectra of one list.
//
// The result `c` may be one of the operands. It takes the sizes, coordinates and axis types of `a`; if it
// exists already, it keeps whatever the operation does not set. An absent operand, unequal sizes or a result
// without a name throw OperationError, and nothing changes.
#pragma once

#include "spectra/spectlist.h"

namespace korvane {

/// Adds values, mons and monitors. The result starts anew, without comment or parameters.
void AddSpectra(spectlist& list, const std::string& a, const std::string& b, const std::string& c);

/// These three give the result the monitor of `a`. Only the product sets its mons, to the operands' product.
void SubtractSpectra(spectlist& list, const std::string& a, const std::string& b, const std::string& c);
void MultiplySpectra(spectlist& list, const std::string& a, const std::string& b, const std::string& c);
/// 0 where the divisor is 0 or NaN.
void DivideSpectra(spectlist& list, const std::string& a, const std::string& b, const std::string& c);

/// These two scale values, mons and the monitor. A divisor of 0 is refused.
void MultiplyByScalar(spectlist& list, const std::string& a, const std::string& c, double s);
void DivideByScalar(spectlist& list, const std::string& a, const std::string& c, double s);

/// These four give the result the mons of `a`. Only AddScalar passes its monitor on as well.
void AddScalar(spectlist& list, const std::string& a, const std::string& c, double s);
void SubtractScalar(spectlist& list, const std::string& a, const std::string& c, double s);
void SqrtSpectrum(spectlist& list, const std::string& a, const std::string& c);
/// Negative values and NaN become 0.
void PositivePart(spectlist& list, const std::string& a, const std::string& c);

}  // namespace korvane
