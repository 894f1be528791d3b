/*
 * Moves sync data over HTTP without blocking: postFile uploads a file as a multipart form and
 * hands back the JSON reply, while postToFile posts JSON and streams the reply into a local file.
 * Both report through onDone after they have returned, even when the local file cannot be opened.
 * The context object is the receiver of these callbacks, so they are dropped once it is destroyed.
 * postToFile opens the target and builds the request, and fetchInto sends it, calling itself again
 * after a busy reply with the same file and repeat state.
 */
#include "SyncTransfer.h"

#include "common/Log.h"
#include "common/net/DioManager.h"
#include "common/net/MultipartForm.h"
#include "common/net/ReplyUtil.h"
#include "common/net/request.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace SyncTransfer {
namespace {

void applyTransferHeaders(QNetworkRequest& request)
{
    for (const auto& [name, value] : request::commonHeaders())
        request.setRawHeader(name, value);
}

// Replies of the JSON kind are small.
constexpr qint64 kMaxEnvelopeBytes = 64LL * 1024 * 1024;

} // namespace

void postFile(QObject* context, const QUrl& url, const QString& filePath, const Fields& fields, OnProgress onProgress,
              std::function<void(std::optional<Json>)> onDone)
{
    DioManager& dio = DioManager::getInstance();
    auto* file = new QFile(filePath);
    if (!file->open(QIODevice::ReadOnly)) {
        qCWarning(lcNet) << "sync upload not started:" << file->errorString();
        delete file;
        // Queued, so that onDone does not run inside the caller's own call to postFile.
        QMetaObject::invokeMethod(
            context, [onDone] { onDone(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    const QString name = MultipartForm::safeFileName(filePath);
    QHttpMultiPart* form = MultipartForm::withFile(file, fields);
    qCInfo(lcNet).noquote() << "sync upload" << name << file->size() << "bytes";

    QNetworkRequest request(url);
    applyTransferHeaders(request);
    DioManager::prepare(request, dio.mainConfig);
    QNetworkReply* reply = dio.plainClient().post(request, form);
    // The form must live until the upload ends; as a child of the reply it is deleted together
    // with it.
    form->setParent(reply);
    DioManager::applyTimeouts(reply, dio.mainConfig);
    ReplyUtil::bindToContext(reply, context);
    QObject::connect(reply, &QNetworkReply::uploadProgress, context, [onProgress](qint64 sent, qint64 total) {
        // Qt reports a total of -1 when the size is unknown. Such reports and those with a total
        // of 0 are dropped, so a receiver may divide by the total.
        if (onProgress && total > 0) onProgress(sent, total);
    });
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, onDone] {
        reply->deleteLater();
        // Without an HTTP answer the attribute is empty and the status becomes 0, which the range
        // check below treats as a failure.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        bool tooLarge = false;
        const QByteArray bytes = ReplyUtil::readCapped(reply, kMaxEnvelopeBytes, &tooLarge);
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299 || tooLarge) {
            qCWarning(lcNet) << "sync upload failed: status" << status << reply->errorString();
            onDone(std::nullopt);
            return;
        }
        Json body = parseJson(bytes);
        if (body.is_discarded() || !body.is_object()) {
            qCWarning(lcNet) << "sync upload: the reply is not JSON";
            onDone(std::nullopt);
            return;
        }
        onDone(std::move(body));
    });
}

namespace {

// Sends the pull's request and writes its reply into `out`; a busy reply (503) is repeated after its
// Retry-After, since a pull page is read, never written, by the service.
void fetchInto(QObject* context, const QNetworkRequest& request, const QByteArray& body,
               const std::shared_ptr<QFile>& out, qint64 maxBytes,
               const std::shared_ptr<ReplyUtil::BusyRepeats>& repeats,
               const std::function<void(const Fetched&)>& onDone)
{
    DioManager& dio = DioManager::getInstance();
    QNetworkReply* reply = dio.mainClient().post(request, body);
    DioManager::applyTimeouts(reply, dio.mainConfig);
    ReplyUtil::bindToContext(reply, context);
    // Shared by both handlers of this one attempt. A repeat gets a new one, so its byte count
    // starts at 0.
    auto state = std::make_shared<Fetched>();
    auto drain = [reply, out, state, maxBytes] {
        if (state->tooLarge || !state->error.isEmpty()) return;
        const QByteArray chunk = reply->readAll();
        // The cap is tested before writing: with maxBytes 1000, 900 bytes stored and a chunk of
        // 200, the sum is 1100, so the chunk is dropped and the file stays at 900.
        if (state->bytes + chunk.size() > maxBytes) {
            // Set before abort(), which makes the reply finish; the finished handler reads this
            // flag and drains again, and the flag makes that drain return at once.
            state->tooLarge = true;
            reply->abort();
            return;
        }
        state->bytes += chunk.size();
        if (out->write(chunk) != chunk.size()) {
            state->error = out->errorString();
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, drain);
    QObject::connect(reply, &QNetworkReply::finished, context,
                     [context, request, body, reply, out, state, drain, maxBytes, repeats, onDone] {
                         reply->deleteLater();
                         // Data may still be waiting after the last readyRead, so it is collected
                         // before the result is judged.
                         drain();
                         if (const auto delay = repeats->next(reply)) {
                             // The body of the busy reply is already in the file and has to go
                             // before the next attempt writes. If the file cannot be emptied, the
                             // busy reply is reported as the result.
                             if (out->resize(0) && out->seek(0)) {
                                 qCInfo(lcNet) << "service busy: the pull page again in" << *delay << "ms";
                                 // With context as the timer's receiver, a repeat still waiting is
                                 // dropped when the context is destroyed.
                                 QTimer::singleShot(*delay, context, [=] {
                                     fetchInto(context, request, body, out, maxBytes, repeats, onDone);
                                 });
                                 return;
                             }
                         }
                         // Closed before onDone, so buffered bytes are flushed and the callback
                         // can open the file by its path.
                         out->close();
                         state->httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                         state->transportOk = !state->tooLarge && state->error.isEmpty() &&
                                              reply->error() == QNetworkReply::NoError && state->httpStatus >= 200 &&
                                              state->httpStatus <= 299;
                         // An error from writing the file is kept, since the abort that followed
                         // it would otherwise hide the cause.
                         if (!state->transportOk && state->error.isEmpty())
                             state->error = state->tooLarge ? QStringLiteral("the reply is over its size cap")
                                                            : reply->errorString();
                         onDone(*state);
                     });
}

} // namespace

void postToFile(QObject* context, const QUrl& url, const Json& body, const QString& target, qint64 maxBytes,
                QDeadlineTimer deadline, std::function<void(const Fetched&)> onDone)
{
    DioManager& dio = DioManager::getInstance();
    auto out = std::make_shared<QFile>(target);
    if (!out->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Fetched failed;
        failed.error = out->errorString();
        // Queued for the same reason as in postFile: the caller gets control back before onDone
        // runs.
        QMetaObject::invokeMethod(
            context, [onDone, failed] { onDone(failed); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    applyTransferHeaders(request);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    DioManager::prepare(request, dio.mainConfig);
    // One BusyRepeats is made here and passed through every attempt, so they all share the same
    // deadline.
    fetchInto(context, request, QByteArray::fromStdString(body.dump()), out, maxBytes,
              std::make_shared<ReplyUtil::BusyRepeats>(deadline), onDone);
}

} // namespace SyncTransfer
