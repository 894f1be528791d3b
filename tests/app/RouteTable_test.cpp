#include "QtPrinters.h"
#include "route/RouteTable.h"
#include "route/Routes.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

// Routes of this test's own, so that the application's stay as the program's main defined them.
inline constexpr RouteName<int(int& counter, std::unique_ptr<int> boxed, std::function<int(int)> twice)> kCountingRoute{
    "test/counting"};
inline constexpr RouteName<QString()> kGreetingRoute{"test/greeting"};
inline constexpr RouteName<QString(int)> kSameNameOtherTypes{"test/greeting"};

} // namespace

// What the opener hands in reaches the page's folder as given: a reference is the caller's own object,
// a value that can only move is moved, and the folder's result comes back.
TEST(RouteTable, OpensWithTheArgumentsAsGivenAndHandsBackTheResult)
{
    RouteTable::define(kCountingRoute, [](int& counter, std::unique_ptr<int> boxed, std::function<int(int)> twice) {
        counter += *boxed;
        return twice(counter);
    });
    int counter = 1;
    EXPECT_EQ(kCountingRoute.open(counter, std::make_unique<int>(4), [](int n) { return 2 * n; }), 10);
    EXPECT_EQ(counter, 5);
}

// A later definition replaces the earlier one, and a route is defined only with its own types: the same
// name opened with other types finds no definition.
TEST(RouteTable, ALaterDefinitionReplacesTheEarlierAndTypesArePartOfTheRoute)
{
    RouteTable::define(kGreetingRoute, [] { return QStringLiteral("first"); });
    RouteTable::define(kGreetingRoute, [] { return QStringLiteral("second"); });
    EXPECT_EQ(kGreetingRoute.open(), QStringLiteral("second"));
    EXPECT_TRUE(RouteTable::defines(kGreetingRoute));
    EXPECT_FALSE(RouteTable::defines(kSameNameOtherTypes));
}

// Every route declared in Routes.h is defined by its folder at start-up, with the types it is opened
// with: a route left out would stop the program at the first tap that opens it. The table below must
// name every route of the header, so that a new route cannot miss this check.
TEST(RouteTable, EveryDeclaredRouteIsDefinedWithItsTypes)
{
    struct Declared
    {
        const char* name;
        bool defined;
    };
    const Declared declared[] = {
        {routes::deckPage.name(), RouteTable::defines(routes::deckPage)},
        {routes::noteEditor.name(), RouteTable::defines(routes::noteEditor)},
        {routes::deckPicker.name(), RouteTable::defines(routes::deckPicker)},
        {routes::modelPicker.name(), RouteTable::defines(routes::modelPicker)},
        {routes::tagCards.name(), RouteTable::defines(routes::tagCards)},
        {routes::tagList.name(), RouteTable::defines(routes::tagList)},
        {routes::login.name(), RouteTable::defines(routes::login)},
        {routes::resourceDetail.name(), RouteTable::defines(routes::resourceDetail)},
        {routes::resourceAuthor.name(), RouteTable::defines(routes::resourceAuthor)},
        {routes::resourceOrders.name(), RouteTable::defines(routes::resourceOrders)},
        {routes::resourceFavourites.name(), RouteTable::defines(routes::resourceFavourites)},
        {routes::deckSearch.name(), RouteTable::defines(routes::deckSearch)},
        {routes::answerType.name(), RouteTable::defines(routes::answerType)},
        {routes::cardPicker.name(), RouteTable::defines(routes::cardPicker)},
        {routes::reviewBrowser.name(), RouteTable::defines(routes::reviewBrowser)},
        {routes::study.name(), RouteTable::defines(routes::study)},
        {routes::selectedStudy.name(), RouteTable::defines(routes::selectedStudy)},
        {routes::selectedStudyOfList.name(), RouteTable::defines(routes::selectedStudyOfList)},
        {routes::recorder.name(), RouteTable::defines(routes::recorder)},
    };
    QSet<QString> checked;
    for (const Declared& route : declared) {
        SCOPED_TRACE(route.name);
        EXPECT_TRUE(route.defined);
        checked.insert(QString::fromLatin1(route.name));
    }

    QFile header(QStringLiteral(MORVANE_SOURCE_DIR "/src/app/route/Routes.h"));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    QSet<QString> inHeader;
    static const QRegularExpression routeName(QStringLiteral(R"re(\w+\{"([^"]+)"\};)re"));
    for (auto match = routeName.globalMatch(QString::fromUtf8(header.readAll())); match.hasNext();)
        inHeader.insert(match.next().captured(1));
    QStringList headerNames(inHeader.begin(), inHeader.end());
    QStringList checkedNames(checked.begin(), checked.end());
    headerNames.sort();
    checkedNames.sort();
    EXPECT_FALSE(headerNames.isEmpty());
    EXPECT_EQ(headerNames, checkedNames);
}
