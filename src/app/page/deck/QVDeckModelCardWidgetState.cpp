/*
 * Reads the cards of a deck and the decks below it into a row list shared with the sheet. Card
 * actions ask for a new read or for the listed ids through two callbacks, and their own changed
 * signal is passed on as this object's. The first read happens in the constructor.
 */
#include "QVDeckModelCardWidgetState.h"

#include "App.h"
#include "common/Log.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"
#include "study/CardRowList.h"

QVDeckModelCardWidgetState::QVDeckModelCardWidgetState(Json deckMap, QObject* parent)
    : QObject(parent), m_deckMap(std::move(deckMap)), m_rows(new CardRowList({}, this))
{
    // The row list is made in the initializer list, so it exists before these callbacks can be
    // called.
    m_actions = new CardListActions({.reload = [this] { loadDecks(); },
                                     .listedIds =
                                         [this] {
                                             QList<qint64> ids;
                                             for (const Row& row : m_rows->rows())
                                                 ids.append(row.value(QStringLiteral("id")).toLongLong());
                                             return ids;
                                         }},
                                    this);
    connect(m_actions, &CardListActions::changed, this, &QVDeckModelCardWidgetState::changed);
    loadDecks();
}

// Without a database or collection owner it returns early, keeping the old rows and emitting
// nothing. Past that point the rows are always replaced: no ids or a failed query leaves an empty
// list, and changed is still emitted.
void QVDeckModelCardWidgetState::loadDecks()
{
    DbService* db = App::app().db();
    ColRowOwner* owner = App::app().colRowOwner();
    if (!db || !owner) return;
    RowList rows;
    // Read fresh: a deck made or moved since the cache was filled still lists its cards.
    (void)owner->reload();
    auto ids = DecksService(*owner).getChildrenIdsString(DeckEntries::idOf(m_deckMap));
    // The id list is the service's own, integers joined by ",".
    if (ids && !ids->isEmpty()) {
        auto read = db->query(QStringLiteral("cards"), {.where = QStringLiteral("did IN (%1)").arg(*ids)});
        if (read)
            rows = std::move(*read);
        else
            qCWarning(lcApp) << "deck card sheet: cards not read:" << read.error().message;
    }
    m_rows->setRows(std::move(rows));
    Q_EMIT changed();
}

void QVDeckModelCardWidgetState::toggleLayout()
{
    isListMode = !isListMode;
    Q_EMIT changed();
}
