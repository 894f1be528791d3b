/*
 * Turns one request of the directory tab into SQL over the cards table and packs the rows into a
 * result. loadData fixes the direction word, then sends view 0 to loadTree, which builds sections
 * deck by deck, and views 1 to 7 to one of three list loaders that each pick their statement by
 * sort number. Orders that need several statements go through concat. The object keeps only
 * references to the deck service and the col-row owner, and loadTree needs todayDeckCounts to run
 * before it reads the owner's cached decks. Errors are returned through Expected, so a failed
 * query yields no partial result.
 */
#include "DirectoryLoader.h"

#include "ColRowOwner.h"
#include "CustomCardOrder.h"
#include "DbService.h"
#include "DeckEntries.h"
#include "DeckNameOrder.h"
#include "DeckPageService.h"
#include "DecksService.h"

#include <QSet>

#include <algorithm>

using DeckEntries::idOf;
using DeckEntries::nameOf;

namespace {

const QString kCards = QStringLiteral("cards");

// The direction goes into SQL as one of two fixed words, never as the caller's text.
QString direction(const QString& sortOrder)
{
    // The match is exact and case-sensitive: "DESC" gives DESC, while "desc", an empty string or
    // any other text falls back to ASC.
    return sortOrder == QLatin1String("DESC") ? QStringLiteral("DESC") : QStringLiteral("ASC");
}

// Has to apply the same test as direction(), so that decks sorted in memory and cards sorted by
// SQL run the same way.
bool descending(const QString& sortOrder)
{
    return sortOrder == QLatin1String("DESC");
}

// The state filters of views 3 to 7, appended after the id list.
QString stateFilter(int view)
{
    // Each fragment starts with the parenthesis that closes "did in(", so it fits only behind an
    // open id list. For id 7 and view 5 the finished condition reads "did in(7) and type =2 and
    // ivl >=10".
    switch (view) {
    case 3:
        return QStringLiteral(") and queue =0");
    case 4:
        return QStringLiteral(") and queue !=0 and ivl <10");
    case 5:
        return QStringLiteral(") and type =2 and ivl >=10");
    case 6:
        return QStringLiteral(") and lapses >=3");
    case 7:
        return QStringLiteral(") and queue ==-1");
    default:
        return QString();
    }
}

// Level by level in the direction; fewer levels first in both directions.
int compareKeys(const QStringList& a, const QStringList& b, bool desc)
{
    const qsizetype shared = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < shared; ++i) {
        // Swapping the arguments reverses the order within a level only. Negating the final result
        // instead would also flip the length rule below and put sub-decks before their parent.
        const int c = desc ? DeckNameOrder::compareNatural(b[i], a[i]) : DeckNameOrder::compareNatural(a[i], b[i]);
        if (c != 0) return c;
    }
    if (a.size() == b.size()) return 0;
    // Reached when one key is the beginning of the other: for [A] and [A, B] the shared level is
    // equal, and 1 < 2 gives -1 whether or not desc is set.
    return a.size() < b.size() ? -1 : 1;
}

} // namespace

Expected<DirectoryResult> DirectoryLoader::loadData(const DirectoryRequest& request)
{
    const QString dir = direction(request.sortOrder);
    if (request.viewIndex == 0) return loadTree(request, dir);

    DirectoryResult result;
    result.generation = request.generation;
    result.viewIndex = request.viewIndex;
    // An unknown view is no error: the result carries the generation and view index but no items,
    // whereas an unknown sort in views 1 to 7 still gives one empty list.
    if (request.viewIndex < 1 || request.viewIndex > 7) return result;

    const QList<qint64> ids = DeckPageService::parseIds(request.decksModel.subIdsStr);
    const QString in = DeckEntries::joinIds(ids);
    Expected<RowBlock> rows = RowBlock();
    if (request.viewIndex == 1) {
        // Runs before the id list is looked at, so view 1 returns a new model even when there are
        // no decks to read cards from.
        auto model = m_decks.todayDeckCounts(request.decksModel.deckMap);
        if (!model) return model.error();
        result.currentModel = std::move(*model);
        rows = loadAllCards(request, ids, dir);
    } else if (ids.isEmpty()) {
        // Without ids there is nothing to match, so no statement is built. View 1 makes the same
        // check inside loadAllCards.
        rows = RowBlock();
    } else if (request.viewIndex == 2) {
        rows = loadStudyRecord(request.cardSortType, in, dir);
    } else {
        rows = loadCardState(request.viewIndex, request.cardSortType, in, dir);
    }
    if (!rows) return rows.error();
    // The copy has to come before the move on the next line, which leaves rows without a
    // dependable value.
    if (request.viewIndex == 1) result.cardList = *rows;
    result.treeItems.append(DirectoryItem{std::nullopt, std::move(*rows)});
    return result;
}

Expected<DirectoryResult> DirectoryLoader::loadTree(const DirectoryRequest& request, const QString& dir)
{
    DirectoryResult result;
    result.generation = request.generation;
    result.viewIndex = 0;
    // Reads the col row into the cache on the way.
    auto model = m_decks.todayDeckCounts(request.decksModel.deckMap);
    if (!model) return model.error();
    auto decks = m_owner.cachedDocument(QStringLiteral("decks"));
    if (!decks) return decks.error();

    QList<Json> all;
    for (const auto& [key, entry] : (*decks)->items())
        all.append(entry);
    // Numeric id order replaces the order of the map's keys. It also settles later results:
    // topDeckNames lists the children in it whatever the request's direction, and decks with equal
    // name keys keep it through the stable sort.
    std::stable_sort(all.begin(), all.end(), [](const Json& a, const Json& b) { return idOf(a) < idOf(b); });
    // Taken from the model just computed, not from request.decksModel.subIdsStr, which the card
    // list views use.
    const QList<qint64> subIds = DeckPageService::parseIds(model->subIdsStr);
    const QSet<qint64> inSubtree(subIds.begin(), subIds.end());

    DirectoryResult::Tree tree;
    const QString pageName = nameOf(request.decksModel.deckMap);
    tree.pageLevel = DeckNameOrder::levelCount(pageName);
    // The page deck's name is put in first, ahead of its direct children. For page deck "A", the
    // loop adds "A::B" to the names, while "A::B::C" goes into pageDecks only.
    tree.topDeckNames.append(pageName);
    for (const Json& deck : all) {
        if (!inSubtree.contains(idOf(deck))) continue;
        tree.pageDecks.append(deck);
        if (DeckNameOrder::levelCount(nameOf(deck)) == tree.pageLevel + 1) tree.topDeckNames.append(nameOf(deck));
    }

    QList<Json> ordered;
    // Only type 1 sorts by id; every other value sorts by name.
    if (request.deckSortType == 1) {
        ordered = sortDecksById(tree.pageDecks, tree.pageLevel, request.sortOrder);
    } else {
        // Rewriting the numerals once per deck, not at every comparison.
        QList<std::pair<QStringList, Json>> keyed;
        for (const Json& deck : tree.pageDecks)
            keyed.append({DeckNameOrder::sortKey(nameOf(deck)), deck});
        const bool desc = descending(request.sortOrder);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [desc](const auto& a, const auto& b) { return compareKeys(a.first, b.first, desc) < 0; });
        for (auto& [key, deck] : keyed)
            ordered.append(std::move(deck));
    }

    const QString order = CustomCardOrder::sortKey() + QLatin1Char(' ') + dir;
    for (const Json& deck : ordered) {
        // One query per deck, in display order, keeps each section's rows together. The direction
        // therefore orders cards inside a section, and the first failing query discards the
        // sections built so far.
        auto cards = m_owner.db().queryBlock(
            kCards, {.where = QStringLiteral("did = ?"), .whereArgs = {idOf(deck)}, .orderBy = order});
        if (!cards) return cards.error();
        const int levels = DeckNameOrder::levelCount(nameOf(deck));
        const bool pageDeck = levels <= tree.pageLevel;
        // A sub-deck gets a header even when it has no cards. The page deck gets one only if it
        // has cards and other decks are listed too: alone with 5 cards it gives just the list,
        // with a sub-deck and 5 cards a header and the list, with a sub-deck and no cards nothing.
        if (!pageDeck || (ordered.size() >= 2 && !cards->isEmpty())) result.treeItems.append(DirectoryItem{deck, {}});
        if (!cards->isEmpty()) result.treeItems.append(DirectoryItem{std::nullopt, std::move(*cards)});
    }
    result.currentModel = std::move(*model);
    result.tree = std::move(tree);
    return result;
}

// Sorts 0 to 4 keep each deck's cards together through the group prefix, sort 5 splits the list by
// due block, and sorts 6 and 7 order the cards of all decks as one list.
Expected<RowBlock> DirectoryLoader::loadAllCards(const DirectoryRequest& request, const QList<qint64>& ids,
                                                 const QString& dir)
{
    if (ids.isEmpty()) return RowBlock();
    DbService& db = m_owner.db();
    const QString in = DeckEntries::joinIds(ids);
    const QString where = QStringLiteral("did in(%1)").arg(in);
    const QString group = groupPrefix(ids, QStringLiteral("did"));
    // Sorting by note fields needs the join, but selecting cards.* keeps notes columns out of the
    // rows. The prefix is built again with "cards.did" so that the column is named with its table.
    const QString joined = QStringLiteral("select cards.* from notes inner join cards on cards.nid = notes.id "
                                          "where did in(%1) ORDER BY %2")
                               .arg(in, groupPrefix(ids, QStringLiteral("cards.did")));
    // The direction is glued straight onto the key, so each key must end in a space: "id " becomes
    // "id DESC". It applies to the last term only, which leaves the deck positions of the prefix
    // ascending in both directions.
    auto byColumn = [&](const QString& key) { return db.queryBlock(kCards, {.where = where, .orderBy = key + dir}); };
    switch (request.cardSortType) {
    case 0:
        return byColumn(group + CustomCardOrder::sortKey() + QLatin1Char(' '));
    case 1:
        return byColumn(group + QStringLiteral("id "));
    case 2:
        return db.rawBlock(joined + QStringLiteral("notes.sfld ") + dir + QLatin1Char(';'));
    case 3:
        return byColumn(group + QStringLiteral("mod "));
    case 4:
        return db.rawBlock(joined + QStringLiteral("notes.mod ") + dir + QLatin1Char(';'));
    case 5: {
        QStringList blocks;
        // One statement per due block, run in the order of kDueBlocks. Descending order reverses
        // the cards inside a block but never the blocks themselves.
        for (const QString& block : CardListOrder::kDueBlocks)
            blocks.append(
                QStringLiteral("select * from cards where %1 and %2 ORDER BY due %3;").arg(where, block, dir));
        return concat(blocks);
    }
    case 6:
        return byColumn(QStringLiteral("reps "));
    case 7:
        return byColumn(QStringLiteral("ivl "));
    default:
        return RowBlock();
    }
}

// The list starts from revlog, so a card with three log rows comes back three times, and each of
// them counts towards the cap. Cards without a log row do not appear.
Expected<RowBlock> DirectoryLoader::loadStudyRecord(int sort, const QString& in, const QString& dir)
{
    // Both stems leave the id list open; the closing parenthesis comes from ordered() or, for sort
    // 4, from the start of the block condition.
    const QString r = QStringLiteral("select cards.* from revlog inner join cards on revlog.cid = cards.id "
                                     "where cards.did in(%1")
                          .arg(in);
    const QString rn = QStringLiteral("select cards.* from revlog inner join cards on revlog.cid = cards.id "
                                      "INNER JOIN notes ON cards.nid = notes.id where cards.did in(%1")
                           .arg(in);
    // Ends the statement with its semicolon, so it must be appended last.
    const QString limit = QStringLiteral(" limit 0,%1;").arg(kStudyRecordCap);
    auto ordered = [&](const QString& stem, const QString& key) {
        return stem + QStringLiteral(") ORDER BY ") + key + QLatin1Char(' ') + dir + limit;
    };
    switch (sort) {
    case 0:
        return m_owner.db().rawBlock(ordered(r, QStringLiteral("cards.id")));
    case 1:
        return m_owner.db().rawBlock(ordered(rn, QStringLiteral("notes.sfld")));
    case 2:
        return m_owner.db().rawBlock(ordered(r, QStringLiteral("cards.mod")));
    case 3:
        return m_owner.db().rawBlock(ordered(rn, QStringLiteral("notes.mod")));
    case 4: {
        QStringList blocks;
        // The text "cards." lands directly before the block, so a block has to begin with a column
        // name. Each statement carries its own limit, so this sort can return up to the cap once
        // per block.
        for (const QString& block : CardListOrder::kDueBlocks)
            blocks.append(r + QStringLiteral(") and cards.") + block + QStringLiteral(" ORDER BY cards.due ") + dir +
                          limit);
        return concat(blocks);
    }
    case 5:
        return m_owner.db().rawBlock(ordered(r, QStringLiteral("cards.reps")));
    case 6:
        return m_owner.db().rawBlock(ordered(r, QStringLiteral("cards.ivl")));
    default:
        return RowBlock();
    }
}

// The sort numbers differ from view 1: there is no custom order, so 0 is the id and every later
// column sits one lower, down to 6 for ivl. No deck prefix is used, so cards of different decks
// are mixed.
Expected<RowBlock> DirectoryLoader::loadCardState(int view, int sort, const QString& in, const QString& dir)
{
    DbService& db = m_owner.db();
    const QString where = QStringLiteral("did in(") + in + stateFilter(view);
    // The filter's bare column names work here as long as notes has no column of the same name.
    // The mod column exists in both tables, which is why sort 3 spells out notes.mod.
    const QString joined = QStringLiteral("select cards.* from notes inner join cards on cards.nid = notes.id "
                                          "where ") +
                           where;
    auto byColumn = [&](const QString& key) {
        return db.queryBlock(kCards, {.where = where, .orderBy = key + QLatin1Char(' ') + dir});
    };
    switch (sort) {
    case 0:
        return byColumn(QStringLiteral("id"));
    case 1:
        return db.rawBlock(joined + QStringLiteral(" ORDER BY notes.sfld ") + dir + QLatin1Char(';'));
    case 2:
        return byColumn(QStringLiteral("mod"));
    case 3:
        return db.rawBlock(joined + QStringLiteral(" ORDER BY notes.mod ") + dir + QLatin1Char(';'));
    case 4:
        return byColumn(QStringLiteral("due"));
    case 5:
        return byColumn(QStringLiteral("reps"));
    case 6:
        return byColumn(QStringLiteral("ivl"));
    default:
        return RowBlock();
    }
}

// Rows are appended in statement order, and nothing is sorted afterwards, so the caller's order of
// statements is the order of the list. The first failure drops the rows already gathered.
Expected<RowBlock> DirectoryLoader::concat(const QStringList& statements)
{
    RowBlock rows;
    for (const QString& statement : statements) {
        auto part = m_owner.db().rawBlock(statement);
        if (!part) return part.error();
        rows.append(*part);
    }
    return rows;
}

Expected<DirectoryResult> DirectoryLoader::loadOn(DbService& connection, const Clock* clock, const QTimeZone& zone,
                                                  const DirectoryRequest& request)
{
    // The owner is declared first because the deck service is built on it; being locals, they are
    // destroyed in the reverse order.
    ColRowOwner owner(connection, clock, zone);
    DecksService decks(owner);
    return DirectoryLoader(decks, owner).loadData(request);
}

Expected<qint64> DirectoryLoader::headerCardCount(qint64 deckId, int level)
{
    if (level == 0) return m_owner.db().count(kCards, {.where = QStringLiteral("did = %1").arg(deckId)});
    auto subtree = m_decks.getChildrenIdsString(deckId);
    if (!subtree) {
        // A deck made after the cache was last read (the tab may load on a connection of its own).
        auto reread = m_owner.reload();
        if (!reread) return reread.error();
        // Tried once more only: if the deck is still not found after the reread, that error goes
        // to the caller.
        subtree = m_decks.getChildrenIdsString(deckId);
        if (!subtree) return subtree.error();
    }
    const QString in = DeckEntries::joinIds(DeckPageService::parseIds(*subtree));
    return m_owner.db().count(kCards, {.where = QStringLiteral("did in (%1)").arg(in)});
}

int DirectoryLoader::sortShownInView(int viewIndex, int cardSortType)
{
    // View 3 with sort 7 gives 6, view 1 with sort 7 stays 7, and view 3 with sort 5 stays 5.
    // loadData does not apply this itself, so an unmapped 7 in views 2 to 7 loads an empty list.
    return viewIndex >= 2 && cardSortType == 7 ? 6 : cardSortType;
}

int DirectoryLoader::compareDecks(const QString& a, const QString& b, const QString& sortOrder)
{
    // Gives the same order as loadTree's name sort, but builds both keys on every call, which
    // suits single comparisons better than sorting a long list.
    return compareKeys(DeckNameOrder::sortKey(a), DeckNameOrder::sortKey(b), descending(sortOrder));
}

std::optional<QString> DirectoryLoader::getParent(const QString& name)
{
    // Cuts at the last separator, so "A::B::C" gives "A::B", and a top-level name such as "A" has
    // no parent.
    const qsizetype cut = name.lastIndexOf(QStringLiteral("::"));
    if (cut < 0) return std::nullopt;
    return name.left(cut);
}

void DirectoryLoader::addDeckWithChildren(const Json& deck, const QHash<QString, QList<Json>>& childrenByParent,
                                          QList<Json>& out)
{
    // Appending the deck before descending puts each parent ahead of its children, and a whole
    // branch ahead of the next sibling. Children are looked up by the deck's full name.
    out.append(deck);
    const auto children = childrenByParent.constFind(nameOf(deck));
    if (children == childrenByParent.cend()) return;
    for (const Json& child : *children)
        addDeckWithChildren(child, childrenByParent, out);
}

// With A=1, A::Y=5, A::X=9 and A::Y::Z=12 under page deck "A", ascending gives A, A::Y, A::Y::Z,
// A::X and descending gives A, A::X, A::Y, A::Y::Z. A deck comes out only if every level between
// it and a root is in the input.
QList<Json> DirectoryLoader::sortDecksById(const QList<Json>& decks, int pageLevel, const QString& sortOrder)
{
    const bool desc = descending(sortOrder);
    auto byId = [desc](const Json& a, const Json& b) { return desc ? idOf(a) > idOf(b) : idOf(a) < idOf(b); };
    QHash<QString, QList<Json>> childrenByParent;
    QList<Json> roots;
    for (const Json& deck : decks) {
        const QString name = nameOf(deck);
        if (const auto parent = getParent(name)) childrenByParent[*parent].append(deck);
        // A root can also be filed under its own parent: page deck "A::B" is stored under "A". It
        // is still listed once, because the walk starts at the roots and does not visit "A".
        if (DeckNameOrder::levelCount(name) == pageLevel) roots.append(deck);
    }
    std::stable_sort(roots.begin(), roots.end(), byId);
    for (QList<Json>& children : childrenByParent)
        std::stable_sort(children.begin(), children.end(), byId);
    QList<Json> out;
    for (const Json& root : roots)
        addDeckWithChildren(root, childrenByParent, out);
    return out;
}

QString DirectoryLoader::groupPrefix(const QList<qint64>& deckIds, const QString& column)
{
    // A single deck needs no grouping, so its statement orders by the card key alone.
    if (deckIds.size() < 2) return QString();
    QString prefix = QStringLiteral("CASE ") + column;
    // The rank is the position in the list, not the id: ids 30 and 12 give "WHEN 30 THEN 0 WHEN 12
    // THEN 1", so deck 30 comes first.
    for (qsizetype i = 0; i < deckIds.size(); ++i)
        prefix += QStringLiteral(" WHEN %1 THEN %2").arg(deckIds[i]).arg(i);
    // The trailing comma and space let callers append their sort key directly.
    return prefix + QStringLiteral(" ELSE 999999999999 END, ");
}
