/*
 * Turns the raw column values of a card and its note into what a cell displays: words, icon paths,
 * counts, dates and picture names. The functions keep no state and read no clock; the caller
 * passes in the time, the day number and the collection's creation time. Columns are read by name
 * through one helper, so a missing or null value counts as 0. For pictures, imageSources finds the
 * sources, sourceKind sorts them, and mediaFileName or dataBytes handles the local and embedded
 * ones.
 */
#include "CardCellRules.h"
#include "FirstRows.h"

#include "common/Clock.h"
#include "common/TimeUtil.h"
#include "study/CardOperations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>

namespace CardCellRules {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Morvane", text);
}

qint64 number(const Row& row, const char* key)
{
    return row.value(QString::fromLatin1(key)).toLongLong();
}

} // namespace

// Fields are separated by the character 0x1f. Leading empty fields add no blank, because the text
// is still empty when the next one arrives; later empty fields still add theirs.
QString noteText(const QString& flds)
{
    QString text;
    for (const QString& piece : flds.split(QChar(0x1f))) {
        if (text.isEmpty())
            text = piece;
        else
            text += QLatin1Char(' ') + piece;
    }
    return text;
}

QStringList imageSources(const QString& noteText)
{
    QStringList sources;
    // A cheap test that spares notes without pictures the regular expression.
    if (!noteText.contains(QLatin1String("img"))) return sources;
    static const QRegularExpression tag(QStringLiteral(R"re(<img [^>]*src="([^"]+)"[^>]*>)re"));
    for (auto it = tag.globalMatch(noteText); it.hasNext();)
        sources.append(it.next().captured(1));
    return sources;
}

// Each rule overwrites the one before: queue 2 with 5 lapses gives Hard, but with type 2 and an
// interval of 12 it ends as Mastered. The last rule does not look at the queue, so it covers
// suspended cards too.
int status(const Row& card)
{
    int value = int(number(card, "queue"));
    if (number(card, "lapses") > 3) value = Hard;
    if (number(card, "type") == 2 && number(card, "ivl") >= 10) value = Mastered;
    return value;
}

QString statusWord(int status)
{
    switch (status) {
    case New:
        return QStringLiteral("新卡");
    case Learning:
        return QStringLiteral("学习中");
    case Review:
        return QStringLiteral("复习卡");
    case Hard:
        return QStringLiteral("疑难卡");
    case Suspended:
        return QStringLiteral("停学");
    default:
        return QStringLiteral("已掌握");
    }
}

bool isFavourite(const QVariant& tags)
{
    return !tags.isNull() && CardOperations::hasTag(tags.toString(), QStringLiteral("marked"));
}

QString tagLine(const QVariant& tags)
{
    const QString text = tags.isNull() ? QString() : tags.toString();
    if (text.isEmpty()) return QString();
    return QLatin1Char('#') + text.split(QStringLiteral("::")).join(QStringLiteral(" #"));
}

QString flagIcon(const QVariant& flags)
{
    // Null becomes -1 and so takes the default icon, not the plain one of 0.
    switch (flags.isNull() ? -1 : flags.toInt()) {
    case 0:
        return QStringLiteral("assets/images/study_flag_normal.png");
    case 1:
        return QStringLiteral("assets/images/flag_redcolor.png");
    case 2:
        return QStringLiteral("assets/images/flag_orangecolor.png");
    case 3:
        return QStringLiteral("assets/images/flag_greencolor.png");
    default:
        return QStringLiteral("assets/images/flag_bluecolor.png");
    }
}

std::pair<qint64, qint64> counters(const Row& card)
{
    if (number(card, "queue") == 0) return {0, 0};
    return {number(card, "reps"), number(card, "lapses")};
}

qint64 madeMs(qint64 id, qint64 crtSeconds)
{
    // Smaller ids are no clock readings; crt is in seconds, hence the factor of 1000.
    return id < kFirstClockMs ? crtSeconds * 1000 : id;
}

qint64 changedSeconds(qint64 mod, qint64 crtSeconds)
{
    return mod <= FirstRows::kGuideRowsMod ? crtSeconds : mod;
}

QString dueText(const Row& card, qint64 nowMs, qint64 dayOfCycle, qint64 crtSeconds, const QTimeZone& zone)
{
    const qint64 queue = number(card, "queue");
    if (queue == 0) {
        const QDateTime created = QDateTime::fromMSecsSinceEpoch(madeMs(number(card, "id"), crtSeconds), zone);
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(nowMs, zone);
        // A card made this year shows month and day, an older one year and month, both years taken
        // in `zone`.
        return created.toString(created.date().year() == now.date().year() ? QStringLiteral("MM/dd")
                                                                           : QStringLiteral("yyyy/MM"));
    }
    if (queue == -1) return tr("已停学");
    const qint64 due = number(card, "due");
    // `due` holds either a time in seconds or a day number, and its size tells which.
    if (due > 1000000) {
        const qint64 s = due - nowMs / 1000;
        if (s < 0) return tr("已逾期");
        if (s < 60) return tr("1分钟后");
        if (s < 3600) return QString::number(s / 60) + tr("分钟后");
        // Days are tested before the hours below, which would otherwise catch them. Divisions
        // round down: 5400 seconds ahead reads as 1 hour, 90000 as 1 day.
        if (s >= 86400) return QString::number(s / 86400) + tr("天后");
        return QString::number(s / 3600) + tr("小时后");
    }
    // Day numbers: due 105 on day 100 means in 5 days, due 97 means 3 days overdue.
    const qint64 d = due - dayOfCycle;
    if (d == 0) return tr("今日复习");
    if (d > 0) return QString::number(d) + tr("天后复习");
    return tr("已逾期 ") + QString::number(-d) + tr("天");
}

int fittingLines(double pixelSize, double height)
{
    // For example, 16 pixels give lines of 19.2, so a height of 50 holds 2. A size of 0 must not
    // reach the division.
    const double line = pixelSize * 1.2;
    return line > 0 ? std::max(0, int(std::floor(height / line))) : 0;
}

std::optional<QString> mediaFileName(const QString& source)
{
    // Decoded before the checks, so that an encoded slash or colon counts as one: "img%2Fa.png"
    // yields "a.png".
    const QString decoded = QUrl::fromPercentEncoding(source.toUtf8());
    if (decoded.startsWith(QLatin1Char('/')) || decoded.startsWith(QLatin1Char('\\')) ||
        decoded.contains(QLatin1Char(':')))
        return std::nullopt;
    const QString name = decoded.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return std::nullopt;
    return name;
}

SourceKind sourceKind(const QString& source)
{
    if (source.startsWith(QLatin1String("data:"))) return SourceKind::Data;
    if (source.startsWith(QLatin1String("http://")) || source.startsWith(QLatin1String("https://")))
        return SourceKind::Network;
    return SourceKind::File;
}

QByteArray dataBytes(const QString& source)
{
    const qsizetype comma = source.indexOf(QLatin1Char(','));
    if (comma < 0) return {};
    return QByteArray::fromBase64(source.mid(comma + 1).toLatin1());
}

} // namespace CardCellRules
