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
// Changes within this time go to the file together: a template that writes in a loop writes the file
// a few times a second, not once per item.
constexpr int kSaveDelayMs = 300;

} // namespace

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
