/*
 * Turns nested lists of cells into Qt layouts. Row and Column share FilledBox, which tries a
 * cell's widget, then its layout; Grid places the cells itself and counts the columns. Grow and
 * Span return changed copies, so they can wrap a cell inside a list.
 */
#include "widgets/layouts.h"

#include <QLabel>

namespace korvane {
namespace {

constexpr int kSpacingPixels = 4;

template <typename Box>
Box* FilledBox(std::initializer_list<Cell> cells) {
    auto* box = new Box;
    box->setSpacing(kSpacingPixels);
    for (const Cell& cell : cells) {
        if (cell.widget) {
            box->addWidget(cell.widget, cell.stretch);
        } else if (cell.layout) {
            box->addLayout(cell.layout, cell.stretch);
        } else {
            // A cell whose widget or layout pointer is null ends up here too.
            box->addStretch(1);
        }
    }
    return box;
}

}  // namespace

Cell::Cell(const char* text) : widget(new QLabel(text)) {}

Cell Grow(Cell cell, int share) {
    cell.stretch = share;
    return cell;
}

Cell Span(Cell cell, int columns) {
    cell.columns = columns;
    return cell;
}

QHBoxLayout* Row(std::initializer_list<Cell> cells) {
    return FilledBox<QHBoxLayout>(cells);
}

QVBoxLayout* Column(std::initializer_list<Cell> cells) {
    return FilledBox<QVBoxLayout>(cells);
}

QGridLayout* Grid(std::initializer_list<std::initializer_list<Cell>> rows) {
    auto* grid = new QGridLayout;
    grid->setSpacing(kSpacingPixels);
    for (int row = 0; const auto& cells : rows) {
        // The next cell starts after the columns this one covers: with spans 1, 2 and 1 the cells
        // start at columns 0, 1 and 3. An empty cell adds nothing but still moves the count.
        for (int column = 0; const Cell& cell : cells) {
            if (cell.widget) grid->addWidget(cell.widget, row, column, 1, cell.columns);
            if (cell.layout) grid->addLayout(cell.layout, row, column, 1, cell.columns);
            if (cell.stretch > 0) grid->setColumnStretch(column, cell.stretch);
            column += cell.columns;
        }
        ++row;
    }
    return grid;
}

}  // namespace korvane
