#include "data/password.h"

#include "ui/guarded_application.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test program runs headless with its home folders in a temporary folder that is
// removed at the end, so no test touches the user's real settings or data.
int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(var, (home.path() + "/" + QString::fromLatin1(var).toLower()).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    setPasswordCost(PasswordCost::Minimum);

    GuardedApplication app(argc, argv); // the program's own guard over every event
    QApplication::setOrganizationName("Tarvix");
    QApplication::setApplicationName("Tarvix");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
