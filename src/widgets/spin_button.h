// A pair of up and down arrows without a text.
#pragma once

#include <QWidget>

#include <functional>

namespace korvane {

/// The arrows are the buttons `name` + "Up" and `name` + "Down"; they repeat while held. `onStep` gets 1 or
/// -1.
QWidget* SpinButton(const QString& name, const std::function<void(int)>& onStep);

}  // namespace korvane
