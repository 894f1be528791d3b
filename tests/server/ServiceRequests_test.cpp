#include "LocalService.h"
#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"
#include "ServiceStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <iterator>

namespace {

enum class TokenKind { None, Valid, Unknown, Revoked };

struct RequestCase
{
    const char* name;
    const char* method;
    const char* path;
    // The raw body of a POST; "{user}" is replaced by the signed-in user's id.
    std::string body;
    TokenKind token;
    // A query `user_id`: "" none, "self", or "other".
    std::string queryUser;
    int httpStatus;
    int code;
    const char* info;
};

void PrintTo(const RequestCase& c, std::ostream* os)
{
    *os << c.name;
}

class ServiceRequests : public testing::TestWithParam<RequestCase>
{
};

constexpr int64_t kBodyLimit = 4096;

std::string withUser(std::string text, const std::string& user)
{
    for (size_t at; (at = text.find("{user}")) != std::string::npos;)
        text.replace(at, 6, user);
    return text;
}

TEST_P(ServiceRequests, RefusedWithTheEnvelopeAndNothingChanges)
{
    const RequestCase& c = GetParam();
    LocalServiceFixture service(LocalServiceFixture::Limits{kBodyLimit});
    const auto me = service.signIn("13800138000");
    service.advanceClock(61 * 1000);
    const auto other = service.signIn("13900139000");
    std::string token;
    switch (c.token) {
    case TokenKind::None:
        break;
    case TokenKind::Valid:
        token = me.token;
        break;
    case TokenKind::Unknown:
        token = std::string(64, 'a');
        break;
    case TokenKind::Revoked:
        token = service.signIn("13700137000").token;
        ASSERT_EQ(postJson(service.port(), "/api/user/logoutAccount", Json::object(), token).code(), 1);
        break;
    }
    const std::string before = service.inspect().dump();

    std::map<std::string, std::string> query;
    if (c.queryUser == "self") query["user_id"] = std::to_string(me.userId);
    if (c.queryUser == "other") query["user_id"] = std::to_string(other.userId);
    const std::string body = withUser(c.body, std::to_string(other.userId));
    const ServiceAnswer answer = std::string(c.method) == "GET" ? getJson(service.port(), c.path, query, token)
                                                                : postRaw(service.port(), c.path, body, token);

    EXPECT_EQ(answer.httpStatus, c.httpStatus);
    EXPECT_EQ(answer.code(), c.code) << answer.body.dump();
    EXPECT_EQ(answer.info(), c.info);
    EXPECT_TRUE(answer.body.contains("data"));
    EXPECT_EQ(service.inspect().dump(), before);
    // The connection stays usable for the next request.
    EXPECT_EQ(getJson(service.port(), "/api/user/userCenter", {}, me.token).code(), 1);
}

const std::string kOver(kBodyLimit + 100, ' ');

INSTANTIATE_TEST_SUITE_P(
    Table, ServiceRequests,
    testing::Values(RequestCase{"notJson", "POST", "/api/user/logoutAccount", "user_id=1", TokenKind::Valid, "", 200,
                                400, "请求格式错误"},
                    RequestCase{"jsonArray", "POST", "/api/user/logoutAccount", "[1,2]", TokenKind::Valid, "", 200, 400,
                                "请求格式错误"},
                    RequestCase{"jsonArrayOnPublicPath", "POST", "/api/user/sendSms", R"(["13800138000"])",
                                TokenKind::None, "", 200, 400, "请求格式错误"},
                    RequestCase{"noTokenPost", "POST", "/api/user/logoutAccount", "{}", TokenKind::None, "", 200, -1,
                                "登录已失效，请重新登录"},
                    RequestCase{"noTokenGet", "GET", "/api/user/userCenter", "", TokenKind::None, "self", 200, -1,
                                "登录已失效，请重新登录"},
                    RequestCase{"unknownToken", "POST", "/api/user/logoutAccount", "{}", TokenKind::Unknown, "", 200,
                                -1, "登录已失效，请重新登录"},
                    RequestCase{"revokedToken", "GET", "/api/user/userCenter", "", TokenKind::Revoked, "", 200, -1,
                                "登录已失效，请重新登录"},
                    RequestCase{"otherUserIdNumberInBody", "POST", "/api/user/logoutAccount", R"({"user_id": {user}})",
                                TokenKind::Valid, "", 200, 403, "无权操作此账号"},
                    RequestCase{"otherUserIdTextInBody", "POST", "/api/user/logoutAccount", R"({"user_id": "{user}"})",
                                TokenKind::Valid, "", 200, 403, "无权操作此账号"},
                    RequestCase{"otherUserIdInQuery", "GET", "/api/user/userCenter", "", TokenKind::Valid, "other", 200,
                                403, "无权操作此账号"},
                    RequestCase{"unknownApiPathGet", "GET", "/api/resource/ResourceList", "", TokenKind::Valid, "", 200,
                                404, "本地服务不提供此功能"},
                    RequestCase{"unknownApiPathPost", "POST", "/api/order/createOrder", "{}", TokenKind::Valid, "", 200,
                                404, "本地服务不提供此功能"},
                    RequestCase{"bodyOverTheLimit", "POST", "/api/user/logoutAccount", "{\"a\":\"" + kOver + "\"}",
                                TokenKind::Valid, "", 413, 413, "请求内容过大"},
                    RequestCase{"bodyOverTheLimitOnPublicPath", "POST", "/api/user/smsLogin",
                                "{\"a\":\"" + kOver + "\"}", TokenKind::None, "", 413, 413, "请求内容过大"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServiceRequestsFailure, AThrowingHandlerAnswers500AndItsWriteIsRolledBack)
{
    LocalServiceFixture service({}, [](LocalService& s) {
        s.addRoute(ServiceRoute{
            "POST", "/api/test/renameThenFail", Access::SignedIn, BodyKind::Json, [](Call& call, sqlite3* db) -> Reply {
                Statement(db, "UPDATE accounts SET username='changed' WHERE id=?").bind(1, call.userId).run();
                throw std::runtime_error("disk on fire");
            }});
    });
    const auto me = service.signIn("13800138000");
    const std::string before = service.inspect().dump();

    const ServiceAnswer answer = postJson(service.port(), "/api/test/renameThenFail", Json::object(), me.token);
    EXPECT_EQ(answer.httpStatus, 200);
    EXPECT_EQ(answer.code(), 500);
    EXPECT_EQ(service.inspect().dump(), before);
    EXPECT_EQ(service.inspect().account(me.userId)["username"], "138****8000");
    // The failure is logged, and the service goes on answering.
    std::ifstream log(service.logPath());
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("disk on fire"), std::string::npos);
    EXPECT_EQ(getJson(service.port(), "/api/user/userCenter", {}, me.token).code(), 1);
}

} // namespace
