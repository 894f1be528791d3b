/*
 * Runs card searches over twelve known cards and compares the ids they return with lists written
 * by hand or worked out in memory. CardSearchService answers with card ids from a listing, a
 * keyword, a filter condition or an answer type, each limited by a scope of decks. CardRowList
 * then turns such ids into rows page by page, first with a counting reader and later with the real
 * cards table. The last tests put the service behind CardSearchRunner, where queries run away from
 * the test's thread, and hold a query back with a promise so that the order of events is fixed.
 */
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "Wait.h"
#include "service/CardFilter.h"
#include "service/CardListOrder.h"
#include "service/CardSearchRunner.h"
#include "service/CardSearchService.h"
#include "service/DbService.h"
#include "service/WorkerConnections.h"
#include "study/CardRowList.h"

#include <QSet>

#include <algorithm>
#include <future>

namespace {

// One card of the fixture as the test knows it, independent of the service's SQL.
struct SearchCard
{
    const char* deck; // "unit1", "sub", "sibling", "parent", "default"
    int queue = 0;
    int type = 0;
    qint64 due = 0;
    int ivl = 0;
    int lapses = 0;
    int flags = 0;
    const char* text = ""; // the note's sort field; nullptr: the card has no note
    const char* tags = "";
    QList<int> eases; // its reviews, oldest first
    // Filled in by the fixture.
    qint64 id = 0;
    qint64 did = 0;
    qint64 reps = 0;
    qint64 mod = 0;
    qint64 noteMod = 0;
    QList<qint64> reviewIds;
};

// Decks "Lang", "Lang::Unit1", "Lang::Unit1::Sub" and the sibling "Lang::Unit10"; cards in every queue,
// one without a note, one with three reviews, and the tags "marked", "vocab::marked", "unmarked" and
// "bookmarked". Every value an order uses differs between the cards it compares.
class CardSearchFixture : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        // Without the guide notes of a new collection, the whole collection is the fixture's.
        for (const char* table : {"revlog", "cards", "notes"})
            ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM ") + QLatin1String(table)));
        parent = addDeck("Lang");
        unit1 = addDeck("Lang::Unit1");
        sub = addDeck("Lang::Unit1::Sub");
        sibling = addDeck("Lang::Unit10");
        // The numbers c0 to c11 are list indexes, and idsOf turns them into card ids. Some cards
        // are near misses: "axb" would answer a search for "a_b" if the underscore were a
        // wildcard, "Lang::Unit10" begins like "Lang::Unit1", and c5 has an interval of 11 but
        // type 3, so it is not among the mastered cards. Changing a value here changes the index
        // lists in the tests below.
        cards = {
            {"unit1", 1, 1, 1715740000, 0, 0, 1, "river", "marked", {2}},       // c0
            {"sub", 2, 2, 30, 15, 0, 0, "50% off", "vocab::marked", {1, 3, 3}}, // c1
            {"unit1", 3, 3, 8, 0, 3, 0, "a_b", "unmarked"},                     // c2
            {"sub", 0, 0, 5, 0, 0, 2, "back\\slash", "bookmarked"},             // c3
            {"unit1", -1, 2, 40, 20, 4, 4, "it's"},                             // c4
            {"sub", -2, 3, 33, 11, 0, 0, "say \"hi\""},                         // c5
            {"unit1", -3, 0, 7, 0, 0, 0, "记忆力"},                             // c6
            {"unit1", 2, 2, 12, 3, 0, 0, nullptr, "", {1}},                     // c7: no note
            {"sibling", 0, 0, 2, 0, 0, 1, "Riverside"},                         // c8
            {"parent", 2, 2, 25, 12, 0, 0, "axb", "", {4}},                     // c9
            {"default", 0, 0, 9, 0, 0, 0, "ab"},                                // c10
            {"unit1", -1, 1, 6, 2, 0, 0, "suspended learner"},                  // c11
        };
        const qint64 n = cards.size();
        for (qint64 i = 0; i < n; ++i) {
            SearchCard& c = cards[i];
            c.did = deckId(c.deck);
            c.id = addCard(
                {.did = c.did, .queue = c.queue, .type = c.type, .due = c.due, .ivl = c.ivl, .lapses = c.lapses});
            // With twelve cards, the multipliers 5 and 7 give each card its own reps and mod, in
            // an order unlike that of the ids. The multiplier 3 repeats after four cards: c0 and
            // c4 both get noteMod 2002, so sort 3 also depends on the tie-break by card id.
            c.reps = (i * 5 + 3) % n;
            c.mod = 1000 + (i * 7 + 1) % n;
            c.noteMod = 2000 + (i * 3 + 2) % n;
            const qint64 nid = stored(c.id).value("nid").toLongLong();
            ASSERT_TRUE(db->update("cards", {{"reps", c.reps}, {"mod", c.mod}, {"flags", c.flags}}, "id = ?", {c.id}));
            // A null text deletes the note but leaves the card, whose nid then points at nothing.
            // An empty text would keep the note, so the two must not be mixed up.
            if (c.text) {
                const QString text = QString::fromUtf8(c.text);
                // The unit separator 0x1f divides the fields of flds. The second field is "answer"
                // on each note, which lets a test search for a word that is not in the sort field.
                ASSERT_TRUE(db->update("notes",
                                       {{"sfld", text},
                                        {"flds", text + QChar(0x1f) + QStringLiteral("answer")},
                                        {"tags", QString::fromUtf8(c.tags)},
                                        {"mod", c.noteMod}},
                                       "id = ?", {nid}));
            } else {
                ASSERT_TRUE(db->deleteRows("notes", "id = ?", {nid}));
            }
            for (const int ease : c.eases) {
                // The reviews of one card lie a second apart, oldest first, and the card index
                // keeps cards apart that are reviewed at the same clock time. For c1 the offsets
                // are 1001, 2001 and 3001 ms, while c0 has 1000.
                const qint64 reviewId = clock.nowMilliseconds() + 1000 * (c.reviewIds.size() + 1) + i;
                addReview(c.id, reviewId);
                ASSERT_TRUE(db->update("revlog", {{"ease", ease}}, "id = ?", {reviewId}));
                c.reviewIds.append(reviewId);
            }
        }
    }

    qint64 deckId(const std::string& name) const
    {
        if (name == "unit1") return unit1;
        if (name == "sub") return sub;
        if (name == "sibling") return sibling;
        if (name == "parent") return parent;
        // Any other name, here "default", stands for deck 1.
        return 1;
    }
    // Membership goes by deck id and not by the start of the name, so the cards of "Lang::Unit10"
    // stay outside.
    bool inUnit1(const SearchCard& c) const { return c.did == unit1 || c.did == sub; }
    CardSearchScope unit1Scope() const { return CardSearchScope::ofDecks({unit1, sub}); }

    QList<qint64> idsOf(std::initializer_list<int> indexes) const
    {
        QList<qint64> ids;
        for (const int i : indexes)
            ids.append(cards[i].id);
        return ids;
    }
    static QList<qint64> sorted(QList<qint64> ids)
    {
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The listing as the rules say it, worked out in memory.
    QList<qint64> expectedListing(int tab, int sort, bool desc, bool scoped) const
    {
        // One line of the listing: a card and, on tab 1, the review that put it there. On the
        // other tabs reviewId is 0. The pointer refers into cards, which must not change while the
        // entries are in use.
        struct Entry
        {
            const SearchCard* card;
            qint64 reviewId;
        };
        QList<Entry> entries;
        for (const SearchCard& c : cards) {
            if (scoped && !inUnit1(c)) continue;
            // Sorts 1 and 3 take their key from the note, so c7 drops out of them on every tab,
            // and is kept under the other sorts where its tab admits it.
            if ((sort == 1 || sort == 3) && !c.text) continue;
            const bool keep = tab == 2   ? c.queue == 0
                              : tab == 3 ? c.queue != 0 && c.ivl < 10
                              : tab == 4 ? c.type == 2 && c.ivl >= 10
                              : tab == 5 ? c.lapses >= 3
                              : tab == 6 ? c.queue == -1
                                         : true;
            if (!keep) continue;
            // Tab 1 lists reviews instead of cards: c1 gives three entries, and a card that was
            // never reviewed gives none.
            if (tab == 1) {
                for (const qint64 review : c.reviewIds)
                    entries.append({&c, review});
            } else {
                entries.append({&c, 0});
            }
        }
        auto key = [&](const SearchCard& c) -> QVariant {
            switch (sort) {
            case 1:
                return QString::fromUtf8(c.text);
            case 2:
                return c.mod;
            case 3:
                return c.noteMod;
            case 4:
                return c.due;
            case 5:
                return c.reps;
            case 6:
                return c.ivl;
            default:
                return c.id;
            }
        };
        auto block = [&](const SearchCard& c) {
            // Blocks exist just for the sort by due on tabs 0 and 1. There due mixes scales, such
            // as 1715740000 on the learning card c0 and 30 on the review card c1, so comparing it
            // across queues would say little. Elsewhere each card gets block 0 and the key alone
            // decides.
            if (sort != 4 || (tab != 0 && tab != 1)) return 0;
            return c.queue == 1 || c.queue == 3 ? 0 : c.queue == 2 ? 1 : c.queue == 0 ? 2 : 3;
        };
        std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            // The block is compared before desc is looked at, so a descending sort turns the cards
            // inside each block but not the blocks. On tab 0 by due descending the order is c0,
            // c2, then c1, c9, c7, then c10, c3, c8, then c4, c5, c6, c11.
            if (block(*a.card) != block(*b.card)) return block(*a.card) < block(*b.card);
            const int c = QVariant::compare(key(*a.card), key(*b.card)) == QPartialOrdering::Less      ? -1
                          : QVariant::compare(key(*a.card), key(*b.card)) == QPartialOrdering::Greater ? 1
                                                                                                       : 0;
            if (c != 0) return desc ? c > 0 : c < 0;
            // Equal keys fall back to the card id and then to the review id, both in the chosen
            // direction. Sorted by interval, c0, c2, c3, c6, c8 and c10 all have 0: ascending
            // lists them in that order, descending in reverse. This makes the order total, so the
            // lists can be compared exactly.
            if (a.card->id != b.card->id) return desc ? a.card->id > b.card->id : a.card->id < b.card->id;
            return desc ? a.reviewId > b.reviewId : a.reviewId < b.reviewId;
        });
        QList<qint64> ids;
        for (const Entry& e : entries)
            ids.append(e.card->id);
        return ids;
    }

    qint64 parent = 0, unit1 = 0, sub = 0, sibling = 0;
    QList<SearchCard> cards;
};

// Every tab, sort and direction, over the whole collection and over Unit1's subtree.
TEST_F(CardSearchFixture, CardSearchListingFollowsTabSortAndDirection)
{
    for (const bool scoped : {false, true}) {
        // Two scopes, seven tabs, seven sorts and two directions make 196 listings. The trace
        // names the failing combination, which the bare id lists would not show.
        CardSearchService service(*db, scoped ? unit1Scope() : CardSearchScope::whole());
        for (int tab = 0; tab <= 6; ++tab) {
            for (int sort = 0; sort <= 6; ++sort) {
                for (const bool desc : {false, true}) {
                    SCOPED_TRACE(QStringLiteral("scoped %1 tab %2 sort %3 %4")
                                     .arg(scoped)
                                     .arg(tab)
                                     .arg(sort)
                                     .arg(desc ? "DESC" : "ASC")
                                     .toStdString());
                    auto ids = service.listing(tab, sort, desc ? "DESC" : "ASC");
                    ASSERT_TRUE(ids.ok()) << ids.error().message.toStdString();
                    EXPECT_EQ(*ids, expectedListing(tab, sort, desc, scoped));
                }
            }
        }
    }
}

TEST_F(CardSearchFixture, CardSearchListingKeepsScopeStudyRecordAndDueBlocks)
{
    CardSearchService whole(*db);
    CardSearchService scoped(*db, unit1Scope());
    // The opening view: every card by id, the one without a note too.
    QList<qint64> all;
    for (const SearchCard& c : cards)
        all.append(c.id);
    EXPECT_EQ(*whole.listing(0, 0, "ASC"), all);
    // Neither the sibling "Unit10" nor the parent.
    EXPECT_EQ(*scoped.listing(0, 0, "ASC"), idsOf({0, 1, 2, 3, 4, 5, 6, 7, 11}));
    // The reviewed card three times.
    EXPECT_EQ(*scoped.listing(1, 0, "ASC"), idsOf({0, 1, 1, 1, 7}));
    // Learning (1 and 3), review, new, then the rest: every card, as under the other sorts.
    EXPECT_EQ(*whole.listing(0, 4, "ASC"), idsOf({2, 0, 7, 9, 1, 8, 3, 10, 11, 6, 5, 4}));
    // The sort by due is put together from blocks, so a queue value that no block takes would lose
    // its cards, and one that two blocks take would list them twice. Comparing the size with that
    // of the sort by id catches both, on tabs with and without blocks.
    for (int tab = 0; tab <= 6; ++tab)
        for (const bool isScoped : {false, true}) {
            CardSearchService& service = isScoped ? scoped : whole;
            EXPECT_EQ(service.listing(tab, 4, "DESC")->size(), service.listing(tab, 0, "DESC")->size()) << tab;
        }
    // An unknown direction is ascending, never SQL.
    EXPECT_EQ(*whole.listing(0, 0, "; DROP TABLE cards"), all);
    // A subtree without decks finds nothing.
    EXPECT_TRUE(CardSearchService(*db, CardSearchScope::ofSubIds("x,")).listing(0, 0, "ASC")->isEmpty());
    // Just the piece that is a whole number counts. The second piece starts with 1 but is dropped
    // entirely: c10 of deck 1 is not found, nor is the rest of the collection, and the three cards
    // of the sub deck remain.
    EXPECT_EQ(
        *CardSearchService(*db, CardSearchScope::ofSubIds(QString::number(sub) + ",1 or 1=1")).listing(0, 0, "ASC"),
        idsOf({1, 3, 5}));
}

TEST_F(CardSearchFixture, CardSearchListingStopsEachStudyRecordStatement)
{
    const qint64 first = 1800000000000LL;
    // The recursion counts from 0 to twice the cap inclusive. Even numbers go to the learning card
    // c0, one more than the cap, and odd ones to the review card c1, exactly the cap; with the
    // fixture's own reviews both cards exceed it. The blank in "i % 2" keeps arg() from taking it
    // for a place marker.
    ASSERT_TRUE(
        db->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2 * %1) "
                                   "INSERT INTO revlog (id, cid, usn, ease, ivl, lastIvl, factor, time, type) "
                                   "SELECT %2 + i, CASE WHEN i % 2 = 0 THEN %3 ELSE %4 END, 0, 3, 1, 0, 2500, 5, 1 "
                                   "FROM n")
                        .arg(CardListOrder::kStudyRecordCap)
                        .arg(first)
                        .arg(cards[0].id)
                        .arg(cards[1].id)));
    CardSearchService service(*db);
    EXPECT_EQ(service.listing(1, 0, "ASC")->size(), CardListOrder::kStudyRecordCap);
    // One cap per block: learning and review cards each fill theirs.
    EXPECT_EQ(service.listing(1, 4, "ASC")->size(), 2 * CardListOrder::kStudyRecordCap);
}

struct KeywordCase
{
    const char* name;
    QString text;
    QList<int> found; // card indexes, in note order
};

TEST_F(CardSearchFixture, CardSearchKeywordMatchesTextLiterally)
{
    // Each card but c7. A keyword search goes through the notes, so even an empty text does not
    // find a card without one, unlike the plain listing.
    const QList<int> withNotes = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11};
    // The wildcards of SQL patterns have to count as ordinary characters: "%" finds the one text
    // with a percent sign, and "a_b" finds c2 but not "axb". A leading "#" searches the tags
    // instead, again by substring, so "#mark" also finds "unmarked" and "bookmarked". The longest
    // allowed text finds nothing but is still answered without an error.
    const QList<KeywordCase> table = {
        {"word", "river", {0, 8}},
        {"caseOfAsciiIgnored", "RIVER", {0, 8}},
        {"percentIsText", "%", {1}},
        {"underscoreIsText", "_", {2}},
        {"percentInTerm", "50%", {1}},
        {"underscoreInTerm", "a_b", {2}},
        {"backslash", "\\", {3}},
        {"quote", "'", {4}},
        {"doubleQuote", "\"", {5}},
        {"empty", "", withNotes},
        {"hashAlone", "#", withNotes},
        {"tagPart", "#voc", {1}},
        {"tagSearchIsSubstring", "#mark", {0, 1, 2, 3}},
        {"tagPercentIsText", "#%", {}},
        {"chinese", QStringLiteral("记忆"), {6}},
        {"answerField", "answer", withNotes},
        {"longestAllowed", QString(CardSearchService::kMaxSearchText, QLatin1Char('x')), {}},
    };
    CardSearchService service(*db);
    for (const KeywordCase& c : table) {
        SCOPED_TRACE(c.name);
        auto ids = service.keyword(0, c.text);
        ASSERT_TRUE(ids.ok()) << ids.error().message.toStdString();
        QList<qint64> expected;
        for (const int i : c.found)
            expected.append(cards[i].id);
        EXPECT_EQ(*ids, expected);
    }
}

TEST_F(CardSearchFixture, CardSearchKeywordRefusesLongTextWithoutReading)
{
    CardSearchService service(*db);
    // Closed, the database would fail any read: the refusal must come first.
    db->close();
    // Both texts are one character over the limit. In the second the "#" makes the difference, so
    // it counts towards the length although it is not part of the tag searched for.
    for (const QString& text : {QString(CardSearchService::kMaxSearchText + 1, QLatin1Char('x')),
                                QStringLiteral("#") + QString(CardSearchService::kMaxSearchText, QLatin1Char('x'))}) {
        auto ids = service.keyword(0, text);
        ASSERT_FALSE(ids.ok());
        EXPECT_TRUE(CardSearchService::isRefusal(ids.error()));
        EXPECT_EQ(ids.error().message, QStringLiteral("搜索内容过长"));
        auto answer = service.answerTypeKeyword(0, 0, text);
        ASSERT_FALSE(answer.ok());
        EXPECT_TRUE(CardSearchService::isRefusal(answer.error()));
    }
    // A thousand characters outside the basic plane are a thousand characters.
    QString wide;
    // Each of these characters takes two UTF-16 units, so wide.size() is twice the limit. The
    // length has to be counted in code points, or this text would be refused. The check needs no
    // reading and works with the database closed.
    for (int i = 0; i < CardSearchService::kMaxSearchText; ++i)
        wide += QString::fromUcs4(U"\U0001F600", 1);
    EXPECT_FALSE(CardSearchService::refusal(wide).has_value());
}

TEST_F(CardSearchFixture, CardSearchKeywordKeepsTabAndScope)
{
    CardSearchService whole(*db);
    CardSearchService scoped(*db, unit1Scope());
    // The tabs keep their meaning under a keyword, less the card without a note: tab 3 lists c7 in
    // a plain listing but not here.
    EXPECT_EQ(*whole.keyword(2, ""), idsOf({3, 8, 10}));
    EXPECT_EQ(*whole.keyword(3, ""), idsOf({0, 2, 6, 11}));
    EXPECT_EQ(*whole.keyword(4, ""), idsOf({1, 4, 9}));
    EXPECT_EQ(*whole.keyword(5, ""), idsOf({2, 4}));
    EXPECT_EQ(*whole.keyword(6, "'"), idsOf({4}));
    // The study record: once per review, cards without a note left out.
    EXPECT_EQ(sorted(*whole.keyword(1, "")), sorted(idsOf({0, 1, 1, 1, 9})));
    EXPECT_EQ(*scoped.keyword(0, "river"), idsOf({0}));
    EXPECT_EQ(*scoped.keyword(0, "#"), idsOf({0, 1, 2, 3, 4, 5, 6, 11}));
    // An empty list of decks means no cards, not the whole collection.
    EXPECT_TRUE(CardSearchService(*db, CardSearchScope::ofDecks({})).keyword(0, "")->isEmpty());
}

TEST_F(CardSearchFixture, CardSearchKeywordStopsAtTheCapAndSplitsLikeOneScan)
{
    // 10,005 notes matching "capword", spread over a wide id range so that the parts share them, and
    // 10,005 close together, so that the first two parts fill the cap and the later ones are stopped.
    for (const char* batch : {"SELECT 200000 + i * 10, 'capword ' || i", "SELECT 100000 + i, 'dense ' || i"})
        ASSERT_TRUE(db->execute(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10005) "
                "INSERT INTO notes (id, sfld, guid, mid, mod, usn, tags, flds, csum, flags, data) "
                "%1, hex(randomblob(8)), 1000000000000, 0, 0, 'exam', 'x' || char(31) || 'y', 0, 0, '' FROM n")
                .arg(QLatin1String(batch))));
    // The batches went in with "x" and "y" as their fields. This puts the searched word into flds
    // as well, as the fixture's own notes have it.
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE notes SET flds = sfld || char(31) || 'x' WHERE id > 100000")));
    // Each note gets one new card in deck 1, whose id is the note's id plus one. That makes the
    // expected card ids below easy to work out from the batch numbers.
    ASSERT_TRUE(db->execute(
        QStringLiteral("INSERT INTO cards (id, nid, did, ord, mod, usn, type, queue, due, ivl, factor, reps, "
                       "lapses, left, odue, odid, flags, data) SELECT id + 1, id, 1, 0, 0, 0, 0, 0, 0, 0, "
                       "2500, 0, 0, 0, 0, 0, 0, '' FROM notes WHERE id > 100000")));
    CardSearchService single(*db);
    // A single scan is the reference. Splitting the work may change how the answer is found, but
    // neither which ids come back nor their order, even where the cap cuts the list.
    single.setScanParts(1);
    CardSearchService split(*db);
    split.setScanParts(4);
    // The same with a screen's connections, kept warm from one search to the next.
    CardSearchService pooled(*db);
    pooled.setScanParts(4);
    pooled.setConnections(WorkerConnections::create());

    auto capped = single.keyword(0, "capword");
    ASSERT_TRUE(capped.ok());
    ASSERT_EQ(capped->size(), CardSearchService::kResultCap);
    // The first match is note 200010, so its card is 200011. Matches lie ten apart, which puts the
    // last card kept at 200000 plus ten times the cap, plus one: the cap keeps the lowest ids.
    EXPECT_EQ(capped->first(), 200011);
    EXPECT_EQ(capped->last(), 200000 + CardSearchService::kResultCap * 10 + 1);

    // The texts cover different amounts of matches: "capword" and "dense" overflow the cap,
    // "river" is rare, and "capword 999" finds eleven notes, number 999 and numbers 9990 to 9999.
    // With few matches no part can stop early, and the results of all parts have to be joined in
    // order.
    for (const QString& text : {QStringLiteral("capword"), QString(), QStringLiteral("river"), QStringLiteral("#exam"),
                                QStringLiteral("capword 999"), QStringLiteral("dense")}) {
        for (const int tab : {0, 1, 2, 3}) {
            SCOPED_TRACE(QStringLiteral("%1 on tab %2").arg(text).arg(tab).toStdString());
            auto one = single.keyword(tab, text);
            auto four = split.keyword(tab, text);
            auto warm = pooled.keyword(tab, text);
            ASSERT_TRUE(one.ok() && four.ok() && warm.ok());
            EXPECT_EQ(*four, *one);
            EXPECT_EQ(*warm, *one);
        }
    }
    EXPECT_EQ(*split.answerTypeKeyword(2, 1, "capword"), *single.answerTypeKeyword(2, 1, "capword"));

    // 10,005 more within the first eighth of the ids: the split scan's first slice fills the list alone.
    ASSERT_TRUE(db->execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10005) "
        "INSERT INTO notes (id, sfld, guid, mid, mod, usn, tags, flds, csum, flags, data) SELECT 20000 + i, "
        "'early ' || i, hex(randomblob(8)), 1000000000000, 0, 0, '', 'early' || char(31) || 'x', 0, 0, '' FROM n")));
    // The upper bound matters: the notes from 100001 on already have cards, and inserting those
    // again would collide on the card id.
    ASSERT_TRUE(db->execute(
        QStringLiteral("INSERT INTO cards (id, nid, did, ord, mod, usn, type, queue, due, ivl, factor, reps, "
                       "lapses, left, odue, odid, flags, data) SELECT id + 1, id, 1, 0, 0, 0, 0, 0, 0, 0, "
                       "2500, 0, 0, 0, 0, 0, 0, '' FROM notes WHERE id > 20000 AND id <= 30005")));
    for (const QString& text : {QStringLiteral("early"), QString()}) {
        SCOPED_TRACE(text.toStdString());
        auto one = single.keyword(0, text);
        auto four = split.keyword(0, text);
        ASSERT_TRUE(one.ok() && four.ok());
        EXPECT_EQ(four->size(), CardSearchService::kResultCap);
        EXPECT_EQ(*four, *one);
    }
}

// Notes numbered far below the clock (as the guide notes are) do not stretch the slices: a term that the
// first eighth of the clock's notes holds fills the list from the first slice alone.
TEST_F(CardSearchFixture, CardSearchSlicesStartWhereTheClocksIdsDo)
{
    // ids is an SQL expression over the counter i, not a value, so the caller decides how the
    // notes are spaced. ASSERT_TRUE returns from the lambda alone; a failed insert is reported,
    // but the test goes on.
    const auto addNotes = [&](const char* ids, const char* word, int count) {
        ASSERT_TRUE(db->execute(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO notes (id, sfld, guid, mid, mod, usn, tags, flds, csum, flags, data) SELECT %2, "
                "'%3', hex(randomblob(8)), 1000000000000, 0, 0, '', '%3' || char(31) || i, 0, 0, '' FROM n")
                .arg(count)
                .arg(QLatin1String(ids), QLatin1String(word))));
    };
    // The notes fall into three groups: guide at ids 1 to 3, early packed into about ten seconds,
    // and late roughly 116 days after that. If the slices were measured from id 1, the early notes
    // would stand at about 99 percent of the range and miss the first slice. Measured from the
    // clock's ids they lie near its start.
    addNotes("i", "guide", 3);
    addNotes("1715739400000 + i", "early", CardSearchService::kResultCap + 5);
    addNotes("1725738400000 + i * 1000", "late", 50);
    ASSERT_TRUE(db->execute(
        QStringLiteral("INSERT INTO cards (id, nid, did, ord, mod, usn, type, queue, due, ivl, factor, reps, "
                       "lapses, left, odue, odid, flags, data) SELECT id + 1, id, 1, 0, 0, 0, 0, 0, 0, 0, "
                       "2500, 0, 0, 0, 0, 0, 0, '' FROM notes WHERE sfld IN ('guide', 'early', 'late')")));
    CardSearchService single(*db);
    single.setScanParts(1);
    const auto connections = WorkerConnections::create();
    CardSearchService split(*db);
    split.setScanParts(4);
    split.setConnections(connections);

    // This search has to come before those for the other words. They may need several slices and
    // so leave connections idle in the shared pool, and the count of zero below would then tell
    // nothing about this one.
    auto early = split.keyword(0, "early");
    ASSERT_TRUE(early.ok());
    EXPECT_EQ(early->size(), CardSearchService::kResultCap);
    EXPECT_EQ(*early, *single.keyword(0, "early"));
    EXPECT_EQ(connections->idleCount(), 0u) << "no other connection was needed";
    // The guide notes lie below the point where the clock's ids begin, and late ones far from it.
    // Both have to be found completely, so shifting the start of the slices must not cut off the
    // low ids.
    for (const char* word : {"late", "guide"}) {
        SCOPED_TRACE(word);
        auto found = split.keyword(0, QString::fromLatin1(word));
        ASSERT_TRUE(found.ok());
        EXPECT_EQ(*found, *single.keyword(0, QString::fromLatin1(word)));
        EXPECT_EQ(found->size(), word == std::string("late") ? 50 : 3);
    }
}

TEST_F(CardSearchFixture, CardSearchFunnelAppliesTheConditionInScopeOnly)
{
    // graspIndex 3 asks for type 2 with an interval of at least 10, which c1, c4 and c9 meet; c9
    // lies in the parent deck and drops out in scope. An empty condition is an error instead of a
    // search that finds everything.
    CardFilter mastered;
    mastered.graspIndex = 3;
    CardSearchService whole(*db);
    // No order is promised: the database may walk an index.
    EXPECT_EQ(sorted(*whole.funnel(mastered.condition(clock))), idsOf({1, 4, 9}));
    EXPECT_EQ(sorted(*CardSearchService(*db, unit1Scope()).funnel(mastered.condition(clock))), idsOf({1, 4}));
    EXPECT_FALSE(whole.funnel("").ok());
}

struct FilterCase
{
    const char* name;
    CardFilter filter;
    QString condition; // "%1" stands for nowMs - 30 days, "%2" for nowS - 7 days
};

TEST_F(CardSearchFixture, CardFilterBuildsTheFragmentsInApplyOrder)
{
    // Wrapping both the tags and the word in "::" makes the match cover a whole level.
    // "vocab::marked" becomes "::vocab::marked::" and contains "::marked::", while "::unmarked::"
    // does not.
    const QString marked = QStringLiteral("(SELECT id FROM notes WHERE instr('::' || tags || '::', '::marked::') > 0)");
    // Index 0 leaves a group out, so a choice of "no flag" needs an index of its own: flagIndex 1
    // gives flags =0 and flagIndex 5 gives flags =4. The texts are compared exactly, so blanks
    // count: the creation fragment ends in one, and the joining " and " makes two. The favourite
    // fragment comes before the answer fragment, whatever the order of the fields.
    const QList<FilterCase> table = {
        {"nothing", CardFilter{}, ""},
        {"lapsesAndRedFlag", CardFilter{.forgetIndex = 2, .flagIndex = 2}, "lapses > 3 and flags =1"},
        {"creationKeepsItsBlank", CardFilter{.createTimeIndex = 1, .forgetIndex = 1}, "id>%1  and lapses <= 3"},
        {"creationAlone", CardFilter{.createTimeIndex = 1}, "id>%1 "},
        {"noFlagIsAChoice", CardFilter{.flagIndex = 1}, "flags =0"},
        {"favouriteBeforeAnswer", CardFilter{.answerIndex = 1, .collectIndex = 2},
         "nid IN " + marked + " and id IN (SELECT cid FROM revlog WHERE ease = 1)"},
        {"notFavourite", CardFilter{.collectIndex = 1}, "nid NOT IN " + marked},
        {"everyGroup",
         CardFilter{.createTimeIndex = 3,
                    .forgetIndex = 1,
                    .graspIndex = 2,
                    .studyTimeIndex = 1,
                    .flagIndex = 5,
                    .answerIndex = 4,
                    .collectIndex = 2},
         "id>" + QString::number(clock.nowMilliseconds() - 31536000000LL) +
             "  and lapses <= 3 and queue != 0 and ivl < 10 and mod > %2 and flags =4 and nid IN " + marked +
             " and id IN (SELECT cid FROM revlog WHERE ease = 4)"},
    };
    const qint64 nowMs = clock.nowMilliseconds();
    for (const FilterCase& c : table) {
        SCOPED_TRACE(c.name);
        // The two bounds use different units. Card ids are creation times in milliseconds, so 30
        // days are 2592000000, while mod is in seconds and 7 days are 604800.
        EXPECT_EQ(c.filter.condition(clock), QString(c.condition)
                                                 .replace("%1", QString::number(nowMs - 2592000000LL))
                                                 .replace("%2", QString::number(nowMs / 1000 - 604800)));
        EXPECT_EQ(c.filter.isEmpty(), c.condition.isEmpty());
    }
    // Choosing the index that is already set clears the group to 0; choosing another replaces it.
    EXPECT_EQ(CardFilter::toggled(0, 2), 2);
    EXPECT_EQ(CardFilter::toggled(2, 2), 0);
    EXPECT_EQ(CardFilter::toggled(2, 3), 3);
}

TEST_F(CardSearchFixture, CardFilterTimeBoundsAreStrictAndFavouritesComplement)
{
    const qint64 nowMs = clock.nowMilliseconds();
    const qint64 edge = nowMs - 2592000000LL;
    // Copies of c10 whose ids stand on the bound and just after it.
    for (const qint64 id : {edge, edge + 1}) {
        // The copy takes over the whole stored row, note id included, so it differs from c10 in
        // its id alone.
        Row row = stored(cards[10].id);
        row["id"] = id;
        ASSERT_TRUE(db->insert("cards", row));
    }
    // c2 was changed exactly seven days ago and c3 one second later. The comparison is strict, so
    // just c3 counts as recent.
    ASSERT_TRUE(db->update("cards", {{"mod", nowSeconds() - 604800}}, "id = ?", {cards[2].id}));
    ASSERT_TRUE(db->update("cards", {{"mod", nowSeconds() - 604799}}, "id = ?", {cards[3].id}));

    CardSearchService service(*db);
    const QList<qint64> recent = *service.funnel(CardFilter{.createTimeIndex = 1}.condition(clock));
    EXPECT_TRUE(recent.contains(edge + 1));
    EXPECT_FALSE(recent.contains(edge));
    const QList<qint64> changed = *service.funnel(CardFilter{.studyTimeIndex = 1}.condition(clock));
    EXPECT_TRUE(changed.contains(cards[3].id));
    EXPECT_FALSE(changed.contains(cards[2].id));

    // "marked" whole, also as the last level of "vocab::marked"; "unmarked" and "bookmarked" are not.
    const QList<qint64> favourites = *service.funnel(CardFilter{.collectIndex = 2}.condition(clock));
    const QList<qint64> others = *service.funnel(CardFilter{.collectIndex = 1}.condition(clock));
    EXPECT_EQ(sorted(favourites), idsOf({0, 1}));
    // The two halves must add up to the whole collection with no card twice. The card without a
    // note has to land among the others, and so do the two copies of c10.
    const QList<qint64> all = *service.listing(0, 0, "ASC");
    EXPECT_EQ(sorted(favourites + others), all);
}

// One call of answerTypeList: kind chooses the group of tabs and tab the entry in it. found holds
// card indexes whose order does not matter, as both sides are sorted before comparing.
struct AnswerCase
{
    const char* name;
    int kind;
    int tab;
    bool scoped;
    QList<int> found;
};

TEST_F(CardSearchFixture, AnswerTypeQueryListsEachKindsTabs)
{
    // Under kind 0, tabs 0 to 3 stand for ease 1 to 4, and a card counts once however many of its
    // reviews match: c1 was answered 3 twice. Under kind 1 the flag is the tab plus one, so tab 3
    // finds c4 with flag 4. Other kinds, such as 7, behave like kind 2 and list the study states.
    const QList<AnswerCase> table = {
        {"forgotIncludesCardWithoutNote", 0, 0, false, {1, 7}},
        {"hard", 0, 1, false, {0}},
        {"goodOnceThoughTwice", 0, 2, false, {1}},
        {"easyOutsideTheSubtree", 0, 3, true, {}},
        {"easy", 0, 3, false, {9}},
        {"red", 1, 0, false, {0, 8}},
        {"redInScope", 1, 0, true, {0}},
        {"green", 1, 2, false, {}},
        {"blue", 1, 3, false, {4}},
        {"learningWithSuspendedAndBuried", 2, 0, false, {0, 2, 6, 7, 11}},
        {"new", 2, 1, false, {3, 8, 10}},
        {"mastered", 2, 2, false, {1, 4, 9}},
        {"difficult", 2, 3, false, {2, 4}},
        {"otherKindListsStates", 7, 2, true, {1, 4}},
    };
    for (const AnswerCase& c : table) {
        SCOPED_TRACE(c.name);
        CardSearchService service(*db, c.scoped ? unit1Scope() : CardSearchScope::whole());
        auto ids = service.answerTypeList(c.kind, c.tab);
        ASSERT_TRUE(ids.ok()) << ids.error().message.toStdString();
        QList<qint64> expected;
        for (const int i : c.found)
            expected.append(cards[i].id);
        EXPECT_EQ(sorted(*ids), sorted(expected));
    }
    // Card c5 (queue -2, interval 11, type 3) meets none of the first three states.
    CardSearchService whole(*db);
    // Its interval is too long for learning, its queue is not 0 as for new cards, and its type is
    // not 2 as for mastered ones.
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_FALSE(whole.answerTypeList(2, tab)->contains(cards[5].id)) << tab;
}

TEST_F(CardSearchFixture, AnswerTypeQueryKeywordKeepsTheTab)
{
    CardSearchService whole(*db);
    // Answers: each card once; the card without a note is not found.
    EXPECT_EQ(*whole.answerTypeKeyword(0, 0, ""), idsOf({1}));
    // As a pattern "5_%" would match "50% off"; taken literally it finds nothing, as the next
    // check shows. The keyword narrows the answer tab and does not replace it.
    EXPECT_EQ(*whole.answerTypeKeyword(0, 2, "50%"), idsOf({1}));
    EXPECT_EQ(*whole.answerTypeKeyword(0, 2, "5_%"), QList<qint64>());
    EXPECT_EQ(*whole.answerTypeKeyword(1, 0, "river"), idsOf({0, 8}));
    EXPECT_EQ(*CardSearchService(*db, unit1Scope()).answerTypeKeyword(1, 0, "RIVER"), idsOf({0}));
    EXPECT_EQ(*whole.answerTypeKeyword(2, 3, "'"), idsOf({4}));
    EXPECT_EQ(*whole.answerTypeKeyword(5, 1, ""), idsOf({3, 8, 10}));
}

// A reader over made-up rows that counts its calls.
struct CountingReader
{
    QSet<qint64> deleted;
    QList<QList<qint64>> calls;

    CardRowList::RowReader reader()
    {
        // The function keeps a pointer to this object, so the object has to outlive the list that
        // reads through it. A deleted card is simply missing from the answer, which is how the
        // list learns that it is gone; the other rows keep the order asked for.
        return [this](const QList<qint64>& ids) -> Expected<RowList> {
            calls.append(ids);
            RowList rows;
            for (const qint64 id : ids)
                if (!deleted.contains(id)) rows.append(Row{{"id", id}, {"queue", 0}});
            return rows;
        };
    }
};

QList<qint64> rangeOfIds(int count)
{
    QList<qint64> ids;
    for (int i = 0; i < count; ++i)
        ids.append(i + 1);
    return ids;
}

TEST(CardRowListIds, NeighboursShareOnePageAndPagesAreBounded)
{
    CountingReader source;
    CardRowList list;
    // Each id is its position plus one, so a wrong page or offset shows at once in the row's id.
    // Setting the ids reads nothing, and the size is known from the ids alone.
    list.setIds(rangeOfIds(5000), source.reader());
    EXPECT_EQ(list.size(), 5000);
    EXPECT_TRUE(source.calls.isEmpty());
    EXPECT_EQ(list.at(0).value("id").toLongLong(), 1);
    EXPECT_EQ(list.at(1).value("id").toLongLong(), 2);
    EXPECT_EQ(list.at(CardRowList::kPageSize - 1).value("id").toLongLong(), CardRowList::kPageSize);
    ASSERT_EQ(source.calls.size(), 1);
    EXPECT_EQ(source.calls[0], rangeOfIds(CardRowList::kPageSize));
    EXPECT_EQ(list.at(CardRowList::kPageSize + 5).value("id").toLongLong(), CardRowList::kPageSize + 6);
    EXPECT_EQ(source.calls.size(), 2);

    // Reading every page keeps only the last few: the first page is read again.
    for (int i = 0; i < list.size(); i += CardRowList::kPageSize)
        list.at(i);
    // The count is taken after the walk through the list, so exactly one more call shows that the
    // first page had been given up. The ids are kept for the whole list, and only rows are
    // dropped.
    const qsizetype before = source.calls.size();
    list.at(0);
    EXPECT_EQ(source.calls.size(), before + 1);
    EXPECT_EQ(list.ids(), rangeOfIds(5000));
}

TEST(CardRowListIds, ARepeatedCardChangesAndGoesEverywhere)
{
    CountingReader source;
    CardRowList list;
    list.setIds({1, 2, 1, 3, 1}, source.reader());
    QList<int> changed;
    QList<std::pair<int, qint64>> removed;
    QObject::connect(&list, &CardRowList::rowChanged, [&](int i, const Row& row) {
        changed.append(i);
        EXPECT_EQ(row.value("queue").toInt(), -1);
    });
    QObject::connect(&list, &CardRowList::rowRemoved, [&](int i, qint64 id) { removed.append({i, id}); });

    EXPECT_TRUE(list.updateRow(1, Row{{"queue", -1}}));
    EXPECT_EQ(changed, (QList<int>{0, 2, 4}));
    // The reader still answers with queue 0, so the -1 has to come from the change that the list
    // itself holds.
    EXPECT_EQ(list.at(2).value("queue").toInt(), -1);
    EXPECT_EQ(list.indexOfId(3), 3);

    EXPECT_TRUE(list.removeRow(1));
    // Each position is the one the entry has at the moment it goes. From 1, 2, 1, 3, 1 the first
    // leaves 2, 1, 3, 1, where the next stands at 1, and then 2, 3, 1, where the last stands at 2.
    // A view that follows the signals one by one stays in step.
    EXPECT_EQ(removed, (QList<std::pair<int, qint64>>{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(list.ids(), (QList<qint64>{2, 3}));
    EXPECT_FALSE(list.removeRow(1));
    EXPECT_FALSE(list.updateRow(1, Row{{"queue", 0}}));
}

TEST(CardRowListIds, ADeletedCardDropsOutWhenItsPageIsRead)
{
    CountingReader source;
    source.deleted = {2, 4};
    CardRowList list;
    list.setIds({1, 2, 3, 4, 2}, source.reader());
    QList<std::pair<int, qint64>> removed;
    QObject::connect(&list, &CardRowList::rowRemoved, [&](int i, qint64 id) { removed.append({i, id}); });

    // Position 1 held the deleted card 2; card 3 stands there now.
    EXPECT_EQ(list.at(1).value("id").toLongLong(), 3);
    // The removals go card by card: card 2 leaves position 1 and then position 3 of what remains,
    // and card 4 leaves position 2 of 1, 3, 4. Both copies of card 2 go although only position 1
    // was asked for.
    EXPECT_EQ(removed, (QList<std::pair<int, qint64>>{{1, 2}, {3, 2}, {2, 4}}));
    EXPECT_EQ(list.ids(), (QList<qint64>{1, 3}));
    EXPECT_EQ(list.rows().size(), 2);

    // Past the end: no row, and no read.
    const qsizetype calls = source.calls.size();
    EXPECT_TRUE(list.at(2).isEmpty());
    EXPECT_TRUE(list.at(-1).isEmpty());
    EXPECT_EQ(source.calls.size(), calls);
    // A failed read shows no row and keeps the list.
    CardRowList failing;
    // A failed read must not be taken for an answer without rows, or the list would drop card 7 as
    // deleted.
    failing.setIds({7}, [](const QList<qint64>&) -> Expected<RowList> { return Error{1, "gone"}; });
    EXPECT_TRUE(failing.at(0).isEmpty());
    EXPECT_EQ(failing.size(), 1);
}

TEST_F(CardSearchFixture, CardRowListIdsReadsCardsRowsById)
{
    CardRowList list;
    list.setIds(*CardSearchService(*db).listing(1, 0, "ASC"), CardRowList::cardReader(*db));
    // The card goes after the ids were set, so the list still holds it and finds out when the
    // first page is read. The listing was c0, c1 three times, c7 and c9; once c0 has dropped out,
    // position 0 shows c1.
    ASSERT_TRUE(db->deleteRows("cards", "id = ?", {cards[0].id}));
    EXPECT_EQ(list.at(0), stored(cards[1].id));
    EXPECT_EQ(list.ids(), idsOf({1, 1, 1, 7, 9}));
}

TEST_F(CardSearchFixture, CardSearchRunnerDeliversOnlyTheLastQuery)
{
    CardSearchRunner runner(*db, unit1Scope());
    QObject context;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    QList<QList<qint64>> delivered;
    std::atomic<bool> firstRan{false};
    // The first query waits inside its worker until the promise is kept, so the second one is sure
    // to overtake it. It can only be delivered meanwhile if the runner does not queue it behind
    // the first.
    runner.run(
        &context,
        [released, &firstRan](CardSearchService& service) {
            released.wait();
            firstRan = true;
            return service.listing(0, 0, "DESC");
        },
        [&](QList<qint64> ids) { delivered.append(ids); });
    runner.run(
        &context, [](CardSearchService& service) { return service.keyword(0, "river"); },
        [&](QList<qint64> ids) { delivered.append(ids); });
    ASSERT_TRUE(waitFor([&] { return !delivered.isEmpty(); }));
    release.set_value();
    ASSERT_TRUE(waitFor([&] { return firstRan.load(); }));
    // firstRan is set before the listing is read, so its result may still be under way. The pause
    // gives a wrong delivery time to arrive; without it the next check could pass too early.
    spin(50);
    settle();
    EXPECT_EQ(delivered, (QList<QList<qint64>>{idsOf({0})}));

    // A refusal reaches the caller with its message; a failure is only logged.
    QString refused;
    // One character over the limit, so the service refuses before reading. The last callback
    // receives the message, and the one for ids is not called.
    runner.run(
        &context, [](CardSearchService& service) { return service.keyword(0, QString(1001, QLatin1Char('x'))); },
        [&](QList<qint64> ids) { delivered.append(ids); }, [&](const QString& m) { refused = m; });
    ASSERT_TRUE(waitFor([&] { return !refused.isEmpty(); }));
    EXPECT_EQ(refused, QStringLiteral("搜索内容过长"));
    std::atomic<bool> failed{false};
    // The exclamation mark would give away a call of the message callback, since refused still
    // holds the text of the refusal before it. An ordinary error must reach neither callback.
    runner.run(
        &context,
        [&failed](CardSearchService&) -> Expected<QList<qint64>> {
            failed = true;
            return Error{1, "disk gone"};
        },
        [&](QList<qint64> ids) { delivered.append(ids); }, [&](const QString& m) { refused = m + "!"; });
    ASSERT_TRUE(waitFor([&] { return failed.load(); }));
    spin(50);
    settle();
    EXPECT_EQ(delivered.size(), 1);
    EXPECT_EQ(refused, QStringLiteral("搜索内容过长"));

    // The screen's connections stay open for its next search, and close on their own once idle.
    EXPECT_GE(runner.connections()->idleCount(), 1u);
    // With no query running, each open worker connection has to be an idle one of this runner. A
    // larger number would mean that a connection had been left open outside the pool.
    EXPECT_EQ(db->openWorkerConnections(), int(runner.connections()->idleCount()));
    EXPECT_TRUE(waitFor([&] { return db->openWorkerConnections() == 0; }, CardSearchRunner::kIdleCloseMs * 3));
}

TEST_F(CardSearchFixture, CardSearchRunnerDropsAnAnswerAfterItsOwnerDied)
{
    CardSearchRunner runner(*db);
    auto context = std::make_unique<QObject>();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> ran{false};
    bool delivered = false;
    // The order of steps makes the case certain: the worker waits on the promise, the owner dies,
    // and then the query may go on. Its answer is therefore ready only when there is no longer
    // anyone to receive it.
    runner.run(
        context.get(),
        [released, &ran](CardSearchService& service) {
            released.wait();
            auto ids = service.listing(0, 0, "ASC");
            ran = true;
            return ids;
        },
        [&](QList<qint64>) { delivered = true; });
    context.reset();
    release.set_value();
    ASSERT_TRUE(waitFor([&] { return ran.load(); }));
    // ran is set inside the worker, before the runner has handed on the result. The pause lets a
    // queued delivery run, so that delivered staying false means something.
    spin(50);
    settle();
    EXPECT_FALSE(delivered);
}

} // namespace
