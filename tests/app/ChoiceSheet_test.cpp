// The choice sheet on its own: a tap marks at once, the caller hears the index after the delay, only
// once, and the sheet closes once.

#include "HomeFixture.h"
#include "component/QVChoiceMenuWidget.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>

namespace {

class ChoiceSheet : public HomeFixture
{
protected:
    // The default selection of 100 matches none of the three default rows, so a test sees a mark
    // move only after a tap. The callback holds `chosen` by reference, so the caller's list has to
    // outlive the sheet's pending report.
    QVChoiceMenuWidget* openMenu(QList<int>& chosen, int selected = 100,
                                 QStringList titles = {u8("甲"), u8("乙"), u8("丙")},
                                 QStringList descriptions = {u8("一"), u8("二"), u8("三")},
                                 std::optional<QString> notice = std::nullopt)
    {
        auto* menu = new QVChoiceMenuWidget(titles, descriptions, notice, selected,
                                            [&chosen](int index) { chosen.append(index); });
        sheet = App::app().modalPage(window.get(), menu, SheetOptions{.height = 560});
        settle();
        return menu;
    }
    QPointer<Route> sheet;
};

TEST_F(ChoiceSheet, ATapMarksTheRowAndReportsItsIndexOnceAfterTheDelayThenCloses)
{
    QList<int> chosen;
    QVChoiceMenuWidget* menu = openMenu(chosen);
    EXPECT_EQ(menu->markedIndex(), 100);

    menu->row(1)->click();
    menu->row(2)->click(); // a second tap before the close is not delivered
    EXPECT_EQ(menu->markedIndex(), 1);
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(sheet->isOpen());

    timers.fire(QVChoiceMenuWidget::kSelectDelayMs);
    EXPECT_EQ(chosen, QList<int>{1});
    EXPECT_FALSE(sheet->isOpen());
}

TEST_F(ChoiceSheet, ASheetDismissedDuringTheDelayStillReportsAndClosesNothingElse)
{
    // This dialog lies under the sheet. If the delayed report closed whatever route was on top, it
    // would take this one, because the sheet is already gone by then.
    Route* below = App::app().dialog(window.get(), new QWidget, false);
    QList<int> chosen;
    QVChoiceMenuWidget* menu = openMenu(chosen);
    menu->row(0)->click();
    ASSERT_TRUE(sheet->tapOutside());
    settle();

    timers.fire(QVChoiceMenuWidget::kSelectDelayMs);
    EXPECT_EQ(chosen, QList<int>{0});
    EXPECT_EQ(routes().top(), below);
}

TEST_F(ChoiceSheet, RetappingTheMarkedRowReportsItAndCloses)
{
    QList<int> chosen;
    // Row 2 is marked from the start, so the tap changes no mark. It still has to report 2 and
    // close, not pass as "nothing changed".
    QVChoiceMenuWidget* menu = openMenu(chosen, 2);
    EXPECT_EQ(menu->markedIndex(), 2);
    menu->row(2)->click();
    timers.fire(QVChoiceMenuWidget::kSelectDelayMs);
    EXPECT_EQ(chosen, QList<int>{2});
    EXPECT_FALSE(sheet->isOpen());
}

TEST_F(ChoiceSheet, EmptyListsShowOnlyTheNoticeAndOnlyADismissalCloses)
{
    for (const bool withNotice : {true, false}) {
        SCOPED_TRACE(withNotice);
        QList<int> chosen;
        QVChoiceMenuWidget* menu =
            openMenu(chosen, 0, {}, {}, withNotice ? std::optional<QString>(u8("请选择同步方式")) : std::nullopt);
        EXPECT_FALSE(menu->row(0));
        auto* notice = menu->findChild<QLabel*>("choiceNotice");
        EXPECT_EQ(notice != nullptr, withNotice);
        if (notice) {
            EXPECT_EQ(notice->text(), u8("请选择同步方式"));
        }
        // With no rows there is nothing to click, so choose() is called directly. Index 0 equals
        // the selection passed in, yet no delay may start: fire() returns 0 and the sheet stays
        // open.
        menu->choose(0);
        EXPECT_EQ(timers.fire(QVChoiceMenuWidget::kSelectDelayMs), 0);
        EXPECT_TRUE(chosen.isEmpty());
        EXPECT_TRUE(sheet->isOpen());
        // Closing here also clears the way for the second pass, which opens its own sheet.
        ASSERT_TRUE(sheet->tapOutside());
        settle();
    }
}

TEST_F(ChoiceSheet, ADescriptionListShorterThanTheTitlesLeavesTheRestEmpty)
{
    QList<int> chosen;
    // Three titles meet one description: row 0 gets it, rows 1 and 2 get none.
    QVChoiceMenuWidget* menu = openMenu(chosen, 100, {u8("甲"), u8("乙"), u8("丙")}, {u8("一")});
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(menu->row(i));
        // QString() equals an empty string as well as a null one, so either form of "no
        // description" passes.
        EXPECT_EQ(menu->row(i)->accessibleDescription(), i == 0 ? u8("一") : QString()) << i;
        // grab() renders the row into a pixmap, which runs its paint code for the rows without a
        // description too.
        EXPECT_FALSE(menu->row(i)->grab().isNull()) << "the row paints";
    }
    menu->row(2)->click();
    timers.fire(QVChoiceMenuWidget::kSelectDelayMs);
    EXPECT_EQ(chosen, QList<int>{2});
}

} // namespace
