/*
 * Turns card links into spans in a note's text and back. write() sets the form of the span, and
 * readerPattern() and the pattern in removeLinksTo() must follow each change to it, or stored
 * links are no longer found. Apart from writeFields(), which stores the finished text, these
 * functions only map strings to strings.
 */
#include "CardLinkSpan.h"

#include "DbService.h"
#include "common/Separators.h"
#include "common/StringUtil.h"

#include <QRegularExpression>

namespace CardLinkSpan {

QString title(const QString& sfld)
{
    // Tags are removed before the brackets are replaced; the other way round they would no longer
    // be recognised as tags and would show in the title.
    QString text = StringUtil::removeHtmlTags(sfld);
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return text;
}

QString write(qint64 cardId, const QString& sfld)
{
    return QStringLiteral("<span class=\"qz-card\" data-card-id=\"") + QString::number(cardId) +
           QStringLiteral("\">@") + title(sfld) + QStringLiteral("</span>");
}

const QRegularExpression& readerPattern()
{
    static const QRegularExpression link(
        QStringLiteral("<span class=\"qz-card\" data-card-id=\"(\\d+)\"[^>]*>@[^<]*<\\/span>"));
    return link;
}

QList<qint64> read(const QString& flds)
{
    QList<qint64> ids;
    QRegularExpressionMatchIterator it = readerPattern().globalMatch(flds);
    while (it.hasNext()) {
        bool ok = false;
        const qint64 id = it.next().captured(1).toLongLong(&ok);
        if (ok) ids.append(id);
    }
    return ids;
}

QString appendToFirstField(const QString& flds, const QString& span)
{
    const qsizetype end = flds.indexOf(kFieldSeparator);
    if (end < 0) return flds + span;
    // The second part starts with the separator itself: with '|' for the separator and S for the
    // span, "a|b" becomes "aS|b".
    return flds.left(end) + span + flds.mid(end);
}

QString removeLinksTo(const QString& flds, qint64 cardId)
{
    // The reader's pattern with the id fixed, so that every span the reader sees can also be taken out.
    const QRegularExpression link(QStringLiteral("<span class=\"qz-card\" data-card-id=\"") + QString::number(cardId) +
                                  QStringLiteral("\"[^>]*>(@[^<]*)<\\/span>"));
    QString text = flds;
    // Group 1 is the "@title" text here, not the id as in readerPattern(). The quote right after
    // the id keeps card 12 from matching a link to card 123.
    text.replace(link, QStringLiteral("\\1"));
    return text;
}

Expected<qint64> writeFields(DbService& db, qint64 noteId, const QString& flds, qint64 modSeconds)
{
    // Both columns go into one update, so the text is not changed without its `mod`.
    return db.update(QStringLiteral("notes"), Row{{QStringLiteral("flds"), flds}, {QStringLiteral("mod"), modSeconds}},
                     QStringLiteral("id = ?"), {noteId});
}

} // namespace CardLinkSpan
