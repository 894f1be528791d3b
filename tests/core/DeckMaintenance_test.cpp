/*
 * Runs deck reset, change of note type, create, rename, delete, move and copy against a real
 * database, and checks the rows they leave. The fixtures build decks whose place in the tree is
 * given by names joined with "::", and tests hold on to deck ids because names change. Each
 * operation returns a result: a refusal is read from its own `message()`, a success notice from
 * the `message` value in its data. Refused or failed operations are checked by comparing the `col`
 * row, the cards and, in places, the owner's cached row with what was there before.
 */
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "study/DeckMaintenance.h"

#include <set>

namespace {

// A second built-in note type for the change of type.
constexpr qint64 kOtherType = 1000000000001LL;

class DeckMaintenanceBase : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        // The base set-up has to come first, because it provides the `owner` and `decks` that are
        // dereferenced here.
        maintenance = std::make_unique<::DeckMaintenance>(*owner, *decks);
    }
    void TearDown() override
    {
        // Released before the base tears down the collection it was built on.
        maintenance.reset();
        CollectionFixture::TearDown();
    }

    qint64 count(const QString& sql) { return db->rawQuery(sql)->first().first().toLongLong(); }
    RowList colRow() { return *db->rawQuery(QStringLiteral("SELECT * FROM col")); }
    QString nameOf(qint64 id) { return QString::fromStdString(deckEntry(id)["name"].get<std::string>()); }
    // Looks for the full name, such as "A::B", and gives nothing if no deck has it; callers that
    // dereference the result rely on the deck being there.
    std::optional<qint64> idNamed(const QString& name)
    {
        // Kept in a local because `items()` only refers to the document, which has to outlive the
        // loop.
        const Json document = decksDocument();
        for (const auto& [key, entry] : document.items()) {
            if (entry["name"] == name.toStdString()) return entry["id"].get<qint64>();
        }
        return std::nullopt;
    }
    // Ordering by id gives a fixed sequence, which lets the copy test pair the cards of a copy
    // with their originals by position.
    QList<qint64> cardsOf(qint64 did)
    {
        QList<qint64> ids;
        for (const Row& r : *db->rawQuery("SELECT id FROM cards WHERE did = ? ORDER BY id", {did}))
            ids.append(r.value("id").toLongLong());
        return ids;
    }
    // Reads the success notice. It is empty when the result has no data or no such value, unlike
    // `Result::message()`, which carries refusals.
    static QString message(const Result& r) { return r.data() ? r.data()->value("message").toString() : QString(); }

    std::unique_ptr<::DeckMaintenance> maintenance;
};

class DeckMaintenanceOps : public DeckMaintenanceBase
{
};

TEST_F(DeckMaintenanceOps, ResetMakesTheSubtreesCardsNewAndKeepsTheLogAndTheSubDecksCounters)
{
    const qint64 a = addDeck("A");
    const qint64 ab = addDeck("A::B");
    // "AB" begins like "A" but is not below it, so its card must stay untouched.
    const qint64 other = addDeck("AB");
    const qint64 review = addCard({.did = a, .queue = 2, .type = 2, .due = 40, .ivl = 12, .lapses = 2});
    // Suspended and in the sub-deck, so the reset has to reach down the tree and also lift a queue
    // of -1 back to 0.
    const qint64 suspended = addCard({.did = ab, .queue = -1, .type = 2, .due = 30, .ivl = 5});
    const qint64 outside = addCard({.did = other, .queue = 2, .type = 2, .due = 40, .ivl = 12});
    clock.advance(1);
    addReview(review);
    clock.advance(1);
    addReview(suspended);
    advanceDays(3);
    ASSERT_TRUE(owner->refreshDayOfCycle().ok());
    // A non-zero pair, so a counter that was reset to 0, 0 can be told from one that was left
    // alone.
    const Json today = Json::array({3, 7});
    editDocument("decks", [&](Json& d) {
        for (qint64 id : {a, ab}) {
            d[std::to_string(id)]["newToday"] = today;
            d[std::to_string(id)]["revToday"] = today;
            d[std::to_string(id)]["lrnToday"] = today;
        }
    });
    const Row outsideBefore = stored(outside);
    // Moves the time on, so that a `mod` written by the reset differs from the one the cards were
    // made with.
    clock.advance(5000);

    const Result reset = maintenance->resetProgress(a);
    ASSERT_TRUE(reset.ok()) << reset.message().toStdString();
    // The cards in "A" and "A::B"; the one in "AB" is not counted.
    EXPECT_EQ(reset.data()->value("changed").toLongLong(), 2);
    for (qint64 id : {review, suspended}) {
        const Row card = stored(id);
        SCOPED_TRACE(id);
        for (const char* column : {"type", "queue", "factor", "ivl", "due", "odue", "lapses", "reps"})
            EXPECT_EQ(card.value(column).toLongLong(), 0) << column;
        EXPECT_EQ(card.value("mod").toLongLong(), nowSeconds());
    }
    EXPECT_EQ(stored(outside), outsideBefore);
    EXPECT_EQ(count("SELECT count(*) FROM revlog"), 2) << "the review log stays";

    const Json deck = deckEntry(a);
    EXPECT_EQ(deck["newToday"], Json::array({0, 0}));
    EXPECT_EQ(deck["revToday"], Json::array({0, 0}));
    // Of the deck's three counters, the reset clears the new and review ones and leaves this one.
    EXPECT_EQ(deck["lrnToday"], today);
    EXPECT_EQ(deck["mod"], nowSeconds());
    EXPECT_EQ(deckEntry(ab)["newToday"], today) << "only the deck's own counters start afresh";
    EXPECT_EQ(deckEntry(ab)["revToday"], today);
    // The cached `col` row must match the database after the write, or later reads through the
    // cache would see the old decks.
    EXPECT_EQ(owner->colRowCache()->value("decks").toString(), colRow().first().value("decks").toString());
}

TEST_F(DeckMaintenanceOps, ChangeOfNoteTypeReachesTheSubDecksAndKeepsTheValues)
{
    const qint64 a = addDeck("A");
    const qint64 ab = addDeck("A::B");
    const qint64 other = addDeck("C");
    // Has no cards, so there are no notes to change.
    const qint64 empty = addDeck("Empty");
    const QList<qint64> cards = {addCard({.did = a}), addCard({.did = ab}), addCard({.did = other})};
    const QString notes = QStringLiteral("SELECT id, mid, flds, sfld, tags, mod FROM notes ORDER BY id");
    const RowList before = *db->rawQuery(notes);
    clock.advance(5000);

    const Result changed = maintenance->changeNoteType(a, kOtherType);
    ASSERT_TRUE(changed.ok()) << changed.message().toStdString();
    EXPECT_EQ(changed.data()->value("changed").toLongLong(), 2);
    EXPECT_EQ(message(changed), "操作成功");
    const RowList after = *db->rawQuery(notes);
    ASSERT_EQ(after.size(), before.size());
    // A note belongs to a deck only through its cards, so the notes that should change are found
    // by the card ids of "A" and "A::B".
    const RowList insideNotes =
        *db->rawQuery(QStringLiteral("SELECT nid FROM cards WHERE id IN (?, ?)"), {cards[0], cards[1]});
    QList<qint64> insideIds;
    for (const Row& row : insideNotes)
        insideIds << row.value("nid").toLongLong();
    for (qsizetype i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        const bool inside = insideIds.contains(after[i].value("id").toLongLong());
        EXPECT_EQ(after[i].value("mid").toLongLong(), inside ? kOtherType : 1000000000000LL);
        // Notes outside the subtree keep their old `mod`; a fresh one would show that they had
        // been written.
        EXPECT_EQ(after[i].value("mod").toLongLong(), inside ? nowSeconds() : before[i].value("mod").toLongLong());
        for (const char* kept : {"flds", "sfld", "tags"})
            EXPECT_EQ(after[i].value(kept), before[i].value(kept)) << kept;
    }
    EXPECT_EQ(stored(cards[2]).value("did").toLongLong(), other);

    // Nothing to change is a success with a count of 0, not a refusal.
    const Result none = maintenance->changeNoteType(empty, kOtherType);
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.data()->value("changed").toLongLong(), 0);
    EXPECT_TRUE(message(none).isEmpty()) << "no success notice when nothing changed";
}

TEST_F(DeckMaintenanceOps, CreateRenameAndDeleteFollowTheDeckByItsId)
{
    RecordingNotices notices;
    const qint64 a = addDeck("A");
    addDeck("A::B");
    const qint64 card = addCard({.did = a});

    const Result renamed = maintenance->rename(a, QStringLiteral("Z"));
    ASSERT_TRUE(renamed.ok()) << renamed.message().toStdString();
    EXPECT_EQ(renamed.data()->value("name").toString(), "Z");
    // The deck's own current name counts as taken, so renaming it to the same name is refused.
    EXPECT_EQ(maintenance->rename(a, QStringLiteral("Z")).message(), "有同名记忆库了");
    // Two blanks count as no characters at all, so the name is trimmed before its length is
    // checked.
    EXPECT_EQ(maintenance->rename(a, QStringLiteral("  ")).message(), "最少1个字符");

    const Result made = maintenance->createSubDeck(a, QStringLiteral("New"));
    ASSERT_TRUE(made.ok()) << made.message().toStdString();
    EXPECT_EQ(message(made), "创建成功");
    EXPECT_EQ(nameOf(made.data()->value("id").toLongLong()), "Z::New") << "the new name is the parent";
    // "New" was made just above, and "B" is taken because renaming "A" to "Z" carried "A::B" along
    // as "Z::B". A name of blanks is refused with the same message.
    for (const char* refused : {"New", "   ", "B"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(maintenance->createSubDeck(a, QString::fromUtf8(refused)).message(), "创建失败");
    }

    const Result deleted = maintenance->deleteDeck(a);
    ASSERT_TRUE(deleted.ok()) << deleted.message().toStdString();
    // Deleting the parent takes its sub-decks with it, both the renamed one and the new one.
    EXPECT_FALSE(idNamed("Z") || idNamed("Z::B") || idNamed("Z::New"));
    EXPECT_FALSE(db->queryOne("cards", "id = ?", {.whereArgs = {card}})->has_value());
}

// Only top-level decks count towards the one that must remain. "Default" is already in the
// collection, so with "Second" there are two until "Second" goes.
TEST_F(DeckMaintenanceOps, DeleteKeepsTheLastTopLevelDeckAndReportsAFailedDelete)
{
    RecordingNotices notices;
    const qint64 sub = addDeck("Default::Sub");
    const qint64 second = addDeck("Second");
    addCard({.did = second});
    ASSERT_TRUE(maintenance->deleteDeck(sub).ok());

    // Makes each delete of a card row abort. "Second" was given a card so that its deletion runs
    // into this trigger.
    ASSERT_TRUE(db->execute("CREATE TRIGGER refuse BEFORE DELETE ON cards BEGIN SELECT RAISE(ABORT, 'no'); END").ok());
    const QVariant decksBefore = colRow().first().value("decks");
    EXPECT_EQ(maintenance->deleteDeck(second).message(), "数据出错");
    EXPECT_EQ(colRow().first().value("decks"), decksBefore) << "a failed delete removes no deck";
    // The cached row must not run ahead of the database when the delete fails.
    EXPECT_EQ(owner->colRowCache()->value("decks").toString(), decksBefore.toString());
    ASSERT_TRUE(db->execute("DROP TRIGGER refuse").ok());

    ASSERT_TRUE(maintenance->deleteDeck(second).ok());
    const qint64 only = *idNamed("Default");
    const qint64 kept = addDeck("Default::Kept");
    // "Default::Kept" still exists, but a sub-deck does not make up for the last top-level deck.
    EXPECT_EQ(maintenance->deleteDeck(only).message(), "请至少保留一个记忆库");
    EXPECT_TRUE(idNamed("Default").has_value());
    EXPECT_TRUE(maintenance->deleteDeck(kept).ok()) << "a sub-deck of the only top-level deck may go";
}

// The tree of every move case: A, A::B, A::B::D, C, X, X::B; cards in A::B and A::B::D.
struct MoveCase
{
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, without blanks.
    const char* name;
    // A full deck name from the fixture's tree, used to look up the id.
    const char* target;
    const char* refusal; // empty: the move is made
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the struct as raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class DeckMoveCopy : public DeckMaintenanceBase
{
protected:
    void SetUp() override
    {
        DeckMaintenanceBase::SetUp();
        // Parents come before their children. Tests index this map by these exact names, since
        // `operator[]` would quietly add an id of 0 for an unknown one.
        for (const char* name : {"A", "A::B", "A::B::D", "C", "X", "X::B"})
            ids[name] = addDeck(QString::fromUtf8(name));
        // Has study progress, so a move can be seen to keep it and a copy to drop it.
        cardInB = addCard({.did = ids["A::B"], .queue = 2, .type = 2, .due = 9, .ivl = 4});
        cardInD = addCard({.did = ids["A::B::D"]});
        clock.advance(1000);
    }

    std::map<std::string, qint64> ids;
    qint64 cardInB = 0;
    qint64 cardInD = 0;
};

// A separate class, so that the plain tests on `DeckMoveCopy` need no parameter.
class DeckMoveCopyTable : public DeckMoveCopy, public ::testing::WithParamInterface<MoveCase>
{
};

TEST_P(DeckMoveCopyTable, MovesTheSubtreeOrWritesNothing)
{
    const MoveCase& c = GetParam();
    const qint64 target = ids[c.target];
    const RowList before = colRow();
    const RowList cardsBefore = rowsOf({cardInB, cardInD});
    const QString refusal = QString::fromUtf8(c.refusal);

    // The check must answer as the move itself does; its message is empty when the move is
    // allowed.
    EXPECT_EQ(maintenance->checkMove(ids["A::B"], target).message(), refusal);
    const Result moved = maintenance->moveDeck(ids["A::B"], target);
    // Cards refer to their deck by id, so a move only renames decks and no card row changes,
    // whether it is made or refused.
    EXPECT_EQ(rowsOf({cardInB, cardInD}), cardsBefore) << "cards keep their decks";
    if (!refusal.isEmpty()) {
        EXPECT_EQ(moved.message(), refusal);
        EXPECT_EQ(colRow(), before) << "the col row is byte-identical";
        return;
    }
    ASSERT_TRUE(moved.ok()) << moved.message().toStdString();
    EXPECT_EQ(message(moved), "移动成功，请在首页刷新查看～");
    // The moved deck keeps its last level under the new parent: "A::B" moved to "C" becomes
    // "C::B", and its child becomes "C::B::D".
    const QString top = QString::fromUtf8(c.target) + "::B";
    EXPECT_EQ(nameOf(ids["A::B"]), top);
    EXPECT_EQ(nameOf(ids["A::B::D"]), top + "::D");
    EXPECT_EQ(deckEntry(ids["A::B"])["mod"], nowSeconds());
    EXPECT_EQ(nameOf(ids["A"]), "A");
    const Row col = colRow().first();
    // A move sets `scm` to the same time as `mod`, while `ls` takes the value `mod` had before the
    // move.
    EXPECT_EQ(col.value("scm"), col.value("mod"));
    EXPECT_EQ(col.value("ls"), before.first().value("mod"));
}

// "A" is refused because "A::B" is already there as the deck being moved, "X" because "X::B" is
// another deck of that name.
INSTANTIATE_TEST_SUITE_P(, DeckMoveCopyTable,
                         ::testing::Values(MoveCase{"UnderAnotherDeck", "C", ""},
                                           MoveCase{"IntoItself", "A::B", "请不要移动记忆库到自己或自己的子目录中"},
                                           MoveCase{"IntoADescendant", "A::B::D",
                                                    "请不要移动记忆库到自己或自己的子目录中"},
                                           MoveCase{"UnderItsOwnParent", "A", "目标记忆库下已有同名记忆库"},
                                           MoveCase{"NameTakenUnderTarget", "X", "目标记忆库下已有同名记忆库"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The deck goes from "A::B" to "A::R", "C::R" and then "X::B::R" under one id, and its child's
// name follows at each step.
TEST_F(DeckMoveCopy, ALaterMoveFindsTheDeckByItsIdAfterARename)
{
    ASSERT_TRUE(maintenance->rename(ids["A::B"], QStringLiteral("R")).ok());
    ASSERT_TRUE(maintenance->moveDeck(ids["A::B"], ids["C"]).ok());
    EXPECT_EQ(nameOf(ids["A::B::D"]), "C::R::D");
    ASSERT_TRUE(maintenance->moveDeck(ids["A::B"], ids["X::B"]).ok());
    EXPECT_EQ(nameOf(ids["A::B"]), "X::B::R");
    EXPECT_EQ(nameOf(ids["A::B::D"]), "X::B::R::D");
}

TEST_F(DeckMoveCopy, CopyMakesNewDecksAndCardsUnderTheTargetAndLeavesTheSources)
{
    // Gives "A" a card as well, so each of the three copied decks has one to compare.
    const qint64 cardInA = addCard({.did = ids["A"], .queue = -1, .type = 2, .due = 5, .ivl = 3});
    // The tag is put on the source note to show that the copied note comes out without tags.
    ASSERT_TRUE(db->execute("UPDATE notes SET tags = 'kept' WHERE id = (SELECT nid FROM cards WHERE id = " +
                            QString::number(cardInA) + ")")
                    .ok());
    const QList<qint64> sources = {cardInA, cardInB, cardInD};
    const RowList sourcesBefore = rowsOf(sources);
    const qint64 notesBefore = count("SELECT count(*) FROM notes");
    const qint64 modBefore = colRow().first().value("mod").toLongLong();

    ASSERT_TRUE(maintenance->checkCopy(ids["A"], ids["C"]).ok());
    const Result copied = maintenance->copyDeck(ids["A"], ids["C"]);
    ASSERT_TRUE(copied.ok()) << copied.message().toStdString();
    EXPECT_EQ(message(copied), "复制成功，请在首页刷新查看～");
    EXPECT_EQ(copied.data()->value("decks").toLongLong(), 3);
    EXPECT_EQ(copied.data()->value("cards").toLongLong(), 3);
    EXPECT_EQ(rowsOf(sources), sourcesBefore);
    EXPECT_EQ(nameOf(ids["A"]), "A");
    EXPECT_EQ(nameOf(ids["A::B::D"]), "A::B::D");
    // `ls` takes the value `mod` had before the copy, as it does for a move.
    EXPECT_EQ(colRow().first().value("ls").toLongLong(), modBefore);

    const std::pair<const char*, const char*> pairs[] = {{"A", "C::A"}, {"A::B", "C::A::B"}, {"A::B::D", "C::A::B::D"}};
    for (const auto& [source, copyName] : pairs) {
        SCOPED_TRACE(copyName);
        const auto copyId = idNamed(QString::fromUtf8(copyName));
        ASSERT_TRUE(copyId);
        EXPECT_FALSE(ids.count(source) && *copyId == ids[source]);
        const Json copy = deckEntry(*copyId);
        EXPECT_EQ(copy["conf"], deckEntry(ids[source])["conf"]) << "the copy keeps the other keys";
        const QList<qint64> made = cardsOf(*copyId);
        const QList<qint64> original = cardsOf(ids[source]);
        // Stops here if the counts differ, because the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(made.size(), original.size());
        for (qsizetype i = 0; i < made.size(); ++i) {
            const Row card = stored(made[i]);
            // Within this loop `source` is the original card's row and hides the deck name of the
            // outer loop.
            const Row source = stored(original[i]);
            // Copied cards start as new: the suspended card with interval 3 and the review card
            // with interval 4 both come out as zeros.
            for (const char* column : {"type", "queue", "due", "ivl", "reps", "lapses"})
                EXPECT_EQ(card.value(column).toLongLong(), 0) << column;
            const auto note = db->queryOne("notes", "id = ?", {.whereArgs = {card.value("nid")}})->value();
            const auto sourceNote = db->queryOne("notes", "id = ?", {.whereArgs = {source.value("nid")}})->value();
            // Each copy has a note of its own with a new id and guid, but with the fields and note
            // type of the original.
            EXPECT_NE(note.value("id"), sourceNote.value("id"));
            EXPECT_NE(note.value("guid"), sourceNote.value("guid"));
            EXPECT_EQ(note.value("flds"), sourceNote.value("flds"));
            EXPECT_EQ(note.value("mid"), sourceNote.value("mid"));
            EXPECT_TRUE(note.value("tags").toString().isEmpty());
        }
    }
    EXPECT_EQ(count("SELECT count(*) FROM notes"), notesBefore + 3);
}

// The subtree has to be fixed before the first new deck is added. Otherwise the copy "A::B::B"
// would itself count as part of "A::B" and be copied again as "A::B::B::B".
TEST_F(DeckMoveCopy, CopyUnderItselfIsMadeOnceAndACollidingCopyWritesNothing)
{
    const qint64 decksBefore = qint64(decksDocument().size());
    const Result copied = maintenance->copyDeck(ids["A::B"], ids["A::B"]);
    ASSERT_TRUE(copied.ok()) << copied.message().toStdString();
    // Two more decks: "A::B::B" and "A::B::B::D".
    EXPECT_EQ(qint64(decksDocument().size()), decksBefore + 2);
    ASSERT_TRUE(idNamed("A::B::B") && idNamed("A::B::B::D"));
    EXPECT_FALSE(idNamed("A::B::B::B"));
    EXPECT_EQ(cardsOf(*idNamed("A::B::B")).size(), 1);
    EXPECT_EQ(cardsOf(*idNamed("A::B::B::D")).size(), 1);

    const qint64 cardsBefore = count("SELECT count(*) FROM cards");
    const RowList before = colRow();
    // Both targets now have a "B" below them: "A::B" from the copy just made, "X" from the
    // fixture.
    for (const char* target : {"A::B", "X"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(maintenance->checkCopy(ids["A::B"], ids[target]).message(), "目标记忆库下已有同名记忆库");
        EXPECT_EQ(maintenance->copyDeck(ids["A::B"], ids[target]).message(), "目标记忆库下已有同名记忆库");
        EXPECT_EQ(colRow(), before);
        EXPECT_EQ(count("SELECT count(*) FROM cards"), cardsBefore);
    }
}

// The tree has two cards, so the trigger lets the first insert through at 2 > 2 and aborts the
// second at 3 > 2. The decks, notes and card written by then must be undone together.
TEST_F(DeckMoveCopy, AFailureMidCopyLeavesNothing)
{
    const qint64 cards = count("SELECT count(*) FROM cards");
    const qint64 notes = count("SELECT count(*) FROM notes");
    // The first copied card goes in; the second is refused.
    ASSERT_TRUE(db->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON cards WHEN "
                                           "(SELECT count(*) FROM cards) > %1 BEGIN SELECT RAISE(ABORT, 'full'); END")
                                .arg(cards))
                    .ok());
    const RowList before = colRow();

    const Result copied = maintenance->copyDeck(ids["A"], ids["C"]);
    EXPECT_FALSE(copied.ok());
    EXPECT_EQ(copied.message(), "数据出错");
    EXPECT_EQ(colRow(), before);
    EXPECT_EQ(count("SELECT count(*) FROM cards"), cards);
    EXPECT_EQ(count("SELECT count(*) FROM notes"), notes);
    // A rollback covers only the database, so the cached row is checked on its own.
    EXPECT_EQ(owner->colRowCache()->value("decks").toString(), before.first().value("decks").toString())
        << "the cache holds no copy";
}

TEST_F(DeckMoveCopy, CopiesMadeWithinOneMillisecondKeepUniqueIds)
{
    // A second card in "A::B" makes each copy create three cards and notes, so ids have to differ
    // within one deck as well.
    addCard({.did = ids["A::B"]});
    ASSERT_TRUE(maintenance->copyDeck(ids["A"], ids["C"]).ok());
    // With the same time as the first copy, ids taken from the clock alone would collide, so those
    // already in use must be stepped over.
    ASSERT_TRUE(maintenance->copyDeck(ids["A"], ids["X"]).ok()) << "the clock has not moved";

    const Json document = decksDocument();
    std::set<qint64> deckIds;
    for (const auto& [key, entry] : document.items()) {
        // The decks document files each deck under its own id's text, and a copied entry must
        // follow its new id.
        EXPECT_EQ(key, std::to_string(entry["id"].get<qint64>()));
        deckIds.insert(entry["id"].get<qint64>());
    }
    EXPECT_EQ(deckIds.size(), document.size());
    // The tree has 6 decks, so 6 + 1 + 6 makes 13.
    EXPECT_EQ(deckIds.size(), ids.size() + 1 + 6) << "Default, the tree and two copies of three decks";
    for (const char* name : {"C::A::B", "X::A::B"})
        EXPECT_EQ(cardsOf(*idNamed(QString::fromUtf8(name))).size(), 2) << name;
    // Among notes with ids above 1000000000000, a card's id must be at least its note's id plus
    // 34: a note ending in 100 needs a card ending in 134 or higher.
    EXPECT_EQ(count("SELECT count(*) FROM cards c JOIN notes n ON n.id = c.nid "
                    "WHERE n.id > 1000000000000 AND c.id < n.id + 34"),
              0);
    // Two copies of one note must not share a guid with each other or with the original.
    EXPECT_EQ(count("SELECT count(DISTINCT guid) FROM notes"), count("SELECT count(*) FROM notes"));
}

} // namespace
