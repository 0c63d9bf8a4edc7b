// A named horizontal slider.
#pragma once

#include <QSlider>

#include "widgets/controls.h"

namespace korvane {

/// `onChange` runs at every change of the position, by the user or by setValue.
inline QSlider* Gauge(const QString& name, int min, int max, int position, const Handler& onChange) {
    auto* gauge = Named<QSlider>(name, Qt::Horizontal);
    gauge->setRange(min, max);
    gauge->setValue(position);
    On(gauge, &QSlider::valueChanged, onChange);
    return gauge;
}

}  // namespace korvane
