#include "TagService.h"

#include "DbService.h"
#include "common/Separators.h"
#include "common/TimeUtil.h"

#include <QStringList>

namespace {
}

QString TagService::escapeLike(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_') out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString TagService::wholeTagCondition(const QString& tagsColumn)
{
    // The note's tags wrapped in separators, matched with the tag between two.
    return QStringLiteral("('::' || %1 || '::') LIKE ? ESCAPE '\\'").arg(tagsColumn);
}

QString TagService::wholeTagArgument(const QString& tag)
{
    return QStringLiteral("%::") + escapeLike(tag) + QStringLiteral("::%");
}

Result TagService::addTag(qint64 noteId, const QString& tag)
{
    auto note = m_db.queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"), {.whereArgs = {noteId}});
    if (!note) return Result::error(note.error().message);
    if (!note->has_value()) return Result::error(QStringLiteral("找不到笔记"));
    const QString tags = (**note).value(QStringLiteral("tags")).toString();
    if (tags.split(kDeckSeparator).contains(tag)) return Result::error(QStringLiteral("已添加相同标签"));
    const QString updated = tags.isEmpty() ? tag : tag + kDeckSeparator + tags;
    const qint64 now = (m_clock ? m_clock->nowMilliseconds() : TimeUtil::nowMilliseconds()) / 1000;
    auto written =
        m_db.update(QStringLiteral("notes"), Row{{QStringLiteral("tags"), updated}, {QStringLiteral("mod"), now}},
                    QStringLiteral("id = ?"), {noteId});
    if (!written) return Result::error(written.error().message);
    return Result::success(QVariantMap{{QStringLiteral("tags"), updated}});
}

Expected<RowList> TagService::tagCards(const QString& tag)
{
    return m_db.rawQuery(
        QStringLiteral("SELECT cards.* FROM cards JOIN notes ON cards.nid = notes.id WHERE %1 LIMIT 0,%2")
            .arg(wholeTagCondition(QStringLiteral("notes.tags")))
            .arg(kTagCardsLimit),
        {wholeTagArgument(tag)});
}
