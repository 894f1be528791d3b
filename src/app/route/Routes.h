#pragma once

#include "RouteTable.h"
#include "common/Json.h"
#include "common/Row.h"
#include "service/DecksModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class CardRowList;
class QObject;
class QWidget;
class Route;

// The pages one folder of page/ opens in another, each with what it takes. A route giving a QWidget*
// makes the page; the opener pushes it (or shows it as a sheet) and owns its result callback. The
// folder named in the route's name defines it.
namespace routes {

// page/deck
// The deck page of `deck`; `onBack` runs once it has closed.
inline constexpr RouteName<QWidget*(Json deck, std::function<void()> onBack)> deckPage{"deck/page"};

// page/edit
// The note editor: the deck to add to (the first deck when absent), the card whose note it edits.
inline constexpr RouteName<QWidget*(std::optional<Json> deck, std::optional<Row> card, std::function<void()> onSaved,
                                    std::function<void()> onClose)>
    noteEditor{"edit/noteEditor"};
inline constexpr RouteName<QWidget*(QList<Json> decks, qint64 selectedDeckId, std::optional<Json> parentDeck,
                                    std::function<void(const Json& deck)> onDeckSelected)>
    deckPicker{"edit/deckPicker"};
inline constexpr RouteName<QWidget*(qint64 selectedModelId, std::function<void(const Json& model)> onModelSelected)>
    modelPicker{"edit/modelPicker"};
// The sheet of the cards that carry a tag.
inline constexpr RouteName<QWidget*(const RowList& cards)> tagCards{"edit/tagCards"};
// The sheet that adds a tag: `onChosen` gets the tag, `onTagsChanged` runs after the tag list changed.
inline constexpr RouteName<QWidget*(std::function<void(const QString& tag)> onChosen,
                                    std::function<void()> onTagsChanged)>
    tagList{"edit/tagList"};

// page/Login
inline constexpr RouteName<QWidget*(bool isRoot)> login{"Login/login"};

// page/resource
inline constexpr RouteName<QWidget*(int resourceId)> resourceDetail{"resource/detail"};
inline constexpr RouteName<QWidget*(int authorId)> resourceAuthor{"resource/author"};
inline constexpr RouteName<QWidget*()> resourceOrders{"resource/orders"};
inline constexpr RouteName<QWidget*()> resourceFavourites{"resource/favourites"};

// page/search
inline constexpr RouteName<QWidget*(std::optional<DecksModel> model)> deckSearch{"search/deckSearch"};
inline constexpr RouteName<QWidget*(DecksModel model, int kind)> answerType{"search/answerType"};
// The card picker sheet; `deckScope` starts on the page deck's chip.
inline constexpr RouteName<QWidget*(const Json& deckMap, std::function<void(const Row& card)> onPicked, bool deckScope)>
    cardPicker{"search/cardPicker"};

// page/study
// Pushes the review browser over `rows` at `index`; the rows must outlive it. `onBack` runs once it
// has closed.
inline constexpr RouteName<Route*(QObject* context, CardRowList& rows, int index, std::function<void()> onBack)>
    reviewBrowser{"study/reviewBrowser"};
inline constexpr RouteName<QWidget*(DecksModel model, std::function<void()> onPop)> study{"study/study"};
inline constexpr RouteName<QWidget*(RowList cards)> selectedStudy{"study/selectedStudy"};
// The free study over a copy of a screen's list.
inline constexpr RouteName<QWidget*(const CardRowList& cards)> selectedStudyOfList{"study/selectedStudyOfList"};
// Opens the recorder sheet: `existing` an earlier recording, `onSave` gets the new one, `onDelete` runs
// when the user clears the earlier one.
inline constexpr RouteName<Route*(QObject* context, std::optional<QString> existing,
                                  std::function<void(const QString& file)> onSave, std::function<void()> onDelete)>
    recorder{"study/recorder"};

} // namespace routes
