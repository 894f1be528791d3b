/*
 * Runs applications for creator status against a LocalServiceFixture and checks that only a code
 * sent for that purpose, together with an accepted form, turns an account into a creator. Each
 * table row sends its codes, moves the clock where needed, applies, and hands its final reply to
 * one shared test body. That body compares the reply and then reads the user centre and the store,
 * so a refusal must also leave no trace there. A separate test puts the database back to an
 * earlier schema between two services on one folder and signs in with the code left pending in it.
 */
#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"
#include "SignInHandlers.h"
#include "StoreTestUtil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

using namespace StoreTest;

namespace {

using SignedIn = LocalServiceFixture::SignedIn;
constexpr auto kCreatorCode = SignInHandlers::CodePurpose::Creator;

// Looks the code up under a label made of phone and purpose. Sign-in codes are looked up by the
// bare phone, so both can be pending for one phone and still be told apart.
std::string creatorCodeOf(LocalServiceFixture& service, const std::string& phone = kPhone)
{
    return service.lastCode(SignInHandlers::codeLabel(phone, kCreatorCode));
}

// The smsType field selects the purpose; the rows that want a sign-in code post the same request
// without it.
ServiceAnswer sendCreatorCode(LocalServiceFixture& service, const std::string& phone = kPhone)
{
    return postJson(service.port(), "/api/user/sendSms", {{"mobile", phone}, {"smsType", "smsCreator"}});
}

// The application form with the creator code just sent, and some fields replaced.
ServiceAnswer applyWith(LocalServiceFixture& service, const SignedIn& me, const Json& changes, const std::string& code)
{
    // The identity number has 18 characters. The test body later searches the store for the first
    // 14, which leaves just the final 0021 out of the search.
    Json form{{"user_id", std::to_string(me.userId)},
              {"name", "Ada"},
              {"introduction", "ada on wechat"},
              {"phone", kPhone},
              {"identity_card", "110105194912310021"},
              {"captcha", code},
              {"card_front_img", "2"},
              {"card_reverse_img", "s"},
              {"previous_works_link", "http://example.org/ada"}};
    // Rows without changes pass {}, which becomes a null Json and not an empty object, and
    // update() throws on null. Otherwise it replaces the named fields and keeps the rest.
    if (changes.is_object()) form.update(changes);
    return postJson(service.port(), "/api/resource/newApplyForResourceCreator", form, me.token);
}

// One row of the table: run does all the sending and applying, and the test body checks what it
// returns.
struct CreatorCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores. The test body also compares it with "secondApplication".
    const char* name;
    // Applies (and checks what else the case is about); the application's reply.
    std::function<ServiceAnswer(LocalServiceFixture&, const SignedIn&)> run;
    int code;
    const char* info; // nullptr: any text
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CreatorCase; otherwise a failure prints the row as raw bytes.
void PrintTo(const CreatorCase& c, std::ostream* os)
{
    *os << c.name;
}

class ServiceCreator : public testing::TestWithParam<CreatorCase>
{
};

TEST_P(ServiceCreator, AnApplicationMakesACreatorOnlyWithItsOwnCodeAndAWellFormedForm)
{
    const CreatorCase& c = GetParam();
    LocalServiceFixture service;
    const SignedIn me = service.signIn(kPhone);
    const ServiceAnswer answer = c.run(service, me);
    EXPECT_EQ(answer.code(), c.code) << answer.body.dump();
    if (c.info) {
        EXPECT_EQ(answer.info(), c.info);
    }

    const ServiceAnswer centre = getJson(service.port(), "/api/user/userCenter", {}, me.token);
    ASSERT_EQ(centre.code(), 1);
    // secondApplication ends in 400, yet its first application succeeded inside run, so the
    // account is a creator all the same.
    const bool creator = c.code == 1 || std::string(c.name) == "secondApplication";
    EXPECT_EQ(centre.data()["is_resource_creator"], creator ? 1 : 0);
    EXPECT_EQ(centre.data()["audit_status"], creator ? 2 : 0);
    // For secondApplication this also shows that the refused repeat added no second row.
    EXPECT_EQ(service.inspect().count("store_creators"), creator ? 1 : 0);
    if (creator) {
        // Of the identity number only its last four characters are kept.
        const std::string dump = service.inspect().dump();
        EXPECT_EQ(dump.find("11010519491231"), std::string::npos);
    }
}

const CreatorCase kCreatorCases[] = {
    {"rightCode",
     [](LocalServiceFixture& s, const SignedIn& me) {
         EXPECT_EQ(sendCreatorCode(s).code(), 1);
         return applyWith(s, me, {}, creatorCodeOf(s));
     },
     1, nullptr},
    {"wrongCode",
     [](LocalServiceFixture& s, const SignedIn& me) {
         EXPECT_EQ(sendCreatorCode(s).code(), 1);
         // Picks a code that cannot be the right one: 000000, or 111111 should the real code
         // happen to be 000000.
         return applyWith(s, me, {}, creatorCodeOf(s) == "000000" ? "111111" : "000000");
     },
     400, "验证码错误"},
    {"signInCode",
     [](LocalServiceFixture& s, const SignedIn& me) {
         s.advanceClock(61 * 1000);
         EXPECT_EQ(postJson(s.port(), "/api/user/sendSms", {{"mobile", kPhone}}).code(), 1);
         return applyWith(s, me, {}, s.lastCode(kPhone));
     },
     400, nullptr},
    {"bothPendingEachForItsOwnPurpose",
     [](LocalServiceFixture& s, const SignedIn& me) {
         s.advanceClock(61 * 1000);
         EXPECT_EQ(postJson(s.port(), "/api/user/sendSms", {{"mobile", kPhone}}).code(), 1);
         const std::string signInCode = s.lastCode(kPhone);
         // The clock stands still between the two requests, so the creator code must not be held
         // back by the sign-in code just sent.
         EXPECT_EQ(sendCreatorCode(s).code(), 1) << "a creator code is no resend of the sign-in code";
         const std::string creatorCode = creatorCodeOf(s);
         // A creator code does not sign in; the sign-in code it was sent beside still does.
         EXPECT_EQ(postJson(s.port(), "/api/user/smsLogin", {{"mobile", kPhone}, {"captcha", creatorCode}}).code(),
                   400);
         const ServiceAnswer login =
             postJson(s.port(), "/api/user/smsLogin", {{"mobile", kPhone}, {"captcha", signInCode}});
         EXPECT_EQ(login.code(), 1) << login.body.dump();
         // The creator code was refused for signing in just before, and that must not have used it
         // up.
         return applyWith(s, me, {}, creatorCode);
     },
     1, nullptr},
    {"expiredCode",
     [](LocalServiceFixture& s, const SignedIn& me) {
         EXPECT_EQ(sendCreatorCode(s).code(), 1);
         s.advanceClock(SignInHandlers::kCodeLifetimeMs + 1000);
         return applyWith(s, me, {}, creatorCodeOf(s));
     },
     400, "验证码已失效，请重新获取"},
    {"emptyName",
     [](LocalServiceFixture& s, const SignedIn& me) {
         EXPECT_EQ(sendCreatorCode(s).code(), 1);
         // A name of spaces counts as empty. The same code serves both refused forms.
         EXPECT_EQ(applyWith(s, me, {{"name", "   "}}, creatorCodeOf(s)).info(), "请输入姓名");
         return applyWith(s, me, {{"name", ""}}, creatorCodeOf(s));
     },
     400, "请输入姓名"},
    {"badIdentityNumber",
     [](LocalServiceFixture& s, const SignedIn& me) {
         EXPECT_EQ(sendCreatorCode(s).code(), 1);
         // In turn: 16 digits, a wrong last letter, an X in the middle, nothing, and full-width
         // digits.
         for (const char* number : {"1101051949123100", "11010519491231002Y", "1101051949X231002X", "",
                                    "１１０１０５１９４９１２３１００２"}) {
             SCOPED_TRACE(number);
             EXPECT_EQ(applyWith(s, me, {{"identity_card", number}}, creatorCodeOf(s)).info(), "身份证号格式不正确");
         }
         // None of them cost the code a try.
         return applyWith(s, me, {{"identity_card", "110105491231002"}}, creatorCodeOf(s));
     },
     1, nullptr},
    {"secondApplication",
     [](LocalServiceFixture& s, const SignedIn& me) {
         EXPECT_EQ(sendCreatorCode(s).code(), 1);
         EXPECT_EQ(applyWith(s, me, {}, creatorCodeOf(s)).code(), 1);
         s.advanceClock(61 * 1000);
         EXPECT_EQ(sendCreatorCode(s).code(), 1);
         // The code is new and valid, so the refusal can come only from the account being a
         // creator already.
         return applyWith(s, me, {}, creatorCodeOf(s));
     },
     400, "您已是认证卡片作者"},
};

INSTANTIATE_TEST_SUITE_P(Table, ServiceCreator, testing::ValuesIn(kCreatorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An older service.db keyed its codes by target alone; an upgrade keeps a pending code as a sign-in code.
TEST(ServiceCreatorUpgrade, ACodePendingInTheOlderSchemaStillSignsIn)
{
    // Declared first and so destroyed last: the folder has to outlive both services.
    QTemporaryDir home;
    const std::string data = home.filePath(QStringLiteral("service")).toStdString();
    std::string code;
    {
        // The inner block ends this fixture before the test opens its database directly.
        LocalServiceFixture before({}, {}, data);
        ASSERT_EQ(postJson(before.port(), "/api/user/sendSms", {{"mobile", kPhone}}).code(), 1);
        code = before.lastCode(kPhone);
    }
    // Back to the shape of the previous schema, with the pending code in it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data + "/service.db").c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, kBackToSchema4, nullptr, nullptr, &error);
    ASSERT_EQ(rc, SQLITE_OK) << (error ? error : "");
    // Closed before the next service starts, which then opens the altered file and has to upgrade
    // it.
    sqlite3_close(db);

    LocalServiceFixture after({}, {}, data);
    const ServiceAnswer login = postJson(after.port(), "/api/user/smsLogin", {{"mobile", kPhone}, {"captcha", code}});
    EXPECT_EQ(login.code(), 1) << login.body.dump();
    // And the upgraded schema has its catalogue.
    EXPECT_EQ(getJson(after.port(), "/api/resource/ResourceStage").data()[0]["stage"], "大学");
}

} // namespace
