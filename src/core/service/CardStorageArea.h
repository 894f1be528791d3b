#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

// The web storage that card pages get in place of the one their sandbox takes away: a
// session area per card view, living as long as the view, and one local area per collection, kept in a
// folder of its own beside the media files. Both hold strings only and never any code.
class CardStorageArea
{
public:
    // What an area may hold, counting keys and values as UTF-16.
    static constexpr qint64 kQuotaBytes = 5 * 1024 * 1024;

    // False, and nothing changed, when the area would pass its quota.
    bool set(const QString& key, const QString& value);
    void remove(const QString& key);
    void clear();

    qint64 bytes() const { return m_units * 2; }
    const QMap<QString, QString>& items() const { return m_items; }
    // The items as a JSON array of [key, value] pairs.
    QByteArray json() const;

private:
    QMap<QString, QString> m_items;
    qint64 m_units = 0;
};

// A change a page sends for one area, checked: strings only, none past the quota, a bounded count.
struct CardStorageChange
{
    bool local = false;
    bool clear = false;
    // A missing value removes the key.
    QList<std::pair<QString, std::optional<QString>>> items;

    static std::optional<CardStorageChange> read(const QVariant& message);
    // Applies the change in order; items that would pass the quota are left out. Returns whether all went in.
    bool applyTo(CardStorageArea& area) const;
};
