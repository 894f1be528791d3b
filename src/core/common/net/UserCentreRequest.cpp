/*
 * Reloads the signed-in user's profile with one GET, merges the answer into UserInfoSingleton and
 * then tells the caller through `filled`.
 */
#include "UserCentreRequest.h"

#include "common/AppState.h"
#include "common/net/request.h"

namespace UserCentreRequest {

void refresh(QObject* context, std::vector<UserInfoSingleton::Field> cleared, std::function<void()> filled)
{
    const AppState& app = AppState::instance();
    if (app.tokenString.isEmpty() || app.userIdString.isEmpty()) return;
    request::getRequestResponse(
        context, QStringLiteral("api/user/userCenter"), Json{{"user_id", app.userIdString.toStdString()}},
        [cleared = std::move(cleared), filled = std::move(filled)](const Json& reply) {
            // A reply without a data object is treated as an empty one, so fillFrom still runs and
            // the `cleared` fields still become absent.
            const auto data = reply.find("data");
            UserInfoSingleton::getInstance().fillFrom(data != reply.end() && data->is_object() ? *data : Json::object(),
                                                      cleared);
            if (filled) filled();
        },
        [] {});
}

} // namespace UserCentreRequest
