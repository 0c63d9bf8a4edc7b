/*
 * Shows texts and exceptions in message boxes. The modal ones go through ShowBox, which waits for
 * the answer, while ShowWarningAside leaves its box on the heap and returns. ShowCurrentException
 * picks the box by the type of the exception.
 */
#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <new>

#include "base/notice.h"

namespace korvane {
namespace {

int ShowBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, QApplication::applicationName(), text, buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // Matters just for AskYesNo: a box without a No button ignores it.
    box.setDefaultButton(QMessageBox::No);
    return box.exec();
}

}  // namespace

void ShowMessage(const QString& text) {
    ShowBox(QMessageBox::Information, text, QMessageBox::Ok);
}

void ShowWarning(const QString& text) {
    ShowBox(QMessageBox::Warning, text, QMessageBox::Ok);
}

void ShowError(const QString& text) {
    ShowBox(QMessageBox::Critical, text, QMessageBox::Ok);
}

bool AskYesNo(const QString& question) {
    return ShowBox(QMessageBox::Warning, question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void ShowWarningAside(const QString& text, QWidget* parent) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setModal(false);
    // The box outlives this call, so it deletes itself on closing; otherwise it would stay in
    // memory until its parent goes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void ShowCurrentException() {
    try {
        // Rethrows the exception to sort it by type; with none being handled, this ends the
        // program. bad_alloc derives from std::exception, so its handler has to come first.
        throw;
    } catch (const Notice& notice) {
        ShowMessage(notice.what());
    } catch (const std::bad_alloc&) {
        ShowError("There is not enough memory for this operation");
    } catch (const std::exception& error) {
        ShowError(error.what());
    } catch (...) {
        ShowError("The operation failed for an unknown reason");
    }
}

}  // namespace korvane
