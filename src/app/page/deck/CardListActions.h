#pragma once

#include "common/Json.h"
#include "common/Result.h"
#include "common/Row.h"

#include <QList>
#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

// The selection and the card operations of a card list that offers the card menu and the batch bar
// (the directory tab, the sub-deck card sheet). Every operation goes through CardOperations; those
// that change rows end with the host's reload.
class CardListActions : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // Reads the list again; started, not awaited.
        std::function<void()> reload;
        // Every card id the list holds, hidden sections included, in list order.
        std::function<QList<qint64>()> listedIds;
    };

    explicit CardListActions(Hooks hooks, QObject* parent = nullptr);

    bool isSelecting = false;
    // Each id at most once, in the order chosen.
    QList<qint64> selectedCardIds;
    // The select-all switch; only a tap on it changes it.
    bool isAllSelected = false;
    // Where a card was last long-pressed, in global coordinates.
    std::optional<QPoint> pressPosition;

    // A tap in selection mode: the card joins the selection or leaves it.
    void tapCard(qint64 cardId);
    // The menu's select entry; `clearFirst` empties the selection before the switch (the list cells).
    void toggleSelecting(bool clearFirst = false);
    void toggleSelectAll();

    // One card, whatever is selected; the flag and the favourite end the selection mode.
    void setFlag(qint64 cardId, int flag);
    void toggleFavourite(const Row& card);
    // The selection stays; "删除成功" only when the card was there.
    void deleteCard(qint64 cardId);

    // The bar. Each needs a selection ("请选择要操作的卡片" and nothing written without one); a finished
    // one shows "操作成功" when it changed a row, empties the selection, leaves selection mode and reloads.
    void batchFlag(int flag);
    void batchMove(const Json& deck);
    void batchSuspend();
    void batchResume();
    void batchSetNew();
    void batchDelete();
    void batchCopy();
    void batchChangeNoteType(const Json& noteType);

    // The card's own deck entry, read fresh; none when the deck is gone.
    static std::optional<Json> deckOfCard(const Row& card);
    static QList<Json> allDecks();
    static qint64 firstNoteTypeId();

Q_SIGNALS:
    // Redraw.
    void changed();

private:
    bool hasSelection();
    void finishBatch(const Result& done);
    void finishSingle(const Result& done);

    Hooks m_hooks;
};
