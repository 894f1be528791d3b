/*
 * Gathers what each sheet of a card screen needs, builds its widget and hands it to App together
 * with the page it belongs to; the editor is pushed as a route instead. Nothing is kept here
 * between calls. Callbacks that can come back later hold their target in a QPointer, because the
 * state, page or card view may be gone by then.
 */
#include "CardScreenSheets.h"
#include "ShownText.h"

#include "App.h"
#include "CardScreenState.h"
#include "QVStudyAIRememberWidget.h"
#include "QVStudyReadSettingWidget.h"
#include "QVStudyRemarkWidget.h"
#include "QVStudyShareWidget.h"
#include "QVStudyStyleSettingWidget.h"
#include "common/StringUtil.h"
#include "component/CardViewController.h"
#include "component/CardViewState.h"
#include "component/SheetRoute.h"
#include "route/Routes.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"

#include <QPointer>

void CardScreenSheets::openRemark(QWidget* page, CardScreenState& state)
{
    // Without a stored own note the sheet is given an empty text.
    const QString text = state.remarkMap() ? state.remarkMap()->value(QStringLiteral("marks")).toString() : QString();
    QPointer<CardScreenState> guard(&state);
    App::app().modalPage(page,
                         new QVStudyRemarkWidget(text,
                                                 [guard](const QString& typed) {
                                                     // saveRemark() checks again that the screen is open
                                                     // and its card has a note, so a late save can end
                                                     // without a write.
                                                     if (guard) guard->saveRemark(typed);
                                                 }),
                         SheetOptions{.height = 344});
}

void CardScreenSheets::openReadSettings(QWidget* page, DecksService& decks, const std::optional<Json>& topDeck)
{
    if (!topDeck) return;
    // A failure here is shown as a toast in place of the sheet. On success the model is moved into
    // the widget, so it must not be read afterwards.
    auto model = decks.todayDeckInfoMap(*topDeck);
    if (!model) {
        App::app().toast(model.error().message);
        return;
    }
    App::app().modalPage(page, new QVStudyReadSettingWidget(std::move(*model)), SheetOptions{.height = 460});
}

void CardScreenSheets::openShare(QWidget* page, const std::optional<Row>& note, const QString& deckName)
{
    if (!note) {
        App::app().toast(t(page, "无笔记内容"));
        return;
    }
    // The sheet stays 44 px short of the page: a page 800 px high gives a height of 756.
    App::app().modalPage(
        page,
        new QVStudyShareWidget(note->value(QStringLiteral("sfld")).toString(),
                               note->value(QStringLiteral("flds")).toString(), deckName),
        SheetOptions{.backgroundColor = QColor(Qt::transparent), .height = double(page->height() - 44)});
}

void CardScreenSheets::openAi(QWidget* page, CardScreenState& state)
{
    CardViewController* controller = state.viewController();
    if (!state.hasViewedCard() || !controller) return;
    const auto top = state.topLevelDeck();
    // Prefers the full shown name of the top-level deck. When that deck is not found, the last
    // segment of the card's own deck stands in, "B" for "A::B", and an empty name if that entry is
    // missing too.
    const QString deckName = top ? state.shownDeckName(*top) : state.lastSegment(state.cardDeckEntry());
    // Read before the page is asked for its text, so the voice belongs to the side shown at the
    // request.
    const QString voice = state.currentVoice();
    // The text of the side in view now, not the read-aloud text, which follows a page only once it settles.
    QPointer<QWidget> guard(page);
    controller->getCardHtmlContent(page, [guard, deckName, voice](const std::optional<QString>& html) {
        if (!guard) return;
        // No HTML from the page still opens the sheet, with an empty text.
        App::app().modalPage(
            guard, new QVStudyAIRememberWidget(deckName, html ? StringUtil::removeHtmlTags(*html) : QString(), voice),
            SheetOptions{.height = double(guard->height() - 44)});
    });
}

// The controller may be null: the guard is then empty and the callback does nothing.
void CardScreenSheets::openStyleSettings(QWidget* page, CardViewController* controller)
{
    QPointer<CardViewController> guard(controller);
    App::app().modalPage(page, new QVStudyStyleSettingWidget([guard] {
                             if (guard) guard->refresh();
                         }),
                         SheetOptions{.height = 460});
}

QVStudyMoreSettingWidget* CardScreenSheets::openMore(QWidget* page, const Row& card,
                                                     QVStudyMoreSettingWidget::Callbacks callbacks, double height)
{
    auto* sheet = new QVStudyMoreSettingWidget(card, std::move(callbacks));
    App::app().modalPage(page, sheet, SheetOptions{.height = height});
    return sheet;
}

void CardScreenSheets::openEditor(QWidget* page, const Json& deck, const Row& card, CardViewController* controller)
{
    QPointer<CardViewController> guard(controller);
    App::app().routerPush(page, routes::noteEditor.open(deck, card,
                                                        [guard] {
                                                            if (guard) guard->refresh();
                                                        },
                                                        {}));
}
