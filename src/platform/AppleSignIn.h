#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Sign in with Apple: a credential with the e-mail and full-name scopes, of which the caller uses the
// authorisation code. This desktop has no provider, so nothing can be asked; a platform that has one
// installs it.
namespace AppleSignIn {

using OnCode = std::function<void(const QString& authorizationCode)>;
using OnFailed = std::function<void()>;
// Asks for a credential; exactly one callback runs, and neither once `context` is gone.
using Provider = std::function<void(QObject* context, OnCode onCode, OnFailed onFailed)>;

// The installed provider; empty on this desktop.
Provider& provider();
bool isAvailable();
// Asks the provider; a refusal or a failure runs onFailed. Must not be called while unavailable.
void requestCredential(QObject* context, OnCode onCode, OnFailed onFailed);

} // namespace AppleSignIn
