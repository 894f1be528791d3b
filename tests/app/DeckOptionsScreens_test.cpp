// The deck settings and advanced options screens over the application's window: the rows they show,
// their dialogs and sheets, and what a confirmed edit stores.

#include "App.h"
#include "AppOverCollectionFixture.h"
#include "CollectionFixture.h"
#include "ManualTimers.h"
#include "MyApp.h"
#include "QtPrinters.h"
#include "RealClick.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/TimeUtil.h"
#include "component/ConfirmRoute.h"
#include "component/QVChoiceMenuWidget.h"
#include "component/RouteStack.h"
#include "page/deck/QVDeckDetailSettingWidget.h"
#include "page/deck/QVDeckDetailSettingWidgetState.h"
#include "page/deck/QVDeckMoreSettingWidget.h"
#include "page/deck/QVDeckMoreSettingWidgetState.h"
#include "page/edit/QVSelectDecksWidget.h"
#include "page/edit/QVSelectModelWidget.h"
#include "page/edit/QVSelectModelWidgetState.h"
#include "service/DeckEntries.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Builds a deck with one subdeck, opens a screen on one of them and edits it through its rows. An
// edit is judged by what is stored in the collection, by the text the row then shows, and by
// toasts or the change counter. Dialogs and sheets are found on top of the route stack, so asking
// for the top dialog after a tap tells whether it closed, stayed or never opened. Choice sheets
// act on a timer that the tests fire by hand. The aliases of this fixture give the groups of tests
// their own suite names over the same set-up.
class OptionsScreenFixture : public AppOverCollectionFixture
{
protected:
    void SetUp() override
    {
        AppOverCollectionFixture::SetUp();
        parent = addDeck("Words");
        child = addDeck("Words::Verbs");
        // The decks were just added to the collection, so its row is read again before a screen is
        // opened on them.
        ASSERT_TRUE(app->colRowOwner()->reload().ok());
    }

    QVDeckDetailSettingWidget* openSettings(qint64 deckId)
    {
        auto model = decks->todayDeckInfoMap(deckEntry(deckId));
        EXPECT_TRUE(model.ok());
        // The callback captures the fixture and counts the edits the page reports. It holds no
        // pointer to the page, so it still works for an edit that closes the page first.
        auto* page = new QVDeckDetailSettingWidget(deckEntry(deckId), *model, [this] { ++changes; });
        app->routerPush(nullptr, page);
        QCoreApplication::processEvents();
        return page;
    }

    static QString valueOf(QPushButton* row) { return row->findChild<QLabel*>("value")->text(); }
    // Takes the first label found in the row, so it relies on the title coming before the value
    // label.
    static QString titleOf(QPushButton* row) { return row->findChild<QLabel*>()->text(); }

    // Null when the top route is not a ConfirmRoute or there is no route, so it serves both to
    // fetch a dialog and to show that none is open.
    ConfirmRoute* topDialog() const { return qobject_cast<ConfirmRoute*>(window->routeStack()->top()); }
    // Gives an empty string when nothing was said, so a missing toast fails its comparison without
    // reading an empty list.
    QString lastToast() const { return notices.toasts.isEmpty() ? QString() : notices.toasts.last(); }
    // Looks for a label whose whole text matches; a label that merely contains the text does not
    // count.
    static bool showsText(QWidget* route, const QString& text)
    {
        const auto labels = route->findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(), [&](QLabel* label) { return label->text() == text; });
    }

    // Follows the deck's conf id to its options group. Group keys are strings while the id may be
    // a number or a string: dump() turns the number 1 into the key 1, but would wrap a string in
    // quotes, so a string is used as it is. The document is fetched on each call, so the result
    // shows what is stored now.
    Json groupOf(qint64 deckId)
    {
        const Json conf = deckEntry(deckId)["conf"];
        return dconfDocument()[conf.is_string() ? conf.get<std::string>() : conf.dump()];
    }

    qint64 parent = 0;
    qint64 child = 0;
    // Counts callbacks across all the pages a test opens. Refused and cancelled edits must leave
    // it alone.
    int changes = 0;
};

using DeckOptionsScreen = OptionsScreenFixture;
using RealClickNumberField = OptionsScreenFixture;
using AdvancedOptionsScreen = OptionsScreenFixture;
using DeckMaintenanceScreen = OptionsScreenFixture;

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
    // The sheet is the content of the top route, so it is searched for there and not under the
    // page.
    auto* menu = window->routeStack()->top()->findChild<QVChoiceMenuWidget*>();
    ASSERT_TRUE(menu);
    // The sheet opens with the deck's current plan marked.
    EXPECT_EQ(menu->markedIndex(), 0);
    menu->choose(2);
    // The choice takes effect when this timer runs, so the checks below would still see the old
    // plan without it.
    timers.fire(QVChoiceMenuWidget::kSelectDelayMs);
    EXPECT_EQ(groupOf(child)["rev"]["maxIvl"], 100);
    EXPECT_EQ(valueOf(page->row("memoType")), u("突击记忆模式"));
    EXPECT_EQ(changes, 1);

    // A plan matching no preset is shown untranslated and marks no row of the sheet.
    editDocument("dconf", [&](Json& d) {
        const Json conf = deckEntry(child)["conf"];
        // One more than the 100 the preset stored, which is enough for the plan to match no
        // preset.
        d[conf.dump()]["rev"]["maxIvl"] = 101;
    });
    // The document was edited behind the page's back, so the page has to be told to read it again.
    page->state().refreshStates();
    EXPECT_EQ(valueOf(page->row("memoType")), u("自定义记忆模式"));

    page->row("queueOrder")->click();
    // The first sheet has closed, so the pointer must be fetched again from the new top route.
    menu = window->routeStack()->top()->findChild<QVChoiceMenuWidget*>();
    ASSERT_TRUE(menu);
    menu->choose(1);
    timers.fire(QVChoiceMenuWidget::kSelectDelayMs);
    EXPECT_EQ(valueOf(page->row("queueOrder")), u("复习卡优先学习"));
    // The queue order is kept in the collection's own conf column and not in the deck's group, so
    // the row is reloaded and that column decoded.
    auto conf = ColRowOwner::decode(*owner->reload(), QStringLiteral("conf"));
    EXPECT_EQ((*conf)["newSpread"], 1);
    // Two sheet choices, two callbacks; the direct edit in between does not count.
    EXPECT_EQ(changes, 2);
}

TEST_F(RealClickNumberField, TheFieldFillsItsBoxAndAClickAnywhereInTheDialogKeepsIt)
{
    auto* page = openSettings(parent);
    page->row("newLimit")->click();
    ConfirmRoute* dialog = topDialog();
    ASSERT_TRUE(dialog);
    auto* field = dialog->card()->findChild<QLineEdit*>("numberField");
    ASSERT_TRUE(field);
    auto* box = dialog->card()->findChild<QWidget*>("confirmInputBox");
    ASSERT_TRUE(box);
    // The dialog slides in first.
    ASSERT_TRUE(waitFor([&] { return widgetAtCentreOf(field) == field; }));
    // The field may be narrower than the box by 12 pixels on each side and 2 more: a box 260 wide
    // needs a field of at least 234.
    EXPECT_GE(field->width(), box->width() - 2 * 12 - 2) << "the field covers its light box";

    // The right half of the box, its far right end, then the card around it: each leaves the dialog.
    const QPoint rightHalf(box->width() * 3 / 4, box->height() / 2);
    // In a box 260 wide the two points lie at x 195 and x 246.
    const QPoint farRight(box->width() - 14, box->height() / 2);
    for (const QPoint at : {rightHalf, farRight}) {
        // widgetAt() takes screen coordinates, hence the mapping. It tells which widget the click
        // is about to reach.
        EXPECT_EQ(QApplication::widgetAt(box->mapToGlobal(at)), field) << "the click lands in the field";
        realClickAt(box, at);
        EXPECT_EQ(topDialog(), dialog) << "a click at x " << at.x() << " of " << box->width() << " closed it";
    }
    // The box's own rim is the dialog's too.
    realClickAt(box, QPoint(box->width() - 3, box->height() / 2));
    EXPECT_EQ(topDialog(), dialog);
    EXPECT_TRUE(field->hasFocus());
    realClickAt(dialog->card(), QPoint(dialog->card()->width() / 2, 10));
    realClickAt(dialog->card(), QPoint(dialog->card()->width() / 2, dialog->card()->height() - 30));
    // The test stops here if the dialog has gone, since the lines below use its field and its
    // button.
    ASSERT_EQ(topDialog(), dialog) << "a click on the card closed it";

    // The keys stay with the field, and the value typed is kept.
    EXPECT_EQ(QApplication::focusWidget(), field);
    // The field still holds the old limit, and selecting it makes the typed digits replace it
    // instead of joining it.
    field->selectAll();
    // The keys go to whatever has the focus, as they would for a user, so a click that had moved
    // the focus would show up here.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("35"));
    realClick(dialog->confirmButton());
    EXPECT_NE(topDialog(), dialog);
    EXPECT_EQ(groupOf(parent)["new"]["perDay"], 35);
}

// Escape leaves a number dialog whatever was clicked inside it first: the field, its box, or the card.
TEST_F(RealClickNumberField, EscapeClosesTheDialogAfterAClickInsideItAndKeepsTheValue)
{
    auto* page = openSettings(parent);
    const Json before = groupOf(parent)["new"]["perDay"];
    // One click per kind of place inside the dialog. The loop opens a new dialog for each, so the
    // cases do not affect one another.
    const auto clickAt = std::vector<std::function<void(ConfirmRoute*)>>{
        [](ConfirmRoute* dialog) { realClick(dialog->card()->findChild<QLineEdit*>("numberField")); },
        [](ConfirmRoute* dialog) {
            auto* box = dialog->card()->findChild<QWidget*>("confirmInputBox");
            realClickAt(box, QPoint(box->width() - 3, box->height() / 2));
        },
        [](ConfirmRoute* dialog) { realClickAt(dialog->card(), QPoint(dialog->card()->width() / 2, 10)); },
    };
    for (size_t i = 0; i < clickAt.size(); ++i) {
        SCOPED_TRACE(i);
        page->row("newLimit")->click();
        ConfirmRoute* dialog = topDialog();
        ASSERT_TRUE(dialog);
        auto* field = dialog->card()->findChild<QLineEdit*>("numberField");
        // As above, the dialog must have finished sliding in before a click is aimed by position.
        ASSERT_TRUE(waitFor([&] { return widgetAtCentreOf(field) == field; }));
        clickAt[i](dialog);
        ASSERT_EQ(topDialog(), dialog);
        // A valid limit that differs from the stored one, so an Escape that saved it would be
        // noticed.
        field->setText(QStringLiteral("7"));
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        // Sent to the focused widget and not to the field, because where the focus sits after the
        // click is what the test is about.
        QTest::keyClick(focused, Qt::Key_Escape);
        settle();
        EXPECT_NE(topDialog(), dialog) << "Escape left the dialog open";
        EXPECT_EQ(groupOf(parent)["new"]["perDay"], before) << "Escape saved the value";
    }
}

TEST_F(DeckOptionsScreen, LimitDialogStoresWholeNumbersAcrossTheSubtreeAndRefusesTheRest)
{
    editDocument("dconf", [&](Json& d) {
        const Json conf = deckEntry(parent)["conf"];
        // Sets learning steps of its own in the parent's group, so that they can be recognised on
        // the child further down.
        d[conf.dump()]["new"]["delays"] = {3, 30};
    });
    // The document was changed directly, so the row is read again before the page is built from
    // it.
    ASSERT_TRUE(app->colRowOwner()->reload().ok());
    auto* page = openSettings(parent);

    page->row("newLimit")->click();
    ConfirmRoute* dialog = topDialog();
    ASSERT_TRUE(dialog);
    auto* field = dialog->card()->findChild<QLineEdit*>("numberField");
    ASSERT_TRUE(field);
    // The dialog opens with the current limit filled in.
    EXPECT_EQ(field->text(), u("20"));
    EXPECT_EQ(field->placeholderText(), u("请输入名称"));
    field->setText(u("abc"));
    QTest::keyClick(field, Qt::Key_Return);
    // The whole list of toasts is compared, so the refusal must speak exactly once.
    EXPECT_EQ(notices.toasts, QStringList{u("请输入数字")});
    EXPECT_EQ(groupOf(parent)["new"]["perDay"], 20);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(topDialog(), dialog) << "a refused text keeps its dialog";
    // The refused dialog is still open and has to be cancelled before another row's dialog can be
    // the top one.
    dialog->cancelButton()->click();

    page->row("revLimit")->click();
    dialog = topDialog();
    ASSERT_TRUE(dialog);
    field = dialog->card()->findChild<QLineEdit*>("numberField");
    // Spaces around the number are accepted and the stored limit is plain 30.
    field->setText(u(" 30 "));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_NE(topDialog(), dialog) << "Return confirms the one-line field's dialog";
    EXPECT_EQ(groupOf(parent)["rev"]["perDay"], 30);
    EXPECT_EQ(groupOf(child)["rev"]["perDay"], 30);
    // After an edit made on the parent, the child's group has the parent's new limit together with
    // the steps set at the start.
    EXPECT_EQ(groupOf(child)["new"]["delays"].dump(), "[3,30]");
    EXPECT_EQ(valueOf(page->row("revLimit")), u("30"));
    // One stored edit so far; the refused text and the cancel reported nothing.
    EXPECT_EQ(changes, 1);

    // Below 0 is refused with the dialog left open; 0 is a limit (pause relies on it).
    page->row("newLimit")->click();
    dialog = topDialog();
    ASSERT_TRUE(dialog);
    field = dialog->card()->findChild<QLineEdit*>("numberField");
    field->setText(u("-5"));
    dialog->confirmButton()->click();
    EXPECT_EQ(topDialog(), dialog);
    // A number out of range gets a different message from a text that is no number at all.
    EXPECT_EQ(notices.toasts.last(), u("请输入有效的数值"));
    EXPECT_EQ(groupOf(parent)["new"]["perDay"], 20);
    // The same dialog takes the corrected value, so a refusal does not force the user to start
    // over.
    field->setText(u("0"));
    dialog->confirmButton()->click();
    EXPECT_NE(topDialog(), dialog);
    EXPECT_EQ(groupOf(parent)["new"]["perDay"], 0);
}

TEST_F(DeckOptionsScreen, PauseAndResumeAskFirstAndSaySo)
{
    auto* page = openSettings(parent);
    page->row("pause")->click();
    ConfirmRoute* dialog = topDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->confirmButton()->text(), u("确认暂停"));
    dialog->confirmButton()->click();
    // Pausing works by setting both daily limits to 0, on the deck and on its subdeck.
    for (qint64 id : {parent, child}) {
        EXPECT_EQ(groupOf(id)["new"]["perDay"], 0);
        EXPECT_EQ(groupOf(id)["rev"]["perDay"], 0);
    }
    // One row serves both directions, and its title names what the next tap will do.
    EXPECT_EQ(titleOf(page->row("pause")), u("恢复学习"));
    EXPECT_EQ(notices.toasts.last(), u("暂停成功"));

    page->row("pause")->click();
    dialog = topDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->confirmButton()->text(), u("确认恢复"));
    dialog->confirmButton()->click();
    // Resuming brings back the 20 and 200 that applied before the pause.
    EXPECT_EQ(groupOf(child)["new"]["perDay"], 20);
    EXPECT_EQ(groupOf(child)["rev"]["perDay"], 200);
    EXPECT_EQ(titleOf(page->row("pause")), u("暂停学习"));
    EXPECT_EQ(notices.toasts.last(), u("恢复成功"));
    // One callback for the pause and one for the resume.
    EXPECT_EQ(changes, 2);
}

TEST_F(AdvancedOptionsScreen, RowsEditThroughTheirDialogsAndTheSwitch)
{
    auto* page = new QVDeckMoreSettingWidget(deckEntry(parent));
    app->routerPush(nullptr, page);
    QCoreApplication::processEvents();
    // Rows are numbered from 1, so row n is compared with entry n - 1: row 12 reads the last
    // entry, "8". The empty entry keeps the place of row 11, which the loop skips.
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
    // The dialog takes a percentage and the group keeps a fraction: 50 is stored as 0.5 and shown
    // as 50 again.
    EXPECT_EQ(groupOf(parent)["lapse"]["mult"].dump(), "0.5");
    EXPECT_EQ(page->row(9)->findChild<QLabel*>("value")->text(), u("50"));

    // Cancel stores nothing and says nothing; a text that does not parse stores nothing and says so.
    const Json before = groupOf(parent);
    page->row(5)->click();
    topDialog()->card()->findChild<QLineEdit*>("numberField")->setText(u("99"));
    topDialog()->cancelButton()->click();
    page->row(5)->click();
    // A space inside the number is refused, unlike the spaces around one in the limit dialog.
    topDialog()->card()->findChild<QLineEdit*>("numberField")->setText(u("9 9"));
    topDialog()->confirmButton()->click();
    EXPECT_EQ(groupOf(parent), before);
    // Exactly one toast for the two attempts, so it belongs to the refused text and not to the
    // cancel.
    EXPECT_EQ(notices.toasts, QStringList{u("请输入有效的数值")});

    // A refused value keeps its dialog open for another try.
    page->row(1)->click();
    dialog = topDialog();
    // The list of steps may not be left empty.
    dialog->card()->findChild<QLineEdit*>("numberField")->setText(u(""));
    dialog->confirmButton()->click();
    EXPECT_EQ(topDialog(), dialog);
    // Steps are typed with spaces between them and stored as an array of numbers.
    dialog->card()->findChild<QLineEdit*>("numberField")->setText(u("2 20"));
    dialog->confirmButton()->click();
    EXPECT_NE(topDialog(), dialog);
    EXPECT_EQ(groupOf(parent)["new"]["delays"].dump(), "[2,20]");

    page->leechSwitch()->click();
    // Turning the switch on stores 1, and the switch was off when the page opened.
    EXPECT_EQ(groupOf(parent)["lapse"]["leechAction"], 1);
    EXPECT_TRUE(page->leechSwitch()->isChecked());
}

TEST_F(DeckMaintenanceScreen, RenameAndSubDeckFollowTheNewNameAndRefusalsKeepIt)
{
    auto* page = openSettings(parent);
    page->row("rename")->click();
    ConfirmRoute* dialog = topDialog();
    ASSERT_TRUE(dialog);
    // Names are edited in a multi-line editor, so it is looked up as QPlainTextEdit and not as
    // QLineEdit.
    auto* field = dialog->card()->findChild<QPlainTextEdit*>("nameField");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->toPlainText(), u("Words"));
    field->setPlainText(u("Lexicon"));
    dialog->confirmButton()->click();
    EXPECT_EQ(page->findChild<QLabel*>("subtitle")->text(), u("Lexicon"));
    // Subdecks carry the parent's name in their own, so the rename must reach them: "Words::Verbs"
    // becomes "Lexicon::Verbs".
    EXPECT_EQ(DeckEntries::nameOf(deckEntry(child)), u("Lexicon::Verbs"));
    EXPECT_EQ(changes, 1);

    // The same name again: the service's refusal, and the screen keeps its deck.
    page->row("rename")->click();
    // Confirms the name that was filled in, without touching it.
    topDialog()->confirmButton()->click();
    EXPECT_EQ(lastToast(), u("有同名记忆库了"));
    EXPECT_EQ(page->findChild<QLabel*>("subtitle")->text(), u("Lexicon"));

    page->row("subDeck")->click();
    dialog = topDialog();
    ASSERT_TRUE(dialog);
    // The page has taken over the new name, since the subdeck dialog names "Lexicon" as the
    // parent.
    EXPECT_EQ(dialog->card()->findChild<QLabel*>("parentLine")->text(), u("上级记忆库：Lexicon"));
    auto* name = dialog->card()->findChild<QPlainTextEdit*>("nameField");
    name->setPlainText(u("Nouns"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(lastToast(), u("创建成功")) << "Return confirms instead of breaking the name's line";
    // The quotes on both sides make this a search for the full name, so a longer one starting the
    // same way would not match.
    EXPECT_TRUE(decksDocument().dump().find("\"Lexicon::Nouns\"") != std::string::npos);

    page->row("subDeck")->click();
    // A name made of spaces alone counts as no name.
    topDialog()->card()->findChild<QPlainTextEdit*>("nameField")->setPlainText(u("   "));
    topDialog()->confirmButton()->click();
    EXPECT_EQ(lastToast(), u("创建失败"));
    // The rename and the one subdeck created; the two refusals add nothing.
    EXPECT_EQ(changes, 2);
}

TEST_F(DeckMaintenanceScreen, MoveAndCopyCheckTheChosenDeckBeforeAsking)
{
    const qint64 target = addDeck("Target");
    // This deck was added after SetUp had reloaded the collection, so it needs a reload of its
    // own.
    ASSERT_TRUE(app->colRowOwner()->reload().ok());
    auto* page = openSettings(parent);
    // Taps a row, chooses a deck in the picker and lets the events run, after which either a
    // confirmation is on top or a refusal has been said. A failed ASSERT inside leaves the lambda
    // but not the test.
    auto pick = [&](const char* row, qint64 deck) {
        page->row(row)->click();
        auto* picker = routes().top() ? routes().top()->findChild<QVSelectDecksWidget*>() : nullptr;
        ASSERT_TRUE(picker);
        picker->choose(deckEntry(deck));
        QCoreApplication::processEvents();
    };

    // The child lies below the deck being moved, so the deck would end up inside itself.
    pick("move", child);
    EXPECT_EQ(lastToast(), u("请不要移动记忆库到自己或自己的子目录中"));
    EXPECT_FALSE(topDialog()) << "a refusal asks nothing";

    pick("move", target);
    ConfirmRoute* dialog = topDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(showsText(dialog, u("确定要将当前记忆库移动到：Target")));
    dialog->confirmButton()->click();
    EXPECT_EQ(lastToast(), u("移动成功，请在首页刷新查看～"));
    // The move takes the subtree along: "Words::Verbs" becomes "Target::Words::Verbs".
    EXPECT_EQ(DeckEntries::nameOf(deckEntry(child)), u("Target::Words::Verbs"));
    EXPECT_EQ(page->findChild<QLabel*>("subtitle")->text(), u("Target::Words"));

    // The deck already sits under the target: refused before asking, nothing written.
    const std::string before = decksDocument().dump();
    pick("copy", target);
    EXPECT_EQ(lastToast(), u("目标记忆库下已有同名记忆库"));
    EXPECT_FALSE(topDialog());
    // The whole document is compared, so not even a partial copy may have been written.
    EXPECT_EQ(decksDocument().dump(), before);

    // Deck 1 is Default, as the copied names below show, and it has no "Words" under it yet.
    pick("copy", 1);
    dialog = topDialog();
    ASSERT_TRUE(dialog);
    dialog->confirmButton()->click();
    EXPECT_EQ(lastToast(), u("复制成功，请在首页刷新查看～"));
    const std::string after = decksDocument().dump();
    // The subdeck is looked for because its presence shows that the copy took the subtree and not
    // just the chosen deck.
    EXPECT_NE(after.find("\"Default::Words::Verbs\""), std::string::npos);
    EXPECT_NE(after.find("\"Target::Words::Verbs\""), std::string::npos) << "the source stays";
}

TEST_F(DeckMaintenanceScreen, ResetAndNoteTypeChangeCloseTheScreenFirst)
{
    // The card already has a type and an interval, so a reset has something to clear. It sits in
    // the subdeck while the reset is started from the parent.
    const qint64 card = addCard({.did = child, .queue = 2, .type = 2, .due = 5, .ivl = 10});
    addReview(card);
    ASSERT_TRUE(app->colRowOwner()->reload().ok());
    // QPointer turns null when the page is destroyed, which is how the test sees that the screen
    // closed.
    QPointer<QVDeckDetailSettingWidget> page = openSettings(parent);

    page->row("reset")->click();
    ConfirmRoute* dialog = topDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->confirmButton()->text(), u("确认重置"));
    dialog->confirmButton()->click();
    // An ordinary processEvents() may leave deferred deletions waiting. Sending them explicitly
    // destroys the closed page now, so the check below can rely on it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(page) << "the deck page shows again";
    EXPECT_EQ(stored(card).value("type").toInt(), 0);
    EXPECT_EQ(stored(card).value("ivl").toInt(), 0);
    EXPECT_EQ(db->count("revlog", {}).value(), 1) << "the review log stays";
    EXPECT_EQ(changes, 1);

    // The reset closed the first page, so the next action needs a new one.
    page = openSettings(parent);
    page->row("changeNoteType")->click();
    dialog = topDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->confirmButton()->text(), u("确认修改"));
    dialog->confirmButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(page);
    // The picker opens after the settings page has gone, so it is looked for under the top route.
    auto* picker = routes().top() ? routes().top()->findChild<QVSelectModelWidget*>() : nullptr;
    ASSERT_TRUE(picker) << "the note type picker opens over the deck page";
    const QList<Json>& types = picker->state()->officialModels();
    ASSERT_GE(types.size(), 2);
    // Copied out of the list, because the reference points into the picker's state and the picker
    // may be gone after the choice.
    const Json chosen = types.at(1);
    const QString noteWhere = QStringLiteral("id = %1").arg(stored(card).value("nid").toLongLong());
    // Read before the change, to show that the note's content outlives its change of type.
    const QString fieldsBefore = db->queryOne(u("notes"), noteWhere)->value().value("flds").toString();
    picker->choose(chosen);
    QCoreApplication::processEvents();
    // The note is queried again, since the earlier result describes the time before the change.
    const Row note = db->queryOne(u("notes"), noteWhere)->value();
    EXPECT_EQ(note.value("mid").toLongLong(), DeckEntries::idOf(chosen));
    EXPECT_EQ(note.value("flds").toString(), fieldsBefore);
    EXPECT_EQ(lastToast(), u("操作成功"));
    EXPECT_EQ(changes, 2);
}

TEST_F(DeckMaintenanceScreen, DeleteRefusesTheLastTopDeckAndOtherwiseEndsOnTheFirstPage)
{
    auto* page = openSettings(parent);
    page->row("delete")->click();
    ConfirmRoute* dialog = topDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->confirmButton()->text(), u("确认删除"));
    dialog->confirmButton()->click();
    QCoreApplication::processEvents();
    // With no route on the stack, the application is on its first page.
    EXPECT_FALSE(routes().top()) << "back on the first page";
    // The pattern has an opening quote but no closing one, so it would match "Words" as well as
    // "Words::Verbs". Finding nothing shows that both are gone.
    EXPECT_EQ(decksDocument().dump().find("\"Words"), std::string::npos);
    EXPECT_EQ(changes, 1);

    // Default is now the only top-level deck.
    page = openSettings(1);
    page->row("delete")->click();
    EXPECT_EQ(lastToast(), u("请至少保留一个记忆库"));
    // The refusal comes before the question, so no confirmation may open.
    EXPECT_FALSE(topDialog());
    ASSERT_TRUE(routes().top());
    EXPECT_TRUE(routes().top()->findChild<QVDeckDetailSettingWidget*>()) << "the screen stays";
}

} // namespace
