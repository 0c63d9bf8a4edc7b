// Printing a drawing on one page, or a text on several.
#pragma once

#include <QPainter>
#include <QPrinter>

#include <functional>

namespace korvane {

/// The program's one printer: the system's default until the user chooses another.
QPrinter& SharedPrinter();

/// Shows the print dialog; false when the user cancels.
bool ChoosePrinter(QWidget* parent);

/// Lets the user choose the printer and its paper for what is printed later.
void SetUpPrinter(QWidget* parent);

/// Prints one document of one page. `draw` paints an area of `size` pixels, which is scaled to fill the page.
/// Throws Error when there is no printer or the job fails.
void PrintPage(const QString& title, QSize size, const std::function<void(QPainter&)>& draw);

/// Prints a text on as many pages as it takes. Throws like PrintPage.
void PrintText(const QString& title, const QString& text, const QFont& font);

}  // namespace korvane
