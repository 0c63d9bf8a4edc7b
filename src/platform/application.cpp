#include "platform/application.h"

#include <QLocale>

#include <clocale>
#include <csignal>

#include "base/number_text.h"
#include "platform/messages.h"

namespace korvane {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName("QVD_rerodovo");
    setApplicationName("Korvane");
    setDesktopFileName("korvane");
    // Only the frame ends the program, and only after it has asked.
    setQuitOnLastWindowClosed(false);

    SetDecimalSeparator(QLocale().decimalPoint() == "," ? ',' : '.');
    // The C libraries underneath read and write numbers in files.
    std::setlocale(LC_NUMERIC, "C");

    // A closed pipe or a file size limit must fail the write, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = true;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace korvane
