/*
 * Serves the deck tree that the col row stores in its decks and dconf documents, reading and
 * writing it through m_owner. A deck's place in the tree is given by its name alone, levels joined
 * by "::", so finding, renaming and deleting a subtree are name tests over the entries. Edits run
 * in lambdas passed to m_owner.modify, which check the documents they are handed before changing
 * them. repairTree stands behind the top-deck reads and brings day counters, options groups and
 * mod values into order. Results worth keeping between calls sit in the owner's DeckTreeKept, and
 * homeDecks and getHomeAllTopDecks need the row to have been read first.
 */
#include "DecksService.h"

#include "DbService.h"
#include "DeckEntries.h"
#include "DeckIndex.h"
#include "DeckNameOrder.h"
#include "FileService.h"
#include "FirstRows.h"
#include "IdAllocator.h"
#include "TodayStudyPlan.h"
#include "common/AppState.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/Separators.h"
#include "common/Translate.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <string_view>
#include <unordered_set>

using namespace DeckEntries;

namespace {

// A mod above this is taken as milliseconds and divided by 1000: 1700000000000 becomes 1700000000,
// which lies well below the bound, so a repaired entry is not divided again.
constexpr qint64 kMillisecondMod = 1000000000000LL;

Error badEntry(const QString& why)
{
    return Error{ColRowOwner::kBadDocument, QStringLiteral("A deck entry is damaged: %1").arg(why)};
}

// Line breaks inside the name turn into spaces after the ends are trimmed: " a\nb " gives "a b".
QString cleanName(const QString& name)
{
    QString cleaned = name.trimmed();
    cleaned.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return cleaned;
}

// Expects the result of cleanName. The copy is needed because remove() changes the string it is
// called on.
bool blank(const QString& cleaned)
{
    return QString(cleaned).remove(QLatin1Char(' ')).isEmpty();
}

QVariantMap toVariantMap(const Json& object)
{
    // JSON text is the bridge between the two JSON libraries; what is not an object comes out as
    // an empty map.
    return QJsonDocument::fromJson(QByteArray::fromStdString(object.dump())).object().toVariantMap();
}

} // namespace

int DecksService::compareDecks(const QString& a, const QString& b)
{
    return DeckNameOrder::compareDecks(a, b);
}

QString DecksService::chineseNumberToArabic(const QString& text)
{
    return DeckNameOrder::chineseNumberToArabic(text);
}

namespace {

// What a walk of the deck tree found: whether it repaired (or, on const documents, would repair)
// anything, and the top decks, pointing into the decks document.
template <class J> struct TreeWalk
{
    bool groupAdded = false;
    bool entriesChanged = false;
    // Good only while the document lives and gains no entries. Whoever needs the decks for longer
    // copies them, as repair does, or holds the document too, as homeDecks does.
    std::vector<J*> topDecks;
};

// The entry's member `key`, or null.
template <class J> J* memberOf(J& entry, std::string_view key)
{
    const auto it = entry.find(key);
    return it != entry.end() ? &*it : nullptr;
}

// The repairs of the deck tree, applied to `decks` and `dconf` or, for const documents, only found: a
// read that finds nothing to repair needs no copy of the documents. Groups and top names are found by
// hashing: the ordered documents look a key up by walking their members, the square of the decks.
template <class J> Expected<TreeWalk<J>> repairTree(J& decks, J& dconf, qint64 day)
{
    // For const documents the `if constexpr` blocks below are not compiled at all, so one walk
    // serves both uses and they cannot disagree on what needs a repair.
    constexpr bool apply = !std::is_const_v<J>;
    TreeWalk<J> out;
    // A missing group is made from the groups already there, so with none of them there is nothing
    // to start from.
    if (!dconf.is_object() || dconf.empty())
        return Error{ColRowOwner::kBadDocument, QStringLiteral("The collection has no options group")};
    // Keys added while repairing may move the stored ones (short keys live inside their member), so a
    // repair keeps copies; a read looks at the stored keys in place.
    using Key = std::conditional_t<apply, std::string, std::string_view>;
    std::unordered_set<Key> groups;
    groups.reserve(dconf.size());
    for (const auto& [key, group] : dconf.items())
        groups.insert(Key(key));
    std::unordered_set<std::string_view> seenTopNames;
    // The walk stops at the first damaged entry. When repairing, earlier entries are changed by
    // then, so callers pass the error on and do not use the documents.
    for (auto& [key, entry] : decks.items()) {
        J* name = entry.is_object() ? memberOf(entry, "name") : nullptr;
        if (!name || !name->is_string())
            return badEntry(QStringLiteral("%1 has no name").arg(QString::fromStdString(key)));
        J* mod = memberOf(entry, "mod");
        if (!mod || !mod->is_number_integer())
            return badEntry(QStringLiteral("%1 has no whole-number mod").arg(QString::fromStdString(key)));
        J* counters[] = {memberOf(entry, "newToday"), memberOf(entry, "revToday")};
        if (!counters[0] || !isCounter(*counters[0]) || !counters[1] || !isCounter(*counters[1]))
            return badEntry(QStringLiteral("%1 has no day counters").arg(QString::fromStdString(key)));

        // An entry without a conf counts as using group 1. It is static because `conf` may need an
        // object to point at.
        static const Json kDefaultConf(1);
        const J* conf = memberOf(entry, "conf");
        std::string group = groupKey(conf ? *conf : kDefaultConf);
        // An added group joins the set, so a second deck with the same conf does not add it again.
        // In the const form Key is a view of the local string `group`, which may be looked up but
        // must not be stored.
        if (!groups.count(Key(group))) {
            if constexpr (apply) {
                dconf[group] = TodayStudyPlan::optionsGroupFor(entry, dconf);
                groups.insert(std::move(group));
            }
            out.groupAdded = true;
        }
        for (J* counter : counters) {
            // The first element is the day the count belongs to. On day 101 a counter of [100, 12]
            // becomes [101, 0], while [101, 12] stays. lrnToday and timeToday are not looked at
            // here.
            if ((*counter)[0].template get<qint64>() != day) {
                if constexpr (apply) *counter = Json::array({day, 0});
                out.entriesChanged = true;
            }
        }
        const qint64 modValue = mod->template get<qint64>();
        if (modValue > kMillisecondMod) {
            if constexpr (apply) {
                qCInfo(lcDb) << "deckmod不一致,mod:" << modValue << "--name:" << nameOf(entry);
                *mod = modValue / 1000;
            }
            out.entriesChanged = true;
        }
        // The name's string stays where it is while the walk only changes other members.
        const std::string& stored = name->template get_ref<const std::string&>();
        // A name without "::" is a top deck. Of several top decks with the same name the first in
        // document order is listed, though the others are still checked and repaired.
        if (stored.find("::") == std::string::npos && seenTopNames.insert(std::string_view(stored)).second)
            out.topDecks.push_back(&entry);
    }
    return out;
}

} // namespace

// The documents are not const here, so the walk changes them in place. The top decks are copied
// out, which lets the result outlive the documents that modify lends to its lambda.
Expected<DecksService::Repairs> DecksService::repair(Json& decks, Json& dconf, qint64 day)
{
    auto walked = repairTree(decks, dconf, day);
    if (!walked) return walked.error();
    Repairs out{walked->groupAdded, walked->entriesChanged, {}};
    out.topDecks.reserve(qsizetype(walked->topDecks.size()));
    for (const Json* entry : walked->topDecks)
        out.topDecks.append(*entry);
    return out;
}

Expected<QString> DecksService::setAsideAndRecreate()
{
    DbService& db = m_owner.db();
    const QString path = db.path();
    qCWarning(lcDb) << "userDbPath:" << path << "reConnectDbpath000:" << path;
    // The target is worked out while the database is still open, so a failure here leaves the
    // connection as it was.
    auto backup = FileService::getBackupPath();
    if (!backup) return backup.error();
    const QString target =
        FileService::join(*backup, QStringLiteral("%1.broken.anki2").arg(m_owner.clock().nowMilliseconds()));
    db.close();
    // The write-ahead log holds committed pages: it moves with the file, under the matching name.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm"), QString()}) {
        // A missing side file is no error. QFile::rename does not overwrite, so a target that
        // already exists also counts as a failed move.
        if (QFile::exists(path + suffix) && !QFile::rename(path + suffix, target + suffix)) {
            // The database was closed for the move, so it is opened again before giving up. The
            // caller gets the error of the move, whatever this attempt brings.
            auto reopened = db.reConnect();
            Q_UNUSED(reopened);
            return Error{1, QStringLiteral("Cannot move the unusable collection %1 aside").arg(path)};
        }
    }
    // The cached row came from the file just moved away and must not be served for the new one.
    m_owner.clear();
    if (auto reopened = db.reConnect(); !reopened) return reopened.error();
    m_setAsidePath = target;
    Notices::current().error(
        translated("记忆库文件已损坏，已新建记忆库；原文件已移到 %1").arg(QDir::toNativeSeparators(target)));
    return target;
}

// An empty string means the row was there; otherwise the result is the path the old collection was
// moved to.
Expected<QString> DecksService::ensureColRow()
{
    auto row = m_owner.reload();
    if (row) return QString();
    // Just the missing col row leads to setting the file aside. Any other read error goes back to
    // the caller with the file left in place.
    if (row.error().code != ColRowOwner::kNoColRow) return row.error();
    auto moved = setAsideAndRecreate();
    if (!moved) return moved.error();
    if (auto again = m_owner.reload(); !again) return again.error();
    return moved;
}

// Works in two stages: a read-only walk over the cached documents, and a write through modify when
// that walk found something to repair. The row is read first, since both the day and the cached
// documents depend on it.
Expected<QList<Json>> DecksService::getAllTopDecks()
{
    if (auto ensured = ensureColRow(); !ensured) return ensured.error();
    qCDebug(lcDb) << "001colMod:" << m_owner.colRowCache()->value(QStringLiteral("mod"));
    auto day = m_owner.refreshDayOfCycle();
    if (!day) return day.error();

    // Most reads find nothing to repair: the fresh row's decoded documents are only looked at, and
    // looked at again only after they or the day changed.
    {
        auto cachedDecks = m_owner.cachedDocument(QStringLiteral("decks"));
        if (!cachedDecks) return cachedDecks.error();
        auto cachedDconf = m_owner.cachedDocument(QStringLiteral("dconf"));
        if (!cachedDconf) return cachedDconf.error();
        ColRowOwner::DeckTreeKept& kept = m_owner.deckTreeKept();
        // The kept list holds for one day and one decoded dconf object. lock() on a dropped
        // document gives null, which differs from the document just fetched, so the walk runs
        // again.
        if (kept.topDecks && kept.topDecksDay == *day && kept.topDecksDconf.lock() == *cachedDconf)
            return *kept.topDecks;
        auto found = repairTree(**cachedDecks, **cachedDconf, *day);
        if (!found) return found.error();
        // Kept only when nothing needed a repair; otherwise the list would show counters of an
        // earlier day.
        if (!found->groupAdded && !found->entriesChanged) {
            QList<Json> top;
            top.reserve(qsizetype(found->topDecks.size()));
            for (const Json* entry : found->topDecks)
                top.append(*entry);
            kept.topDecks = top;
            kept.topDecksDay = *day;
            kept.topDecksDconf = *cachedDconf;
            return top;
        }
    }

    QList<Json> topDecks;
    auto written = m_owner.modify({QStringLiteral("decks"), QStringLiteral("dconf")},
                                  [&](ColDocuments& docs) -> Expected<void> {
                                      // The repair runs again on the documents handed over here
                                      // rather than reusing what the walk found, so the returned
                                      // decks match the row being written.
                                      auto repaired = repair(docs.doc(QStringLiteral("decks")),
                                                             docs.doc(QStringLiteral("dconf")), *day);
                                      if (!repaired) return repaired.error();
                                      topDecks = repaired->topDecks;
                                      return success();
                                  },
                                  // Written only when the fresh row still needs a repair.
                                  {});
    if (!written) return written.error();
    qCDebug(lcDb) << "updateResult:" << written->changedRows;
    return topDecks;
}

// Repairs the caller's two documents in place and takes the top decks from them; the stored row
// gets its own repair. Mind the order: dconf comes first here but second in repair, and as both
// are Json a swap would still compile.
Expected<QList<Json>> DecksService::getHomeAllTopDecks(Json& dconf, Json& decks)
{
    if (!m_owner.colRowCache())
        return Error{ColRowOwner::kNoColRow, QStringLiteral("The deck tree has not been read yet")};
    auto day = m_owner.refreshDayOfCycle();
    if (!day) return day.error();
    auto repaired = repair(decks, dconf, *day);
    if (!repaired) return repaired.error();
    if (repaired->groupAdded || repaired->entriesChanged) {
        // Repair the row as it is now, not the caller's earlier copy: another writer may have moved on.
        auto written = m_owner.modify({QStringLiteral("decks"), QStringLiteral("dconf")},
                                      [&](ColDocuments& docs) -> Expected<void> {
                                          auto fresh = repair(docs.doc(QStringLiteral("decks")),
                                                              docs.doc(QStringLiteral("dconf")), *day);
                                          if (!fresh) return fresh.error();
                                          return success();
                                      },
                                      {});
        if (!written) return written.error();
    } else if (auto reread = m_owner.reload(); !reread) {
        return reread.error();
    }
    return repaired->topDecks;
}

// Hands out the shared documents together with pointers into them, with no deck copied. The
// pointers hold as long as the caller keeps the documents that come in the same HomeDecks.
Expected<DecksService::HomeDecks> DecksService::homeDecks()
{
    if (!m_owner.colRowCache())
        return Error{ColRowOwner::kNoColRow, QStringLiteral("The deck tree has not been read yet")};
    auto day = m_owner.refreshDayOfCycle();
    if (!day) return day.error();
    // At most one repair: the documents it leaves in the cache are the repaired ones.
    for (int pass = 0;; ++pass) {
        auto decks = m_owner.cachedDocument(QStringLiteral("decks"));
        if (!decks) return decks.error();
        auto dconf = m_owner.cachedDocument(QStringLiteral("dconf"));
        if (!dconf) return dconf.error();
        auto found = repairTree(**decks, **dconf, *day);
        if (!found) return found.error();
        if (!found->groupAdded && !found->entriesChanged) return HomeDecks{*decks, *dconf, std::move(found->topDecks)};
        // The second walk should find nothing. If it does, the repair did not last, and stopping
        // here keeps the loop from writing without end.
        if (pass > 0) return Error{ColRowOwner::kBadDocument, QStringLiteral("The deck tree stays unrepaired")};
        auto written = m_owner.modify({QStringLiteral("decks"), QStringLiteral("dconf")},
                                      [&](ColDocuments& docs) -> Expected<void> {
                                          auto fresh = repairTree(docs.doc(QStringLiteral("decks")),
                                                                  docs.doc(QStringLiteral("dconf")), *day);
                                          if (!fresh) return fresh.error();
                                          return success();
                                      },
                                      {});
        if (!written) return written.error();
    }
}

// The first call copies the entries into the owner's kept data, and later calls return that same
// list. QList shares its data on copying, which is how getChildrenId can tell that a caller's list
// is this one.
Expected<QList<Json>> DecksService::cachedEntries() const
{
    auto decks = m_owner.cachedDocument(QStringLiteral("decks"));
    if (!decks) return decks.error();
    ColRowOwner::DeckTreeKept& kept = m_owner.deckTreeKept();
    if (!kept.entries) {
        QList<Json> entries;
        entries.reserve(qsizetype((*decks)->size()));
        for (const auto& [key, entry] : (*decks)->items())
            entries.append(entry);
        kept.entries = std::move(entries);
    }
    return *kept.entries;
}

// Matches the id inside the entry, not the key it is stored under. An unknown deck is an empty
// optional; an error means the document could not be read.
Expected<std::optional<Json>> DecksService::reDeckMap(qint64 deckId) const
{
    auto decks = m_owner.cachedDocument(QStringLiteral("decks"));
    if (!decks) return decks.error();
    for (const auto& [key, entry] : (*decks)->items()) {
        if (idOf(entry) == deckId) return std::optional<Json>(entry);
    }
    return std::optional<Json>();
}

Expected<std::optional<Json>> DecksService::getTopDecks(qint64 deckId) const
{
    auto cached = m_owner.cachedDocument(QStringLiteral("decks"));
    if (!cached) return cached.error();
    const Json& decks = **cached;
    // Found by its key here, unlike reDeckMap, which compares the id inside each entry.
    const auto it = decks.find(std::to_string(deckId));
    if (it == decks.end()) return std::optional<Json>();
    const QString name = nameOf(*it);
    if (!name.contains(kDeckSeparator)) return std::optional<Json>(*it);
    // For "A::B::C" this is "A". If no entry has that name, the result is empty although the deck
    // itself exists.
    const QString top = name.section(kDeckSeparator, 0, 0);
    for (const auto& [key, entry] : decks.items()) {
        if (nameOf(entry) == top) return std::optional<Json>(entry);
    }
    return std::optional<Json>();
}

Expected<QList<Json>> DecksService::getAllDecks()
{
    // Read fresh; the owner keeps the decoded document while the stored text is unchanged.
    if (auto row = m_owner.reload(); !row) return row.error();
    return cachedEntries();
}

namespace {

// Turns the empty optional of an unknown deck into an error, so the subtree methods have a single
// failure to check.
Expected<QString> nameOfKnownDeck(const Expected<std::optional<Json>>& found, qint64 deckId)
{
    if (!found) return found.error();
    if (!found->has_value()) return Error{1, QStringLiteral("No deck has the id %1").arg(deckId)};
    return nameOf(**found);
}

using DeckNameKeys = DeckNameOrder::KeyedIds;

// The entry's name as stored, without a conversion; null when it has none.
const std::string* storedNameOf(const Json& entry)
{
    const auto it = entry.find("name");
    return it != entry.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

// The deck itself or one below it, compared on the UTF-8 bytes: a byte prefix that ends at "::" or at
// the end of the name is a prefix of whole characters.
bool inStoredSubtree(const std::string* name, const std::string& root)
{
    // With root "A", "A::B" and "A" pass while "AB" fails at the second test. A name that passes
    // the first comparison is at least as long as the root, so the position in the second is
    // within range.
    if (!name || name->compare(0, root.size(), root) != 0) return false;
    return name->size() == root.size() || name->compare(root.size(), 2, "::") == 0;
}

// `owner` null: no kept keys (a document that is not the owner's).
void addSubtreeEntry(DeckNameKeys& keyed, const Json& entry, const std::string& root, ColRowOwner* owner)
{
    const std::string* name = storedNameOf(entry);
    if (!inStoredSubtree(name, root)) return;
    // The name is not null here, since inStoredSubtree refuses null. The owner's deckSortKey saves
    // rewriting the name each time; without an owner the key is made on the spot.
    keyed.emplace_back(owner ? owner->deckSortKey(*name) : DeckNameOrder::sortKey(QString::fromStdString(*name)),
                       idOf(entry));
}

QList<qint64> sortedDeckIds(DeckNameKeys& keyed)
{
    return DeckNameOrder::idsInKeyOrder(keyed);
}

QList<qint64> idsInNameOrder(const QList<Json>& entries, ColRowOwner& owner)
{
    DeckNameKeys keyed;
    keyed.reserve(size_t(entries.size()));
    for (const Json& e : entries) {
        const std::string* name = storedNameOf(e);
        // An entry without a name stays in the list and sorts as the empty name.
        keyed.emplace_back(name ? owner.deckSortKey(*name) : DeckNameOrder::sortKey(QString()), idOf(e));
    }
    return sortedDeckIds(keyed);
}

} // namespace

// Gives the deck itself and every deck below it, in name order. Without a list from the caller it
// reads the entries fresh. Results are kept only for the owner's own entries list; for any other
// list the subtree is worked out on each call.
Expected<QList<qint64>> DecksService::getChildrenId(qint64 deckId, const std::optional<QList<Json>>& cacheAllDecks)
{
    // Candidates that are the owner's own entries list have their subtrees kept with it.
    auto keptFor = [&](const QList<Json>& candidates) -> std::unordered_map<qint64, QList<qint64>>* {
        ColRowOwner::DeckTreeKept& kept = m_owner.deckTreeKept();
        // isSharedWith asks whether both lists use the same data block, which costs nothing per
        // deck. An equal list built elsewhere does not pass, and then its subtrees are not kept.
        return kept.entries && kept.entries->isSharedWith(candidates) ? &kept.childrenIds : nullptr;
    };
    if (cacheAllDecks) {
        if (auto* kept = keptFor(*cacheAllDecks)) {
            if (const auto it = kept->find(deckId); it != kept->end()) return it->second;
        }
    }
    // The name comes from the cached document, before getAllDecks may replace that document with a
    // newer one; the check further down deals with a rename in between.
    auto root = nameOfKnownDeck(reDeckMap(deckId), deckId);
    if (!root) return root.error();
    // Read through a const list: iterating a shared copy that is not const would detach it and copy
    // every entry.
    std::optional<QList<Json>> read;
    if (!cacheAllDecks) {
        auto all = getAllDecks();
        if (!all) return all.error();
        read = std::move(*all);
    }
    const QList<Json>& candidates = cacheAllDecks ? *cacheAllDecks : *read;
    // Asked again because getAllDecks may have just returned the kept list. For a caller's list
    // the lookup already missed above, so this one helps the fresh read.
    auto* kept = keptFor(candidates);
    if (kept) {
        if (const auto it = kept->find(deckId); it != kept->end()) return it->second;
    }
    const std::string rootName = root->toStdString();
    DeckNameKeys keyed;
    for (const Json& e : candidates)
        addSubtreeEntry(keyed, e, rootName, &m_owner);
    QList<qint64> ids = sortedDeckIds(keyed);
    // A fresh read in between may have renamed the root: only a name of the kept tree is kept with it.
    if (kept && !cacheAllDecks) {
        const auto now = nameOfKnownDeck(reDeckMap(deckId), deckId);
        if (!now || *now != *root) kept = nullptr;
    }
    if (kept) kept->emplace(deckId, ids);
    return ids;
}

// The root's name comes from the owner's cached document and the candidates from `decks`, so the
// deck has to be known to the owner as well.
Expected<QList<qint64>> DecksService::childrenIdsOf(qint64 deckId, const Json& decks)
{
    auto root = nameOfKnownDeck(reDeckMap(deckId), deckId);
    if (!root) return root.error();
    const std::string rootName = root->toStdString();
    DeckNameKeys keyed;
    for (const auto& [key, entry] : decks.items())
        addSubtreeEntry(keyed, entry, rootName, &m_owner);
    return sortedDeckIds(keyed);
}

// Takes both the root's name and the candidates from `decks` and leaves the owner out of it, so it
// suits a document the owner does not hold.
Expected<QList<qint64>> DecksService::childrenIdsIn(qint64 deckId, const Json& decks)
{
    std::optional<std::string> root;
    for (const auto& [key, entry] : decks.items()) {
        if (idOf(entry) != deckId) continue;
        const std::string* name = storedNameOf(entry);
        // An unnamed root counts as the empty name, which matches an empty name or one starting
        // with "::", not the whole tree.
        root = name ? *name : std::string();
        break;
    }
    if (!root) return Error{1, QStringLiteral("No deck has the id %1").arg(deckId)};
    DeckNameKeys keyed;
    for (const auto& [key, entry] : decks.items())
        addSubtreeEntry(keyed, entry, *root, nullptr);
    return sortedDeckIds(keyed);
}

// Direct children only, without the deck itself. Below "A", "A::B" is taken, while "A::B::C" is
// one level too deep and left out, even when no entry "A::B" exists.
Expected<QList<qint64>> DecksService::getStepChildrenId(qint64 deckId)
{
    auto root = nameOfKnownDeck(reDeckMap(deckId), deckId);
    if (!root) return root.error();
    auto entries = cachedEntries();
    if (!entries) return entries.error();
    const int childLevels = DeckNameOrder::levelCount(*root) + 1;
    QList<Json> children;
    for (const Json& e : *entries) {
        const QString name = nameOf(e);
        // The separator belongs to the prefix: without it "AB::C" would pass as a child of "A".
        if (name.startsWith(*root + kDeckSeparator) && DeckNameOrder::levelCount(name) == childLevels)
            children.append(e);
    }
    return idsInNameOrder(children, m_owner);
}

// The deck itself is included, and the entries come in document order, not in name order as from
// getChildrenId.
Expected<QList<Json>> DecksService::getChildrenDecksMap(qint64 deckId)
{
    auto root = nameOfKnownDeck(reDeckMap(deckId), deckId);
    if (!root) return root.error();
    auto entries = cachedEntries();
    if (!entries) return entries.error();
    QList<Json> subtree;
    for (const Json& e : *entries) {
        if (DeckNameOrder::inSubtree(nameOf(e), *root)) subtree.append(e);
    }
    return subtree;
}

// The ids follow document order, which is fine for an SQL list; use getChildrenId where the order
// is shown.
Expected<QString> DecksService::getChildrenIdsString(qint64 deckId)
{
    auto subtree = getChildrenDecksMap(deckId);
    if (!subtree) return subtree.error();
    QList<qint64> ids;
    for (const Json& e : *subtree)
        ids.append(idOf(e));
    return joinIds(ids);
}

Expected<DecksModel> DecksService::todayDeckInfoMap(const Json& deck)
{
    return TodayStudyPlan::forDeck(*this, m_owner, deck);
}

Expected<DecksModel> DecksService::todayDeckCounts(const Json& deck)
{
    return TodayStudyPlan::countersForDeck(*this, m_owner, deck);
}

Expected<DecksModel> DecksService::todayDeckCountInfoMap(const Json& deck, Json& dconf, const Json& decks,
                                                         const TodayStudyPlan::DeckCardSumMap& sums)
{
    // The index is built for this one call. To count many decks use todayDeckCountsInto, which
    // takes an index the caller can share between them.
    DeckIndex index(decks, dconf);
    return TodayStudyPlan::countsOnly(m_owner, deck, dconf, index, sums);
}

Expected<void> DecksService::todayDeckCountsInto(DecksModel& row, Json& dconf, DeckIndex& index,
                                                 const TodayStudyPlan::DeckCardSumMap& sums)
{
    return TodayStudyPlan::countInto(m_owner, row, dconf, index, sums);
}

Expected<void> DecksService::todayDeckFiguresOf(const Json& deck, DecksModel& figures, const Json& dconf,
                                                DeckIndex& index, const TodayStudyPlan::DeckCardSumMap& sums)
{
    return TodayStudyPlan::countFiguresOf(m_owner, deck, figures, dconf, index, sums);
}

// The sums hold for the day fetched here; one result can be passed to the counting methods for
// many decks.
Expected<TodayStudyPlan::DeckCardSumMap> DecksService::deckCardSums()
{
    auto day = m_owner.ensureDayOfCycle();
    if (!day) return day.error();
    return TodayStudyPlan::deckCardSums(m_owner.db(), *day);
}

namespace {

// A new deck entry named `fullName` with an options group of its own (named `shortName`) made from the
// default group, both added to the documents. The entry copies the default deck's (or the first) keys.
Json addDeckEntry(Json& decks, Json& dconf, const QString& fullName, const QString& shortName, qint64 id,
                  qint64 groupId, qint64 day, qint64 modSeconds)
{
    // A new group is made from an existing one, so an empty dconf first gets the default groups.
    if (dconf.empty()) dconf = FirstRows::defaultDconf();
    Json group = TodayStudyPlan::optionsGroupFor(Json{{"conf", 1}}, dconf);
    // The copy still carries the id and name of the group it was made from, so both are replaced
    // before it is stored under its own key.
    group["id"] = groupId;
    group["name"] = shortName.toStdString();
    dconf[std::to_string(groupId)] = std::move(group);

    Json deck;
    if (decks.contains("1"))
        deck = decks["1"];
    else if (!decks.empty())
        deck = decks.begin().value();
    else {
        // The defaults go into the document itself, so the collection ends up with the default
        // deck as well as the new one.
        decks = FirstRows::defaultDecks();
        deck = decks["1"];
    }
    deck["id"] = id;
    deck["mod"] = modSeconds;
    deck["conf"] = groupId;
    deck["name"] = fullName.toStdString();
    // The copied counters belong to the template deck; a new deck starts with nothing done today.
    for (const char* counter : {"newToday", "revToday", "lrnToday", "timeToday"})
        deck[counter] = Json::array({day, 0});
    decks[std::to_string(id)] = deck;
    return deck;
}

} // namespace

// The deck and its options group share one id, the current time in milliseconds. The parent is
// given by its full name: "A" and "B" make "A::B".
Result DecksService::createDecks(const QString& name, const QString& parentName)
{
    const QString shortName = cleanName(name);
    if (blank(shortName)) return Result::error(QStringLiteral("最少1个有效字符"));
    const QString fullName = parentName.isEmpty() ? shortName : parentName + kDeckSeparator + shortName;
    auto day = m_owner.ensureDayOfCycle();
    if (!day) return Result::error(day.error().message);

    const QString kDuplicate = QStringLiteral("已经存在同名记忆库");
    Json created;
    auto written = m_owner.modify({QStringLiteral("decks"), QStringLiteral("dconf")},
                                  [&](ColDocuments& docs) -> Expected<void> {
                                      Json& decks = docs.doc(QStringLiteral("decks"));
                                      Json& dconf = docs.doc(QStringLiteral("dconf"));
                                      // Asked inside the lambda, on the same documents the entry
                                      // is added to, so no deck can appear between the check and
                                      // the change.
                                      if (nameTaken(decks, fullName)) return Error{1, kDuplicate};
                                      // Two decks made within one millisecond (or a clock set back) must not
                                      // share an id: the later one would overwrite the earlier deck.
                                      qint64 t = m_owner.clock().nowMilliseconds();
                                      // The id has to be free in both documents: if the
                                      // millisecond ends in 500 and a deck has it while a group
                                      // has 501, the new deck takes 502.
                                      while (decks.contains(std::to_string(t)) || dconf.contains(std::to_string(t)))
                                          ++t;
                                      created = addDeckEntry(decks, dconf, fullName, shortName, t, t, *day, t / 1000);
                                      return success();
                                  },
                                  {.structural = true});
    if (!written && written.error().message != kDuplicate) qCWarning(lcDb) << "createDecks:" << written.error().message;
    // A duplicate is recognised by its message text, so it reaches the user as it is, while other
    // failures are logged and shown as a general error.
    if (!written)
        return Result::error(written.error().message == kDuplicate ? kDuplicate : QStringLiteral("数据错误了"));
    qCDebug(lcDb) << "updateResult:" << written->changedRows;
    if (written->changedRows != 1) return Result::error(QStringLiteral("数据错误了"));
    return Result::success(toVariantMap(created));
}

// Creates all the decks in one write or none: the first refused name ends the lambda with an
// error. The names are full ones, and a missing parent level is not created.
Expected<QList<Json>> DecksService::createDeckBatch(const QStringList& fullNames, IdAllocator& ids)
{
    if (fullNames.isEmpty()) return QList<Json>();
    auto day = m_owner.ensureDayOfCycle();
    if (!day) return day.error();
    // Refusals are told apart from failures of the write by their code.
    constexpr int kNameRefused = 4301;
    QList<Json> created;
    auto written = m_owner.modify(
        {QStringLiteral("decks"), QStringLiteral("dconf")},
        [&](ColDocuments& docs) -> Expected<void> {
            Json& decks = docs.doc(QStringLiteral("decks"));
            Json& dconf = docs.doc(QStringLiteral("dconf"));
            // Collecting the names once spares a walk of all entries per new deck. Names accepted
            // earlier in the batch join the set, so a list that repeats a name is refused.
            QSet<QString> taken;
            for (const auto& [key, entry] : decks.items())
                taken.insert(nameOf(entry));
            const qint64 seconds = m_owner.clock().nowMilliseconds() / 1000;
            for (const QString& name : fullNames) {
                const QString fullName = cleanName(name);
                if (blank(fullName)) return Error{kNameRefused, QStringLiteral("最少1个有效字符")};
                if (taken.contains(fullName)) return Error{kNameRefused, QStringLiteral("已经存在同名记忆库")};
                taken.insert(fullName);
                const qint64 id = ids.nextDeckId(decks);
                const qint64 groupId = ids.nextDconfId(dconf);
                created.append(addDeckEntry(decks, dconf, fullName, fullName, id, groupId, *day, seconds));
            }
            return success();
        },
        {.structural = true});
    if (!written) {
        // The inner code stays private: callers see code 1 either way, and just the text of a
        // refusal is passed on.
        if (written.error().code == kNameRefused) return Error{1, written.error().message};
        qCWarning(lcDb) << "createDeckBatch:" << written.error().message;
        return Error{1, QStringLiteral("数据错误了")};
    }
    if (written->changedRows != 1) return Error{1, QStringLiteral("数据错误了")};
    return created;
}

Result DecksService::renamedecks(const QString& oldFullName, const QString& newName)
{
    const QString shortName = cleanName(newName);
    if (blank(shortName)) return Result::error(QStringLiteral("最少1个字符"));
    QStringList levels = oldFullName.split(kDeckSeparator);
    // split gives at least one element even for an empty text, so last() has something to replace.
    // Renaming "A::B" to "C" gives "A::C".
    levels.last() = shortName;
    const QString newFullName = levels.join(kDeckSeparator);

    const QString kDuplicate = QStringLiteral("有同名记忆库了");
    auto written = m_owner.modify({QStringLiteral("decks")},
                                  [&](ColDocuments& docs) -> Expected<void> {
                                      Json& decks = docs.doc(QStringLiteral("decks"));
                                      if (nameTaken(decks, newFullName)) return Error{1, kDuplicate};
                                      const qint64 seconds = m_owner.clock().nowMilliseconds() / 1000;
                                      for (auto& [key, entry] : decks.items()) {
                                          const QString name = nameOf(entry);
                                          if (!DeckNameOrder::inSubtree(name, oldFullName)) continue;
                                          // The part after the old name is carried over: with
                                          // "A::B" becoming "A::C", "A::B::D" turns into
                                          // "A::C::D". Ids and conf stay, so cards and options
                                          // groups need no change.
                                          entry["name"] = (newFullName + name.mid(oldFullName.size())).toStdString();
                                          entry["mod"] = seconds;
                                      }
                                      return success();
                                  },
                                  {.structural = true});
    if (!written && written.error().message != kDuplicate) qCWarning(lcDb) << "renamedecks:" << written.error().message;
    if (!written) return Result::error(written.error().message == kDuplicate ? kDuplicate : QStringLiteral("数据出错"));
    qCDebug(lcDb) << "reNameDeckupdateResult:" << written->changedRows;
    return written->changedRows == 1 ? Result::success() : Result::error(QStringLiteral("数据出错"));
}

// Removes the deck, everything below it and their cards, review log rows and notes. One
// transaction surrounds the modify call, so the decks document and the tables change together or
// not at all.
Result DecksService::deletedecks(const QString& fullName)
{
    Notices& notices = Notices::current();
    notices.progress(translated("删除记忆库", "progress of a deck being deleted"), 0.0);
    DbService& db = m_owner.db();
    auto done = db.transaction([&](Transaction& tx) -> Expected<ColRowOwner::Modified> {
        return m_owner.modify(
            {QStringLiteral("decks")},
            [&](ColDocuments& docs) -> Expected<void> {
                Json& decks = docs.doc(QStringLiteral("decks"));
                QList<qint64> ids;
                // The remaining entries are gathered in a new object, because erasing from the
                // document while walking it would upset the iteration.
                Json kept = Json::object();
                for (const auto& [key, entry] : decks.items()) {
                    if (DeckNameOrder::inSubtree(nameOf(entry), fullName))
                        ids.append(idOf(entry));
                    else
                        kept[key] = entry;
                }
                decks = std::move(kept);
                const QString in = joinIds(ids);
                // Notes go only when none of their cards lives outside the removed decks.
                const QString statements[] = {
                    QStringLiteral("DELETE FROM notes WHERE id IN (SELECT nid FROM cards WHERE did IN (%1)) AND NOT "
                                   "EXISTS (SELECT 1 FROM cards c WHERE c.nid = notes.id AND c.did NOT IN (%1))")
                        .arg(in),
                    QStringLiteral("DELETE FROM revlog WHERE cid IN (SELECT id FROM cards WHERE did IN (%1))").arg(in),
                    QStringLiteral("DELETE FROM cards WHERE did IN (%1)").arg(in),
                };
                // The order matters: the notes and revlog statements find their rows through
                // cards, so the cards must go last. Deleted first, they would leave both
                // statements with nothing to match.
                for (const QString& sql : statements) {
                    auto deleted = tx->rawDelete(sql);
                    if (!deleted) return deleted.error();
                    qCDebug(lcDb) << "deleteResult:" << *deleted;
                }
                return success();
            },
            {.structural = true});
    });
    // Dismissed before the result is looked at, so the progress notice goes away on failure too.
    notices.dismiss();
    if (!done) {
        qCWarning(lcDb) << "deleteFileerrr:" << done.error().message;
        (void)m_owner.reload(); // the owner cached a row that the rollback undid
        return Result::error(QStringLiteral("数据出错"));
    }
    qCDebug(lcDb) << "reNameDeckupdateResult:" << done->changedRows;
    return done->changedRows == 1 ? Result::success() : Result::error(QStringLiteral("数据出错"));
}
