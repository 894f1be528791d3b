#include "ChildProcess.h"
#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace {

const std::string kOtherPhone = "13900139000";
const std::string kEmail = "ada@example.org";

ServiceAnswer askCode(LocalServiceFixture& service, const std::string& target)
{
    const bool phone = target.find('@') == std::string::npos;
    Json body = Json::object();
    body[phone ? "mobile" : "email"] = target;
    return postJson(service.port(), phone ? "/api/user/sendSms" : "/api/user/sendVerificationCode", body);
}

ServiceAnswer logIn(LocalServiceFixture& service, const std::string& target, const std::string& code)
{
    const bool phone = target.find('@') == std::string::npos;
    Json body = Json::object();
    body[phone ? "mobile" : "email"] = target;
    body["captcha"] = code;
    return postJson(service.port(), phone ? "/api/user/smsLogin" : "/api/user/emailLogin", body);
}

std::string wrongCodeFor(const std::string& code)
{
    return code == "000000" ? "000001" : "000000";
}

struct SignInCase
{
    const char* name;
    // Runs the case's requests and returns the last reply.
    std::function<ServiceAnswer(LocalServiceFixture&)> act;
    int code;
    const char* info;
    // The target whose account and token are checked afterwards.
    std::string target;
    bool accountExists;
    int tokens;
};

void PrintTo(const SignInCase& c, std::ostream* os)
{
    *os << c.name;
}

class ServiceSignIn : public testing::TestWithParam<SignInCase>
{
};

TEST_P(ServiceSignIn, AnswersAndLeavesAccountsAsTheRulesSay)
{
    const SignInCase& c = GetParam();
    LocalServiceFixture service;
    const ServiceAnswer answer = c.act(service);
    EXPECT_EQ(answer.httpStatus, 200);
    EXPECT_EQ(answer.code(), c.code) << answer.body.dump();
    EXPECT_EQ(answer.info(), c.info);

    const auto account = service.inspect().accountId(c.target);
    EXPECT_EQ(account.has_value(), c.accountExists);
    if (account) {
        EXPECT_EQ(service.inspect().tokenCount(*account), c.tokens);
    }
    if (c.code == 1) {
        ASSERT_TRUE(answer.data().is_object());
        EXPECT_TRUE(answer.data()["token"].is_string());
        EXPECT_TRUE(answer.data()["user_id"].is_number_integer());
        EXPECT_EQ(answer.data()["user_id"].get<int64_t>(), *account);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ServiceSignIn,
    testing::Values(
        SignInCase{"rightPhoneCode",
                   [](LocalServiceFixture& s) {
                       askCode(s, kPhone);
                       return logIn(s, kPhone, s.lastCode(kPhone));
                   },
                   1, "成功", kPhone, true, 1},
        SignInCase{"rightEmailCode",
                   [](LocalServiceFixture& s) {
                       askCode(s, kEmail);
                       return logIn(s, kEmail, s.lastCode(kEmail));
                   },
                   1, "成功", kEmail, true, 1},
        SignInCase{"wrongCode",
                   [](LocalServiceFixture& s) {
                       askCode(s, kPhone);
                       return logIn(s, kPhone, wrongCodeFor(s.lastCode(kPhone)));
                   },
                   400, "验证码错误", kPhone, false, 0},
        SignInCase{"fourthWrongTryStillCountsDown",
                   [](LocalServiceFixture& s) {
                       askCode(s, kPhone);
                       const std::string right = s.lastCode(kPhone);
                       for (int i = 0; i < 3; ++i)
                           logIn(s, kPhone, wrongCodeFor(right));
                       logIn(s, kPhone, wrongCodeFor(right));
                       return logIn(s, kPhone, right);
                   },
                   1, "成功", kPhone, true, 1},
        SignInCase{"fifthWrongTryBurnsTheCode",
                   [](LocalServiceFixture& s) {
                       askCode(s, kPhone);
                       const std::string right = s.lastCode(kPhone);
                       ServiceAnswer fifth;
                       for (int i = 0; i < 5; ++i)
                           fifth = logIn(s, kPhone, wrongCodeFor(right));
                       EXPECT_EQ(fifth.info(), "验证码已失效，请重新获取");
                       return logIn(s, kPhone, right);
                   },
                   400, "验证码已失效，请重新获取", kPhone, false, 0},
        SignInCase{"expiredCode",
                   [](LocalServiceFixture& s) {
                       askCode(s, kPhone);
                       s.advanceClock(10 * 60 * 1000);
                       return logIn(s, kPhone, s.lastCode(kPhone));
                   },
                   400, "验证码已失效，请重新获取", kPhone, false, 0},
        SignInCase{"codeJustBeforeItExpires",
                   [](LocalServiceFixture& s) {
                       askCode(s, kPhone);
                       s.advanceClock(10 * 60 * 1000 - 2000);
                       return logIn(s, kPhone, s.lastCode(kPhone));
                   },
                   1, "成功", kPhone, true, 1},
        SignInCase{"reusedCode",
                   [](LocalServiceFixture& s) {
                       askCode(s, kPhone);
                       logIn(s, kPhone, s.lastCode(kPhone));
                       return logIn(s, kPhone, s.lastCode(kPhone));
                   },
                   400, "验证码已失效，请重新获取", kPhone, true, 1},
        SignInCase{"anotherTargetsCode",
                   [](LocalServiceFixture& s) {
                       askCode(s, kPhone);
                       askCode(s, kOtherPhone);
                       while (s.lastCode(kOtherPhone) == s.lastCode(kPhone)) {
                           s.advanceClock(61 * 1000);
                           askCode(s, kOtherPhone);
                       }
                       return logIn(s, kPhone, s.lastCode(kOtherPhone));
                   },
                   400, "验证码错误", kPhone, false, 0},
        SignInCase{"codeNeverAskedFor",
                   [](LocalServiceFixture& s) {
                       askCode(s, kOtherPhone);
                       return logIn(s, kPhone, s.lastCode(kOtherPhone));
                   },
                   400, "验证码已失效，请重新获取", kPhone, false, 0},
        SignInCase{"resendWithin60s",
                   [](LocalServiceFixture& s) {
                       askCode(s, kPhone);
                       s.advanceClock(59 * 1000);
                       return askCode(s, kPhone);
                   },
                   429, "发送太频繁，请稍后再试", kPhone, false, 0},
        SignInCase{"resendAfter60sReplacesTheCode",
                   [](LocalServiceFixture& s) {
                       askCode(s, kPhone);
                       const std::string first = s.lastCode(kPhone);
                       s.advanceClock(60 * 1000);
                       EXPECT_EQ(askCode(s, kPhone).code(), 1);
                       if (first == s.lastCode(kPhone)) return logIn(s, kPhone, first);
                       EXPECT_EQ(logIn(s, kPhone, first).info(), "验证码错误");
                       return logIn(s, kPhone, s.lastCode(kPhone));
                   },
                   1, "成功", kPhone, true, 1},
        SignInCase{"phoneOfTenDigits", [](LocalServiceFixture& s) { return askCode(s, "1380013800"); }, 400,
                   "请输入正确的手机号", "1380013800", false, 0},
        SignInCase{"phoneWithPlus", [](LocalServiceFixture& s) { return logIn(s, "+8613800138000", "123456"); }, 400,
                   "请输入正确的手机号", "+8613800138000", false, 0},
        SignInCase{"emailWithoutDomain", [](LocalServiceFixture& s) { return askCode(s, "ada@"); }, 400,
                   "请输入正确的邮箱", "ada@", false, 0},
        SignInCase{"emailWithTwoAts", [](LocalServiceFixture& s) { return logIn(s, "a@b@c", "123456"); }, 400,
                   "请输入正确的邮箱", "a@b@c", false, 0},
        SignInCase{"emptyBody", [](LocalServiceFixture& s) { return postRaw(s.port(), "/api/user/smsLogin", ""); }, 400,
                   "请求格式错误", kPhone, false, 0},
        SignInCase{"emptyObject",
                   [](LocalServiceFixture& s) { return postJson(s.port(), "/api/user/sendSms", Json::object()); }, 400,
                   "请输入正确的手机号", kPhone, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServiceSignInAccount, TwoDevicesHoldTwoTokensAndTheUserCentreShowsTheAccount)
{
    LocalServiceFixture service;
    const auto first = service.signIn(kPhone);
    service.advanceClock(61 * 1000);
    const auto second = service.signIn(kPhone);
    ASSERT_EQ(first.userId, second.userId);
    EXPECT_NE(first.token, second.token);
    EXPECT_EQ(first.token.size(), 64u); // 256 bits
    EXPECT_EQ(service.inspect().tokenCount(first.userId), 2);

    const ServiceAnswer centre =
        getJson(service.port(), "/api/user/userCenter", {{"user_id", std::to_string(first.userId)}}, first.token);
    ASSERT_EQ(centre.code(), 1) << centre.body.dump();
    const Json& data = centre.data();
    EXPECT_EQ(data["username"], "138****8000");
    EXPECT_EQ(data["avatar"], "");
    EXPECT_EQ(data["is_resource_creator"], 0);
    EXPECT_EQ(data["audit_status"], 0);
    EXPECT_TRUE(data.contains("wechat_qr_code") && data["wechat_qr_code"].is_null());
    const std::string number = data["user_number"].get<std::string>();
    EXPECT_TRUE(std::regex_match(number, std::regex("[1-9][0-9]{7}"))) << number;
    EXPECT_NE(number, std::to_string(first.userId));
    EXPECT_EQ(data["service_manual"], "http://127.0.0.1:" + std::to_string(service.port()) + "/service/service_manual");

    // Signing out one device leaves the other signed in.
    EXPECT_EQ(
        postJson(service.port(), "/api/user/logoutAccount", {{"user_id", std::to_string(first.userId)}}, first.token)
            .code(),
        1);
    EXPECT_EQ(getJson(service.port(), "/api/user/userCenter", {}, first.token).code(), -1);
    EXPECT_EQ(getJson(service.port(), "/api/user/userCenter", {}, second.token).code(), 1);

    const auto other = service.signIn(kEmail);
    EXPECT_NE(other.userId, first.userId);
    EXPECT_EQ(getJson(service.port(), "/api/user/userCenter", {}, other.token).data()["username"], "a***@example.org");
}

TEST(ServiceSignInLog, CodesAppearOnceInTheirOwnLineAndNeverInRequestLines)
{
    LocalServiceFixture service;
    const auto signedIn = service.signIn(kPhone);
    getJson(service.port(), "/api/user/userCenter", {{"user_id", std::to_string(signedIn.userId)}}, signedIn.token);
    const std::string code = service.lastCode(kPhone);
    const std::string log = ProcessProbe::readFile(service.logPath());

    const std::string codeLine = "verification code for " + kPhone + ": " + code + " (valid 10 min)";
    EXPECT_NE(log.find(codeLine), std::string::npos) << log;
    std::istringstream lines(log);
    int linesWithCode = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find(code) != std::string::npos) ++linesWithCode;
        EXPECT_EQ(line.find(signedIn.token), std::string::npos) << line;
    }
    EXPECT_EQ(linesWithCode, 1) << log;
    EXPECT_NE(log.find("POST /api/user/smsLogin 1 "), std::string::npos) << log;
    EXPECT_NE(log.find("GET /api/user/userCenter 1 "), std::string::npos) << log;
    EXPECT_EQ(log.find("user_id="), std::string::npos) << log;
}

TEST(ServiceSignInPages, PagesAreServedWithoutAToken)
{
    LocalServiceFixture service;
    for (const char* path : {"/user_agreement", "/privacy_policy", "/service/service_manual"}) {
        SCOPED_TRACE(path);
        httplib::Client client("127.0.0.1", service.port());
        const auto reply = client.Get(path);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        EXPECT_NE(reply->get_header_value("Content-Type").find("text/html"), std::string::npos);
        EXPECT_NE(reply->body.find("127.0.0.1"), std::string::npos);
    }
}

} // namespace
