#pragma once

#include "Json.h"

#include <QString>

#include <optional>
#include <vector>

// The signed-in user's profile as last read from the user centre. A key absent from the reply
// leaves its field absent.
class UserInfoSingleton
{
public:
    static UserInfoSingleton& getInstance();

    std::optional<QString> username;
    std::optional<QString> avatar;
    std::optional<int> auditStatus;
    std::optional<int> isResourceCreator;
    std::optional<QString> wechatQrCode;
    std::optional<QString> userNumber;
    std::optional<QString> serviceManual;

    enum class Field { Username, Avatar, AuditStatus, IsResourceCreator, WechatQrCode, UserNumber, ServiceManual };

    // Takes the fields present in a user-centre reply's data object.
    void fillFrom(const Json& data);
    // The same, except that the `cleared` fields become absent when the reply lacks their keys.
    void fillFrom(const Json& data, const std::vector<Field>& cleared);
    // Signing out forgets only the name; the rest stays until the next sign-in overwrites it.
    void onLoginOut();
    void reset();

private:
    UserInfoSingleton() = default;
};
