/*
 * Checks what the user types at sign-in and turns the service's reply into a session, without
 * keeping any state.
 */
#include "SignInRules.h"

#include <cstdint>
#include <limits>

namespace SignInRules {

bool isPhoneNumber(const QString& text)
{
    if (text.size() != 11) return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
}

QString codeToSend(const QString& typed)
{
    // Only a length of exactly 12 is cut; 7 characters pass through unchanged.
    return typed.size() == 12 ? typed.left(6) : typed;
}

std::optional<SignedInUser> signedInUser(const Json& map)
{
    if (!map.is_object()) return std::nullopt;
    const auto token = map.find("token");
    const auto userId = map.find("user_id");
    if (token == map.end() || !token->is_string() || userId == map.end() || !userId->is_number_integer())
        return std::nullopt;
    // Unsigned values are compared as unsigned, since one above the signed 64-bit range could turn
    // negative and seem to fit. 2147483647 passes, 2147483648 does not.
    const bool fits = userId->is_number_unsigned()
                          ? userId->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                          : userId->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                userId->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) return std::nullopt;
    return SignedInUser{QString::fromStdString(token->get<std::string>()), int(userId->get<std::int64_t>())};
}

} // namespace SignInRules
