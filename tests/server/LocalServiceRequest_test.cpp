/*
 * Drives the application's request layer through a sign-in, a user centre read and a sign-out
 * against a running local service, then checks how the settings pick the service address. The
 * request tests share the process-wide `AppState` and `DioManager`: the base address must be set
 * before the first request, and the token and user id after sign-in. `post` and `get` turn the
 * callback interface into a blocking call that returns counts and the last body.
 */
#include "LocalServiceFixture.h"
#include "RecordingNotices.h"
#include "TempHome.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/net/DioManager.h"
#include "common/net/request.h"
#include "service/ServiceSettings.h"

#include <memory>

namespace {

// The application's own request layer against the local service: the envelope and the headers it
// sends are the ones the service reads.
class LocalServiceRequest : public TempHome
{
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        DioManager::getInstance().setBaseUrl(service.baseUrl());
        AppState& state = AppState::instance();
        state.appVersion = QStringLiteral("0.1.0");
        state.deviceModel = QStringLiteral("debian x86_64");
        state.deviceVersion = QStringLiteral("12");
        // The counter tells a forced sign-out, announced on the event bus, from one the user asked
        // for.
        EventBusUtils::getInstance().listen(&context, [this](const EventFn& e) {
            if (e.name() == QLatin1String("loginOut")) ++loginOuts;
        });
    }

    struct Calls
    {
        int success = 0;
        int error = 0;
        Json body;
    };

    Calls post(const QString& path, const Json& params)
    {
        // The callbacks share ownership of the counts, so one arriving after the wait has given up
        // still writes to live memory. Without a callback both counts come back as 0 and the body
        // as null.
        auto calls = std::make_shared<Calls>();
        request::postRequestResponse(
            &context, path, params, [calls](const Json& b) { ++calls->success, calls->body = b; },
            [calls] { ++calls->error; });
        EXPECT_TRUE(waitFor([&] { return calls->success + calls->error > 0; }, 10000));
        return *calls;
    }

    Calls get(const QString& path, const Json& params)
    {
        auto calls = std::make_shared<Calls>();
        request::getRequestResponse(
            &context, path, params, [calls](const Json& b) { ++calls->success, calls->body = b; },
            [calls] { ++calls->error; });
        EXPECT_TRUE(waitFor([&] { return calls->success + calls->error > 0; }, 10000));
        return *calls;
    }

    LocalServiceFixture service;
    QObject context;
    RecordingNotices notices;
    int loginOuts = 0;
};

TEST_F(LocalServiceRequest, SignInUserCentreSignOutThenTheDeadTokenSignsTheUserOut)
{
    const std::string phone = "13800138000";
    EXPECT_EQ(post(QStringLiteral("api/user/sendSms"), {{"mobile", phone}}).body["result_code"], 1);
    const Calls login =
        post(QStringLiteral("api/user/smsLogin"), {{"mobile", phone}, {"captcha", service.lastCode(phone)}});
    ASSERT_EQ(login.body["result_code"], 1) << login.body.dump();
    const Json user = login.body["data"];
    ASSERT_TRUE(user["token"].is_string());
    ASSERT_TRUE(user["user_id"].is_number_integer());

    AppState& state = AppState::instance();
    // An English interface: the service answers its refusal in English.
    state.languageCode = QStringLiteral("en");
    // Requests from here on run as the signed-in user; the earlier two were sent before this test
    // had a token to store.
    state.tokenString = QString::fromStdString(user["token"].get<std::string>());
    state.userIdString = QString::number(user["user_id"].get<int64_t>());
    const Json userId = {{"user_id", state.userIdString.toStdString()}};

    const Calls centre = get(QStringLiteral("api/user/userCenter"), userId);
    ASSERT_EQ(centre.success, 1) << centre.body.dump();
    // The first three and last four digits stay and the middle four are starred: 138 0013 8000
    // becomes 138****8000.
    EXPECT_EQ(centre.body["data"]["username"], "138****8000");

    EXPECT_EQ(post(QStringLiteral("api/user/logoutAccount"), userId).body["result_code"], 1);
    // A sign-out the user requests must not raise the event; the count rises only once the dead
    // token is used below.
    EXPECT_EQ(loginOuts, 0);

    // The same request succeeded before the sign-out, so the ended session is what turns it to the
    // error callback.
    const Calls refused = get(QStringLiteral("api/user/userCenter"), userId);
    EXPECT_EQ(refused.error, 1);
    EXPECT_TRUE(waitFor([&] { return loginOuts == 1; }, 2000));
    EXPECT_TRUE(notices.toasts.contains(QStringLiteral("Your session has expired. Please sign in again")))
        << notices.toasts.join(QLatin1Char('|')).toStdString();
}

class LocalServiceSettings : public TempHome
{
protected:
    void TearDown() override
    {
        // Environment variables belong to the process, so values left set would reach later tests.
        for (const char* name : kVariables)
            qunsetenv(name);
        TempHome::TearDown();
    }
    static constexpr const char* kVariables[] = {"MORVANE_SERVICE_URL", "MORVANE_LOCAL_SERVICE_URL",
                                                 "MORVANE_LOCAL_SERVICE_LOG"};
};

TEST_F(LocalServiceSettings, ChosenAddressThenPreferenceThenTheLocalService)
{
    const struct
    {
        const char* name;
        const char* chosen;
        const char* preference;
        const char* local;
        const char* expected;
    } cases[] = {
        {"allThree", "http://chosen/", "http://pref/", "http://127.0.0.1:5000/", "http://chosen/"},
        {"preferenceOverLocal", "", "http://pref/", "http://127.0.0.1:5000/", "http://pref/"},
        {"localAlone", "", "", "http://127.0.0.1:5000/", "http://127.0.0.1:5000/"},
        {"none", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qputenv("MORVANE_SERVICE_URL", c.chosen);
        qputenv("MORVANE_LOCAL_SERVICE_URL", c.local);
        qputenv("MORVANE_LOCAL_SERVICE_LOG", "/tmp/service.log");
        // The preference is written for empty values too, or the address from the second row would
        // still be stored in the third and win over the local service.
        ASSERT_TRUE(preferences().setString(QStringLiteral("serviceBaseUrl"), QString::fromUtf8(c.preference)));
        const ServiceSettings settings = ServiceSettings::load(&preferences());
        EXPECT_EQ(settings.serviceBaseUrl.toStdString(), c.expected);
        // The log path is expected in each row, even in `none`, where no address is found: it does
        // not depend on the address choice.
        EXPECT_EQ(settings.localServiceLog.toStdString(), "/tmp/service.log");
    }
}

} // namespace
