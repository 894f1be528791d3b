#pragma once

#include "common/Json.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class ConfirmRoute;
class QVBoxLayout;
class QVResourceDeckMenuWidget;
class QVSelectDecksWidgetState;

// The deck picker page "选择记忆库": the deck tree, a tap on a deck closes the page and then hands
// the deck to onDeckSelected; the create icon makes a deck under parentDeck. selectedDeckId marks
// no row.
class QVSelectDecksWidget : public QWidget
{
    Q_OBJECT
public:
    QVSelectDecksWidget(QList<Json> deckList, qint64 selectedDeckId, std::optional<Json> parentDeck,
                        std::function<void(const Json&)> onDeckSelected, QWidget* parent = nullptr);

    QVSelectDecksWidgetState* state() const { return m_state; }
    // The rows as shown, in order.
    QList<QVResourceDeckMenuWidget*> deckWidgetList() const;
    // Chooses the deck of a row: the page closes first, then the callback runs.
    void choose(const Json& deck);
    // The create dialog.
    ConfirmRoute* creatSubDecks();

private:
    void build();

    QVSelectDecksWidgetState* m_state;
    std::function<void(const Json&)> m_onDeckSelected;
    QVBoxLayout* m_rows = nullptr;
    QWidget* m_rowHost = nullptr;
};
