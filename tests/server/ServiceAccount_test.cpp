/*
 * Tests accounts end to end against a running service: cancelling, binding a phone, changing a
 * profile, uploading files, signing in with differently spelled addresses, and upgrading an old
 * database. Each test starts its own LocalServiceFixture and sends requests with the helpers of
 * ServerTestUtil; many then look past the reply into the database through inspect(), or into the
 * data folder. Checks that differ only in their data are driven by tables of cases. The service
 * refuses a second code for one address until a resend gap has passed, so the tests move its clock
 * by 61 s before asking again.
 */
#include "ChildProcess.h"
#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <thread>

namespace {

// The part after the last slash: ".../files/ab.png" gives "ab.png". Without a slash, npos + 1
// wraps to 0 and the whole string comes back.
std::string nameIn(const std::string& address)
{
    return address.substr(address.rfind('/') + 1);
}

TEST(ServiceAccount, CancellingRemovesTheAccountItsTokensAndFilesAndANewSignInStartsAfresh)
{
    LocalServiceFixture service;
    const auto me = service.signIn(kPhone);
    // The same number signs in twice, so the second code has to wait out the resend gap. The
    // neighbour below uses another address and needs no wait.
    service.advanceClock(61 * 1000);
    const auto secondDevice = service.signIn(kPhone);
    const auto neighbour = service.signIn(kEmail);
    const ServiceAnswer photo = uploadFile(service.port(), me.token, "me.png", pngBytes(), "1");
    ASSERT_EQ(photo.code(), 1) << photo.body.dump();
    const std::string address = photo.data()["filePath"].get<std::string>();
    const std::string stored = service.dataDir() + "/files/" + nameIn(address);
    // Checked before cancelling, so that the file's absence afterwards proves a removal and not a
    // wrongly built path.
    ASSERT_TRUE(std::filesystem::exists(stored));
    // Makes the upload the account's avatar too, so cancelling meets a file that the profile still
    // points to.
    ASSERT_EQ(postJson(service.port(), "/api/user/updateUserInfo", {{"avatar", address}, {"username", "Ada"}}, me.token)
                  .code(),
              1);
    const ServiceAnswer neighbourFile = uploadFile(service.port(), neighbour.token, "n.txt", "notes", "2");
    ASSERT_EQ(neighbourFile.code(), 1);

    EXPECT_EQ(
        postJson(service.port(), "/api/user/cancelAccount", {{"user_id", std::to_string(me.userId)}}, me.token).code(),
        1);
    EXPECT_FALSE(service.inspect().accountExists(me.userId));
    EXPECT_EQ(service.inspect().tokenCount(me.userId), 0);
    EXPECT_EQ(service.inspect().fileCount(me.userId), 0);
    EXPECT_FALSE(std::filesystem::exists(stored));
    EXPECT_EQ(fetch(address).first, 404);
    // The cancelling request carried the first token; the second device's must stop working as
    // well.
    for (const std::string& token : {me.token, secondDevice.token})
        EXPECT_EQ(getJson(service.port(), "/api/user/userCenter", {}, token).code(), -1);
    // The neighbour keeps everything.
    EXPECT_EQ(fetch(neighbourFile.data()["filePath"].get<std::string>()), std::make_pair(200, std::string("notes")));
    EXPECT_EQ(getJson(service.port(), "/api/user/userCenter", {}, neighbour.token).code(), 1);

    service.advanceClock(61 * 1000);
    const auto again = service.signIn(kPhone);
    // A new id shows that the number opened a new account instead of reviving the cancelled one.
    EXPECT_NE(again.userId, me.userId);
    const ServiceAnswer centre = getJson(service.port(), "/api/user/userCenter", {}, again.token);
    // The name "Ada" is gone. The default is the number with its middle masked: 13800138000 keeps
    // its first three and last four digits.
    EXPECT_EQ(centre.data()["username"], "138****8000");
    EXPECT_EQ(centre.data()["avatar"], "");
}

// One row of the binding table: the situation to set up, then the result code and message the
// service must answer with.
struct BindCase
{
    const char* name;
    bool numberTakenElsewhere;
    bool rightCode;
    int code;
    const char* info;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure
// messages; without it, it would dump the struct's raw bytes.
void PrintTo(const BindCase& c, std::ostream* os)
{
    *os << c.name;
}

class ServiceAccountBindPhone : public testing::TestWithParam<BindCase>
{
};

TEST_P(ServiceAccountBindPhone, BindsOnlyAFreeNumberWithItsCode)
{
    const BindCase& c = GetParam();
    LocalServiceFixture service;
    const auto me = service.signIn(kEmail);
    // This sign-in creates a second account that owns the number, and uses up a code for it. The
    // clock step below is what lets the next sendSms through in this row.
    if (c.numberTakenElsewhere) service.signIn(kPhone);
    service.advanceClock(61 * 1000);
    ASSERT_EQ(postJson(service.port(), "/api/user/sendSms", {{"mobile", kPhone}}).code(), 1);
    const std::string code = service.lastCode(kPhone);
    // Taken after the code was sent, so a later difference can come only from the binding request.
    const Json before = service.inspect().account(me.userId);

    // The wrong code is the right one with an "x" in front. Being longer, it can never equal the
    // real code by chance.
    const ServiceAnswer answer =
        postJson(service.port(), "/api/user/accountBindMobile",
                 {{"user_id", me.userId}, {"mobile", kPhone}, {"captcha", c.rightCode ? code : "x" + code}}, me.token);
    EXPECT_EQ(answer.code(), c.code) << answer.body.dump();
    EXPECT_EQ(answer.info(), c.info);

    const ServiceAnswer bindings = getJson(service.port(), "/api/user/accountBindManagement", {}, me.token);
    ASSERT_EQ(bindings.code(), 1);
    EXPECT_EQ(bindings.data()["wechat"]["is_bind"], 0);
    EXPECT_EQ(bindings.data()["apple"]["is_bind"], 0);
    if (c.code == 1) {
        EXPECT_EQ(service.inspect().account(me.userId)["mobile"], kPhone);
        EXPECT_EQ(bindings.data()["mobile"]["is_bind"], 1);
        // Looks the number up in the other direction as well: it must lead to this account, not
        // just appear in its row.
        EXPECT_EQ(service.inspect().accountId(kPhone), me.userId);
    } else {
        // Compares the whole account, so a refusal that still changed some other field would show
        // up.
        EXPECT_EQ(service.inspect().account(me.userId), before);
        EXPECT_EQ(bindings.data()["mobile"]["is_bind"], 0);
    }
}

// The last argument names each test after its row, as in
// "Table/ServiceAccountBindPhone.BindsOnlyAFreeNumberWithItsCode/rightCode". GoogleTest needs
// these names to be unique within the table and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ServiceAccountBindPhone,
                         testing::Values(BindCase{"rightCode", false, true, 1, "成功"},
                                         BindCase{"numberBoundElsewhere", true, true, 400, "该手机号已绑定其他账号"},
                                         BindCase{"wrongCode", false, false, 400, "验证码错误"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ServiceAccount, UnbindingAndOutsideAccountsAreRefusedClearly)
{
    LocalServiceFixture service;
    const auto me = service.signIn(kPhone);
    // An account opened by phone has neither binding, so both types must be answered as not bound.
    for (const char* type : {"wechat", "apple"}) {
        const ServiceAnswer answer =
            postJson(service.port(), "/api/user/accountAuthorizationUnbind", {{"type", type}}, me.token);
        EXPECT_EQ(answer.code(), 400);
        EXPECT_EQ(answer.info(), "未绑定");
    }
    for (const char* path :
         {"/api/user/accountBindWechat", "/api/user/accountBindApple", "/api/user/wechatLogin", "/api/wechat/qrcode"}) {
        SCOPED_TRACE(path);
        const ServiceAnswer answer = postJson(service.port(), path, {{"wechat_code", "c"}}, me.token);
        // This is the result_code inside the JSON body, not the HTTP status, which is not checked
        // here.
        EXPECT_EQ(answer.code(), 404);
        EXPECT_EQ(answer.info(), "本地服务不支持微信或Apple账号");
    }
}

// One row of the profile table. `change` is the request body; accepted rows must hold both
// `username` and `avatar`, since the test compares the two with what the service then shows.
struct ProfileCase
{
    const char* name;
    // "{issued}" stands for an address the service handed out; "{port}" for its port.
    Json change;
    int code;
    const char* info;
};

void PrintTo(const ProfileCase& c, std::ostream* os)
{
    *os << c.name;
}

class ServiceAccountProfile : public testing::TestWithParam<ProfileCase>
{
};

TEST_P(ServiceAccountProfile, TakesANameAndOnlyAnAvatarItIssued)
{
    const ProfileCase& c = GetParam();
    LocalServiceFixture service;
    const auto me = service.signIn(kPhone);
    const std::string issued =
        uploadFile(service.port(), me.token, "p.png", pngBytes(), "1").data()["filePath"].get<std::string>();
    Json change = c.change;
    for (auto& [key, value] : change.items()) {
        if (!value.is_string()) continue;
        std::string text = value.get<std::string>();
        for (const auto& [mark, by] :
             {std::pair<std::string, std::string>{"{issued}", issued}, {"{port}", std::to_string(service.port())}}) {
            if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), by);
        }
        // Writes through the reference into `change`, so the request and the comparisons below use
        // the filled-in text.
        value = text;
    }
    // Read after the upload, which keeps anything the upload itself changes out of the comparison.
    const Json before = service.inspect().account(me.userId);

    const ServiceAnswer answer = postJson(service.port(), "/api/user/updateUserInfo", change, me.token);
    EXPECT_EQ(answer.code(), c.code) << answer.body.dump();
    EXPECT_EQ(answer.info(), c.info);
    const Json centre = getJson(service.port(), "/api/user/userCenter", {}, me.token).data();
    if (c.code == 1) {
        EXPECT_EQ(centre["username"], change["username"]);
        EXPECT_EQ(centre["avatar"], change["avatar"]);
    } else {
        EXPECT_EQ(service.inspect().account(me.userId), before);
    }
}

// The refused rows have one fault apiece: a bad avatar comes with a good name, and a bad name with
// the empty avatar that "noAvatar" shows to be accepted. The never-issued address has the form of
// a real one, 32 hex digits and an extension, so its form alone must not get it accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, ServiceAccountProfile,
    testing::Values(ProfileCase{"issuedAvatar", {{"avatar", "{issued}"}, {"username", "Ada"}}, 1, "成功"},
                    ProfileCase{"noAvatar", {{"avatar", ""}, {"username", "Ada"}}, 1, "成功"},
                    ProfileCase{"avatarElsewhere",
                                {{"avatar", "http://example.com/a.png"}, {"username", "Ada"}},
                                400,
                                "头像地址无效"},
                    ProfileCase{"avatarNeverIssued",
                                {{"avatar", "http://127.0.0.1:{port}/files/0123456789abcdef0123456789abcdef.png"},
                                 {"username", "Ada"}},
                                400,
                                "头像地址无效"},
                    ProfileCase{"avatarOutsideTheFiles",
                                {{"avatar", "http://127.0.0.1:{port}/files/../service.db"}, {"username", "Ada"}},
                                400,
                                "头像地址无效"},
                    ProfileCase{"emptyName", {{"avatar", ""}, {"username", ""}}, 400, "昵称不能为空"},
                    ProfileCase{"blankName", {{"avatar", ""}, {"username", "  "}}, 400, "昵称不能为空"}),
    [](const auto& info) { return std::string(info.param.name); });

// One row of the upload table: the file as the client sends it, its `uploaded_type`, and the
// expected outcome. Refused rows leave `extension` empty, as the test returns before reading it.
struct UploadCase
{
    const char* name;
    const char* filename;
    // A std::string rather than a char pointer, because some rows contain NUL bytes that would cut
    // a C string short.
    std::string bytes;
    const char* type;
    int code;
    // The stored name's extension when accepted.
    const char* extension;
    // Zero bytes after `bytes`, added when the row runs: every test of the program copies the table.
    size_t padding = 0;
};

void PrintTo(const UploadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ServiceAccountUpload : public testing::TestWithParam<UploadCase>
{
};

TEST_P(ServiceAccountUpload, StoresWhatItsTypeAllowsUnderAGeneratedName)
{
    const UploadCase& c = GetParam();
    const std::string bytes = c.bytes + std::string(c.padding, '\0');
    LocalServiceFixture service;
    const auto me = service.signIn(kPhone);
    const ServiceAnswer answer = uploadFile(service.port(), me.token, c.filename, bytes, c.type);
    EXPECT_EQ(answer.code(), c.code) << answer.body.dump();
    // Nothing is left half-written, accepted or not.
    EXPECT_TRUE(std::filesystem::is_empty(service.dataDir() + "/tmp"));
    // A refusal must leave neither a database row nor a file. The test stops here because there is
    // no address to examine.
    if (c.code != 1) {
        EXPECT_EQ(service.inspect().fileCount(me.userId), 0);
        EXPECT_TRUE(std::filesystem::is_empty(service.dataDir() + "/files"));
        return;
    }
    const std::string address = answer.data()["filePath"].get<std::string>();
    EXPECT_EQ(answer.data()["fileSize"], bytes.size());
    // rfind with position 0 matches at the start only, so 0 means that the address begins with
    // this service's own files URL.
    EXPECT_EQ(address.rfind("http://127.0.0.1:" + std::to_string(service.port()) + "/files/", 0), 0u) << address;
    const std::string name = nameIn(address);
    // 128 random bits in hex, then an extension of the service's choosing; nothing of the client's name.
    ASSERT_GE(name.size(), 32u) << name;
    // npos means that no character outside the hex digits was found. The length check above comes
    // first because substr(32) throws on a shorter name.
    EXPECT_EQ(name.substr(0, 32).find_first_not_of("0123456789abcdef"), std::string::npos) << name;
    // "photo.PNG" must give 32 digits and ".png", 36 characters in all; a row with an empty
    // extension must give exactly 32.
    EXPECT_EQ(name.substr(32), c.extension);
    EXPECT_EQ(fetch(address), std::make_pair(200, bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ServiceAccountUpload,
    testing::Values(UploadCase{"png", "photo.PNG", pngBytes(), "1", 1, ".png"},
                    UploadCase{"jpegNamedPng", "photo.png", std::string("\xFF\xD8\xFF\xE0 jpeg", 9), "1", 1, ".jpg"},
                    UploadCase{"gif", "a.gif", "GIF89a tiny", "1", 1, ".gif"},
                    UploadCase{"webp", "a.webp", std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), "1", 1, ".webp"},
                    UploadCase{"textNamedPng", "a.png", "just some text", "1", 400, ""},
                    UploadCase{"pictureOver5MiB", "big.png", pngBytes(), "1", 400, "", 5 << 20},
                    UploadCase{"anyFileAsTypeTwo", "notes.txt", "plain notes", "2", 1, ".txt"},
                    UploadCase{"unsafeExtensionDropped", "x.p/h p", "payload", "2", 1, ""},
                    UploadCase{"unknownType", "a.png", pngBytes(), "3", 400, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServiceAccount, UnknownOrUnsafeFileNamesAreNotFound)
{
    LocalServiceFixture service;
    const std::string base = "http://127.0.0.1:" + std::to_string(service.port()) + "/files/";
    // The database lies one folder above the files. "..%2Fservice.db" decodes to "../service.db"
    // and "%2e%2e" to "..", while the hex name has the right form but was never issued.
    for (const char* name : {"service.db", "..%2Fservice.db", "0123456789abcdef0123456789abcdef.png", "%2e%2e"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fetch(base + name).first, 404);
    }
}

TEST(ServiceAccount, SimultaneousSignInsAndRenamesEachLandOnTheirOwnUser)
{
    // A closed connection keeps its place until the service sees it end: sixteen clients at once (of one
    // account, or without a token) would meet the usual share of sixteen.
    LocalServiceFixture::Limits limits;
    limits.connectionShare = 40;
    LocalServiceFixture service(limits);
    constexpr int kThreads = 16;
    // Sized before the threads start and never grown afterwards, so each thread can write its own
    // element without a lock.
    std::vector<LocalServiceFixture::SignedIn> users(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        // `i` is captured by value because the loop changes it while the threads run; the rest is
        // shared by reference.
        threads.emplace_back([&, i] {
            // Gives sixteen different eleven-digit numbers, 13800001000 to 13800001015, so no
            // thread waits for another's resend gap.
            users[i] = service.signIn("1380000" + std::to_string(1000 + i));
            EXPECT_EQ(
                postJson(service.port(), "/api/user/updateUserInfo",
                         {{"user_id", users[i].userId}, {"avatar", ""}, {"username", "user-" + std::to_string(i)}},
                         users[i].token)
                    .code(),
                1);
        });
    }
    // `users` may be read only after the joins, and the threads refer to locals of this test.
    for (auto& t : threads)
        t.join();
    // Number, id and name must agree for each user; a mix-up between simultaneous requests would
    // pair one user's number with another's id or name.
    for (int i = 0; i < kThreads; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(service.inspect().accountId("1380000" + std::to_string(1000 + i)), users[i].userId);
        EXPECT_EQ(service.inspect().account(users[i].userId)["username"], "user-" + std::to_string(i));
    }
}

// Asks for a code with one spelling of an address and signs in with another; the account id, or 0 when
// either is refused. The code is the one sent to the address as the service stores it.
int64_t signInSpelled(LocalServiceFixture& service, const std::string& askWith, const std::string& signInWith,
                      const std::string& stored)
{
    const ServiceAnswer sent = postJson(service.port(), "/api/user/sendVerificationCode", {{"email", askWith}});
    // EXPECT rather than ASSERT: GoogleTest's fatal checks return without a value, which does not
    // compile in a function returning an id.
    EXPECT_EQ(sent.code(), 1) << askWith << ": " << sent.body.dump();
    const ServiceAnswer reply = postJson(service.port(), "/api/user/emailLogin",
                                         {{"email", signInWith}, {"captcha", service.lastCode(stored)}});
    EXPECT_EQ(reply.code(), 1) << signInWith << ": " << reply.body.dump();
    return reply.code() == 1 ? reply.data()["user_id"].get<int64_t>() : 0;
}

// Two spellings of one address, and the single form in which the service is expected to keep it.
struct SpellingCase
{
    const char* name;
    const char* first;
    const char* second;
    const char* stored;
};

void PrintTo(const SpellingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ServiceAccountEmailCase : public testing::TestWithParam<SpellingCase>
{
};

TEST_P(ServiceAccountEmailCase, TwoSpellingsOfOneAddressReachOneAccount)
{
    const SpellingCase& c = GetParam();
    LocalServiceFixture service;
    const int64_t account = signInSpelled(service, c.first, c.first, c.stored);
    ASSERT_NE(account, 0);
    // One address, one code: the other spelling waits out the same resend gap.
    EXPECT_EQ(postJson(service.port(), "/api/user/sendVerificationCode", {{"email", c.second}}).code(), 429);

    // Lets the next code through; the refused request above sent none.
    service.advanceClock(61 * 1000);
    EXPECT_EQ(signInSpelled(service, c.second, c.second, c.stored), account);
    service.advanceClock(61 * 1000);
    // Crosses the spellings: the code is asked for with the second and used with the first. It
    // works only if both steps reduce the address to the same stored form.
    EXPECT_EQ(signInSpelled(service, c.second, c.first, c.stored), account);
    // Shows that no spelling opened an extra account along the way.
    EXPECT_EQ(service.inspect().count("accounts"), 1);
    EXPECT_EQ(service.inspect().account(account)["email"], c.stored);
}

// The case differs in the domain, in the part before the @, in both, and in letters beyond ASCII.
// The last row would fail with folding of A to Z alone, which leaves Ë and Ü as they are.
INSTANTIATE_TEST_SUITE_P(
    Table, ServiceAccountEmailCase,
    testing::Values(SpellingCase{"domain", "ada@Example.ORG", "ada@example.org", "ada@example.org"},
                    SpellingCase{"localPart", "Ada@example.org", "ADA@example.org", "ada@example.org"},
                    SpellingCase{"whole", "ADA@EXAMPLE.ORG", "ada@Example.Org", "ada@example.org"},
                    SpellingCase{"beyondAscii", "Zoë@Bücher.Example", "ZOË@BÜCHER.example", "zoë@bücher.example"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServiceAccount, AnUpgradeStoresAddressesInOneCaseAndKeepsAccountsThatDifferOnlyInCaseApart)
{
    QTemporaryDir home;
    // A folder owned by the test, so that the second service starts on the database the first one
    // left.
    const std::string data = home.filePath(QStringLiteral("service")).toStdString();
    {
        // Started just to create a database of the current schema. The inner block destroys the
        // fixture before the file is opened and altered below.
        LocalServiceFixture created({}, {}, data);
    }
    // As an older version left them: two accounts whose addresses differ only in case, one of mixed case.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data + "/service.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, kBackToSchema4, nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO accounts(id, user_number, email, username, created_ms) VALUES"
                           " (1, '10000001', 'Case@Example.test', 'one', 0),"
                           " (2, '10000002', 'case@example.test', 'two', 0),"
                           " (3, '10000003', 'Solo@Example.TEST', 'three', 0);"
                           "PRAGMA user_version=3;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closes the test's own handle before the service opens the same file and upgrades it.
    sqlite3_close(db);

    LocalServiceFixture service({}, {}, data);
    EXPECT_NE(ProcessProbe::readFile(service.logPath())
                  .find("accounts 1, 2 hold one e-mail address in different cases: kept apart"),
              std::string::npos);
    EXPECT_EQ(service.inspect().count("accounts"), 3);
    // Folding account 1 would give it the address of account 2, so both keep theirs. Account 3 has
    // no rival and is folded to lower case.
    EXPECT_EQ(service.inspect().account(1)["email"], "Case@Example.test");
    EXPECT_EQ(service.inspect().account(2)["email"], "case@example.test");
    EXPECT_EQ(service.inspect().account(3)["email"], "solo@example.test");

    EXPECT_EQ(signInSpelled(service, "SOLO@example.test", "SOLO@example.test", "solo@example.test"), 3);
    const struct
    {
        const char* spelling;
        int64_t account;
    } kept[] = {{"Case@Example.test", 1}, {"case@example.test", 2}, {"CASE@EXAMPLE.TEST", 2}};
    for (const auto& k : kept) {
        SCOPED_TRACE(k.spelling);
        service.advanceClock(61 * 1000);
        EXPECT_EQ(signInSpelled(service, k.spelling, k.spelling, "case@example.test"), k.account);
    }
    // Still three: none of the sign-ins fell through to opening a new account.
    EXPECT_EQ(service.inspect().count("accounts"), 3);
}

} // namespace
