/*
 * Checks what DirectoryLoader returns for a deck page: a tree of deck headers and card lists in
 * view 0, one flat card list in views 1 to 7, and the card counts shown in the headers. The base
 * fixture builds a small deck tree and keeps a plain copy of its cards, so expected ids and orders
 * are worked out in C++ and compared with what the loader reads from the database. Tests build a
 * request from a page deck's model, load it, and turn the items into short strings such as "[c9 c1
 * c4]". The later suites pass results through DirectoryState, which decides by generation number
 * whether a result is shown, and run loads on a second connection.
 */
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "service/DbService.h"
#include "service/DeckPageService.h"
#include "service/DirectoryLoader.h"
#include "service/DirectoryState.h"

#include <QHash>

#include <algorithm>
#include <thread>

namespace {

// One card of the fixture as the test knows it, independent of the loader's SQL.
struct CardModel
{
    qint64 did = 0;
    int queue = 0;
    int type = 0;
    qint64 due = 0;
    int ivl = 0;
    int lapses = 0;
    // JSON text as stored with the card. "x{" does not parse and stands for broken data, which
    // must sort like a card without a custom position.
    const char* data = "";
    // Filled in by the fixture.
    qint64 id = 0;
    qint64 reps = 0;
    qint64 mod = 0;
    qint64 noteMod = 0;
    qint64 sfld = 0; // the note's sort field is "s" + this number, two digits
    // The value the custom order sorts by: the sort_id in data if there is one, else the card's
    // own id.
    qint64 customKey = 0;
};

// A page deck "Book" with cards of its own and three chapters, one of them (第3章) empty; 第二章 has
// sub-decks of its own, made in the order B, A, B::x, so that creation order and name order differ.
class DirectoryLoadFixture : public CollectionFixture
{
protected:
    // Cards are added through the base fixture first, then the values its addCard is not given
    // here (reps, modification times, sort field) are written by direct updates. The ASSERTs
    // return from this function alone, so a derived SetUp has to ask HasFatalFailure before it
    // goes on.
    void SetUp() override
    {
        CollectionFixture::SetUp();
        // The creation order is part of the tests: deck ids rise in this order, so by id the
        // chapters run 第十章, 第二章, 第3章 and B comes before A, while by name both run differently.
        book = addDeck("Book");
        ch10 = addDeck("Book::第十章");
        ch2 = addDeck("Book::第二章");
        ch3 = addDeck("Book::第3章");
        secB = addDeck("Book::第二章::B");
        secA = addDeck("Book::第二章::A");
        secBx = addDeck("Book::第二章::B::x");
        // Learning cards by seconds (queue 1) and by days (queue 3), reviews, new cards, one suspended,
        // one buried; every value that an order uses differs between cards of one block. The tests call
        // the card at index N "cN".
        auto spec = [](qint64 did, int queue, int type, qint64 due, int ivl, int lapses, const char* data = "") {
            return CardModel{
                .did = did, .queue = queue, .type = type, .due = due, .ivl = ivl, .lapses = lapses, .data = data};
        };
        // Position in this list gives a card its label and, because cards are added in this order,
        // its place by id. A card put in the middle would rename the later ones and upset the
        // expected lists below; one added at the end still changes n and the counts.
        cards = {
            spec(ch10, 2, 2, 30, 15, 0),       spec(book, 0, 0, 5, 0, 0),
            spec(ch2, 1, 1, 1715740000, 0, 0), spec(secA, 2, 2, 12, 3, 3),
            spec(book, 0, 0, 2, 0, 0, "x{"),   spec(ch2, -1, 2, 40, 20, 4),
            spec(secB, 3, 3, 8, 0, 1),         spec(secBx, 0, 0, 7, 0, 0),
            spec(ch2, 2, 2, 25, 12, 0),        spec(book, 0, 0, 9, 0, 0, R"({"sort_id": 5})"),
            spec(secA, -2, 2, 33, 11, 0),      spec(ch10, 1, 3, 1715739000, 1, 5),
            spec(ch2, 0, 0, 3, 0, 0),
        };
        const qint64 n = cards.size();
        for (qint64 i = 0; i < n; ++i) {
            CardModel& c = cards[i];
            c.id = addCard({.did = c.did,
                            .queue = c.queue,
                            .type = c.type,
                            .due = c.due,
                            .ivl = c.ivl,
                            .lapses = c.lapses,
                            .data = QString::fromUtf8(c.data)});
            // Each formula steps through the remainders of 13, the number of cards. As 13 is prime
            // and no multiplier is a multiple of it, no two cards share a value: reps run 3, 8, 0,
            // 5 and so on. With a card count that shares a factor with 5, 7, 3 or 11, ties would
            // appear and an order could pass without being tested.
            c.reps = (i * 5 + 3) % n;
            c.mod = 1000 + (i * 7 + 1) % n;
            c.noteMod = 2000 + (i * 3 + 2) % n;
            c.sfld = (i * 11 + 4) % n;
            // c9 gets 5, far below the real card ids, and so leads its deck's block: "[c9 c1 c4]"
            // although it was created last of the three. c4 with its broken data keeps its id as
            // key.
            c.customKey = QByteArray(c.data).contains("sort_id") ? 5 : c.id;
            // The note id is read back from the stored card, since addCard hands back the card's
            // id and the note has to be updated too.
            const qint64 nid = stored(c.id).value("nid").toLongLong();
            ASSERT_TRUE(db->update("cards", {{"reps", c.reps}, {"mod", c.mod}}, "id = ?", {c.id}).ok());
            // Two digits with a leading zero make text order agree with number order: "s04" sorts
            // before "s11", whereas "s4" would sort after it.
            ASSERT_TRUE(db->update("notes",
                                   {{"mod", c.noteMod}, {"sfld", QStringLiteral("s%1").arg(c.sfld, 2, 10, QChar('0'))}},
                                   "id = ?", {nid})
                            .ok());
            label[c.id] = QStringLiteral("c%1").arg(i);
        }
        loader = std::make_unique<DirectoryLoader>(*decks, *owner);
    }

    // Returns a value, so it cannot use ASSERT, which needs a void function. A failure is recorded
    // with EXPECT and the caller goes on with an empty model.
    DecksModel modelOf(qint64 deckId)
    {
        auto model = decks->todayDeckInfoMap(deckEntry(deckId));
        EXPECT_TRUE(model.ok());
        return model.ok() ? *model : DecksModel();
    }

    // The deck model is read afresh for each request, so it reflects decks and cards added in the
    // test up to that point. The generation is left alone here; DirectoryState::begin supplies it
    // where a test needs one.
    DirectoryRequest request(qint64 page, int view, int sort, const char* dir = "ASC", int deckSort = 0)
    {
        return DirectoryRequest{.viewIndex = view,
                                .cardSortType = sort,
                                .deckSortType = deckSort,
                                .sortOrder = QString::fromLatin1(dir),
                                .decksModel = modelOf(page)};
    }

    // As in modelOf, a failed load is recorded and yields an empty result. Tests that expect a
    // failure call loader->loadData themselves.
    DirectoryResult load(const DirectoryRequest& r)
    {
        auto result = loader->loadData(r);
        EXPECT_TRUE(result.ok()) << result.error().message.toStdString();
        return result.ok() ? *result : DirectoryResult();
    }

    // A deck header as its name below "Book::", a card list as its card labels.
    QStringList describe(const QList<DirectoryItem>& items) const
    {
        QStringList out;
        for (const DirectoryItem& item : items) {
            if (item.isDeck()) {
                // "Book::" has six characters, so "Book::第二章::B" becomes "第二章::B" and "Book"
                // itself becomes the empty string. That is why the page deck's row appears as ""
                // in the expected lists. Decks outside Book keep their full name.
                const QString name = QString::fromStdString(item.deck->value("name", ""));
                out.append(name.startsWith("Book") ? name.mid(6) : name);
                continue;
            }
            QStringList labels;
            for (const Row& row : item.cards.toRows())
                labels.append(label.value(row.value("id").toLongLong()));
            // An item with no cards would show as "[]". A header followed directly by another
            // header, as 第3章 is, therefore means that no list item was returned for that deck.
            out.append("[" + labels.join(' ') + "]");
        }
        return out;
    }

    // The id has to belong to a card in cards; the search result is dereferenced without a check
    // for the end.
    const CardModel& card(qint64 id) const
    {
        return *std::find_if(cards.begin(), cards.end(), [id](const CardModel& c) { return c.id == id; });
    }

    qint64 book = 0, ch10 = 0, ch2 = 0, ch3 = 0, secA = 0, secB = 0, secBx = 0;
    std::vector<CardModel> cards;
    QHash<qint64, QString> label;
    std::unique_ptr<DirectoryLoader> loader;
};

// ---- View 0: sections and deck order ----

class DirectoryLoadTree : public DirectoryLoadFixture
{
};

// Chapter numbers are compared by value: 二, 3, 十 give 2, 3, 10. Plain character order would put
// 第3章 first. In the other direction siblings swap places, but a deck still comes before its own
// sub-decks, so B precedes B::x in both lists. The cards inside each block turn round as well.
TEST_F(DirectoryLoadTree, NameOrderKeepsParentsFirstAndReversesOnlyTheNamesInBothDirections)
{
    const DirectoryResult asc = load(request(book, 0, 0, "ASC"));
    EXPECT_EQ(describe(asc.treeItems),
              QStringList({"", "[c9 c1 c4]", "第二章", "[c2 c5 c8 c12]", "第二章::A", "[c3 c10]", "第二章::B", "[c6]",
                           "第二章::B::x", "[c7]", "第3章", "第十章", "[c0 c11]"}))
        << "the page deck's own row first, the empty chapter with a header and no cards, custom order inside";
    const DirectoryResult desc = load(request(book, 0, 0, "DESC"));
    EXPECT_EQ(describe(desc.treeItems),
              QStringList({"", "[c4 c1 c9]", "第十章", "[c11 c0]", "第3章", "第二章", "[c12 c8 c5 c2]", "第二章::B",
                           "[c6]", "第二章::B::x", "[c7]", "第二章::A", "[c10 c3]"}));

    ASSERT_TRUE(asc.tree.has_value());
    // The level is the number of name parts: 1 for "Book", and 2 for "Book::第二章" in the
    // creation-order test.
    EXPECT_EQ(asc.tree->pageLevel, 1);
    EXPECT_EQ(asc.tree->topDeckNames, QStringList({"Book", "Book::第十章", "Book::第二章", "Book::第3章"}))
        << "the page deck, then its direct sub-decks by id";
    EXPECT_EQ(asc.tree->pageDecks.size(), 7);
    ASSERT_TRUE(asc.currentModel.has_value());
    EXPECT_EQ(asc.currentModel->subIdsStr, modelOf(book).subIdsStr);
}

TEST_F(DirectoryLoadTree, RowsAreTheStoredCardsAndTheModelKeepsTheFullModelsFigures)
{
    const DecksModel full = modelOf(book);
    // If both lists were empty in the full model too, the check at the end that the loaded model
    // has empty lists would prove nothing.
    ASSERT_FALSE(full.todayNwCardList.isEmpty() && full.todayRevCardList.isEmpty())
        << "the fixture has cards due today, so figures from counts can differ from the lists' sizes";
    for (int view : {0, 1}) {
        SCOPED_TRACE(view);
        const DirectoryResult result = load(request(book, view, 0));
        for (const DirectoryItem& item : result.treeItems) {
            if (item.isDeck()) continue;
            for (const Row& row : item.cards.toRows())
                EXPECT_EQ(row, stored(row.value("id").toLongLong())) << "every column, with the stored types";
        }
        ASSERT_TRUE(result.currentModel.has_value());
        const DecksModel& m = *result.currentModel;
        EXPECT_EQ(m.deckMap, full.deckMap);
        EXPECT_EQ(m.subIdsStr, full.subIdsStr);
        EXPECT_EQ(m.todayNwCount, full.todayNwCount);
        EXPECT_EQ(m.todayRevCout, full.todayRevCout);
        EXPECT_EQ(m.todayStudyedCount, full.todayStudyedCount);
        EXPECT_EQ(m.totalCount, full.totalCount);
        EXPECT_EQ(m.totalLearned, full.totalLearned);
        EXPECT_EQ(m.totalNwCount, full.totalNwCount);
        EXPECT_EQ(m.totalLearning, full.totalLearning);
        EXPECT_EQ(m.totalGrasp, full.totalGrasp);
        EXPECT_TRUE(m.todayNwCardList.isEmpty() && m.todayRevCardList.isEmpty() && m.todayLearningList.isEmpty())
            << "the tab shows figures, so no card is read for them";
    }
}

// Each deck is followed by its whole subtree before its next sibling, with siblings taken by id.
// So 第二章 comes with B, B::x and A before 第3章, and DESC turns the siblings to A, B while B::x stays
// behind B.
TEST_F(DirectoryLoadTree, CreationOrderIsDepthFirstByIdInTheDirection)
{
    EXPECT_EQ(describe(load(request(book, 0, 0, "ASC", 1)).treeItems),
              QStringList({"", "[c9 c1 c4]", "第十章", "[c0 c11]", "第二章", "[c2 c5 c8 c12]", "第二章::B", "[c6]",
                           "第二章::B::x", "[c7]", "第二章::A", "[c3 c10]", "第3章"}));

    // On a sub-deck's page the page deck is the root.
    const DirectoryResult asc = load(request(ch2, 0, 0, "ASC", 1));
    EXPECT_EQ(describe(asc.treeItems), QStringList({"第二章", "[c2 c5 c8 c12]", "第二章::B", "[c6]", "第二章::B::x",
                                                    "[c7]", "第二章::A", "[c3 c10]"}));
    EXPECT_EQ(describe(load(request(ch2, 0, 0, "DESC", 1)).treeItems),
              QStringList(
                  {"第二章", "[c12 c8 c5 c2]", "第二章::A", "[c10 c3]", "第二章::B", "[c6]", "第二章::B::x", "[c7]"}));
    EXPECT_EQ(
        describe(load(request(ch2, 0, 0, "ASC", 0)).treeItems),
        QStringList({"第二章", "[c2 c5 c8 c12]", "第二章::A", "[c3 c10]", "第二章::B", "[c6]", "第二章::B::x", "[c7]"}))
        << "the name order lists the same decks";
    ASSERT_TRUE(asc.tree.has_value());
    EXPECT_EQ(asc.tree->pageLevel, 2);
    EXPECT_EQ(asc.tree->topDeckNames, QStringList({"Book::第二章", "Book::第二章::B", "Book::第二章::A"}));

    EXPECT_EQ(DirectoryLoader::getParent("Book::第二章::B"), std::optional<QString>("Book::第二章"));
    EXPECT_EQ(DirectoryLoader::getParent("Book"), std::nullopt);
}

// Four page decks cover the combinations of own cards and sub-decks. With just one of the two, the
// page deck gets no header: ch10 shows its bare card list and Bare starts with its child.
// topDeckNames counts the page deck in each case, which is why even the empty chapter has 1.
TEST_F(DirectoryLoadTree, PageDeckHeaderNeedsBothSubDecksAndCardsOfItsOwn)
{
    const qint64 bare = addDeck("Bare");
    const qint64 bareChild = addDeck("Bare::Child");
    label[addCard({.did = bareChild})] = "cB";
    const struct
    {
        const char* name;
        qint64 page;
        QStringList items;
        int topDecks;
    } cases[] = {
        {"noSubDecksCardsAlone", ch10, {"[c0 c11]"}, 1},
        {"neitherCardsNorSubDecks", ch3, {}, 1},
        {"subDeckWithASubDeck", secB, {"第二章::B", "[c6]", "第二章::B::x", "[c7]"}, 2},
        {"subDecksButNoOwnCards", bare, {"Bare::Child", "[cB]"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DirectoryResult result = load(request(c.page, 0, 0));
        EXPECT_EQ(describe(result.treeItems), c.items);
        ASSERT_TRUE(result.tree.has_value());
        EXPECT_EQ(result.tree->topDeckNames.size(), c.topDecks);
    }
}

// ---- Views 1 to 7: card lists ----

// A list is right when it holds exactly the expected cards and its keys run in order: the block key
// (deck position or due block) always ascending, the sort key in the direction.
struct DirectoryOrderCase
{
    std::string name;
    int view;
    int sort;
};

// GoogleTest finds this function by the argument's type and prints the case name instead of the
// bytes of the struct.
void PrintTo(const DirectoryOrderCase& c, std::ostream* os)
{
    *os << c.name;
}

class DirectoryLoadCards : public DirectoryLoadFixture, public testing::WithParamInterface<DirectoryOrderCase>
{
protected:
    void SetUp() override
    {
        DirectoryLoadFixture::SetUp();
        // An ASSERT that failed in the base SetUp has returned from that function alone; cards may
        // then be incomplete, and the indexing below would go wrong.
        if (HasFatalFailure()) return;
        // Reviews for the study record: c2 twice, c5 (suspended), c6 (queue 3) and c8 once; none for the rest.
        for (int i : {2, 2, 5, 6, 8})
            addReview(cards[i].id, ++reviewId);
    }

    // The C++ counterpart of the loader's filter for each view. Views overlap: c5 is suspended,
    // has type 2, an interval of 20 and 4 lapses, so it belongs to views 5, 6 and 7. c3 with
    // exactly 3 lapses sits on the limit of view 6. View 2 does not come through here, because it
    // depends on reviews and not on the card's state.
    bool inView(const CardModel& c, int view) const
    {
        switch (view) {
        case 3:
            return c.queue == 0;
        case 4:
            return c.queue != 0 && c.ivl < 10;
        case 5:
            return c.type == 2 && c.ivl >= 10;
        case 6:
            return c.lapses >= 3;
        case 7:
            return c.queue == -1;
        default:
            return true;
        }
    }

    QList<qint64> expectedIds(int view) const
    {
        QList<qint64> ids;
        if (view == 2) {
            // One entry per review, not per card, so c2 is expected twice. The indices have to
            // match the reviews added in SetUp.
            for (int i : {2, 2, 5, 6, 8})
                ids.append(cards[i].id);
        } else {
            for (const CardModel& c : cards)
                if (inView(c, view)) ids.append(c.id);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Groups for the due order: learning cards (queues 1 and 3) first, then reviews, then new
    // cards, then whatever is left, here suspended (-1) and buried (-2).
    static int dueBlock(const CardModel& c)
    {
        if (c.queue == 1 || c.queue == 3) return 0;
        if (c.queue == 2) return 1;
        return c.queue == 0 ? 2 : 3;
    }

    // (block, key) of a card under the view's sort; view 1 counts its sorts from the custom order.
    std::pair<qint64, qint64> keyOf(const CardModel& c, int view, int sort, const QList<qint64>& deckOrder) const
    {
        const qint64 deckPos = deckOrder.indexOf(c.did);
        // View 1 has the custom order as sort 0, which pushes its other sorts up by one against
        // views 2 to 7: due is 5 here and 4 there. Sorts 0 to 4 are grouped by deck, due is
        // grouped by due block, and reps and interval run across the page without groups. Under
        // sort 5, c6 gives (0, 8) and c0 gives (1, 30).
        if (view == 1) {
            const qint64 grouped = sort <= 4 ? deckPos : 0;
            const qint64 keys[] = {c.customKey, c.id, c.sfld, c.mod, c.noteMod, c.due, c.reps, c.ivl};
            return {sort == 5 ? dueBlock(c) : grouped, keys[sort]};
        }
        const qint64 keys[] = {c.id, c.sfld, c.mod, c.noteMod, c.due, c.reps, c.ivl};
        // Among views 2 to 7 the study record alone splits its due order into blocks; the others
        // sort by the bare due value. sort must stay within 0 to 6, as it indexes the array.
        return {view == 2 && sort == 4 ? dueBlock(c) : 0, keys[sort]};
    }

    qint64 reviewId = 1715738400000LL;
};

TEST_P(DirectoryLoadCards, ListsTheViewsCardsInItsOrderInBothDirections)
{
    const DirectoryOrderCase& c = GetParam();
    // Deck positions come from the order of ids in subIdsStr, which is what the block keys of view
    // 1 are measured against.
    const QList<qint64> deckOrder = DeckPageService::parseIds(modelOf(book).subIdsStr);
    for (const char* dir : {"ASC", "DESC"}) {
        SCOPED_TRACE(dir);
        const DirectoryResult result = load(request(book, c.view, c.sort, dir));
        ASSERT_EQ(result.treeItems.size(), 1);
        ASSERT_FALSE(result.treeItems[0].isDeck());
        const RowList rows = result.treeItems[0].cards.toRows();
        QList<qint64> ids;
        for (const Row& row : rows)
            ids.append(row.value("id").toLongLong());
        QList<qint64> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, expectedIds(c.view)) << "the same cards whatever the order";
        // Neighbours are compared in pairs, so a list of one card passes with nothing to compare.
        // Blocks must rise in both directions while the key follows dir. Equal keys are accepted
        // either way: c2 stands twice in the record, and several cards share the interval 0.
        for (qsizetype i = 1; i < ids.size(); ++i) {
            const auto before = keyOf(card(ids[i - 1]), c.view, c.sort, deckOrder);
            const auto after = keyOf(card(ids[i]), c.view, c.sort, deckOrder);
            const bool inOrder =
                before.first != after.first
                    ? before.first < after.first
                    : (QByteArray(dir) == "ASC" ? before.second <= after.second : before.second >= after.second);
            EXPECT_TRUE(inOrder) << label[ids[i - 1]].toStdString() << " before " << label[ids[i]].toStdString();
        }
        if (c.view == 1) {
            ASSERT_TRUE(result.cardList.has_value());
            EXPECT_EQ(result.cardList->size(), rows.size());
            EXPECT_TRUE(result.currentModel.has_value());
        } else {
            EXPECT_FALSE(result.cardList.has_value()) << "only view 1 replaces the list that use-this-order numbers";
            EXPECT_FALSE(result.currentModel.has_value());
        }
        EXPECT_FALSE(result.tree.has_value());
    }
}

// Builds 8 cases for view 1 and 7 for each of the six other views, 50 in all. The names, such as
// "all_custom" or "record_due", become test names, so they must be unique and hold only letters,
// digits and underscores.
std::vector<DirectoryOrderCase> orderCases()
{
    // Indexed by view number; the empty first entry stands in for view 0, which has no cases here.
    static const char* const viewNames[] = {"",         "all",      "record",    "new",
                                            "learning", "mastered", "difficult", "suspended"};
    static const char* const allSorts[] = {"custom",  "created", "firstField", "cardMod",
                                           "noteMod", "due",     "reps",       "ivl"};
    static const char* const stateSorts[] = {"created", "firstField", "cardMod", "noteMod", "due", "reps", "ivl"};
    std::vector<DirectoryOrderCase> cases;
    for (int view = 1; view <= 7; ++view) {
        const int sorts = view == 1 ? 8 : 7;
        for (int sort = 0; sort < sorts; ++sort)
            cases.push_back(
                {std::string(viewNames[view]) + "_" + (view == 1 ? allSorts[sort] : stateSorts[sort]), view, sort});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Views, DirectoryLoadCards, testing::ValuesIn(orderCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(DirectoryLoadTree, GroupingPrefixOnlyForTwoOrMoreDecks)
{
    EXPECT_EQ(DirectoryLoader::groupPrefix({}, "did"), "");
    EXPECT_EQ(DirectoryLoader::groupPrefix({7}, "did"), "");
    // The position in the list, not the size of the id, decides the rank, so 7 comes before 5. The
    // trailing comma and space let a sort key be appended directly, and the prefix is empty when
    // there is nothing to group.
    EXPECT_EQ(DirectoryLoader::groupPrefix({7, 5, 9}, "cards.did"),
              "CASE cards.did WHEN 7 THEN 0 WHEN 5 THEN 1 WHEN 9 THEN 2 ELSE 999999999999 END, ");
    // A one-deck page lists its cards by the key alone.
    const DirectoryResult result = load(request(ch10, 1, 1, "DESC"));
    EXPECT_EQ(describe(result.treeItems), QStringList({"[c11 c0]"}));
}

TEST_F(DirectoryLoadTree, DueOrderListsEveryCardSoTheCountNeverChangesWithTheSort)
{
    const DirectoryResult due = load(request(book, 1, 5));
    // Within the first block the raw due values are compared, though queue 3 counts days and queue
    // 1 seconds: c6 with 8 comes before c11 with 1715739000. The last block runs c10 (33), then c5
    // (40).
    EXPECT_EQ(describe(due.treeItems), QStringList({"[c6 c11 c2 c3 c8 c0 c4 c12 c1 c7 c9 c10 c5]"}))
        << "queue 1 and 3 by due, reviews, new cards, then suspended and buried";
    for (int sort = 0; sort <= 7; ++sort)
        EXPECT_EQ(load(request(book, 1, sort)).treeItems[0].cards.size(), qsizetype(cards.size())) << "sort " << sort;
}

// Sort 7 is the interval in view 1 but has no order in views 2 to 7, where the interval is 6.
// Loaded as it stands it gives one item with no cards; sortShownInView turns it into 6 first, and
// leaves 5 unchanged.
TEST_F(DirectoryLoadTree, SortWithoutACaseGivesAnEmptyListAndSevenShowsAsTheIntervalInViewsTwoToSeven)
{
    // Adding c to the time gives each review an id of its own.
    for (int c : {3, 4, 5, 6, 7})
        addReview(cards[c].id, clock.nowMilliseconds() + c);
    for (int view = 1; view <= 7; ++view) {
        SCOPED_TRACE(view);
        const int shown = DirectoryLoader::sortShownInView(view, 7);
        EXPECT_EQ(shown, view == 1 ? 7 : 6);
        EXPECT_EQ(DirectoryLoader::sortShownInView(view, 5), 5);
        if (view >= 2) {
            const DirectoryResult raw = load(request(book, view, 7));
            ASSERT_EQ(raw.treeItems.size(), 1);
            EXPECT_TRUE(raw.treeItems[0].cards.isEmpty());
        }
        const DirectoryResult mapped = load(request(book, view, shown));
        QList<qint64> ivls;
        for (const Row& row : mapped.treeItems[0].cards.toRows())
            ivls.append(row.value("ivl").toLongLong());
        EXPECT_TRUE(std::is_sorted(ivls.begin(), ivls.end())) << "the interval order";
        if (view == 1 || view == 2) {
            EXPECT_FALSE(ivls.isEmpty());
        }
    }
    EXPECT_TRUE(load(request(book, 1, 8)).treeItems[0].cards.isEmpty());
    EXPECT_TRUE(load(request(book, 1, -1)).treeItems[0].cards.isEmpty());
}

// Writes one review more than the cap for c0, then a single one for c2. The two cards must lie in
// different due blocks: c0 is a review card and c2 a learning card. By creation time one statement
// reads both and stops at the cap; by due, c0's block stops at the cap and c2's adds its one row,
// giving cap + 1.
TEST_F(DirectoryLoadTree, StudyRecordStopsAtTenThousandRowsPerStatement)
{
    auto written = db->transaction([&](Transaction& tx) -> Expected<void> {
        for (int i = 0; i < DirectoryLoader::kStudyRecordCap + 1; ++i) {
            auto row = tx->insert("revlog", Row{{"id", i + 1},
                                                {"cid", cards[0].id},
                                                {"usn", 0},
                                                {"ease", 3},
                                                {"ivl", 1},
                                                {"lastIvl", 0},
                                                {"factor", 2500},
                                                {"time", 5},
                                                {"type", 1}});
            if (!row) return row.error();
        }
        return success();
    });
    ASSERT_TRUE(written.ok());
    addReview(cards[2].id, clock.nowMilliseconds());
    EXPECT_EQ(load(request(book, 2, 0)).treeItems[0].cards.size(), DirectoryLoader::kStudyRecordCap);
    EXPECT_EQ(load(request(book, 2, 4)).treeItems[0].cards.size(), DirectoryLoader::kStudyRecordCap + 1)
        << "the due order's statements are capped one by one";
}

// ---- Loads that overlap ----

class DirectoryLoadGeneration : public DirectoryLoadFixture
{
};

// finish accepts a result if it belongs to the newest load begun and did not fail. Begun is what
// counts, not finished: the first answer of the second pair is refused although the newer load has
// not answered yet.
TEST_F(DirectoryLoadGeneration, OnlyTheNewestLoadReplacesTheItemsAndAFailedOneKeepsThem)
{
    DirectoryState state;
    const DirectoryRequest tree = state.begin(request(book, 0, 0));
    EXPECT_TRUE(state.finish(tree.generation, loader->loadData(tree)));
    const QStringList treeShown = describe(state.treeItems());

    // Two loads begun one after the other; the older one answers last.
    const DirectoryRequest older = state.begin(request(book, 1, 1));
    const DirectoryRequest newer = state.begin(request(book, 7, 0));
    EXPECT_GT(newer.generation, older.generation);
    EXPECT_EQ(state.loadCount(), 3u);
    auto newerResult = loader->loadData(newer);
    auto olderResult = loader->loadData(older);
    EXPECT_TRUE(state.finish(newer.generation, newerResult));
    EXPECT_FALSE(state.finish(older.generation, olderResult));
    EXPECT_EQ(describe(state.treeItems()), QStringList({"[c5]"})) << "the suspended view alone";
    EXPECT_TRUE(state.cardList().isEmpty()) << "the older view-1 load left nothing behind";
    EXPECT_EQ(state.shownGeneration(), newer.generation);
    EXPECT_EQ(state.topDeckNames().size(), 4) << "view-0 fields stay until the next view-0 load";

    // The older answer arriving first changes nothing either.
    const DirectoryRequest first = state.begin(request(book, 1, 1));
    const DirectoryRequest second = state.begin(request(book, 0, 0));
    EXPECT_FALSE(state.finish(first.generation, loader->loadData(first)));
    EXPECT_EQ(describe(state.treeItems()), QStringList({"[c5]"}));
    EXPECT_TRUE(state.finish(second.generation, loader->loadData(second)));
    EXPECT_EQ(describe(state.treeItems()), treeShown);

    // The newest load fails (its page deck is gone): the items stay.
    DirectoryRequest gone = request(book, 0, 0);
    // Only the deck entry is replaced, by an id that no deck has; the rest of the model still
    // describes Book.
    gone.decksModel.deckMap = Json{{"id", 424242}, {"name", "Gone"}};
    const DirectoryRequest failing = state.begin(gone);
    auto failed = loader->loadData(failing);
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(state.finish(failing.generation, failed));
    EXPECT_EQ(describe(state.treeItems()), treeShown);
    EXPECT_EQ(state.shownGeneration(), second.generation);

    // Raising the count moves it one past the failed load's generation, so a failure does not take
    // its number back.
    state.raiseLoadCount();
    EXPECT_EQ(state.loadCount(), failing.generation + 1);
}

TEST_F(DirectoryLoadGeneration, LoadsOnAWorkerConnectionWithoutWritingTheCollection)
{
    auto worker = db->openWorkerConnection();
    ASSERT_TRUE(worker.ok());
    const auto colBefore = db->queryOne("col", "id = 1");
    ASSERT_TRUE(colBefore.ok() && colBefore->has_value());
    // Both requests are built before the thread starts, because request reads through the
    // fixture's own services and connection.
    const DirectoryRequest tree = request(book, 0, 0);
    const DirectoryRequest all = request(book, 1, 2, "DESC");

    // Filled on the worker thread and read after join, which also ends the thread's use of the
    // captured references. In the checks below the first star opens the optional and the second
    // the Expected.
    std::optional<Expected<DirectoryResult>> treeOff, allOff;
    std::thread thread([&] {
        treeOff.emplace(DirectoryLoader::loadOn(**worker, &clock, zone(), tree));
        allOff.emplace(DirectoryLoader::loadOn(**worker, &clock, zone(), all));
    });
    thread.join();
    ASSERT_TRUE(treeOff->ok() && allOff->ok());
    EXPECT_EQ(describe((**treeOff).treeItems), describe(load(tree).treeItems));
    EXPECT_EQ(describe((**allOff).treeItems), describe(load(all).treeItems));
    // Read after the loads on the main connection as well, so the comparison covers both ways of
    // loading.
    const auto colAfter = db->queryOne("col", "id = 1");
    EXPECT_EQ((*colAfter)->value("mod"), (*colBefore)->value("mod"));
    EXPECT_EQ((*colAfter)->value("decks"), (*colBefore)->value("decks"));
}

// ---- Section header counts ----

class DirectoryLoadHeader : public DirectoryLoadFixture
{
};

// Level 0 marks the page deck's own row and counts its cards alone; deeper levels add the whole
// subtree. 第二章 shows the difference: 4 cards of its own at level 0, and at level 1 also two in A,
// one in B and one in B::x, which makes 8.
TEST_F(DirectoryLoadHeader, PageRowCountsItsOwnCardsAndSubDeckRowsTheirSubtree)
{
    const struct
    {
        const char* name;
        qint64 deck;
        int level;
        qint64 count;
    } cases[] = {
        {"pageDeckOwnCardsOnly", book, 0, 3}, {"chapterWithSubDecks", ch2, 1, 8}, {"emptyChapter", ch3, 1, 0},
        {"twoLevelsDown", secB, 2, 2},        {"subDeckPageOwnRow", ch2, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto count = loader->headerCardCount(c.deck, c.level);
        ASSERT_TRUE(count.ok()) << count.error().message.toStdString();
        EXPECT_EQ(*count, c.count);
    }

    // A row counting before this owner ever read the tree (the tab may load on its own connection).
    ColRowOwner fresh(*db, &clock, zone());
    DecksService freshDecks(fresh);
    auto count = DirectoryLoader(freshDecks, fresh).headerCardCount(ch2, 1);
    ASSERT_TRUE(count.ok()) << count.error().message.toStdString();
    EXPECT_EQ(*count, 8);
}

} // namespace
