/*
 * Checks that new ids follow the clock in milliseconds but never repeat. Note and card ids also
 * have to pass the largest id in their table, and deck and group ids have to avoid the keys of a
 * JSON document. The allocator remembers what it gave out, so the tests ask one instance
 * repeatedly while the clock stands still.
 */
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "service/DbService.h"
#include "service/IdAllocator.h"

namespace {

using IdAllocatorTest = CollectionFixture;

TEST_F(IdAllocatorTest, RowsMadeInOneMillisecondGetDistinctIdsAndCardsFollowTheirNote)
{
    const qint64 now = clock.nowMilliseconds();
    const bool written = db->transaction([&](Transaction&) -> Expected<void> {
                               IdAllocator ids(*db, &clock);
                               const qint64 n1 = ids.nextNoteId().value();
                               const qint64 n2 = ids.nextNoteId().value();
                               const qint64 c1 = ids.nextCardIdForNote(n1).value();
                               const qint64 c2 = ids.nextCardIdForNote(n2).value();
                               EXPECT_GE(n1, now);
                               EXPECT_EQ(n2, n1 + 1);
                               // A card id keeps a fixed distance from its note's id, and c2 must
                               // still come after c1 although the notes are just 1 apart.
                               EXPECT_GE(c1, n1 + IdAllocator::kCardAfterNote);
                               EXPECT_GE(c2, n2 + IdAllocator::kCardAfterNote);
                               EXPECT_GT(c2, c1);
                               return {};
                           }).ok();
    EXPECT_TRUE(written);
}

TEST_F(IdAllocatorTest, ATableWhoseLargestIdIsAheadOfTheClockContinuesAfterIt)
{
    // One day ahead, as when a row comes from a device whose clock runs fast.
    const qint64 ahead = clock.nowMilliseconds() + 86400000LL;
    ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, "
                                           "flags, data) VALUES (%1, 'g', 1, 0, 0, '', '', '', 0, 0, '')")
                                .arg(ahead)));
    IdAllocator ids(*db, &clock);
    EXPECT_EQ(ids.nextNoteId().value(), ahead + 1);
    EXPECT_EQ(ids.nextNoteId().value(), ahead + 2);
}

TEST_F(IdAllocatorTest, DeckAndGroupIdsSkipKeysTheDocumentHolds)
{
    const qint64 now = clock.nowMilliseconds();
    Json decks = Json::object();
    decks[std::to_string(now)] = Json::object();
    decks[std::to_string(now + 1)] = Json::object();
    IdAllocator ids(*db, &clock);
    const qint64 first = ids.nextDeckId(decks);
    // now and now + 1 are taken, so the first free key is now + 2.
    EXPECT_EQ(first, now + 2);
    decks[std::to_string(first)] = Json::object();
    EXPECT_EQ(ids.nextDeckId(decks), now + 3);
    // Group ids start at now again, independent of the deck ids given out above. The second call
    // also gets an empty document, so now + 1 can come only from the allocator's memory.
    EXPECT_EQ(ids.nextDconfId(Json::object()), now);
    EXPECT_EQ(ids.nextDconfId(Json::object()), now + 1);
}

} // namespace
