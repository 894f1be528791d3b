#pragma once

#include "common/Json.h"
#include "common/Row.h"

#include <QPoint>

#include <functional>
#include <optional>

class CardListActions;
class QVCardBatchBarWidget;
class QWidget;

// The card menu, the flag menu and the batch bar of a card list over its CardListActions, as the
// directory tab and the sub-deck card sheet open them.
namespace CardListMenus {

struct MenuOptions
{
    // The list cell's menu opens centred at the press height; the grid's at the press.
    bool listLayout = false;
    // The directory offers "卡片排序"; the sheet does not.
    bool orderRow = false;
    // The directory's list menu empties the selection before it switches the mode.
    bool listClearsSelection = false;
    // Run when an ordering page opened from the list menu closes.
    std::function<void()> reload;
};

void openCardMenu(QWidget* page, CardListActions& actions, const Row& card, QPoint global, MenuOptions options);
// What a chosen row does (the menu has closed).
void runMenuRow(QWidget* page, CardListActions& actions, int row, const Row& card, const MenuOptions& options);
// The colour menu on "无色", for this card only.
void openFlagMenu(QWidget* page, CardListActions& actions, qint64 cardId);
// The bar over `actions`; the move picker marks `parentDeck`'s entry as the list's own.
QVCardBatchBarWidget* makeBatchBar(QWidget* page, CardListActions& actions,
                                   std::function<std::optional<Json>()> parentDeck);

} // namespace CardListMenus
