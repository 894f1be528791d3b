#pragma once

#include "common/Json.h"

#include <QString>

#include <optional>

// The rules of signing in by code, shared by every screen that asks for a phone number and a code.
namespace SignInRules {

// Exactly eleven ASCII digits; no blanks, signs, separators or full-width digits.
bool isPhoneNumber(const QString& text);

// The code as it goes to the service: a pasted twelve-character code is cut to its first six.
QString codeToSend(const QString& typed);

// A signed-in session as the service hands it over.
struct SignedInUser
{
    QString token;
    int userId = 0;
};

// The session in a reply's user map: a text `token` and an integer `user_id`; nullopt otherwise. An id
// beyond the stored preference's range is refused rather than stored wrong.
std::optional<SignedInUser> signedInUser(const Json& map);

} // namespace SignInRules
