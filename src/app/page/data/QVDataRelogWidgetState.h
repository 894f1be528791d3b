#pragma once

#include "common/Json.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <array>

class ColRowOwner;
class Preferences;
class StatisticsRequests;
class StatsPageState;

// The statistics tab: the chosen deck and period (application-wide, App::selectShowDataDeckMap and
// App::dataPeriodType), the shown page, and the pages' states. Only the shown page exists, and during a
// swipe or a title tap the page it moves to. Pages 1, 2, 4 and 5 carry a key of the period and the deck;
// a choice that changes a page's key makes it anew, which loads it again, while pages 3 and 6 carry none
// and stay as they are.
class QVDataRelogWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 6;

    // `requests` and `owner` may be null (no collection): the pages then keep their empty figures.
    QVDataRelogWidgetState(StatisticsRequests* requests, ColRowOwner* owner, Preferences* preferences,
                           QObject* parent = nullptr);

    // Looks the chosen deck up (a renamed deck shows its new name, a deleted one gives way to all decks),
    // reads the top-level decks and makes page 0.
    void start();

    // The shown titles of the pages, in order, in the language in use.
    static QString pageTitle(int index);
    int currentIndex() const { return m_currentIndex; }
    // The key of a keyed page ("0_01_1"), empty for pages 3 and 6.
    QString pageKey(int index) const;
    // The state of a page that exists now, else null.
    StatsPageState* page(int index) const;

    const QList<Json>& topDecks() const { return m_topDecks; }
    bool allDecks() const;
    // The deck label: "所有记忆库" (translated) for all decks, else the chosen deck's name.
    QString deckLabel() const;
    // Whether a row of the deck pop-over is marked: the first for all decks, else rows of the same name.
    bool isDeckMarked(const Json& deck) const;

    void chooseDeck(const Json& deckMap);
    void choosePeriod(int period);

    // A title tap: the strip marks the page at once; the page is made beside the shown one for the move.
    void showPage(int index);
    // A swipe towards a neighbour makes it beside the shown page.
    void beginSwipe(int neighbour);
    // The move ended on `index`: every other page is discarded.
    void settle(int index);

Q_SIGNALS:
    void currentIndexChanged();
    void headerChanged();
    void topDecksChanged();
    // A page's state was made (also when it replaced one with an older key).
    void pageCreated(int index);
    // Sent just before a page's state is deleted, so the view can drop what shows it.
    void pageDiscarding(int index);

private:
    void ensurePage(int index);
    void discardPage(int index);
    void rekey();

    StatisticsRequests* m_requests;
    ColRowOwner* m_owner;
    Preferences* m_preferences;
    int m_currentIndex = 0;
    QList<Json> m_topDecks;
    std::array<QPointer<StatsPageState>, kPageCount> m_pages;
    std::array<QString, kPageCount> m_keys;
};
