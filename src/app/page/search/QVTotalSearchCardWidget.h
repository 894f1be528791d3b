#pragma once

#include "common/Json.h"
#include "common/Row.h"

#include <QWidget>

#include <functional>

class CardGridArea;
class CardRowList;
class QHBoxLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVTotalSearchCardWidgetState;

// The card picker sheet: every card, or the top-level tree of the page deck or of a chosen deck, or the
// cards whose note text holds a keyword, as grid cells or list rows. A tap hands the card's row over
// and then closes the sheet; list rows also change the card's flag and favourite mark.
class QVTotalSearchCardWidget : public QWidget
{
    Q_OBJECT
public:
    using OnPicked = std::function<void(const Row& card)>;

    // `deckMap` is the page deck (null or not an object: none); `deckScope` starts on its chip.
    QVTotalSearchCardWidget(const Json& deckMap, OnPicked onPicked, bool deckScope, QWidget* parent = nullptr);

    QVTotalSearchCardWidgetState& state() const { return *m_state; }
    CardRowList& rows() const;
    CardGridArea* grid() const { return m_grid; }
    QLineEdit* keyword() const { return m_keyword; }
    QWidget* chipRow() const { return m_chipRow; }
    QList<QPushButton*> chips() const { return m_chips; }
    QPushButton* layoutToggle() const { return m_toggle; }
    void pick(int index);
    // The chosen-deck chip: the deck picker over every deck.
    void chooseDeck();
    // The pull at the top of the cards.
    void pullToRefresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();
    void openFlagMenu(qint64 cardId);

    QVTotalSearchCardWidgetState* m_state;
    OnPicked m_onPicked;
    QLineEdit* m_keyword = nullptr;
    QWidget* m_chipRow = nullptr;
    QList<QPushButton*> m_chips;
    QPushButton* m_toggle = nullptr;
    QProgressBar* m_pull = nullptr;
    QScrollArea* m_scroll = nullptr;
    CardGridArea* m_grid = nullptr;
    bool m_refreshing = false;
};
