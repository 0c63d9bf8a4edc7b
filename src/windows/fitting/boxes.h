// The boxes of the fitting window: numbers, and the names of results.
#pragma once

#include "base/error.h"
#include "base/text.h"
#include "widgets/controls.h"
#include "widgets/edit_real.h"

namespace korvane {

inline TEditReal* RealBox(const QString& name, double value) {
    return new TEditReal(name, {.Value = value});
}

/// A box that no computation reads.
inline TEditReal* UnusedBox(const QString& name, double value) {
    TEditReal* box = RealBox(name, value);
    box->setEnabled(false);
    return box;
}

inline QSpinBox* CountBox(const QString& name, int value) {
    constexpr int kLargestCount = 99'999;
    return SpinBox(name, value, 1, kLargestCount);
}

/// The name that a box gives a result. A blank one is refused, but only by a command that would store it.
class ResultName {
public:
    ResultName(const QLineEdit* box, std::string label) : name_(TextOf(box)), label_(std::move(label)) {}

    /// Throws OperationError when the name is empty or only blanks.
    const std::string& operator()() const {
        if (Trim(name_).empty())
            throw OperationError(Concat("The result needs a name: \"", label_, "\" is blank"));
        return name_;
    }

private:
    std::string name_;
    std::string label_;
};

}  // namespace korvane
