/*
 * Creates the application before any window, builds and shows the windows, then runs the event
 * loop until the frame reports its closing.
 */
#include "platform/application.h"
#include "windows/create_forms.h"
#include "windows/frame/main_form.h"

int main(int argc, char** argv) {
    korvane::Application application(argc, argv);
    korvane::Workbench workbench;
    korvane::CreateForms(workbench);
    QObject::connect(&workbench.frame(), &korvane::Tprincipalform::closed, [] { QCoreApplication::exit(); });
    workbench.frame().show();
    return korvane::Application::exec();
}
