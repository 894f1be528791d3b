// The deck settings and advanced options screens over the application's window: the rows they show,
// their dialogs and sheets, and what a confirmed edit stores.

#include "App.h"
#include "AppOverCollectionFixture.h"
#include "CollectionFixture.h"
#include "ManualTimers.h"
#include "MyApp.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "common/TimeUtil.h"
#include "component/ConfirmRoute.h"
#include "component/QVChoiceMenuWidget.h"
#include "component/RouteStack.h"
#include "page/deck/QVDeckDetailSettingWidget.h"
#include "page/deck/QVDeckDetailSettingWidgetState.h"
#include "page/deck/QVDeckMoreSettingWidget.h"
#include "page/deck/QVDeckMoreSettingWidgetState.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class OptionsScreenFixture : public AppOverCollectionFixture
{
protected:
    void SetUp() override
    {
        AppOverCollectionFixture::SetUp();
        parent = addDeck("Words");
        child = addDeck("Words::Verbs");
        ASSERT_TRUE(app->colRowOwner()->reload().ok());
    }

    QVDeckDetailSettingWidget* openSettings(qint64 deckId)
    {
        auto model = decks->todayDeckInfoMap(deckEntry(deckId));
        EXPECT_TRUE(model.ok());
        auto* page = new QVDeckDetailSettingWidget(deckEntry(deckId), *model, [this] { ++changes; });
        app->routerPush(nullptr, page);
        QCoreApplication::processEvents();
        return page;
    }

    static QString valueOf(QPushButton* row) { return row->findChild<QLabel*>("value")->text(); }
    static QString titleOf(QPushButton* row) { return row->findChild<QLabel*>()->text(); }

    ConfirmRoute* topDialog() const { return qobject_cast<ConfirmRoute*>(window->routeStack()->top()); }

    Json groupOf(qint64 deckId)
    {
        const Json conf = deckEntry(deckId)["conf"];
        return dconfDocument()[conf.is_string() ? conf.get<std::string>() : conf.dump()];
    }

    qint64 parent = 0;
    qint64 child = 0;
    int changes = 0;
};

using DeckOptionsScreen = OptionsScreenFixture;
using AdvancedOptionsScreen = OptionsScreenFixture;

TEST_F(DeckOptionsScreen, RowsShowTheGroupTheQueueOrderAndTheTitleLine)
{
    auto* page = openSettings(child);
    EXPECT_EQ(page->findChild<QLabel*>("subtitle")->text(), u("Words::Verbs"));
    EXPECT_EQ(valueOf(page->row("memoType")), u("长期记忆模式"));
    EXPECT_EQ(valueOf(page->row("newLimit")), u("20"));
    EXPECT_EQ(valueOf(page->row("revLimit")), u("200"));
    EXPECT_EQ(valueOf(page->row("newOrder")), u("添加顺序"));
    EXPECT_EQ(valueOf(page->row("queueOrder")), u("新卡复习卡混合出现"));
    EXPECT_EQ(titleOf(page->row("pause")), u("暂停学习"));

    // The study plan sheet, 300 ms after a tap, stores the preset and shows it.
    page->row("memoType")->click();
    auto* menu = window->routeStack()->top()->findChild<QVChoiceMenuWidget*>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->markedIndex(), 0);
    menu->choose(2);
    timers.fire(QVChoiceMenuWidget::kSelectDelayMs);
    EXPECT_EQ(groupOf(child)["rev"]["maxIvl"], 100);
    EXPECT_EQ(valueOf(page->row("memoType")), u("突击记忆模式"));
    EXPECT_EQ(changes, 1);

    // A plan matching no preset is shown untranslated and marks no row of the sheet.
    editDocument("dconf", [&](Json& d) {
        const Json conf = deckEntry(child)["conf"];
        d[conf.dump()]["rev"]["maxIvl"] = 101;
    });
    page->state().refreshStates();
    EXPECT_EQ(valueOf(page->row("memoType")), u("自定义记忆模式"));

    page->row("queueOrder")->click();
    menu = window->routeStack()->top()->findChild<QVChoiceMenuWidget*>();
    ASSERT_TRUE(menu);
    menu->choose(1);
    timers.fire(QVChoiceMenuWidget::kSelectDelayMs);
    EXPECT_EQ(valueOf(page->row("queueOrder")), u("复习卡优先学习"));
    auto conf = ColRowOwner::decode(*owner->reload(), QStringLiteral("conf"));
    EXPECT_EQ((*conf)["newSpread"], 1);
    EXPECT_EQ(changes, 2);
}

TEST_F(DeckOptionsScreen, LimitDialogStoresWholeNumbersAcrossTheSubtreeAndRefusesTheRest)
{
    editDocument("dconf", [&](Json& d) {
        const Json conf = deckEntry(parent)["conf"];
        d[conf.dump()]["new"]["delays"] = {3, 30};
    });
    ASSERT_TRUE(app->colRowOwner()->reload().ok());
    auto* page = openSettings(parent);

    page->row("newLimit")->click();
    ConfirmRoute* dialog = topDialog();
    ASSERT_TRUE(dialog);
    auto* field = dialog->card()->findChild<QLineEdit*>("numberField");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), u("20"));
    EXPECT_EQ(field->placeholderText(), u("请输入名称"));
    field->setText(u("abc"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(topDialog(), dialog) << "Enter does not confirm";
    dialog->confirmButton()->click();
    EXPECT_EQ(notices.toasts, QStringList{u("请输入数字")});
    EXPECT_EQ(groupOf(parent)["new"]["perDay"], 20);
    EXPECT_EQ(changes, 0);

    page->row("revLimit")->click();
    dialog = topDialog();
    ASSERT_TRUE(dialog);
    dialog->card()->findChild<QLineEdit*>("numberField")->setText(u(" 30 "));
    dialog->confirmButton()->click();
    EXPECT_EQ(groupOf(parent)["rev"]["perDay"], 30);
    EXPECT_EQ(groupOf(child)["rev"]["perDay"], 30);
    EXPECT_EQ(groupOf(child)["new"]["delays"].dump(), "[3,30]");
    EXPECT_EQ(valueOf(page->row("revLimit")), u("30"));
    EXPECT_EQ(changes, 1);
}

TEST_F(DeckOptionsScreen, PauseAndResumeAskFirstAndSaySo)
{
    auto* page = openSettings(parent);
    page->row("pause")->click();
    ConfirmRoute* dialog = topDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->confirmButton()->text(), u("确认暂停"));
    dialog->confirmButton()->click();
    for (qint64 id : {parent, child}) {
        EXPECT_EQ(groupOf(id)["new"]["perDay"], 0);
        EXPECT_EQ(groupOf(id)["rev"]["perDay"], 0);
    }
    EXPECT_EQ(titleOf(page->row("pause")), u("恢复学习"));
    EXPECT_EQ(notices.toasts.last(), u("暂停成功"));

    page->row("pause")->click();
    dialog = topDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->confirmButton()->text(), u("确认恢复"));
    dialog->confirmButton()->click();
    EXPECT_EQ(groupOf(child)["new"]["perDay"], 20);
    EXPECT_EQ(groupOf(child)["rev"]["perDay"], 200);
    EXPECT_EQ(titleOf(page->row("pause")), u("暂停学习"));
    EXPECT_EQ(notices.toasts.last(), u("恢复成功"));
    EXPECT_EQ(changes, 2);
}

TEST_F(AdvancedOptionsScreen, RowsEditThroughTheirDialogsAndTheSwitch)
{
    auto* page = new QVDeckMoreSettingWidget(deckEntry(parent));
    app->routerPush(nullptr, page);
    QCoreApplication::processEvents();
    const char* fresh[] = {"1 10", "1", "4", "250", "365", "130", "100", "10", "0", "1", "", "8"};
    for (int row = 1; row <= 12; ++row) {
        if (row == 11) continue;
        SCOPED_TRACE(row);
        EXPECT_EQ(page->row(row)->findChild<QLabel*>("value")->text(), u(fresh[row - 1]));
    }
    EXPECT_FALSE(page->leechSwitch()->isChecked());

    page->row(9)->click();
    ConfirmRoute* dialog = topDialog();
    ASSERT_TRUE(dialog);
    auto* field = dialog->card()->findChild<QLineEdit*>("numberField");
    EXPECT_EQ(field->text(), u("0"));
    EXPECT_EQ(field->placeholderText(), u("新间隔"));
    field->setText(u("50"));
    dialog->confirmButton()->click();
    EXPECT_EQ(groupOf(parent)["lapse"]["mult"].dump(), "0.5");
    EXPECT_EQ(page->row(9)->findChild<QLabel*>("value")->text(), u("50"));

    // Cancel and a text that does not parse store nothing and say nothing.
    const Json before = groupOf(parent);
    page->row(5)->click();
    topDialog()->card()->findChild<QLineEdit*>("numberField")->setText(u("99"));
    topDialog()->cancelButton()->click();
    page->row(5)->click();
    topDialog()->card()->findChild<QLineEdit*>("numberField")->setText(u("9 9"));
    topDialog()->confirmButton()->click();
    EXPECT_EQ(groupOf(parent), before);
    EXPECT_TRUE(notices.toasts.isEmpty());

    page->leechSwitch()->click();
    EXPECT_EQ(groupOf(parent)["lapse"]["leechAction"], 1);
    EXPECT_TRUE(page->leechSwitch()->isChecked());
}

} // namespace
