#pragma once

#include "common/Json.h"
#include "common/Result.h"
#include "common/Row.h"
#include "service/DeckPageService.h"
#include "service/DecksModel.h"
#include "service/DecksService.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>

#include <algorithm>
#include <functional>
#include <optional>

class CardRowList;
class ColRowOwner;

// The data and operations of a deck page: the deck's model for today, the page's own lists, the chosen
// list, the selection and the add-card button's place. Loads that overlap are numbered, and only the
// newest may replace what the page shows.
class QVDeckDetailWidgetState : public QObject
{
    Q_OBJECT
public:
    // Filter chips 0 to 3 switch the card list; 4 to 6 open other pages.
    enum Chip { TodayChip = 0, HardChip = 1, RecordChip = 2, AddedChip = 3 };
    enum class StudyButton { Study, Increase, NothingToAdd };

    static constexpr int kRefreshDelayMs = 500;
    static constexpr int kPullTailMs = 1300;

    explicit QVDeckDetailWidgetState(Json deckMap, QObject* parent = nullptr);

    // The entry the page was opened with; the top bar keeps its name.
    const Json& deckMap() const { return m_deckMap; }
    const std::optional<DecksModel>& decksModel() const { return m_model; }
    CardRowList& cardList() const { return *m_cardList; }
    const DeckPageLists& lists() const { return m_lists; }

    int menuIndex = 0;
    int todayCardTypeIndex = TodayChip;
    bool isListLayout = false;
    bool isSelecting = false;
    QList<qint64> selectedIds;
    // The select-all switch; only a tap on it changes it.
    bool isAllSelected = false;
    std::optional<QPointF> longPressPosition;
    // Where the add-card button stands; none until the page first lays it out.
    std::optional<QPointF> addButtonPosition;
    // Called with the model at once on "refresh and notify" and again when each refresh ends (the
    // directory tab's hook, when the tab has set one).
    std::function<void(const DecksModel&)> notifyDirectory;

    // The deck's cover value and colour label (0 none, 1 to 7), as the home list shows them; read by
    // getSetMap at the start of every redraw.
    QString cover;
    int colorIndex = 0;
    void getSetMap();

    QString leftDeckName() const;
    // The name the header shows: the last part of the model's entry, fresher than the top bar's.
    QString headerName() const;

    // First load, at once: the model from the entry the page was given, then today's lists.
    void initDeckInfo();
    // Re-reads the row and the deck, waits, reloads the model and the lists and re-selects the list.
    // A deck that is gone leaves the page as it was.
    void refreshDeck();
    // refreshDeck, and the directory tab hears the current model at once.
    void refreshAndNotify();
    // The pull to refresh: about 1.8 s whatever the refresh does; `done` closes the indicator.
    void pullToRefresh(std::function<void()> done);

    // Chips 0 to 3: the lists of the last load, nothing read.
    void selectChip(int index);
    StudyButton studyButton() const;
    QString studyButtonText() const;
    // The temporary increase; a refusal is shown.
    Result increaseToday(const QString& newCards, const QString& reviewCards);
    RowList randomPractice();

    // A tap on the card at `index`: in selection mode it toggles the card and returns false; otherwise
    // true (the host opens the review browser).
    bool tapCard(int index);
    void toggleSelecting();
    void setFlag(qint64 cardId, int flag);
    void toggleFavourite(const Row& card);
    void deleteCard(qint64 cardId);
    // The batch bar. Each operation needs a selection; it ends by clearing the selection, leaving
    // selection mode and starting a refresh, with "操作成功" only when it changed a row.
    void toggleSelectAll();
    void batchFlag(int flag);
    void batchMove(const Json& deck);
    void batchSuspend();
    void batchResume();
    void batchSetNew();
    void batchDelete();
    void batchCopy();
    void batchChangeNoteType(const Json& noteType);
    // What the pickers of the bar offer: every deck of the collection, and the first note type's id.
    QList<Json> allDecks() const;
    qint64 firstNoteTypeId() const;

    // The card's own deck, read fresh; none when it is gone.
    std::optional<Json> deckOfCard(const Row& card);

    Result renameDeck(const QString& newName);
    Result createSubDeck(const QString& name);
    // After the options page wrote a change.
    void optionsChanged();

    // The add-card button's place inside a page of `page` size, put at its default place when unset
    // and moved back inside when the page shrank.
    QPointF addButtonPlace(QSizeF page, QSizeF button);
    void dragAddButton(QPointF delta, QSizeF page, QSizeF button);

Q_SIGNALS:
    // Redraw.
    void changed();

private:
    std::optional<Json> freshDeckEntry(qint64 deckId);
    void loadLists();
    void selectList();
    void clearSelection();
    bool hasSelection();
    void finishBatch(const Result& done);

    Json m_deckMap;
    ColRowOwner& m_owner;
    DecksService m_decks;
    DeckPageService m_page;
    std::optional<DecksModel> m_model;
    DeckPageLists m_lists;
    CardRowList* m_cardList;
    quint64 m_generation = 0;
};
