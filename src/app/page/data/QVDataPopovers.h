#pragma once

#include "common/Json.h"

#include <QPointer>
#include <QPushButton>

#include <functional>

class QLabel;
class Route;

// The deck chooser of the statistics tab: the deck label with its arrow; a tap opens a pop-over of
// "所有记忆库" and the top-level decks, the current choice ticked. A tap on a row closes the pop-over and
// reports the deck (an empty map for all decks); dismissing it reports nothing.
class QVDataPopoverDeckWidget : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int kWidth = 219;
    static constexpr int kHeight = 319;
    static constexpr int kRowHeight = 44;

    QVDataPopoverDeckWidget(const QString& deckName, QList<Json> topDecks,
                            std::function<void(const Json&)> onSelectDeck, QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }
    void setDeckName(const QString& deckName);
    void setTopDecks(QList<Json> topDecks);
    Route* open();
    // The rows of the open pop-over (all decks first); empty when it is closed.
    QList<QPushButton*> rows() const;
    // Whether row `index` of the open pop-over shows the tick.
    bool isMarked(int index) const;
    void choose(int index);

private:
    QList<Json> m_topDecks;
    std::function<void(const Json&)> m_onSelect;
    QLabel* m_label = nullptr;
    QPointer<Route> m_route;
    QPointer<QWidget> m_body;
};

// The period chooser: the period picture; a tap opens the four periods with a tick on the chosen one.
class QVDataPopoverTimerWidget : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int kWidth = 164;
    static constexpr int kHeight = 231;
    static constexpr int kRowHeight = 44;

    explicit QVDataPopoverTimerWidget(std::function<void(int)> onSelectPeriod, QWidget* parent = nullptr);

    Route* open();
    QList<QPushButton*> rows() const;
    bool isMarked(int index) const;
    void choose(int index);

private:
    std::function<void(int)> m_onSelect;
    QPointer<Route> m_route;
    QPointer<QWidget> m_body;
};
