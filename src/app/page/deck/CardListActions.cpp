/*
 * Keeps the selection of a card list and runs card operations on one card or on the selected ones.
 * A batch method first asks hasSelection(), then hands its result to finishBatch(); setFlag() and
 * toggleFavourite() end in finishSingle(), which takes the selection down as well. The finishing
 * steps show a message, call the host's reload hook and emit changed. The static functions at the
 * end read decks and note types for the menus and pickers.
 */
#include "CardListActions.h"

#include "App.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "study/CardOperations.h"

namespace {

// Built anew for each operation from the application's current database, which must be open
// because the pointer is dereferenced here.
CardOperations cardListOperations()
{
    return CardOperations(*App::app().db(), &App::app().clock());
}

} // namespace

CardListActions::CardListActions(Hooks hooks, QObject* parent) : QObject(parent), m_hooks(std::move(hooks)) {}

void CardListActions::tapCard(qint64 cardId)
{
    if (!selectedCardIds.removeOne(cardId)) selectedCardIds.append(cardId);
    Q_EMIT changed();
}

void CardListActions::toggleSelecting(bool clearFirst)
{
    if (clearFirst) selectedCardIds.clear();
    isSelecting = !isSelecting;
    Q_EMIT changed();
}

void CardListActions::toggleSelectAll()
{
    // The branch follows the switch, not the selection: with every card picked by hand the switch
    // is still off, and this call turns it on. Switching off also drops the cards picked one by
    // one.
    if (isAllSelected) {
        isAllSelected = false;
        selectedCardIds.clear();
    } else {
        isAllSelected = true;
        const QList<qint64> ids = m_hooks.listedIds ? m_hooks.listedIds() : QList<qint64>();
        // Cards already chosen keep their place: with 3 selected and 1, 2, 3 listed, the selection
        // becomes 3, 1, 2.
        for (qint64 id : ids)
            if (!selectedCardIds.contains(id)) selectedCardIds.append(id);
    }
    Q_EMIT changed();
}

// Unlike finishBatch(), a failure also ends selection mode and reloads. A successful result that
// changed no row shows no message at all.
void CardListActions::finishSingle(const Result& done)
{
    if (CardOperations::changedAny(done))
        App::app().toast(App::changeLangeString(this, QStringLiteral("操作成功")));
    else if (!done.ok())
        App::app().toast(done.message());
    selectedCardIds.clear();
    isSelecting = false;
    if (m_hooks.reload) m_hooks.reload();
    Q_EMIT changed();
}

void CardListActions::setFlag(qint64 cardId, int flag)
{
    finishSingle(cardListOperations().setFlag({cardId}, flag));
}

void CardListActions::toggleFavourite(const Row& card)
{
    const qint64 cardId = card.value(QStringLiteral("id")).toLongLong();
    const qint64 noteId = card.value(QStringLiteral("nid")).toLongLong();
    // The tags are read from the database rather than from the row passed in, which may be older,
    // so the toggle starts from the stored mark.
    auto note = App::app().db()->queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"), {.whereArgs = {noteId}});
    // A card without its note has nothing to mark.
    if (!note || !note->has_value()) return;
    const bool marked =
        CardOperations::hasTag((*note)->value(QStringLiteral("tags")).toString(), QStringLiteral("marked"));
    finishSingle(cardListOperations().setFavourite(cardId, noteId, !marked));
}

void CardListActions::deleteCard(qint64 cardId)
{
    const Result done = cardListOperations().deleteCards({cardId});
    if (CardOperations::changedAny(done))
        App::app().toast(App::changeLangeString(this, QStringLiteral("删除成功")));
    else if (!done.ok())
        App::app().toast(done.message());
    // Runs after a failed delete too, so the list shows what the database holds.
    if (m_hooks.reload) m_hooks.reload();
    Q_EMIT changed();
}

bool CardListActions::hasSelection()
{
    if (!selectedCardIds.isEmpty()) return true;
    App::app().toast(App::changeLangeString(this, QStringLiteral("请选择要操作的卡片")));
    return false;
}

void CardListActions::finishBatch(const Result& done)
{
    // A failed write rolled back: the selection stays for another try.
    if (!done.ok()) {
        App::app().toast(done.message());
        return;
    }
    if (CardOperations::changedAny(done)) App::app().toast(App::changeLangeString(this, QStringLiteral("操作成功")));
    // Emptied before the reload and the signal, so both find the list already out of selection
    // mode.
    selectedCardIds.clear();
    isSelecting = false;
    if (m_hooks.reload) m_hooks.reload();
    Q_EMIT changed();
}

void CardListActions::batchFlag(int flag)
{
    if (!hasSelection()) return;
    finishBatch(cardListOperations().setFlag(selectedCardIds, flag));
}

void CardListActions::batchMove(const Json& deck)
{
    if (!hasSelection()) return;
    const qint64 deckId = DeckEntries::idOf(deck);
    // No usable deck id: nothing is written, no message is shown, and the selection stays as it
    // was.
    if (deckId <= 0) return;
    finishBatch(cardListOperations().moveCards(selectedCardIds, deckId));
}

void CardListActions::batchSuspend()
{
    if (!hasSelection()) return;
    finishBatch(cardListOperations().suspend(selectedCardIds));
}

void CardListActions::batchResume()
{
    if (!hasSelection()) return;
    finishBatch(cardListOperations().resume(selectedCardIds));
}

void CardListActions::batchSetNew()
{
    if (!hasSelection()) return;
    finishBatch(cardListOperations().setAsNew(selectedCardIds));
}

void CardListActions::batchDelete()
{
    if (!hasSelection()) return;
    finishBatch(cardListOperations().deleteCards(selectedCardIds));
}

void CardListActions::batchCopy()
{
    if (!hasSelection()) return;
    finishBatch(cardListOperations().copyCards(selectedCardIds));
}

void CardListActions::batchChangeNoteType(const Json& noteType)
{
    if (!hasSelection()) return;
    // Anything but an object with an integer "id" ends the call without a write. A missing id
    // becomes null, and an id held as text, such as "12", is refused as well.
    const Json id = noteType.is_object() ? noteType.value("id", Json()) : Json();
    if (!id.is_number_integer()) return;
    finishBatch(cardListOperations().changeNoteType(selectedCardIds, id.get<qint64>()));
}

// Reloads the owner's data before looking, so a deck renamed or deleted meanwhile is seen as it is
// now. None is returned when there is no owner, the reload fails, the document is missing or the
// deck's entry is not an object.
std::optional<Json> CardListActions::deckOfCard(const Row& card)
{
    ColRowOwner* owner = App::app().colRowOwner();
    if (!owner || !owner->reload()) return std::nullopt;
    auto decks = owner->cachedDocument(QStringLiteral("decks"));
    if (!decks) return std::nullopt;
    // The decks document is keyed by the id as decimal text: a did of 42 looks up "42".
    const std::string key = std::to_string(card.value(QStringLiteral("did")).toLongLong());
    if (!(*decks)->contains(key) || !(**decks)[key].is_object()) return std::nullopt;
    return (**decks)[key];
}

QList<Json> CardListActions::allDecks()
{
    ColRowOwner* owner = App::app().colRowOwner();
    return owner ? DeckEntries::allEntries(*owner) : QList<Json>();
}

// Gives 0 when there is no owner to ask.
qint64 CardListActions::firstNoteTypeId()
{
    ColRowOwner* owner = App::app().colRowOwner();
    return owner ? DeckEntries::firstNoteTypeId(*owner) : 0;
}
