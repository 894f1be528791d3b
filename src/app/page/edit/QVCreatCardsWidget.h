#pragma once

#include "common/Json.h"
#include "common/Row.h"
#include "component/Route.h"

#include <QWidget>

#include <functional>
#include <optional>

// The note editor page, pushed as a page. It takes the deck to add to (the first deck when absent), the
// card whose note it edits (absent for a new note), an on-saved and an on-close callback; the on-close
// callback runs once the page has closed, however it closed.
class QVCreatCardsWidget : public QWidget, public RouteAware
{
    Q_OBJECT
public:
    QVCreatCardsWidget(std::optional<Json> deck, std::optional<Row> card, std::function<void()> onSaved,
                       std::function<void()> onClose, QWidget* parent = nullptr);

    void routeClosed(const QVariant& result) override;

private:
    std::optional<Json> m_deck;
    std::optional<Row> m_card;
    std::function<void()> m_onSaved;
    std::function<void()> m_onClose;
};
