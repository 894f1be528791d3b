// The study record: the year switcher, the heat map and the day's cards over a collection fixture, the
// review browser it opens, and the home banner that opens it.

#include "HomeFixture.h"
#include "Utf8.h"
#include "Wait.h"
#include "component/CardGridArea.h"
#include "component/QVDeckCardWidget.h"
#include "page/home/Morvane_HomeWidget.h"
#include "page/home/QVEasyStudyDataWidget.h"
#include "page/home/QVHeatMapWidget.h"
#include "page/study/QVReviewCardsWidget.h"
#include "page/study/QVReviewCardsWidgetState.h"
#include "study/CardRowList.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

class StudyRecordPage : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        // The review log starts empty, so the exact heat values below come from a test's own
        // addReview calls alone.
        ASSERT_TRUE(db->rawDelete(QStringLiteral("DELETE FROM revlog")).ok());
    }

    // The page reads dates in the process's zone.
    QDate today() const
    {
        return QDateTime::fromMSecsSinceEpoch(clock.nowMilliseconds(), QTimeZone::systemTimeZone()).date();
    }
    // Noon keeps clear of midnight on both sides, so the seconds the tests add, or an hour's clock
    // change, cannot move a review into another day.
    static qint64 noonOf(const QDate& day)
    {
        return day.startOfDay(QTimeZone::systemTimeZone()).toMSecsSinceEpoch() + 12 * 3600000LL;
    }

    // The heat map and the day's cards have separate loaded flags, so both are awaited before a
    // test reads either. With a nullopt banner the page has no banner label.
    QVEasyStudyDataWidget* openPage(std::optional<QString> banner = std::nullopt)
    {
        auto* page = new QVEasyStudyDataWidget(std::move(banner));
        app->routerPush(nullptr, page);
        EXPECT_TRUE(waitFor([page] { return page->state().heatLoaded() && page->state().dayCardsLoaded(); }));
        settle();
        return page;
    }
    // Null when nothing is open or when another kind of page is on top.
    QVReviewCardsWidget* browser() const
    {
        Route* top = routes().top();
        return top ? qobject_cast<QVReviewCardsWidget*>(top->content()) : nullptr;
    }
    static void tapDay(QVEasyStudyDataWidget* page, const QDate& day)
    {
        // A click outside the viewport would hit no day, hence the check first. Mouse events of a
        // scroll area arrive at its viewport, so the cell's rectangle is used in viewport
        // coordinates.
        const QRect cell = page->heatMap()->dayRect(day);
        ASSERT_TRUE(page->heatMap()->viewport()->rect().contains(cell)) << "the day is in view";
        QTest::mouseClick(page->heatMap()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static QString dayHeader(qsizetype cards) { return u("当日学习卡片%1张").arg(cards); }
};

TEST_F(StudyRecordPage, TheRightArrowStopsAtTheCurrentYearTheLeftOneGoesOnAndTheDayCardsStay)
{
    const qint64 card = addCard({});
    addReview(card, noonOf(today()));
    addReview(card, noonOf(today()) + 1000);
    addReview(card, noonOf(QDate(today().year() - 1, 6, 1)));
    const int year = today().year();

    QVEasyStudyDataWidget* page = openPage();
    EXPECT_EQ(page->yearLabel()->text(), QString::number(year));
    EXPECT_EQ(page->heatMap()->lastDay(), today()) << "this year's map ends today";
    // In these tests a day's heat value comes out as 19 plus its number of answers: two give 21
    // here, last year's single one gives 20.
    EXPECT_EQ(page->state().heatData(), (HeatData{{today(), 21}}));
    EXPECT_EQ(page->heatMap()->dayColour(today()), QColor(0xD9D9D9));
    // Answers are counted, not distinct cards: the one card answered twice makes 2.
    EXPECT_EQ(page->dayCardsHeader()->text(), dayHeader(2));
    EXPECT_FALSE(page->nextYearButton()->isEnabled());
    // Called on the state because a disabled button takes no click; the state has to refuse the
    // coming year by itself.
    page->state().nextYear();
    EXPECT_EQ(page->state().shownYear(), year);
    EXPECT_TRUE(page->state().heatLoaded()) << "nothing is read again";

    QTest::mouseClick(page->previousYearButton(), Qt::LeftButton);
    EXPECT_EQ(page->yearLabel()->text(), QString::number(year - 1));
    EXPECT_EQ(page->heatMap()->firstDay(), QDate(year - 1, 1, 1)) << "the map is drawn before the data arrives";
    EXPECT_EQ(page->heatMap()->lastDay(), QDate(year - 1, 12, 31));
    const QScrollBar* weeks = page->heatMap()->horizontalScrollBar();
    EXPECT_GT(weeks->maximum(), 0) << "a whole year is wider than the page";
    EXPECT_EQ(weeks->value(), weeks->maximum()) << "it starts at the newest week";
    ASSERT_TRUE(waitFor([page] { return page->state().heatLoaded(); }));
    EXPECT_EQ(page->state().heatData(), (HeatData{{QDate(year - 1, 6, 1), 20}}));
    EXPECT_TRUE(page->nextYearButton()->isEnabled());
    EXPECT_EQ(page->dayCardsHeader()->text(), dayHeader(2)) << "a year change keeps the day's cards";

    // Starting from year - 1, three clicks reach year - 4. Years without any answers do not stop
    // the left arrow, and the one step right afterwards lands on year - 3.
    for (int back = 2; back <= 4; ++back) {
        QTest::mouseClick(page->previousYearButton(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([page] { return page->state().heatLoaded(); }));
        EXPECT_EQ(page->state().shownYear(), year - back);
        EXPECT_TRUE(page->state().heatData().isEmpty());
    }
    QTest::mouseClick(page->nextYearButton(), Qt::LeftButton);
    EXPECT_EQ(page->state().shownYear(), year - 3);
}

TEST_F(StudyRecordPage, ATapOnADayListsItsAnswersAndADayWithoutAnyShowsNoCards)
{
    const qint64 card = addCard({});
    const qint64 other = addCard({});
    // Yesterday gets three answers from two cards, with one card answered twice; the list keeps
    // both of its answers and so has 3 entries, not 2.
    addReview(card, noonOf(today()));
    addReview(card, noonOf(today().addDays(-1)));
    addReview(other, noonOf(today().addDays(-1)) + 1000);
    addReview(card, noonOf(today().addDays(-1)) + 2000);

    QVEasyStudyDataWidget* page = openPage();
    EXPECT_EQ(page->dayCardsHeader()->text(), dayHeader(1));

    tapDay(page, today().addDays(-1));
    ASSERT_TRUE(waitFor([page] { return page->state().dayCards().size() == 3; }));
    EXPECT_EQ(page->dayCardsHeader()->text(), dayHeader(3));
    settle();
    EXPECT_EQ(page->grid()->cells().size(), 3);

    // The page still holds yesterday's three cards before this tap, so an empty list shows that
    // they were cleared and not merely left unfilled.
    tapDay(page, today().addDays(-2));
    ASSERT_TRUE(waitFor([page] { return page->state().dayCards().isEmpty(); }));
    EXPECT_EQ(page->state().day(), today().addDays(-2));
    EXPECT_EQ(page->dayCardsHeader()->text(), dayHeader(0));
    settle();
    EXPECT_TRUE(page->grid()->cells().isEmpty());
}

TEST_F(StudyRecordPage, WithoutABannerThePageStartsAtTheHeatMapHeader)
{
    QVEasyStudyDataWidget* plain = openPage();
    EXPECT_EQ(plain->titleLabel()->text(), u("学习记录"));
    EXPECT_EQ(plain->bannerLabel(), nullptr);
    const QWidget* content = plain->scrollArea()->widget();
    ASSERT_TRUE(content);
    // With no banner the header sits right at the top margin, which also rules out an empty gap
    // left for one.
    EXPECT_EQ(plain->heatHeader()->y(), content->layout()->contentsMargins().top());
    // Popped so that the page found on top later can only be the one the banner opened.
    app->pop();
    settle();

    // The home banner opens the page with its sentence above the header.
    auto* home = new Morvane_HomeWidget;
    window->setHome(home);
    settle();
    finishBatches();
    settle();
    QTest::mouseClick(home->bannerLabel(), Qt::LeftButton);
    Route* top = routes().top();
    ASSERT_TRUE(top);
    auto* page = qobject_cast<QVEasyStudyDataWidget*>(top->content());
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->bannerLabel());
    EXPECT_EQ(page->bannerLabel()->text(), home->state().bannerText());
    ASSERT_TRUE(waitFor([page] { return page->state().heatLoaded(); }));
    settle();
    EXPECT_GT(page->heatHeader()->y(), page->bannerLabel()->y());
}

TEST_F(StudyRecordPage, ACardDeletedInTheBrowserLeavesTheMapAndTheDayOnReturn)
{
    const qint64 kept = addCard({});
    const qint64 deleted = addCard({});
    // Today gets three answers of the card to be deleted and one of the kept card, 4 in all and
    // thus 23; yesterday's one answer gives 20.
    for (int i = 0; i < 3; ++i)
        addReview(deleted, noonOf(today()) + i * 1000);
    addReview(kept, noonOf(today()) + 5000);
    addReview(deleted, noonOf(today().addDays(-1)));

    QVEasyStudyDataWidget* page = openPage();
    EXPECT_EQ(page->state().heatData(), (HeatData{{today().addDays(-1), 20}, {today(), 23}}));
    EXPECT_EQ(page->dayCardsHeader()->text(), dayHeader(4));
    // Looking at an earlier year first: the return brings back this year and today.
    page->state().previousYear();
    QVDeckCardWidget* cell = page->grid()->cells().value(0);
    ASSERT_TRUE(cell);
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() / 2, cell->height() - 10));
    ASSERT_TRUE(browser());
    // The card to be deleted was answered first today and stands in the first cell; this makes
    // sure the browser really opened on it.
    EXPECT_EQ(browser()->state().viewedCard().value("id").toLongLong(), deleted);
    browser()->state().runAction(9);
    app->pop();
    const int year = today().year();
    // All four conditions are awaited together: the year and the loaded flag could already hold
    // while the heat data or the day's cards are still the old ones.
    ASSERT_TRUE(waitFor([page, year] {
        return page->state().shownYear() == year && page->state().heatLoaded() &&
               page->state().heatData().size() == 1 && page->state().dayCards().size() == 1;
    }));
    EXPECT_EQ(page->state().shownYear(), today().year());
    EXPECT_EQ(page->state().day(), today());
    // Yesterday drops out altogether, as its only answer belonged to the deleted card; the kept
    // card's one answer leaves today at 20.
    EXPECT_EQ(page->state().heatData(), (HeatData{{today(), 20}}));
    EXPECT_EQ(page->state().dayCards().at(0).value("id").toLongLong(), kept);
    EXPECT_EQ(page->dayCardsHeader()->text(), dayHeader(1));
}

} // namespace
