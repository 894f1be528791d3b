#pragma once

#include "common/Expected.h"
#include "common/Json.h"
#include "common/ZipUtil.h"
#include "service/CollectionSchema.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct sqlite3_stmt;
class DbService;
class QTemporaryDir;

// The notices a package refusal shows; the texts are the application's own and stay untranslated here.
namespace PackageNotices {
inline const QString kWrongExtension = QStringLiteral("请导入apkg文件~");
inline const QString kMissingFile = QStringLiteral("文件不存在");
inline const QString kNotAnArchive = QStringLiteral("无法解压文件");
inline const QString kTooLarge = QStringLiteral("文件过大，无法导入~");
inline const QString kInflatesAbnormally = QString::fromUtf8(ZipUtil::kInflatesAbnormallyText);
inline const QString kBadContent = QStringLiteral("文件内容出错~");
inline const QString kNewerFormat =
    QStringLiteral("此文件为新版Anki格式，暂不支持导入。请在Anki导出时勾选“支持旧版本Anki”后重试~");
} // namespace PackageNotices

// The two importable generations, named by the collection entry they are read from.
enum class PackageFormat { Anki2, Anki21 };

// Steps once through one package table over a fixed column list (never `SELECT *`, so an extra
// column of any name is never read, let alone run).
class PackageRows
{
public:
    PackageRows(PackageRows&&) noexcept;
    PackageRows& operator=(PackageRows&&) = delete;
    ~PackageRows();

    // The next row; false at the end or on an error (then `status()` holds it).
    bool next();
    Expected<void> status() const;
    sqlite3_stmt* statement() const { return m_statement; }
    qint64 integer(int column) const;
    QString text(int column) const;

private:
    friend class OpenedPackage;
    explicit PackageRows(sqlite3_stmt* statement, QString error = {});
    sqlite3_stmt* m_statement = nullptr;
    QString m_error;
};

// The column lists the package's rows are read through, in the stored order of the collection schema.
namespace PackageColumns {
inline const QStringList& kNotes = CollectionSchema::kNotes;
inline const QStringList& kCards = CollectionSchema::kCards;
enum Note { NoteId, NoteGuid, NoteMid, NoteMod, NoteUsn, NoteTags, NoteFlds, NoteSfld, NoteCsum, NoteFlags, NoteData };
enum Card {
    CardId,
    CardNid,
    CardDid,
    CardOrd,
    CardMod,
    CardUsn,
    CardType,
    CardQueue,
    CardDue,
    CardIvl,
    CardFactor,
    CardReps,
    CardLapses,
    CardLeft,
    CardOdue,
    CardOdid,
    CardFlags,
    CardData
};
} // namespace PackageColumns

// A checked package, unpacked in its own working folder and its collection open read-only. The folder
// and the connection go when this object does.
class OpenedPackage
{
public:
    ~OpenedPackage();

    PackageFormat format() const { return m_format; }
    QString folder() const;
    QString collectionPath() const { return m_collectionPath; }
    DbService& db() { return *m_db; }

    qint64 crt() const { return m_crt; }
    const Json& decks() const { return m_decks; }
    const Json& models() const { return m_models; }
    const Json& dconf() const { return m_dconf; }
    qint64 noteCount() const { return m_noteCount; }
    qint64 cardCount() const { return m_cardCount; }
    // Numbered entry name to media file name, in the map's order; whether the package had a map at all.
    const Json& mediaMap() const { return m_media; }
    bool hasMediaMap() const { return m_hasMediaMap; }
    // The unpacked file of a numbered entry.
    QString mediaFile(const QString& entry) const;

    PackageRows notes();
    PackageRows cards();

private:
    friend class PackageReader;
    OpenedPackage() = default;
    PackageRows rows(const QStringList& columns, const char* table);

    // Declared before the connection, so the connection closes before the folder is removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DbService> m_db;
    PackageFormat m_format = PackageFormat::Anki2;
    QString m_collectionPath;
    qint64 m_crt = 0;
    Json m_decks;
    Json m_models;
    Json m_dconf;
    Json m_media = Json::object();
    bool m_hasMediaMap = false;
    qint64 m_noteCount = 0;
    qint64 m_cardCount = 0;
};

// Turns a package path into a checked, opened package or a refusal (the error's message is the notice
// to show; the cause is logged). Writes nothing to the collection or the user files folder, touches no
// UI object, so it may run on a worker thread.
class PackageReader
{
public:
    static const QStringList kExtensions;

    struct Options
    {
        ZipUtil::Limits limits = defaultLimits();
        // Where the working folder is made; empty: ImportWorkspace's parent.
        QString tempRoot;
        ZipUtil::Progress progress;
        qint64 maxMetaBytes = 1024;
        qint64 maxMediaMapBytes = qint64(64) << 20;
    };

    static ZipUtil::Limits defaultLimits();
    static Expected<std::unique_ptr<OpenedPackage>> open(const QString& path, const Options& options);
    static Expected<std::unique_ptr<OpenedPackage>> open(const QString& path);

    // The version field of a `meta` entry (protobuf field 1, a varint; 0 when absent); empty when it does
    // not parse.
    static std::optional<quint64> metaVersion(const QByteArray& bytes);
};
