#include "LocalServiceFixture.h"
#include "NestedJson.h"
#include "ServerTestUtil.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct DeepBodyCase
{
    const char* name;
    const char* path;
    bool signedIn;
    // The raw body, given the signed-in user's id.
    std::function<std::string(const std::string& userId)> body;
    const char* info;
};

void PrintTo(const DeepBodyCase& c, std::ostream* os)
{
    *os << c.name;
}

class JsonDepthService : public testing::TestWithParam<DeepBodyCase>
{
};

// About 200 KB of brackets: far under the body limit, far over what a recursive walk survives.
const std::string kDeep = nestedArrays(100000);
// About 14 KB: under the cap of a form or a sync call, still far deeper than any document of ours.
const std::string kDeepForm = nestedArrays(7000);

TEST_P(JsonDepthService, ADeepBodyIsRefusedAndTheServiceStaysUp)
{
    const DeepBodyCase& c = GetParam();
    LocalServiceFixture service;
    const auto me = service.signIn(kPhone);
    const std::string before = service.inspect().dump();

    const ServiceAnswer answer =
        postRaw(service.port(), c.path, c.body(std::to_string(me.userId)), c.signedIn ? me.token : std::string());

    EXPECT_EQ(answer.httpStatus, 200);
    EXPECT_EQ(answer.code(), 400) << answer.body.dump();
    EXPECT_EQ(answer.info(), c.info);
    EXPECT_EQ(service.inspect().dump(), before);
    EXPECT_EQ(getJson(service.port(), "/api/user/userCenter", {}, me.token).code(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JsonDepthService,
    testing::Values(DeepBodyCase{"sendSmsSignedOut", "/api/user/sendSms", false,
                                 [](const std::string&) { return "{\"mobile\": " + kDeepForm + "}"; }, "请求格式错误"},
                    DeepBodyCase{"getKeySessionKey", "/api/sync/getKey", true,
                                 [](const std::string& user) {
                                     return "{\"user_id\": " + user + ", \"last_session_key\": " + kDeepForm + "}";
                                 },
                                 "请求格式错误"},
                    DeepBodyCase{"postFileInfoList", "/api/sync/postFileInfo", true,
                                 [](const std::string& user) {
                                     return "{\"user_id\": " + user + ", \"file_list\": " + kDeep + "}";
                                 },
                                 "请求格式错误"},
                    // The list may come as text holding JSON; that text is held to the same bound.
                    DeepBodyCase{"postFileInfoListAsText", "/api/sync/postFileInfo", true,
                                 [](const std::string& user) {
                                     return "{\"user_id\": " + user + ", \"file_list\": \"" + kDeep + "\"}";
                                 },
                                 "文件列表格式错误"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
