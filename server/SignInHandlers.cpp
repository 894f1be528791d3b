/*
 * Signs people in with a one-time code, and serves the signed-in user's summary and sign-out.
 * sendCode stores a hash of the code under its target and purpose and hands the plain code to the
 * log; signIn has checkCode spend it, then finds or creates the account and issues a token. Both
 * pass the target through validTarget first, so a code is stored and looked up under the same
 * spelling. The `codes` table is the state that links the two requests.
 */
#include "SignInHandlers.h"

#include "CreatorHandlers.h"
#include "ServiceContext.h"
#include "ServiceUtil.h"

#include <httplib.h>
#include <sqlite3.h>

#include <regex>

namespace SignInHandlers {
namespace {

const char* kBadEmail = "请输入正确的邮箱";
const char* kTooOften = "发送太频繁，请稍后再试";
const char* kWrongCode = "验证码错误";
// Answers a missing, spent or expired code, and also the wrong try that burns one.
const char* kCodeGone = "验证码已失效，请重新获取";

enum class Channel { Phone, Email };

// The target is part of the hash, so the same six digits sent to two targets are stored
// differently. sendCode and checkCode must build it alike, or no code would match.
std::string codeHash(const std::string& target, const std::string& code)
{
    return ServiceUtil::sha256Hex(target + "\n" + code);
}

// These words are stored in codes.purpose and matched in later requests; changing one would orphan
// the codes already waiting under it.
const char* purposeKey(CodePurpose purpose)
{
    return purpose == CodePurpose::Creator ? "creator" : "signin";
}

// An e-mail address comes back folded, a phone number as sent. The code after each check relies on
// refuse not returning.
std::string validTarget(const Call& call, Channel channel)
{
    const std::string target = bodyText(call, channel == Channel::Phone ? "mobile" : "email");
    if (channel == Channel::Phone && !isPhone(target)) refuse(400, kBadPhone);
    if (channel == Channel::Email && !isEmail(target)) refuse(400, kBadEmail);
    return channel == Channel::Email ? ServiceUtil::foldedEmail(target) : target;
}

// The account of a phone number or of an address in any case. Two accounts that an older version let differ
// only in case were kept apart by the upgrade: each still signs in with its own spelling.
std::optional<int64_t> accountOf(const Call& call, sqlite3* db, Channel channel, const std::string& target)
{
    Statement find(db, channel == Channel::Phone
                           ? "SELECT id FROM accounts WHERE mobile=?1"
                           : "SELECT id FROM accounts WHERE email IN (?1, ?2) ORDER BY email=?2 DESC LIMIT 1");
    find.bind(1, target);
    if (channel == Channel::Email) find.bind(2, bodyText(call, "email"));
    if (!find.step()) return std::nullopt;
    return find.integer(0);
}

Reply sendCode(Call& call, sqlite3* db, Channel channel)
{
    const std::string target = validTarget(call, channel);
    // Only a phone request can ask for a creator code; any other smsType, or none, means sign-in.
    const CodePurpose purpose = channel == Channel::Phone && bodyText(call, "smsType") == "smsCreator"
                                    ? CodePurpose::Creator
                                    : CodePurpose::SignIn;
    const int64_t now = call.service.nowMs();
    Statement last(db, "SELECT sent_ms FROM codes WHERE target=? AND purpose=?");
    last.bind(1, target).bind(2, purposeKey(purpose));
    // A code sent 59,999 ms ago still blocks a new one, and at 60,000 ms it no longer does.
    // `spent` is not looked at, so using a code does not shorten the wait.
    if (last.step() && now - last.integer(0) < kResendGapMs) refuse(429, kTooOften);

    const std::string code = ServiceUtil::randomDigits(6);
    // The new row starts unspent and with no wrong tries, so earlier failures do not count against
    // the new code.
    Statement(db, "INSERT OR REPLACE INTO codes(target, purpose, hash, sent_ms, wrong_tries, spent) "
                  "VALUES(?, ?, ?, ?, 0, 0)")
        .bind(1, target)
        .bind(2, purposeKey(purpose))
        .bind(3, codeHash(target, code))
        .bind(4, now)
        .run();
    const std::string label = codeLabel(target, purpose);
    call.service.log.announceCode(label, code, now + kCodeLifetimeMs);
    if (call.service.config.onCode) call.service.config.onCode(label, code);
    return Reply::ok();
}

std::string masked(const std::string& target, Channel channel)
{
    if (channel == Channel::Phone) return target.substr(0, 3) + "****" + target.substr(7);
    const auto at = target.find('@');
    return target.substr(0, 1) + "***" + target.substr(at);
}

// Draws until a number from 10000000 to 99999999 is free. The caller must insert it in the same
// transaction, so that it is still free by then.
std::string newUserNumber(sqlite3* db)
{
    for (;;) {
        std::string number = ServiceUtil::randomDigits(8);
        if (number[0] == '0') continue;
        Statement taken(db, "SELECT 1 FROM accounts WHERE user_number=?");
        taken.bind(1, number);
        if (!taken.step()) return number;
    }
}

Reply signIn(Call& call, sqlite3* db, Channel channel)
{
    const std::string target = validTarget(call, channel);
    // The code comes before any look at the accounts, so that nobody gets an account for a target
    // they have not confirmed.
    if (auto refused = checkCode(call, db, target, bodyText(call, "captcha"))) return *refused;

    // One of two literals, so no request text is joined into the SQL below; the values are bound.
    const char* column = channel == Channel::Phone ? "mobile" : "email";
    int64_t userId = 0;
    if (const auto found = accountOf(call, db, channel, target)) {
        userId = *found;
    } else {
        const std::string sql =
            std::string("INSERT INTO accounts(user_number, ") + column + ", username, created_ms) VALUES(?, ?, ?, ?)";
        Statement(db, sql.c_str())
            .bind(1, newUserNumber(db))
            .bind(2, target)
            .bind(3, masked(target, channel))
            .bind(4, call.service.nowMs())
            .run();
        // Must be read before the token is inserted, since that insert would change the
        // connection's last row id.
        userId = sqlite3_last_insert_rowid(db);
    }
    // 256 random bits; only their hash is kept, so a copy of the database signs nobody in.
    const std::string token = ServiceUtil::hex(ServiceUtil::randomBytes(32));
    // Adds a row and leaves the user's other tokens alone, so earlier sign-ins stay valid.
    Statement(db, "INSERT INTO tokens(hash, user_id, created_ms) VALUES(?, ?, ?)")
        .bind(1, ServiceUtil::sha256Hex(token))
        .bind(2, userId)
        .bind(3, call.service.nowMs())
        .run();
    Json data = Json::object();
    data["token"] = token;
    data["user_id"] = userId;
    return Reply::ok(std::move(data));
}

Reply userCenter(Call& call, sqlite3* db)
{
    Statement s(db, "SELECT username, avatar, user_number FROM accounts WHERE id=?");
    s.bind(1, call.userId);
    // The token was accepted but its account has no row: answered as signed out.
    if (!s.step()) refuse(-1, ServiceText::kSignedOut);
    Json data = Json::object();
    data["username"] = s.text(0);
    data["avatar"] = s.text(1);
    // An application is judged at once here, so an account is a creator (2: approved) or has none.
    const bool creator = CreatorHandlers::isCreator(db, call.userId);
    data["is_resource_creator"] = creator ? 1 : 0;
    data["audit_status"] = creator ? 2 : 0;
    data["wechat_qr_code"] = nullptr;
    data["user_number"] = s.text(2);
    data["service_manual"] = call.baseUrl + "service/service_manual";
    return Reply::ok(std::move(data));
}

// Removes only the token this request came with; the user's other sign-ins go on.
Reply logout(Call& call, sqlite3* db)
{
    Statement(db, "DELETE FROM tokens WHERE hash=?").bind(1, call.tokenHash).run();
    return Reply::ok();
}

} // namespace

bool isPhone(const std::string& text)
{
    static const std::regex kPhone("^[0-9]{11}$");
    return std::regex_match(text, kPhone);
}

// Just one '@' with something on both sides: "a@b" passes, while "@b", "a@" and "a@b@c" do not.
// masked relies on the '@' being there.
bool isEmail(const std::string& text)
{
    const auto at = text.find('@');
    return at != std::string::npos && at > 0 && at + 1 < text.size() && text.find('@', at + 1) == std::string::npos;
}

std::string bodyText(const Call& call, const char* key)
{
    const auto it = call.body.find(key);
    if (it == call.body.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // A code sent as the number 123456 is read as "123456". JSON numbers cannot start with 0, so a
    // code such as 012345 has to come as a string.
    if (it->is_number_integer() || it->is_number_unsigned()) return it->dump();
    return {};
}

std::string codeLabel(const std::string& target, CodePurpose purpose)
{
    return purpose == CodePurpose::Creator ? target + " (creator application)" : target;
}

std::optional<Reply> checkCode(Call& call, sqlite3* db, const std::string& target, const std::string& captcha,
                               CodePurpose purpose)
{
    const char* key = purposeKey(purpose);
    const std::string label = codeLabel(target, purpose);
    Statement s(db, "SELECT hash, sent_ms, wrong_tries, spent FROM codes WHERE target=? AND purpose=?");
    s.bind(1, target).bind(2, key);
    // The row test comes first because the columns can be read only while a row is ready. At
    // exactly kCodeLifetimeMs the code has already expired.
    if (!s.step() || s.integer(3) != 0 || call.service.nowMs() - s.integer(1) >= kCodeLifetimeMs)
        refuse(400, kCodeGone);
    if (!ServiceUtil::sameSecret(s.text(0), codeHash(target, captcha))) {
        // With kTriesPerCode at 5, wrong tries one to four answer kWrongCode; the fifth sets
        // `spent` and answers kCodeGone, and the right code no longer helps after that.
        const int64_t tries = s.integer(2) + 1;
        const bool burnt = tries >= kTriesPerCode;
        Statement(db, "UPDATE codes SET wrong_tries=?, spent=? WHERE target=? AND purpose=?")
            .bind(1, tries)
            .bind(2, burnt ? 1 : 0)
            .bind(3, target)
            .bind(4, key)
            .run();
        if (burnt) call.service.log.forgetCode(label);
        return Reply::refused(400, burnt ? kCodeGone : kWrongCode);
    }
    // Marked rather than deleted: the row keeps its sent_ms, so the resend gap in sendCode still
    // holds after the code is used.
    Statement(db, "UPDATE codes SET spent=1 WHERE target=? AND purpose=?").bind(1, target).bind(2, key).run();
    // Forgotten at once: should the handler roll back, the code stays good but is only not repeated.
    call.service.log.forgetCode(label);
    return std::nullopt;
}

void addRoutes(ServiceDispatcher& dispatcher)
{
    // The method decides where the fields are read from: the query for GET, a JSON body otherwise.
    auto add = [&](const char* method, const char* path, Access access, Handler handler) {
        dispatcher.add(ServiceRoute{
            method, path, access, std::string(method) == "GET" ? BodyKind::Query : BodyKind::Json, std::move(handler)});
    };
    add("POST", "/api/user/sendSms", Access::Public,
        [](Call& call, sqlite3* db) { return sendCode(call, db, Channel::Phone); });
    add("POST", "/api/user/sendVerificationCode", Access::Public,
        [](Call& call, sqlite3* db) { return sendCode(call, db, Channel::Email); });
    add("POST", "/api/user/smsLogin", Access::Public,
        [](Call& call, sqlite3* db) { return signIn(call, db, Channel::Phone); });
    add("POST", "/api/user/emailLogin", Access::Public,
        [](Call& call, sqlite3* db) { return signIn(call, db, Channel::Email); });
    // These two need a signed-in caller, because they work from call.userId and call.tokenHash.
    add("GET", "/api/user/userCenter", Access::SignedIn, userCenter);
    add("POST", "/api/user/logoutAccount", Access::SignedIn, logout);
}

} // namespace SignInHandlers
