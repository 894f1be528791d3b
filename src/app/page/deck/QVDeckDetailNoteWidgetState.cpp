/*
 * Reads the remarks of the decks listed in the model's `subIdsStr` and announces them with
 * changed().
 */
#include "QVDeckDetailNoteWidgetState.h"

#include "App.h"
#include "common/Log.h"
#include "service/DeckPageService.h"
#include "study/RemarkService.h"

QVDeckDetailNoteWidgetState::QVDeckDetailNoteWidgetState(DecksModel model, QObject* parent)
    : QObject(parent), m_model(std::move(model))
{
}

void QVDeckDetailNoteWidgetState::loadData()
{
    DbService* db = App::exists() ? App::app().db() : nullptr;
    if (!db) return;
    auto rows = RemarkService(*db).deckRemarks(DeckPageService::parseIds(m_model.subIdsStr));
    if (!rows) {
        qCWarning(lcDb) << "notes tab:" << rows.error().message;
        return;
    }
    // Set on success only, also for zero rows; a failure keeps it false and emits nothing.
    m_loaded = true;
    m_remarks = std::move(*rows);
    Q_EMIT changed();
}
