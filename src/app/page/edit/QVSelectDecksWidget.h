#pragma once

#include "common/Json.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QListWidget;

// The deck picker page "选择记忆库": the given decks by name, the deck of the given id marked; a tap
// closes the page and then calls onSelect with the deck's entry. (A plain list for now; the parent
// deck is kept for creating sub-decks there.)
class QVSelectDecksWidget : public QWidget
{
    Q_OBJECT
public:
    QVSelectDecksWidget(QList<Json> deckList, qint64 selectedDeckId, std::optional<Json> parentDeck,
                        std::function<void(const Json&)> onSelect, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }

private:
    QList<Json> m_decks;
    std::optional<Json> m_parentDeck;
    std::function<void(const Json&)> m_onSelect;
    QListWidget* m_list;
};
