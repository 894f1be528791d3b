/*
 * Tests what a sync would send: rows added, changed or deleted since the last one, plus the JSON
 * documents such as decks and models. A test usually fills the collection, calls syncOnce() to
 * record the state, makes an edit, and reads changeSet() to see what differs. The order matters,
 * because an edit made before syncOnce() becomes part of the recorded state and no longer counts
 * as a change. Tests that skip syncOnce() take the older path, which compares with cache files, or
 * with nothing when there are none.
 */
#include "QtPrinters.h"
#include "SyncFixture.h"
#include "sync/SyncRows.h"

namespace {

// Both helpers are void because the gtest ASSERT macros need it. A failed ASSERT in them leaves
// only the helper, and the calling test carries on.
class SyncChangeSet : public SyncFixture
{
protected:
    void answer(qint64 cardId, qint64 reviewId)
    {
        // The clock moves on by 60 seconds before the write, so the card's new mod differs from a
        // value stored at the previous time. Without the step the edit could fall in the same
        // second and look unchanged.
        clock.advance(60000);
        ASSERT_TRUE(db->rawUpdate(QStringLiteral("UPDATE cards SET mod = %1, reps = reps + 1 WHERE id = %2")
                                      .arg(nowSeconds())
                                      .arg(cardId))
                        .ok());
        addReview(cardId, reviewId);
    }
    // The mod is a QVariant so that a test can pass an empty one and get a remark without a
    // modification time. Card and note ids are fixed at 1, since only id and mod matter here.
    void addRemark(qint64 id, const QVariant& mod)
    {
        ASSERT_TRUE(
            db->insert(
                  QStringLiteral("remarks"),
                  Row{{"id", id}, {"cid", 1}, {"nid", 1}, {"marks", "m"}, {"voices", ""}, {"data", ""}, {"mod", mod}})
                .ok());
    }
};

TEST_F(SyncChangeSet, OneAnswerSendsThatCardItsReviewAndTheWholeColWithoutDocuments)
{
    const qint64 card = addCard({});
    syncOnce();
    answer(card, 1715738500123LL);

    // The names are collected in iteration order and compared as a vector, so the order of the
    // members is checked as well as their presence.
    const Json cs = changeSet();
    std::vector<std::string> members;
    for (const auto& [key, value] : cs.items())
        members.push_back(key);
    EXPECT_EQ(members,
              (std::vector<std::string>{"col", "decks", "dconf", "models", "cards", "notes", "remarks", "revlog"}));
    EXPECT_EQ(replacedIds(cs, "cards"), QList<qint64>{card});
    EXPECT_EQ(replacedIds(cs, "revlog"), QList<qint64>{1715738500123LL});
    EXPECT_TRUE(replacedIds(cs, "notes").isEmpty());
    EXPECT_TRUE(cs["decks"]["replace"].empty());
    EXPECT_TRUE(cs["models"]["replace"].empty());

    // A card travels as an array of 18 values without names, so position is meaning: 4 holds mod,
    // 11 holds reps (0 raised to 1 by the answer) and 17 holds data. Moving a column breaks these
    // indexes.
    const Json& sentCard = cs["cards"]["replace"][0];
    ASSERT_EQ(sentCard.size(), 18u);
    EXPECT_EQ(sentCard[4], Json(nowSeconds()));
    EXPECT_EQ(sentCard[11], Json(1));
    EXPECT_EQ(sentCard[17], Json(""));

    // Unlike a card, the col row is sent as an object keyed by column name, and all ten columns go
    // although only a card was answered.
    std::vector<std::string> colColumns;
    for (const auto& [key, value] : cs["col"]["replace"].items())
        colColumns.push_back(key);
    EXPECT_EQ(colColumns,
              (std::vector<std::string>{"id", "crt", "mod", "scm", "ver", "dty", "usn", "ls", "conf", "tags"}));
}

TEST_F(SyncChangeSet, DocumentsAreComparedWithTheirCacheFiles)
{
    const qint64 kept = addDeck(QStringLiteral("Kept"));
    const qint64 edited = addDeck(QStringLiteral("Edited"));
    const qint64 removed = addDeck(QStringLiteral("Removed"));
    syncOnce();

    // The edited deck stays in the document with another mod, which makes it a replacement; the
    // removed one is known only from the state that syncOnce() recorded, which makes it a
    // deletion.
    editDocument(QStringLiteral("decks"), [&](Json& decks) {
        decks[std::to_string(edited)]["mod"] = 1715738499999LL;
        decks.erase(std::to_string(removed));
    });
    const qint64 typeId = 1715738400001LL;
    editDocument(QStringLiteral("models"), [&](Json& models) {
        // An entry unknown at the last sync is sent whatever its mod: 7 is far below the other
        // timestamps, yet the type must appear.
        models[std::to_string(typeId)] = Json{{"id", typeId}, {"name", "New type"}, {"mod", 7}};
    });

    const Json cs = changeSet();
    EXPECT_TRUE(cs["decks"]["replace"].contains(std::to_string(edited)));
    EXPECT_FALSE(cs["decks"]["replace"].contains(std::to_string(kept)));
    // Document keys are strings, but the deleted ids must come out as JSON integers, so "1715..."
    // as text would fail here.
    EXPECT_EQ(cs["decks"]["delete"], Json::array({removed}));
    EXPECT_TRUE(cs["decks"]["delete"][0].is_number_integer());
    ASSERT_TRUE(cs["models"]["replace"].contains(std::to_string(typeId)));
    EXPECT_EQ(cs["models"]["replace"][std::to_string(typeId)]["name"], "New type");
    EXPECT_EQ(cs["models"]["replace"].size(), 1u);
    EXPECT_TRUE(cs["dconf"]["replace"].empty());
}

TEST_F(SyncChangeSet, RemarkWithANullModIsSentAtEverySync)
{
    // The null mod gives nothing to match with what the sync recorded, so 77 goes out again after
    // both syncs, while 78, whose mod stayed the same, is left out.
    addRemark(77, QVariant());
    addRemark(78, 1715738400000LL);
    syncOnce();
    EXPECT_EQ(replacedIds(changeSet(), "remarks"), QList<qint64>{77});
    syncOnce(QStringLiteral("k2"));
    EXPECT_EQ(replacedIds(changeSet(), "remarks"), QList<qint64>{77});

    ASSERT_TRUE(db->rawDelete(QStringLiteral("DELETE FROM remarks WHERE id = 78")).ok());
    EXPECT_EQ(deletedIds(changeSet(), "remarks"), QList<qint64>{78});
}

TEST_F(SyncChangeSet, DeletedCardIsListedAtThisSyncAndTheNext)
{
    const qint64 card = addCard({});
    syncOnce();
    ASSERT_TRUE(db->rawDelete(QStringLiteral("DELETE FROM cards WHERE id = %1").arg(card)).ok());
    // The sync that reports the deletion must not forget it at once: the change set built after k2
    // still lists the card.
    EXPECT_EQ(deletedIds(syncOnce(QStringLiteral("k2")).body, "cards"), QList<qint64>{card});
    EXPECT_EQ(deletedIds(changeSet(), "cards"), QList<qint64>{card});
}

TEST_F(SyncChangeSet, AfterADownloadTheShadowedIdsTheServerLackedAreDeleted)
{
    const qint64 a = addCard({});
    const qint64 b = addCard({});
    syncOnce();
    // Read before the download, because the pulled card and the pulled note must carry the same
    // note id to belong together.
    const qint64 noteOfA = stored(a)[QStringLiteral("nid")].toLongLong();

    Json pull = emptyPull();
    // The server's answer holds only card a and its note. Card b was recorded by syncOnce() but is
    // missing from the answer, so the next change set has to report it as deleted.
    pull["cards"]["replace"] = Json::array({cardRow(a, noteOfA)});
    pull["notes"]["replace"] = Json::array({noteRow(noteOfA)});
    auto pulled = applyPull(pull, QStringLiteral("download"));
    ASSERT_TRUE(pulled.ok()) << pulled.error().message.toStdString();

    const Json cs = changeSet();
    QList<qint64> cards = deletedIds(cs, "cards");
    std::sort(cards.begin(), cards.end());
    EXPECT_TRUE(cards.contains(b));
    EXPECT_FALSE(cards.contains(a));
    EXPECT_FALSE(deletedIds(cs, "notes").contains(noteOfA));
    EXPECT_FALSE(deletedIds(cs, "notes").isEmpty());
}

TEST_F(SyncChangeSet, NotesGoInPagesAndAVanishedRowIsSkipped)
{
    // Syncing first takes the notes already in the collection out of the count, which leaves
    // exactly the 150 added below.
    syncOnce();
    QList<qint64> notes;
    for (int i = 0; i < 150; ++i)
        notes << addNote();

    // One tracker serves the whole test: notePage() takes no ids, so it depends on the list that
    // buildChangeSet() made before it. The body carries the first 100 notes, and noteIdsToUpload
    // names all 150.
    SyncTracker tracker(*store);
    auto built = tracker.buildChangeSet(100);
    ASSERT_TRUE(built.ok());
    EXPECT_EQ(built->body["notes"]["replace"].size(), 100u);
    EXPECT_EQ(built->noteIdsToUpload.size(), 150);
    QList<qint64> sorted = built->noteIdsToUpload;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, notes);

    // Index 120 lies in page 1, which covers indexes 100 to 149. Deleting the row after the list
    // was built leaves 50 - 1 = 49 rows, and the page must still succeed.
    const qint64 vanished = built->noteIdsToUpload.at(120);
    ASSERT_TRUE(db->rawDelete(QStringLiteral("DELETE FROM notes WHERE id = %1").arg(vanished)).ok());
    auto page = tracker.notePage(1, 100);
    ASSERT_TRUE(page.ok());
    ASSERT_TRUE(page->is_array());
    EXPECT_EQ(page->size(), 49u);
    QList<qint64> pageIds;
    for (const Json& row : *page) {
        ASSERT_EQ(row.size(), 11u);
        pageIds << row[0].get<qint64>();
    }
    // The remaining ids must keep the order of the upload list. Page 2 would start at index 200,
    // past the 150 ids, and so is empty rather than an error.
    QList<qint64> expected = built->noteIdsToUpload.mid(100);
    expected.removeOne(vanished);
    EXPECT_EQ(pageIds, expected);
    EXPECT_TRUE(tracker.notePage(2, 100)->empty());
}

TEST_F(SyncChangeSet, LegacyPathComparesWithTheCacheFiles)
{
    const qint64 same = addCard({});
    const qint64 changed = addCard({});
    const qint64 sameNote = stored(same)[QStringLiteral("nid")].toLongLong();
    addReview(same, 1715738400500LL);

    struct Case
    {
        const char* name;
        bool withFiles;
    };
    // The case without files has to run first, because the files written by the second case stay
    // in the same store.
    for (const Case& c : {Case{"withoutCacheFiles", false}, Case{"withCacheFiles", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(store->newSyncCache());
        if (c.withFiles) {
            Json cards = Json::object();
            // Three outcomes in one file: the stored mod matches, so the card is not sent; 1
            // differs from the stored mod, so the card is sent; 424242 has no card row, so it is
            // reported as deleted.
            cards[std::to_string(same)] = stored(same)[QStringLiteral("mod")].toLongLong();
            cards[std::to_string(changed)] = 1;
            cards["424242"] = 3;
            Json notes = Json::object();
            notes[std::to_string(sameNote)] =
                db->queryOne("notes", "id = ?", {.whereArgs = {sameNote}})->value()[QStringLiteral("mod")].toLongLong();
            ASSERT_TRUE(store->writeCacheFile(SyncCacheKeys::syncCardsCacheKey, cards).ok());
            ASSERT_TRUE(store->writeCacheFile(SyncCacheKeys::syncNotesCacheKey, notes).ok());
            ASSERT_TRUE(
                store->writeCacheFile(SyncCacheKeys::syncRevlogCacheKey, Json{{"1715738400500", 1715738400500LL}})
                    .ok());
        }
        const Json cs = changeSet();
        // Counting against the whole table allows for rows the collection held from the start.
        // Each of the two files vouches for one unchanged row, hence the total minus one.
        const qint64 allCards = db->count("cards").value();
        const qint64 allNotes = db->count("notes").value();
        if (c.withFiles) {
            EXPECT_FALSE(replacedIds(cs, "cards").contains(same));
            EXPECT_TRUE(replacedIds(cs, "cards").contains(changed));
            EXPECT_EQ(replacedIds(cs, "cards").size(), allCards - 1);
            EXPECT_EQ(deletedIds(cs, "cards"), QList<qint64>{424242});
            EXPECT_EQ(replacedIds(cs, "notes").size(), allNotes - 1);
            EXPECT_TRUE(replacedIds(cs, "revlog").isEmpty());
        } else {
            // With nothing to compare against, all rows count as new and no deletion can be known.
            EXPECT_EQ(replacedIds(cs, "cards").size(), allCards);
            EXPECT_EQ(replacedIds(cs, "notes").size(), allNotes);
            EXPECT_EQ(replacedIds(cs, "revlog"), QList<qint64>{1715738400500LL});
            for (const char* table : {"cards", "notes", "revlog"})
                EXPECT_TRUE(deletedIds(cs, table).isEmpty()) << table;
        }
    }
}

TEST_F(SyncChangeSet, OrphanReviewIsKeptAndNotSent)
{
    const qint64 card = addCard({});
    addReview(card, 1715738400100LL);
    addReview(999999, 1715738400200LL); // its card is gone

    // The first pass runs before any sync and the second after one, so both ways of finding
    // changes must leave the orphan out. The count of 2 shows that it is skipped, not removed from
    // the table.
    for (bool recorded : {false, true}) {
        SCOPED_TRACE(recorded ? "shadow tables" : "legacy path");
        if (recorded) syncOnce();
        const Json cs = changeSet();
        EXPECT_FALSE(replacedIds(cs, "revlog").contains(1715738400200LL));
        EXPECT_EQ(db->count("revlog").value(), 2);
    }
}

TEST_F(SyncChangeSet, ThirteenDigitIdsStayExactAndConfStaysText)
{
    // The id is beyond 32 bits, so a narrower integer on the way would change it. The integer
    // checks also rule out ids sent as text or floating point.
    const qint64 big = 1715738412345LL;
    ASSERT_TRUE(
        db->insert(
              QStringLiteral("cards"),
              Row{{"id", big}, {"nid", big - 34}, {"did", 1715738498765LL}, {"mod", 1715738400}, {"data", "{\"x\":1}"}})
            .ok());
    const Json cs = changeSet();
    const Json rows = cs["cards"]["replace"];
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Json& row) { return row[0] == Json(big); });
    ASSERT_NE(it, rows.end());
    EXPECT_TRUE((*it)[0].is_number_integer());
    EXPECT_EQ((*it)[2].get<qint64>(), 1715738498765LL);
    EXPECT_EQ((*it)[17], Json("{\"x\":1}"));

    // conf contains JSON but must travel as the stored text, not as a nested object; data at index
    // 17 above follows the same rule.
    const Json& conf = cs["col"]["replace"]["conf"];
    ASSERT_TRUE(conf.is_string());
    EXPECT_EQ(QString::fromStdString(conf.get<std::string>()),
              db->queryOne("col", "id = 1")->value()[QStringLiteral("conf")].toString());
    EXPECT_TRUE(cs["col"]["replace"]["crt"].is_number_integer());
}

} // namespace
