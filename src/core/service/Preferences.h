#pragma once

#include "common/Expected.h"
#include "common/Json.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// A key of the preferences store with its type and the value a reader gets while it is unset.
template <class T> struct PrefKey
{
    const char* name;
    T defaultValue;
};

// The persistent preferences: typed values in one JSON file, each stored with its type so that a
// bool false, an int 0, an empty text and "never written" stay four different things. Every change
// rewrites the file atomically.
class Preferences
{
public:
    enum class Type { Int, Int64, Double, Bool, String, StringList };

    // A missing file is an empty store. A damaged file is moved aside (".broken") and the store starts
    // empty, so that a bad write can never keep the application from starting.
    static Expected<std::unique_ptr<Preferences>> open(const QString& path);

    const QString& path() const { return m_path; }

    bool contains(const QString& key) const;
    std::optional<Type> typeOf(const QString& key) const;

    // Unset, or stored with another type (one diagnostic line), reads as nullopt.
    std::optional<int> getInt(const QString& key) const;
    std::optional<qint64> getInt64(const QString& key) const;
    std::optional<double> getDouble(const QString& key) const;
    std::optional<bool> getBool(const QString& key) const;
    std::optional<QString> getString(const QString& key) const;
    std::optional<QStringList> getStringList(const QString& key) const;

    Expected<void> setInt(const QString& key, int value);
    Expected<void> setInt64(const QString& key, qint64 value);
    Expected<void> setDouble(const QString& key, double value);
    Expected<void> setBool(const QString& key, bool value);
    Expected<void> setString(const QString& key, const QString& value);
    Expected<void> setStringList(const QString& key, const QStringList& value);
    Expected<void> remove(const QString& key);

    // Typed access through a key definition; a reader gets the default while the key is unset.
    int get(const PrefKey<int>& key) const { return getInt(key.name).value_or(key.defaultValue); }
    qint64 get(const PrefKey<qint64>& key) const { return getInt64(key.name).value_or(key.defaultValue); }
    double get(const PrefKey<double>& key) const { return getDouble(key.name).value_or(key.defaultValue); }
    bool get(const PrefKey<bool>& key) const { return getBool(key.name).value_or(key.defaultValue); }
    QString get(const PrefKey<QString>& key) const { return getString(key.name).value_or(key.defaultValue); }
    QStringList get(const PrefKey<QStringList>& key) const
    {
        return getStringList(key.name).value_or(key.defaultValue);
    }
    Expected<void> set(const PrefKey<int>& key, int value) { return setInt(key.name, value); }
    Expected<void> set(const PrefKey<qint64>& key, qint64 value) { return setInt64(key.name, value); }
    Expected<void> set(const PrefKey<double>& key, double value) { return setDouble(key.name, value); }
    Expected<void> set(const PrefKey<bool>& key, bool value) { return setBool(key.name, value); }
    Expected<void> set(const PrefKey<QString>& key, const QString& value) { return setString(key.name, value); }
    Expected<void> set(const PrefKey<QStringList>& key, const QStringList& value)
    {
        return setStringList(key.name, value);
    }

private:
    explicit Preferences(QString path) : m_path(std::move(path)) {}

    const Json* typed(const QString& key, Type wanted) const;
    Expected<void> store(const QString& key, Type type, Json value);
    Expected<void> save() const;

    QString m_path;
    Json m_values = Json::object();
};
