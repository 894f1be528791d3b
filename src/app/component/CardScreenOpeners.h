#pragma once

#include "common/Row.h"

#include <QString>
#include <QStringList>

#include <functional>

class CardRowList;
class QObject;
class QWidget;

// The screens that a card view's links and tags lead to. The screen that builds the card view hands
// them in, so that the shared card widgets never construct screens; one left unset opens nothing.
struct CardScreenOpeners
{
    // The review browser over `rows` at `index`, opened from `context`; the rows must outlive it.
    std::function<void(QObject* context, CardRowList& rows, int index)> reviewBrowser;
    // The sheet of the cards that carry a tag.
    std::function<QWidget*(const RowList& cards)> tagCards;
    // The sheet that adds a tag: `onChosen` gets the tag, `onTagsChanged` runs after the tag list changed.
    std::function<QWidget*(std::function<void(const QString& tag)> onChosen, std::function<void()> onTagsChanged)>
        tagList;
    // The linked-cards sheet: the cards of `allId` (`backLinkCards` holds the rows of those that link
    // back) from `startIndex`; the card views on it open what `screens` open.
    std::function<QWidget*(const QStringList& allId, const RowList& backLinkCards, int startIndex,
                           const CardScreenOpeners& screens)>
        linkedCards;
};
