/*
 * Reads today's cards of each listed deck into m_deckModels and then serves tab changes from
 * memory. loadBase starts a chain of loadNext calls; the last one goes through loadData to
 * showData, which rebuilds m_shown and emits changed. The tab selectors join at loadData, so a tab
 * change reads no deck again. Because each rebuild starts from m_deckModels, a row removed from
 * m_shown has to be taken out there too.
 */
#include "QVTodayStudyListWidgetState.h"

#include "App.h"
#include "ShownText.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/Timers.h"
#include "service/ColRowOwner.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"

QVTodayStudyListWidgetState::QVTodayStudyListWidgetState(QList<Json> deckList, QObject* parent)
    : QObject(parent), m_deckList(std::move(deckList))
{
    // A card deleted in the review browser must not come back with the next filter.
    connect(&m_shown, &CardRowList::rowRemoved, this, [this](int, qint64 cardId) { forgetCard(cardId); });
}

QVTodayStudyListWidgetState::~QVTodayStudyListWidgetState()
{
    // A page closed during its load takes its notice with it.
    if (m_loading) Notices::current().dismissLoading();
}

void QVTodayStudyListWidgetState::loadBase()
{
    m_loading = true;
    Notices::current().loadingStatus(t(this, "加载中"));
    // One deck per turn of the event loop, so the notice is drawn and the window stays live.
    App::app().timers().singleShot(0, this, [this] { loadNext(0); });
}

void QVTodayStudyListWidgetState::loadNext(qsizetype index)
{
    // The owner is fetched anew on each turn: if it is gone, the chain ends early with the decks
    // read so far.
    ColRowOwner* owner = App::app().colRowOwner();
    if (owner && index < m_deckList.size()) {
        auto model = DecksService(*owner).todayDeckInfoMap(m_deckList.at(index));
        if (model)
            m_deckModels.append(std::move(*model));
        else
            qCWarning(lcApp) << "today's cards not read:" << DeckEntries::nameOf(m_deckList.at(index))
                             << model.error().message;
        // A deck that could not be read is passed over. With 3 decks, indexes 0 to 2 are read and
        // the call with 3 finishes the load.
        App::app().timers().singleShot(0, this, [this, index] { loadNext(index + 1); });
        return;
    }
    m_loading = false;
    Notices::current().dismissLoading();
    loadData();
}

void QVTodayStudyListWidgetState::loadData()
{
    if (m_deckTab > 0 && m_deckTab <= m_deckList.size()) m_deckName = DeckEntries::nameOf(m_deckList.at(m_deckTab - 1));
    showData();
}

void QVTodayStudyListWidgetState::showData()
{
    RowList rows;
    for (const DecksModel& model : std::as_const(m_deckModels)) {
        // Models are matched by name, not by tab index, because an unread deck leaves m_deckModels
        // shorter than m_deckList.
        if (m_deckTab != 0 && DeckEntries::nameOf(model.deckMap) != m_deckName) continue;
        if (m_kindTab == AllKinds || m_kindTab == NewCards) rows += model.todayNwCardList;
        if (m_kindTab == AllKinds || m_kindTab == ReviewCards) rows += model.todayRevCardList;
        if (m_kindTab == AllKinds || m_kindTab == LearningCards) rows += model.todayLearningList;
    }
    m_shown.setRows(std::move(rows));
    Q_EMIT changed();
}

void QVTodayStudyListWidgetState::selectDeckTab(int tab)
{
    // The size itself is a valid tab, as 0 means all: 3 decks allow 0 to 3.
    if (tab < 0 || tab > m_deckList.size()) return;
    m_deckTab = tab;
    loadData();
}

void QVTodayStudyListWidgetState::selectKindTab(int kind)
{
    if (kind < AllKinds || kind > LearningCards) return;
    m_kindTab = kind;
    loadData();
}

void QVTodayStudyListWidgetState::forgetCard(qint64 cardId)
{
    auto drop = [cardId](RowList& list) {
        list.removeIf([cardId](const Row& row) { return row.value(QStringLiteral("id")).toLongLong() == cardId; });
    };
    for (DecksModel& model : m_deckModels) {
        drop(model.todayNwCardList);
        drop(model.todayRevCardList);
        drop(model.todayLearningList);
    }
}
