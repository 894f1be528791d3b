/*
 * Checks how the voice for reading a card aloud is chosen: the deck's top-level deck is looked up
 * by name, and that deck's preference for the card side is used, with a default per language
 * behind it.
 */
#include "QtPrinters.h"
#include "TempHome.h"
#include "study/ReadAloud.h"

namespace {

const Json kDecks = Json::parse(R"({
  "1": {"id": 1, "name": "Eng"},
  "2": {"id": 2, "name": "English"},
  "3": {"id": 3, "name": "English::A"},
  "4": {"id": 4, "name": "English"},
  "5": {"id": 5, "name": "Orphan::Child"}
})");

TEST(ReadAloud, TopLevelDeckIsTheExactFirstLevelAndTheLastOneMetWins)
{
    // Deck 3, "English::A", matches decks 2 and 4 and gets the later one, 4. Deck 2 has no parent
    // level and stays its own top.
    const struct
    {
        qint64 did;
        std::optional<qint64> top;
    } cases[] = {{3, 4}, {1, 1}, {2, 2}, {5, std::nullopt}, {99, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.did);
        const auto top = ReadAloud::topLevelDeckOf(kDecks, c.did);
        EXPECT_EQ(top ? std::optional<qint64>((*top)["id"].get<qint64>()) : std::nullopt, c.top);
    }
}

using ReadAloudVoices = TempHome;

TEST_F(ReadAloudVoices, EachSideReadsItsOwnKeyElseTheLanguageDefault)
{
    // The key carries id 4, the top-level deck found for deck 3.
    ASSERT_TRUE(preferences().setString("huoShanPerson_4_front", "BV700_streaming").ok());
    const auto top = ReadAloud::topLevelDeckOf(kDecks, 3);
    EXPECT_EQ(ReadAloud::voiceFor(&preferences(), top, false, "en"), QStringLiteral("BV700_streaming"));
    EXPECT_EQ(ReadAloud::voiceFor(&preferences(), top, true, "zh"), QStringLiteral("BV001_streaming"))
        << "the back never borrows the front's voice";
    EXPECT_EQ(ReadAloud::voiceFor(&preferences(), top, true, "en"), QStringLiteral("BV503_streaming"));
    EXPECT_EQ(ReadAloud::voiceFor(nullptr, top, false, "zh"), QStringLiteral("BV001_streaming"));
}

} // namespace
