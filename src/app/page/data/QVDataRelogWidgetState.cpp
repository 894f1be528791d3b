/*
 * Keeps the page states of the statistics tab in step with a deck and a period that live in App,
 * not in this object. A choice is written to App first, and rekey() then rebuilds the existing
 * pages whose key it changed. A move starts in showPage() or beginSwipe(), which make the target
 * page, and ends in settle(), which deletes the rest. Pages are made in ensurePage() and deleted
 * in discardPage(), and each sends its signal so that a view can follow.
 */
#include "QVDataRelogWidgetState.h"

#include "App.h"
#include "QVDataGraspWidgetState.h"
#include "QVDataStudyInfoWidgetState.h"
#include "QVDataStudyLineWidgetState.h"
#include "ShownText.h"
#include "StatsBarsPageState.h"
#include "common/AppState.h"
#include "common/Log.h"
#include "component/ShownDeckName.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"

namespace {

// The fixed deck part of each page's key for all decks, and its number; none for pages 3 and 6.
struct StatsPageKeyPart
{
    const char* allDecks;
    int number;
};
constexpr std::array<StatsPageKeyPart, QVDataRelogWidgetState::kPageCount> kStatsKeyParts{
    {{"01", 1}, {"12", 2}, {nullptr, 0}, {"23", 3}, {"34", 4}, {nullptr, 0}}};

} // namespace

QVDataRelogWidgetState::QVDataRelogWidgetState(StatisticsRequests* requests, ColRowOwner* owner,
                                               Preferences* preferences, QObject* parent)
    : QObject(parent), m_requests(requests), m_owner(owner), m_preferences(preferences)
{
}

void QVDataRelogWidgetState::start()
{
    Json& chosen = App::selectShowDataDeckMap();
    if (m_owner) {
        DecksService decks(*m_owner);
        if (chosen.is_object() && chosen.contains("id")) {
            // The outer result tells whether the read worked, the inner one whether the deck was
            // found. `chosen` is a reference, so the assignment below changes the application-wide
            // choice.
            const auto entry = decks.reDeckMap(chosen.value("id", qint64(0)));
            // A failed read keeps the choice; only a deck known to be gone falls back to all decks.
            if (entry.ok()) chosen = *entry ? **entry : Json::object();
        }
        if (auto top = decks.getAllTopDecks(); top.ok()) {
            m_topDecks = *top;
            Q_EMIT topDecksChanged();
        }
    } else if (!chosen.is_object()) {
        chosen = Json::object();
    }
    // Keys and page come after the lookup, as both read the choice from App. On the first call no
    // page exists yet, so this just fills the keys.
    rekey();
    Q_EMIT headerChanged();
    ensurePage(m_currentIndex);
}

QString QVDataRelogWidgetState::pageTitle(int index)
{
    static const std::array<const char*, kPageCount> titles{"学习情况", "学习行为", "掌握情况",
                                                            "学习数量", "学习时间", "记忆曲线"};
    if (index < 0 || index >= kPageCount) return QString();
    // "学习时间" also names the search filter of when cards were studied.
    return t(nullptr, titles[size_t(index)], index == 4 ? "time spent studying" : nullptr);
}

QString QVDataRelogWidgetState::pageKey(int index) const
{
    return index >= 0 && index < kPageCount ? m_keys[size_t(index)] : QString();
}

StatsPageState* QVDataRelogWidgetState::page(int index) const
{
    return index >= 0 && index < kPageCount ? m_pages[size_t(index)].data() : nullptr;
}

bool QVDataRelogWidgetState::allDecks() const
{
    const Json& chosen = App::selectShowDataDeckMap();
    return !chosen.is_object() || chosen.empty();
}

QString QVDataRelogWidgetState::deckLabel() const
{
    if (allDecks()) return t(this, "所有记忆库");
    return shownDeckName(QString::fromStdString(App::selectShowDataDeckMap().value("name", std::string())));
}

bool QVDataRelogWidgetState::isDeckMarked(const Json& deck) const
{
    if (!deck.is_object() || deck.empty()) return allDecks();
    return !allDecks() &&
           deck.value("name", std::string()) == App::selectShowDataDeckMap().value("name", std::string());
}

void QVDataRelogWidgetState::chooseDeck(const Json& deckMap)
{
    qCInfo(lcApp).noquote() << "deckMapName:" << QString::fromStdString(deckMap.value("name", std::string()));
    App::selectShowDataDeckMap() = deckMap.is_object() ? deckMap : Json::object();
    Q_EMIT headerChanged();
    rekey();
}

void QVDataRelogWidgetState::choosePeriod(int period)
{
    App::dataPeriodType() = std::clamp(period, 0, 3);
    Q_EMIT headerChanged();
    rekey();
}

void QVDataRelogWidgetState::showPage(int index)
{
    if (index < 0 || index >= kPageCount) return;
    // Runs even when `index` is already current, and does nothing if the page exists. The page
    // being left stays until settle().
    ensurePage(index);
    if (index == m_currentIndex) return;
    m_currentIndex = index;
    Q_EMIT currentIndexChanged();
}

void QVDataRelogWidgetState::beginSwipe(int neighbour)
{
    if (neighbour < 0 || neighbour >= kPageCount) return;
    ensurePage(neighbour);
}

void QVDataRelogWidgetState::settle(int index)
{
    if (index < 0 || index >= kPageCount) return;
    // Taken before the index is overwritten. After a title tap showPage() has already moved the
    // index, so no signal follows here; after a swipe from 1 to 2 the index still reads 1, and the
    // signal goes out once the other pages are gone.
    const bool moved = index != m_currentIndex;
    m_currentIndex = index;
    ensurePage(index);
    for (int i = 0; i < kPageCount; ++i)
        if (i != index) discardPage(i);
    if (moved) Q_EMIT currentIndexChanged();
}

void QVDataRelogWidgetState::rekey()
{
    const int period = App::dataPeriodType();
    const Json& chosen = App::selectShowDataDeckMap();
    for (int i = 0; i < kPageCount; ++i) {
        const StatsPageKeyPart part = kStatsKeyParts[size_t(i)];
        if (!part.allDecks) continue;
        const QString deckPart =
            allDecks() ? QString::fromLatin1(part.allDecks) : QString::number(chosen.value("id", qint64(0)));
        // With period 2, index 1 gets "2_12_2" for all decks and "2_7_2" for the deck with id 7.
        // The key of index 0 holds the period too, so a new period rebuilds that page although its
        // state takes none.
        const QString key = QStringLiteral("%1_%2_%3").arg(period).arg(deckPart).arg(part.number);
        if (key == m_keys[size_t(i)]) continue;
        // Stored before the page is replaced, so a handler of either page signal reads the new
        // key. A page that doesn't exist takes only the key, and reads deck and period when it is
        // made.
        m_keys[size_t(i)] = key;
        if (m_pages[size_t(i)]) {
            discardPage(i);
            ensurePage(i);
        }
    }
}

void QVDataRelogWidgetState::ensurePage(int index)
{
    if (m_pages[size_t(index)]) return;
    const Json& deck = App::selectShowDataDeckMap();
    const int period = App::dataPeriodType();
    StatsPageState* made = nullptr;
    switch (index) {
    case 0:
        made = new QVDataStudyInfoWidgetState(m_requests, deck, this);
        break;
    case 1:
        made = new StatsBarsPageState(StatsBarsPageState::Kind::Answers, m_requests, deck, period, this);
        break;
    case 2:
        made = new QVDataGraspWidgetState(m_requests, this);
        break;
    case 3:
        made = new StatsBarsPageState(StatsBarsPageState::Kind::Cards, m_requests, deck, period, this);
        break;
    case 4:
        made = new StatsBarsPageState(StatsBarsPageState::Kind::Minutes, m_requests, deck, period, this);
        break;
    default:
        made = new QVDataStudyLineWidgetState(m_requests, m_preferences, AppState::instance().todayDateString, this);
        break;
    }
    // Stored before loading and before the signal, so page() already answers in a handler of
    // either.
    m_pages[size_t(index)] = made;
    made->loadData();
    Q_EMIT pageCreated(index);
}

void QVDataRelogWidgetState::discardPage(int index)
{
    StatsPageState* shown = m_pages[size_t(index)];
    if (!shown) return;
    Q_EMIT pageDiscarding(index);
    // Cleared before the delete, so page() no longer hands out a state that is being destroyed. A
    // view that holds a reference to the state has to let go of it during the signal above.
    m_pages[size_t(index)] = nullptr;
    delete shown;
}
