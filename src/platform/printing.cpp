/*
 * Sends drawings and texts to one printer object that the dialogs also work on, so a choice made
 * in a dialog holds for later jobs. Each job first checks that there is somewhere to print and
 * sets its title, and looks at the printer's state at the end.
 */
#include "platform/printing.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTextDocument>

#include <memory>

#include "base/error.h"

namespace korvane {
namespace {

QPrinter& PrinterFor(const QString& title) {
    QPrinter& printer = SharedPrinter();
    // Output to a file needs no printer, so only the lack of both is an error.
    if (printer.printerName().isEmpty() && printer.outputFileName().isEmpty()) {
        throw Error("There is no printer to print on");
    }
    printer.setDocName(title);
    return printer;
}

}  // namespace

QPrinter& SharedPrinter() {
    // Made at its first use, since asking the system for its printers is slow.
    static std::unique_ptr<QPrinter> printer;
    if (!printer) {
        printer = std::make_unique<QPrinter>();
        // Destroys the printer as the application object goes, since a static would otherwise
        // outlive it.
        qAddPostRoutine([] { printer.reset(); });
    }
    return *printer;
}

bool ChoosePrinter(QWidget* parent) {
    QPrintDialog dialog(&SharedPrinter(), parent);
    dialog.setObjectName("PrintDialog1");
    return dialog.exec() == QDialog::Accepted;
}

void SetUpPrinter(QWidget* parent) {
    // Only the print dialog offers a choice of printers. Here it prints nothing, and must not say so.
    QPrintDialog dialog(&SharedPrinter(), parent);
    dialog.setObjectName("PrinterSetupDialog1");
    dialog.setWindowTitle("Printer setup");
    // Replaces the whole set of options, so choices that concern a single job, such as a page
    // range, are not offered.
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize);
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        buttons->button(QDialogButtonBox::Ok)->setText("OK");
    dialog.exec();
}

void PrintPage(const QString& title, QSize size, const std::function<void(QPainter&)>& draw) {
    QPrinter& printer = PrinterFor(title);
    QPainter painter;
    if (!painter.begin(&printer)) throw Error("The printer did not accept the document");
    constexpr double kShareOfPage = 0.9;
    const QSizeF page = painter.viewport().size();
    // The tighter side decides: 500 x 500 on a page of 2000 x 3000 gives 0.9 * min(4, 6) = 3.6.
    // Both sides of `size` must be above zero.
    const double scale = kShareOfPage * std::min(page.width() / size.width(), page.height() / size.height());
    // Moves before scaling, so the offsets are in page units: in that example (2000 - 1800) / 2 =
    // 100 across and 0.05 * 3000 = 150 down. The drawing is centred across but starts near the
    // top.
    painter.translate((page.width() - scale * size.width()) / 2, (1 - kShareOfPage) / 2 * page.height());
    painter.scale(scale, scale);
    draw(painter);
    // Ending the painter finishes the job, so the state is read only after it.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Error("The document could not be printed");
}

void PrintText(const QString& title, const QString& text, const QFont& font) {
    QPrinter& printer = PrinterFor(title);
    QTextDocument document(text);
    document.setDefaultFont(font);
    document.print(&printer);
    // print() returns nothing, so the printer's state is the one sign of a failure.
    if (printer.printerState() == QPrinter::Error) throw Error("The document could not be printed");
}

}  // namespace korvane
