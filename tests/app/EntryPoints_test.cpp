// The command-line screens: the services start before the screen that copies them is built, and a
// named deck that does not exist fails without starting anything.

#include "App.h"
#include "CollectionFixture.h"
#include "EntryPoints.h"
#include "ManualTimers.h"
#include "MyApp.h"
#include "QtPrinters.h"
#include "Wait.h"
#include "common/TimeUtil.h"
#include "component/Route.h"
#include "component/RouteStack.h"
#include "page/Mine/QVMineAudioManagerWidget.h"
#include "page/Mine/QVMineMediaManagerWidget.h"
#include "page/deck/QVDeckDetailWidget.h"
#include "page/home/QVHomeDecksPushWidget.h"
#include "page/home/import/QVTextImportWidget.h"
#include "page/search/QVDeckAnswerTypeWidget.h"
#include "page/search/QVDeckSeachWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class EntryPointsFixture : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        // Set before the App and the window are made and released after both are gone, so their
        // whole life runs on the test's clock.
        scopedClock = std::make_unique<TimeUtil::ScopedClock>(clock);
        // The App is given the addresses of the clock and the timers, so both must outlive it.
        app = std::make_unique<App>(AppServices{.clock = &clock, .timers = &timers});
        window = std::make_unique<MyApp>();
    }
    void TearDown() override
    {
        // The window goes while the App still exists. Objects left to deleteLater() would wait for
        // an event loop that does not run here, so they are deleted by hand before the App goes
        // too.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
        scopedClock.reset();
        CollectionFixture::TearDown();
    }

    ManualTimers timers;
    std::unique_ptr<TimeUtil::ScopedClock> scopedClock;
    std::unique_ptr<App> app;
    std::unique_ptr<MyApp> window;
};

TEST_F(EntryPointsFixture, ServicesStartOnceBeforeTheDeckScreenIsBuilt)
{
    const qint64 deck = addDeck("Words");
    int starts = 0;
    // -1 means the callback never ran, which the check for 0 below tells apart from a callback
    // that ran and found no screen.
    int screensAtStart = -1;
    const auto outcome = EntryPoints::open(
        *window, {QStringLiteral("morvane"), QStringLiteral("--deck-page"), QString::number(deck)}, [&] {
            ++starts;
            // Counted inside the callback, the only moment that shows which came first: 0 here and
            // 1 after open() returns mean the services were started before the screen was built.
            screensAtStart = int(window->findChildren<QVDeckDetailWidget*>().size());
        });
    EXPECT_EQ(outcome, EntryPoints::Outcome::Opened);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(screensAtStart, 0) << "the screen copies the services when it is made";
    EXPECT_EQ(window->findChildren<QVDeckDetailWidget*>().size(), 1);
}

TEST_F(EntryPointsFixture, ImportPageOpensTheImporterOfItsCodeAfterTheServices)
{
    // As above, -1 would mean that the services were never started.
    int pagesAtStart = -1;
    const auto outcome =
        EntryPoints::open(*window, {QStringLiteral("morvane"), QStringLiteral("--import-page"), QStringLiteral("0")},
                          [&] { pagesAtStart = int(window->findChildren<QVTextImportWidget*>().size()); });
    EXPECT_EQ(outcome, EntryPoints::Outcome::Opened);
    EXPECT_EQ(pagesAtStart, 0);
    EXPECT_EQ(window->findChildren<QVTextImportWidget*>().size(), 1);
}

TEST_F(EntryPointsFixture, UnknownOrMissingTargetsFailWithoutStartingServices)
{
    // The cases fail in different ways: an id no deck or card has (424242, 99), a word where a
    // number is needed, an option without its value, an import code or page name that does not
    // exist, and a page that exists but names an unknown deck. "--answer-type" needs both a deck
    // and a kind, so "1" alone is too little.
    const QList<QStringList> cases = {
        {QStringLiteral("--deck-page"), QStringLiteral("424242")},
        {QStringLiteral("--study-deck"), QStringLiteral("words")},
        {QStringLiteral("--browse-deck")},
        {QStringLiteral("--edit-card")},
        {QStringLiteral("--edit-card"), QStringLiteral("99")},
        {QStringLiteral("--new-note"), QStringLiteral("424242")},
        {QStringLiteral("--import-file")},
        {QStringLiteral("--import-page")},
        {QStringLiteral("--import-page"), QStringLiteral("1")},
        {QStringLiteral("--import-page"), QStringLiteral("text")},
        {QStringLiteral("--page"), QStringLiteral("publish:424242")},
        {QStringLiteral("--page"), QStringLiteral("nosuch:1")},
        {QStringLiteral("--page")},
        {QStringLiteral("--card-search"), QStringLiteral("424242")},
        {QStringLiteral("--answer-type"), QStringLiteral("424242"), QStringLiteral("1")},
        {QStringLiteral("--answer-type")},
        {QStringLiteral("--answer-type"), QStringLiteral("1")},
        {QStringLiteral("--answer-type"), QStringLiteral("1"), QStringLiteral("kind")},
    };
    for (const QStringList& args : cases) {
        // Names the arguments in a failure message, as all cases share the same two checks.
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        int starts = 0;
        // The program's name comes first, as in a real command line.
        EXPECT_EQ(EntryPoints::open(*window, QStringList{QStringLiteral("morvane")} + args, [&] { ++starts; }),
                  EntryPoints::Outcome::Failed);
        EXPECT_EQ(starts, 0);
    }
    // No option at all is not a failure: None tells the caller that nothing was asked for.
    EXPECT_EQ(EntryPoints::open(*window, {QStringLiteral("morvane")}, [] {}), EntryPoints::Outcome::None);
}

TEST_F(EntryPointsFixture, APageByNameOpensTheDecksPublishPage)
{
    // The deck must exist, since "publish:" with an unknown id fails in the test above.
    const qint64 deck = addDeck("Words");
    int starts = 0;
    EXPECT_EQ(
        EntryPoints::open(*window,
                          {QStringLiteral("morvane"), QStringLiteral("--page"), QStringLiteral("publish:%1").arg(deck)},
                          [&] { ++starts; }),
        EntryPoints::Outcome::Opened);
    EXPECT_EQ(starts, 1);
    const auto pages = window->findChildren<QVHomeDecksPushWidget*>();
    // Stops here if the page is missing, before pages[0] is read. The name then shows that the id
    // after the colon was looked up and its deck handed to the page.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0]->decksModel().deckMap["name"], "Words");
}

TEST_F(EntryPointsFixture, TheMediaAndSpeechCachePagesOpenByName)
{
    // Both pages open in the same window, one after the other. The counts below cover the whole
    // window, so they also show that opening the second page did not remove the first or add
    // another of it.
    for (const char* name : {"media", "audio"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(EntryPoints::open(
                      *window, {QStringLiteral("morvane"), QStringLiteral("--page"), QString::fromLatin1(name)}, [] {}),
                  EntryPoints::Outcome::Opened);
    }
    EXPECT_EQ(window->findChildren<QVMineMediaManagerWidget*>().size(), 1);
    EXPECT_EQ(window->findChildren<QVMineAudioManagerWidget*>().size(), 1);
}

TEST_F(EntryPointsFixture, TheCardSearchAndTheAnswerTypeListsOpenAfterTheServices)
{
    const qint64 deck = addDeck("Words");
    // The third case differs from a number that matches no deck, which fails: text that is not a
    // number is left alone, and the search covers the whole collection.
    const struct
    {
        const char* name;
        QStringList args;
        std::optional<qint64> scope; // the card search's deck
        int kind;                    // the answer-type page's, or -1 for the card search
    } cases[] = {
        {"the whole collection", {QStringLiteral("--card-search")}, std::nullopt, -1},
        {"one deck", {QStringLiteral("--card-search"), QString::number(deck)}, deck, -1},
        {"a file after the option is no deck",
         {QStringLiteral("--card-search"), QStringLiteral("x.apkg")},
         std::nullopt,
         -1},
        {"answer types by flag",
         {QStringLiteral("--answer-type"), QString::number(deck), QStringLiteral("1")},
         deck,
         1},
        {"answer types by state",
         {QStringLiteral("--answer-type"), QString::number(deck), QStringLiteral("2")},
         deck,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int starts = 0;
        // Stays null in the first case if no route is open yet; in later cases it is the screen
        // the case before left on top. A screen shown before the services started would be found
        // here and equal `shown` below.
        QWidget* topAtStart = nullptr;
        EXPECT_EQ(EntryPoints::open(*window, QStringList{QStringLiteral("morvane")} + c.args,
                                    [&] {
                                        ++starts;
                                        topAtStart = window->routeStack()->top()
                                                         ? window->routeStack()->top()->content()
                                                         : nullptr;
                                    }),
                  EntryPoints::Outcome::Opened);
        EXPECT_EQ(starts, 1);
        // The content is read through this pointer, so the case cannot go on without a route.
        ASSERT_TRUE(window->routeStack()->top());
        QWidget* shown = window->routeStack()->top()->content();
        EXPECT_NE(shown, topAtStart) << "the screen is made after the services start";
        if (c.kind < 0) {
            auto* page = qobject_cast<QVDeckSeachWidget*>(shown);
            ASSERT_TRUE(page);
            // Asserted so that the deck is read below only when the page has one. A search of the
            // whole collection must have none.
            ASSERT_EQ(page->decksModel().has_value(), c.scope.has_value());
            if (c.scope) {
                EXPECT_EQ(page->decksModel()->deckMap["id"], *c.scope);
            }
        } else {
            auto* page = qobject_cast<QVDeckAnswerTypeWidget*>(shown);
            ASSERT_TRUE(page);
            // The kind on the page must be the last argument, which tells flags (1) from states
            // (2) for the same deck.
            EXPECT_EQ(page->kind(), c.kind);
        }
    }
    // The screens' first queries run on worker connections: they end before the collection closes.
    EXPECT_TRUE(waitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }));
}

// Needs no fixture: handedOver() works from the arguments alone, without a window or a collection.
TEST(EntryPointsArguments, HandOverFilesAsAbsolutePathsWithoutOptionsOrTheirValues)
{
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("handed-over.apkg"));
    // The file has to exist for its relative name to stand for a file. The temporary QFile closes
    // it, still empty, at the end of this statement.
    QFile(file).open(QIODevice::WriteOnly);
    const QStringList texts = EntryPoints::handedOver(
        {QStringLiteral("morvane"), QStringLiteral("--study-deck"), QStringLiteral("12"), QStringLiteral("--new-note"),
         QStringLiteral("7"), QStringLiteral("handed-over.apkg"), QStringLiteral("morvane://open?x=1"),
         QStringLiteral("--new-note"), QStringLiteral("plain text")});
    // Removed before the check, so a failure leaves no file behind.
    QFile::remove(file);
    // "12" and "7" go with the options before them. The last "--new-note" is followed by text that
    // is not a number, so "plain text" is handed over instead of being taken as its value. Only
    // the file's name is made absolute; the link and the text come through unchanged, in their
    // order.
    EXPECT_EQ(texts, QStringList({file, QStringLiteral("morvane://open?x=1"), QStringLiteral("plain text")}));
}

} // namespace
