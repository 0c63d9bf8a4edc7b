// Layouts written as nested lists: Column({Row({"File", fileBox, kStretch}), Grow(plot)}).
#pragma once

#include <QBoxLayout>
#include <QGridLayout>

#include <initializer_list>

namespace korvane {

/// A widget, a nested layout, a text (which becomes a label), or empty space.
struct Cell {
    Cell() = default;
    Cell(QWidget* widget) : widget(widget) {}
    Cell(QLayout* layout) : layout(layout) {}
    Cell(const char* text);

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int stretch = 0;
    int columns = 1;
};

/// Empty space that takes the spare room of a row or column; in a grid, an empty cell.
inline const Cell kStretch{};

/// The cell takes that share of the spare room in its row or column.
Cell Grow(Cell cell, int share = 1);
/// The cell covers that many columns of a grid.
Cell Span(Cell cell, int columns);

QHBoxLayout* Row(std::initializer_list<Cell> cells);
QVBoxLayout* Column(std::initializer_list<Cell> cells);
QGridLayout* Grid(std::initializer_list<std::initializer_list<Cell>> rows);

}  // namespace korvane
