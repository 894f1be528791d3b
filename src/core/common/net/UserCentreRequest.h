#pragma once

#include "common/UserInfoSingleton.h"

#include <QObject>

#include <functional>
#include <vector>

namespace UserCentreRequest {

// Asks the user centre for the signed-in user's profile; once it answers, fills the profile from the
// reply's data (the `cleared` fields become absent where the reply lacks their keys) and calls `filled`.
// Nothing is asked while nobody is signed in.
void refresh(QObject* context, std::vector<UserInfoSingleton::Field> cleared, std::function<void()> filled);

} // namespace UserCentreRequest
