/*
 * Drives the flag control of a card screen through simulated taps: opening its pop-over, choosing
 * a flag and closing it again. A click puts a route above the control, the menu inside it ticks
 * the current flag, and a choice reaches the host callback once a delay timer has fired. That
 * callback appends to a list in the fixture, so the tests can tell a choice from a mere close.
 */
#include "AppFixture.h"
#include "QtPrinters.h"
#include "component/PopoverRoute.h"
#include "component/QVStudyFlagMenuWidget.h"
#include "component/QVStudyFlagPopOverWidget.h"

#include <QTest>

namespace {

class FlagPopOver : public AppFixture
{
protected:
    // The control near the bottom of the window, as on a card screen's toolbar.
    QVStudyFlagPopOverWidget* control(int flags)
    {
        QWidget* root = plainRoot();
        auto* flag = new QVStudyFlagPopOverWidget(
            flags, [this](int v) { chosen.append(v); }, root);
        flag->setGeometry(40, 780, 80, 60);
        flag->show();
        return flag;
    }
    QList<int> chosen;
};

TEST_F(FlagPopOver, OpensAboveTheControlAndClosesAfterAChoice)
{
    QVStudyFlagPopOverWidget* flag = control(2);
    QTest::mouseClick(flag, Qt::LeftButton);
    auto* route = qobject_cast<PopoverRoute*>(routes().top());
    ASSERT_TRUE(route);
    EXPECT_EQ(route->kind(), Route::Kind::Popover);
    const QRect panel = route->content()->geometry();
    EXPECT_EQ(panel.size(), QSize(168, 231));
    // Subtracting the route's window position from the control's gives the control's rectangle in
    // the route's coordinates, so that it can be compared with the panel.
    const QRect anchor(flag->mapTo(window.get(), QPoint(0, 0)) - route->mapTo(window.get(), QPoint(0, 0)),
                       flag->size());
    EXPECT_LE(panel.bottom(), anchor.top()) << "it opens upwards";
    EXPECT_TRUE(route->content()->styleSheet().contains("rgba(249, 249, 249, 191)"));
    ASSERT_TRUE(flag->menu());
    EXPECT_EQ(flag->menu()->selected(), 2) << "the tick on the card's flag";
    EXPECT_TRUE(flag->menu()->isTicked(2));
    EXPECT_FALSE(flag->menu()->isTicked(0));

    flag->menu()->choose(3);
    // The tick and the report are separate steps: the callback stays silent until the delay timer
    // is fired below.
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(flag->menu()->isTicked(3)) << "the tick moves at once";
    timers.fire(QVStudyFlagMenuWidget::kSelectDelayMs);
    EXPECT_EQ(chosen, QList<int>{3});
    EXPECT_FALSE(route->isOpen()) << "a choice closes the pop-over";
    EXPECT_FALSE(routes().top());
    flag->setFlags(3);
    EXPECT_EQ(flag->flags(), 3);

    // Opened again, it shows the stored flag; a tap outside closes it with no choice.
    flag->open();
    ASSERT_TRUE(flag->menu());
    EXPECT_TRUE(flag->menu()->isTicked(3));
    ASSERT_TRUE(routes().top());
    EXPECT_TRUE(routes().top()->tapOutside());
    EXPECT_FALSE(routes().top());
    EXPECT_EQ(chosen, QList<int>{3});
}

TEST_F(FlagPopOver, AnUnknownFlagTicksNoRow)
{
    QVStudyFlagPopOverWidget* flag = control(7);
    flag->open();
    ASSERT_TRUE(flag->menu());
    EXPECT_EQ(flag->menu()->selected(), 7);
    // Flag 7 is kept as the selected value, yet no row from 0 up to the row count may show a tick.
    for (int value = 0; value < flag->menu()->rows().size(); ++value)
        EXPECT_FALSE(flag->menu()->isTicked(value)) << value;
}

} // namespace
