// Escape is the desktop's back action: it closes the top route of any kind and never leaves the root.

#include "AppFixture.h"
#include "QVTabBarView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class EscapeAtRoot : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        (void)preferences().setBool(QStringLiteral("hasShowLuanch"), true);
        (void)preferences().setString(QStringLiteral("authToken"), QStringLiteral("tok"));
        start = startApp();
        ASSERT_TRUE(qobject_cast<QVTabBarWidget*>(start->currentScreen()));
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A real key event through the window, to whatever has the keys.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
        settle();
    }

    MorvaneStart* start = nullptr;
};

TEST_F(EscapeAtRoot, EscapeOnTheTabShellLeavesTheApplicationRunning)
{
    int quits = 0;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window.get(), [&] { ++quits; });
    start->setQuitAction([&] { ++quits; });
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(routes().routes().size(), 0);
    EXPECT_TRUE(qobject_cast<QVTabBarWidget*>(start->currentScreen())) << "the shell stays";
    EXPECT_EQ(quits, 0);
}

TEST_F(EscapeAtRoot, EscapeClosesTheSheetThenThePageThenNothing)
{
    auto* page = new QWidget;
    page->setFocusPolicy(Qt::StrongFocus);
    app->routerPush(start, page);
    auto* field = new QLineEdit;
    Route* sheet = app->modalPage(page, field);
    ASSERT_EQ(routes().routes().size(), 2);
    EXPECT_TRUE(field->hasFocus()) << "a sheet that asks for text opens with its field ready";

    // Escape in a text field is not the field's: it still goes back.
    press(Qt::Key_Escape);
    ASSERT_EQ(routes().routes().size(), 1);
    EXPECT_NE(routes().top(), sheet);
    EXPECT_TRUE(page->hasFocus()) << "the page below takes the keys back";

    press(Qt::Key_Escape);
    EXPECT_EQ(routes().routes().size(), 0);
    press(Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(EscapeAtRoot, AButtonHeldWhileEventsRunStillClicksAndThenGivesTheKeysBack)
{
    auto* page = new QWidget;
    auto* field = new QLineEdit(page);
    auto* button = new QPushButton(QStringLiteral("Get code"), page);
    button->move(0, 40);
    app->routerPush(start, page);
    settle();
    field->setFocus(Qt::MouseFocusReason);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    // A person's click: the press, whatever runs meanwhile, then the release.
    QTest::mousePress(button, Qt::LeftButton);
    settle();
    QTest::mouseRelease(button, Qt::LeftButton);
    settle();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(field->hasFocus()) << "the keys go back to the field once the click has landed";
}

TEST_F(EscapeAtRoot, AClickThatActivatesTheWindowKeepsTheFieldItChose)
{
    auto* page = new QWidget;
    page->setFocusPolicy(Qt::StrongFocus);
    auto* field = new QLineEdit(page);
    app->routerPush(start, page);
    settle();
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    // The press lands on the field while the window is still inactive, then the window activates.
    field->setFocus(Qt::MouseFocusReason);
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    settle();
    EXPECT_TRUE(field->hasFocus()) << "typing goes where the user clicked";
}

TEST_F(EscapeAtRoot, TheQuitKeysCloseTheWindow)
{
    // The platform's quit keys, or Ctrl+Q where the platform names none (as here, offscreen).
    QKeySequence keys(QKeySequence::Quit);
    if (keys.isEmpty()) keys = QKeySequence(Qt::CTRL | Qt::Key_Q);
    press(keys[0].key(), keys[0].keyboardModifiers());
    EXPECT_FALSE(window->isVisible());
}

} // namespace
