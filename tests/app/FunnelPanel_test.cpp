// The search funnel's panel and its pop-over: single choice per group, reset, apply and placement.

#include "HomeFixture.h"
#include "component/PopoverRoute.h"
#include "page/search/QVDeckSearchFunnelBtnWidget.h"
#include "page/search/QVDeckSearchFunnelWidget.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

namespace {

using enum QVDeckSearchFunnelWidgetState::Group;

// Opens the search funnel's pop-over from its button and checks what a user's taps leave in the
// panel's state and in the condition sent out. SetUp places the button in a host page, openPanel
// opens the pop-over and finds the panel in it, and the tests click options, reset and apply. An
// applied condition reaches received through the button's callback, while a refused one shows up
// as a toast.
class FunnelPanel : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        host = new QWidget;
        auto* line = new QHBoxLayout(host);
        line->setContentsMargins(0, 0, 0, 0);
        button = new QVDeckSearchFunnelBtnWidget([this](const QString& condition) { received.append(condition); });
        // Aligned to the top right, as in a page header, which leaves room below the icon for the
        // placement test.
        line->addWidget(button, 0, Qt::AlignTop | Qt::AlignRight);
        app->routerPush(nullptr, host);
        settle();
    }
    // Returns null when no route opened or it holds no panel, so each test asserts the result
    // before using it.
    QVDeckSearchFunnelWidget* openPanel()
    {
        route = button->open();
        settle();
        return route ? route->findChild<QVDeckSearchFunnelWidget*>() : nullptr;
    }

    QWidget* host = nullptr;
    QVDeckSearchFunnelBtnWidget* button = nullptr;
    // A QPointer turns null when the route is deleted, which is why the tests check route before
    // calling isOpen.
    QPointer<Route> route;
    QStringList received;
};

TEST_F(FunnelPanel, ApplyWithNothingChosenWarnsAndStaysOpen)
{
    QVDeckSearchFunnelWidget* panel = openPanel();
    ASSERT_TRUE(panel);
    panel->applyButton()->click();
    EXPECT_EQ(notices->toasts, QStringList{u8("请选择筛选条件")});
    EXPECT_TRUE(received.isEmpty());
    EXPECT_TRUE(route && route->isOpen());
}

TEST_F(FunnelPanel, SecondTapClearsItsGroupAndResetClearsAll)
{
    QVDeckSearchFunnelWidget* panel = openPanel();
    ASSERT_TRUE(panel);
    panel->options(Forget)[1]->click();
    panel->options(Forget)[0]->click();
    // Values count from 1 while options count from 0: option 0 gives 1, and 0 means that nothing
    // is chosen.
    EXPECT_EQ(panel->state().valueOf(Forget), 1) << "one choice per group";
    panel->options(Forget)[0]->click();
    EXPECT_EQ(panel->state().valueOf(Forget), 0);
    EXPECT_FALSE(panel->options(Forget)[0]->property("chosen").toBool());

    panel->options(Grasp)[2]->click();
    panel->options(Collect)[1]->click();
    panel->resetButton()->click();
    EXPECT_TRUE(route && route->isOpen()) << "reset keeps the pop-over";
    EXPECT_TRUE(panel->state().filter().isEmpty());
    // Applying after the reset must warn just as an untouched panel does, which shows that no
    // hidden choice is left.
    panel->applyButton()->click();
    EXPECT_EQ(notices->toasts, QStringList{u8("请选择筛选条件")});
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(FunnelPanel, NoFlagIconIsAChoiceAndApplyClosesOnce)
{
    QVDeckSearchFunnelWidget* panel = openPanel();
    ASSERT_TRUE(panel);
    panel->options(Forget)[1]->click();
    panel->options(Flag)[0]->click();
    panel->applyButton()->click();
    // Option 1 of Forget gives the lapses part and option 0 of Flag gives flags =0, joined by and.
    // A zero in the condition is thus a real choice, unlike an unset group.
    EXPECT_EQ(received, QStringList{u8("lapses > 3 and flags =0")});
    EXPECT_FALSE(route && route->isOpen());
}

TEST_F(FunnelPanel, ReopenedPanelShowsNoChoice)
{
    QVDeckSearchFunnelWidget* panel = openPanel();
    ASSERT_TRUE(panel);
    panel->options(Grasp)[2]->click();
    panel->applyButton()->click();
    ASSERT_EQ(received.size(), 1);
    // Lets the closing finish before the panel is opened again.
    settle();
    panel = openPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->state().filter().isEmpty());
    EXPECT_FALSE(panel->options(Grasp)[2]->property("chosen").toBool());
}

TEST_F(FunnelPanel, OpensBelowTheIconInTheHeader)
{
    QVDeckSearchFunnelWidget* panel = openPanel();
    ASSERT_TRUE(panel);
    auto* popover = qobject_cast<PopoverRoute*>(route.data());
    ASSERT_TRUE(popover);
    const QSize window = routes().size();
    EXPECT_EQ(popover->panelGeometry().size(), QSize(window.width() - 32, window.height() - 100));
    // The icon's lower edge is mapped through global coordinates, since button and pop-over have
    // different parents; the check below allows one pixel for rounding.
    const QPoint iconBottom = popover->mapFromGlobal(button->mapToGlobal(QPoint(0, button->height())));
    EXPECT_GE(popover->panelGeometry().top(), iconBottom.y() - 1);
}

} // namespace
