/*
 * Edits whole branches of the deck tree, which is stored as one JSON document whose entries carry
 * an id and a full path name; a branch is found by comparing names. Each operation looks its deck
 * up by id first, then changes the document through ColRowOwner, or hands creating, renaming and
 * deleting to DecksService, which works by name. Moving and copying share one planning step that
 * works out the new names and refuses before anything changes. Refusals raised here carry
 * kRefused, which decides whether a failure is logged and, for move and copy, whether its own text
 * is shown.
 */
#include "DeckMaintenance.h"

#include "CardOperations.h"
#include "common/Log.h"
#include "common/Separators.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "service/DeckNameOrder.h"
#include "service/DecksService.h"
#include "service/IdAllocator.h"

#include <QSet>

using namespace DeckEntries;

const QString DeckMaintenance::kConflict = QStringLiteral("目标记忆库下已有同名记忆库");
const QString DeckMaintenance::kIntoItself = QStringLiteral("请不要移动记忆库到自己或自己的子目录中");
const QString DeckMaintenance::kLastTopDeck = QStringLiteral("请至少保留一个记忆库");

namespace {

// The general text that stands in for failures whose own message is meant for the log.
const QString kDataError = QStringLiteral("数据出错");
// Errors whose message is the refusal to show (apart from the database's own codes).
constexpr int kRefused = 4101;

Result successWith(QVariantMap data)
{
    return Result::success(std::move(data));
}

// Searches by the id inside each entry, not by the object key, and returns the key so that the
// caller can address the entry. The first match wins; no match gives nullopt.
std::optional<std::string> keyOf(const Json& decks, qint64 id)
{
    for (const auto& [key, entry] : decks.items()) {
        if (idOf(entry) == id) return key;
    }
    return std::nullopt;
}

// Where a move or copy puts each deck of the subtree, in document order.
struct Relocation
{
    // The key finds the existing entry, the id finds its cards when copying, and newName is the
    // full path, not just the last level.
    struct Deck
    {
        std::string key;
        qint64 id = 0;
        QString newName;
    };
    std::vector<Deck> decks;
};

// The new names of the subtree under the target, refused when the target lies inside the subtree (a
// move) or when any new name is taken already.
Expected<Relocation> relocate(const Json& decks, qint64 deckId, qint64 targetDeckId, bool move)
{
    const auto deck = keyOf(decks, deckId);
    const auto target = keyOf(decks, targetDeckId);
    if (!deck || !target) return Error{kRefused, kDataError};
    const QString root = nameOf(decks.at(*deck));
    const QString targetName = nameOf(decks.at(*target));
    // Moving a deck below itself would leave the branch hanging from its own sub-deck. A copy may
    // go there, since the originals keep their names.
    if (move && DeckNameOrder::inSubtree(targetName, root)) return Error{kRefused, DeckMaintenance::kIntoItself};

    // Only the last level of the root goes along: "A::B" into "C" gives "C::B". A sub-deck
    // "A::B::D" then keeps what follows the root's four characters, "::D", and becomes "C::B::D".
    const QString top = targetName + kDeckSeparator + root.section(kDeckSeparator, -1);
    // The names of the branch itself count as taken too, so moving "A::B" into its present parent
    // "A" is refused as a conflict.
    QSet<QString> taken;
    for (const auto& [key, entry] : decks.items())
        taken.insert(nameOf(entry));
    Relocation plan;
    for (const auto& [key, entry] : decks.items()) {
        const QString name = nameOf(entry);
        if (!DeckNameOrder::inSubtree(name, root)) continue;
        const QString newName = top + name.mid(root.size());
        // A single clash refuses the whole plan, so a branch is never relocated in part.
        if (taken.contains(newName)) return Error{kRefused, DeckMaintenance::kConflict};
        plan.decks.push_back({key, idOf(entry), newName});
    }
    return plan;
}

// Reloads before taking the cached document, so lookups see what is stored now. The shared pointer
// keeps the document alive while the caller reads it.
Expected<std::shared_ptr<const Json>> freshDecks(ColRowOwner& owner)
{
    if (auto row = owner.reload(); !row) return row.error();
    return owner.cachedDocument(QStringLiteral("decks"));
}

} // namespace

DeckMaintenance::DeckMaintenance(ColRowOwner& owner, DecksService& decks) : m_owner(owner), m_decks(decks) {}

// Callers must test two layers: an error means the read failed, an empty optional that no deck has
// this id. The entry is a copy, so it does not depend on the cached document afterwards.
Expected<std::optional<Json>> DeckMaintenance::deckEntry(qint64 deckId)
{
    auto decks = freshDecks(m_owner);
    if (!decks) return decks.error();
    const auto key = keyOf(**decks, deckId);
    return key ? std::optional<Json>((*decks)->at(*key)) : std::nullopt;
}

// The deck's counters and the cards change inside one transaction, so a failure in the card update
// also undoes the counters.
Result DeckMaintenance::resetProgress(qint64 deckId)
{
    const qint64 seconds = m_owner.clock().nowMilliseconds() / 1000;
    DbService& db = m_owner.db();
    auto done = db.transaction([&](Transaction& tx) -> Expected<qint64> {
        QList<qint64> subtree;
        // The callback does two jobs: it returns the changes for the document and collects the
        // branch's deck ids for the card update below.
        auto written = m_owner.changeDeckEntries([&](const Json& decks) {
            std::vector<ColRowOwner::DeckEntryChange> changes;
            // Starting from empty keeps ids from being listed twice should the callback run again.
            subtree.clear();
            const auto key = keyOf(decks, deckId);
            if (!key) return changes;
            const QString root = nameOf(decks.at(*key));
            for (const auto& [k, entry] : decks.items()) {
                if (DeckNameOrder::inSubtree(nameOf(entry), root)) subtree.append(idOf(entry));
            }
            // Day 0 is never today, so the deck's counts of today start afresh.
            changes.push_back({*key, "newToday", Json::array({0, 0})});
            changes.push_back({*key, "revToday", Json::array({0, 0})});
            // Only the chosen deck's entry changes; sub-decks keep their counters and mod although
            // their cards are reset below.
            changes.push_back({*key, "mod", seconds});
            return changes;
        });
        if (!written) return written.error();
        // An empty list means the callback did not find the deck, so this becomes an error instead
        // of a success with 0 cards.
        if (subtree.isEmpty()) return Error{kRefused, kDataError};
        // There is no test for progress, so cards that are already new are written too and get the
        // new mod.
        return tx->rawUpdate(QStringLiteral("UPDATE cards SET type = 0, queue = 0, factor = 0, ivl = 0, due = 0, "
                                            "odue = 0, lapses = 0, reps = 0, mod = %1 WHERE did IN (%2)")
                                 .arg(seconds)
                                 .arg(joinIds(subtree)));
    });
    if (!done) {
        qCWarning(lcDb) << "deck reset failed:" << done.error().message;
        (void)m_owner.reload(); // the cache may hold counters the rollback undid
        return Result::error(kDataError);
    }
    return successWith({{QStringLiteral("changed"), *done}});
}

// The deck, its sub-decks and their cards are looked up inside the transaction that makes the
// change, so the list of cards belongs to the state being changed.
Result DeckMaintenance::changeNoteType(qint64 deckId, qint64 mid)
{
    DbService& db = m_owner.db();
    auto done = db.transaction([&](Transaction& tx) -> Expected<qint64> {
        auto deck = deckEntry(deckId);
        if (!deck) return deck.error();
        if (!deck->has_value()) return Error{kRefused, kDataError};
        auto ids = m_decks.getChildrenId(deckId);
        if (!ids) return ids.error();
        auto cards =
            tx->rawQuery(QStringLiteral("SELECT id FROM cards WHERE did IN (%1) ORDER BY id").arg(joinIds(*ids)));
        if (!cards) return cards.error();
        QList<qint64> cardIds;
        for (const Row& row : *cards)
            cardIds.append(row.value(QStringLiteral("id")).toLongLong());
        // A branch without cards is a success with 0 changed, not a failure, and so carries no
        // message.
        if (cardIds.isEmpty()) return qint64(0);
        const Result changed = CardOperations(db, &m_owner.clock()).changeNoteType(cardIds, mid);
        // The message of the card operation is dropped here, and kRefused keeps this case out of
        // the log below.
        if (!changed.ok()) return Error{kRefused, kDataError};
        return changed.data()->value(QStringLiteral("changed")).toLongLong();
    });
    if (!done) {
        if (done.error().code != kRefused) qCWarning(lcDb) << "note type change failed:" << done.error().message;
        return Result::error(kDataError);
    }
    QVariantMap data{{QStringLiteral("changed"), *done}};
    if (*done > 0) data.insert(QStringLiteral("message"), QStringLiteral("操作成功"));
    return successWith(data);
}

// A missing parent, a failed read and a refusal by the service all give the same failure text.
Result DeckMaintenance::createSubDeck(qint64 deckId, const QString& name)
{
    const QString kFailed = QStringLiteral("创建失败");
    auto deck = deckEntry(deckId);
    if (!deck || !deck->has_value()) return Result::error(kFailed);
    const Result made = m_decks.createDecks(name, nameOf(**deck));
    if (!made.ok()) return Result::error(kFailed);
    // Keeps whatever data the service returned and starts from an empty map if there was none; the
    // insert replaces any "message" already in it.
    QVariantMap data = made.data().value_or(QVariantMap());
    data.insert(QStringLiteral("message"), QStringLiteral("创建成功"));
    return successWith(data);
}

Result DeckMaintenance::rename(qint64 deckId, const QString& newName)
{
    auto deck = deckEntry(deckId);
    if (!deck || !deck->has_value()) return Result::error(kDataError);
    const Result renamed = m_decks.renamedecks(nameOf(**deck), newName);
    if (!renamed.ok()) return renamed;
    // newName is only the last level, so the full name is read back after the change. The id still
    // finds the deck, while the old name no longer would.
    auto after = deckEntry(deckId);
    if (!after || !after->has_value()) return Result::error(kDataError);
    return successWith({{QStringLiteral("name"), nameOf(**after)}});
}

Result DeckMaintenance::checkDelete(qint64 deckId)
{
    auto tops = m_decks.getAllTopDecks();
    if (!tops) return Result::error(kDataError);
    auto deck = m_decks.reDeckMap(deckId);
    if (!deck || !deck->has_value()) return Result::error(kDataError);
    const QString name = nameOf(**deck);
    // A name without a separator is a top-level deck. With only "A" and "A::B" stored, deleting
    // "A" is refused while "A::B" passes.
    if (tops->size() <= 1 && !name.contains(kDeckSeparator)) return Result::error(kLastTopDeck);
    // The name is handed on in the data because deleteDeck needs it for the service.
    return Result::success(QVariantMap{{QStringLiteral("name"), name}});
}

Result DeckMaintenance::deleteDeck(qint64 deckId)
{
    // Checked again here, since decks may have changed between the first check and the user's
    // confirmation.
    const Result check = checkDelete(deckId);
    if (!check.ok()) return check;
    return m_decks.deletedecks(check.data()->value(QStringLiteral("name")).toString());
}

// Runs the same planning as moveDeck and discards the plan; moveDeck plans again on the document
// it edits.
Result DeckMaintenance::checkMove(qint64 deckId, qint64 targetDeckId)
{
    auto decks = freshDecks(m_owner);
    if (!decks) return Result::error(kDataError);
    auto plan = relocate(**decks, deckId, targetDeckId, true);
    return plan ? Result::success() : Result::error(plan.error().message);
}

Result DeckMaintenance::checkCopy(qint64 deckId, qint64 targetDeckId)
{
    auto decks = freshDecks(m_owner);
    if (!decks) return Result::error(kDataError);
    auto plan = relocate(**decks, deckId, targetDeckId, false);
    // Errors from relocate are refusals with a text made for the user, so the message can be
    // passed on without looking at the code.
    return plan ? Result::success() : Result::error(plan.error().message);
}

Result DeckMaintenance::moveDeck(qint64 deckId, qint64 targetDeckId)
{
    const qint64 seconds = m_owner.clock().nowMilliseconds() / 1000;
    auto written = m_owner.modify({QStringLiteral("decks")},
                                  [&](ColDocuments& docs) -> Expected<void> {
                                      Json& decks = docs.doc(QStringLiteral("decks"));
                                      // Planning on the very document being edited means the names
                                      // checked are the names changed.
                                      auto plan = relocate(decks, deckId, targetDeckId, true);
                                      if (!plan) return plan.error();
                                      for (const Relocation::Deck& deck : plan->decks) {
                                          // The key and id stay as they are, so cards that refer
                                          // to the deck by id need no update.
                                          Json& entry = decks[deck.key];
                                          entry["name"] = deck.newName.toStdString();
                                          entry["mod"] = seconds;
                                      }
                                      return success();
                                  },
                                  {.structural = true});
    if (!written) {
        if (written.error().code != kRefused) qCWarning(lcDb) << "deck move failed:" << written.error().message;
        return Result::error(written.error().code == kRefused ? written.error().message : kDataError);
    }
    return successWith({{QStringLiteral("message"), QStringLiteral("移动成功，请在首页刷新查看～")}});
}

// Each source deck gets its own new entry, followed by copies of its own cards, so the branch
// keeps its shape and its division of cards.
Result DeckMaintenance::copyDeck(qint64 deckId, qint64 targetDeckId)
{
    DbService& db = m_owner.db();
    qint64 cardsMade = 0;
    qint64 decksMade = 0;
    auto written = m_owner.modify(
        {QStringLiteral("decks")},
        [&](ColDocuments& docs) -> Expected<void> {
            Json& decks = docs.doc(QStringLiteral("decks"));
            auto plan = relocate(decks, deckId, targetDeckId, false);
            if (!plan) return plan.error();
            // The plan was made before the first copy joined the document, so a copy into the deck's
            // own subtree is made once.
            IdAllocator allocate(db, &m_owner.clock());
            CardOperations cards(db, &m_owner.clock());
            for (const Relocation::Deck& deck : plan->decks) {
                // Fields other than id and name are carried over from the source entry, mod
                // included.
                Json copy = decks[deck.key];
                // The allocator is given the document with the copies added so far, so each copy
                // must be stored before the next id is requested.
                const qint64 id = allocate.nextDeckId(decks);
                copy["id"] = id;
                copy["name"] = deck.newName.toStdString();
                decks[std::to_string(id)] = std::move(copy);
                ++decksMade;

                // Uses the source deck's id, not the new one, and only the cards directly in that
                // deck; sub-decks have their own turn in the loop.
                auto rows = db.rawQuery(QStringLiteral("SELECT id FROM cards WHERE did = ? ORDER BY id"), {deck.id});
                if (!rows) return rows.error();
                QList<qint64> ids;
                for (const Row& row : *rows)
                    ids.append(row.value(QStringLiteral("id")).toLongLong());
                // A deck without cards is still copied and has been counted already.
                if (ids.isEmpty()) continue;
                const Result copied = cards.copyCards(ids, id);
                // A code other than kRefused sends this message to the log and shows the user the
                // general text.
                if (!copied.ok()) return Error{2, copied.message()};
                cardsMade += copied.data()->value(QStringLiteral("changed")).toLongLong();
            }
            return success();
        },
        {.structural = true});
    if (!written) {
        if (written.error().code != kRefused) qCWarning(lcDb) << "deck copy failed:" << written.error().message;
        (void)m_owner.reload(); // a failure after the first copy leaves nothing to cache
        return Result::error(written.error().code == kRefused ? written.error().message : kDataError);
    }
    return successWith({{QStringLiteral("decks"), decksMade},
                        {QStringLiteral("cards"), cardsMade},
                        {QStringLiteral("message"), QStringLiteral("复制成功，请在首页刷新查看～")}});
}
