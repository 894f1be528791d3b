#include "TagService.h"

#include "DbService.h"
#include "common/Separators.h"
#include "common/TimeUtil.h"

#include <QSet>
#include <QStringList>

#include <unordered_set>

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

bool TagService::hasTag(const QString& tags, const QString& tag)
{
    return tags.split(kDeckSeparator).contains(tag);
}

QString TagService::wholeTagCondition(const QString& tagsColumn)
{
    // The note's tags wrapped in separators, holding the tag between two; instr compares exactly, as
    // hasTag does, where LIKE would ignore the case of ASCII letters.
    return QStringLiteral("instr('::' || %1 || '::', ?) > 0").arg(tagsColumn);
}

QString TagService::wholeTagArgument(const QString& tag)
{
    return QStringLiteral("::") + tag + QStringLiteral("::");
}

Result TagService::addTag(qint64 noteId, const QString& tag)
{
    auto note = m_db.queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"), {.whereArgs = {noteId}});
    if (!note) return Result::error(note.error().message);
    if (!note->has_value()) return Result::error(QStringLiteral("找不到笔记"));
    const QString tags = (**note).value(QStringLiteral("tags")).toString();
    if (hasTag(tags, tag)) return Result::error(QStringLiteral("已添加相同标签"));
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

Expected<QStringList> TagService::collectionTags()
{
    auto rows = m_db.rawBlock(QStringLiteral("SELECT tags FROM notes WHERE tags != '' AND tags IS NOT NULL"));
    if (!rows) return rows.error();
    // A heavy collection has hundreds of thousands of tag texts and some twenty thousand tags: each
    // tag is looked up as a view into its row's text, and only a new one is copied.
    struct ViewHash
    {
        size_t operator()(QStringView view) const noexcept { return qHash(view); }
    };
    std::unordered_set<QStringView, ViewHash> seen;
    QStringList tags;
    for (qsizetype i = 0; i < rows->size(); ++i) {
        const QVariant& value = rows->value(i, 0);
        if (value.typeId() != QMetaType::QString) continue;
        const QStringView text = *static_cast<const QString*>(value.constData());
        qsizetype from = 0;
        while (true) {
            const qsizetype end = text.indexOf(kDeckSeparator, from);
            const QStringView tag = text.mid(from, end < 0 ? -1 : end - from);
            if (seen.insert(tag).second) tags.append(tag.toString());
            if (end < 0) break;
            from = end + kDeckSeparator.size();
        }
    }
    return tags;
}

Expected<qint64> TagService::removeTagEverywhere(const QString& tag)
{
    const qint64 now = (m_clock ? m_clock->nowMilliseconds() : TimeUtil::nowMilliseconds()) / 1000;
    return m_db.transaction([&](Transaction& tx) -> Expected<qint64> {
        auto notes = tx->rawQuery(
            QStringLiteral("SELECT id, tags FROM notes WHERE %1").arg(wholeTagCondition(QStringLiteral("tags"))),
            {wholeTagArgument(tag)});
        if (!notes) return notes.error();
        qint64 changed = 0;
        for (const Row& note : *notes) {
            const QString tags = note.value(QStringLiteral("tags")).toString();
            QStringList kept = tags.split(kDeckSeparator);
            kept.removeAll(tag);
            const QString updated = kept.join(kDeckSeparator);
            if (updated == tags) continue;
            auto written = tx->update(QStringLiteral("notes"),
                                      Row{{QStringLiteral("tags"), updated}, {QStringLiteral("mod"), now}},
                                      QStringLiteral("id = ?"), {note.value(QStringLiteral("id"))});
            if (!written) return written.error();
            changed += *written;
        }
        return changed;
    });
}
