#pragma once

#include "common/Clock.h"

#include <QByteArray>
#include <QString>

// Where the outside AI platform answers and the key it signs tokens with.
struct AiCredentials
{
    QString baseUrl; // with its scheme
    QString keyId;
    QString secret;

    bool complete() const { return !baseUrl.isEmpty() && !keyId.isEmpty() && !secret.isEmpty(); }
};

// The signed token of the outside AI platform: an HS256 JSON Web Token whose header is
// {"alg":"HS256","sign_type":"SIGN","typ":"JWT"} and whose claims are api_key, exp (now_ms + lifetime),
// timestamp (now_ms) and iat (now in seconds), in that order.
namespace AiToken {

QString makeAiToken(const QString& keyId, const QString& secret, qint64 lifetimeMs, const Clock& clock);
QByteArray base64Url(const QByteArray& bytes);
QByteArray hmacSha256(const QByteArray& key, const QByteArray& message);

} // namespace AiToken
