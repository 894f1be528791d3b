#pragma once

#include "common/Clock.h"
#include "common/Json.h"
#include "common/net/AiToken.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class Preferences;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Where the AI platform is, how long to wait for it and how much to take from it.
struct AiPlatformConfig
{
    AiCredentials credentials;
    // The account's file-list cursor ("<epoch second>_<hex>"); empty leaves `after` out of the list.
    QString fileListCursor;
    int connectTimeoutMs = 15000;
    int replyTimeoutMs = 120000;
    // The upload's deadline grows by one millisecond for every this many bytes of the file.
    qint64 uploadBytesPerMs = 16;
    qint64 maxUploadBytes = 50LL * 1024 * 1024;
    qint64 maxContentBytes = 64LL * 1024 * 1024;
    qint64 maxReplyBytes = 4LL * 1024 * 1024;

    // From the service settings, and the cursor from MORVANE_AI_FILE_CURSOR or "aiFileListCursor".
    static AiPlatformConfig load(const Preferences* preferences);
};

// The AI platform's file store and chat service: uploads, extracted text, chat completions, and the
// clean-up of the files this installation uploaded. Every request goes straight to the platform with a
// freshly signed or the caller's token; callbacks run on the calling thread, never after the client is
// gone, and never for a request that `cancelAll` cut.
class AiPlatformClient : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kShortTokenMs = 600000;
    static constexpr qint64 kRunTokenMs = 3000000;
    static constexpr const char* kUploadedIdsKey = "aiUploadedFileIds";

    enum class UploadFailure { None, NotConfigured, TooLarge, Unreadable, Exchange };
    struct ChatReply
    {
        bool failed = false; // no answer, or a status outside 200-299
        Json body;           // the decoded reply, or its text when it is no JSON
    };

    using Fields = QList<std::pair<QByteArray, QByteArray>>;
    using OnProgress = std::function<void(qint64 sent, qint64 total)>;
    using OnUpload = std::function<void(std::optional<Json> reply, UploadFailure failure)>;

    // `preferences` keeps the ids this installation uploaded; may be null (nothing is then recorded).
    AiPlatformClient(AiPlatformConfig config, Preferences* preferences, const Clock& clock, QObject* parent = nullptr);
    ~AiPlatformClient() override;

    bool configured() const { return m_config.credentials.complete(); }
    QString signToken(qint64 lifetimeMs) const;

    // Without credentials shows "AI服务未配置" and sends nothing; a file over the cap shows
    // "文件过大，无法导入~" and sends nothing.
    void uploadFile(const QString& path, const Fields& fields, OnProgress onProgress, OnUpload onDone);
    void readContent(const QString& fileId, const QString& token, std::function<void(std::optional<QString>)> onDone);
    void chat(const QString& prompt, const QString& token, std::function<void(ChatReply)> onDone);
    void listFiles(const QString& token, std::function<void(std::optional<QStringList>)> onDone);
    void deleteFile(const QString& fileId, const QString& token, std::function<void(bool)> onDone);

    // Lists the account's files and deletes those this installation uploaded, one after the other,
    // each with a new token; false when a request failed.
    void cleanUpOwnFiles(std::function<void(bool)> onDone);

    QStringList uploadedFileIds() const;
    // Stops every request in flight; their callbacks never run.
    void cancelAll();

private:
    QNetworkRequest request(const QString& path, const QString& token, const QString& query = {}) const;
    QNetworkReply* track(QNetworkReply* reply, int deadlineMs, qint64 maxBytes);
    // The body of a finished reply within `maxBytes`, or nullopt when the exchange failed.
    std::optional<QByteArray> finish(QNetworkReply* reply, const char* what, qint64 maxBytes);
    void recordUploaded(const QString& id, bool add);
    void deleteNext(QStringList ids, std::function<void(bool)> onDone);

    AiPlatformConfig m_config;
    Preferences* m_preferences;
    const Clock& m_clock;
    QNetworkAccessManager* m_client;
    // Replies in flight live under this object; a new one replaces it on cancelAll.
    QObject* m_requests;
};
