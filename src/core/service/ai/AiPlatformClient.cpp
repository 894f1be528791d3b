/*
 * Sends token-bearing HTTP requests to the AI platform and hands decoded results to callbacks.
 * Each operation builds a request, passes the reply through `track` for its deadlines and byte
 * cap, and reads it when finished through `finish`, which gives a body only for a 2xx reply within
 * the cap. Replies and their handlers hang on `m_requests`, which `cancelAll` replaces to cut
 * those in flight. Ids of uploaded files are kept in the preferences, and the clean-up deletes
 * only listed files that are also recorded there.
 */
#include "AiPlatformClient.h"

#include "common/Log.h"
#include "common/Notices.h"
#include "common/net/MultipartForm.h"
#include "common/net/QVNetWork.h"
#include "common/net/ReplyUtil.h"
#include "service/Preferences.h"
#include "service/ServiceSettings.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <limits>
#include <utility>

namespace {

constexpr const char* kFilesPath = "/api/paas/v4/files";

QString idSegment(const QString& id)
{
    // Ids come from the platform; encoded so that none can point a request at another path.
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// The number 42 and the string "42" give the same text, so ids compare equal however the platform
// writes them. Null and other types give an empty string, which callers treat as no id.
QString idText(const Json& id)
{
    if (id.is_string()) return QString::fromStdString(id.get<std::string>());
    if (id.is_number_integer()) return QString::number(id.get<qint64>());
    if (id.is_number_unsigned()) return QString::number(id.get<quint64>());
    return {};
}

} // namespace

AiPlatformConfig AiPlatformConfig::load(const Preferences* preferences)
{
    AiPlatformConfig config;
    config.credentials = ServiceSettings::load(preferences).ai();
    config.fileListCursor = qEnvironmentVariable("MORVANE_AI_FILE_CURSOR");
    // The environment variable wins; the stored preference is read only when that is unset or
    // empty.
    if (config.fileListCursor.isEmpty() && preferences)
        config.fileListCursor = preferences->getString(QStringLiteral("aiFileListCursor")).value_or(QString());
    return config;
}

AiPlatformClient::AiPlatformClient(AiPlatformConfig config, Preferences* preferences, const Clock& clock,
                                   QObject* parent)
    : QObject(parent), m_config(std::move(config)), m_preferences(preferences), m_clock(clock),
      m_client(new QNetworkAccessManager(this)), m_requests(new QObject(this))
{
    // Set explicitly so that an application-wide proxy is not picked up for these requests.
    m_client->setProxy(QNetworkProxy::NoProxy);
    // The request paths begin with a slash, so a base ending in one or more would give "//api".
    while (m_config.credentials.baseUrl.endsWith(QLatin1Char('/')))
        m_config.credentials.baseUrl.chop(1);
}

AiPlatformClient::~AiPlatformClient()
{
    // Replies are cut while the members still exist. Both the old and the new `m_requests` are
    // children of this object, so they are freed with it even if no event loop runs again.
    cancelAll();
}

QString AiPlatformClient::signToken(qint64 lifetimeMs) const
{
    return AiToken::makeAiToken(m_config.credentials.keyId, m_config.credentials.secret, lifetimeMs, m_clock);
}

void AiPlatformClient::cancelAll()
{
    // The new parent is in place before the first abort, so a request started from here on belongs
    // to it and is not cut.
    QObject* old = std::exchange(m_requests, new QObject(this));
    for (QNetworkReply* reply : old->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly)) {
        // Aborting emits `finished` at once; without the disconnect the caller's callback would
        // run for a cancelled request. As `finish` is then skipped too, the reply is freed with
        // its old parent.
        reply->disconnect();
        reply->abort();
    }
    // Later, as this may run inside one of those replies' callbacks.
    old->deleteLater();
}

QNetworkRequest AiPlatformClient::request(const QString& path, const QString& token, const QString& query) const
{
    QUrl url(m_config.credentials.baseUrl + path);
    if (!query.isEmpty()) url.setQuery(query);
    QNetworkRequest request(url);
    request.setRawHeader("content-type", "application/json");
    // The token is the whole header value, with no scheme word in front.
    request.setRawHeader("Authorization", token.toUtf8());
    return request;
}

QNetworkReply* AiPlatformClient::track(QNetworkReply* reply, int deadlineMs, qint64 maxBytes)
{
    // `cancelAll` searches only the direct children of `m_requests`, so a reply left under the
    // network manager would escape it.
    reply->setParent(m_requests);
    ReplyUtil::applyTimeouts(reply, {m_config.connectTimeoutMs, deadlineMs});
    // A body over its cap is cut as it arrives rather than held whole.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64) {
        // The abort ends the reply with an error, which `finish` then reports as a failed
        // exchange.
        if (received > maxBytes && reply->isRunning()) reply->abort();
    });
    return reply;
}

std::optional<QByteArray> AiPlatformClient::finish(QNetworkReply* reply, const char* what, qint64 maxBytes)
{
    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    // Without any HTTP answer the attribute is empty and the status is 0, which the range check
    // refuses.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool tooLarge = false;
    // The cap is applied again because `track` leaves a reply alone once it has stopped running,
    // and a body over the cap may have arrived whole by then.
    QByteArray body = ReplyUtil::readCapped(reply, maxBytes, &tooLarge);
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299 || tooLarge) {
        // The request's headers (and so its token) never reach the log.
        qCWarning(lcNet).noquote() << "AI platform" << what << "failed: status" << status
                                   << (tooLarge ? QStringLiteral("reply too large") : reply->errorString());
        return std::nullopt;
    }
    return body;
}

void AiPlatformClient::uploadFile(const QString& path, const Fields& fields, OnProgress onProgress, OnUpload onDone)
{
    // Early failures are queued, so `onDone` never runs before `uploadFile` has returned, just as
    // with a failure of the network.
    auto later = [this, onDone](UploadFailure failure) {
        QMetaObject::invokeMethod(
            m_requests, [onDone, failure] { onDone(std::nullopt, failure); }, Qt::QueuedConnection);
    };
    if (!configured()) {
        Notices::current().toast(QStringLiteral("AI服务未配置"));
        later(UploadFailure::NotConfigured);
        return;
    }
    auto* file = new QFile(path);
    if (!file->open(QIODevice::ReadOnly)) {
        qCWarning(lcNet).noquote() << "AI upload not started:" << file->errorString();
        delete file;
        later(UploadFailure::Unreadable);
        return;
    }
    const qint64 size = file->size();
    if (size > m_config.maxUploadBytes) {
        // The file has no owner until the form takes it, so each early return deletes it by hand.
        // A file of exactly the cap is still sent.
        delete file;
        Notices::current().toast(QStringLiteral("文件过大，无法导入~"));
        later(UploadFailure::TooLarge);
        return;
    }
    QHttpMultiPart* form = MultipartForm::withFile(file, fields);
    QNetworkRequest req = request(QString::fromLatin1(kFilesPath), signToken(kShortTokenMs));
    // The form sets its own multipart type with the boundary.
    req.setRawHeader("content-type", QByteArray());
    req.setHeader(QNetworkRequest::ContentTypeHeader, QVariant());
    QNetworkReply* reply = m_client->post(req, form);
    // The form is read while the upload runs, so it has to live as long as the reply and is freed
    // with it.
    form->setParent(reply);
    // With the defaults, a file of 52428800 bytes adds 3276800 ms to the 120000 ms, giving 3396800
    // ms. The lower bound of 1 avoids a division by zero, and the next line keeps the sum within
    // an int.
    const qint64 deadline = m_config.replyTimeoutMs + size / qMax<qint64>(1, m_config.uploadBytesPerMs);
    track(reply, int(qMin<qint64>(deadline, std::numeric_limits<int>::max())), m_config.maxReplyBytes);
    // An empty function would throw when the signal called it.
    if (onProgress) connect(reply, &QNetworkReply::uploadProgress, m_requests, onProgress);
    connect(reply, &QNetworkReply::finished, m_requests, [this, reply, onDone] {
        const std::optional<QByteArray> body = finish(reply, "upload", m_config.maxReplyBytes);
        if (!body) {
            onDone(std::nullopt, UploadFailure::Exchange);
            return;
        }
        const Json json = parseJson(*body);
        // `value` throws on anything but an object, hence the check first.
        const QString id = json.is_object() ? idText(json.value("id", Json())) : QString();
        // Recorded before the callback, so a clean-up started from there already knows the file. A
        // reply without an id still counts as an upload, but no clean-up will find it.
        if (!id.isEmpty()) recordUploaded(id, true);
        onDone(json, UploadFailure::None);
    });
}

void AiPlatformClient::readContent(const QString& fileId, const QString& token,
                                   std::function<void(std::optional<QString>)> onDone)
{
    Json body = Json::object();
    body["model"] = QVNetWork::kModel;
    body["stream"] = true;
    // This GET carries a JSON body, hence the custom request.
    QNetworkReply* reply = m_client->sendCustomRequest(
        request(QStringLiteral("%1/%2/content").arg(QLatin1String(kFilesPath), idSegment(fileId)), token), "GET",
        QByteArray::fromStdString(body.dump()));
    track(reply, m_config.replyTimeoutMs, m_config.maxContentBytes);
    connect(reply, &QNetworkReply::finished, m_requests, [this, reply, onDone] {
        const std::optional<QByteArray> body = finish(reply, "content", m_config.maxContentBytes);
        const Json json = body ? parseJson(*body) : Json();
        if (!json.is_object()) {
            if (body) qCWarning(lcNet) << "AI platform content: the reply is no JSON object";
            onDone(std::nullopt);
            return;
        }
        const Json content = json.value("content", Json());
        // An object without a text content gives an empty string; nullopt is kept for a failed
        // exchange or a reply that is no object.
        onDone(content.is_string() ? QString::fromStdString(content.get<std::string>()) : QString());
    });
}

void AiPlatformClient::chat(const QString& prompt, const QString& token, std::function<void(ChatReply)> onDone)
{
    QNetworkReply* reply = m_client->post(request(QString::fromLatin1(QVNetWork::kChatPath), token),
                                          QByteArray::fromStdString(QVNetWork::chatBody(prompt, false).dump()));
    track(reply, m_config.replyTimeoutMs, m_config.maxReplyBytes);
    connect(reply, &QNetworkReply::finished, m_requests, [this, reply, onDone] {
        const std::optional<QByteArray> body = finish(reply, "chat", m_config.maxReplyBytes);
        if (!body) {
            onDone({true, Json()});
            return;
        }
        Json json = parseJson(*body);
        // A 2xx body that is no JSON is not a failure: its text is passed on as a JSON string, for
        // which `AiCardText::replyText` gives an empty text.
        if (json.is_discarded()) json = body->toStdString();
        onDone({false, std::move(json)});
    });
}

void AiPlatformClient::listFiles(const QString& token, std::function<void(std::optional<QStringList>)> onDone)
{
    // Just the first page is asked for, and `cleanUpOwnFiles` works from that page alone.
    QString query = QStringLiteral("purpose=file-extract&page=1&limit=20");
    Json body = Json::object();
    body["purpose"] = "file-extract";
    body["page"] = 1;
    body["limit"] = 10;
    const QString cursor = m_config.fileListCursor;
    if (!cursor.isEmpty()) {
        query += QStringLiteral("&after=") + QString::fromLatin1(QUrl::toPercentEncoding(cursor));
        // The query carries the whole cursor, the body only its first ten characters, which is the
        // epoch second in a cursor such as "1700000000_ab".
        body["after"] = cursor.left(10).toStdString();
    }
    query += QStringLiteral("&order=desc");
    body["order"] = "desc";
    QNetworkReply* reply = m_client->sendCustomRequest(request(QString::fromLatin1(kFilesPath), token, query), "GET",
                                                       QByteArray::fromStdString(body.dump()));
    track(reply, m_config.replyTimeoutMs, m_config.maxReplyBytes);
    connect(reply, &QNetworkReply::finished, m_requests, [this, reply, onDone] {
        const std::optional<QByteArray> body = finish(reply, "file list", m_config.maxReplyBytes);
        const Json json = body ? parseJson(*body) : Json();
        // This check also guards the loop below, since indexing a const object by a missing key is
        // undefined.
        if (!json.is_object() || !json.value("data", Json()).is_array()) {
            onDone(std::nullopt);
            return;
        }
        QStringList ids;
        for (const Json& entry : json["data"])
            if (entry.is_object())
                if (const QString id = idText(entry.value("id", Json())); !id.isEmpty()) ids.append(id);
        onDone(ids);
    });
}

void AiPlatformClient::deleteFile(const QString& fileId, const QString& token, std::function<void(bool)> onDone)
{
    QNetworkReply* reply = m_client->deleteResource(
        request(QStringLiteral("%1/%2").arg(QLatin1String(kFilesPath), idSegment(fileId)), token));
    track(reply, m_config.replyTimeoutMs, m_config.maxReplyBytes);
    connect(reply, &QNetworkReply::finished, m_requests, [this, reply, fileId, onDone] {
        const bool ok = finish(reply, "delete", m_config.maxReplyBytes).has_value();
        if (ok) {
            qCInfo(lcNet).noquote() << "AI platform file deleted";
            // The id is forgotten only once the platform has confirmed, so a failed deletion can
            // be tried again by a later clean-up.
            recordUploaded(fileId, false);
        }
        onDone(ok);
    });
}

void AiPlatformClient::cleanUpOwnFiles(std::function<void(bool)> onDone)
{
    if (!configured()) {
        QMetaObject::invokeMethod(
            m_requests, [onDone] { onDone(false); }, Qt::QueuedConnection);
        return;
    }
    listFiles(signToken(kShortTokenMs), [this, onDone](std::optional<QStringList> listed) {
        if (!listed) {
            onDone(false);
            return;
        }
        // Read after the list has arrived, so uploads recorded in the meantime count. If a, b and
        // c are listed and b and d are recorded, only b is deleted and d stays recorded.
        const QStringList ours = uploadedFileIds();
        QStringList doomed;
        for (const QString& id : *listed)
            if (ours.contains(id)) doomed.append(id);
        deleteNext(doomed, onDone);
    });
}

void AiPlatformClient::deleteNext(QStringList ids, std::function<void(bool)> onDone)
{
    // Nothing left to delete is a success, also when nothing matched in the first place.
    if (ids.isEmpty()) {
        onDone(true);
        return;
    }
    const QString id = ids.takeFirst();
    // Each callback holds the shortened list and starts the next step, so one deletion is in
    // flight at a time. The first failure ends the chain and leaves the rest recorded. Signing at
    // each step keeps a long chain from outliving one token.
    deleteFile(id, signToken(kShortTokenMs), [this, ids, onDone](bool ok) {
        if (!ok) {
            onDone(false);
            return;
        }
        deleteNext(ids, onDone);
    });
}

QStringList AiPlatformClient::uploadedFileIds() const
{
    QStringList ids;
    if (!m_preferences) return ids;
    const Json list =
        parseJson(m_preferences->getString(QString::fromLatin1(kUploadedIdsKey)).value_or(QString()).toUtf8());
    // An unset preference, or one that holds no array, reads as no ids.
    if (list.is_array())
        for (const Json& id : list)
            if (const QString text = idText(id); !text.isEmpty()) ids.append(text);
    return ids;
}

void AiPlatformClient::recordUploaded(const QString& id, bool add)
{
    if (!m_preferences) return;
    QStringList ids = uploadedFileIds();
    // True when the list is already as wanted: adding an id it has, or removing one it lacks. This
    // keeps out duplicates and spares a write.
    if (add == ids.contains(id)) return;
    if (add)
        ids.append(id);
    else
        ids.removeAll(id);
    Json list = Json::array();
    for (const QString& each : ids)
        list.push_back(each.toStdString());
    // A failed write is only logged, as the upload or deletion itself has already happened.
    if (!m_preferences->setString(QString::fromLatin1(kUploadedIdsKey), QString::fromStdString(list.dump())))
        qCWarning(lcNet) << "the uploaded AI file ids were not kept";
}
