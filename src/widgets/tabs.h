// Named tab widgets written as lists: Tabs("Scale", {{"Color", Page(Column({...}))}}).
#pragma once

#include <QTabWidget>

#include <initializer_list>
#include <utility>

namespace korvane {

/// A page whose content stays at its top.
QWidget* Page(QLayout* content);

/// Each page gets the same narrow margins.
QTabWidget* Tabs(const QString& name, std::initializer_list<std::pair<QString, QWidget*>> pages);

}  // namespace korvane
