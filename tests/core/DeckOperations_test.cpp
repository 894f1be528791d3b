/*
 * Exercises creating, batch-creating, renaming and deleting decks in a test collection whose clock
 * the tests move by hand. The tests call the decks service, then read the outcome back from the
 * collection row, the cached row and, for deletions, the card, note and review tables. A change to
 * the deck tree has to stamp the row in one fixed way, which a shared helper checks against the
 * mod value noted before the call. That value must therefore be read, and the clock moved, ahead
 * of the operation. Refused and failed operations are checked to leave the stored data as it was.
 */
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "common/AppState.h"
#include "service/IdAllocator.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

namespace {

class DeckOperations : public CollectionFixture
{
protected:
    // Names come in the order the document yields its entries, not sorted by name. The batch test
    // relies on new decks landing behind the existing ones, and the delete test compares the list
    // in order.
    QStringList deckNames()
    {
        QStringList names;
        // The named copy keeps the document alive during the loop: items() just refers to it, so
        // calling it on a temporary would leave the loop reading freed memory.
        const Json doc = decksDocument();
        for (const auto& [key, entry] : doc.items())
            names.append(QString::fromStdString(entry["name"].get<std::string>()));
        return names;
    }

    qint64 colValue(const char* column) { return db->queryOne("col", "id = 1")->value().value(column).toLongLong(); }

    // A structural write moves scm along with mod and keeps the previous mod in ls: from mod 100,
    // a write at 110 leaves mod 110, scm 110 and ls 100. The cached row must carry the new mod
    // too, or its readers would go on with the old row.
    void expectStructuralWrite(qint64 modBefore)
    {
        EXPECT_EQ(colValue("scm"), colValue("mod"));
        EXPECT_EQ(colValue("ls"), modBefore);
        EXPECT_EQ(owner->colRowCache()->value("mod").toLongLong(), colValue("mod")) << "the cache holds the new row";
    }
};

TEST_F(DeckOperations, CreateCleansTheNameAndGivesTheDeckItsOwnGroup)
{
    // Four days on, the counters of a new deck must read [4, 0]. On day 0 a stale first entry
    // could not be told from a fresh one.
    advanceDays(4);
    ASSERT_TRUE(decks->getAllTopDecks().ok());
    // Noted after getAllTopDecks, so that a write made by that call could not spoil the ls
    // comparison.
    const qint64 modBefore = colValue("mod");
    clock.advance(10);
    const Result made = decks->createDecks(QStringLiteral("  Words \n"), QStringLiteral("English"));
    ASSERT_TRUE(made.ok()) << made.message().toStdString();
    expectStructuralWrite(modBefore);

    const qint64 id = made.data()->value("id").toLongLong();
    // The id is the clock's millisecond value itself, and the same number keys the deck's own
    // options group. The deck's mod counts seconds, hence the division by 1000.
    EXPECT_EQ(id, clock.nowMilliseconds());
    const Json deck = deckEntry(id);
    // The blanks and the line break are cut off first, then the parent goes in front: "  Words \n"
    // under English becomes English::Words. The group checked below is named Words, without the
    // parent.
    EXPECT_EQ(deck["name"], "English::Words");
    EXPECT_EQ(deck["conf"], id);
    EXPECT_EQ(deck["mod"], id / 1000);
    for (const char* counter : {"newToday", "revToday", "lrnToday", "timeToday"})
        EXPECT_EQ(deck[counter], Json::array({4, 0})) << counter;
    EXPECT_EQ(deck["extendRev"], 50) << "other keys come from the template deck";
    const Json group = dconfDocument()[std::to_string(id)];
    EXPECT_EQ(group["name"], "Words");
    EXPECT_EQ(group["id"], id);
    EXPECT_EQ(group["rev"], dconfDocument()["1"]["rev"]);

    // The first call took English::Words, so the same pair is refused. A name of blanks and a line
    // break has nothing left after cleaning and gets a message of its own.
    EXPECT_EQ(decks->createDecks(QStringLiteral("Words"), QStringLiteral("English")).message(),
              QStringLiteral("已经存在同名记忆库"));
    EXPECT_EQ(decks->createDecks(QStringLiteral("  \n "), QString()).message(), QStringLiteral("最少1个有效字符"));
}

TEST_F(DeckOperations, DecksCreatedInOneMillisecondKeepTheirOwnIdsAndGroups)
{
    ASSERT_TRUE(decks->getAllTopDecks().ok());
    // The clock stands still between the two calls. An id taken straight from the time would come
    // out the same twice, and the second deck would replace the first under one key, so both are
    // looked up after both calls.
    const Result first = decks->createDecks(QStringLiteral("One"), QString());
    const Result second = decks->createDecks(QStringLiteral("Two"), QString());
    ASSERT_TRUE(first.ok() && second.ok()) << second.message().toStdString();

    const qint64 one = first.data()->value("id").toLongLong();
    const qint64 two = second.data()->value("id").toLongLong();
    EXPECT_NE(one, two);
    EXPECT_EQ(deckEntry(one)["name"], "One");
    EXPECT_EQ(deckEntry(two)["name"], "Two");
    EXPECT_EQ(dconfDocument()[std::to_string(one)]["name"], "One");
    EXPECT_EQ(dconfDocument()[std::to_string(two)]["name"], "Two");
    EXPECT_EQ(deckEntry(two)["conf"], two);
}

TEST_F(DeckOperations, ABatchOfDecksIsOneWriteOfAllOrNone)
{
    advanceDays(2);
    ASSERT_TRUE(decks->getAllTopDecks().ok());
    addDeck("Taken");
    const QStringList before = deckNames();
    const qint64 modBefore = colValue("mod");
    clock.advance(10);

    struct BatchCase
    {
        const char* name;
        QStringList names;
        const char* refusal;
    };
    // Each list opens with the usable name New, so a batch written entry by entry would leave New
    // behind before it met the bad entry. In the second case the two spellings differ until
    // cleaning turns both into New.
    const BatchCase refused[] = {
        {"a name that exists", {QStringLiteral("New"), QStringLiteral("Taken")}, "已经存在同名记忆库"},
        {"one name twice", {QStringLiteral("New"), QStringLiteral(" New \n")}, "已经存在同名记忆库"},
        {"a blank name", {QStringLiteral("New"), QStringLiteral(" \n ")}, "最少1个有效字符"},
    };
    for (const BatchCase& c : refused) {
        SCOPED_TRACE(c.name);
        IdAllocator ids(*db, &clock);
        auto made = decks->createDeckBatch(c.names, ids);
        ASSERT_FALSE(made.ok());
        EXPECT_EQ(made.error().message, QString::fromUtf8(c.refusal));
        EXPECT_EQ(deckNames(), before) << "nothing of the batch is written";
        // The clock has moved since modBefore was noted, so a refused batch that stamped the row
        // would show here. The untouched mod also lets the successful batch below be measured
        // against the same value.
        EXPECT_EQ(colValue("mod"), modBefore);
    }

    IdAllocator ids(*db, &clock);
    auto made = decks->createDeckBatch({QStringLiteral("R"), QStringLiteral("R::A"), QStringLiteral("R::B")}, ids);
    ASSERT_TRUE(made.ok()) << made.error().message.toStdString();
    expectStructuralWrite(modBefore);
    ASSERT_EQ(made->size(), 3);
    QSet<qint64> deckIds;
    QSet<qint64> groupIds;
    // The clock does not move during the batch, so a repeated id would leave a set with fewer than
    // three members. The group is found through the deck's conf and bears the full deck name, R::A
    // for example, whereas createDecks gave its group the short one.
    for (const Json& deck : *made) {
        const qint64 id = deck["id"].get<qint64>();
        deckIds.insert(id);
        groupIds.insert(deck["conf"].get<qint64>());
        EXPECT_EQ(deckEntry(id)["name"], deck["name"]);
        EXPECT_EQ(deckEntry(id)["newToday"], Json::array({2, 0}));
        EXPECT_EQ(dconfDocument()[std::to_string(deck["conf"].get<qint64>())]["name"], deck["name"]);
    }
    EXPECT_EQ(deckIds.size(), 3) << "three decks in one millisecond keep their own ids";
    EXPECT_EQ(groupIds.size(), 3);
    // Skips the names known before the batch, which works because new decks come last in the
    // document.
    EXPECT_EQ(deckNames().mid(before.size()),
              (QStringList{QStringLiteral("R"), QStringLiteral("R::A"), QStringLiteral("R::B")}));
}

TEST_F(DeckOperations, RenameMovesTheWholeSubtreeAndNothingElse)
{
    // The neighbours probe the edge of the subtree: A::B::X belongs to A::B, while A::Bx just
    // begins with the same letters. A plain prefix match would turn A::Bx into A::Cx, so the match
    // has to respect the :: separator.
    const qint64 ab = addDeck("A::B");
    addDeck("A::B::X");
    addDeck("A::Bx");
    addDeck("A");
    const qint64 groupBefore = deckEntry(ab)["conf"].get<qint64>();
    const qint64 modBefore = colValue("mod");
    clock.advance(5000);

    // The first argument is the full old name; the second, once trimmed, replaces its last part.
    // A::B with " C " gives A::C, and the child A::B::X follows as A::C::X.
    const Result renamed = decks->renamedecks(QStringLiteral("A::B"), QStringLiteral(" C "));
    ASSERT_TRUE(renamed.ok()) << renamed.message().toStdString();
    expectStructuralWrite(modBefore);
    const QStringList names = deckNames();
    EXPECT_TRUE(names.contains("A::C") && names.contains("A::C::X") && names.contains("A::Bx"));
    EXPECT_FALSE(names.contains("A::B") || names.contains("A::B::X"));
    // The deck stays under its id and keeps its options group, so a rename must not go through the
    // steps that create a deck.
    EXPECT_EQ(deckEntry(ab)["conf"].get<qint64>(), groupBefore);
    EXPECT_EQ(deckEntry(ab)["mod"].get<qint64>(), clock.nowMilliseconds() / 1000);

    // The new name is compared with the parent in front: Bx for A::C means A::Bx, which exists.
    // Renaming A to A counts as a duplicate as well, so an unchanged name is refused and not
    // quietly accepted.
    const struct
    {
        const char* oldName;
        const char* newName;
        const char* message;
    } refusals[] = {
        {"A", "A", "有同名记忆库了"},
        {"A::C", "Bx", "有同名记忆库了"},
        {"A", "   ", "最少1个字符"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.oldName);
        EXPECT_EQ(decks->renamedecks(QString::fromUtf8(r.oldName), QString::fromUtf8(r.newName)).message(),
                  QString::fromUtf8(r.message));
    }
    EXPECT_EQ(deckNames(), names) << "a refused rename writes nothing";
}

// An English table that, like the real one, holds both meanings of 删除记忆库: the deck settings' row and the
// notice while a deck is deleted.
class DeletingTable : public QTranslator
{
public:
    QString translate(const char*, const char* source, const char* disambiguation, int) const override
    {
        // A null string tells Qt that this table has no entry, so the lookup goes on to other
        // translators and finally to the source text.
        if (QString::fromUtf8(source) != QString::fromUtf8("删除记忆库")) return QString();
        // Both meanings share one source text, so the disambiguation alone tells them apart.
        // qstrcmp accepts a null pointer, and a call without disambiguation gets the settings
        // row's text.
        return qstrcmp(disambiguation, "progress of a deck being deleted") == 0 ? QStringLiteral("Deleteing")
                                                                                : QStringLiteral("Delete deck");
    }
    // A QTranslator with no file loaded reports itself empty; this one answers from code and has
    // to say otherwise to count as a filled table.
    bool isEmpty() const override { return false; }
};

TEST_F(DeckOperations, DeleteRemovesTheSubtreeWithItsRowsInOneGo)
{
    RecordingNotices notices;
    DeletingTable english;
    QCoreApplication::installTranslator(&english);
    const qint64 a = addDeck("A");
    const qint64 ab = addDeck("A::B");
    const qint64 abc = addDeck("A::B::C");
    // AB begins with the same letter as A but is a separate top deck, so it has to survive
    // together with its cards.
    const qint64 other = addDeck("AB");
    const qint64 inA = addCard({.did = a});
    const qint64 inAbc = addCard({.did = abc});
    const qint64 kept = addCard({.did = other});
    // One note with a card inside the subtree and one outside it keeps its note.
    const qint64 shared = addNote();
    const qint64 sharedInside = addCard({.did = ab, .nid = shared});
    const qint64 sharedOutside = addCard({.did = other, .nid = shared});
    clock.advance(1);
    addReview(inA);
    clock.advance(1);
    addReview(sharedInside);
    clock.advance(1);
    addReview(kept);
    // The remark hangs on inA, a card about to be deleted, so its survival shows that remarks are
    // not cleaned up along with their cards.
    ASSERT_TRUE(db->insert("remarks", Row{{"id", inA}, {"cid", inA}, {"nid", 1}, {"marks", "own note"}}).ok());
    const qint64 groupsBefore = qint64(dconfDocument().size());
    const qint64 modBefore = colValue("mod");

    const Result deleted = decks->deletedecks(QStringLiteral("A"));
    ASSERT_TRUE(deleted.ok()) << deleted.message().toStdString();
    expectStructuralWrite(modBefore);
    EXPECT_EQ(deckNames(), (QStringList{"Default", "AB"}));
    for (qint64 gone : {inA, inAbc, sharedInside})
        EXPECT_EQ(db->count("cards", {.where = QStringLiteral("id = %1").arg(gone)}).value(), 0) << gone;
    EXPECT_EQ(db->count("cards", {.where = QStringLiteral("id IN (%1, %2)").arg(kept).arg(sharedOutside)}).value(), 2);
    EXPECT_EQ(db->count("notes", {.where = QStringLiteral("id = %1").arg(shared)}).value(), 1);
    // Three reviews were logged. Those of inA and sharedInside go with their cards, which leaves
    // the one of kept.
    EXPECT_EQ(db->count("revlog").value(), 1);
    EXPECT_EQ(db->count("remarks").value(), 1) << "own notes stay";
    EXPECT_EQ(qint64(dconfDocument().size()), groupsBefore) << "options groups stay";
    EXPECT_EQ(notices.statuses, QStringList{"Deleteing"}) << "the notice's meaning, not the settings row's";
    EXPECT_EQ(notices.dismissals, 1);
    // A translator applies to the whole application, so it is taken out again for tests that
    // expect the source text.
    QCoreApplication::removeTranslator(&english);
    Q_UNUSED(ab);
}

TEST_F(DeckOperations, DeleteOfAnUnknownNameStillRewritesTheRow)
{
    RecordingNotices notices;
    AppState::instance().languageCode = QStringLiteral("zh");
    // No deck matches the name, yet the call succeeds and stamps mod, scm and ls as a real
    // deletion does. The three cards were there before, so the count shows that none was taken.
    const qint64 modBefore = colValue("mod");
    clock.advance(1000);
    EXPECT_TRUE(decks->deletedecks(QStringLiteral("Nothing here")).ok());
    expectStructuralWrite(modBefore);
    EXPECT_EQ(db->count("cards").value(), 3);
    EXPECT_EQ(notices.statuses, QStringList{"删除记忆库"});
}

TEST_F(DeckOperations, FailureInTheMiddleOfADeleteLeavesEverythingAsItWas)
{
    RecordingNotices notices;
    const qint64 a = addDeck("A");
    const qint64 card = addCard({.did = a});
    // The trigger below fires per deleted row. Without this review the review-log step would find
    // nothing to delete and could not fail.
    addReview(card);
    // The review-log step fails after the notes step has run.
    ASSERT_TRUE(db->execute("CREATE TEMP TRIGGER refuse BEFORE DELETE ON revlog BEGIN SELECT RAISE(ABORT, 'disk "
                            "trouble'); END")
                    .ok());
    const QString decksBefore = db->queryOne("col", "id = 1")->value().value("decks").toString();
    const qint64 notesBefore = db->count("notes").value();

    const Result deleted = decks->deletedecks(QStringLiteral("A"));
    EXPECT_FALSE(deleted.ok());
    EXPECT_EQ(deleted.message(), QStringLiteral("数据出错"));
    EXPECT_EQ(db->queryOne("col", "id = 1")->value().value("decks").toString(), decksBefore);
    // The cache has to agree with the restored row. Had it taken the new decks text before the
    // failure, its readers would miss deck A although it is still stored.
    EXPECT_EQ(owner->colRowCache()->value("decks").toString(), decksBefore);
    EXPECT_EQ(db->count("notes").value(), notesBefore);
    EXPECT_EQ(db->count("revlog").value(), 1);
    EXPECT_EQ(notices.dismissals, 1) << "the progress notice ends on failure too";
}

} // namespace
