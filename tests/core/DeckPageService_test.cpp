/*
 * Runs the deck page's queries against the collection the fixture sets up: tests write rows, read
 * them back through the service and compare ids. A deck is first turned into the id text of its
 * subtree by todayDeckInfoMap; todayLists and randomPractice take that text as it is, while
 * favouriteCards and deckRemarks take it parsed by parseIds. Review times are placed around the
 * local midnight or the fixture clock's now, so a few milliseconds or hours decide what is listed.
 * The increaseToday tests work on the decks document instead, and check what is written as well as
 * what must be left alone.
 */
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "service/DbService.h"
#include "service/DeckPageService.h"
#include "study/CardOperations.h"
#include "study/RemarkService.h"

#include <QDateTime>
#include <QSet>

namespace {

constexpr qint64 kHourMs = 3600000LL;

class DeckPageServiceTest : public CollectionFixture
{
protected:
    void SetUp() override
    {
        // The base part comes first: addDeck and the owner used below belong to it.
        CollectionFixture::SetUp();
        // Unit1 is a prefix of Unit10 without being its parent, so a subtree found by bare name
        // prefix would let Unit10's cards into Unit1's lists.
        unit1 = addDeck("Unit1");
        unit10 = addDeck("Unit10");
        page = std::make_unique<DeckPageService>(*owner);
        midnight = page->localMidnight();
    }

    // Gives the id text of the deck and its subdecks. On an error it records a failure and returns
    // an empty string, so the calling test runs on; ASSERT_TRUE can't be used in a function that
    // returns a value.
    QString subIds(qint64 deckId)
    {
        auto model = decks->todayDeckInfoMap(deckEntry(deckId));
        EXPECT_TRUE(model.ok());
        return model.ok() ? model->subIdsStr : QString();
    }

    // Writes one revlog row directly. The id doubles as the time of the review in milliseconds, so
    // reviews in one test need different ids even when they are meant to be simultaneous. The time
    // column gets seconds. A failed insert ends only this helper, not the test that called it.
    void review(qint64 cardId, qint64 id, int ease = 3, int type = 0, int seconds = 5)
    {
        auto inserted = db->insert("revlog", Row{{"id", id},
                                                 {"cid", cardId},
                                                 {"usn", 0},
                                                 {"ease", ease},
                                                 {"ivl", 1},
                                                 {"lastIvl", 0},
                                                 {"factor", 2500},
                                                 {"time", seconds},
                                                 {"type", type}});
        ASSERT_TRUE(inserted.ok()) << inserted.error().message.toStdString();
    }

    // Reads the lists by way of subIds, so a test names just the deck. A failed read is recorded
    // and gives empty lists.
    DeckPageLists lists(qint64 deckId)
    {
        auto read = page->todayLists(subIds(deckId));
        EXPECT_TRUE(read.ok());
        return read.ok() ? *read : DeckPageLists();
    }

    // Keeps order and repeats, so a comparison with an expected list checks both.
    static QList<qint64> ids(const RowList& rows)
    {
        QList<qint64> out;
        for (const Row& r : rows)
            out.append(r.value("id").toLongLong());
        return out;
    }

    qint64 unit1 = 0;
    qint64 unit10 = 0;
    qint64 midnight = 0;
    // Built on the owner of the base fixture, hence made in SetUp and not at construction.
    std::unique_ptr<DeckPageService> page;
};

TEST_F(DeckPageServiceTest, StudyRecordListsEveryReviewSinceLocalMidnightOfTheSubtreeOnly)
{
    const qint64 twice = addCard({.did = unit1});
    const qint64 yesterday = addCard({.did = unit1});
    const qint64 other = addCard({.did = unit10});
    review(twice, midnight + 1000);
    review(twice, midnight + 2000);
    review(yesterday, midnight - 60000); // 23:59 yesterday
    review(other, midnight + 3000);

    const DeckPageLists read = lists(unit1);
    // The ids are those of the cards, not of the revlog rows: two reviews of one card list it
    // twice. The review one minute before midnight is left out.
    EXPECT_EQ(ids(read.studyRecordList), QList<qint64>({twice, twice}));
    EXPECT_TRUE(ids(lists(unit10).studyRecordList) == QList<qint64>{other}) << "Unit10 sees its own card only";
}

// The rest below a full minute is dropped: 59 seconds give 0, and 61 + 60 = 121 seconds give 2.
TEST_F(DeckPageServiceTest, MinutesAreTheWholeMinutesOfTodaysReviewTime)
{
    const struct
    {
        const char* name;
        QList<int> seconds;
        int minutes;
    } cases[] = {{"none", {}, 0}, {"underAMinute", {59}, 0}, {"twoReviews", {61, 60}, 2}};
    // Runs on through the whole table, so no two reviews share an id. Each case has a deck of its
    // own, which keeps the earlier cases' seconds out of its sum.
    qint64 at = midnight + 1000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 deck = addDeck(QString::fromLatin1(c.name));
        const qint64 card = addCard({.did = deck});
        for (int s : c.seconds)
            review(card, at++, 3, 1, s);
        EXPECT_EQ(lists(deck).todayStudyMinutes, c.minutes);
    }
}

// An answer with ease 1 counts for type 0 and type 1 alike, while ease 2 counts for type 1 but not
// for type 0. Times go back from now: reviews up to 3 hours old are listed here, the one of 25
// hours ago is not.
TEST_F(DeckPageServiceTest, HardCardsAreAgainAnswersThenHardReviewAnswersOfTheLastDay)
{
    const qint64 now = clock.nowMilliseconds();
    const qint64 hardReview = addCard({.did = unit1});
    const qint64 againTwice = addCard({.did = unit1});
    const qint64 hardLearning = addCard({.did = unit1});
    const qint64 tooOld = addCard({.did = unit1});
    const qint64 otherDeck = addCard({.did = unit10});
    review(hardReview, now - 1 * kHourMs, 2, 1);
    review(againTwice, now - 2 * kHourMs, 1, 0);
    review(againTwice, now - 3 * kHourMs, 1, 1);
    review(hardLearning, now - 4 * kHourMs, 2, 0);
    review(tooOld, now - 25 * kHourMs, 1, 1);
    // One millisecond earlier than hardReview's row, because the two ids must differ.
    review(otherDeck, now - 1 * kHourMs - 1, 1, 1);

    // The answers with ease 1 come first although hardReview is the most recent at one hour, and
    // againTwice appears once for each of its two answers.
    EXPECT_EQ(ids(lists(unit1).hardCardList), QList<qint64>({againTwice, againTwice, hardReview}));
}

TEST_F(DeckPageServiceTest, AddedTodayAreCardsWhoseIdIsAfterMidnight)
{
    const qint64 note = addNote();
    for (qint64 id : {midnight - 1, midnight + 5000}) {
        // A card's id is also its time of creation, so the card is made first and its id then
        // moved to the moment under test: one millisecond before midnight is out, five seconds
        // after is in.
        Row card = stored(addCard({.did = unit1, .nid = note}));
        ASSERT_TRUE(db->update("cards", Row{{"id", id}}, "id = ?", {card.value("id")}).ok());
    }
    const qint64 note10 = addNote();
    const Row other = stored(addCard({.did = unit10, .nid = note10}));
    ASSERT_TRUE(db->update("cards", Row{{"id", midnight + 6000}}, "id = ?", {other.value("id")}).ok());

    EXPECT_EQ(ids(lists(unit1).todayAddCardList), QList<qint64>({midnight + 5000}));
}

// The offset at midnight can differ from the offset at now. On 2024-03-31 Berlin is at +02:00 by
// noon but was at +01:00 at midnight, so the day began at 23:00Z; taking noon's offset would give
// 22:00Z. In October it is the other way round.
TEST_F(DeckPageServiceTest, LocalMidnightFollowsTheZoneOnDaylightSavingDays)
{
    const struct
    {
        const char* name;
        const char* zone;
        const char* now;
        const char* midnightUtc;
    } cases[] = {
        {"afterSpringForward", "Europe/Berlin", "2024-03-31T12:00:00+02:00", "2024-03-30T23:00:00Z"},
        {"afterFallBack", "Europe/Berlin", "2024-10-27T12:00:00+01:00", "2024-10-26T22:00:00Z"},
        // Clocks went from 00:00 to 01:00: the day starts at 01:00.
        {"midnightSkipped", "America/Sao_Paulo", "2018-11-04T12:00:00-02:00", "2018-11-04T03:00:00Z"},
        {"justAfterMidnight", "Asia/Shanghai", "2024-05-15T00:00:01+08:00", "2024-05-14T16:00:00Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock at(QDateTime::fromString(QString::fromLatin1(c.now), Qt::ISODate).toMSecsSinceEpoch());
        // Clock and zone belong to the case, on the shared database. The clock is passed by
        // address and must outlive the owner.
        ColRowOwner zoned(*db, &at, QTimeZone(QByteArray(c.zone)));
        EXPECT_EQ(DeckPageService(zoned).localMidnight(),
                  QDateTime::fromString(QString::fromLatin1(c.midnightUtc), Qt::ISODate).toMSecsSinceEpoch());
    }
}

TEST_F(DeckPageServiceTest, IdTextIsReadAsIntegersOnly)
{
    EXPECT_EQ(DeckPageService::parseIds("1,22, 333"), QList<qint64>({1, 22, 333}));
    // A piece that is not wholly an integer is dropped, so this gives no id at all, not 1.
    EXPECT_EQ(DeckPageService::parseIds("1) OR (1=1"), QList<qint64>());
    EXPECT_EQ(DeckPageService::parseIds(""), QList<qint64>());
    // Text without a usable id is no error: the read succeeds with an empty list.
    auto none = page->todayLists("0) OR (1=1");
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->studyRecordList.isEmpty());
}

TEST_F(DeckPageServiceTest, RandomPracticeTakesAtMostAHundredCardsOfAnyState)
{
    // One total below the limit of 100 and one above it: 99 must return every card, 150 exactly
    // 100.
    for (const int total : {99, 150}) {
        SCOPED_TRACE(total);
        const qint64 deck = addDeck(QStringLiteral("Random%1").arg(total));
        const qint64 sub = addDeck(QStringLiteral("Random%1::Sub").arg(total));
        QSet<qint64> made;
        // Odd cards go to the subdeck and every third gets queue -1. With 99 cards that makes 49
        // in the subdeck and 33 with queue -1, and all of them have to be picked.
        for (int i = 0; i < total; ++i)
            made.insert(addCard({.did = i % 2 ? sub : deck, .queue = i % 3 == 0 ? -1 : 0}));
        // Lies outside the subtree. With 99 cards there is still room for one more under the
        // limit, so this card would show if the deck were ignored.
        addCard({.did = unit1});
        auto rows = page->randomPractice(subIds(deck));
        ASSERT_TRUE(rows.ok());
        const QList<qint64> picked = ids(*rows);
        const QSet<qint64> distinct(picked.begin(), picked.end());
        EXPECT_EQ(picked.size(), std::min(total, 100));
        EXPECT_EQ(distinct.size(), picked.size());
        // Tests that the picked ids are a subset of the made ones.
        EXPECT_TRUE(made.contains(distinct));
    }
}

// A counter is a pair of day and count, and an increase is subtracted from the count: 5 - 20 = -15
// for today. A pair of another day counts as 0 first, giving -20, and so does a null one. Both
// ends of the accepted range, 0 and 9999, occur in the last case.
TEST_F(DeckPageServiceTest, TemporaryIncreaseLowersTodaysCounters)
{
    const qint64 today = *owner->ensureDayOfCycle();
    const struct
    {
        const char* name;
        Json newToday;
        Json revToday;
        const char* newText;
        const char* revText;
        Json newAfter;
        Json revAfter;
    } cases[] = {
        {"today", Json::array({today, 5}), Json::array({today, 3}), "20", "10", Json::array({today, -15}),
         Json::array({today, -7})},
        {"stale", Json::array({today - 1, 5}), Json::array({today - 2, 3}), "20", "10", Json::array({today, -20}),
         Json::array({today, -10})},
        {"missing", Json(), Json(), "0", "9999", Json::array({today, 0}), Json::array({today, -9999})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editDocument("decks", [&](Json& d) {
            Json& deck = d[std::to_string(unit1)];
            deck["newToday"] = c.newToday;
            deck["revToday"] = c.revToday;
        });
        // Moves time on so that the mod expected below can come only from this increase. The
        // deck's mod is in seconds, the clock in milliseconds.
        clock.advance(5000);
        const Result done = page->increaseToday(unit1, c.newText, c.revText);
        ASSERT_TRUE(done.ok()) << done.message().toStdString();
        const Json deck = deckEntry(unit1);
        EXPECT_EQ(deck["newToday"], c.newAfter);
        EXPECT_EQ(deck["revToday"], c.revAfter);
        EXPECT_EQ(deck["mod"], clock.nowMilliseconds() / 1000);
    }
}

TEST_F(DeckPageServiceTest, TemporaryIncreaseRefusesAnythingButAWholeNumberUpTo9999)
{
    const qint64 today = *owner->ensureDayOfCycle();
    editDocument("decks", [&](Json& d) { d[std::to_string(unit1)]["newToday"] = Json::array({today, 5}); });
    const Json before = decksDocument();
    for (const char* text : {"", "abc", "-1", "10000", "1.5"}) {
        SCOPED_TRACE(text);
        // Tries the bad text in either place beside a good one: the good half must not be written
        // when the other is refused.
        for (const bool first : {true, false}) {
            const Result done = first ? page->increaseToday(unit1, text, "10") : page->increaseToday(unit1, "20", text);
            EXPECT_FALSE(done.ok());
            EXPECT_EQ(done.message(), QStringLiteral("请输入数字"));
            EXPECT_EQ(decksDocument(), before);
        }
    }
}

// Only the two counters and mod may change on the row as it is now stored. Writing back the
// decoded copy would bring back the old name of Unit10 and lose the new desc.
TEST_F(DeckPageServiceTest, TemporaryIncreaseKeepsWhatAnotherWriterWroteMeanwhile)
{
    // The page read the deck and the row; then another writer changed the row behind the cache.
    const Json pageDeck = deckEntry(unit1);
    Json decksNow = decksDocument();
    decksNow[std::to_string(unit10)]["name"] = "Renamed";
    decksNow[std::to_string(unit1)]["desc"] = "written elsewhere";
    ASSERT_TRUE(db->update("col", Row{{"decks", QString::fromStdString(decksNow.dump())}}, "id = 1").ok());

    ASSERT_TRUE(page->increaseToday(unit1, "20", "10").ok());
    const Json after = decksDocument();
    EXPECT_EQ(after[std::to_string(unit10)]["name"], "Renamed");
    EXPECT_EQ(after[std::to_string(unit1)]["desc"], "written elsewhere");
    EXPECT_EQ(after[std::to_string(unit1)]["name"], pageDeck["name"]);
}

using FavouritesTabQuery = DeckPageServiceTest;

// The tag must equal a whole piece between the :: separators, in the same case. So marked::exam
// counts, while bookmarked and marked2, which merely contain the word, do not.
TEST_F(FavouritesTabQuery, OnlyCardsOfTheSubtreeWhoseNoteCarriesTheWholeTagMarked)
{
    const qint64 deck = addDeck("Fav");
    const qint64 sub = addDeck("Fav::Sub");
    const struct
    {
        const char* name;
        const char* tags;
        qint64 did;
        bool favourite;
    } cases[] = {
        {"marked", "marked", deck, true},
        {"markedAmongOthers", "vocab::marked", deck, true},
        {"markedFirst", "marked::exam", deck, true},
        {"subDeck", "marked", sub, true},
        {"unmarked", "unmarked", deck, false},
        {"bookmarked", "bookmarked", deck, false},
        {"marked2", "marked2", deck, false},
        {"untagged", "", deck, false},
        {"otherDeck", "marked", unit1, false},
        {"otherCase", "Marked", deck, false},
        {"otherCaseAmongOthers", "vocab::MARKED", deck, false},
    };
    QList<qint64> cards;
    // Appended in table order, so cards[i] belongs to cases[i] below.
    for (const auto& c : cases)
        cards.append(addCard({.did = c.did, .nid = addNote(QString::fromUtf8(c.tags))}));
    auto rows = page->favouriteCards(DeckPageService::parseIds(subIds(deck)));
    ASSERT_TRUE(rows.ok()) << rows.error().message.toStdString();
    const QList<qint64> listed = ids(*rows);
    EXPECT_EQ(listed.size(), 4);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(listed.contains(cards[int(i)]), cases[i].favourite);
        // The card's star takes the same test.
        if (cases[i].did == deck || cases[i].did == sub) {
            // Left out for the case in another deck: hasTag knows no decks and would find the tag
            // there, whereas the query must not list the card.
            EXPECT_EQ(CardOperations::hasTag(QString::fromUtf8(cases[i].tags), QStringLiteral("marked")),
                      cases[i].favourite);
        }
    }

    // No ids means no cards, not the whole collection.
    auto none = page->favouriteCards({});
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->isEmpty());
}

using NotesTabQuery = DeckPageServiceTest;

TEST_F(NotesTabQuery, RemarksOfTheCardsOfTheSubtreeOnly)
{
    const qint64 deck = addDeck("Notes");
    const qint64 sub = addDeck("Notes::Sub");
    RemarkService remarks(*db, &clock);
    // Makes a note, a card and a remark on it, and returns the remark's id, or 0 after a recorded
    // failure.
    const auto remarkOn = [&](qint64 did) {
        const qint64 note = addNote();
        const qint64 card = addCard({.did = did, .nid = note});
        auto saved = remarks.save(card, note, std::nullopt, QStringLiteral("remark %1").arg(card));
        EXPECT_TRUE(saved.ok() && saved->has_value());
        return saved.ok() && saved->has_value() ? (**saved).value("id").toLongLong() : 0;
    };
    // A braced list is evaluated from left to right, so the remark on deck is made before the one
    // on sub.
    const QList<qint64> expected = {remarkOn(deck), remarkOn(sub)};
    remarkOn(unit1);
    // A card without a remark must not add a row to the result.
    addCard({.did = deck});
    auto rows = remarks.deckRemarks(DeckPageService::parseIds(subIds(deck)));
    ASSERT_TRUE(rows.ok()) << rows.error().message.toStdString();
    QList<qint64> listed = ids(*rows);
    // The order of the rows is not under test, so they are sorted before comparing; expected
    // counts on the later remark having the greater id.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected);

    auto none = remarks.deckRemarks({});
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->isEmpty());
}

} // namespace
