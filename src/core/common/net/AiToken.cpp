/*
 * Builds a three-part signed token by dumping header and claims as JSON, base64url-encoding each,
 * joining them with a dot and appending the encoded HMAC-SHA256 of that joined text.
 */
#include "AiToken.h"

#include "common/Json.h"

#include <QMessageAuthenticationCode>

namespace AiToken {

QByteArray base64Url(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray hmacSha256(const QByteArray& key, const QByteArray& message)
{
    // Qt takes the message first and the key second, the reverse of this function's own order.
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

QString makeAiToken(const QString& keyId, const QString& secret, qint64 lifetimeMs, const Clock& clock)
{
    // The clock is read once so that all time claims share one instant: at 1700000000500 with a
    // lifetime of 600000, exp is 1700000600500 and iat is 1700000000.
    const qint64 nowMs = clock.nowMilliseconds();
    Json header = Json::object();
    header["alg"] = "HS256";
    header["sign_type"] = "SIGN";
    header["typ"] = "JWT";
    Json claims = Json::object();
    claims["api_key"] = keyId.toStdString();
    claims["exp"] = nowMs + lifetimeMs;
    claims["timestamp"] = nowMs;
    claims["iat"] = nowMs / 1000;
    const QByteArray signingInput =
        base64Url(QByteArray::fromStdString(header.dump())) + '.' + base64Url(QByteArray::fromStdString(claims.dump()));
    const QByteArray signature = hmacSha256(secret.toUtf8(), signingInput);
    return QString::fromLatin1(signingInput + '.' + base64Url(signature));
}

} // namespace AiToken
