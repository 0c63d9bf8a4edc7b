// A pair of up and down arrows without a text.
#pragma once

#include <QWidget>

#include <functional>

namespace korvane {

/// The arrows are the buttons `name` + "Up" and `name` + "Down"; they repeat while held. `onStep` gets 1 or
/// -1. In a horizontal pair, up is to the right.
QWidget* SpinButton(const QString& name, const std::function<void(int)>& onStep,
                    Qt::Orientation orientation = Qt::Vertical);

}  // namespace korvane
