/*
 * Opens the menus of a card list and connects their choices to a CardListActions. openCardMenu()
 * shows the menu and passes the chosen row to runMenuRow(), which acts at once or opens a further
 * page, sheet, flag menu or confirmation. makeBatchBar() does the same for the bar, going through
 * a picker where a deck or a note type is needed. These choices arrive after the opening call has
 * returned, so the callbacks hold guarded pointers and do nothing once the actions object is gone.
 */
#include "CardListMenus.h"

#include "App.h"
#include "CardListActions.h"
#include "QVDeckSortCardWidget.h"
#include "component/DeckCardMenu.h"
#include "component/QVCardBatchBarWidget.h"
#include "component/QVDeckCardInfoWidget.h"
#include "component/QVStudyFlagMenuWidget.h"
#include "component/RouteStack.h"
#include "route/Routes.h"

#include <QPointer>

#include <memory>

namespace CardListMenus {

void openCardMenu(QWidget* page, CardListActions& actions, const Row& card, QPoint global, MenuOptions options)
{
    RouteStack* stack = App::app().navigator();
    // The menu's position and size are worked out in the navigator's area if there is one,
    // otherwise in the page's own window.
    QWidget* window = stack ? static_cast<QWidget*>(stack) : page->window();
    const QPoint at = DeckCardMenu::placeFor(page, window, global, options.listLayout);
    QPointer<QWidget> opener(page);
    QPointer<CardListActions> acting(&actions);
    // The callback copies card and options, because the references passed in may no longer be
    // valid when the menu answers. A menu closed without a choice gives an invalid result, which
    // must not be read as a row: toInt() would turn it into 0.
    App::app().dialog(page, new DeckCardMenu(actions.isSelecting, window->size(), at, nullptr, options.orderRow), true,
                      [opener, acting, card, options](const QVariant& result) {
                          if (opener && acting && result.isValid())
                              runMenuRow(opener, *acting, result.toInt(), card, options);
                      });
}

// The page and the actions must be alive at the call. Only the delete row uses the guarded
// pointer, since its answer comes later from the confirmation.
void runMenuRow(QWidget* page, CardListActions& actions, int row, const Row& card, const MenuOptions& options)
{
    const qint64 cardId = card.value(QStringLiteral("id")).toLongLong();
    QPointer<CardListActions> acting(&actions);
    switch (row) {
    case DeckCardMenu::EditRow: {
        // The card's own deck as it is now; a deck that is gone opens nothing.
        const auto deck = CardListActions::deckOfCard(card);
        if (deck) App::app().routerPush(page, routes::noteEditor.open(*deck, card, {}, {}));
        return;
    }
    case DeckCardMenu::FlagRow:
        openFlagMenu(page, actions, cardId);
        return;
    case DeckCardMenu::SelectRow:
        // The old selection is cleared only when both options are set; otherwise switching the
        // mode keeps the cards already chosen.
        actions.toggleSelecting(options.listLayout && options.listClearsSelection);
        return;
    case DeckCardMenu::InfoRow:
        App::app().modalPage(page, new QVDeckCardInfoWidget(card), {.height = QVDeckCardInfoWidget::kSheetHeight});
        return;
    case DeckCardMenu::OrderRow:
        // The grid's page leaves the directory as it is until a pull to refresh.
        App::app().routerPush(
            page, new QVDeckSortCardWidget(card, options.listLayout ? options.reload : std::function<void()>()));
        return;
    case DeckCardMenu::DeleteRow:
        App::app().confirm(
            page,
            [acting, cardId] {
                if (acting) acting->deleteCard(cardId);
            },
            App::changeLangeString(page, QStringLiteral("删除卡片之后将无法找回")),
            App::changeLangeString(page, QStringLiteral("确定删除此卡片？")));
        return;
    default:
        return;
    }
}

void openFlagMenu(QWidget* page, CardListActions& actions, qint64 cardId)
{
    // The menu's callback is made before dialog() returns the route it has to close. Both share
    // this holder, which is filled after the call; the inner pointer turns null if the route is
    // destroyed first.
    auto route = std::make_shared<QPointer<Route>>();
    QPointer<CardListActions> acting(&actions);
    auto* menu = new QVStudyFlagMenuWidget(
        0,
        [route, acting, cardId](int flag) {
            // The menu is closed before the flag is written, as setFlag() goes on to show a
            // message and reload the list.
            if (*route) (*route)->close();
            if (acting) acting->setFlag(cardId, flag);
        },
        App::app().timers());
    *route = App::app().dialog(page, menu, true);
}

QVCardBatchBarWidget* makeBatchBar(QWidget* page, CardListActions& actions,
                                   std::function<std::optional<Json>()> parentDeck)
{
    QPointer<CardListActions> acting(&actions);
    QPointer<QWidget> opener(page);
    // Makes a callback from a member function that takes no arguments.
    // run(&CardListActions::batchDelete), for example, calls batchDelete() on the actions if they
    // still exist and otherwise does nothing.
    auto run = [acting](void (CardListActions::*operation)()) {
        return [acting, operation] {
            if (acting) (acting->*operation)();
        };
    };
    return new QVCardBatchBarWidget(
        {.onToggleAll = run(&CardListActions::toggleSelectAll),
         .onFlag =
             [acting](int flag) {
                 if (acting) acting->batchFlag(flag);
             },
         // An empty selection is found out once a deck is chosen.
         .onMove =
             [acting, opener, parentDeck] {
                 // The deck list and the parent deck are read when the button is used, not when
                 // the bar is built, so the picker shows the decks of that moment. Without a
                 // parentDeck function the picker gets none.
                 if (!opener) return;
                 App::app().routerPush(opener, routes::deckPicker.open(CardListActions::allDecks(), 0,
                                                                       parentDeck ? parentDeck() : std::nullopt,
                                                                       [acting](const Json& deck) {
                                                                           // The actions are checked again here, because they
                                                                           // may have gone while the picker was open.
                                                                           if (acting) acting->batchMove(deck);
                                                                       }));
             },
         .onDelete = run(&CardListActions::batchDelete),
         .onSuspend = run(&CardListActions::batchSuspend),
         .onResume = run(&CardListActions::batchResume),
         .onSetNew = run(&CardListActions::batchSetNew),
         .onCopy = run(&CardListActions::batchCopy),
         .onChangeTemplate =
             [acting, opener] {
                 if (!opener) return;
                 // As with the move, batchChangeNoteType() tests the selection only after a choice
                 // is made, so the picker opens even when no card is selected.
                 App::app().routerPush(
                     opener, routes::modelPicker.open(CardListActions::firstNoteTypeId(), [acting](const Json& model) {
                         if (acting) acting->batchChangeNoteType(model);
                     }));
             }},
        page);
}

} // namespace CardListMenus
