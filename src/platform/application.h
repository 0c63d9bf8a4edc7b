// The application object: its name, its settings and its last line of defence against exceptions.
#pragma once

#include <QApplication>

namespace korvane {

/// After its construction, a plain QSettings reaches the program's settings.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    /// Shows an exception that no Guarded call has caught, and lets the program go on.
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace korvane
