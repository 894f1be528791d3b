/*
 * Binds five route keys to factory lambdas that build the editing pages on the heap and return
 * them as plain QWidget pointers. Running define() constructs no page; that happens when a lambda
 * is called with the route's arguments. The pages get no parent here, so whoever opens a route has
 * to place or own the result.
 */
#include "EditRoutes.h"

#include "QVCreatCardsWidget.h"
#include "QVSelectDecksWidget.h"
#include "QVSelectModelWidget.h"
#include "QVTagCardsWidget.h"
#include "QVTagListWidget.h"
#include "route/Routes.h"

namespace EditRoutes {

void define()
{
    // The spelled-out return type turns the page's own class into QWidget*, so code using the
    // route does not depend on that class. Arguments taken by value are moved on into the page.
    RouteTable::define(routes::noteEditor,
                       [](std::optional<Json> deck, std::optional<Row> card, std::function<void()> onSaved,
                          std::function<void()> onClose) -> QWidget* {
                           return new QVCreatCardsWidget(std::move(deck), std::move(card), std::move(onSaved),
                                                         std::move(onClose));
                       });
    RouteTable::define(routes::deckPicker,
                       [](QList<Json> decks, qint64 selectedDeckId, std::optional<Json> parentDeck,
                          std::function<void(const Json&)> onDeckSelected) -> QWidget* {
                           return new QVSelectDecksWidget(std::move(decks), selectedDeckId, std::move(parentDeck),
                                                          std::move(onDeckSelected));
                       });
    RouteTable::define(routes::modelPicker,
                       [](qint64 selectedModelId, std::function<void(const Json&)> onModelSelected) -> QWidget* {
                           return new QVSelectModelWidget(selectedModelId, std::move(onModelSelected));
                       });
    // The rows come by const reference and are handed on as they are, with nothing to move.
    RouteTable::define(routes::tagCards, [](const RowList& cards) -> QWidget* { return new QVTagCardsWidget(cards); });
    RouteTable::define(
        routes::tagList,
        [](std::function<void(const QString&)> onChosen, std::function<void()> onTagsChanged) -> QWidget* {
            return new QVTagListWidget(std::move(onChosen), std::move(onTagsChanged));
        });
}

} // namespace EditRoutes
