/*
 * Builds the objects a test needs on top of TempHome: a collection database, the col-row owner
 * that works on it and the deck service that works on the owner. Decks are made through the
 * service, while notes, cards and reviews are inserted straight into their tables, with the
 * columns a test does not choose filled with fixed values. All of them take their times from the
 * one manual clock, so rows are dated by the test and not by the machine. Notes and cards also
 * draw their ids from one counter.
 */
#include "CollectionFixture.h"

#include "common/TimeUtil.h"

void CollectionFixture::SetUp()
{
    TempHome::SetUp();
    db = openCollection(QStringLiteral("en"), &clock);
    ASSERT_TRUE(db);
    owner = std::make_unique<ColRowOwner>(*db, &clock, zone());
    decks = std::make_unique<DecksService>(*owner);
    auto top = decks->getAllTopDecks();
    ASSERT_TRUE(top.ok()) << top.error().message.toStdString();
}

void CollectionFixture::TearDown()
{
    // Reverse order of SetUp(): the service refers to the owner and the owner to the database, so
    // each goes before what it uses, and the home folder goes last.
    decks.reset();
    owner.reset();
    db.reset();
    TempHome::TearDown();
}

qint64 CollectionFixture::addDeck(const QString& fullName)
{
    // Splits at the last separator: "A::B::C" has it at 4, giving parent "A::B" and name "C". A
    // name without one gets an empty parent.
    const qsizetype cut = fullName.lastIndexOf(QStringLiteral("::"));
    const QString parent = cut < 0 ? QString() : fullName.left(cut);
    const QString name = cut < 0 ? fullName : fullName.mid(cut + 2);
    clock.advance(1); // deck ids are creation times: keep them distinct
    const Result made = decks->createDecks(name, parent);
    // Assertions that return early need a void function, so a failure is recorded here and the
    // caller gets 0 as the id.
    EXPECT_TRUE(made.ok()) << made.message().toStdString();
    return made.ok() ? made.data()->value(QStringLiteral("id")).toLongLong() : 0;
}

Json CollectionFixture::decksDocument()
{
    auto row = owner->reload();
    EXPECT_TRUE(row.ok());
    // A column that does not decode gives an empty object, so later lookups find nothing instead
    // of failing here.
    return ColRowOwner::decode(*row, QStringLiteral("decks")).valueOr(Json::object());
}

Json CollectionFixture::dconfDocument()
{
    auto row = owner->reload();
    EXPECT_TRUE(row.ok());
    return ColRowOwner::decode(*row, QStringLiteral("dconf")).valueOr(Json::object());
}

Json CollectionFixture::deckEntry(qint64 id)
{
    // An id without an entry gives null: the lookup adds the missing key to the temporary document
    // only, not to the stored one.
    return decksDocument()[std::to_string(id)];
}

void CollectionFixture::editDocument(const QString& column, const std::function<void(Json&)>& edit)
{
    // The column named in the list is the same one the callback opens, and the edit is made on
    // that document in place.
    auto done = owner->modify({column},
                              [&](ColDocuments& docs) -> Expected<void> {
                                  edit(docs.doc(column));
                                  return success();
                              },
                              {});
    ASSERT_TRUE(done.ok()) << done.error().message.toStdString();
}

qint64 CollectionFixture::addNote(const QString& tags)
{
    // The id is also worked into the guid and the first field, so notes differ: 1000 gives "n1000"
    // and "q1000". The fields are joined by the 0x1f character.
    const qint64 id = m_nextId++;
    auto inserted = db->insert(QStringLiteral("notes"),
                               Row{{"id", id},
                                   {"guid", QStringLiteral("n%1").arg(id)},
                                   {"mid", 1000000000000LL},
                                   {"mod", nowSeconds()},
                                   {"usn", 0},
                                   {"tags", tags},
                                   {"flds", QStringLiteral("q%1").arg(id) + QChar(0x1f) + QStringLiteral("a")},
                                   {"sfld", QStringLiteral("q%1").arg(id)},
                                   {"csum", 0},
                                   {"flags", 0},
                                   {"data", ""}});
    EXPECT_TRUE(inserted.ok()) << inserted.error().message.toStdString();
    return id;
}

qint64 CollectionFixture::addCard(const CardSpec& spec)
{
    // The note comes first and takes its id from the same counter: on a fresh fixture a card
    // without `nid` gets note 1000 and card id 1001.
    const qint64 nid = spec.nid ? spec.nid : addNote();
    const qint64 id = m_nextId++;
    auto inserted = db->insert(QStringLiteral("cards"), Row{{"id", id},
                                                            {"nid", nid},
                                                            {"did", spec.did},
                                                            {"ord", 0},
                                                            {"mod", nowSeconds()},
                                                            {"usn", 0},
                                                            {"type", spec.type},
                                                            {"queue", spec.queue},
                                                            {"due", spec.due},
                                                            {"ivl", spec.ivl},
                                                            {"factor", 2500},
                                                            {"reps", 0},
                                                            {"lapses", spec.lapses},
                                                            {"left", 0},
                                                            {"odue", 0},
                                                            {"odid", 0},
                                                            {"flags", 0},
                                                            {"data", spec.data}});
    EXPECT_TRUE(inserted.ok()) << inserted.error().message.toStdString();
    return id;
}

void CollectionFixture::addReview(qint64 cardId, qint64 id)
{
    // Two calls with id 0 and no clock movement between them ask for the same id; advance the
    // clock or pass ids to keep the rows apart.
    auto inserted = db->insert(QStringLiteral("revlog"), Row{{"id", id ? id : clock.nowMilliseconds()},
                                                             {"cid", cardId},
                                                             {"usn", 0},
                                                             {"ease", 3},
                                                             {"ivl", 1},
                                                             {"lastIvl", 0},
                                                             {"factor", 2500},
                                                             {"time", 5},
                                                             {"type", 0}});
    EXPECT_TRUE(inserted.ok()) << inserted.error().message.toStdString();
}

Row CollectionFixture::stored(qint64 cardId) const
{
    // The card must exist, as the row is unwrapped without a check.
    return db->queryOne("cards", "id = ?", {.whereArgs = {cardId}})->value();
}

RowList CollectionFixture::rowsOf(const QList<qint64>& ids) const
{
    RowList rows;
    // One query per id, so an id listed twice gives its row twice.
    for (qint64 id : ids)
        rows.append(stored(id));
    return rows;
}
