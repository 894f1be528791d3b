/*
 * Exercises the decks, dconf and models documents kept as JSON in the col row: the day number that
 * makes counters stale, the repairs a read writes, the order and limits of subtrees, and the
 * agreement of the owner's decoded copy with the stored row. Tests change the row through the
 * owner, by a plain update that goes around it, or from a second connection, then read through
 * decks; a copy kept too long shows as an old name or a lost edit. Tables cover the functions that
 * need no collection, which are day counting, name comparison and numeral conversion. The last
 * test removes the col row and expects the old file to be kept under another name.
 */
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "service/DeckEntries.h"
#include "service/FileService.h"
#include "service/FirstRows.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <thread>
#include <tuple>

namespace {

// Turns a wall clock time in the zone into milliseconds since the epoch, so the tables can be
// written in local time.
qint64 at(const char* zone, int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone(QByteArray(zone))).toMSecsSinceEpoch();
}

struct DayCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    const char* zone;
    // Milliseconds like now, although computeDayOfCycle takes the creation time in seconds; the
    // test divides by 1000.
    qint64 created;
    qint64 now;
    qint64 day;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of DayCase. Without
// it a failure would print the struct's raw bytes.
void PrintTo(const DayCase& c, std::ostream* os)
{
    *os << c.name;
}

class DayNumber : public testing::TestWithParam<DayCase>
{
};

TEST_P(DayNumber, TurnsAtFourInTheMorningByCalendarDays)
{
    const DayCase& c = GetParam();
    EXPECT_EQ(ColRowOwner::computeDayOfCycle(c.created / 1000, c.now, QTimeZone(QByteArray(c.zone))), c.day);
}

// A day runs from 04:00 to 04:00 local time, so 03:59 is still day 0 and 04:00 is day 1. Calendar
// days are counted, not spans of 24 hours: from 04:00 on 2024-03-30 to 04:00 the next day only 23
// hours pass in Berlin, and dividing by 24 would leave it at day 0. The last case adds up one leap
// year and three common ones: 366 + 3 * 365 = 1461.
INSTANTIATE_TEST_SUITE_P(
    Table, DayNumber,
    testing::Values(DayCase{"sameMorning", "Asia/Shanghai", at("Asia/Shanghai", 2024, 5, 15, 10, 0),
                            at("Asia/Shanghai", 2024, 5, 15, 23, 0), 0},
                    DayCase{"beforeFourNextDay", "Asia/Shanghai", at("Asia/Shanghai", 2024, 5, 15, 10, 0),
                            at("Asia/Shanghai", 2024, 5, 16, 3, 59), 0},
                    DayCase{"atFourNextDay", "Asia/Shanghai", at("Asia/Shanghai", 2024, 5, 15, 10, 0),
                            at("Asia/Shanghai", 2024, 5, 16, 4, 0), 1},
                    // Made at 02:00: its day 0 began at 04:00 the day before.
                    DayCase{"createdAtTwo", "Asia/Shanghai", at("Asia/Shanghai", 2024, 5, 15, 2, 0),
                            at("Asia/Shanghai", 2024, 5, 15, 3, 0), 0},
                    DayCase{"createdAtTwoLater", "Asia/Shanghai", at("Asia/Shanghai", 2024, 5, 15, 2, 0),
                            at("Asia/Shanghai", 2024, 5, 15, 5, 0), 1},
                    // 2024-03-31 has 23 hours in Berlin: the new day still begins at 04:00.
                    DayCase{"springForward", "Europe/Berlin", at("Europe/Berlin", 2024, 3, 30, 10, 0),
                            at("Europe/Berlin", 2024, 3, 31, 4, 0), 1},
                    DayCase{"springForwardEarly", "Europe/Berlin", at("Europe/Berlin", 2024, 3, 30, 10, 0),
                            at("Europe/Berlin", 2024, 3, 31, 3, 59), 0},
                    DayCase{"fallBack", "Europe/Berlin", at("Europe/Berlin", 2024, 10, 26, 10, 0),
                            at("Europe/Berlin", 2024, 10, 27, 4, 0), 1},
                    DayCase{"afterFallBack", "Europe/Berlin", at("Europe/Berlin", 2024, 10, 26, 10, 0),
                            at("Europe/Berlin", 2024, 10, 28, 4, 0), 2},
                    DayCase{"years", "Europe/Berlin", at("Europe/Berlin", 2020, 1, 1, 5, 0),
                            at("Europe/Berlin", 2024, 1, 1, 5, 0), 1461}),
    [](const auto& info) { return std::string(info.param.name); });

class DeckTree : public CollectionFixture
{
};

TEST_F(DeckTree, FirstReadRepairsTheDefaultDeckAndALaterReadWritesOnlyARepair)
{
    const Json deck = deckEntry(1);
    EXPECT_EQ(deck["newToday"], Json::array({0, 0}));
    EXPECT_EQ(deck["revToday"], Json::array({0, 0}));
    EXPECT_EQ(deck["mod"].get<qint64>(), 1639127379LL);
    EXPECT_EQ(owner->dayOfCycle(), 0);

    // Nothing to repair: the row keeps its mod, so a read never looks like a change to sync.
    const qint64 before = db->queryOne("col", "id = 1")->value().value("mod").toLongLong();
    // Time moves on so that a needless write would show up as a new mod.
    clock.advance(5000);
    ASSERT_TRUE(decks->getAllTopDecks().ok());
    EXPECT_EQ(db->queryOne("col", "id = 1")->value().value("mod").toLongLong(), before);

    // A new day repairs the counters, and that is written.
    editDocument("decks", [&](Json& d) { d["1"]["newToday"] = Json::array({0, 7}); });
    advanceDays(1);
    ASSERT_TRUE(decks->getAllTopDecks().ok());
    // The row's own mod is in milliseconds, unlike the mod inside a deck entry.
    EXPECT_EQ(db->queryOne("col", "id = 1")->value().value("mod").toLongLong(), clock.nowMilliseconds());
    EXPECT_EQ(deckEntry(1)["newToday"], Json::array({1, 0}));
}

// A counter pair holds the day and the count. On day 6 the pair [5, 12] becomes [6, 0], while on
// day 5 it stays. A negative count of today stays too, since that is how a temporary increase is
// stored.
TEST_F(DeckTree, StaleCountersBecomeTodaysAndMissingGroupsAreCopied)
{
    const struct
    {
        const char* name;
        Json newToday;
        int daysLater;
        Json expected;
    } cases[] = {
        {"staleDay", Json::array({5, 12}), 6, Json::array({6, 0})},
        {"today", Json::array({5, 12}), 5, Json::array({5, 12})},
        {"negativeToday", Json::array({3, -10}), 3, Json::array({3, -10})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the day number to daysLater. The table goes back in time, from day 6 to 5 to 3, so
        // every case sets clock and counter itself.
        clock.set(kCreated + qint64(c.daysLater) * 86400000LL);
        editDocument("decks", [&](Json& d) { d["1"]["newToday"] = c.newToday; });
        ASSERT_TRUE(decks->getAllTopDecks().ok());
        EXPECT_EQ(deckEntry(1)["newToday"], c.expected);
    }

    // Points the deck at a group that dconf lacks. The read must add it as a copy of group 1, with
    // the id changed to 7 so that it agrees with its key.
    editDocument("decks", [](Json& d) { d["1"]["conf"] = 7; });
    ASSERT_TRUE(decks->getAllTopDecks().ok());
    const Json dconf = dconfDocument();
    ASSERT_TRUE(dconf.contains("7"));
    EXPECT_EQ(dconf["7"]["id"], 7);
    EXPECT_EQ(dconf["7"]["new"], dconf["1"]["new"]);
    EXPECT_EQ(dconf.begin().key(), "1") << "the copy is added, not put first";
}

TEST_F(DeckTree, OnlyTheFirstTopDeckOfANameIsReturnedAndBothStayStored)
{
    const qint64 first = addDeck("Dup");
    // Puts the second deck of the same name straight into the document, under a key that matches
    // its new id.
    editDocument("decks", [](Json& d) {
        Json twin = d["1"];
        twin["id"] = 99;
        twin["name"] = "Dup";
        d["99"] = twin;
    });
    auto top = decks->getAllTopDecks();
    ASSERT_TRUE(top.ok());
    QList<qint64> ids;
    for (const Json& e : *top)
        ids.append(e["id"].get<qint64>());
    EXPECT_EQ(ids, (QList<qint64>{1, first}));
    // The twin is just left out of the result; a read must not delete it.
    EXPECT_TRUE(decksDocument().contains("99"));
}

// A missing or wrongly typed field makes the read fail instead of being filled with a default.
// Both the text and the mod of the row are compared, so even rewriting the same content would be
// noticed.
TEST_F(DeckTree, DamagedDocumentsAreAnErrorAndNothingIsWritten)
{
    const struct
    {
        const char* name;
        std::function<void(Json&)> damage;
    } cases[] = {
        {"noName", [](Json& d) { d["1"].erase("name"); }},
        {"textMod", [](Json& d) { d["1"]["mod"] = "123"; }},
        {"noCounter", [](Json& d) { d["1"].erase("revToday"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editDocument("decks", c.damage);
        const QString before = db->queryOne("col", "id = 1")->value().value("decks").toString();
        const qint64 modBefore = db->queryOne("col", "id = 1")->value().value("mod").toLongLong();
        // Without this step a write could store the same mod and go unseen.
        clock.advance(1000);
        EXPECT_FALSE(decks->getAllTopDecks().ok());
        EXPECT_EQ(db->queryOne("col", "id = 1")->value().value("decks").toString(), before);
        EXPECT_EQ(db->queryOne("col", "id = 1")->value().value("mod").toLongLong(), modBefore);
        // Starts the next case from an intact document, so that each has one kind of damage only.
        editDocument("decks", [](Json& d) { d = FirstRows::defaultDecks(); });
    }
    // This text can't be reached by editing a decoded document, so the column is written directly.
    ASSERT_TRUE(db->update("col", Row{{"decks", "{not json"}}, "id = 1").ok());
    EXPECT_FALSE(decks->getAllTopDecks().ok());
    EXPECT_EQ(db->queryOne("col", "id = 1")->value().value("decks").toString(), QStringLiteral("{not json"));
}

TEST_F(DeckTree, HomeReadWritesOnlyWhatItRepairsOnTheFreshRow)
{
    // Decoded before the changes below, so both copies are out of date by the time they are handed
    // in: deckDoc lacks the deck made meanwhile.
    Json dconf = dconfDocument();
    Json deckDoc = decksDocument();
    // Another writer changes the note types after the caller decoded its copies.
    editDocument("models", [](Json& m) { m["1000000000000"]["name"] = "问答题 (edited)"; });
    const qint64 created = addDeck("Made meanwhile");
    // Makes the counters stale, which forces the read to write; without a repair the test could
    // not tell whether the fresh row was used.
    advanceDays(1);

    auto top = decks->getHomeAllTopDecks(dconf, deckDoc);
    ASSERT_TRUE(top.ok()) << top.error().message.toStdString();
    EXPECT_EQ(deckDoc["1"]["newToday"], Json::array({1, 0})) << "the caller's maps are repaired in place";
    auto row = owner->reload();
    const Json models = ColRowOwner::decode(*row, "models").value();
    // Repairing the decks must leave the other writer's models as they are.
    EXPECT_EQ(models["1000000000000"]["name"], "问答题 (edited)");
    const Json stored = ColRowOwner::decode(*row, "decks").value();
    EXPECT_TRUE(stored.contains(std::to_string(created))) << "the caller's stale copy must not be written back";
    EXPECT_EQ(stored["1"]["newToday"], Json::array({1, 0}));

    const qint64 modAfterRepair = row->value("mod").toLongLong();
    // One second doesn't change the day, so nothing is stale, but a write would set another mod.
    clock.advance(1000);
    ASSERT_TRUE(decks->getHomeAllTopDecks(dconf, deckDoc).ok());
    EXPECT_EQ(owner->reload()->value("mod").toLongLong(), modAfterRepair) << "nothing to repair: no write";
}

// Two connections change different documents of the same row in turn. Each modify has to start
// from the row as stored at that moment and leave the other document alone, or one side would put
// back an old copy of the other's work. As every call must succeed, a writer that meets the
// other's lock has to get through in the end.
TEST_F(DeckTree, ConcurrentWriterOnAnotherConnectionIsNotLost)
{
    auto worker = db->openWorkerConnection();
    ASSERT_TRUE(worker.ok());
    // The worker has an owner of its own, with a decoded copy that knows nothing of the main one's
    // changes.
    ColRowOwner workerOwner(**worker, &clock, zone());
    std::thread thread([&] {
        for (int i = 0; i < 20; ++i) {
            auto done = workerOwner.modify({"models"},
                                           [&](ColDocuments& docs) -> Expected<void> {
                                               docs.doc("models")["1000000000001"]["edits"] = i;
                                               return success();
                                           },
                                           {});
            ASSERT_TRUE(done.ok()) << done.error().message.toStdString();
        }
    });
    for (int i = 0; i < 20; ++i) {
        auto done = owner->modify({"decks"},
                                  [&](ColDocuments& docs) -> Expected<void> {
                                      docs.doc("decks")["1"]["revToday"] = Json::array({0, i});
                                      return success();
                                  },
                                  {});
        ASSERT_TRUE(done.ok()) << done.error().message.toStdString();
    }
    // The thread uses the worker connection, so it must have ended before that is closed.
    thread.join();
    (*worker)->close();
    auto row = owner->reload();
    // Both loops count from 0 to 19, so 19 is the last value each of them wrote.
    EXPECT_EQ(ColRowOwner::decode(*row, "models").value()["1000000000001"]["edits"], 19);
    EXPECT_EQ(ColRowOwner::decode(*row, "decks").value()["1"]["revToday"], Json::array({0, 19}));
}

// The steps run in order on one collection and build on each other: a step that must leave no
// trace expects the name set by the step before it. After each one the row, the owner's copy and
// the deck list have to agree.
TEST_F(DeckTree, DecodedDocumentsAlwaysMatchTheStoredRow)
{
    ASSERT_TRUE(decks->getAllTopDecks().ok());
    // Queries the row directly, so the comparison doesn't depend on the owner.
    auto storedDecks = [&] { return ColRowOwner::decode(db->queryOne("col", "id = 1")->value(), "decks").value(); };
    auto cachedDecks = [&] { return **owner->cachedDocument("decks"); };
    // Returns a change for modify. It keeps the bare pointer, which works because it is given
    // string literals only.
    auto rename = [](const char* name) {
        return [name](ColDocuments& docs) -> Expected<void> {
            docs.doc("decks")["1"]["name"] = name;
            return success();
        };
    };
    const struct
    {
        const char* name;
        std::function<void()> step;
        const char* storedName;
    } cases[] = {
        {"a write", [&] { ASSERT_TRUE(owner->modify({"decks"}, rename("Written"), {}).ok()); }, "Written"},
        {"a failed change",
         [&] {
             EXPECT_FALSE(owner
                              ->modify({"decks"},
                                       [](ColDocuments& docs) -> Expected<void> {
                                           // The document is already changed when the error is
                                           // returned, so modify has to discard the edit from its
                                           // copy as well as leave the row unwritten.
                                           docs.doc("decks")["1"]["name"] = "Lost";
                                           return Error{1, "refused"};
                                       },
                                       {})
                              .ok());
         },
         "Written"},
        {"another writer, then a fresh read",
         [&] {
             Json changed = storedDecks();
             changed["1"]["name"] = "Elsewhere";
             // Goes around the owner, whose copy still says Written until the read that follows.
             ASSERT_TRUE(db->update("col", {{"decks", QString::fromStdString(changed.dump())}}, "id = 1").ok());
             ASSERT_TRUE(decks->getAllTopDecks().ok());
         },
         "Elsewhere"},
        {"another writer, then a change of another key",
         [&] {
             Json changed = storedDecks();
             changed["1"]["name"] = "Kept";
             ASSERT_TRUE(db->update("col", {{"decks", QString::fromStdString(changed.dump())}}, "id = 1").ok());
             ASSERT_TRUE(owner
                             ->modify({"decks"},
                                      [](ColDocuments& docs) -> Expected<void> {
                                          // Touches another key than the outside change. If modify
                                          // started from its old copy, the name would go back to
                                          // Elsewhere.
                                          docs.doc("decks")["1"]["desc"] = "x";
                                          return success();
                                      },
                                      {})
                             .ok());
         },
         "Kept"},
        {"a write in a transaction that rolls back, then a fresh read",
         [&] {
             auto rolledBack = db->transaction([&](Transaction&) -> Expected<void> {
                 // This write succeeds within the transaction, so the owner may hold the new name
                 // by the time the transaction is undone.
                 if (auto written = owner->modify({"decks"}, rename("Never"), {}); !written) return written.error();
                 return Error{1, "later step failed"};
             });
             EXPECT_FALSE(rolledBack.ok());
             ASSERT_TRUE(owner->reload().ok());
         },
         "Kept"},
        {"a fresh read inside a transaction that rolls back, then a read after it",
         [&] {
             auto rolledBack = db->transaction([&](Transaction&) -> Expected<void> {
                 Json changed = storedDecks();
                 changed["1"]["name"] = "Undone";
                 if (auto written = db->update("col", {{"decks", QString::fromStdString(changed.dump())}}, "id = 1");
                     !written)
                     return written.error();
                 // Reads the row while it says Undone, a state that is never committed. The copy
                 // decoded here must not be used after the rollback.
                 if (auto read = owner->reload(); !read) return read.error();
                 return Error{1, "later step failed"};
             });
             EXPECT_FALSE(rolledBack.ok());
             ASSERT_TRUE(decks->getAllTopDecks().ok());
         },
         "Kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.step();
        EXPECT_EQ(storedDecks()["1"]["name"], c.storedName);
        EXPECT_EQ(cachedDecks(), storedDecks());
        auto all = decks->getAllDecks();
        ASSERT_TRUE(all.ok());
        // Looks the deck up by id, so the check doesn't depend on its place in the list.
        const auto first =
            std::find_if(all->cbegin(), all->cend(), [](const Json& e) { return DeckEntries::idOf(e) == 1; });
        ASSERT_NE(first, all->cend());
        EXPECT_EQ(DeckEntries::nameOf(*first), QString::fromUtf8(c.storedName));
    }
}

TEST_F(DeckTree, QueriesBeforeTheFirstReadOrWithUnknownIdsAreErrors)
{
    // This owner has not read the row yet. Its queries must report that as an error, since an
    // empty answer would look like a collection without decks.
    ColRowOwner fresh(*db, &clock, zone());
    DecksService unread(fresh);
    Json dconf = Json::object(), deckDoc = Json::object();
    EXPECT_FALSE(unread.getHomeAllTopDecks(dconf, deckDoc).ok());
    EXPECT_FALSE(unread.getChildrenId(1).ok());
    EXPECT_FALSE(unread.reDeckMap(1).ok());
    EXPECT_FALSE(unread.getTopDecks(1).ok());

    EXPECT_FALSE(decks->getChildrenId(424242).ok());
    EXPECT_FALSE(decks->getStepChildrenId(424242).ok());
    EXPECT_FALSE(decks->getChildrenDecksMap(424242).ok());
    EXPECT_FALSE(decks->getChildrenIdsString(424242).ok());
    // An unknown id is no error here but a success without a value, so callers have to check both;
    // the four queries above fail instead.
    auto none = decks->reDeckMap(424242);
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->has_value());
}

// A subtree is the deck itself and the names that continue it with ::, so Unit10 is no part of
// Unit1.
TEST_F(DeckTree, SubtreesNeverMatchSiblingsThatOnlyStartAlike)
{
    const qint64 unit1 = addDeck("Chinese");
    Q_UNUSED(unit1);
    const qint64 u1 = addDeck("Chinese::Unit1");
    const qint64 u1a = addDeck("Chinese::Unit1::第十课");
    const qint64 u1b = addDeck("Chinese::Unit1::第二课");
    const qint64 u10 = addDeck("Chinese::Unit10");
    const qint64 u10a = addDeck("Chinese::Unit10::Words");

    // The text lists the ids in the order the decks were made, whereas getChildrenId sorts by name
    // and reads Chinese numbers by value, with 2 before 10.
    EXPECT_EQ(decks->getChildrenIdsString(u1).value(), QStringLiteral("%1,%2,%3").arg(u1).arg(u1a).arg(u1b));
    EXPECT_EQ(decks->getChildrenId(u1).value(), (QList<qint64>{u1, u1b, u1a})) << "第二 sorts before 第十";
    EXPECT_EQ(decks->getChildrenId(u10).value(), (QList<qint64>{u10, u10a}));
    EXPECT_EQ(decks->getTopDecks(u1a)->value()["name"], "Chinese");
    EXPECT_EQ(decks->getChildrenDecksMap(u10)->size(), 2);

    const qint64 a = addDeck("A");
    const qint64 ab = addDeck("A::B");
    addDeck("A::B::C");
    const qint64 ad = addDeck("A::D");
    addDeck("AB");
    // Only the direct children: not A itself, not the grandchild A::B::C and not AB, which merely
    // starts alike.
    EXPECT_EQ(decks->getStepChildrenId(a).value(), (QList<qint64>{ab, ad}));
}

// The kept name keys go with the document: a rename between two reads orders by the new name.
TEST_F(DeckTree, ARenameBetweenTwoReadsReordersTheSubtree)
{
    const qint64 root = addDeck("Book");
    const qint64 two = addDeck("Book::第二章");
    const qint64 ten = addDeck("Book::第十章");
    ASSERT_TRUE(decks->getAllTopDecks().ok());
    EXPECT_EQ(decks->getChildrenId(root).value(), (QList<qint64>{root, two, ten}));
    EXPECT_EQ(decks->getChildrenId(root).value(), (QList<qint64>{root, two, ten})) << "a second read keeps it";

    // The old name is the full path, the new one just its last part. The chapter goes from 2 to 20
    // and so moves behind chapter 10.
    const Result renamed = decks->renamedecks(QStringLiteral("Book::第二章"), QStringLiteral("第二十章"));
    ASSERT_TRUE(renamed.ok()) << renamed.message().toStdString();
    ASSERT_TRUE(decks->getAllTopDecks().ok());
    EXPECT_EQ(decks->getChildrenId(root).value(), (QList<qint64>{root, ten, two}));
    const auto all = decks->getAllDecks();
    ASSERT_TRUE(all.ok());
    // The form that is handed the deck list must give the same order as the one without it.
    EXPECT_EQ(decks->getChildrenId(root, *all).value(), (QList<qint64>{root, ten, two}));
}

// Reads between two changes reuse what the first one found; every kind of change is seen by the next.
TEST_F(DeckTree, ReadsAfterAChangeFromAnyWriterSeeIt)
{
    const qint64 root = addDeck("Book");
    const qint64 two = addDeck("Book::第二章");
    const qint64 ten = addDeck("Book::第十章");
    // Reads the top decks, the whole list and the ordered subtree together. The top decks come
    // first, as that read takes in changes made outside the owner. After a failure the parts are
    // empty, so the comparisons fail too.
    auto tree = [&] {
        auto top = decks->getAllTopDecks();
        auto all = decks->getAllDecks();
        EXPECT_TRUE(top.ok() && all.ok());
        return std::tuple{top.ok() ? *top : QList<Json>(), all.ok() ? *all : QList<Json>(),
                          all.ok() ? decks->getChildrenId(root, *all).valueOr(QList<qint64>()) : QList<qint64>()};
    };
    // Gives a null Json if no entry has the id.
    auto entryOf = [](const QList<Json>& list, qint64 id) {
        const auto it =
            std::find_if(list.cbegin(), list.cend(), [id](const Json& e) { return DeckEntries::idOf(e) == id; });
        return it == list.cend() ? Json() : *it;
    };
    ASSERT_EQ(std::get<2>(tree()), (QList<qint64>{root, two, ten}));
    // The repeat lets the service reuse what the first read found, which is what the changes below
    // must then replace.
    ASSERT_EQ(std::get<2>(tree()), (QList<qint64>{root, two, ten}));

    // Another connection's commit: a rename that reorders the subtree.
    auto worker = db->openWorkerConnection();
    ASSERT_TRUE(worker.ok());
    ColRowOwner workerOwner(**worker, &clock, zone());
    ASSERT_TRUE(workerOwner
                    .modify({"decks"},
                            [&](ColDocuments& docs) -> Expected<void> {
                                // Chapter 2 becomes 20, so it has to sort after 10.
                                docs.doc("decks")[std::to_string(two)]["name"] = "Book::第二十章";
                                return success();
                            },
                            {})
                    .ok());
    (*worker)->close();
    auto [top, all, subtree] = tree();
    EXPECT_EQ(subtree, (QList<qint64>{root, ten, two}));
    EXPECT_EQ(entryOf(all, two)["name"], "Book::第二十章");

    // This connection's counters written in place: the entries and the top decks carry them.
    const Json counters = Json::array({entryOf(all, root)["revToday"][0], 7});
    ASSERT_TRUE(owner
                    ->changeDeckEntries([&](const Json&) {
                        std::vector<ColRowOwner::DeckEntryChange> changes;
                        // Names a deck key, a field and the new value, in place of editing a
                        // decoded document as modify does.
                        changes.push_back(ColRowOwner::DeckEntryChange{std::to_string(root), "revToday", counters});
                        return changes;
                    })
                    .ok());
    std::tie(top, all, subtree) = tree();
    EXPECT_EQ(entryOf(all, root)["revToday"], counters);
    EXPECT_EQ(entryOf(top, root)["revToday"], counters);
    // Counters have no part in the order, so the subtree stays as it was.
    EXPECT_EQ(subtree, (QList<qint64>{root, ten, two}));

    // A plain update on this connection.
    Json stored = ColRowOwner::decode(db->queryOne("col", "id = 1")->value(), "decks").value();
    // Chapter 10 becomes 30, which puts the renamed chapter 20 in front again.
    stored[std::to_string(ten)]["name"] = "Book::第三十章";
    ASSERT_TRUE(db->update("col", {{"decks", QString::fromStdString(stored.dump())}}, "id = 1").ok());
    EXPECT_EQ(std::get<2>(tree()), (QList<qint64>{root, two, ten}));
}

struct DeckTreeOrderCase
{
    const char* name;
    const char* a;
    const char* b;
    // The expected sign alone: -1 if a comes first, 0 if they are equal, 1 if b comes first.
    int sign;
};

void PrintTo(const DeckTreeOrderCase& c, std::ostream* os)
{
    *os << c.name;
}

class DeckOrder : public testing::TestWithParam<DeckTreeOrderCase>
{
};

TEST_P(DeckOrder, ComparesLevelByLevelWithNumbersByValue)
{
    const int c = DecksService::compareDecks(QString::fromUtf8(GetParam().a), QString::fromUtf8(GetParam().b));
    // Reduces the result to -1, 0 or 1, so compareDecks may return a difference of any size.
    EXPECT_EQ((c > 0) - (c < 0), GetParam().sign);
}

// The first level that differs decides, so B follows A::B however deep that is. Runs of digits
// compare by value: in a12 against a1b it is 12 against 1. With equal values the one with fewer
// leading zeros goes first, 1 before 01. Chinese and Arabic numbers compare with each other: 105
// is greater than 99.
INSTANTIATE_TEST_SUITE_P(Table, DeckOrder,
                         testing::Values(DeckTreeOrderCase{"chineseTenAfterNine", "第十课", "第九课", 1},
                                         DeckTreeOrderCase{"parentBeforeChild", "A", "A::B", -1},
                                         DeckTreeOrderCase{"otherParentAfter", "B", "A::B", 1},
                                         DeckTreeOrderCase{"digitsByValue", "第2章", "第10章", -1},
                                         DeckTreeOrderCase{"chineseTwelveAfterTwo", "第十二课", "第二课", 1},
                                         DeckTreeOrderCase{"fewerZerosFirst", "1", "01", -1},
                                         DeckTreeOrderCase{"unit1BeforeUnit10", "Unit1", "Unit10", -1},
                                         DeckTreeOrderCase{"longerRunGreater", "a12", "a1b", 1},
                                         DeckTreeOrderCase{"zeroBeforeOne", "v0", "v1", -1},
                                         DeckTreeOrderCase{"equal", "A::第一课", "A::第一课", 0},
                                         DeckTreeOrderCase{"mixedNumerals", "A::第一百零五", "A::第99", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Units multiply the digit before them and the parts add up: 一百零五 is 100 + 5. A 十 with no digit
// before it stands for 10, as in 十二 and 三千零十. Digits in a row without units are not joined, so
// 二零二四 gives 4. Text around the numerals is kept.
TEST(ChineseNumerals, RewritesRunsInDecimal)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {{"十", "10"},
                 {"十二", "12"},
                 {"二十", "20"},
                 {"一百零五", "105"},
                 {"两千", "2000"},
                 {"三千零十", "3010"},
                 {"零", "0"},
                 {"二零二四", "4"},
                 {"第十二课", "第12课"},
                 {"Unit 三 and 四", "Unit 3 and 4"},
                 {"no numerals", "no numerals"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(DecksService::chineseNumberToArabic(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
    }
}

TEST_F(DeckTree, CollectionWithoutAColRowIsSetAsideAndMadeAnew)
{
    // Must exist before the read, so that it records the error raised while the file is set aside.
    RecordingNotices notices;
    // Gives the old collection a card of its own, so its count means something when the file is
    // opened again below.
    addCard({.did = 1});
    ASSERT_TRUE(db->deleteRows("col").ok());
    const qint64 cardsBefore = db->count("cards").value();

    // An ordinary read triggers the replacement and still succeeds, and the same db object then
    // serves the new collection.
    auto top = decks->getAllTopDecks();
    ASSERT_TRUE(top.ok()) << top.error().message.toStdString();
    ASSERT_EQ(top->size(), 1);
    EXPECT_EQ((*top)[0]["name"], "Default");
    EXPECT_EQ(db->count("cards").value(), 3) << "a new collection with its guide cards";

    const QString moved = decks->lastSetAsidePath();
    EXPECT_TRUE(moved.startsWith(*FileService::getBackupPath()));
    EXPECT_TRUE(moved.endsWith(".broken.anki2"));
    // Opened for reading only, so the check itself can't alter the file that was kept.
    auto old = DbService::openReadOnly(moved);
    ASSERT_TRUE(old.ok()) << old.error().message.toStdString();
    EXPECT_EQ((*old)->count("cards").value(), cardsBefore) << "the old file keeps every card";
    ASSERT_EQ(notices.errors.size(), 1);
    // The notice shows the path with the platform's separators, so the expected text is converted
    // first.
    EXPECT_TRUE(notices.errors.first().contains(QDir::toNativeSeparators(moved)));
}

} // namespace
