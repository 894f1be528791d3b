#include "AppCallbacksReset.h"
#include "AppRoutes.h"
#include "page/edit/QVCreatCardsWidget.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // UI tests are headless wherever they run, also when CTest lists them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    AppRoutes::define();
    // The web engine is the web tests' business: editor pages here show nothing unless a test says so.
    QVCreatCardsWidget::setPageFactory([](QWidget*, const QString&) { return QVCreatCardsWidget::EditorPage{}; });
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new AppCallbacksReset);
    return RUN_ALL_TESTS();
}
