/*
 * Keeps one process-wide provider, installed by assigning through the returned reference; a
 * request made while it is empty runs onFailed before returning.
 */
#include "AppleSignIn.h"

namespace AppleSignIn {

Provider& provider()
{
    static Provider installed;
    return installed;
}

bool isAvailable()
{
    return static_cast<bool>(provider());
}

void requestCredential(QObject* context, OnCode onCode, OnFailed onFailed)
{
    if (!provider()) {
        if (onFailed) onFailed();
        return;
    }
    provider()(context, std::move(onCode), std::move(onFailed));
}

} // namespace AppleSignIn
