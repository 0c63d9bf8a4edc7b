#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <new>

namespace korvane {
namespace {

int ShowBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, QApplication::applicationName(), text, buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec();
}

QString CurrentExceptionText() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return "There is not enough memory for this operation";
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return "The operation failed for an unknown reason";
    }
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

void ShowCurrentException() {
    ShowError(CurrentExceptionText());
}

}  // namespace korvane
