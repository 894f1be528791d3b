// The batch bars' pop-overs: the batch actions with their questions, the sort orders and the mark menu.

#include "AppFixture.h"
#include "QtPrinters.h"
#include "Utf8.h"
#include "Wait.h"
#include "component/ConfirmRoute.h"
#include "component/PopoverRoute.h"
#include "component/QVPopOverMoreWidget.h"
#include "component/QVPopOverSortWidget.h"
#include "component/QVPopOvertextWidget.h"
#include "component/QVStudyFlagMenuWidget.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

// The tests place a control in the window, open its pop-over and work the real rows, then compare
// the panel's geometry, the route on top and what the callbacks recorded. The sort list opens
// downwards from a control near the top, while the batch and mark menus open upwards from one near
// the bottom.
class PopOverMenus : public AppFixture
{
protected:
    // Controls near the bottom (the bars) or the top (a list header) of the window.
    template <class Control> Control* place(Control* control, int y)
    {
        // Setting the parent hides a widget and moves it to the origin, so the move and the show
        // have to follow it.
        control->setParent(root);
        control->move(160, y);
        control->show();
        return control;
    }
    // The panel's geometry is relative to its route, so the control is brought into the same
    // coordinates by way of the window. A control at y 780 under a route that starts at y 20 comes
    // out at 760.
    QRect anchorIn(const Route* route, const QWidget* control) const
    {
        return QRect(control->mapTo(window.get(), QPoint(0, 0)) - route->mapTo(window.get(), QPoint(0, 0)),
                     control->size());
    }
    static QStringList labelsOf(const QWidget* widget)
    {
        // The search goes through nested children as well, so labels deep inside a card are
        // included.
        QStringList texts;
        for (const QLabel* label : widget->findChildren<QLabel*>())
            texts.append(label->text());
        return texts;
    }

    void SetUp() override
    {
        AppFixture::SetUp();
        root = plainRoot();
    }
    QWidget* root = nullptr;
};

TEST_F(PopOverMenus, TheSortPopOverOpensBelowWithOneRowPerLabelAndReportsAtOnce)
{
    const struct
    {
        const char* name;
        // Without a value the control falls back to its own labels, whose first one is expected as
        // the anchor text in the second case.
        std::optional<QStringList> labels;
        int selected;
        QString anchor;
        // Made up of 24 for the panel plus 32 for each row: 2 labels give 88 and the 7 default
        // ones give 248. The row count is worked back from this below.
        int height;
    } cases[] = {
        {"twoLabels", QStringList{u("升序"), u("降序")}, 1, u("降序"), 88},
        {"defaults", std::nullopt, 0, u("按创建时间排序"), 248},
        {"indexOutsideTheList", std::nullopt, 9, QString(), 248},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The callback refers to this list, and the control that holds the callback is deleted
        // before the list goes out of scope.
        QList<int> chosen;
        auto* sort = place(new QVPopOverSortWidget(c.selected, c.labels, [&chosen](int i) { chosen.append(i); }), 80);
        EXPECT_EQ(sort->anchorText(), c.anchor);
        QTest::mouseClick(sort, Qt::LeftButton);
        auto* route = qobject_cast<PopoverRoute*>(routes().top());
        ASSERT_TRUE(route);
        EXPECT_EQ(route->panelGeometry().size(), QSize(164, c.height));
        EXPECT_GT(route->panelGeometry().top(), anchorIn(route, sort).bottom()) << "it opens downwards";
        const QList<QPushButton*> rows = sort->rows();
        ASSERT_EQ(rows.size(), (c.height - 24) / 32);

        rows.last()->click();
        EXPECT_EQ(chosen, QList<int>{int(rows.size()) - 1});
        EXPECT_EQ(sort->markedIndex(), rows.size() - 1);
        // No event processing comes between the click and this check, so the report and the
        // closing both happen within the click.
        EXPECT_FALSE(routes().top()) << "closed after the report";
        EXPECT_EQ(sort->anchorText(), c.anchor) << "the caller rebuilds the control with the new index";
        // The next case puts its control in the same place, so this one has to go first.
        delete sort;
    }
}

TEST_F(PopOverMenus, EachQuestionOfTheBatchActionsCancelsWithoutClosingThePopOver)
{
    QStringList called;
    // Makes a callback that records its own name. It keeps just the pointer, which is fine for the
    // string literals passed here but would not be for a temporary string.
    auto note = [&called](const char* name) { return [&called, name] { called.append(u(name)); }; };
    auto* more = place(new QVPopOverMoreWidget("deck_detail_more.png", note("delete"), note("suspend"), note("resume"),
                                               note("setNew"), note("copy"), note("changeTemplate")),
                       780);
    QTest::mouseClick(more, Qt::LeftButton);
    auto* popOver = qobject_cast<PopoverRoute*>(routes().top());
    ASSERT_TRUE(popOver);
    EXPECT_EQ(popOver->panelGeometry().size(), QSize(124, 296));
    EXPECT_LT(popOver->panelGeometry().bottom(), anchorIn(popOver, more).top()) << "it opens upwards";
    ASSERT_EQ(more->items().size(), 6);

    const struct
    {
        int item;
        const char* title;
        const char* content;
        const char* confirm;
    } questions[] = {
        {QVPopOverMoreWidget::DeleteItem, "删除选中的所有卡片?", "删除卡片之后将无法找回", "删除"},
        {QVPopOverMoreWidget::SuspendItem, "暂停选中的所有卡片?", "暂停后，选中的卡片不会再被安排学习", "确定"},
        {QVPopOverMoreWidget::ChangeTemplateItem, "将选中的卡片都替换模版?",
         "替换模版之后，卡片会按照选择的模板来显示，可能有些字段显示不出来", "确定"},
        {QVPopOverMoreWidget::CopyItem, "批量复制卡片?", "批量复制卡片，会新建相同内容的新卡片", "确定"},
    };
    // The pop-over opened once above serves all four questions, so each cancel has to bring it
    // back in a usable state for the next round.
    for (const auto& q : questions) {
        SCOPED_TRACE(q.title);
        more->items()[q.item]->click();
        auto* confirm = qobject_cast<ConfirmRoute*>(routes().top());
        ASSERT_TRUE(confirm);
        settle();
        EXPECT_FALSE(popOver->content()->isVisible()) << "no menu drawn behind the question";
        const QStringList texts = labelsOf(confirm->card());
        // The title has to be the whole text of a label, while the message is searched for in the
        // joined texts and may share its label with other words.
        EXPECT_TRUE(texts.contains(u(q.title))) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.join('|').contains(u(q.content))) << texts.join('|').toStdString();
        EXPECT_EQ(confirm->confirmButton()->text(), u(q.confirm));
        EXPECT_EQ(confirm->cancelButton()->text(), u("取消"));
        confirm->cancelButton()->click();
        settle();
        EXPECT_EQ(routes().top(), popOver);
        // Waited for, since the menu may reappear a little after the question has closed.
        EXPECT_TRUE(waitFor([&] { return popOver->content()->isVisible(); })) << "back for another choice";
        EXPECT_TRUE(called.isEmpty());
    }

    // The two without a question act at once; each closes the pop-over after its callback.
    more->items()[QVPopOverMoreWidget::ResumeItem]->click();
    EXPECT_EQ(called, QStringList{u("resume")});
    EXPECT_FALSE(routes().top());
    // The resume action closed the pop-over, so it is opened again, and the items are fetched
    // afresh rather than kept from the first opening.
    more->open();
    more->items()[QVPopOverMoreWidget::SetNewItem]->click();
    EXPECT_EQ(called.last(), u("setNew"));
    EXPECT_FALSE(routes().top());
}

// Wherever the control sits, the menu keeps clear of every edge of the window.
TEST_F(PopOverMenus, TheBatchMenuKeepsAMarginFromEveryWindowEdge)
{
    settle();
    // The menu is 296 high and needs 8 above and below, so a root of 312 or less could not show
    // that the margins are kept.
    ASSERT_GT(root->height(), 296 + 2 * 8);
    const struct
    {
        const char* name;
        // The third place is the tight one: opening upwards from y 300 would leave 300 - 296 = 4
        // above the menu, less than the margin of 8.
        QPoint at;
    } places[] = {
        {"bottomRight", QPoint(root->width() - 36, root->height() - 36)},
        {"bottomLeft", QPoint(0, root->height() - 36)},
        {"justBelowTheMenusHeight", QPoint(root->width() - 40, 300)},
        {"topRight", QPoint(root->width() - 36, 0)},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        auto* more = place(new QVPopOverMoreWidget("deck_detail_more.png", {}, {}, {}, {}, {}, {}), 0);
        // The helper fixes x at 160, so the real position is set afterwards, but before the menu
        // opens and takes its place from it.
        more->move(p.at);
        auto* popOver = qobject_cast<PopoverRoute*>(more->open());
        ASSERT_TRUE(popOver);
        settle();
        const QRect panel = popOver->content()->geometry();
        // The full size is checked too, so the margin has to come from moving the menu and not
        // from shrinking it.
        EXPECT_EQ(panel.size(), QSize(124, 296));
        const QRect inWindow(popOver->mapTo(window.get(), panel.topLeft()), panel.size());
        EXPECT_GE(inWindow.left(), 8);
        EXPECT_GE(inWindow.top(), 8);
        // The right edge of a QRect is its last column, left + width - 1. In a window 400 wide
        // that column is 399, and a limit of 391 leaves 392 to 399 free. The bottom edge works the
        // same way.
        EXPECT_LE(inWindow.right(), window->width() - 1 - 8);
        EXPECT_LE(inWindow.bottom(), window->height() - 1 - 8);
        popOver->close();
        settle();
        delete more;
    }
}

TEST_F(PopOverMenus, ChangeOfTemplateClosesThePopOverBeforeItsCallbackAndDeleteAfterIt)
{
    QPointer<Route> popOver;
    QList<bool> openDuring;
    // Passed as both the delete and the template callback, it notes whether the pop-over is open
    // at the moment it is called.
    auto record = [&] { openDuring.append(popOver && popOver->isOpen()); };
    auto* more = place(new QVPopOverMoreWidget("deck_detail_more.png", record, {}, {}, {}, {}, record), 780);
    for (const int item : {QVPopOverMoreWidget::ChangeTemplateItem, QVPopOverMoreWidget::DeleteItem}) {
        // The recorder reads this variable by reference, so it has to hold the new route before
        // the question is confirmed.
        popOver = more->open();
        more->items()[item]->click();
        auto* confirm = qobject_cast<ConfirmRoute*>(routes().top());
        ASSERT_TRUE(confirm);
        confirm->confirmButton()->click();
        settle();
        EXPECT_FALSE(routes().top());
    }
    // In the order of the loop: the template change finds the pop-over already closed, the
    // deletion finds it still open.
    EXPECT_EQ(openDuring, (QList<bool>{false, true}));
}

TEST_F(PopOverMenus, TheMarkPopOverOpensOnNoColourAndClosesBeforeReporting)
{
    // Empty when the callback is made and filled after the click below; the callback refers to the
    // variable, so it sees the opened route.
    QPointer<Route> route;
    QList<std::pair<int, bool>> reports;
    auto* mark = place(new QVPopOvertextWidget([&](int flag) {
                           reports.append({flag, route && route->isOpen()});
                       }),
                       780);
    EXPECT_EQ(mark->text(), u("标记"));
    EXPECT_EQ(mark->size(), QSize(44, 32));
    QTest::mouseClick(mark, Qt::LeftButton);
    route = routes().top();
    auto* popOver = qobject_cast<PopoverRoute*>(route.data());
    ASSERT_TRUE(popOver);
    EXPECT_EQ(popOver->panelGeometry().size(), QSize(124, 231));
    EXPECT_LT(popOver->panelGeometry().bottom(), anchorIn(popOver, mark).top());
    ASSERT_TRUE(mark->menu());
    // Flag 0 is the row without a colour, and 1 to 4 are the colours, which must all start
    // unticked.
    EXPECT_TRUE(mark->menu()->isTicked(0));
    for (int flag = 1; flag <= 4; ++flag)
        EXPECT_FALSE(mark->menu()->isTicked(flag));

    mark->menu()->choose(4);
    // Choosing starts a delay and reports nothing yet. Firing the timer by hand ends it, and the
    // false in the report shows that the pop-over had closed by then.
    EXPECT_TRUE(reports.isEmpty());
    timers.fire(QVStudyFlagMenuWidget::kSelectDelayMs);
    EXPECT_EQ(reports, (QList<std::pair<int, bool>>{{4, false}}));

    // Opened again, after cards were flagged: still "无色".
    mark->open();
    // The menu is fetched again after reopening, and the earlier choice of 4 has not carried over
    // as its tick.
    EXPECT_TRUE(mark->menu()->isTicked(0));
}

} // namespace
