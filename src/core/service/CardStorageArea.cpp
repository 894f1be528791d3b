/*
 * Keeps string pairs under a byte quota and applies to them changes that arrive as untyped
 * variants. A message goes through read, which yields either a complete typed change or nothing,
 * so a malformed entry late in the list leaves the area untouched. The change then goes through
 * applyTo, which clears first if asked and replays the items in order. The running count m_units
 * has to move with m_items, because set judges from it alone whether a write fits.
 */
#include "CardStorageArea.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A message holds at most this many items: enough for any area under the quota but an empty one's.
constexpr qsizetype kMaxItems = 100000;
// A UTF-16 unit takes two bytes, so the quota of 5242880 bytes is 2621440 units; a longer string
// could not fit even into an empty area.
constexpr qsizetype kMaxUnits = CardStorageArea::kQuotaBytes / 2;

std::optional<QString> boundedString(const QVariant& value)
{
    // Tested by type because toString would convert: the number 5 is refused here instead of being
    // stored as "5".
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    QString text = value.toString();
    if (text.size() > kMaxUnits) return std::nullopt;
    return text;
}

bool isNull(const QVariant& value)
{
    return !value.isValid() || value.typeId() == QMetaType::Nullptr;
}

} // namespace

bool CardStorageArea::set(const QString& key, const QString& value)
{
    const auto old = m_items.constFind(key);
    // The pair being replaced is credited before the new one is charged, so a full area still
    // accepts a shorter value. With 5 units held by "ab" -> "xyz", setting "ab" to "q" gives 5 -
    // (2 + 3) + 2 + 1 = 3.
    const qint64 units = m_units - (old == m_items.cend() ? 0 : key.size() + old->size()) + key.size() + value.size();
    if (units * 2 > kQuotaBytes) return false;
    m_items.insert(key, value);
    m_units = units;
    return true;
}

void CardStorageArea::remove(const QString& key)
{
    const auto old = m_items.constFind(key);
    if (old == m_items.cend()) return;
    // Counted before the erase, which invalidates the iterator that the old size is read through.
    m_units -= key.size() + old->size();
    m_items.erase(old);
}

void CardStorageArea::clear()
{
    m_items.clear();
    m_units = 0;
}

QByteArray CardStorageArea::json() const
{
    QJsonArray items;
    // The map iterates in key order, so equal contents give the same bytes whatever order they
    // were set in.
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        items.append(QJsonArray{it.key(), it.value()});
    return QJsonDocument(items).toJson(QJsonDocument::Compact);
}

std::optional<CardStorageChange> CardStorageChange::read(const QVariant& message)
{
    if (message.typeId() != QMetaType::QVariantMap) return std::nullopt;
    const QVariantMap map = message.toMap();
    CardStorageChange change;
    const QString area = map.value(QStringLiteral("area")).toString();
    if (area != QLatin1String("session") && area != QLatin1String("local")) return std::nullopt;
    change.local = area == QLatin1String("local");
    const QVariant clear = map.value(QStringLiteral("clear"));
    // A message without "clear" is refused as well, since a missing member reads as an invalid
    // variant and not as a Bool.
    if (clear.typeId() != QMetaType::Bool) return std::nullopt;
    change.clear = clear.toBool();
    const QVariant items = map.value(QStringLiteral("items"));
    if (items.typeId() != QMetaType::QVariantList) return std::nullopt;
    const QVariantList list = items.toList();
    if (list.size() > kMaxItems) return std::nullopt;
    change.items.reserve(list.size());
    for (const QVariant& entry : list) {
        if (entry.typeId() != QMetaType::QVariantList) return std::nullopt;
        const QVariantList pair = entry.toList();
        if (pair.size() != 2) return std::nullopt;
        const auto key = boundedString(pair[0]);
        if (!key) return std::nullopt;
        // Null has to be caught before boundedString, which would refuse the message for it; here
        // it means removal.
        if (isNull(pair[1])) {
            change.items.append({*key, std::nullopt});
            continue;
        }
        const auto value = boundedString(pair[1]);
        if (!value) return std::nullopt;
        change.items.append({*key, *value});
    }
    return change;
}

bool CardStorageChange::applyTo(CardStorageArea& area) const
{
    if (clear) area.clear();
    bool all = true;
    for (const auto& [key, value] : items) {
        // A refused item does not stop the loop: a smaller one after it may still fit, and a
        // removal earlier in the list makes room for a later value.
        if (!value)
            area.remove(key);
        else if (!area.set(key, *value))
            all = false;
    }
    return all;
}
