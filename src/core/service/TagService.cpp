#include "TagService.h"

#include "DbService.h"
#include "common/Separators.h"
#include "common/TimeUtil.h"
#include "sync/SyncRows.h"

#include <QSet>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

namespace {

// Texts seen so far, kept once each. Open addressing over small slots, and the texts packed one after
// another: the set is probed for every tag of every row, and a heavy collection's twenty thousand tags
// stay in the processor's cache, where a node-based set chases a pointer or two per probe.
class SeenTexts
{
public:
    // Whether `text` is new; a new one is kept.
    bool add(std::string_view text)
    {
        if ((m_ends.size() + 1) * 4 > m_slots.size() * 3) grow();
        const auto hash = quint32(std::hash<std::string_view>()(text));
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.kept == 0) {
                m_bytes.append(text);
                m_ends.push_back(m_bytes.size());
                slot = {hash, quint32(m_ends.size())};
                return true;
            }
            if (slot.hash == hash && kept(slot.kept - 1) == text) return false;
        }
    }

private:
    struct Slot
    {
        quint32 hash = 0;
        quint32 kept = 0; // 1 + the number of the kept text; 0 for a free slot
    };

    std::string_view kept(size_t index) const
    {
        const size_t from = index == 0 ? 0 : m_ends[index - 1];
        return std::string_view(m_bytes).substr(from, m_ends[index] - from);
    }

    void grow()
    {
        std::vector<Slot> slots(std::max<size_t>(1024, m_slots.size() * 2));
        const size_t mask = slots.size() - 1;
        for (const Slot& slot : m_slots) {
            if (slot.kept == 0) continue;
            size_t i = slot.hash & mask;
            while (slots[i].kept != 0)
                i = (i + 1) & mask;
            slots[i] = slot;
        }
        m_slots = std::move(slots);
    }

    std::vector<Slot> m_slots;
    std::string m_bytes;        // the kept texts, one after another
    std::vector<size_t> m_ends; // where each kept text ends in m_bytes
};

} // namespace

Expected<QStringList> TagService::collectionTags()
{
    sqlite3* handle = m_db.database();
    if (!handle) return Error{SQLITE_MISUSE, QStringLiteral("the collection is not open")};
    SyncRows::Statement rows(handle, "SELECT tags FROM notes WHERE tags != '' AND tags IS NOT NULL");
    if (!rows.ok()) return rows.error();
    sqlite3_stmt* statement = rows.get();

    // A heavy collection has hundreds of thousands of tag texts and some twenty thousand tags: each tag
    // is looked up in the UTF-8 the row is stored in, and only a new one is kept and converted.
    const QByteArray separatorBytes = kDeckSeparator.toUtf8();
    const std::string_view separator(separatorBytes.constData(), size_t(separatorBytes.size()));
    SeenTexts seen;
    // Texts that are not valid UTF-8 can convert to the same string from different bytes.
    QSet<QString> converted;
    QStringList tags;
    int rc;
    while ((rc = rows.step()) == SQLITE_ROW) {
        if (sqlite3_column_type(statement, 0) != SQLITE_TEXT) continue;
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const std::string_view text(bytes, size_t(sqlite3_column_bytes(statement, 0)));
        size_t from = 0;
        while (true) {
            const size_t end = text.find(separator, from);
            const std::string_view tag = text.substr(from, end == std::string_view::npos ? end : end - from);
            if (seen.add(tag)) {
                QString shown = QString::fromUtf8(tag.data(), qsizetype(tag.size()));
                if (!converted.contains(shown)) {
                    converted.insert(shown);
                    tags.append(std::move(shown));
                }
            }
            if (end == std::string_view::npos) break;
            from = end + separator.size();
        }
    }
    if (rc != SQLITE_DONE) return rows.error();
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
