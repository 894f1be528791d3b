// The note type picker's state on a fresh collection: its two sections, the choice, and the upkeep of
// the collection's note types.

#include "AppTranslator.h"
#include "AppWindow.h"
#include "CollectionFixture.h"
#include "ManualTimers.h"
#include "MyApp.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "component/Route.h"
#include "component/SwipeRow.h"
#include "page/edit/QVSelectModelWidget.h"
#include "page/edit/QVSelectModelWidgetState.h"
#include "service/FirstRows.h"
#include "service/Preferences.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Built-in types have consecutive ids from here, in the order of the packaged list, so the tests
// write kFirst + 5 for the entry at index 5.
constexpr qint64 kFirst = FirstRows::kFirstBuiltInModelId;

// Parsed afresh from the app's own resource on every call, so expectations follow the shipped
// types. The object is keyed by the id written as text, as the collection's models column is.
Json packaged()
{
    return Json::parse(FirstRows::loadAsset(u(":/assets/defaultModels.txt"))->toStdString());
}

// Tests of the picker's state without its page. SetUp adds two types of the user's own: 42, and
// 43, which bears the Chinese name of a built-in, so anything that tells the two sections apart by
// name would show up here.
class ModelPicker : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        ui = std::make_unique<AppWindow>(&clock);
        editDocument(u("models"), [](Json& models) {
            models["42"] = Json{{"id", 42}, {"name", "Mine"}};
            models["43"] = Json{{"id", 43}, {"name", "问答题"}};
        });
    }
    void TearDown() override
    {
        // Torn down in the reverse of SetUp: the window holds a pointer to the fixture's clock, so
        // it goes before the base cleans up.
        ui.reset();
        CollectionFixture::TearDown();
    }

    // Returns a state that has already loaded its lists. It borrows the collection's owner and the
    // window's preferences, so it must not outlive `ui`; as a local of the test body it is gone
    // before TearDown.
    std::unique_ptr<QVSelectModelWidgetState> picker(qint64 selected, const QString& language = u("zh"))
    {
        auto state = std::make_unique<QVSelectModelWidgetState>(owner.get(), ui->app.sp(), language, selected);
        state->loadDefaultModel();
        return state;
    }
    // Read from the database on each call, so comparisons see what was stored and not what the
    // state holds in memory. Row 1 of col must exist, since the result is unwrapped unchecked.
    Row colRow() { return db->queryOne(u("col"), u("id = 1"))->value(); }
    // Parsing throws on malformed text, so a test that breaks this column on purpose has to
    // compare colRow() instead.
    Json models() { return Json::parse(colRow().value(u("models")).toString().toStdString()); }
    // Keeps the list's order, so comparing the outcome checks the order of the rows as well as
    // their presence.
    static QList<qint64> ids(const QList<Json>& list)
    {
        QList<qint64> out;
        for (const Json& m : list)
            out.append(m["id"].get<qint64>());
        return out;
    }

    std::unique_ptr<AppWindow> ui;
};

TEST_F(ModelPicker, ShowsThePackagedGridAndMarksOnlyAnOtherRow)
{
    auto state = picker(42);
    QList<qint64> builtIns;
    const Json asset = packaged();
    for (const auto& [key, model] : asset.items())
        builtIns.append(model["id"].get<qint64>());
    EXPECT_EQ(ids(state->officialModels()), builtIns);
    EXPECT_EQ(ids(state->otherModels()), (QList<qint64>{42, 43}));
    EXPECT_TRUE(state->isChecked(state->otherModels()[0]));
    EXPECT_FALSE(state->isChecked(state->otherModels()[1]));

    auto official = picker(kFirst);
    for (const Json& model : official->otherModels())
        EXPECT_FALSE(official->isChecked(model));
    // Not marked even though it is the selected one: the mark belongs to the other section alone.
    EXPECT_FALSE(official->isChecked(official->officialModels()[0]));
}

TEST_F(ModelPicker, DeletingRemovesOnlyThatTypeAndMarksTheSchemaChanged)
{
    const qint64 note = addNote();
    // The note is moved to type 43 directly in the table, which leaves 42 without notes and so
    // free to delete.
    ASSERT_TRUE(db->update(u("notes"), Row{{"mid", 43}}, u("id = %1").arg(note)).ok());
    const qint64 before = colRow().value(u("mod")).toLongLong();
    // Without this step the old and the new time would be equal, and the checks on mod, scm and ls
    // could not tell them apart.
    clock.advance(5000);
    auto state = picker(42);
    RecordingNotices notices;

    EXPECT_TRUE(state->deleteModel(state->otherModels()[0]).ok());

    const Json stored = models();
    EXPECT_FALSE(stored.contains("42"));
    EXPECT_TRUE(stored.contains("43"));
    for (qint64 id = kFirst; id <= FirstRows::kLastBuiltInModelId; ++id)
        EXPECT_TRUE(stored.contains(std::to_string(id))) << id;
    EXPECT_EQ(ids(state->otherModels()), QList<qint64>{43});
    const Row row = colRow();
    // Deleting brings scm and mod to the present, while ls equals the mod read before the clock
    // moved. Clearing does the opposite: there ls moves and scm stays.
    EXPECT_EQ(row.value(u("ls")).toLongLong(), before);
    EXPECT_EQ(row.value(u("scm")).toLongLong(), row.value(u("mod")).toLongLong());
    EXPECT_EQ(row.value(u("mod")).toLongLong(), clock.nowMilliseconds());
    EXPECT_EQ(db->queryOne(u("notes"), u("id = %1").arg(note))->value().value(u("mid")).toLongLong(), 43);
    EXPECT_TRUE(notices.toasts.isEmpty());
}

TEST_F(ModelPicker, TypesThatNotesUseAreNeverRemoved)
{
    // Two notes, so that the refusal's count of 2 differs from the count of 1 that clearing
    // reports further down.
    for (int i = 0; i < 2; ++i) {
        const qint64 note = addNote();
        ASSERT_TRUE(db->update(u("notes"), Row{{"mid", 42}}, u("id = %1").arg(note)).ok());
    }
    auto state = picker(42);
    RecordingNotices notices;
    const Json before = models();

    EXPECT_FALSE(state->deleteModel(state->otherModels()[0]).ok());
    EXPECT_EQ(models(), before);
    EXPECT_EQ(notices.toasts, QStringList{u("该模板下还有2条笔记，无法删除")});

    // Clearing succeeds even when it has to keep a type; the notice tells the user about it, not
    // the result.
    EXPECT_TRUE(state->clearOtherModels().ok());
    const Json stored = models();
    EXPECT_TRUE(stored.contains("42")) << "in use";
    EXPECT_FALSE(stored.contains("43")) << "unused";
    // The 1 counts types kept, not notes: only 42 stays, though two notes use it.
    EXPECT_EQ(notices.successes, QStringList{u("清除成功，1个仍有笔记在用的模板已保留")});
    EXPECT_EQ(ids(state->otherModels()), QList<qint64>{42});
}

TEST_F(ModelPicker, ClearingLeavesExactlyThePackagedTypes)
{
    // A built-in is altered too. The comparison below covers the whole object, so clearing has to
    // restore this name besides dropping 42 and 43.
    editDocument(u("models"), [](Json& models) { models[std::to_string(kFirst)]["name"] = "changed"; });
    const qint64 scm = colRow().value(u("scm")).toLongLong();
    clock.advance(5000);
    auto state = picker(42);
    RecordingNotices notices;

    EXPECT_TRUE(state->clearOtherModels().ok());

    EXPECT_EQ(models(), packaged());
    // Type 42 goes although it is the picker's current selection; being selected does not protect
    // a type, only being used by notes does.
    EXPECT_TRUE(state->otherModels().isEmpty());
    const Row row = colRow();
    EXPECT_EQ(row.value(u("mod")).toLongLong(), clock.nowMilliseconds());
    EXPECT_EQ(row.value(u("ls")).toLongLong(), clock.nowMilliseconds());
    EXPECT_EQ(row.value(u("scm")).toLongLong(), scm);
    EXPECT_EQ(notices.successes, QStringList{u("清除成功")});
    EXPECT_EQ(ui->app.sp()->getString(u("defaultModelVersion")), u("2025032908"));
}

TEST_F(ModelPicker, CalibratingResetsChangedBuiltInsAndKeepsTheUsersTypes)
{
    // Two kinds of damage, one built-in renamed and one taken out, beside the user's types, which
    // have to come through with their names.
    editDocument(u("models"), [](Json& models) {
        models[std::to_string(kFirst)]["name"] = "changed";
        models.erase(std::to_string(kFirst + 6));
    });
    clock.advance(5000);
    auto state = picker(42);
    RecordingNotices notices;

    EXPECT_TRUE(state->calibrateModels().ok());

    const Json stored = models();
    const Json asset = packaged();
    for (const auto& [key, model] : asset.items())
        EXPECT_EQ(stored[key], model) << key;
    EXPECT_EQ(stored["42"]["name"], "Mine");
    EXPECT_EQ(stored["43"]["name"], "问答题");
    EXPECT_EQ(ids(state->otherModels()), (QList<qint64>{42, 43}));
    EXPECT_EQ(colRow().value(u("ls")).toLongLong(), clock.nowMilliseconds());
    EXPECT_EQ(notices.successes, QStringList{u("校准成功")});
}

TEST_F(ModelPicker, AFailedWriteWritesNothingAndShowsNoSuccess)
{
    const struct
    {
        const char* name;
        // A pointer to member lets both actions go through the same checks; a further action that
        // takes no arguments and returns a Result needs only a row in the table.
        Result (QVSelectModelWidgetState::*run)();
    } cases[] = {{"clear", &QVSelectModelWidgetState::clearOtherModels},
                 {"calibrate", &QVSelectModelWidgetState::calibrateModels}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = picker(42);
        // A lone bracket is unfinished JSON, so the action cannot read the types. The second
        // round's picker loads over what the first one left, and this sets the text again in
        // either case.
        ASSERT_TRUE(db->update(u("col"), Row{{"models", u("[")}}, u("id = 1")).ok());
        // Taken after the column is broken, so the comparison covers the whole row: neither the
        // types nor any of the times may change.
        const Row before = colRow();
        RecordingNotices notices;

        // The outer parentheses are needed because a call binds more tightly than `.*`.
        EXPECT_FALSE(((*state).*c.run)().ok());

        EXPECT_EQ(colRow(), before);
        EXPECT_TRUE(notices.successes.isEmpty());
        EXPECT_EQ(notices.toasts.size(), 1);
    }
}

TEST_F(ModelPicker, ChoosingNeedsAnIntegerIdAndPutsAMissingBuiltInIntoTheCollection)
{
    // The picker still offers this type at index 5, as the assertion below confirms, while the
    // collection starts without it.
    editDocument(u("models"), [](Json& models) { models.erase(std::to_string(kFirst + 5)); });
    auto state = picker(42);

    // Type 43 exists, but its id is given as text here and as a fraction next. Both are refused,
    // and the selection stays at 42.
    EXPECT_FALSE(state->choose(Json{{"id", "43"}, {"name", "text id"}}));
    EXPECT_FALSE(state->choose(Json{{"id", 43.5}}));
    EXPECT_EQ(state->selectedModelId(), 42);

    const Json trueFalse = state->officialModels()[5];
    ASSERT_EQ(trueFalse["id"], kFirst + 5);
    EXPECT_TRUE(state->choose(trueFalse));
    EXPECT_EQ(state->selectedModelId(), kFirst + 5);
    EXPECT_EQ(models()[std::to_string(kFirst + 5)], trueFalse);

    // One already held is left as the collection has it.
    const Json before = models();
    EXPECT_TRUE(state->choose(state->officialModels()[0]));
    EXPECT_EQ(models(), before);
}

TEST_F(ModelPicker, EnglishOutsideChineseForNamesAndDescriptions)
{
    AppTranslator english(QStringLiteral("en"));
    QCoreApplication::installTranslator(&english);
    auto en = picker(42, u("en"));
    EXPECT_EQ(en->displayName(en->officialModels()[0]), u("Base Q&A"));
    EXPECT_EQ(en->displayName(en->officialModels()[1]), u("Multiple Choice Question"));
    EXPECT_EQ(en->displayName(en->officialModels()[3]), u("Multiple Choice Question2"));
    EXPECT_EQ(en->displayName(en->officialModels()[2]), u("Cloze")); // every built-in name has its English
    EXPECT_EQ(en->displayName(en->otherModels()[1]), u("Base Q&A")); // by name, not by id
    EXPECT_EQ(en->modelDescriptions().size(), 7);
    EXPECT_EQ(en->modelDescriptions()[5], u("True or False questions"));

    // The translator works for the whole application, so it has to be off before the Chinese texts
    // are asked for.
    QCoreApplication::removeTranslator(&english);
    auto zh = picker(42, u("zh"));
    EXPECT_EQ(zh->displayName(zh->officialModels()[0]), u("问答题"));
    EXPECT_EQ(zh->modelDescriptions()[5], u("答案处1表示正确，0标识错误"));
}

// Tests of the page itself, pushed over a real window and driven by mouse, keys and wheel. The
// entry "x" has a text id: it is listed as a row but cannot be chosen.
class ModelPickerPage : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        editDocument(u("models"), [](Json& models) {
            models["42"] = Json{{"id", 42}, {"name", "Mine"}};
            models["x"] = Json{{"id", "x"}, {"name", "text id"}};
        });
        // With manual timers the refresh delays pass only when a test calls fire(), so nothing
        // here waits in real time.
        app = std::make_unique<App>(AppServices{.clock = &clock, .timers = &timers});
        app->init();
        window = std::make_unique<MyApp>();
        window->setHome(new QWidget);
        window->resize(420, 860);
        window->show();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the window, then the app, then the collection beneath them.
        window.reset();
        app.reset();
        CollectionFixture::TearDown();
    }

    // Pushes a new page and lets the events run so that its cells have their geometry. Callers
    // assert the result, since they use `page` straight away.
    Route* open(qint64 selected)
    {
        page = new QVSelectModelWidget(selected, [this](const Json& model) {
            chosen.append(model);
            // Noted inside the callback, because afterwards the route is closed and the order of
            // the two could no longer be seen.
            openWhenCalled = route && route->isOpen();
        });
        route = app->routerPush(nullptr, page);
        QCoreApplication::processEvents();
        return route;
    }

    ManualTimers timers;
    std::unique_ptr<App> app;
    std::unique_ptr<MyApp> window;
    QVSelectModelWidget* page = nullptr;
    // Becomes null when the route is deleted, so a test may ask about it after closing. `page` has
    // no such guard and is used only while the route is open.
    QPointer<Route> route;
    QList<Json> chosen;
    bool openWhenCalled = false;
};

TEST_F(ModelPickerPage, ACellChoosesThePackagedTypeAndCloses)
{
    ASSERT_TRUE(open(42));
    ASSERT_EQ(page->gridCells().size(), 7);
    // Cells standing 0.6044 : 1, or taller where a description needs the lines; as many columns as the width
    // takes.
    const int columns = QVSelectModelWidgetState::columnCount(page->width());
    const QRect first = page->gridCells()[0]->geometry();
    // The cell at index `columns` begins the second row: with two columns that is index 2,
    // directly under index 0.
    EXPECT_EQ(page->gridCells()[columns]->x(), first.x());
    EXPECT_GT(page->gridCells()[columns]->y(), first.bottom());
    // Only an upper bound, as a cell that grows for its text has a smaller ratio: 180 by 298 gives
    // 0.604, 180 by 320 gives 0.5625. The 0.01 allows for whole pixels.
    EXPECT_LE(first.width() / double(first.height()), 0.6044 + 0.01);
    for (QWidget* cell : page->gridCells()) {
        const auto* description = cell->findChild<QLabel*>(QStringLiteral("description"));
        ASSERT_TRUE(description);
        EXPECT_GE(description->height(), description->heightForWidth(description->width())) << "no line cut off";
    }

    QTest::mouseClick(page->gridCells()[1], Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0]["id"], kFirst + 1);
    EXPECT_TRUE(openWhenCalled); // the callback runs, then the page closes
    // A route already deleted and one merely closed both count as closed.
    EXPECT_TRUE(!route || !route->isOpen());
}

TEST_F(ModelPickerPage, ARowWithoutAnIntegerIdIsNotChosenAndTheCheckClosesWithoutAChoice)
{
    ASSERT_TRUE(open(42));
    const QList<SwipeRow*> rows = page->otherRows();
    ASSERT_EQ(rows.size(), 2);
    // The click lands on the row itself, near its left edge and halfway down.
    QTest::mouseClick(rows[1], Qt::LeftButton, {}, QPoint(20, rows[1]->height() / 2));
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(route->isOpen());

    // Only the selected type's row carries the check button; pressing it closes the page without
    // calling the callback.
    EXPECT_FALSE(rows[1]->content()->findChild<QPushButton*>(u("check")));
    auto* check = rows[0]->content()->findChild<QPushButton*>(u("check"));
    ASSERT_TRUE(check);
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(!route || !route->isOpen());
}

TEST_F(ModelPickerPage, F5ReloadsAfterHalfASecondAndShowsTheIndicatorUntilLater)
{
    ASSERT_TRUE(open(42));
    // Added once the page is open, so the third row can only come from the reload.
    editDocument(u("models"), [](Json& models) { models["44"] = Json{{"id", 44}, {"name", "Later"}}; });
    QTest::keyClick(page, Qt::Key_F5);
    EXPECT_TRUE(page->isRefreshing());
    EXPECT_EQ(page->otherRows().size(), 2);
    // One timer runs at each step: the first reloads the rows with the indicator still showing,
    // the second takes the indicator away.
    EXPECT_EQ(timers.fire(500), 1);
    EXPECT_EQ(page->otherRows().size(), 3);
    EXPECT_TRUE(page->isRefreshing());
    EXPECT_EQ(timers.fire(1300), 1);
    EXPECT_FALSE(page->isRefreshing());
}

TEST_F(ModelPickerPage, ADragDownOrAWheelUpAtTheTopPullsButASidewaysDragDoesNot)
{
    ASSERT_TRUE(open(42));
    QWidget* viewport = page->list()->viewport();
    const struct
    {
        const char* name;
        QPoint to;
        bool pulls;
    } drags[] = {
        {"down", QPoint(110, 200), true}, {"sideways", QPoint(10, 130), false}, {"short", QPoint(100, 150), false}};
    for (const auto& d : drags) {
        SCOPED_TRACE(d.name);
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, d.to);
        EXPECT_EQ(page->isRefreshing(), d.pulls);
        // Runs out a refresh that was started, so the next drag begins from rest. The counts are
        // not checked, since a drag that does not pull starts none.
        timers.fire(500);
        timers.fire(1300);
        EXPECT_FALSE(page->isRefreshing());
    }
    // An angle of 120 is one notch of an ordinary wheel, and positive means away from the user,
    // that is, up. The list has not been scrolled, so it stands at its top.
    QWheelEvent up(QPointF(100, 100), viewport->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &up);
    EXPECT_TRUE(page->isRefreshing());
}

// The column count is a static function of the width, so no collection or window is needed. It
// does not fall below two, even at a width of 100.
TEST(ModelPickerGrid, ColumnsFollowTheWindowWidth)
{
    EXPECT_EQ(QVSelectModelWidgetState::columnCount(327), 2);
    EXPECT_EQ(QVSelectModelWidgetState::columnCount(1000), 6);
    EXPECT_EQ(QVSelectModelWidgetState::columnCount(100), 2);
}

} // namespace
