/*
 * Keeps typed settings in memory as one JSON object and mirrors it to disk. Loading checks the
 * whole document first, so the getters can index an entry's type and value without testing for
 * them again. Reads go through typed(), which hands out a value only on an exact type match. The
 * setters go through store(), which changes the object in memory, saves it, and rolls back if the
 * save fails; remove() follows the same pattern.
 */
#include "Preferences.h"

#include "common/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>

namespace {

// A preferences file is a few kilobytes; anything far larger is not ours.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// These names are written to the file, so renaming one makes wellFormed() reject every file that
// still holds the old spelling.
const char* typeName(Preferences::Type type)
{
    switch (type) {
    case Preferences::Type::Int:
        return "int";
    case Preferences::Type::Int64:
        return "int64";
    case Preferences::Type::Double:
        return "double";
    case Preferences::Type::Bool:
        return "bool";
    case Preferences::Type::String:
        return "string";
    case Preferences::Type::StringList:
        return "stringList";
    }
    return "";
}

// Inverts typeName() by trying the types in turn, which keeps each spelling in one place. A new
// type has to join this list too, or a file holding it will be refused at load.
std::optional<Preferences::Type> typeFromName(const std::string& name)
{
    for (auto t : {Preferences::Type::Int, Preferences::Type::Int64, Preferences::Type::Double, Preferences::Type::Bool,
                   Preferences::Type::String, Preferences::Type::StringList}) {
        if (name == typeName(t)) return t;
    }
    return std::nullopt;
}

// Double takes any JSON number, so a hand-edited 3 passes as well as 3.0, while the two integer
// types refuse 3.0. An empty array passes as a string list, since all_of holds for no elements.
bool valueMatches(Preferences::Type type, const Json& v)
{
    switch (type) {
    case Preferences::Type::Int:
    case Preferences::Type::Int64:
        return v.is_number_integer();
    case Preferences::Type::Double:
        return v.is_number();
    case Preferences::Type::Bool:
        return v.is_boolean();
    case Preferences::Type::String:
        return v.is_string();
    case Preferences::Type::StringList:
        return v.is_array() && std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_string(); });
    }
    return false;
}

// One bad entry rejects the whole document: a "bool" entry whose value is 0 is enough, because 0
// is not a JSON boolean. An empty object passes.
bool wellFormed(const Json& doc)
{
    if (!doc.is_object()) return false;
    for (const auto& [key, entry] : doc.items()) {
        if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") || !entry["type"].is_string())
            return false;
        const auto type = typeFromName(entry["type"].get<std::string>());
        if (!type || !valueMatches(*type, entry["value"])) return false;
    }
    return true;
}

std::string keyOf(const QString& key)
{
    return key.toStdString();
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                             QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

} // namespace

Expected<std::unique_ptr<Preferences>> Preferences::open(const QString& path)
{
    std::unique_ptr<Preferences> prefs(new Preferences(path));
    const QFileInfo info(path);
    // The folder is made even when there is no file yet, because save() will create its file there
    // later.
    if (!QDir().mkpath(info.absolutePath()))
        return Error{1, QStringLiteral("Cannot create the folder of the preferences file %1").arg(info.absolutePath())};
    QFile file(path);
    if (!file.exists()) return prefs;
    if ((file.permissions() & kOthers) && !file.setPermissions(kOwnerOnly))
        qCWarning(lcPrefs) << "Cannot make the preferences file readable by its owner alone:" << path;
    // An existing file that cannot be opened is an error rather than an empty store, since the
    // next save would replace its contents.
    if (!file.open(QIODevice::ReadOnly))
        return Error{1, QStringLiteral("Cannot read the preferences file %1: %2").arg(path, file.errorString())};

    // An oversized file is not read at all: it yields empty bytes and so takes the same path as a
    // damaged one.
    const QByteArray bytes = file.size() <= kMaxFileBytes ? file.readAll() : QByteArray();
    file.close();
    Json doc = parseJson(bytes);
    if (bytes.isEmpty() || doc.is_discarded() || !wellFormed(doc)) {
        const QString aside = path + QStringLiteral(".broken");
        // QFile::rename refuses an existing target, so the copy set aside earlier is deleted
        // first; only the latest damaged file is kept.
        QFile::remove(aside);
        QFile::rename(path, aside);
        qCWarning(lcPrefs) << "The preferences file was damaged; it was moved to" << aside << "and a new one started";
        return prefs;
    }
    prefs->m_values = std::move(doc);
    return prefs;
}

bool Preferences::contains(const QString& key) const
{
    return m_values.contains(keyOf(key));
}

std::optional<Preferences::Type> Preferences::typeOf(const QString& key) const
{
    const auto it = m_values.find(keyOf(key));
    if (it == m_values.end()) return std::nullopt;
    return typeFromName((*it)["type"].get<std::string>());
}

// The pointer leads into m_values and holds only until the next change, so the getters copy the
// value out at once. The match is exact: a key stored as Int and read as Int64 gives null, with no
// widening. Null stands for both an unset and a mistyped key, but only the second is logged.
const Json* Preferences::typed(const QString& key, Type wanted) const
{
    const auto it = m_values.find(keyOf(key));
    if (it == m_values.end()) return nullptr;
    const std::string stored = (*it)["type"].get<std::string>();
    if (stored != typeName(wanted)) {
        qCWarning(lcPrefs).noquote() << QStringLiteral("preference \"%1\" is stored as %2, read as %3: taken as unset")
                                            .arg(key, QString::fromStdString(stored),
                                                 QString::fromLatin1(typeName(wanted)));
        return nullptr;
    }
    return &(*it)["value"];
}

std::optional<int> Preferences::getInt(const QString& key) const
{
    const Json* v = typed(key, Type::Int);
    return v ? std::optional<int>(v->get<int>()) : std::nullopt;
}

std::optional<qint64> Preferences::getInt64(const QString& key) const
{
    const Json* v = typed(key, Type::Int64);
    return v ? std::optional<qint64>(v->get<qint64>()) : std::nullopt;
}

std::optional<double> Preferences::getDouble(const QString& key) const
{
    const Json* v = typed(key, Type::Double);
    return v ? std::optional<double>(v->get<double>()) : std::nullopt;
}

std::optional<bool> Preferences::getBool(const QString& key) const
{
    const Json* v = typed(key, Type::Bool);
    return v ? std::optional<bool>(v->get<bool>()) : std::nullopt;
}

std::optional<QString> Preferences::getString(const QString& key) const
{
    const Json* v = typed(key, Type::String);
    return v ? std::optional<QString>(QString::fromStdString(v->get<std::string>())) : std::nullopt;
}

// A stored empty list comes back as an optional holding an empty list, which differs from the
// nullopt of an unset key.
std::optional<QStringList> Preferences::getStringList(const QString& key) const
{
    const Json* v = typed(key, Type::StringList);
    if (!v) return std::nullopt;
    QStringList list;
    list.reserve(qsizetype(v->size()));
    for (const Json& e : *v)
        list.append(QString::fromStdString(e.get<std::string>()));
    return list;
}

Expected<void> Preferences::setInt(const QString& key, int value)
{
    return store(key, Type::Int, value);
}

Expected<void> Preferences::setInt64(const QString& key, qint64 value)
{
    return store(key, Type::Int64, value);
}

Expected<void> Preferences::setDouble(const QString& key, double value)
{
    // JSON has no form for NaN or infinity: they would be dumped as null, which wellFormed()
    // refuses, so the next start would put the whole file aside.
    if (!std::isfinite(value))
        return Error{1, QStringLiteral("preference \"%1\": only finite numbers can be stored").arg(key)};
    return store(key, Type::Double, value);
}

Expected<void> Preferences::setBool(const QString& key, bool value)
{
    return store(key, Type::Bool, value);
}

Expected<void> Preferences::setString(const QString& key, const QString& value)
{
    return store(key, Type::String, value.toStdString());
}

Expected<void> Preferences::setStringList(const QString& key, const QStringList& value)
{
    Json list = Json::array();
    for (const QString& s : value)
        list.push_back(s.toStdString());
    return store(key, Type::StringList, std::move(list));
}

Expected<void> Preferences::remove(const QString& key)
{
    // Removing an absent key succeeds without touching the file.
    if (!contains(key)) return success();
    Json previous = m_values;
    m_values.erase(keyOf(key));
    auto saved = save();
    if (!saved) m_values = std::move(previous);
    return saved;
}

// The stored type takes part in the comparison: writing 1 as Int64 over an Int 1 counts as a
// change and reaches the file, though the numbers are equal. The value must already fit the type,
// as it is not checked here.
Expected<void> Preferences::store(const QString& key, Type type, Json value)
{
    Json entry{{"type", typeName(type)}, {"value", value}};
    // Screens write some flags on every action ("syncStates" at each answer): an unchanged value
    // costs no file write.
    if (const auto it = m_values.find(keyOf(key)); it != m_values.end() && *it == entry) return success();
    // A copy of the whole object undoes a new key and an overwritten one alike.
    Json previous = m_values;
    m_values[keyOf(key)] = std::move(entry);
    auto saved = save();
    if (!saved) m_values = std::move(previous); // the store never holds what the file does not
    return saved;
}

Expected<void> Preferences::save() const
{
    const std::string text = m_values.dump(1);
    // QSaveFile writes to a temporary file that replaces the real one at commit(), so an early
    // return leaves the previous file as it was. The permissions are narrowed before the first
    // byte is written.
    QSaveFile out(m_path);
    // The store holds credentials: readable by the owner alone.
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(kOwnerOnly) ||
        out.write(text.data(), qint64(text.size())) != qint64(text.size()) || !out.commit())
        return Error{1, QStringLiteral("Cannot write the preferences file %1: %2").arg(m_path, out.errorString())};
    return success();
}
