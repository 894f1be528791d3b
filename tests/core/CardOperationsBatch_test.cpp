// The deck page's batch writes: move, copy and change of note type, and resume over a mixed selection.

#include "CardRows.h"
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "service/CardService.h"
#include "service/DbService.h"
#include "service/IdAllocator.h"
#include "study/CardOperations.h"

#include <QJsonDocument>
#include <QSet>

namespace {

class CardOperationsBatch : public CollectionFixture
{
protected:
    // Gives a new object on the fixture's database and clock each time. Time moves when a test
    // advances that clock, so stamps can be compared exactly.
    CardOperations ops() { return CardOperations(*db, &clock); }

    Row noteOf(qint64 noteId) const
    {
        // A note that is not there gives an empty row, so a check on its columns fails and nothing
        // is dereferenced in vain. The query itself is taken to succeed.
        return db->queryOne("notes", "id = ?", {.whereArgs = {noteId}})->value_or(Row());
    }
    // Every row of both tables, to compare a collection before and after a write.
    QString snapshot() const
    {
        QString out;
        for (const char* table : {"notes", "cards"}) {
            // The order by id makes the text repeatable, so two snapshots are equal exactly when
            // the rows read the same.
            for (const Row& row : db->rawQuery(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table)).value())
                out += QString::fromUtf8(QJsonDocument::fromVariant(row).toJson(QJsonDocument::Compact)) + '\n';
        }
        return out;
    }
    qint64 rows(const char* table) const { return db->count(table).value(); }
    QSet<qint64> idsOf(const char* table) const
    {
        QSet<qint64> out;
        for (const Row& row : db->rawQuery(QStringLiteral("SELECT id FROM %1").arg(table)).value())
            out.insert(row.value("id").toLongLong());
        return out;
    }
};

TEST_F(CardOperationsBatch, MoveSetsTheDeckAndStampsMod)
{
    const qint64 target = addDeck("Target");
    const qint64 a = addCard({});
    const qint64 b = addCard({});
    const qint64 untouched = addCard({});
    // Without this step the new mod could equal the one from the creation of the cards, and the
    // stamp would go unproved.
    clock.advance(7000);
    const Result r = ops().moveCards({a, b}, target);
    EXPECT_EQ(r.data()->value("changed").toInt(), 2);
    for (qint64 id : {a, b}) {
        EXPECT_EQ(stored(id).value("did").toLongLong(), target);
        EXPECT_EQ(stored(id).value("mod").toLongLong(), nowSeconds());
    }
    // Cards made without a deck are in deck 1, so this one has stayed where it was.
    EXPECT_EQ(stored(untouched).value("did").toLongLong(), 1);
}

TEST_F(CardOperationsBatch, CopiesInOneMillisecondGetDistinctIdsAndGuidsAndNoHistory)
{
    const qint64 target = addDeck("Target");
    // With no target each copy goes to the deck of its source; with a target all go there.
    // Everything else is expected to be the same.
    const struct
    {
        const char* name;
        std::optional<qint64> targetDeck;
    } cases[] = {{"sourceDeck", std::nullopt}, {"targetDeck", target}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 source = addDeck(QStringLiteral("Source %1").arg(c.name));
        QList<qint64> ids;
        // The sources get a learning history, card data and a tag on purpose: values that were
        // zero or empty from the start could not show that a copy resets them.
        for (int i = 0; i < 3; ++i)
            ids.append(addCard({.did = source,
                                .queue = 2,
                                .type = 2,
                                .due = 30,
                                .ivl = 12,
                                .lapses = 1,
                                .data = "{\"o\":1}",
                                .nid = addNote("marked::vocab")}));
        // Taken after the sources exist and before the copy, anew in each pass, so it is what the
        // collection must return to at the end of the pass.
        const QString before = snapshot();
        const QSet<qint64> cardsBefore = idsOf("cards");
        const qint64 notesBefore = rows("notes");

        // The clock is frozen: every copy reads the same millisecond.
        const Result r = ops().copyCards(ids, c.targetDeck);
        ASSERT_TRUE(r.ok()) << r.message().toStdString();
        EXPECT_EQ(r.data()->value("changed").toInt(), 3);
        EXPECT_EQ(rows("notes"), notesBefore + 3);

        RowList copies;
        // A copy is recognised by an id that was not there before. The order by id matters too:
        // below, copies[i] is compared with the source ids[i], which works because ids are given
        // out in the order of the selection.
        for (const Row& row : db->rawQuery("SELECT * FROM cards ORDER BY id").value()) {
            if (!cardsBefore.contains(row.value("id").toLongLong())) copies.append(row);
        }
        ASSERT_EQ(copies.size(), 3);
        QSet<qint64> cardIds, noteIds;
        QSet<QString> guids;
        for (qsizetype i = 0; i < copies.size(); ++i) {
            const Row& card = copies[i];
            const Row note = noteOf(card.value("nid").toLongLong());
            const Row sourceNote = noteOf(stored(ids[i]).value("nid").toLongLong());
            cardIds.insert(card.value("id").toLongLong());
            noteIds.insert(note.value("id").toLongLong());
            guids.insert(note.value("guid").toString());
            // Card and note ids are related: a copied card's id lies at least kCardAfterNote above
            // that of its note.
            EXPECT_GE(card.value("id").toLongLong(), note.value("id").toLongLong() + IdAllocator::kCardAfterNote);
            EXPECT_EQ(card.value("did").toLongLong(), c.targetDeck.value_or(source));
            // The copy starts as a new card, so the template position and the scheduling columns
            // are zero whatever the source held.
            for (const char* column :
                 {"ord", "type", "queue", "due", "ivl", "factor", "reps", "lapses", "odue", "flags"})
                EXPECT_EQ(card.value(column).toLongLong(), 0) << column;
            EXPECT_EQ(card.value("data").toString(), "");
            EXPECT_EQ(note.value("flds"), sourceNote.value("flds")) << "copies keep the order of the selection";
            EXPECT_EQ(note.value("sfld"), sourceNote.value("sfld"));
            EXPECT_EQ(note.value("mid"), sourceNote.value("mid"));
            EXPECT_EQ(note.value("tags").toString(), "");
            EXPECT_EQ(note.value("csum").toInt(), 0);
            // A guid of its own keeps the copy from being taken for the same note as its source.
            EXPECT_NE(note.value("guid"), sourceNote.value("guid"));
            EXPECT_GE(note.value("guid").toString().size(), 10);
        }
        // Sets drop repeats, so a size of three means that no two copies share a card id, a note
        // id or a guid, despite the clock standing still.
        EXPECT_EQ(cardIds.size(), 3);
        EXPECT_EQ(noteIds.size(), 3);
        EXPECT_EQ(guids.size(), 3);
        // Without the copies the collection is what it was: the sources are unchanged.
        for (qint64 id : cardIds)
            ASSERT_TRUE(db->deleteRows("cards", "id = ?", {id}).ok());
        for (qint64 id : noteIds)
            ASSERT_TRUE(db->deleteRows("notes", "id = ?", {id}).ok());
        // Equality shows that the copy did nothing but add rows; a changed mod on a source would
        // already break it.
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(CardOperationsBatch, ACardOrNoteThatIsGoneIsSkipped)
{
    const qint64 kept = addCard({});
    // The card exists but its note does not, which is a different gap from 424242, where there is
    // no card at all.
    const qint64 orphan = addCard({.nid = 999999});
    const qint64 cardsBefore = rows("cards");
    const Result r = ops().copyCards({424242, orphan, kept});
    // The gaps are no error: the call succeeds, and the count tells that one of the three was
    // copied.
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.data()->value("changed").toInt(), 1);
    EXPECT_EQ(rows("cards"), cardsBefore + 1);
}

TEST_F(CardOperationsBatch, AWriteThatFailsHalfwayLeavesTheCollectionAsItWas)
{
    // SQLite's RAISE(ABORT) undoes the statement that hit it but not earlier ones of the same
    // transaction, so putting those back is up to the operation. With n notes before the copy, the
    // first insert sees n, which is not above n, and passes; the second sees n + 1 and fails. In
    // the other row the condition is true whatever the count, so the first update of a card fails,
    // and any note rewritten by then must be restored. "%1" is there just to take the argument.
    const struct
    {
        const char* name;
        const char* trigger; // %1: the number of notes before the write
        std::function<Result(CardOperations&, const QList<qint64>&)> run;
    } cases[] = {
        {"copyFailsOnTheSecondNote",
         "CREATE TEMP TRIGGER halfway BEFORE INSERT ON notes WHEN (SELECT count(*) FROM notes) > %1 "
         "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
         [](CardOperations& o, const QList<qint64>& ids) { return o.copyCards(ids); }},
        {"noteTypeFailsOnTheCards",
         "CREATE TEMP TRIGGER halfway BEFORE UPDATE ON cards WHEN %1 >= 0 BEGIN SELECT RAISE(ABORT, 'disk full'); END",
         [](CardOperations& o, const QList<qint64>& ids) { return o.changeNoteType(ids, 1000000000001LL); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<qint64> ids{addCard({}), addCard({})};
        const QString before = snapshot();
        // The count is read after the two cards were added, so it includes their notes.
        ASSERT_TRUE(db->execute(QString::fromLatin1(c.trigger).arg(rows("notes"))).ok());
        // Any mod that was stamped and not undone would now differ from the snapshot.
        clock.advance(3000);
        // A named object, because run takes a plain reference, which cannot bind to the temporary
        // that ops() returns.
        CardOperations o = ops();
        const Result r = c.run(o, ids);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(CardOperations::changedAny(r));
        EXPECT_EQ(snapshot(), before);
        // The trigger has to go before the next pass, which creates one of the same name and adds
        // cards of its own first.
        ASSERT_TRUE(db->execute("DROP TRIGGER temp.halfway").ok());
    }
}

TEST_F(CardOperationsBatch, ChangeOfNoteTypeKeepsTheFieldsAndACardBeyondTheTemplatesStillRenders)
{
    constexpr qint64 kOneTemplate = 1700000000077LL;
    // The new type has one field more and one template only. The square brackets and the bar in
    // the front make an empty Extra visible: it renders as "[...|]".
    Json model = CardRows::noteType(0, {"Front", "Back", "Extra"}, {{"[{{Front}}|{{Extra}}]", "{{Back}}"}});
    // The id is set inside the type as well as used as its key in the models document, so the two
    // agree.
    model["id"] = kOneTemplate;
    editDocument("models", [&](Json& models) { models[std::to_string(kOneTemplate)] = model; });

    // Two cards share one note, so that a count of cards and a count of notes give different
    // results.
    const qint64 shared = addNote();
    const qint64 a = addCard({.nid = shared});
    const qint64 b = addCard({.nid = shared});
    const qint64 other = addCard({});
    // A card of a two-template type's second template.
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE cards SET ord = 1 WHERE id = %1").arg(b)).ok());
    const QString fields = noteOf(shared).value("flds").toString();
    clock.advance(5000);

    const Result r = ops().changeNoteType({a, b}, kOneTemplate);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.data()->value("changed").toInt(), 1) << "one note behind both cards";
    const Row note = noteOf(shared);
    EXPECT_EQ(note.value("mid").toLongLong(), kOneTemplate);
    EXPECT_EQ(note.value("mod").toLongLong(), nowSeconds());
    // The stored fields are left exactly as they were: no empty third field is added for Extra.
    EXPECT_EQ(note.value("flds").toString(), fields);
    EXPECT_EQ(stored(b).value("mod").toLongLong(), nowSeconds()) << "the cells see the change";
    // A note outside the selection keeps its old type, so the change is bound to the chosen cards.
    EXPECT_EQ(noteOf(stored(other).value("nid").toLongLong()).value("mid").toLongLong(), 1000000000000LL);

    // Card b is the one to render, as it was made for a second template and the new type has just
    // the first.
    CardService service(*owner);
    const Result shown = service.getViewCard(b, {});
    ASSERT_TRUE(shown.ok()) << shown.message().toStdString();
    const QString front = shown.data()->value("qfmt").toString();
    EXPECT_TRUE(front.contains(QStringLiteral("[%1|]").arg(fields.section(QChar(0x1f), 0, 0))))
        << "template 0, and the field the old type never had is empty: " << front.toStdString();
}

TEST_F(CardOperationsBatch, ResumeOverASelectionRestoresQueuesAndKeepsScheduling)
{
    // Both suspended cards have type 2, so the type alone cannot say which queue to restore. They
    // differ in due: the card with 40 is expected back in queue 2, the one with 1715738000 in
    // queue 1.
    const qint64 review = addCard({.queue = -1, .type = 2, .due = 40, .ivl = 21});
    const qint64 relearning = addCard({.queue = -1, .type = 2, .due = 1715738000, .ivl = 3, .lapses = 2});
    const qint64 active = addCard({.queue = 2, .type = 2, .due = 12, .ivl = 8});
    // Read before the clock moves, to show at the end that the active card was not written at all.
    const qint64 activeMod = stored(active).value("mod").toLongLong();
    clock.advance(60000);
    const Result r = ops().resume({review, relearning, active});
    // Three cards were passed but one was not suspended, so it does not count as changed.
    EXPECT_EQ(r.data()->value("changed").toInt(), 2);
    const struct
    {
        const char* name;
        qint64 id;
        int queue;
        qint64 due;
        int ivl;
    } expected[] = {
        {"review", review, 2, 40, 21}, {"relearning", relearning, 1, 1715738000, 3}, {"active", active, 2, 12, 8}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        const Row row = stored(e.id);
        EXPECT_EQ(row.value("queue").toInt(), e.queue);
        EXPECT_EQ(row.value("type").toInt(), 2);
        // Resuming does not move the due value: a card that was due while suspended keeps that
        // due.
        EXPECT_EQ(row.value("due").toLongLong(), e.due);
        EXPECT_EQ(row.value("ivl").toInt(), e.ivl);
    }
    EXPECT_EQ(stored(active).value("mod").toLongLong(), activeMod) << "a card that was not suspended is not written";
    EXPECT_EQ(stored(relearning).value("lapses").toInt(), 2);
}

} // namespace
