#include "TodayStudyPlan.h"

#include "ColRowOwner.h"
#include "CustomCardOrder.h"
#include "DbService.h"
#include "DeckEntries.h"
#include "DeckIndex.h"
#include "DecksService.h"
#include "FirstRows.h"
#include "sync/SyncRows.h"

#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <string_view>

using namespace std::string_view_literals;

namespace TodayStudyPlan {

using namespace DeckEntries;

namespace {

struct Allowance
{
    qint64 remainingNew = 0;
    qint64 remainingRev = 0;
    qint64 done = 0;
};

struct Subtree
{
    QList<qint64> ids;
    QList<qint64> newIds;
    QList<qint64> revIds;
};

struct Counts
{
    qint64 totalCardCount = 0;
    qint64 totalNotNewCardCount = 0;
    qint64 totalTodayNwCardCount = 0;
    qint64 totalNwCount = 0;
    qint64 totalLearningCount = 0;
    qint64 totalGrapCount = 0;
    qint64 todayLearningCount = 0;
    qint64 todayRevCount = 0;
};

Error typeError(const QString& what)
{
    return Error{ColRowOwner::kBadDocument, QStringLiteral("Today's study cannot be planned: %1").arg(what)};
}

// A group's daily limits, checked as they are read in one walk over its members: every deck of a subtree
// asks.
struct Limits
{
    qint64 newPerDay = 0;
    qint64 revPerDay = 0;
};

Expected<Limits> limitsOf(const Json& group)
{
    const Json* fresh = nullptr;
    const Json* reviews = nullptr;
    if (group.is_object())
        for (auto it = group.begin(); it != group.end() && !(fresh && reviews); ++it) {
            // Compared as views: their lengths first, so nearly no key's bytes are read.
            const std::string_view key(it.key());
            if (!fresh && key == "new"sv) fresh = &it.value();
            if (!reviews && key == "rev"sv) reviews = &it.value();
        }
    const auto wholeNumber = [](const Json* outer, std::string_view key) -> const Json* {
        if (!outer || !outer->is_object()) return nullptr;
        const auto inner = outer->find(key);
        return inner != outer->end() && inner->is_number_integer() ? &*inner : nullptr;
    };
    const Json* newPerDay = wholeNumber(fresh, "perDay");
    const Json* revPerDay = wholeNumber(reviews, "perDay");
    if (!wholeNumber(fresh, "order") || !newPerDay || !revPerDay)
        return typeError(QStringLiteral("an options group lacks whole-number new.order, new.perDay or rev.perDay"));
    return Limits{newPerDay->get<qint64>(), revPerDay->get<qint64>()};
}

Expected<void> checkGroup(const Json& group)
{
    if (auto limits = limitsOf(group); !limits) return limits.error();
    return success();
}

// The chosen deck's group, or the first group standing in for it under the deck's conf id. Entries
// that are not objects are passed over and, when none is left, the built-in default stands in, so a
// damaged document never stops a study (nothing is written here). A group with wrong-typed limits
// stays an error.
Json groupOrStandIn(const Json& deck, const Json& dconf)
{
    const Json conf = deck.value("conf", Json(1));
    if (dconf.is_object()) {
        const auto it = dconf.find(groupKey(conf));
        if (it != dconf.end() && it->is_object()) return *it;
        for (const auto& [key, candidate] : dconf.items()) {
            if (!candidate.is_object()) continue;
            Json group = candidate;
            group["id"] = conf;
            return group;
        }
    }
    Json group = FirstRows::defaultDconf().begin().value();
    group["id"] = conf;
    return group;
}

Expected<Json> groupFor(const Json& deck, const Json& dconf)
{
    Json group = groupOrStandIn(deck, dconf);
    if (auto checked = checkGroup(group); !checked) return checked.error();
    return group;
}

// Stale counters of the chosen deck become [day, 0] in `deck` (not written).
// A stale counter counts as [day, 0], and is written so into a deck that may change.
template <class J> Expected<Allowance> allowance(J& deck, const Limits& limits, qint64 day)
{
    Allowance out;
    qint64 doneCounts[2] = {0, 0};
    const char* counters[2] = {"newToday", "revToday"};
    for (int i = 0; i < 2; ++i) {
        const auto counter = deck.is_object() ? deck.find(std::string_view(counters[i])) : deck.end();
        if (counter == deck.end() || !isCounter(*counter))
            return typeError(
                QStringLiteral("the deck's %1 is not a pair of whole numbers").arg(QLatin1String(counters[i])));
        if ((*counter)[0].template get<qint64>() == day)
            doneCounts[i] = (*counter)[1].template get<qint64>();
        else if constexpr (!std::is_const_v<J>)
            *counter = Json::array({day, 0});
    }
    out.remainingNew = std::max<qint64>(0, limits.newPerDay - doneCounts[0]);
    out.remainingRev = std::max<qint64>(0, limits.revPerDay - doneCounts[1]);
    out.done = doneCounts[0] + doneCounts[1];
    return out;
}

// A subtree deck's daily limits: the chosen deck's own, another deck's from its own group (a stand-in where
// that entry is no object); none when no group is stored under its conf. A deck missing from the index, or
// a group with wrong-typed limits, is an error.
Expected<std::optional<Limits>> limitsInSubtree(const DeckIndex& index, qint64 id, qint64 chosenId,
                                                const Limits& chosen)
{
    const Json* found = index.deck(id);
    if (!found || found->is_null()) return typeError(QStringLiteral("the deck %1 of the subtree is missing").arg(id));
    if (id == chosenId) return std::optional<Limits>(chosen);
    static const Json defaultConf(1);
    const auto conf = found->find("conf"sv);
    const Json* group = index.group(conf != found->end() ? *conf : defaultConf);
    if (!group) return std::optional<Limits>();
    Json standIn;
    if (!group->is_object()) group = &(standIn = groupOrStandIn(*found, index.dconf()));
    auto limits = limitsOf(*group);
    if (!limits) return limits.error();
    return std::optional<Limits>(*limits);
}

Expected<Subtree> subtreeOf(const QList<qint64>& ids, qint64 chosenId, const Limits& chosen, const DeckIndex& index)
{
    Subtree out;
    out.ids = ids;
    for (qint64 id : ids) {
        const auto own = limitsInSubtree(index, id, chosenId, chosen);
        if (!own) return own.error();
        if (!*own) continue;
        if ((*own)->newPerDay != 0) out.newIds.append(id);
        if ((*own)->revPerDay != 0) out.revIds.append(id);
    }
    return out;
}

Expected<Counts> countCards(DbService& db, const Subtree& tree, qint64 window, qint64 day)
{
    // Every row already has its did in the subtree: when a kind's decks are the whole subtree (the
    // common case) the per-row list test is left out, and the new-card count is the plain one.
    const bool allTakeNew = tree.newIds.size() == tree.ids.size();
    const bool allTakeRev = tree.revIds.size() == tree.ids.size();
    QString sql = QStringLiteral("SELECT COUNT(*) AS totalCardCount, "
                                 "SUM(CASE WHEN queue > 0 THEN 1 ELSE 0 END) AS totalNotNewCardCount, "
                                 "SUM(CASE WHEN queue = 0 THEN 1 ELSE 0 END) AS totalNwCount, "
                                 "SUM(CASE WHEN queue != 0 AND ivl < 10 THEN 1 ELSE 0 END) AS totalLearningCount, "
                                 "SUM(CASE WHEN type = 2 AND ivl >= 10 THEN 1 ELSE 0 END) AS totalGrapCount, "
                                 "SUM(CASE WHEN queue = 1 AND due < ? THEN 1 ELSE 0 END) AS todayLearningCount, ");
    sql += allTakeRev ? QStringLiteral("SUM(CASE WHEN queue = 2 AND due <= ? THEN 1 ELSE 0 END) AS todayRevCount")
                      : QStringLiteral("SUM(CASE WHEN queue = 2 AND due <= ? AND did IN (%1) THEN 1 ELSE 0 END) AS "
                                       "todayRevCount")
                            .arg(joinIds(tree.revIds));
    if (!allTakeNew)
        sql += QStringLiteral(", SUM(CASE WHEN queue = 0 AND did IN (%1) THEN 1 ELSE 0 END) AS totalTodayNwCardCount")
                   .arg(joinIds(tree.newIds));
    sql += QStringLiteral(" FROM cards WHERE did IN (%1)").arg(joinIds(tree.ids));
    auto rows = db.rawQuery(sql, {window, day});
    if (!rows) return rows.error();
    Counts c;
    if (rows->isEmpty()) return c;
    const Row& r = rows->first();
    auto n = [&](const char* column) { return r.value(QString::fromLatin1(column)).toLongLong(); }; // null → 0
    c.totalCardCount = n("totalCardCount");
    c.totalNotNewCardCount = n("totalNotNewCardCount");
    c.totalNwCount = n("totalNwCount");
    c.totalTodayNwCardCount = allTakeNew ? c.totalNwCount : n("totalTodayNwCardCount");
    c.totalLearningCount = n("totalLearningCount");
    c.totalGrapCount = n("totalGrapCount");
    c.todayLearningCount = n("todayLearningCount");
    c.todayRevCount = n("todayRevCount");
    return c;
}

Expected<qint64> collapseWindow(const Json& conf, const ColRowOwner& owner)
{
    if (!conf.is_object() || !conf.contains("newSpread") || !conf["newSpread"].is_number_integer() ||
        !conf.contains("collapseTime") || !conf["collapseTime"].is_number_integer())
        return typeError(QStringLiteral("conf.newSpread or conf.collapseTime is not a whole number"));
    return owner.clock().nowMilliseconds() / 1000 + conf["collapseTime"].get<qint64>();
}

void fillTotals(DecksModel& model, const Counts& c)
{
    model.totalCount = c.totalCardCount;
    model.totalLearned = c.totalNotNewCardCount;
    model.totalNwCount = c.totalNwCount;
    model.totalLearning = c.totalLearningCount;
    model.totalGrasp = c.totalGrapCount;
}

const QString kSortIdOrder = CustomCardOrder::sortKey() + QStringLiteral(" ASC");

QString newCardOrder(const Json& group, const QList<qint64>& subtree)
{
    if (group["new"]["order"].get<qint64>() == 0) return QStringLiteral("RANDOM()");
    if (subtree.size() == 1) return kSortIdOrder;
    QString byDeck = QStringLiteral("CASE did");
    for (qsizetype i = 0; i < subtree.size(); ++i)
        byDeck += QStringLiteral(" WHEN %1 THEN %2").arg(subtree[i]).arg(i);
    return byDeck + QStringLiteral(" ELSE 999999999999 END, ") + kSortIdOrder;
}

} // namespace

namespace {

// What the counters and the lists of a deck's subtree for today rest on.
struct Plan
{
    Json deck;
    Json group;
    Allowance allowed;
    Subtree tree;
    qint64 window = 0;
    qint64 day = 0;
    Counts counts;
};

Expected<Plan> planFor(DecksService& decksService, ColRowOwner& owner, const Json& deckIn)
{
    auto row = owner.reload();
    if (!row) return row.error();
    auto day = owner.ensureDayOfCycle();
    if (!day) return day.error();
    // Only read: the owner's decoded documents serve while the stored text is unchanged.
    auto dconf = owner.cachedDocument(QStringLiteral("dconf"));
    auto conf = owner.cachedDocument(QStringLiteral("conf"));
    auto decks = owner.cachedDocument(QStringLiteral("decks"));
    if (!dconf || !conf || !decks) return !dconf ? dconf.error() : (!conf ? conf.error() : decks.error());

    Plan plan;
    plan.day = *day;
    plan.deck = deckIn;
    auto chosen = groupFor(plan.deck, **dconf);
    if (!chosen) return chosen.error();
    plan.group = std::move(*chosen);
    auto limits = limitsOf(plan.group);
    if (!limits) return limits.error();
    auto allowed = allowance(plan.deck, *limits, *day);
    if (!allowed) return allowed.error();
    plan.allowed = *allowed;
    const qint64 deckId = plan.deck.value("id", Json(0)).is_number_integer() ? plan.deck["id"].get<qint64>() : 0;
    auto ids = decksService.childrenIdsOf(deckId, **decks);
    if (!ids) return ids.error();
    const DeckIndex index(**decks, **dconf);
    auto tree = subtreeOf(*ids, deckId, *limits, index);
    if (!tree) return tree.error();
    plan.tree = std::move(*tree);
    auto window = collapseWindow(**conf, owner);
    if (!window) return window.error();
    plan.window = *window;
    auto counts = countCards(owner.db(), plan.tree, plan.window, plan.day);
    if (!counts) return counts.error();
    plan.counts = *counts;
    return plan;
}

DecksModel countersOf(const Plan& plan)
{
    DecksModel model;
    model.deckMap = plan.deck;
    model.subIdsStr = joinIds(plan.tree.ids);
    fillTotals(model, plan.counts);
    model.todayStudyedCount = plan.allowed.done;
    model.todayNwCount = std::min(plan.counts.totalTodayNwCardCount, plan.allowed.remainingNew);
    // As many as the review list would hold: the due reviews within the day's remaining limit.
    model.todayRevCout = std::min(plan.allowed.remainingRev, plan.counts.todayRevCount);
    return model;
}

} // namespace

Expected<DecksModel> forDeck(DecksService& decksService, ColRowOwner& owner, const Json& deckIn)
{
    auto plan = planFor(decksService, owner, deckIn);
    if (!plan) return plan.error();
    DbService& db = owner.db();
    DecksModel model = countersOf(*plan);
    const Subtree& tree = plan->tree;
    const Counts& counts = plan->counts;

    const qint64 revLimit = std::min(plan->allowed.remainingRev, counts.todayLearningCount + counts.todayRevCount);
    auto reviews = db.query(
        QStringLiteral("cards"),
        {.where = QStringLiteral("did in (%1) and queue = 2 and due <= %2").arg(joinIds(tree.revIds)).arg(plan->day),
         .orderBy = QStringLiteral("due ASC"),
         .limit = revLimit});
    if (!reviews) return reviews.error();
    auto learning = db.query(
        QStringLiteral("cards"),
        {.where = QStringLiteral("did in (%1) and queue = 1 and due <= %2").arg(model.subIdsStr).arg(plan->window)});
    if (!learning) return learning.error();

    if (counts.totalTodayNwCardCount > 0) {
        auto fresh = db.query(QStringLiteral("cards"),
                              {.where = QStringLiteral("did in (%1) and queue == 0").arg(joinIds(tree.newIds)),
                               .orderBy = newCardOrder(plan->group, tree.ids),
                               .limit = model.todayNwCount});
        if (!fresh) return fresh.error();
        model.todayNwCardList = std::move(*fresh);
    }
    model.todayRevCardList = std::move(*reviews);
    model.todayRevCout = model.todayRevCardList.size();
    model.todayLearningList = std::move(*learning);
    return model;
}

Expected<DecksModel> countersForDeck(DecksService& decks, ColRowOwner& owner, const Json& deck)
{
    auto plan = planFor(decks, owner, deck);
    if (!plan) return plan.error();
    return countersOf(*plan);
}

Expected<DeckCardSumMap> deckCardSums(DbService& db, qint64 day)
{
    // Grouped by deck and queue, in the order of the deck/queue/due index: one count and one comparison
    // per card, where four sums per deck cost half as much again. The queues are summed up here, read
    // straight from the statement: a row per deck and queue is too many to wrap each value.
    SyncRows::Statement counts(db.database(),
                               "SELECT did, queue, COUNT(*), SUM(due <= ?) FROM cards GROUP BY did, queue");
    if (!counts.ok() || !counts.bindInt(1, day)) return counts.error();
    DeckCardSumMap sums;
    int step = SQLITE_ROW;
    // The rows come deck by deck: one lookup per deck, not per row.
    DeckCardSums* deckSums = nullptr;
    qint64 deckId = 0;
    while ((step = counts.step()) == SQLITE_ROW) {
        const qint64 did = counts.columnInt(0);
        if (!deckSums || did != deckId) {
            deckSums = &sums[did];
            deckId = did;
        }
        DeckCardSums& deck = *deckSums;
        const qint64 cards = counts.columnInt(2);
        deck.total += cards;
        if (counts.columnIsNull(1)) continue;
        const qint64 queue = counts.columnInt(1);
        if (queue > 0) deck.learned += cards;
        if (queue == 0) deck.fresh += cards;
        if (queue == 2) deck.dueReviews += counts.columnInt(3);
    }
    if (step != SQLITE_DONE) return counts.error();
    return sums;
}

namespace {

// A mutable `dconf` takes the stand-in group of a deck that lacks its own, so that the decks of its
// subtree under the same key find it too; a shared one is left as it is.
template <class E, class D>
Expected<void> countDeck(ColRowOwner& owner, E& deck, DecksModel& row, D& dconf, DeckIndex& index,
                         const DeckCardSumMap& sums)
{
    if (!owner.colRowCache())
        return Error{ColRowOwner::kNoColRow, QStringLiteral("The deck tree has not been read yet")};
    auto day = owner.ensureDayOfCycle();
    if (!day) return day.error();
    const auto conf = deck.find("conf"sv);
    const Json confId = conf != deck.end() ? *conf : Json(1);
    const Json* group = index.group(confId);
    const bool missing = !group;
    Json standIn;
    if (!group || !group->is_object()) group = &(standIn = groupOrStandIn(deck, dconf));
    const auto limits = limitsOf(*group);
    if (!limits) return limits.error();
    if constexpr (!std::is_const_v<D>) {
        if (missing && dconf.is_object()) {
            dconf[groupKey(confId)] = standIn;
            index.reindexGroups(dconf);
        }
    }
    auto allowed = allowance(deck, *limits, *day);
    if (!allowed) return allowed.error();
    const qint64 deckId = idOf(deck);
    auto ids = index.subtreeIds(deckId);
    if (!ids) return ids.error();

    // One walk over the subtree: each deck's own group says whether its new cards and reviews count
    // today (a deck without a group counts in the totals only).
    qint64 total = 0;
    qint64 learned = 0;
    qint64 fresh = 0;
    qint64 freshToday = 0;
    qint64 dueToday = 0;
    for (qint64 id : std::as_const(*ids)) {
        const auto own = limitsInSubtree(index, id, deckId, *limits);
        if (!own) return own.error();
        const auto at = sums.constFind(id);
        const DeckCardSums s = at != sums.cend() ? *at : DeckCardSums();
        total += s.total;
        learned += s.learned;
        fresh += s.fresh;
        if (!*own) continue;
        if ((*own)->newPerDay != 0) freshToday += s.fresh;
        if ((*own)->revPerDay != 0) dueToday += s.dueReviews;
    }
    row.subIdsStr = joinIds(*ids);
    row.totalCount = total;
    row.totalLearned = learned;
    row.totalNwCount = fresh;
    row.totalLearning = 0;
    row.totalGrasp = 0;
    row.todayStudyedCount = allowed->done;
    row.todayNwCount = std::min(freshToday, allowed->remainingNew);
    row.todayRevCout = std::min(allowed->remainingRev, dueToday);
    row.todayNwCardList.clear();
    row.todayRevCardList.clear();
    row.todayLearningList.clear();
    return success();
}

} // namespace

Expected<void> countInto(ColRowOwner& owner, DecksModel& row, Json& dconf, DeckIndex& index, const DeckCardSumMap& sums)
{
    return countDeck(owner, row.deckMap, row, dconf, index, sums);
}

Expected<void> countFiguresOf(ColRowOwner& owner, const Json& deck, DecksModel& figures, const Json& dconf,
                              DeckIndex& index, const DeckCardSumMap& sums)
{
    return countDeck(owner, deck, figures, dconf, index, sums);
}

Expected<DecksModel> countsOnly(ColRowOwner& owner, const Json& deck, Json& dconf, DeckIndex& index,
                                const DeckCardSumMap& sums)
{
    DecksModel model;
    model.deckMap = deck;
    if (auto counted = countInto(owner, model, dconf, index, sums); !counted) return counted.error();
    return model;
}

Json optionsGroupFor(const Json& deck, const Json& dconf)
{
    return groupOrStandIn(deck, dconf);
}

} // namespace TodayStudyPlan
