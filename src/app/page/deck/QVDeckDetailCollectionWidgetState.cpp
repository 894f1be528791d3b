/*
 * Collects the ids of a deck's subtree, reads the favourite cards among them and puts these into a
 * row list that stays the same object across loads.
 */
#include "QVDeckDetailCollectionWidgetState.h"

#include "App.h"
#include "common/Log.h"
#include "service/DeckEntries.h"
#include "service/DeckPageService.h"
#include "service/DecksService.h"
#include "study/CardRowList.h"

QVDeckDetailCollectionWidgetState::QVDeckDetailCollectionWidgetState(Json deckMap, QObject* parent)
    : QObject(parent), m_deckMap(std::move(deckMap)), m_cards(new CardRowList({}, this))
{
}

void QVDeckDetailCollectionWidgetState::loadData()
{
    ColRowOwner* owner = App::exists() ? App::app().colRowOwner() : nullptr;
    if (!owner) return;
    auto ids = DecksService(*owner).getChildrenId(DeckEntries::idOf(m_deckMap));
    if (!ids) {
        qCWarning(lcDb) << "favourites: no subtree:" << ids.error().message;
        return;
    }
    auto rows = DeckPageService(*owner).favouriteCards(*ids);
    if (!rows) {
        qCWarning(lcDb) << "favourites:" << rows.error().message;
        return;
    }
    // Reached after both reads have succeeded. Flag and rows are in place before changed() goes
    // out, because the tab reads the new size in its handler.
    m_loaded = true;
    m_cards->setRows(std::move(*rows));
    Q_EMIT changed();
}
