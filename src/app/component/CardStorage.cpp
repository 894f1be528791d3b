#include "CardStorage.h"

#include "App.h"
#include "common/Log.h"
#include "service/FileService.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

namespace {

constexpr const char* kFileName = "local.json";
// A message holds at most this many items: enough for any area under the quota but an empty one's.
constexpr qsizetype kMaxItems = 100000;
constexpr qsizetype kMaxUnits = CardStorageArea::kQuotaBytes / 2;
// Changes within this time go to the file together: a template that writes in a loop writes the file
// a few times a second, not once per item.
constexpr int kSaveDelayMs = 300;

std::optional<QString> boundedString(const QVariant& value)
{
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
        if (!value)
            area.remove(key);
        else if (!area.set(key, *value))
            all = false;
    }
    return all;
}

CardLocalStorage& CardLocalStorage::instance()
{
    // Lives as long as the application; written back when it quits.
    static QPointer<CardLocalStorage> storage;
    if (!storage) storage = new CardLocalStorage(QCoreApplication::instance());
    return *storage;
}

CardLocalStorage::CardLocalStorage(QObject* parent) : QObject(parent), m_save(new QTimer(this))
{
    m_save->setSingleShot(true);
    connect(m_save, &QTimer::timeout, this, &CardLocalStorage::save);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &CardLocalStorage::release);
    if (App::exists()) connect(&App::app(), &App::localDataReset, this, &CardLocalStorage::forget);
}

CardLocalStorage::~CardLocalStorage()
{
    // An application object that goes without quitting its loop still leaves the changes on disk.
    release();
}

QString CardLocalStorage::filePath()
{
    const auto base = FileService::getUserBasePath();
    if (!base) return {};
    return FileService::join(FileService::join(*base, QString::fromLatin1(kFolderName)),
                             QString::fromLatin1(kFileName));
}

CardStorageArea& CardLocalStorage::area()
{
    const QString path = filePath();
    if (!m_area || path != m_path) {
        if (m_area) release();
        load(path);
    }
    return *m_area;
}

void CardLocalStorage::load(const QString& path)
{
    m_path = path;
    m_area.emplace();
    m_jsonValid = false;
    QFile file(path);
    if (path.isEmpty() || !file.exists()) return;
    if (file.size() > 4 * CardStorageArea::kQuotaBytes || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcApp).noquote() << "card storage not read:" << path;
        return;
    }
    const QJsonArray items = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue& item : items) {
        const QJsonArray pair = item.toArray();
        if (pair.size() == 2 && pair[0].isString() && pair[1].isString())
            m_area->set(pair[0].toString(), pair[1].toString());
    }
}

void CardLocalStorage::changed()
{
    m_jsonValid = false;
    if (!m_save->isActive()) m_save->start(kSaveDelayMs);
}

QByteArray CardLocalStorage::json()
{
    CardStorageArea& items = area();
    if (!m_jsonValid) {
        m_json = items.json();
        m_jsonValid = true;
    }
    return m_json;
}

void CardLocalStorage::save()
{
    m_save->stop();
    if (!m_area || m_path.isEmpty()) return;
    // A home that went away meanwhile (a test's, a trial's) is not made again.
    const QString folder = FileService::join(m_path, QStringLiteral(".."));
    if (!QFileInfo::exists(FileService::join(folder, QStringLiteral(".."))) || !FileService::ensureFolder(folder))
        return;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_area->json()) < 0 || !file.commit())
        qCWarning(lcApp).noquote() << "card storage not written:" << m_path << file.errorString();
}

void CardLocalStorage::release()
{
    if (m_save->isActive()) save();
    m_area.reset();
    m_jsonValid = false;
}

void CardLocalStorage::forget()
{
    m_save->stop();
    m_area.reset();
    m_jsonValid = false;
    if (!m_path.isEmpty()) QFile::remove(m_path);
}
