// Decks and options groups found through the index a list builds once per read of the documents.

#include "QtPrinters.h"
#include "service/DeckIndex.h"
#include "service/DeckNameOrder.h"
#include "service/DecksService.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A decks document of entries stored under their ids' text, ids from 10 up in the order given.
Json deckIndexDocument(std::initializer_list<const char*> names)
{
    Json decks = Json::object();
    qint64 id = 10;
    for (const char* name : names) {
        decks[std::to_string(id)] = Json{{"id", id}, {"name", name}, {"conf", 1}};
        ++id;
    }
    return decks;
}

struct DeckIndexSubtreeCase
{
    const char* name;
    qint64 root;
    QList<qint64> ids;
};

TEST(DeckIndex, SubtreesHoldTheDeckAndItsDescendantsInNameOrderAsAScanFindsThem)
{
    // Names that sort between "A" and "A::" by their bytes, a sibling that only starts alike, numerals
    // the name order reads as numbers, and a second deck of the same name.
    const Json decks = deckIndexDocument(
        {"A", "A B", "A!", "A:B", "A::第十课", "A::第二课", "A::B::C", "AB", "Unit1", "Unit10", "Unit1::x", "A"});
    const DeckIndex index(decks, Json::object());
    const DeckIndexSubtreeCase cases[] = {
        {"withDescendantsAndTheSecondOfItsName", 10, {10, 21, 16, 15, 14}},
        {"siblingThatStartsAlikeIsNotBelow", 18, {18, 20}},
        {"longerSiblingHasOnlyItsOwn", 19, {19}},
        {"nameWithASpace", 11, {11}},
        {"leaf", 16, {16}},
    };
    for (const DeckIndexSubtreeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(index.subtreeIds(c.root).value(), c.ids);
        EXPECT_EQ(DecksService::childrenIdsIn(c.root, decks).value(), c.ids);
    }
    EXPECT_FALSE(index.subtreeIds(424242).ok()) << "an id no entry has";
}

// ASCII names are ordered by keys of bytes: every pair must compare as the lists of levels do, and every
// subtree must come out as the scan over those lists gives it.
TEST(DeckIndex, AsciiNamesOrderAsTheirKeysDo)
{
    const std::initializer_list<const char*> names = {
        "R",         "R::Unit 2",    "R::Unit 10", "R::Unit 1", "R::Unit 01", "R::Unit 1b", "R::Unit 12",
        "R::Unit",   "R::Unit 2::a", "R::Unit-2",  "R::Unit:2", "R:::x",      "R::::y",     "R::",
        "R::a1b",    "R::a12",       "R::A1",      "R::a 1",    "R::v0",      "R::v00",     "R::v",
        "R::Unit 2", "R ::x",        "R1",         "R::9::z",   "R::10::z",   "R::009",     "R::9a",
        "R::0",      "R::00",        "R::1::2",    "R::a0b",    "R::x00y",    "R::x0y",     "R::10a",
        "R::1a0",    "R::a:",        "R::a:::b",   "S",         "S::3",       "S::第十课",  "S::第二课"};
    for (const char* a : names)
        for (const char* b : names) {
            if (!DeckNameOrder::asciiSortKey(a) || !DeckNameOrder::asciiSortKey(b)) continue;
            SCOPED_TRACE(std::string(a) + " | " + b);
            const int byKeys = DeckNameOrder::compareKeys(DeckNameOrder::sortKey(QString::fromUtf8(a)),
                                                          DeckNameOrder::sortKey(QString::fromUtf8(b)));
            const int stored = DeckNameOrder::asciiSortKey(a).value().compare(DeckNameOrder::asciiSortKey(b).value());
            EXPECT_EQ((stored > 0) - (stored < 0), (byKeys > 0) - (byKeys < 0));
        }
    const Json decks = deckIndexDocument(names);
    const DeckIndex index(decks, Json::object());
    for (qint64 root = 10; root < 10 + qint64(names.size()); ++root) {
        SCOPED_TRACE(root);
        EXPECT_EQ(index.subtreeIds(root).value(), DecksService::childrenIdsIn(root, decks).value());
    }
}

// A list of mostly top-level decks finds each subtree from names marked once: a deck is alone unless another
// deck has its name or lies below it.
TEST(DeckIndex, TopLevelListsFindSubtreesAsAScanDoes)
{
    const std::initializer_list<const char*> names = {"Topic 2", "Topic 10",  "Same", "Topic 1", "Same",   "", ":x",
                                                      "Big",     "Big::Deck", "A:",   "A:::b",   "Topic 3"};
    const Json decks = deckIndexDocument(names);
    const DeckIndex index(decks, Json::object());
    for (qint64 root = 10; root < 10 + qint64(names.size()); ++root) {
        SCOPED_TRACE(root);
        EXPECT_EQ(index.subtreeIds(root).value(), DecksService::childrenIdsIn(root, decks).value());
    }
    EXPECT_EQ(index.subtreeIds(12).value(), (QList<qint64>{12, 14}));
    EXPECT_EQ(index.subtreeIds(17).value(), (QList<qint64>{17, 18}));
    EXPECT_EQ(index.subtreeIds(19).value(), (QList<qint64>{20, 19})) << "\"A:::b\" reads as \"A\" and \":b\"";
}

TEST(DeckIndex, DecksAreFoundByTheirKeyOrAnEditedEntryByItsId)
{
    Json decks = deckIndexDocument({"A", "B"});
    decks["edited"] = Json{{"id", 77}, {"name", "C"}};
    const DeckIndex index(decks, Json::object());
    ASSERT_NE(index.deck(11), nullptr);
    EXPECT_EQ((*index.deck(11))["name"], "B");
    ASSERT_NE(index.deck(77), nullptr);
    EXPECT_EQ((*index.deck(77))["name"], "C");
    EXPECT_EQ(index.deck(12), nullptr);
    EXPECT_EQ(index.subtreeIds(77).value(), (QList<qint64>{77}));
}

TEST(DeckIndex, GroupsAreFoundByNumberOrTextAndAfterTheyAreAdded)
{
    Json dconf = Json::object();
    for (int id = 1; id <= 50; ++id)
        dconf[std::to_string(id)] = Json{{"id", id}, {"name", "group " + std::to_string(id)}};
    DeckIndex index(Json::object(), dconf);
    ASSERT_NE(index.group(Json(7)), nullptr);
    EXPECT_EQ((*index.group(Json(7)))["name"], "group 7");
    ASSERT_NE(index.group(Json("8")), nullptr);
    EXPECT_EQ((*index.group(Json("8")))["id"], 8);
    EXPECT_EQ(index.group(Json(99)), nullptr);

    // Enough new members to move the document's storage: the index follows it.
    for (int id = 99; id < 400; ++id)
        dconf[std::to_string(id)] = Json{{"id", id}, {"name", "group " + std::to_string(id)}};
    index.reindexGroups(dconf);
    ASSERT_NE(index.group(Json(99)), nullptr);
    EXPECT_EQ((*index.group(Json(99)))["name"], "group 99");
    EXPECT_EQ((*index.group(Json(7)))["name"], "group 7");
}

// Only a key that is a number's own decimal text stands for that number; other keys are text.
TEST(DeckIndex, KeysThatOnlyReadAsNumbersAreNotFoundByThem)
{
    Json decks = Json::object();
    decks["011"] = Json{{"id", 5}, {"name", "Padded"}};
    decks["-4"] = Json{{"id", 6}, {"name", "Negative"}};
    Json dconf = Json::object();
    dconf["007"] = Json{{"id", 7}};
    dconf["-2"] = Json{{"id", -2}};
    dconf["18446744073709551615"] = Json{{"id", "largest"}};
    dconf["1.5"] = Json{{"id", "fraction"}};
    const DeckIndex index(decks, dconf);

    EXPECT_EQ(index.deck(11), nullptr);
    ASSERT_NE(index.deck(5), nullptr) << "found by its id instead";
    EXPECT_EQ((*index.deck(5))["name"], "Padded");
    ASSERT_NE(index.deck(-4), nullptr);
    EXPECT_EQ((*index.deck(-4))["name"], "Negative");

    EXPECT_EQ(index.group(Json(7)), nullptr);
    ASSERT_NE(index.group(Json("007")), nullptr);
    ASSERT_NE(index.group(Json(-2)), nullptr);
    EXPECT_EQ((*index.group(Json(-2)))["id"], -2);
    ASSERT_NE(index.group(Json(std::numeric_limits<quint64>::max())), nullptr);
    EXPECT_EQ((*index.group(Json(std::numeric_limits<quint64>::max())))["id"], "largest");
    ASSERT_NE(index.group(Json(1.5)), nullptr);
    EXPECT_EQ((*index.group(Json(1.5)))["id"], "fraction");
}

} // namespace
