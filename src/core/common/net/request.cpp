/*
 * Carries the calls to the service: JSON GETs and POSTs, file downloads and multipart uploads. A
 * JSON call goes from send, which builds the request and keeps it in a shared Sent, to issue,
 * which either repeats it after a busy reply or passes it through readOutcome to handleEnvelope,
 * where result_code picks the callback. Downloads loop in a similar way through fetchDownload with
 * a shared Download, write into a part file and share DioManager's downloadRunning mark, which
 * turns a second call away. Uploads reuse readOutcome and deliver but not the envelope rules.
 */
#include "request.h"

#include "DioManager.h"
#include "MultipartForm.h"
#include "ReplyUtil.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/Log.h"
#include "common/Notices.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>

#include <exception>
#include <memory>

namespace request {
namespace {

// JSON replies of the service are small; a larger body is not the service talking.
constexpr qint64 kMaxReplyBytes = 64LL * 1024 * 1024;

enum class Method { Get, Post };

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Expects a key already in lower case, as redactIn passes it. Short words such as "code" match
// only as the whole key or as a "_code" ending, so "invite_code" is secret and "codec" is not;
// words such as "token" match anywhere in the key.
bool secretKey(const QString& k)
{
    static const QStringList exact = {QStringLiteral("code"),
                                      QStringLiteral("phone"),
                                      QStringLiteral("email"),
                                      QStringLiteral("password"),
                                      QStringLiteral("session_key"),
                                      QStringLiteral("receipt_data"),
                                      QStringLiteral("token"),
                                      QStringLiteral("authorization"),
                                      QStringLiteral("captcha"),
                                      QStringLiteral("mobile"),
                                      QStringLiteral("card_no"),
                                      QStringLiteral("alipay_account"),
                                      QStringLiteral("alipay_real_name"),
                                      QStringLiteral("introduction"),
                                      QStringLiteral("previous_works_link")};
    // The envelope's own code is no secret, and the log needs it.
    if (k == QLatin1String("result_code")) return false;
    // "last_session_key" of the sync's open names a session as much as "session_key" does.
    return exact.contains(k) || k.endsWith(QLatin1String("_code")) || k.endsWith(QLatin1String("session_key")) ||
           k.contains(QLatin1String("token")) || k.contains(QLatin1String("password")) ||
           k.contains(QLatin1String("secret")) || k.contains(QLatin1String("identity")) ||
           k.contains(QLatin1String("id_card")) || k.contains(QLatin1String("bank"));
}

// Ids and times are what a sync fault is read from, so their digits stay.
bool keepsDigits(const QString& k)
{
    return k.endsWith(QLatin1String("id")) || k.endsWith(QLatin1String("_time")) || k == QLatin1String("mod");
}

// Account, card and phone numbers hide in free text too: any long run of digits goes, but for one that a
// member named as an id or a time holds in JSON carried as text (a sync's deck list).
Json withoutLongNumbers(const Json& value)
{
    // The first group is optional and catches a member name standing right before the digits; the
    // second is a run of eight or more. Seven digits are left as they are.
    static const QRegularExpression longRun(QStringLiteral("(?:\"([^\"]*)\"\\s*:\\s*)?(\\d{8,})"));
    const QString text = QString::fromStdString(value.get<std::string>());
    QString out;
    qsizetype from = 0;
    for (auto match = longRun.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch run = match.next();
        // `from` stays where it was, so the kept run is copied along with the text before the next
        // replaced run or with the tail.
        if (!run.captured(1).isNull() && keepsDigits(run.captured(1).toLower())) continue;
        // With "no 12345678 x" the run starts at 3 and ends at 11: "no " and "***" are added,
        // `from` becomes 11 and the tail " x" follows, which gives "no *** x".
        out += QStringView(text).mid(from, run.capturedStart(2) - from);
        out += QStringLiteral("***");
        from = run.capturedEnd(2);
    }
    // A replaced run ends at 8 or later, so 0 means that nothing was replaced and the value can go
    // back unchanged.
    if (from == 0) return value;
    out += QStringView(text).mid(from);
    return Json(out.toStdString());
}

// `keepDigits`: the value sits under an id or a time, whose digits stay.
Json redactIn(const Json& value, bool creatorApplication, bool keepDigits)
{
    // An array hands `keepDigits` on to its items, while an object works it out anew from each
    // key: {"deck_id":["123456789"]} keeps its digits, and {"note":"123456789"} becomes "***".
    if (value.is_string()) return keepDigits ? value : withoutLongNumbers(value);
    if (value.is_object()) {
        Json out = Json::object();
        for (const auto& [key, item] : value.items()) {
            const QString k = QString::fromStdString(key).toLower();
            // The creator application's "name" is the applicant's real name.
            const bool secret = secretKey(k) || (creatorApplication && k == QLatin1String("name"));
            out[key] = secret && !item.is_object() && !item.is_array()
                           ? Json("***")
                           : redactIn(item, creatorApplication, keepsDigits(k));
        }
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json& item : value)
            out.push_back(redactIn(item, creatorApplication, keepDigits));
        return out;
    }
    return value;
}

QString forLog(const Json& value, const QString& path)
{
    // The redaction comes before the cut. Cutting first could leave the first few digits of a long
    // number at the end, too short a run to be recognised.
    QString out = QString::fromStdString(redact(value, path).dump());
    if (out.size() > 500) out = out.left(500) + QStringLiteral("…");
    return out;
}

void applyHeaders(QNetworkRequest& request)
{
    for (const auto& [name, value] : commonHeaders())
        request.setRawHeader(name, value);
}

// Runs `fn` later on the context's thread: an outcome known at once still arrives asynchronously.
void later(QObject* context, std::function<void()> fn)
{
    // The queued call belongs to `context`, so it is dropped if the context is destroyed before
    // the event loop gets to it.
    QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
}

// What one reply came to, apart from the network classes. `transportOk` and `body` are
// independent: a 500 reply may well carry JSON, and a 200 reply may carry none.
struct Outcome
{
    bool transportOk = false;
    int httpStatus = 0;
    QString error;
    std::optional<Json> body; // the reply parsed as JSON, if it was
};

Outcome readOutcome(QNetworkReply* reply)
{
    Outcome out;
    out.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted reply is already closed, and a closed device cannot be read. A body longer than
    // the cap is cut here, and JSON cut short does not parse, so it ends as a reply without a
    // body.
    const QByteArray bytes = reply->isOpen() ? reply->read(kMaxReplyBytes) : QByteArray();
    Json parsed = parseJson(bytes);
    if (!parsed.is_discarded()) out.body = std::move(parsed);
    // Both tests are needed: status 0 with no error reported is not a success, and neither is a
    // 200 whose transfer broke off.
    out.transportOk = reply->error() == QNetworkReply::NoError && out.httpStatus >= 200 && out.httpStatus < 300;
    if (!out.transportOk) out.error = reply->errorString();
    return out;
}

std::optional<qint64> resultCodeOf(const Json& body)
{
    if (!body.is_object()) return std::nullopt;
    const auto it = body.find("result_code");
    // The code has to be a JSON integer. The string "1" or the fraction 1.0 gives nullopt, which
    // handleEnvelope treats as a reply that is not the envelope.
    if (it == body.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<qint64>();
}

QString resultInfoOf(const Json& body)
{
    const auto it = body.find("result_info");
    return it != body.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// Calls the caller's success callback; an exception inside it becomes the failure path.
bool deliver(const OnJson& onSuccess, const Json& body, QString& failure)
{
    // The callbacks run inside Qt's signal delivery, which does not support exceptions passing
    // through it, so nothing thrown by `onSuccess` may leave this function.
    try {
        onSuccess(body);
        return true;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown exception");
    }
    return false;
}

QUrl withQuery(QUrl url, const Json& params)
{
    if (!params.is_object() || params.empty()) return url;
    // Starting from the URL's own query keeps the items that the path already carries; the
    // parameters are added behind them.
    QUrlQuery query(url);
    for (const auto& [key, value] : params.items()) {
        // Strings go in without their JSON quotes, null becomes an empty value, and anything else
        // is written as JSON text: 5 gives "5" and true gives "true".
        const QString v = value.is_string() ? QString::fromStdString(value.get<std::string>())
                                            : (value.is_null() ? QString() : QString::fromStdString(value.dump()));
        query.addQueryItem(QString::fromStdString(key), v);
    }
    // QUrlQuery leaves "+" as it is, which servers read as a blank.
    QString encoded = query.query(QUrl::FullyEncoded);
    // Replacing is done on the encoded text, where a blank is already "%20", so each "+" left is a
    // literal one: "a+b" is sent as "a%2Bb".
    encoded.replace(QLatin1Char('+'), QLatin1String("%2B"));
    url.setQuery(encoded, QUrl::StrictMode);
    return url;
}

// The tests go from the outside in: the transport, then the presence of an integer result_code,
// then its value. `notice` governs what `fail` shows; the result_info of a code other than 1 is
// shown whatever `notice` says.
void handleEnvelope(Method method, const Outcome& outcome, const OnJson& onSuccess, const OnDone& onError,
                    const QString& path, FailureNotice notice = FailureNotice::Shown)
{
    Notices& notices = Notices::current();
    const QString failureToast = text(method == Method::Post ? kPostFailure : kGetFailure);
    auto fail = [&](const QString& why) {
        qCWarning(lcNet).noquote() << (method == Method::Post ? "POST" : "GET") << path << "failed:" << why;
        if (notice == FailureNotice::Shown) notices.toast(failureToast);
        onError();
    };

    if (!outcome.transportOk) {
        // A signed-out reply (body code 401) still ends the call for its caller.
        fail(outcome.error.isEmpty() ? QStringLiteral("HTTP %1").arg(outcome.httpStatus) : outcome.error);
        return;
    }
    const std::optional<qint64> code = outcome.body ? resultCodeOf(*outcome.body) : std::nullopt;
    if (!code) {
        fail(QStringLiteral("the reply is not the service's envelope"));
        return;
    }
    const Json& body = *outcome.body;
    qCInfo(lcNet).noquote() << "reply" << path << forLog(body, path);
    QString thrown;
    if (*code == 1) {
        // When the callback throws, `onError` runs although `onSuccess` has already done part of
        // its work, so the two must tolerate being run one after the other.
        if (!deliver(onSuccess, body, thrown)) fail(QStringLiteral("onSuccess threw: %1").arg(thrown));
        return;
    }
    notices.toast(resultInfoOf(body));
    if (method == Method::Post) {
        if (*code == 401) {
            onError();
            return;
        }
        // A POST hands over the body for codes such as 0 or 500 as well, so `onSuccess` has to
        // look at result_code itself if the difference matters. For -1 the caller is served first
        // and "loginOut" is fired afterwards.
        if (!deliver(onSuccess, body, thrown)) fail(QStringLiteral("onSuccess threw: %1").arg(thrown));
        // A dead session fails every later call too, so the user is sent back to sign in.
        if (*code == -1) EventBusUtils::getInstance().fire(QStringLiteral("loginOut"));
        return;
    }
    // A GET with a code other than 1 ends in `onError`, ahead of any further notice. Codes 400 to
    // 404 stop at the result_info already shown, while 500, for one, also passes the reply's
    // "message" on to loadingStatus.
    onError();
    if (*code == -1) {
        EventBusUtils::getInstance().fire(QStringLiteral("loginOut"));
    } else if (*code < 400 || *code > 404) {
        const auto message = body.find("message");
        if (message != body.end() && message->is_string())
            notices.loadingStatus(QString::fromStdString(message->get<std::string>()));
    }
}

// One call as it was sent, kept so that a busy reply can send it again.
struct Sent
{
    Method method = Method::Get;
    QNetworkRequest request;
    std::optional<QByteArray> body; // none for a GET
    QString path;
    OnJson onSuccess;
    OnDone onError;
    // Left as default-constructed for a POST that is not marked Safe; send gives the other calls
    // one that knows the deadline.
    ReplyUtil::BusyRepeats repeats;
    FailureNotice notice = FailureNotice::Shown;
};

// Sends the call once and calls itself again for a repeat. The same Sent is passed along each
// time, so the state in `repeats` carries over from try to try, and the request goes out with the
// headers, token included, that it was first given.
void issue(QObject* context, std::shared_ptr<Sent> sent)
{
    DioManager& dio = DioManager::getInstance();
    QNetworkReply* reply =
        sent->body ? dio.mainClient().post(sent->request, *sent->body) : dio.mainClient().get(sent->request);
    DioManager::applyTimeouts(reply, dio.mainConfig);
    ReplyUtil::bindToContext(reply, context);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, context, sent] {
        // The reply is still emitting the signal that runs this handler, so it must not be deleted
        // directly.
        reply->deleteLater();
        // A busy service took nothing of the request: an idempotent call waits as asked and goes again.
        if (const auto delay = sent->repeats.next(reply)) {
            qCInfo(lcNet).noquote() << "service busy:" << sent->path << "again in" << *delay << "ms";
            // The timer is tied to `context`: if that goes away during the wait, the call is not
            // sent again and no callback runs.
            QTimer::singleShot(*delay, context, [context, sent] { issue(context, sent); });
            return;
        }
        handleEnvelope(sent->method, readOutcome(reply), sent->onSuccess, sent->onError, sent->path, sent->notice);
    });
}

void send(Method method, QObject* context, const QString& path, const Json& params, OnJson onSuccess, OnDone onError,
          Repeat repeat, QDeadlineTimer deadline, FailureNotice notice = FailureNotice::Shown)
{
    DioManager& dio = DioManager::getInstance();
    // DioManager stands in for a missing context, so the call then lasts as long as that object
    // does.
    if (!context) context = &dio;
    const char* verb = method == Method::Post ? "POST" : "GET";
    qCInfo(lcNet).noquote() << verb << QUrl(path).path() << forLog(params, path);

    const std::optional<QUrl> base = serviceUrl(path);
    if (!base) {
        // A missing base address is reported as a failed transport, so it gets the same log line,
        // notice and `onError` as a lost connection, and not before send has returned.
        later(context, [method, onSuccess, onError, path, notice] {
            handleEnvelope(method, Outcome{false, 0, QStringLiteral("no service address is set"), std::nullopt},
                           onSuccess, onError, path, notice);
        });
        return;
    }
    auto sent = std::make_shared<Sent>();
    sent->method = method;
    // Parameters of a GET travel in the address; those of a POST go into the body further down,
    // and its address stays as resolved.
    sent->request = QNetworkRequest(method == Method::Get ? withQuery(*base, params) : *base);
    applyHeaders(sent->request);
    DioManager::prepare(sent->request, dio.mainConfig);
    if (method == Method::Post) {
        // Null and an empty object send no body and no content type. An empty array is not covered
        // by this and goes out as "[]".
        if (params.is_null() || (params.is_object() && params.empty())) {
            sent->body = QByteArray();
        } else {
            sent->request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
            sent->body = QByteArray::fromStdString(params.dump());
        }
    }
    sent->path = path;
    sent->onSuccess = std::move(onSuccess);
    sent->onError = std::move(onError);
    sent->notice = notice;
    // Repeating is opt-in for a POST because a second copy could act twice; a GET gets it whatever
    // `repeat` says.
    if (method == Method::Get || repeat == Repeat::Safe) sent->repeats = ReplyUtil::BusyRepeats(deadline);
    issue(context, std::move(sent));
}

} // namespace

QList<std::pair<QByteArray, QByteArray>> commonHeaders()
{
    const AppState& state = AppState::instance();
    QList<std::pair<QByteArray, QByteArray>> headers;
    auto add = [&](const char* name, const QString& value) {
        // The test is for null, not for empty: a value that is set but empty still yields a
        // header.
        if (!value.isNull()) headers.append({QByteArray(name), value.toUtf8()});
    };
    add("token", state.tokenString);
    add("device", QStringLiteral("4"));
    add("appVersion", state.appVersion);
    add("deviceModel", state.deviceModel);
    add("deviceVersion", state.deviceVersion);
    // The service answers its own texts in the interface's language.
    add("Accept-Language", state.languageCode);
    return headers;
}

std::optional<QUrl> serviceUrl(const QString& path)
{
    const QUrl& base = DioManager::getInstance().baseUrl();
    if (base.isEmpty() || !base.isValid()) return std::nullopt;
    // Usual rules for relative addresses apply, so a trailing slash on the base matters: "api/x"
    // against the path "/v1/" gives "/v1/api/x", but against "/v1" it gives "/api/x".
    return base.resolved(QUrl(path));
}

bool isServiceAddress(const QUrl& url)
{
    const QUrl& base = DioManager::getInstance().baseUrl();
    if (base.isEmpty() || !base.isValid() || !url.isValid()) return false;
    // The default port makes a written and an implied port equal: for https, an address with port
    // 443 matches a base without one. Taking it from the base's scheme is enough, as the schemes
    // must be equal too.
    const int defaultPort = base.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
    return url.scheme().compare(base.scheme(), Qt::CaseInsensitive) == 0 &&
           url.host().compare(base.host(), Qt::CaseInsensitive) == 0 && url.port(defaultPort) == base.port(defaultPort);
}

Json redact(const Json& value, const QString& path)
{
    // The top value sits under no key, so it starts with its digits not kept.
    return redactIn(value, path.contains(QLatin1String("ApplyForResourceCreator")), false);
}

void postRequestResponse(QObject* context, const QString& path, const Json& params, OnJson onSuccess, OnDone onError,
                         Repeat repeat, QDeadlineTimer deadline, FailureNotice notice)
{
    send(Method::Post, context, path, params, std::move(onSuccess), std::move(onError), repeat, deadline, notice);
}

void getRequestResponse(QObject* context, const QString& path, const Json& params, OnJson onSuccess, OnDone onError)
{
    // With no deadline, the limit on repeats is the one BusyRepeats sets itself.
    send(Method::Get, context, path, params, std::move(onSuccess), std::move(onError), Repeat::Safe,
         QDeadlineTimer::Forever);
}

namespace {

// One download's file and callbacks, kept for the repeats busy replies get.
struct Download
{
    QNetworkRequest request;
    std::shared_ptr<QFile> part;
    QString partPath;
    QString localPath;
    OnProgress onProgress;
    OnDone onSuccess;
    OnDone onError;
    ReplyUtil::BusyRepeats repeats;
};

// Ends a download that will not go on: the running mark is cleared and the part file removed.
void dropDownload(const Download& d)
{
    DioManager::getInstance().downloadRunning = false;
    // An open part file marks a download that was cut short. The finished handler closes the file
    // once it has dealt with it, so a later call here finds it closed and removes nothing.
    if (d.part->isOpen()) {
        d.part->close();
        QFile::remove(d.partPath);
    }
}

void fetchDownload(QObject* context, std::shared_ptr<Download> d)
{
    DioManager& dio = DioManager::getInstance();
    QNetworkReply* reply = dio.plainClient().get(d->request);
    DioManager::applyTimeouts(reply, dio.downloadConfig);
    ReplyUtil::bindToContext(reply, context);
    auto writeFailed = std::make_shared<bool>(false);
    // Tells the handler for the reply's destruction that the next try now owns the part file;
    // without it, deleting the busy reply would remove the file that the repeat is to write.
    auto handedOn = std::make_shared<bool>(false);
    // Whatever ends the download (a closed screen included) clears the running mark and the part file,
    // unless a repeat has taken it over.
    QObject::connect(reply, &QObject::destroyed, &dio, [d, handedOn] {
        if (!*handedOn) dropDownload(*d);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, d, writeFailed] {
        // Each chunk goes to disk as it comes, so the file is not gathered in memory.
        const QByteArray chunk = reply->readAll();
        if (d->part->write(chunk) != chunk.size() && !*writeFailed) {
            *writeFailed = true;
            // abort() makes the reply finish, and that handler reads `writeFailed`, so the flag
            // has to be set first. It also keeps a second failing write from aborting again.
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, context, [reply, d](qint64 received, qint64 total) {
        // Only an announced length gives a fraction (the last signal repeats the count).
        if (total > 0 && reply->header(QNetworkRequest::ContentLengthHeader).isValid())
            d->onProgress(double(received) / double(total));
    });
    QObject::connect(reply, &QNetworkReply::finished, context, [context, reply, d, writeFailed, handedOn] {
        reply->deleteLater();
        const auto delay = d->repeats.next(reply);
        // The body of the busy reply may already be in the part file and has to be emptied out. If
        // that fails, the download goes on to the failure branch below instead of mixing two
        // bodies.
        if (delay && d->part->resize(0) && d->part->seek(0)) {
            // The busy service took nothing: the same file is asked again, after the wait it named.
            *handedOn = true;
            qCInfo(lcNet) << "service busy: the download again in" << *delay << "ms";
            // A timer object owned by `context` is used because its destruction can be observed. A
            // plain single shot would vanish with the context and leave the part file behind.
            auto* wait = new QTimer(context);
            wait->setSingleShot(true);
            auto fired = std::make_shared<bool>(false);
            QObject::connect(wait, &QTimer::timeout, context, [context, wait, d, fired] {
                *fired = true;
                wait->deleteLater();
                fetchDownload(context, d);
            });
            // A screen closed during the wait ends the download.
            QObject::connect(wait, &QObject::destroyed, &DioManager::getInstance(), [d, fired] {
                // `fired` separates the two ways the timer goes: after its timeout the next try
                // owns the file, otherwise the wait was cut off and the file has to go.
                if (!*fired) dropDownload(*d);
            });
            wait->start(*delay);
            return;
        }
        DioManager::getInstance().downloadRunning = false;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Bytes that arrived after the last readyRead are still in the reply and belong to the
        // file.
        const QByteArray rest = reply->readAll();
        // A write may stop in QFile's buffer, so a full disk can show up only at flush(); its
        // result decides along with the writes.
        const bool written = d->part->write(rest) == rest.size() && !*writeFailed && d->part->flush();
        d->part->close();
        const bool ok = reply->error() == QNetworkReply::NoError && status == 200 && written;
        if (ok) {
            // QFile::rename does not overwrite an existing file, so the old one has to make way
            // first. It is touched only after the new one has been written in full.
            QFile::remove(d->localPath);
            if (QFile::rename(d->partPath, d->localPath)) {
                d->onSuccess();
                return;
            }
        }
        qCWarning(lcNet) << "download failed: status" << status << reply->errorString();
        QFile::remove(d->partPath);
        d->onError();
    });
}

} // namespace

void download(QObject* context, const QUrl& url, const QString& localPath, OnProgress onProgress, OnDone onSuccess,
              OnDone onError, QDeadlineTimer deadline)
{
    DioManager& dio = DioManager::getInstance();
    if (!context) context = &dio;
    // Tested before the part file is opened: a second call for the same `localPath` would
    // otherwise truncate the file being written.
    if (dio.downloadRunning) {
        qCWarning(lcNet) << "a download is already running";
        later(context, onError);
        return;
    }
    auto d = std::make_shared<Download>();
    d->partPath = localPath + QStringLiteral(".part");
    d->part = std::make_shared<QFile>(d->partPath);
    // The mark is set after this succeeds, so a path that cannot be written does not block later
    // downloads.
    if (!d->part->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcNet) << "cannot write" << d->partPath << d->part->errorString();
        later(context, onError);
        return;
    }
    dio.downloadRunning = true;
    qCInfo(lcNet).noquote() << "download" << url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);

    d->request = QNetworkRequest(url);
    // The common headers are not applied here because the address may belong to another host; the
    // token is added by itself after the check.
    if (!AppState::instance().tokenString.isNull() && isServiceAddress(url))
        d->request.setRawHeader("token", AppState::instance().tokenString.toUtf8());
    DioManager::prepare(d->request, dio.downloadConfig);
    d->localPath = localPath;
    d->onProgress = std::move(onProgress);
    d->onSuccess = std::move(onSuccess);
    d->onError = std::move(onError);
    d->repeats = ReplyUtil::BusyRepeats(deadline);
    fetchDownload(context, std::move(d));
}

// Sends one file without a progress report or a repeat: a busy reply ends in `onError` like other
// HTTP failures. No notice is shown from here, so telling the user is up to the caller.
void upload(QObject* context, const QString& type, const QString& filePath, OnJson onSuccess, OnDone onError)
{
    DioManager& dio = DioManager::getInstance();
    if (!context) context = &dio;
    // On the heap because the transfer goes on reading the file after this function has returned.
    auto* file = new QFile(filePath);
    const std::optional<QUrl> url = serviceUrl(QString::fromLatin1(kUploadPath));
    // The address is tested first, so without one the file is not opened and the log names the
    // missing address instead of a file error.
    if (!url || !file->open(QIODevice::ReadOnly)) {
        qCWarning(lcNet) << "upload not started:" << (url ? file->errorString() : QStringLiteral("no service address"));
        // No form has been built around the file yet, so it is deleted by hand, after the log has
        // read its error text.
        delete file;
        later(context, onError);
        return;
    }
    const QString name = MultipartForm::safeFileName(filePath);
    QHttpMultiPart* form = MultipartForm::withFile(
        file, {{QByteArray("uploaded_type"), type == QLatin1String("file") ? QByteArray("2") : QByteArray("1")}});
    qCInfo(lcNet).noquote() << "upload" << name << file->size() << "bytes";

    QNetworkRequest request(*url);
    applyHeaders(request);
    DioManager::prepare(request, dio.uploadConfig);
    QNetworkReply* reply = dio.plainClient().post(request, form);
    // post() does not take the form over, yet the form must last until the transfer ends; as a
    // child of the reply it is deleted along with it.
    form->setParent(reply);
    DioManager::applyTimeouts(reply, dio.uploadConfig);
    ReplyUtil::bindToContext(reply, context);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, onSuccess, onError] {
        reply->deleteLater();
        const Outcome outcome = readOutcome(reply);
        QString thrown;
        // An HTTP failure, a body that is not JSON and an exception thrown by `onSuccess` all fall
        // through to `onError`.
        if (outcome.transportOk && outcome.body && deliver(onSuccess, *outcome.body, thrown)) return;
        qCWarning(lcNet) << "upload failed:" << (thrown.isEmpty() ? outcome.error : thrown);
        onError();
    });
}

} // namespace request
