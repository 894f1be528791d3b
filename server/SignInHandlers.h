#pragma once

#include "ServiceDispatcher.h"

#include <optional>
#include <string>

// Sign-in by a code sent to a phone or e-mail (here: written to the log), the user centre, sign-out.
namespace SignInHandlers {

inline constexpr int64_t kCodeLifetimeMs = 10 * 60 * 1000;
inline constexpr int64_t kResendGapMs = 60 * 1000;
inline constexpr int kTriesPerCode = 5;
inline constexpr const char* kBadPhone = "请输入正确的手机号";

// A code is good for what it was asked for only: a creator code does not sign in, and a sign-in code
// does not confirm an application. One of each may wait for a target at the same time.
enum class CodePurpose { SignIn, Creator };
// How the log and the test hook name a code: the target, with the purpose when it is not a sign-in.
std::string codeLabel(const std::string& target, CodePurpose purpose);

void addRoutes(ServiceDispatcher& dispatcher);

bool isPhone(const std::string& text);
bool isEmail(const std::string& text);
// A body member that is text, or a number written as text; "" otherwise.
std::string bodyText(const Call& call, const char* key);

// Spends the target's code when `captcha` is it. A wrong code counts a try (and the last try burns
// the code): that refusal is returned so that the handler commits the count. A missing, spent or
// expired code is refused outright.
std::optional<Reply> checkCode(Call& call, sqlite3* db, const std::string& target, const std::string& captcha,
                               CodePurpose purpose = CodePurpose::SignIn);

} // namespace SignInHandlers
