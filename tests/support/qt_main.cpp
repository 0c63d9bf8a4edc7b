// The entry point of the tests that need Qt. They run off screen, in English, with settings of their own.
#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "platform/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    const QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");

    const korvane::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
