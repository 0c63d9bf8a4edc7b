// The number boxes of the model pages.
#pragma once

#include <QSpinBox>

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
    auto* box = Named<QSpinBox>(name);
    box->setRange(1, kLargestCount);
    box->setValue(value);
    return box;
}

}  // namespace korvane
