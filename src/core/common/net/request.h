#pragma once

#include "common/Json.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <utility>

// Calls to the service. Every call returns at once; its outcome arrives through exactly one of the
// callbacks, on the UI thread, and only while `context` is alive (a closed screen is never called
// back, and its request is aborted).
namespace request {

using OnJson = std::function<void(const Json&)>;
using OnDone = std::function<void()>;
using OnProgress = std::function<void(double)>;

inline constexpr const char* kPostFailure = "网络错误～";
inline constexpr const char* kGetFailure = "请求出错～";
inline constexpr const char* kUploadPath = "api/element/uploadedFile";

// Whether a call may be sent again: Safe for one whose repeat changes nothing the first did not (every
// GET is). A Safe call answered 503 (the service busy, the request not taken) is sent again after the
// reply's Retry-After, a few times (ReplyUtil::BusyRepeats), never with a wait that ends past its
// deadline; any other call ends with that reply.
enum class Repeat { Never, Safe };

// Whether a call that fails without the service's answer (no connection, an HTTP failure, a reply that is
// not its envelope) shows the request layer's notice, or leaves telling the user to the caller's onError.
enum class FailureNotice { Shown, LeftToCaller };

// POST `params` as a JSON body (none when empty). result_code 1 → onSuccess; another code shows
// result_info and still hands the body to onSuccess, except 401, which ends in onError; -1 also fires
// "loginOut".
void postRequestResponse(QObject* context, const QString& path, const Json& params, OnJson onSuccess, OnDone onError,
                         Repeat repeat = Repeat::Never, QDeadlineTimer deadline = QDeadlineTimer::Forever,
                         FailureNotice notice = FailureNotice::Shown);
// GET with `params` as the query (the path may carry its own), repeated while the service is busy.
// result_code 1 → onSuccess; another code shows result_info and calls onError; -1 also fires "loginOut".
void getRequestResponse(QObject* context, const QString& path, const Json& params, OnJson onSuccess, OnDone onError);
// An absolute address into `localPath`, through "<localPath>.part"; only status 200 succeeds, and a busy
// reply (503) is asked again as a Safe call is, within `deadline`. A call while another download runs
// fails at once. The token goes only to the service's own address.
void download(QObject* context, const QUrl& url, const QString& localPath, OnProgress onProgress, OnDone onSuccess,
              OnDone onError, QDeadlineTimer deadline = QDeadlineTimer::Forever);
// One file as a multipart form; `type` "file" sends uploaded_type 2, anything else 1. The decoded
// reply goes to onSuccess whatever its result_code.
void upload(QObject* context, const QString& type, const QString& filePath, OnJson onSuccess, OnDone onError);

// The five headers of the current session; a header whose value is null is left out.
QList<std::pair<QByteArray, QByteArray>> commonHeaders();
// `path` (relative, possibly with its own query) resolved against the base URL; nullopt without one.
std::optional<QUrl> serviceUrl(const QString& path);
// Whether `url` has the base URL's scheme, host and port: only such addresses get the token.
bool isServiceAddress(const QUrl& url);
// A copy for logging: the values of secret-bearing keys and long runs of digits replaced, at any depth. `path`
// names the call, for keys that are secret in one call only.
Json redact(const Json& value, const QString& path = {});

} // namespace request
