/*
 * Composes a card's information text in two steps. The constructor writes the creation and change
 * dates, which need only the card row and the collection's `crt` value, and queues getCardInfo.
 * That method reads the card's `revlog` rows, appends their count and one line for each, and emits
 * changed.
 */
#include "QVDeckCardInfoWidgetState.h"

#include "App.h"
#include "ShownText.h"
#include "common/TimeUtil.h"
#include "service/CardCellRules.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"

#include <QTimer>

namespace {

QString date(qint64 value)
{
    return TimeUtil::format(QStringLiteral("yyyy-MM-dd HH:mm:ss"), value);
}

const char* answerWord(qint64 ease)
{
    // Everything other than 1, 2 and 3 gets the last word, including the 0 that a missing ease
    // converts to.
    switch (ease) {
    case 1:
        return "忘记";
    case 2:
        return "困难";
    case 3:
        return "一般";
    default:
        return "简单";
    }
}

} // namespace

QVDeckCardInfoWidgetState::QVDeckCardInfoWidgetState(const Row& cardMap, QObject* parent)
    : QObject(parent), m_card(cardMap)
{
    // Stays 0 when there is no App, no owner, or the day number cannot be had; the dates are then
    // worked out from 0.
    qint64 crt = 0;
    ColRowOwner* owner = App::exists() ? App::app().colRowOwner() : nullptr;
    // Reading the day number reads the col row too.
    if (owner && owner->ensureDayOfCycle()) crt = owner->colRowCache()->value(QStringLiteral("crt")).toLongLong();
    const qint64 made = CardCellRules::madeMs(m_card.value(QStringLiteral("id")).toLongLong(), crt);
    const qint64 changed = CardCellRules::changedSeconds(m_card.value(QStringLiteral("mod")).toLongLong(), crt);
    m_text = t(this, "卡片创建时间：") + date(made) + QLatin1Char('\n') + t(this, "卡片更新时间：") + date(changed) +
             QLatin1Char('\n');
    // A zero timer fires after control returns to the event loop, so the creator can connect to
    // changed first.
    QTimer::singleShot(0, this, &QVDeckCardInfoWidgetState::getCardInfo);
}

void QVDeckCardInfoWidgetState::getCardInfo()
{
    if (m_loaded) return;
    // Set before the read, so a second call does nothing, even if the query failed.
    m_loaded = true;
    RowList rows;
    if (DbService* db = App::exists() ? App::app().db() : nullptr) {
        auto read = db->query(QStringLiteral("revlog"),
                              {.where = QStringLiteral("cid = ?"), .whereArgs = {m_card.value(QStringLiteral("id"))}});
        // A failed query leaves the list empty, and the text then reports 0 studies.
        if (read) rows = *read;
    }
    QString text = m_text;
    text += t(this, "卡片学习次数：") + QString::number(rows.size()) + QLatin1Char('\n');
    text += t(this, "学习记录：") + QLatin1Char('\n');
    for (const Row& row : rows) {
        const QVariant id = row.value(QStringLiteral("id"));
        // A record without an id is shown with the present time. Rows can exist only if App did
        // above, so App::app() is available here.
        const qint64 at = id.isNull() ? App::app().clock().nowMilliseconds() : id.toLongLong();
        text += t(this, "学习时间：") + date(at) + t(this, ",回答情况：") +
                App::changeLangeString(this,
                                       QString::fromUtf8(answerWord(row.value(QStringLiteral("ease")).toLongLong()))) +
                QStringLiteral(";\n");
    }
    // Stored before the signal, because receivers fetch the text from text().
    m_text = text;
    Q_EMIT changed();
}
