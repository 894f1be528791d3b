/*
 * Remembers the card and the side asked for and passes requests on to the attached view state. The
 * fields are set first, because the view reads the card id back from here when it fetches.
 */
#include "CardViewController.h"

#include "CardViewState.h"

void CardViewController::changeToCard(qint64 cardId)
{
    m_id = cardId;
    m_isFront = true;
    if (m_view) m_view->changeToCard();
}

void CardViewController::showFront()
{
    m_isFront = true;
    if (m_view) m_view->showFront();
}

void CardViewController::flipFront()
{
    m_isFront = true;
    if (m_view) m_view->flipFront();
}

void CardViewController::flipBack()
{
    m_isFront = false;
    if (m_view) m_view->flipBack();
}

void CardViewController::refresh()
{
    if (m_view) m_view->refresh();
}

void CardViewController::randomCover()
{
    if (m_view) m_view->randomCover();
}

void CardViewController::scrollUp()
{
    if (m_view) m_view->scroll(false);
}

void CardViewController::scrollDown()
{
    if (m_view) m_view->scroll(true);
}

void CardViewController::getCardHtmlContent(QObject* context, OnText done)
{
    if (m_view) return m_view->pageText(context, std::move(done));
    // Queued, so `done` runs after this call returns, as a caller of an asynchronous method
    // expects.
    QMetaObject::invokeMethod(
        context, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
}
