#pragma once

#include "ServiceDispatcher.h"

#include <optional>
#include <string>

// Sign-in by a code sent to a phone or e-mail (here: written to the log), the user centre, sign-out.
namespace SignInHandlers {

inline constexpr int64_t kCodeLifetimeMs = 10 * 60 * 1000;
inline constexpr int64_t kResendGapMs = 60 * 1000;
inline constexpr int kTriesPerCode = 5;

void addRoutes(ServiceDispatcher& dispatcher);

bool isPhone(const std::string& text);
bool isEmail(const std::string& text);
// A body member that is text, or a number written as text; "" otherwise.
std::string bodyText(const Call& call, const char* key);

// Spends the target's code when `captcha` is it. A wrong code counts a try (and the last try burns
// the code): that refusal is returned so that the handler commits the count. A missing, spent or
// expired code is refused outright.
std::optional<Reply> checkCode(Call& call, sqlite3* db, const std::string& target, const std::string& captcha);

} // namespace SignInHandlers
