#pragma once

#include "QVStudyMoreSettingWidget.h"
#include "common/Json.h"
#include "common/Row.h"

#include <optional>

class CardScreenState;
class CardViewController;
class DecksService;
class QWidget;

// The sheets and pages that every card screen opens for the card in view, opened the same way.
class CardScreenSheets
{
public:
    static void openRemark(QWidget* page, CardScreenState& state);
    // The read-aloud settings of the top-level deck, so that the voices land under the keys the
    // screens read; nothing without that deck.
    static void openReadSettings(QWidget* page, DecksService& decks, const std::optional<Json>& topDeck);
    // "无笔记内容" without a note row.
    static void openShare(QWidget* page, const std::optional<Row>& note, const QString& deckName);
    static void openAi(QWidget* page, CardScreenState& state);
    static void openStyleSettings(QWidget* page, CardViewController* controller);
    static QVStudyMoreSettingWidget* openMore(QWidget* page, const Row& card,
                                              QVStudyMoreSettingWidget::Callbacks callbacks, double height);
    // The editor on the card with the deck entry given; a save renders the card again.
    static void openEditor(QWidget* page, const Json& deck, const Row& card, CardViewController* controller);
};
