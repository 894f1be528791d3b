#include "AppCallbacksReset.h"
#include "AppRoutes.h"
#include "CardUrlScheme.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Headless, and able to run as root (CI containers do).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The web profile starts in the platform's data folder before it moves into a test's home: that
    // folder is one of this run's own, set while no thread runs, as the application sets its own.
    QTemporaryDir dataHome;
    if (dataHome.isValid()) qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    // As in the application: both before the application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    CardUrlScheme::registerScheme();
    CardUrlScheme::refuseWebRtc();
    QApplication app(argc, argv);
    AppRoutes::define();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new AppCallbacksReset);
    return RUN_ALL_TESTS();
}
