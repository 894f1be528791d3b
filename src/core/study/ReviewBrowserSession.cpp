/*
 * Walks an index over a row list it does not own and turns taps, keys, stick moves and finished
 * readings into moves or card changes. Bound keys and triggers become action numbers, which
 * flashActionsAction carries out or passes on as a signal. A card change goes to the database
 * first and then into the shared list, and currentCardChanged follows, so that listeners see the
 * new row. The index has to follow removals from the list; the rowRemoved connection and
 * deleteCards do this together.
 */
#include "ReviewBrowserSession.h"

#include "CardActions.h"
#include "CardRowList.h"
#include "common/StoredValues.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"

ReviewBrowserSession::ReviewBrowserSession(CardRowList& cards, int startIndex, DbService& db, ColRowOwner& owner,
                                           const Clock* clock, QObject* parent)
    : QObject(parent), m_cards(&cards), m_ops(db, clock), m_owner(owner)
{
    // An empty list also gives index 0, which hasCard then rejects.
    m_index = (startIndex >= 0 && startIndex < cards.size()) ? startIndex : 0;
    // Rows before the one shown go when a page read finds their cards deleted, or when a card listed
    // more than once is deleted: the card shown keeps its place.
    connect(&cards, &CardRowList::rowRemoved, this, [this](int index) {
        if (index < m_index) --m_index;
    });
}

bool ReviewBrowserSession::hasCard() const
{
    // The QPointer turns null when the list is destroyed, so the session can outlive the list.
    return m_cards && m_index >= 0 && m_index < m_cards->size();
}

Row ReviewBrowserSession::currentCard() const
{
    return hasCard() ? m_cards->at(m_index) : Row();
}

qint64 ReviewBrowserSession::currentId() const
{
    return currentCard().value(QStringLiteral("id")).toLongLong();
}

QString ReviewBrowserSession::positionText() const
{
    const int total = m_cards ? m_cards->size() : 0;
    return QStringLiteral("%1/%2").arg(hasCard() ? m_index + 1 : 0).arg(total);
}

std::optional<Json> ReviewBrowserSession::editDeck() const
{
    auto decks = m_owner.cachedDocument(QStringLiteral("decks"));
    if (!decks || (*decks)->empty() || !hasCard()) return std::nullopt;
    const qint64 did = currentCard().value(QStringLiteral("did")).toLongLong();
    for (const auto& [key, entry] : (*decks)->items()) {
        // The ids are compared as JSON values: an id stored as text does not match the numeric
        // did.
        if (entry.is_object() && entry.value("id", Json()) == Json(did)) return entry;
    }
    // The empty document was turned away above, so there is a first entry to take.
    return (*decks)->begin().value();
}

void ReviewBrowserSession::onTapShowAnswer()
{
    if (!hasCard()) return;
    m_showAnswer = !m_showAnswer;
    Q_EMIT showAnswerChanged(m_showAnswer);
}

void ReviewBrowserSession::moveTo(int index, bool animate)
{
    // The index and the hidden answer are set before the signals: a slot asking for the state gets
    // that of the new card, and a pager reporting this page back is ignored by pageChanged.
    // showAnswerChanged is not sent here, so listeners take the hidden answer from
    // currentCardChanged.
    m_index = index;
    m_showAnswer = false;
    Q_EMIT pageRequested(index, animate);
    Q_EMIT currentCardChanged(currentCard());
}

void ReviewBrowserSession::previous()
{
    if (hasCard() && m_index > 0) moveTo(m_index - 1, true);
}

void ReviewBrowserSession::next()
{
    if (hasCard() && m_index < m_cards->size() - 1) moveTo(m_index + 1, true);
}

void ReviewBrowserSession::pageChanged(int page)
{
    // A repeated report of the current page must do nothing, or it would hide an answer already
    // shown.
    if (!m_cards || page < 0 || page >= m_cards->size() || page == m_index) return;
    m_index = page;
    m_showAnswer = false;
    Q_EMIT currentCardChanged(currentCard());
}

void ReviewBrowserSession::flashActionsAction(int action)
{
    if (!hasCard()) return;
    switch (action) {
    case 1:
        onTapShowAnswer();
        break;
    case 2:
    case 3:
        previous();
        break;
    case 4:
    case 5:
        next();
        break;
    case 6:
        pauseStudyCards();
        break;
    case 9:
        deleteCards();
        break;
    case 11:
        resetCurrentCard();
        break;
    case 8:
    case 10:
    case 12:
    case 13:
    case 14:
    case 15:
        Q_EMIT viewActionRequested(action);
        break;
    default:
        break; // 0, and 7: the browser keeps nothing to undo
    }
}

void ReviewBrowserSession::keyReleased(const QString& name, const QMap<QString, int>& keyboardBindings)
{
    if (name == QStringLiteral("左箭头"))
        previous();
    else if (name == QStringLiteral("右箭头"))
        next();
    else if (name == QStringLiteral("上箭头"))
        flashActionsAction(12);
    else if (name == QStringLiteral("下箭头"))
        flashActionsAction(13);
    else if (keyboardBindings.contains(name))
        flashActionsAction(keyboardBindings.value(name));
}

void ReviewBrowserSession::joystick(const QString& trigger, const QMap<QString, int>& virtualStickBindings)
{
    if (trigger == QStringLiteral("左移动"))
        previous();
    else if (trigger == QStringLiteral("右移动"))
        next();
    else if (virtualStickBindings.contains(trigger))
        flashActionsAction(virtualStickBindings.value(trigger));
}

void ReviewBrowserSession::reloadCurrentRow()
{
    // When the card cannot be read, the shared row stays as it is and no signal goes out.
    const std::optional<Row> row = m_ops.card(currentId());
    if (row) {
        // Columns are copied in: an opener's rows may carry more than the card's own columns.
        m_cards->updateRow(currentId(), *row);
        Q_EMIT currentCardChanged(currentCard());
    }
}

void ReviewBrowserSession::pauseStudyCards()
{
    if (!hasCard()) return;
    const bool suspended = queueOf(currentCard()) == CardQueue::Suspended;
    const CardActions::Outcome done =
        suspended ? CardActions::resume(m_ops, currentId()) : CardActions::suspend(m_ops, currentId());
    if (!done.changed) return;
    Q_EMIT message(done.message);
    const std::optional<Row> row = m_ops.card(currentId());
    // Only queue and mod are copied, so the other columns of the shared row stay untouched.
    if (row)
        m_cards->updateRow(currentId(), Row{{QStringLiteral("queue"), row->value(QStringLiteral("queue"))},
                                            {QStringLiteral("mod"), row->value(QStringLiteral("mod"))}});
    Q_EMIT currentCardChanged(currentCard());
}

void ReviewBrowserSession::resetCurrentCard()
{
    if (!hasCard()) return;
    const CardActions::Outcome done = CardActions::resetToNew(m_ops, currentId());
    if (!done.changed) return;
    Q_EMIT message(done.message);
    reloadCurrentRow();
}

void ReviewBrowserSession::deleteCards()
{
    if (!hasCard()) return;
    // The id is kept from before the removal, since afterwards currentId may name another card.
    const qint64 id = currentId();
    const CardActions::Outcome done = CardActions::remove(m_ops, id);
    if (!done.changed) return;
    Q_EMIT message(done.message);
    m_cards->removeRow(id);
    if (m_cards->isEmpty()) {
        Q_EMIT closeRequested();
        return;
    }
    // With the row gone, m_index already points at the card that followed, so the move stays on
    // that index. Deleting the last of three cards gives min(2, 1) = 1, the new last one.
    moveTo(std::min(m_index, m_cards->size() - 1), false);
}

void ReviewBrowserSession::setFlag(int flag)
{
    if (!hasCard()) return;
    if (m_ops.setFlag({currentId()}, flag).ok()) {
        m_cards->updateRow(currentId(), Row{{QStringLiteral("flags"), flag}});
        Q_EMIT currentCardChanged(currentCard());
    }
}

void ReviewBrowserSession::readingFinished(bool autoToBack, bool readAgain)
{
    if (!autoToBack || !hasCard()) return;
    // The side is tested before any turn, so one finished reading makes one step: a move from the
    // back or a turn from the front.
    if (m_showAnswer) {
        next();
        return;
    }
    onTapShowAnswer();
    if (readAgain) Q_EMIT readRequested(1000);
}
