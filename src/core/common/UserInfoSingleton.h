#pragma once

#include "Json.h"

#include <QString>

#include <optional>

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

    // Takes the fields present in a user-centre reply's data object.
    void fillFrom(const Json& data);
    // Signing out forgets only the name; the rest stays until the next sign-in overwrites it.
    void onLoginOut();
    void reset();

private:
    UserInfoSingleton() = default;
};
