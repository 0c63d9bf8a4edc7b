/*
 * Sets up a scale from any two ends, and chooses round values for its ticks. SetEnds leaves a
 * finite low end and a span above zero, which the division in ShareOf needs. On a logarithmic
 * scale both are kept as exponents, and ValueAt turns them back into values. A logarithmic scale
 * longer than one decade has ticks by decades, and the others have them at even steps of the
 * value.
 */
#include "plot/graphs/scale.h"

#include "platform/qt_text.h"

namespace korvane {
namespace {

constexpr double kLargestEnd = 1e300;
constexpr double kNarrowestSpan = 1e-290;
constexpr double kNarrowestRelativeSpan = 1e-11;
constexpr double kEndTolerance = 1e-9;
constexpr int kLabelDigits = 13;
/// Labels of a scale that reaches beyond these are written with a power of ten.
constexpr ValueRange kPlainMagnitudes{1e-3, 1e5};
constexpr double kMostSlender = 8;

QString PowerOfTen(int exponent) {
    static const QString kRaised = "⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = "10";
    for (const QChar digit : QString::number(exponent)) {
        text += digit == '-' ? QChar(u'⁻') : kRaised[digit.digitValue()];
    }
    return text;
}

// `magnitude` is that of the scale, not of this value, so its labels share one form: where it is
// 250000, the value 50000 reads 5×10⁴.
QString LabelOf(double value, double magnitude) {
    const auto plain = [](double number) { return GeneralText(number, kLabelDigits).replace('-', u'−'); };
    if (value == 0) return "0";
    if (kPlainMagnitudes.min <= magnitude && magnitude < kPlainMagnitudes.max) return plain(value);
    // The tolerance keeps a logarithm just short of 3 from giving 10×10² in place of 1×10³.
    const int exponent = TruncateToInt(std::floor(std::log10(std::abs(value)) + kEndTolerance));
    return plain(value / std::pow(10.0, exponent)) + "×" + PowerOfTen(exponent);
}

/// A step of 1, 2 or 5 times a power of ten, and the number of minor steps in it.
std::pair<double, int> RoundStep(double atLeast) {
    const double decade = std::pow(10.0, std::floor(std::log10(atLeast)));
    for (const int factor : {1, 2, 5}) {
        if (factor * decade >= atLeast) return {factor * decade, factor == 2 ? 4 : 5};
    }
    return {10 * decade, 5};
}

bool OnScale(double share) {
    return -kEndTolerance <= share && share <= 1 + kEndTolerance;
}

}  // namespace

Scale::Scale(ValueRange range) {
    SetEnds(range.min, range.max);
}

Scale::Scale(ValueRange range, bool logarithmic, const ValueSpread& spread) : logarithmic_(logarithmic) {
    const double floor = spread.smallestPositive > 0 ? spread.smallestPositive : 1;
    const auto end = [&](double value) {
        // Zero, negative and NaN ends have no logarithm and take the floor.
        return logarithmic ? std::log10(MinOf(value > 0 ? value : floor, kLargestEnd)) : value;
    };
    SetEnds(end(range.min), end(range.max));
}

void Scale::SetEnds(double a, double b) {
    const auto usable = [](double end) {
        return std::isnan(end) ? 0 : std::clamp(end, -kLargestEnd, kLargestEnd);
    };
    low_ = MinOf(usable(a), usable(b));
    span_ = std::abs(usable(b) - usable(a));
    if (span_ > MaxOf(kNarrowestSpan, kNarrowestRelativeSpan * std::abs(low_))) return;
    // The widened range is centred on the low end: 5000 to 5000 becomes 4997.5 to 5002.5.
    span_ = MaxOf(1, std::abs(low_) / 1000);
    low_ -= span_ / 2;
}

double Scale::ValueAt(double share) const {
    const double along = low_ + share * span_;
    return logarithmic_ ? std::pow(10.0, along) : along;
}

std::vector<ScaleTick> Scale::Ticks(int labels) const {
    labels = std::max(labels, 2);
    return logarithmic_ && span_ > 1 ? DecadeTicks(labels) : EvenTicks(labels);
}

std::vector<ScaleTick> Scale::EvenTicks(int labels) const {
    const double low = ValueAt(0);
    const double high = ValueAt(1);
    // A logarithmic scale of minute values can span next to nothing in plain numbers, and then has
    // no ticks.
    if (!(high - low > kNarrowestSpan / 2)) return {};
    const auto [step, parts] = RoundStep((high - low) / labels);
    const double first = std::floor(low / step);

    std::vector<ScaleTick> ticks;
    // The scale is at most `labels` steps long and the count starts up to one step below it, so
    // this bound passes the high end. OnScale drops the excess.
    for (int n = 0; n <= (labels + 2) * parts; ++n) {
        // Computed afresh from n, so that rounding does not add up.
        const double value = (first + static_cast<double>(n) / parts) * step;
        if (!OnScale(ShareOf(value))) continue;
        const bool major = n % parts == 0;
        ticks.push_back({ShareOf(value), major ? LabelOf(value, MaxOf(std::abs(low), std::abs(high))) : ""});
    }
    return ticks;
}

std::vector<ScaleTick> Scale::DecadeTicks(int labels) const {
    // 12 decades with 5 labels give a stride of 3: powers such as 10³ and 10⁶ are labelled, and
    // the decades between have bare ticks.
    const int stride = TruncateToInt(std::ceil(span_ / labels));
    // Fewer than two whole decades would leave a single label.
    const bool labelsBetween = span_ < 2;
    std::vector<ScaleTick> ticks;
    for (int exponent = TruncateToInt(std::floor(low_)); exponent <= low_ + span_ + 1; ++exponent) {
        for (int digit = 1; digit <= (stride == 1 ? 9 : 1); ++digit) {
            const double value = digit * std::pow(10.0, exponent);
            if (!OnScale(ShareOf(value))) continue;
            ScaleTick& tick = ticks.emplace_back(ScaleTick{ShareOf(value), ""});
            if (labelsBetween && (digit == 1 || digit == 2 || digit == 5)) {
                tick.label = LabelOf(value, ValueAt(1));
            } else if (digit == 1 && exponent % stride == 0) {
                tick.label = PowerOfTen(exponent);
            }
        }
    }
    return ticks;
}

double NaturalAspect(const Scale& x, const Scale& y) {
    const double aspect = y.span() / x.span();
    // Spans of 10 and 2 give 5 or 0.2; a ratio beyond 8 to 1 either way gives a square.
    return 1 / kMostSlender <= aspect && aspect <= kMostSlender ? aspect : 1;
}

}  // namespace korvane
