/*
 * Walks once through its own list of cards, holding the shown one in m_current; an empty row there
 * means no card, which actions on the card test for first. start() must come first. A verdict, a
 * pause or a delete then moves on through showNextCard, while resume and reset stay and read the
 * row again. Card actions write to the database by id and leave m_list as it was.
 */
#include "FreeStudySession.h"

#include "CardActions.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"

FreeStudySession::FreeStudySession(RowList cardList, DbService& db, ColRowOwner& owner, const Clock* clock,
                                   QObject* parent)
    : QObject(parent), m_list(std::move(cardList)), m_cards(db, clock), m_owner(owner)
{
    watchList();
}

FreeStudySession::FreeStudySession(const CardRowList& cards, DbService& db, ColRowOwner& owner, const Clock* clock,
                                   QObject* parent)
    : QObject(parent), m_cards(db, clock), m_owner(owner)
{
    // The list is filled before watchList, which takes the card count from it.
    m_list.copyFrom(cards);
    watchList();
}

void FreeStudySession::watchList()
{
    m_cardCount = m_list.size();
    // Only reading a page of the id form removes rows here: cards deleted since the listing.
    connect(&m_list, &CardRowList::rowRemoved, this, [this](int index) {
        // Losing a row before the shown one shifts it down: at 5, removing index 3 makes it 4.
        // m_position stays, as it counts cards shown, so "3/20" becomes "3/19".
        if (index < m_at) --m_at;
        --m_cardCount;
    });
}

qint64 FreeStudySession::currentId() const
{
    return m_current.value(QStringLiteral("id")).toLongLong();
}

void FreeStudySession::start()
{
    m_at = 0;
    m_current = m_list.isEmpty() ? Row() : m_list.at(0);
    // Tests the row and not the list size, because reading may find that every listed card is
    // gone.
    if (m_current.isEmpty()) {
        m_finished = true;
        Q_EMIT message(QStringLiteral("当前无可练习卡片"));
        Q_EMIT finished();
        return;
    }
    Q_EMIT cardShown(m_current);
}

QString FreeStudySession::topBarText(bool fullScreen, const QString& correctLabel) const
{
    const QString count = QStringLiteral("%1/%2").arg(m_position).arg(m_cardCount);
    if (fullScreen) return count + QLatin1Char(' ');
    return count + QStringLiteral("  ") + correctLabel + QLatin1Char(' ') + QString::number(m_correct);
}

std::optional<Json> FreeStudySession::cardDeck() const
{
    // Uses the cached document without a reload; entries are addressed by the deck id written as
    // text.
    auto decks = m_owner.cachedDocument(QStringLiteral("decks"));
    if (!decks || !hasCard()) return std::nullopt;
    const auto it = (*decks)->find(m_current.value(QStringLiteral("did")).toString().toStdString());
    if (it == (*decks)->end()) return std::nullopt;
    return *it;
}

void FreeStudySession::onTapShowAnswer()
{
    if (!hasCard()) return;
    m_showAnswer = !m_showAnswer;
    Q_EMIT showAnswerChanged(m_showAnswer);
}

void FreeStudySession::flashActionsAction(int action)
{
    if (!hasCard()) return;
    switch (action) {
    case 1:
        onTapShowAnswer();
        break;
    case 2:
    case 3:
        // Verdicts are ignored until the answer is showing.
        if (m_showAnswer) verdict(0);
        break;
    case 4:
    case 5:
        if (m_showAnswer) verdict(1);
        break;
    case 6:
        // A card already in queue -1 is left alone, so repeating the action does not skip it.
        if (m_current.value(QStringLiteral("queue")).toInt() != -1) pauseCurrentCards();
        break;
    case 7:
        cancelLastAction();
        break;
    case 8:
        if (cardDeck()) Q_EMIT viewActionRequested(8);
        break;
    case 9:
        deleteCards();
        break;
    case 11:
        resetCurrentCard();
        break;
    case 10:
    case 12:
    case 13:
    case 14:
    case 15:
        Q_EMIT viewActionRequested(action);
        break;
    default:
        break;
    }
}

void FreeStudySession::verdict(int choice)
{
    if (!hasCard()) return;
    // Only the tally changes; no verdict is written to the card.
    if (choice == 1) ++m_correct;
    showNextCard();
}

void FreeStudySession::showNextCard()
{
    // Takes a copy, and moves m_at only afterwards, because reading may remove rows and adjust
    // m_at through rowRemoved.
    const Row next = m_at + 1 < m_list.size() ? m_list.at(m_at + 1) : Row();
    if (next.isEmpty()) {
        m_finished = true;
        // With the row cleared, later actions on the card do nothing.
        m_current.clear();
        Q_EMIT message(QStringLiteral("已经学完"));
        Q_EMIT finished();
        return;
    }
    ++m_position;
    ++m_at;
    m_current = next;
    // Set without showAnswerChanged; cardShown implies a hidden answer.
    m_showAnswer = false;
    Q_EMIT cardShown(m_current);
}

// Reads from the database, since m_list still holds the old values; if the read fails, the shown
// row stays.
void FreeStudySession::refreshCurrent()
{
    const std::optional<Row> row = m_cards.card(currentId());
    if (!row) return;
    m_current = *row;
    Q_EMIT currentCardChanged(m_current);
}

void FreeStudySession::pauseCurrentCards()
{
    if (!hasCard()) return;
    const CardActions::Outcome done = CardActions::suspend(m_cards, currentId());
    if (!done.changed) return;
    Q_EMIT message(done.message);
    showNextCard();
}

void FreeStudySession::resumeCurrentCard()
{
    if (!hasCard()) return;
    const CardActions::Outcome done = CardActions::resume(m_cards, currentId());
    if (!done.changed) return;
    Q_EMIT message(done.message);
    refreshCurrent();
}

void FreeStudySession::resetCurrentCard()
{
    if (!hasCard()) return;
    const CardActions::Outcome done = CardActions::resetToNew(m_cards, currentId());
    // Tests ok, not changed: a card with nothing to reset is still refreshed, just without a
    // message.
    if (!done.ok) return;
    if (done.changed) Q_EMIT message(done.message);
    refreshCurrent();
}

void FreeStudySession::deleteCards()
{
    if (!hasCard()) return;
    const CardActions::Outcome done = CardActions::remove(m_cards, currentId());
    if (!done.changed) return;
    Q_EMIT message(done.message);
    showNextCard();
}

void FreeStudySession::cancelLastAction()
{
    Q_EMIT message(QStringLiteral("没有可执行的操作"));
}

void FreeStudySession::setFlag(int flag)
{
    if (!hasCard()) return;
    if (m_cards.setFlag({currentId()}, flag).ok()) {
        // Patches the shown row instead of reading it again, and only after the write succeeded.
        m_current.insert(QStringLiteral("flags"), flag);
        Q_EMIT currentCardChanged(m_current);
    }
}
