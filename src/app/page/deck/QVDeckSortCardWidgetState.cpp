/*
 * Keeps the cards of one deck in memory in their shown order and writes that order to the database
 * as positions. Choosing a base order reads the cards again in that order and then stores it; a
 * drop moves one entry and stores the result without a new read. Both end in sortCardList, which
 * takes the ids in entry order.
 */
#include "QVDeckSortCardWidgetState.h"

#include "App.h"
#include "common/Log.h"
#include "service/ColRowOwner.h"
#include "service/CustomCardOrder.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"

#include <algorithm>

QVDeckSortCardWidgetState::QVDeckSortCardWidgetState(Row card, QObject* parent)
    : QObject(parent), m_card(std::move(card))
{
}

QList<qint64> QVDeckSortCardWidgetState::cardIds() const
{
    QList<qint64> ids;
    for (const Entry& entry : m_entries)
        ids.append(entry.card.value(QStringLiteral("id")).toLongLong());
    return ids;
}

// An index in this list is the value of baseOrder, so the labels must match the cases in
// getCardList; index 0 falls to its default branch, the custom order.
QStringList QVDeckSortCardWidgetState::baseOrderLabels()
{
    return {QStringLiteral("当前排序"), QStringLiteral("按创建时间排序"), QStringLiteral("字段编号排序"),
            QStringLiteral("按卡片修改时间排序"), QStringLiteral("按笔记修改时间排序")};
}

// Fills the entries in the current base order and, if rewrite is set, makes that order the stored
// one. Without a database it returns with the entries untouched and emits nothing.
void QVDeckSortCardWidgetState::getCardList(bool rewrite)
{
    DbService* db = App::app().db();
    if (!db) return;
    const qint64 deckId = m_card.value(QStringLiteral("did")).toLongLong();
    if (ColRowOwner* owner = App::app().colRowOwner()) {
        // Read fresh: the deck may have been renamed since the cache was filled.
        (void)owner->reload();
        // The decks document is keyed by the id as text. If the document or the key is missing,
        // deckName keeps its former value.
        if (auto decks = owner->cachedDocument(QStringLiteral("decks"))) {
            const std::string key = std::to_string(deckId);
            if ((*decks)->contains(key)) deckName = DeckEntries::nameOf((**decks)[key]);
        }
    }
    m_entries.clear();
    // Goes into the SQL text as it stands, since a sort direction cannot be bound as an argument.
    // sortOrder must therefore hold an SQL direction word.
    const QString dir = QLatin1Char(' ') + sortOrder;
    // Selects cards.* so that the joined reads give card rows like the plain ones. The inner join
    // leaves out cards whose note does not exist.
    const QString joined = QStringLiteral("SELECT cards.* FROM notes INNER JOIN cards ON cards.nid = notes.id "
                                          "WHERE did = ? ORDER BY ");
    const auto read = [&]() -> Expected<RowList> {
        switch (baseOrder) {
        case 1:
            return db->query(
                QStringLiteral("cards"),
                {.where = QStringLiteral("did = ?"), .whereArgs = {deckId}, .orderBy = QStringLiteral("id") + dir});
        case 2:
            return db->rawQuery(joined + QStringLiteral("notes.sfld") + dir, {deckId});
        case 3:
            return db->query(
                QStringLiteral("cards"),
                {.where = QStringLiteral("did = ?"), .whereArgs = {deckId}, .orderBy = QStringLiteral("mod") + dir});
        case 4:
            return db->rawQuery(joined + QStringLiteral("notes.mod") + dir, {deckId});
        default:
            return db->query(QStringLiteral("cards"), {.where = QStringLiteral("did = ?"),
                                                       .whereArgs = {deckId},
                                                       .orderBy = CustomCardOrder::sortKey() + dir});
        }
    };
    const Expected<RowList> rows = read();
    if (!rows) qCWarning(lcApp) << "ordering page: cards not read:" << rows.error().message;
    // A failed read counts as no rows, so the page is emptied and still redrawn.
    for (const Row& card : rows.valueOr(RowList())) {
        auto note = db->queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"),
                                 {.whereArgs = {card.value(QStringLiteral("nid")).toLongLong()}});
        // A note that is missing or could not be read is stored as nullopt, and the card keeps its
        // place.
        m_entries.append({card, note ? *note : std::nullopt});
    }
    Q_EMIT changed();
    if (rewrite) (void)sortCardList();
}

// Emits changed twice: at once with the old entries, then from getCardList with the new ones. The
// true argument replaces the stored positions, including those set by hand.
void QVDeckSortCardWidgetState::chooseBase(int index)
{
    if (index < 0 || index >= baseOrderLabels().size()) return;
    baseOrder = index;
    Q_EMIT changed();
    getCardList(true);
}

// Turns an insertion gap into the index after the move. Taking the entry out shifts the later gaps
// down by one: with 5 entries, moving 1 to gap 3 lands at 2, while moving 3 to gap 1 lands at 1.
// Gap 5, the end, gives 4.
int QVDeckSortCardWidgetState::landingIndex(int oldIndex, int dropIndex, int count)
{
    const int landing = dropIndex > oldIndex ? dropIndex - 1 : dropIndex;
    return std::clamp(landing, 0, std::max(0, count - 1));
}

// A row dropped on its own place is handled like any other: from 1, gaps 1 and 2 both land at 1,
// and the positions are still written.
void QVDeckSortCardWidgetState::drop(int oldIndex, int dropIndex)
{
    if (oldIndex < 0 || oldIndex >= m_entries.size() || dropIndex < 0) return;
    const int landing = landingIndex(oldIndex, dropIndex, int(m_entries.size()));
    m_entries.move(oldIndex, landing);
    (void)sortCardList();
    Q_EMIT changed();
}

// Returns 0 without a database. A failure is logged here as well as returned, because the callers
// in this class discard the result; the entries keep their new order even then.
Expected<qint64> QVDeckSortCardWidgetState::sortCardList()
{
    DbService* db = App::app().db();
    if (!db) return qint64(0);
    // Written at once in one transaction, so a later pass always follows an earlier one whole and
    // the positions left are those of the last drop.
    auto written = CustomCardOrder::writePositions(*db, App::app().clock(), cardIds());
    if (!written) qCWarning(lcApp) << "ordering page: positions not written:" << written.error().message;
    return written;
}
