// The home deck list through its state and widget: batched loads, the colour filter, the order, the
// pending sync, overlapping loads, opened files, deletion, the sync hand-off, the import sheet and the
// banner.

#include "AppCallbacks.h"
#include "AppTranslator.h"
#include "HomeFixture.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/UserInfoSingleton.h"
#include "component/ConfirmRoute.h"
#include "component/ImportDialog.h"
#include "component/SwipeRow.h"
#include "page/deck/QVDeckDetailWidget.h"
#include "page/home/Morvane_HomeWidget.h"
#include "page/home/Morvane_HomeWidgetState.h"
#include "page/home/QVCreatDeckWidget.h"
#include "page/home/QVHomeDeckCellWidget.h"
#include "page/home/QVSyncBtnWidget.h"
#include "page/home/QVSynchProcessWidget.h"
#include "page/home/import/QVAICreatCardsWidget.h"
#include "page/home/import/QVExcelImportWidget.h"
#include "page/home/import/QVImageImportWidget.h"
#include "page/home/import/QVOPMLCreatWidget.h"
#include "page/home/import/QVPDFImportWidget.h"
#include "page/home/import/QVTextImportWidget.h"
#include "page/home/import/QVWordViewWidget.h"
#include "page/search/QVDeckSeachWidget.h"
#include "service/DeckEntries.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

// Fixture for the tests of the home list. A test either drives a bare Morvane_HomeWidgetState
// through loadDecks and finishBatches, or mounts the whole widget with showHome. Rows come first
// and figures follow in batches, so a test has to finish the batches before it reads totals or
// counts.
class HomeDeckList : public HomeFixture
{
protected:
    // Reads the names in the order of deckModels, so one comparison with a QStringList checks both
    // which decks passed the filter and how they were sorted.
    QStringList shownNames(const Morvane_HomeWidgetState& state) const
    {
        QStringList names;
        for (const DecksModel& m : state.deckModels())
            names.append(DeckEntries::nameOf(m.deckMap));
        return names;
    }
    // The list as the window's root, its first load drawn.
    Morvane_HomeWidget* showHome()
    {
        auto* home = new Morvane_HomeWidget;
        window->setHome(home);
        // Showing the list starts its load. The batches are finished next, and the second settle
        // lets the widget take in what they brought before a test looks at it.
        settle();
        finishBatches();
        settle();
        return home;
    }
    // Sends an event over the shared bus and settles, so that work the listeners put off has run
    // when the next expectation reads the state.
    void fire(const EventFn& event)
    {
        EventBusUtils::getInstance().fire(event);
        settle();
    }
};

// The load has two stages: loadDecks lists all rows before it returns, and the figures come later
// in batches. batchLoaded carries the running count of finished rows, not the size of the batch,
// so seven decks give 3, 6 and 7, the last batch holding one row.
TEST_F(HomeDeckList, SevenDecksAreListedAtOnceThenCountedThreeAtATimeWithARedrawAfterEachBatch)
{
    // The seven include the Default deck, which is why the list holds 7 rows and not 8.
    topDecksUpTo(7);
    Morvane_HomeWidgetState state;
    QList<qsizetype> listed;
    QList<qsizetype> redraws;
    // Both signals are connected before loadDecks because rowsListed is emitted inside that call;
    // a later connection would miss it.
    QObject::connect(&state, &Morvane_HomeWidgetState::rowsListed, &state,
                     [&](qsizetype rows) { listed.append(rows); });
    QObject::connect(&state, &Morvane_HomeWidgetState::batchLoaded, &state,
                     [&](qsizetype counted) { redraws.append(counted); });
    state.loadDecks();
    EXPECT_EQ(listed, (QList<qsizetype>{7})) << "every row is drawn before a figure is read";
    EXPECT_EQ(state.deckModels().size(), 7);
    EXPECT_EQ(state.countedRows(), 0);
    EXPECT_TRUE(redraws.isEmpty());
    EXPECT_TRUE(state.loading());
    // Stops after the sums, when just the first batch is in. Going straight to finishBatches would
    // run the load to its end and hide the state with 3 counted rows.
    awaitSums();
    EXPECT_EQ(redraws, (QList<qsizetype>{3})) << "the first batch follows the sums at once";
    finishBatches();
    EXPECT_EQ(redraws, (QList<qsizetype>{3, 6, 7}));
    EXPECT_EQ(state.countedRows(), 7);
    EXPECT_FALSE(state.loading());
    EXPECT_EQ(state.topDecks().size(), 7);
}

// The profile arrives after the first rows are drawn: the publish link of the user's own deck shows on
// that first view, without leaving the home list.
TEST_F(HomeDeckList, ThePublishLinkShowsOnTheFirstViewOnceTheProfileSaysCreator)
{
    const qint64 mine = addDeck("Mine");
    const qint64 other = addDeck("Other");
    // The decks the user made are kept as decimal texts of their ids, so the id is converted
    // before it is listed.
    App::selfCreatList() = QStringList{QString::number(mine)};
    // An empty optional means the profile has not answered yet, which is a third state beside 0
    // and 1.
    UserInfoSingleton::getInstance().isResourceCreator.reset();
    Morvane_HomeWidget* home = showHome();
    // Looks through the cells anew on each call, since a redraw may have replaced them. Null
    // stands for a row without a link and for a missing row alike; the later ASSERT_TRUE on the
    // same deck shows that its row is there.
    const auto linkOf = [&](qint64 id) -> QWidget* {
        for (auto* cell : home->findChildren<QVHomeDeckCellWidget*>())
            if (DeckEntries::idOf(cell->deckModel().deckMap) == id) return cell->publishLink();
        return nullptr;
    };
    EXPECT_FALSE(linkOf(mine)) << "no link before the profile says creator";
    UserInfoSingleton::getInstance().isResourceCreator = 1;
    // Setting the profile field tells nobody about it, so the state's signal is emitted by hand to
    // make the widget build its rows again.
    Q_EMIT home->state().changed();
    settle();
    ASSERT_TRUE(linkOf(mine));
    EXPECT_TRUE(linkOf(mine)->isVisible());
    EXPECT_FALSE(linkOf(other)) << "only the user's own decks";
    // A profile that no longer says creator takes it away again.
    UserInfoSingleton::getInstance().isResourceCreator = 0;
    Q_EMIT home->state().changed();
    settle();
    EXPECT_FALSE(linkOf(mine));
}

TEST_F(HomeDeckList, TheDrawnRowsShowDashesUntilTheirFiguresArrive)
{
    const qint64 deck = addDeck("Words");
    addCard({.did = deck});
    addCard({.did = deck});
    // showHome is not used here because it finishes the batches, and the rows would have their
    // figures before the test could see them without.
    auto* home = new Morvane_HomeWidget;
    window->setHome(home);
    auto cellOf = [&](const QString& name) -> QVHomeDeckCellWidget* {
        for (auto* cell : home->findChildren<QVHomeDeckCellWidget*>()) {
            if (DeckEntries::nameOf(cell->deckModel().deckMap) == name) return cell;
        }
        return nullptr;
    };
    // Nothing has settled since setHome, so this finds the row as it was first drawn.
    QVHomeDeckCellWidget* cell = cellOf("Words");
    ASSERT_NE(cell, nullptr) << "the row is there before its figures";
    EXPECT_FALSE(cell->showsFigures());
    EXPECT_EQ(cell->countsText(), u8("今日新卡：– 待复习：–"));
    // Without figures the bar stands at zero, the same value a deck with no progress has;
    // showsFigures tells the two apart.
    EXPECT_EQ(cell->progress(), 0.0);
    EXPECT_TRUE(home->totalsLabel()->text().contains(u8("–"))) << "no total of rows not counted yet";
    finishBatches();
    settle();
    // The cell is looked up again because the redraw may have put a new one in place of the one
    // found before.
    cell = cellOf("Words");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->showsFigures());
    // Both cards are new, so 2 are due as new and none for review, and the progress reads 0
    // learned of 2.
    EXPECT_EQ(cell->countsText(), u8("今日新卡：2 待复习：0"));
    EXPECT_EQ(cell->progressText(), u8("学习进度：0/2"));
    EXPECT_FALSE(home->totalsLabel()->text().contains(u8("–")));

    // The row made before its figures hands the edit page the model shown now, figures and all.
    ASSERT_EQ(home->rows().size(), 2);
    // Row 0 is Default, so Words is row 1. Action 0 of a row opens the edit page, and action 1
    // asks about deletion.
    home->rows().at(1)->actionButton(0)->click();
    ASSERT_TRUE(routes().top());
    auto* page = qobject_cast<QVCreatDeckWidget*>(routes().top()->content());
    ASSERT_TRUE(page);
    const std::optional<DecksModel>& edited = page->state().deckModel();
    ASSERT_TRUE(edited.has_value());
    EXPECT_EQ(DeckEntries::nameOf(edited->deckMap), u8("Words"));
    EXPECT_EQ(edited->totalCount, 2);
}

// One row of the filter table: the colour chosen, whether the decks have stored colours at all,
// and the names and the total that must come out.
struct FilterCase
{
    // Used as the suffix of the test's name, so it has to be unique in the table and made of
    // letters and digits.
    const char* name;
    // The chosen colour; 0 lists every deck.
    int filter;
    bool withDeckSet;
    QStringList shown;
    // New cards of the shown rows alone; decks the filter hides add nothing.
    qint64 newTotal;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << c.name;
}

class HomeDeckListFilter : public HomeDeckList, public testing::WithParamInterface<FilterCase>
{
};

// The decks differ in how their colour is stored: as text, as a number, as the value kept when
// nothing was chosen, in an entry without colour, and with no entry at all. The filter has to cope
// with each of them.
TEST_P(HomeDeckListFilter, ListsTheDecksOfTheColourAndAddsUpOnlyThem)
{
    const FilterCase& c = GetParam();
    const qint64 text3 = addDeck("Text3");
    const qint64 number3 = addDeck("Number3");
    const qint64 never = addDeck("Never");
    addDeck("NoEntry");
    const qint64 noColour = addDeck("NoColour");
    addCard({.did = text3});
    addCard({.did = text3});
    addCard({.did = number3});
    addCard({.did = never});
    if (c.withDeckSet) {
        // deckSet is one JSON object, keyed by the deck id as decimal text, with a cover and a
        // colour for each deck.
        Json set = Json::object();
        set[std::to_string(text3)] = Json{{"cover", "2"}, {"colorIndex", "3"}};
        set[std::to_string(number3)] = Json{{"cover", ""}, {"colorIndex", 3}};
        set[std::to_string(never)] = Json{{"cover", "10087"}, {"colorIndex", "10086"}};
        set[std::to_string(noColour)] = Json{{"cover", "1"}};
        ASSERT_TRUE(prefs().setString("deckSet", QString::fromStdString(set.dump())).ok());
    }
    // The filter has to be in place before loadDecks, as the load builds the list and its totals
    // from it.
    AppState::instance().homeDeckColorFilter = c.filter;
    Morvane_HomeWidgetState state;
    state.loadDecks();
    finishBatches();
    EXPECT_EQ(shownNames(state), c.shown);
    EXPECT_EQ(state.todayNewTotal(), c.newTotal);
    EXPECT_EQ(state.todayReviewTotal(), 0);
    // An empty list shows another title picture than a filled one, whether the filter emptied it
    // or not.
    EXPECT_EQ(state.listTitlePicture(), c.shown.isEmpty() ? u8("assets/images/home_tuijianlist.png")
                                                          : u8("assets/images/study_content_tips.png"));
}

// With colour 3 the total is 2 cards of Text3 plus 1 of Number3, so 3. Without a filter it is 7:
// the four cards added by the test and three that the fixture's collection already holds. Without
// a deckSet no deck has a colour, so colour 3 lists nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, HomeDeckListFilter,
    testing::Values(FilterCase{"noFilter", 0, true, {"Default", "Text3", "Number3", "Never", "NoEntry", "NoColour"}, 7},
                    FilterCase{"colourWithoutDeckSet", 3, false, {}, 0},
                    FilterCase{"colourAsTextOrNumber", 3, true, {"Text3", "Number3"}, 3},
                    FilterCase{"colourNobodyHas", 5, true, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The preference gives B, A, B. The second B is ignored, and Default and C, which it does not
// name, follow in the order they have without it.
TEST_F(HomeDeckList, SortDeckNamePutsTheListedNamesFirstInTheirOrder)
{
    addDeck("A");
    addDeck("B");
    addDeck("C");
    // A name listed twice keeps its first place.
    ASSERT_TRUE(prefs().setStringList("sortDeckName", {"B", "A", "B"}).ok());
    Morvane_HomeWidgetState state;
    state.loadDecks();
    finishBatches();
    EXPECT_EQ(shownNames(state), (QStringList{"B", "A", "Default", "C"}));
}

// One row of the sync table: the stored flag, the automatic setting and the language going in, the
// label and the start of a sync coming out.
struct PendingSyncCase
{
    const char* name;
    // Empty leaves the preference unwritten, as before any change; false writes it. Neither counts
    // as pending.
    std::optional<bool> syncStates;
    bool autoSync;
    const char* language;
    // Expected text of the label, empty when nothing is pending.
    const char* label;
    bool syncStarted;
};

void PrintTo(const PendingSyncCase& c, std::ostream* os)
{
    *os << c.name;
}

class HomeDeckListPendingSync : public HomeDeckList, public testing::WithParamInterface<PendingSyncCase>
{
};

TEST_P(HomeDeckListPendingSync, MarksThePendingSyncAndStartsItOnlyWhenAutomatic)
{
    const PendingSyncCase& c = GetParam();
    if (c.syncStates) {
        ASSERT_TRUE(prefs().setBool("syncStates", *c.syncStates).ok());
    }
    AppState::instance().autoSyncEnabled = c.autoSync;
    AppState::instance().languageCode = QString::fromLatin1(c.language);
    // A plain object acts as the owner of the start callback, so a start can be counted without
    // building the sync button.
    QObject button;
    int started = 0;
    // Set before loadDecks, because it is the load that notices a pending sync and calls the
    // start.
    AppCallbacks::instance().startSyncCallback.set(&button, [&] { ++started; });
    Morvane_HomeWidgetState state;
    state.loadDecks();
    finishBatches();
    EXPECT_EQ(state.syncLabel(), u8(c.label));
    EXPECT_EQ(started, c.syncStarted ? 1 : 0);
}

// The label depends on the flag and the language, the start on the flag and the automatic setting.
// So pendingAutomatic shows its label and starts as well, while nothingPending starts nothing
// although automatic sync is on.
INSTANTIATE_TEST_SUITE_P(Table, HomeDeckListPendingSync,
                         testing::Values(PendingSyncCase{"nothingPending", std::nullopt, true, "zh", "", false},
                                         PendingSyncCase{"syncedManual", false, false, "zh", "", false},
                                         PendingSyncCase{"pendingManualZh", true, false, "zh", "待同步", false},
                                         PendingSyncCase{"pendingManualEn", true, false, "en", "!", false},
                                         PendingSyncCase{"pendingAutomatic", true, true, "zh", "待同步", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A refresh arrives while an earlier load still has batches to run. What those batches bring must
// neither be added to the new totals nor append rows to the new list.
TEST_F(HomeDeckList, ARefreshDuringALoadNeverMixesTwoListsOrDoublesATotal)
{
    for (qint64 id : topDecksUpTo(7))
        addCard({.did = id});
    Morvane_HomeWidgetState state;
    // initState is needed rather than loadDecks alone, since it also makes the state listen to the
    // bus; without it the refreshDecks event below would go unheard.
    state.initState();
    finishBatches();
    // The total of an undisturbed load serves as the yardstick for the overlapping ones. It is at
    // least 7, one new card for each deck, and more if the collection had cards before.
    const qint64 total = state.todayNewTotal();
    ASSERT_GE(total, 7);

    state.loadDecks();
    ASSERT_TRUE(state.loading());
    fire(EventFn("refreshDecks"));
    // The three loads are the one from initState, the explicit one and the one from the event; the
    // refresh is not dropped because a load is running.
    EXPECT_EQ(state.loadCount(), 3);
    finishBatches();
    EXPECT_EQ(state.deckModels().size(), 7);
    EXPECT_EQ(state.todayNewTotal(), total);
    // A set drops repeated ids, so 7 ids from 7 rows mean that the rows are 7 different decks.
    QSet<qint64> ids;
    for (const DecksModel& m : state.deckModels())
        ids.insert(DeckEntries::idOf(m.deckMap));
    EXPECT_EQ(ids.size(), 7) << "no deck twice";
}

TEST_F(HomeDeckList, AnOpenedFileIsImportedOnceFromItsLocalPath)
{
    Morvane_HomeWidgetState state;
    state.initState();
    finishBatches();
    // The map form of an event carries its name and its data together. The address holds %20, so
    // that a path made by just cutting off the scheme would keep the escape and be wrong.
    const EventFn::Map first{{"name", "openUrl"}, {"urlString", "file:///data/a%20b.apkg"}};
    fire(EventFn(first));
    EXPECT_EQ(state.importDialogsOpened(), 1);
    EXPECT_EQ(state.lastImportPath(), u8("/data/a b.apkg")) << "a file URL is decoded, not cut";
    fire(EventFn(first));
    EXPECT_EQ(state.importDialogsOpened(), 1) << "the same address again opens nothing";
    // An address without a scheme is already a path and is taken as it stands.
    fire(EventFn(EventFn::Map{{"name", "openUrl"}, {"urlString", "/data/c.apkg"}}));
    EXPECT_EQ(state.importDialogsOpened(), 2);
    EXPECT_EQ(state.lastImportPath(), u8("/data/c.apkg"));
    fire(EventFn("someOtherEvent"));
    EXPECT_EQ(state.importDialogsOpened(), 2);
}

// The rule that one deck must remain looks at all top decks and not at the filtered list. Here the
// filter shows Red alone while Default and Plain also exist, so the deletion goes ahead.
TEST_F(HomeDeckList, DeletingTheOnlyShownDeckIsAllowedWhenOthersExist)
{
    const qint64 red = addDeck("Red");
    addDeck("Plain");
    addCard({.did = red});
    Json set = Json::object();
    set[std::to_string(red)] = Json{{"cover", ""}, {"colorIndex", "1"}};
    ASSERT_TRUE(prefs().setString("deckSet", QString::fromStdString(set.dump())).ok());
    AppState::instance().homeDeckColorFilter = 1;
    Morvane_HomeWidgetState state;
    state.loadDecks();
    finishBatches();
    ASSERT_EQ(shownNames(state), QStringList{"Red"});

    // deleteDecks merely opens the question; the deck goes once the confirm button is clicked.
    state.deleteDecks(state.deckModels().first().deckMap);
    auto* confirm = qobject_cast<ConfirmRoute*>(routes().top());
    ASSERT_TRUE(confirm);
    confirm->confirmButton()->click();
    settle();
    finishBatches();
    EXPECT_FALSE(decksDocument().contains(std::to_string(red)));
    // The colour filter is still 1 and Red was the sole deck with that colour, so the list is
    // empty while two top decks remain.
    EXPECT_TRUE(state.deckModels().isEmpty());
    EXPECT_EQ(state.topDecks().size(), 2);
}

TEST_F(HomeDeckList, TheLastDeckIsNeverDeletedAndAFailedDeleteKeepsTheList)
{
    Morvane_HomeWidgetState state;
    state.loadDecks();
    finishBatches();
    ASSERT_EQ(state.topDecks().size(), 1);
    // With Default as the single deck the question is not even opened; a toast gives the reason.
    state.deleteDecks(state.deckModels().first().deckMap);
    EXPECT_EQ(routes().top(), nullptr);
    EXPECT_EQ(notices->toasts, QStringList{u8("请至少保留一个记忆库")});

    const qint64 kept = addDeck("Kept");
    addCard({.did = kept});
    // The trigger makes SQLite abort any deletion of a card. It fires for each row, so Kept needs
    // a card of its own, or the deletion would not run into it.
    ASSERT_TRUE(
        db->execute("CREATE TRIGGER refuse BEFORE DELETE ON cards BEGIN SELECT RAISE(ABORT, 'refused'); END").ok());
    state.loadDecks();
    finishBatches();
    const int loads = state.loadCount();
    state.deleteDecks(state.deckModels().last().deckMap);
    auto* confirm = qobject_cast<ConfirmRoute*>(routes().top());
    ASSERT_TRUE(confirm);
    confirm->confirmButton()->click();
    settle();
    EXPECT_EQ(notices->toasts.last(), u8("数据出错"));
    EXPECT_EQ(state.loadCount(), loads) << "the list stays as it was";
    EXPECT_EQ(shownNames(state), (QStringList{"Default", "Kept"}));
    // The deck's entry has to survive along with its card: a failed deletion must not leave cards
    // behind whose deck is gone.
    EXPECT_TRUE(decksDocument().contains(std::to_string(kept)));
}

// The confirmation's title is one text with the name in place, so each language sets its own question mark.
TEST_F(HomeDeckList, TheDeleteTitleHoldsTheNameWithTheLanguagesQuestionMark)
{
    addDeck("Kept");
    // German puts the name before the verb and Arabic has its own mark, so a title joined from a
    // verb, the name and a question mark could not match all of these.
    const struct
    {
        const char* language;
        const char* title;
    } cases[] = {{"zh", "删除 Kept ?"},
                 {"en", "Delete Kept?"},
                 {"fr", "Supprimer Kept ?"},
                 {"ar", "حذف Kept؟"},
                 {"de", "Kept löschen?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        AppState::instance().languageCode = QString::fromLatin1(c.language);
        // The table is installed before the question is opened, because the title is worded at
        // that moment.
        AppTranslator table(AppState::instance().languageCode);
        QCoreApplication::installTranslator(&table);
        Morvane_HomeWidgetState state;
        state.loadDecks();
        finishBatches();
        state.deleteDecks(state.deckModels().last().deckMap);
        auto* confirm = qobject_cast<ConfirmRoute*>(routes().top());
        ASSERT_TRUE(confirm);
        QStringList texts;
        // Gathers the text of every label on the card, so the check does not depend on which of
        // them holds the title.
        for (const QLabel* label : confirm->card()->findChildren<QLabel*>())
            texts.append(label->text());
        EXPECT_TRUE(texts.contains(u8(c.title))) << texts.join(" | ").toStdString();
        // Cancelling keeps the deck, which the next language needs for its own question.
        confirm->cancelButton()->click();
        settle();
        QCoreApplication::removeTranslator(&table);
    }
    AppState::instance().languageCode.clear();
}

// syncProcessStep runs from 0, idle, to 1 while the dialog syncs, then to 2 for the media, and
// back to 0. The button counts as busy in step 2, and a failure in step 1 leads straight back to
// 0.
TEST_F(HomeDeckList, TheSyncStepsFollowTheDialogAndTheButton)
{
    Morvane_HomeWidget& home = *showHome();
    Morvane_HomeWidgetState& state = home.state();
    ASSERT_TRUE(AppCallbacks::instance().startSyncCallback.isSet()) << "the button offers the start";

    // No service answers here: the dialog's sync fails, it closes and the step goes back to idle.
    home.syncButton()->tap();
    EXPECT_EQ(state.syncProcessStep(), 1);
    ASSERT_TRUE(routes().top());
    EXPECT_TRUE(qobject_cast<QVSynchProcessWidget*>(routes().top()->content()));
    // The failure arrives through the event loop, so the step is polled instead of being read
    // right after the tap.
    ASSERT_TRUE(waitFor([&] { return state.syncProcessStep() == 0; }));
    settle();
    EXPECT_FALSE(home.syncButton()->isBusy());
    EXPECT_EQ(routes().top(), nullptr);

    // A success reloads, then the button's media step ends a second later.
    const int loads = state.loadCount();
    // Called directly, since a real success would need a service that answers.
    state.onSyncSuccess();
    EXPECT_EQ(state.syncProcessStep(), 2);
    EXPECT_EQ(state.loadCount(), loads + 1);
    EXPECT_TRUE(home.syncButton()->isBusy());
    // A tap during the media step just shows a toast and starts no second sync.
    home.syncButton()->tap();
    EXPECT_EQ(notices->toasts.last(), u8("正在同步过程中～"));
    // The media sync that follows ends (here without a service) and hands the step back.
    timers.fire(QVSyncBtnWidget::kMediaDelayMs);
    // Each poll settles first, so that events queued by the media sync are handled before the step
    // is read again.
    ASSERT_TRUE(waitFor([&] {
        settle();
        return state.syncProcessStep() == 0;
    }));
    EXPECT_FALSE(home.syncButton()->isBusy());
}

TEST_F(HomeDeckList, TheImportSheetCodesOpenTheirPagesAndTheirCloseReloads)
{
    Morvane_HomeWidgetState state;
    state.loadDecks();
    finishBatches();
    state.openImportSheet();
    ASSERT_TRUE(routes().top());
    EXPECT_EQ(routes().top()->kind(), Route::Kind::Sheet);
    app->pop();
    settle();

    // The second argument is a typed null pointer that is never followed; it only lets the lambda
    // deduce the page's class for the cast.
    auto check = [&](int code, auto* type) {
        SCOPED_TRACE(code);
        using Page = std::remove_pointer_t<decltype(type)>;
        const int loads = state.loadCount();
        // The page is pushed within the call, so it can be checked at once; the reload has to wait
        // for the pop.
        state.importSelected(code);
        ASSERT_TRUE(routes().top());
        EXPECT_TRUE(qobject_cast<Page*>(routes().top()->content()));
        app->pop();
        settle();
        EXPECT_EQ(state.loadCount(), loads + 1) << "closing the importer reloads";
    };
    check(0, static_cast<QVTextImportWidget*>(nullptr));
    check(2, static_cast<QVPDFImportWidget*>(nullptr));
    check(3, static_cast<QVWordViewWidget*>(nullptr));
    check(4, static_cast<QVExcelImportWidget*>(nullptr));
    check(5, static_cast<QVImageImportWidget*>(nullptr));
    check(6, static_cast<QVAICreatCardsWidget*>(nullptr));
    check(12, static_cast<QVOPMLCreatWidget*>(nullptr));

    // A code that no importer has opens no page.
    state.importSelected(99);
    EXPECT_EQ(routes().top(), nullptr);

    // An empty path is how a cancelled file dialog answers. Code 1 goes to the file dialog instead
    // of a page, so it is tested apart from the table above.
    FilePicker::answerWith([](const QString&) { return QString(); });
    state.importSelected(1);
    EXPECT_EQ(state.importDialogsOpened(), 0) << "a cancelled file dialog does nothing";
    FilePicker::answerWith([](const QString&) { return u8("/data/pack.apkg"); });
    state.importSelected(1);
    EXPECT_EQ(state.importDialogsOpened(), 1);
    EXPECT_EQ(state.lastImportPath(), u8("/data/pack.apkg"));
}

// The banner's day number and studyDayCount are two different counts: the first starts at 1 on the
// day of creation, the second counts days with reviews and is 0 here.
TEST_F(HomeDeckList, TheBannerCountsTheCreationDayAsDayOneWithoutReviews)
{
    ASSERT_TRUE(db->rawDelete("DELETE FROM revlog").ok());
    Morvane_HomeWidgetState state;
    state.loadDecks();
    finishBatches();
    ASSERT_TRUE(waitFor([&] { return !state.loading(); }));
    // The study totals come from a worker, so events run a little longer before the banner is
    // read.
    spin(50);
    EXPECT_EQ(state.bannerText(), u8("您在Morvane学习的第1天，共学习了0张卡片"));
    AppState::instance().languageCode = QStringLiteral("en");
    for (const auto& [language, shown] : {std::pair{"en", "You have studied in Morvane for 1 day and 0 cards"},
                                          std::pair{"ru", "Вы учитесь в Morvane 1 день и изучили 0 карточек"}}) {
        AppTranslator table{QString::fromLatin1(language)};
        QCoreApplication::installTranslator(&table);
        // bannerText is worded on each call, so changing the installed table is enough and no new
        // load is needed.
        EXPECT_EQ(state.bannerText(), u8(shown)) << "one day, in the singular";
        QCoreApplication::removeTranslator(&table);
    }
    EXPECT_EQ(state.studyDayCount(), 0);
    // The date comes from the fixture's clock, or the expected text would hold on one day of the
    // year only.
    EXPECT_EQ(state.todayTitle(), u8("05/15 今日待学"));
}

// The study days under the list take the form of their count: "1 Lerntag", "2 Lerntage", "2 дня занятий".
TEST_F(HomeDeckList, TheStudyDaysTakeTheFormOfTheirCount)
{
    const struct
    {
        const char* language;
        int days;
        const char* shown;
    } cases[] = {{"en", 1, "1 Study day"}, {"en", 2, "2 Study days"},   {"de", 1, "1 Lerntag"},
                 {"de", 2, "2 Lerntage"},  {"ru", 1, "1 день занятий"}, {"ru", 2, "2 дня занятий"},
                 {"zh", 2, "2 已学天数"}};
    // One card is enough, since the count is of days with reviews and not of cards.
    const qint64 card = addCard({});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.days));
        AppState::instance().languageCode = QString::fromLatin1(c.language);
        AppTranslator table(AppState::instance().languageCode);
        QCoreApplication::installTranslator(&table);
        // Reviews of the round before are removed, or their days would be counted into this one.
        ASSERT_TRUE(db->rawDelete("DELETE FROM revlog").ok());
        // A day has 86,400,000 ms. For 2 days the reviews are made now and one day earlier, which
        // gives two separate study days.
        for (int day = 0; day < c.days; ++day)
            addReview(card, clock.nowMilliseconds() - 86400000LL * day);
        Morvane_HomeWidget* home = showHome();
        // The label holds HTML, so the figure and its word are compared as plain text. It is read
        // anew on each call because the total arrives after the first drawing.
        const auto plain = [home] {
            return QTextDocumentFragment::fromHtml(home->totalsLabel()->text()).toPlainText();
        };
        EXPECT_TRUE(waitFor([&] { return plain().contains(u8(c.shown)); }, 10000)) << plain().toStdString();
        // An empty widget takes the place of the home list, so the next round builds a new one in
        // its own language.
        window->setHome(new QWidget);
        settle();
    }
    AppState::instance().languageCode.clear();
}

// Today's new and review totals take the form of their counts too: "1 neue Karte", "5 повторений", and
// Arabic's dual and its forms for three to ten and for eleven and more. The table places the figure: Arabic
// says one and two in words ("بطاقتان جديدتان"), with no figure before them.
TEST_F(HomeDeckList, TodaysTotalsTakeTheFormOfTheirCounts)
{
    const struct
    {
        const char* language;
        int newCards;
        int reviews;
        const char* newShown;
        const char* reviewsShown;
    } cases[] = {{"de", 1, 3, "1 neue Karte", "3 Wiederholungen"}, {"de", 2, 1, "2 neue Karten", "1 Wiederholung"},
                 {"ru", 1, 0, "1 новая карточка", "0 повторений"}, {"ru", 3, 5, "3 новые карточки", "5 повторений"},
                 {"ru", 0, 1, "0 новых карточек", "1 повторение"}, {"ar", 2, 3, "بطاقتان جديدتان", "3 مراجعات"},
                 {"ar", 1, 11, "بطاقة جديدة واحدة", "11 مراجعة"},  {"ar", 5, 2, "5 بطاقات جديدة", "مراجعتان"}};
    // Shown, and not after a figure the code put before the text.
    const auto standsAsWorded = [](const QString& plain, const char* shown) {
        // Finding the text is not enough: "1 neue Karte" also occurs inside "11 neue Karten", but
        // there a digit stands right before it. A missing text gives -1, which is raised to 0
        // because left() returns the whole string for a negative length.
        const qsizetype at = plain.indexOf(u8(shown));
        const QString before = plain.left(std::max<qsizetype>(at, 0)).trimmed();
        return at >= 0 && (before.isEmpty() || !before.back().isDigit());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.newCards) + "/" + std::to_string(c.reviews));
        AppState::instance().languageCode = QString::fromLatin1(c.language);
        AppTranslator table(AppState::instance().languageCode);
        QCoreApplication::installTranslator(&table);
        // Also removes the cards the collection started with, so the totals are exactly the
        // figures of the case.
        ASSERT_TRUE(db->rawDelete("DELETE FROM cards").ok());
        for (int i = 0; i < c.newCards; ++i)
            addCard({});
        // Cards in the review queue with due 0 are already due today, so each one adds 1 to the
        // review total and nothing to the new one.
        for (int i = 0; i < c.reviews; ++i)
            addCard({.queue = 2, .type = 2, .due = 0, .ivl = 3});
        Morvane_HomeWidget* home = showHome();
        const auto plain = [home] {
            return QTextDocumentFragment::fromHtml(home->totalsLabel()->text()).toPlainText();
        };
        // Both texts are awaited in one condition, since the first drawing has dashes in place of
        // the totals.
        EXPECT_TRUE(waitFor(
            [&] { return standsAsWorded(plain(), c.newShown) && standsAsWorded(plain(), c.reviewsShown); }, 10000))
            << plain().toStdString();
        window->setHome(new QWidget);
        settle();
        QCoreApplication::removeTranslator(&table);
    }
    AppState::instance().languageCode.clear();
}

// Reviews of one card today and three days ago make 2 study days, not the 4 days they span, and 1
// studied card.
TEST_F(HomeDeckList, StudyTotalsArriveFromTheWorkerAndRedraw)
{
    const qint64 card = addCard({});
    addReview(card, clock.nowMilliseconds() - 86400000LL * 3);
    addReview(card, clock.nowMilliseconds());
    Morvane_HomeWidgetState state;
    int redraws = 0;
    QObject::connect(&state, &Morvane_HomeWidgetState::changed, &state, [&] { ++redraws; });
    // Called without loadDecks, so the single redraw can come only from this call: both totals
    // arrive with one signal.
    state.loadStudyDayCount();
    ASSERT_TRUE(waitFor([&] { return state.studyDayCount() == 2; }));
    EXPECT_EQ(state.studiedCardCount(), 1);
    EXPECT_EQ(redraws, 1);
}

TEST_F(HomeDeckList, ACollectionWithoutItsSettingsRowIsNamedOnceAndReplaced)
{
    addDeck("Lost");
    // Takes away the collection's settings row while the file itself still opens, so the damage is
    // found when the decks are loaded.
    ASSERT_TRUE(db->rawDelete("DELETE FROM col").ok());
    Morvane_HomeWidgetState state;
    state.loadDecks();
    finishBatches();
    ASSERT_EQ(notices->errors.size(), 1);
    EXPECT_TRUE(notices->errors.first().contains(QStringLiteral(".broken.anki2")));
    // Lost is no longer listed: the collection now in use is a new one with just its Default deck,
    // and the error names the file that was set aside.
    EXPECT_EQ(shownNames(state), QStringList{"Default"});
}

TEST_F(HomeDeckList, ATapOnARowOpensTheDeckPageWhoseCloseReloads)
{
    addDeck("Words");
    Morvane_HomeWidget& home = *showHome();
    ASSERT_EQ(home.rows().size(), 2);
    SwipeRow* row = home.rows().at(1);
    // The point lies inside the row and away from its edges, and the press has no movement, so the
    // row takes it as a tap.
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    ASSERT_TRUE(routes().top());
    auto* page = qobject_cast<QVDeckDetailWidget*>(routes().top()->content());
    ASSERT_TRUE(page);
    EXPECT_EQ(DeckEntries::nameOf(page->state().deckMap()), u8("Words"));
    // Counted before the pop, so the difference of 1 belongs to the closing of the page alone.
    const int loads = home.reloadCount();
    app->pop();
    settle();
    EXPECT_EQ(home.reloadCount(), loads + 1);
}

TEST_F(HomeDeckList, ARightClickOrADragShowsTheRowActions)
{
    addDeck("Words");
    Morvane_HomeWidget& home = *showHome();
    SwipeRow* row = home.rows().at(1);
    QTest::mouseClick(row, Qt::RightButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_TRUE(row->isOpen());
    ASSERT_TRUE(row->actionButton(1)->isVisible());
    row->actionButton(1)->click();
    auto* confirm = qobject_cast<ConfirmRoute*>(routes().top());
    ASSERT_TRUE(confirm) << "删除 asks first";
    // Leaving the question also closes the opened row, so the drag below starts from a closed one.
    app->pop();
    EXPECT_FALSE(row->isOpen());

    // The pointer goes from x 300 to 120, 180 to the left with just 2 downwards, so the movement
    // is clearly sideways. It is released over the same row, where a plain click would have opened
    // the deck page.
    QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 40));
    QTest::mouseMove(row, QPoint(200, 42));
    QTest::mouseMove(row, QPoint(120, 42));
    QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, QPoint(120, 42));
    EXPECT_TRUE(row->isOpen());
    EXPECT_EQ(routes().top(), nullptr) << "a drag is no tap";
    row->actionButton(0)->click();
    ASSERT_TRUE(routes().top());
    EXPECT_EQ(routes().top()->kind(), Route::Kind::Page);
}

} // namespace
