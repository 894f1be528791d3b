/*
 * Merges JSON replies into one process-wide profile, field by field. A missing key keeps the
 * stored value, while a present one of an unusable type makes the field absent. Nothing here locks
 * the shared instance.
 */
#include "UserInfoSingleton.h"

namespace {

// Numbers are kept as their JSON text, so 1024 becomes "1024"; null, booleans, arrays and objects
// give an absent value.
std::optional<QString> textOf(const Json& data, const char* key, const std::optional<QString>& keep)
{
    const auto it = data.find(key);
    if (it == data.end()) return keep;
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    if (it->is_number()) return QString::fromStdString(it->dump());
    return std::nullopt;
}

// The string "2" gives 2, but "2a" or the fraction 1.5 gives an absent value, not `keep`.
std::optional<int> intOf(const Json& data, const char* key, const std::optional<int>& keep)
{
    const auto it = data.find(key);
    if (it == data.end()) return keep;
    if (it->is_number_integer()) return it->get<int>();
    if (it->is_string()) {
        bool ok = false;
        const int value = QString::fromStdString(it->get<std::string>()).toInt(&ok);
        if (ok) return value;
    }
    return std::nullopt;
}

} // namespace

UserInfoSingleton& UserInfoSingleton::getInstance()
{
    static UserInfoSingleton instance;
    return instance;
}

void UserInfoSingleton::fillFrom(const Json& data)
{
    if (!data.is_object()) return;
    username = textOf(data, "username", username);
    avatar = textOf(data, "avatar", avatar);
    auditStatus = intOf(data, "audit_status", auditStatus);
    isResourceCreator = intOf(data, "is_resource_creator", isResourceCreator);
    wechatQrCode = textOf(data, "wechat_qr_code", wechatQrCode);
    userNumber = textOf(data, "user_number", userNumber);
    serviceManual = textOf(data, "service_manual", serviceManual);
}

void UserInfoSingleton::fillFrom(const Json& data, const std::vector<Field>& cleared)
{
    // Resetting first makes the `keep` value passed on by the other overload absent, so a missing
    // key can't bring the old value back. This holds even when `data` is no object.
    for (const Field field : cleared) {
        switch (field) {
        case Field::Username:
            username.reset();
            break;
        case Field::Avatar:
            avatar.reset();
            break;
        case Field::AuditStatus:
            auditStatus.reset();
            break;
        case Field::IsResourceCreator:
            isResourceCreator.reset();
            break;
        case Field::WechatQrCode:
            wechatQrCode.reset();
            break;
        case Field::UserNumber:
            userNumber.reset();
            break;
        case Field::ServiceManual:
            serviceManual.reset();
            break;
        }
    }
    fillFrom(data);
}

void UserInfoSingleton::onLoginOut()
{
    // The name becomes an engaged, empty string, so `has_value()` is true afterwards, unlike after
    // `reset()`.
    username = QString();
}

void UserInfoSingleton::reset()
{
    *this = UserInfoSingleton();
}
