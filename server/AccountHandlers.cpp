/*
 * Serves the signed-in account's requests to change its profile, bind or unbind its phone and
 * delete itself, and turns away WeChat and Apple sign-in. addRoutes hands the handlers to the
 * dispatcher, which later calls them with the request and the database. A handler checks the input
 * first and leaves through refuse, which does not return, so the writes below a check run on input
 * that passed it. Rows are found by call.userId and not by an id from the body. Deletion also
 * leaves disk work in call.afterCommit, to run once the database change stands.
 */
#include "AccountHandlers.h"

#include "FileHandlers.h"
#include "MediaHandlers.h"
#include "ServiceContext.h"
#include "SignInHandlers.h"
#include "StoreFavourites.h"
#include "StorePackages.h"
#include "SyncHandlers.h"

#include <httplib.h>
#include <sqlite3.h>

namespace AccountHandlers {
namespace {

const char* kEmptyName = "昵称不能为空";
const char* kBadAvatar = "头像地址无效";
const char* kNotBound = "未绑定";
const char* kLastSignIn = "这是账号唯一的登录方式，不能解绑";
const char* kPhoneTaken = "该手机号已绑定其他账号";
const char* kNoWechat = "本地服务不支持微信或Apple账号";

// Both columns are written on each call: a body without an avatar, or with a null one, stores an
// empty address, so a client that changes just the nickname must send the current photo again. The
// nickname is tested for blankness but not trimmed, so " Ann " keeps its spaces.
Reply updateUserInfo(Call& call, sqlite3* db)
{
    const auto username = call.body.find("username");
    if (username == call.body.end() || !username->is_string() ||
        username->get<std::string>().find_first_not_of(" \t\r\n") == std::string::npos)
        refuse(400, kEmptyName);
    const auto avatar = call.body.find("avatar");
    std::string address;
    if (avatar != call.body.end() && !avatar->is_null()) {
        if (!avatar->is_string()) refuse(400, kBadAvatar);
        address = avatar->get<std::string>();
    }
    // An empty address skips the check, since it means no photo and there is no file to look up.
    if (!address.empty() && !FileHandlers::isIssuedAddress(call, db, address)) refuse(400, kBadAvatar);
    Statement(db, "UPDATE accounts SET username=?, avatar=? WHERE id=?")
        .bind(1, username->get<std::string>())
        .bind(2, address)
        .bind(3, call.userId)
        .run();
    return Reply::ok();
}

struct Bindings
{
    bool mobile = false;
    bool email = false;
};

Bindings bindingsOf(sqlite3* db, int64_t userId)
{
    Statement s(db, "SELECT mobile IS NOT NULL, email IS NOT NULL FROM accounts WHERE id=?");
    s.bind(1, userId);
    // Without this, an account whose row is gone would read as one with nothing bound.
    if (!s.step()) refuse(-1, ServiceText::kSignedOut);
    return Bindings{s.integer(0) != 0, s.integer(1) != 0};
}

// The answer gives is_bind as the numbers 0 and 1, not as booleans. The e-mail is read along with
// the phone but not reported.
Reply bindManagement(Call& call, sqlite3* db)
{
    const Bindings bound = bindingsOf(db, call.userId);
    Json data = Json::object();
    data["wechat"] = Json{{"is_bind", 0}};
    data["apple"] = Json{{"is_bind", 0}};
    data["mobile"] = Json{{"is_bind", bound.mobile ? 1 : 0}};
    return Reply::ok(std::move(data));
}

// Clears the phone when an e-mail remains to sign in with. An account with both keeps the e-mail;
// one with the phone alone gets kLastSignIn. Type "email" is answered as not bound, even where an
// e-mail exists.
Reply unbind(Call& call, sqlite3* db)
{
    const std::string type = SignInHandlers::bodyText(call, "type");
    if (type != "mobile") refuse(400, kNotBound); // WeChat and Apple are never bound here
    const Bindings bound = bindingsOf(db, call.userId);
    if (!bound.mobile) refuse(400, kNotBound);
    if (!bound.email) refuse(400, kLastSignIn);
    Statement(db, "UPDATE accounts SET mobile=NULL WHERE id=?").bind(1, call.userId).run();
    return Reply::ok();
}

Reply bindMobile(Call& call, sqlite3* db)
{
    const std::string mobile = SignInHandlers::bodyText(call, "mobile");
    if (!SignInHandlers::isPhone(mobile)) refuse(400, "请输入正确的手机号");
    Statement owner(db, "SELECT id FROM accounts WHERE mobile=?");
    owner.bind(1, mobile);
    // A number the account already holds passes and is written again after the code check; a new
    // number replaces the old one.
    if (owner.step() && owner.integer(0) != call.userId) refuse(400, kPhoneTaken);
    // A failed code comes back as a reply to return, unlike the refusals above, which leave
    // through refuse.
    if (auto refused = SignInHandlers::checkCode(call, db, mobile, SignInHandlers::bodyText(call, "captcha")))
        return *refused;
    Statement(db, "UPDATE accounts SET mobile=? WHERE id=?").bind(1, mobile).bind(2, call.userId).run();
    return Reply::ok();
}

Reply cancelAccount(Call& call, sqlite3* db)
{
    // Both lists are read before anything is deleted, because the rows that name the files and
    // folders go with the account.
    const std::vector<std::string> files = FileHandlers::namesOf(db, call.userId);
    const std::vector<std::string> staging = SyncHandlers::foldersOf(db, call.userId);
    // Codes waiting for the account's phone or e-mail go with it, and the log repeats them no more.
    Statement targets(db, "SELECT mobile, email FROM accounts WHERE id=?");
    targets.bind(1, call.userId);
    if (targets.step()) {
        // Column 0 is the phone and column 1 the e-mail. Either may be null, and a code may wait
        // under both purposes, so up to four labels are dropped from the log.
        for (int column : {0, 1}) {
            if (targets.isNull(column)) continue;
            for (const auto purpose : {SignInHandlers::CodePurpose::SignIn, SignInHandlers::CodePurpose::Creator})
                call.service.log.forgetCode(SignInHandlers::codeLabel(targets.text(column), purpose));
        }
    }
    // Must run before the account's row is deleted, as the subquery takes the phone and e-mail
    // from it. The numbered ?1 lets one bind serve both halves.
    Statement(db, "DELETE FROM codes WHERE target IN (SELECT mobile FROM accounts WHERE id=?1 AND mobile IS NOT NULL "
                  "UNION SELECT email FROM accounts WHERE id=?1 AND email IS NOT NULL)")
        .bind(1, call.userId)
        .run();
    // Its resources leave the store, and their packages go once this has committed.
    StorePackages::withdrawAll(call, db);
    StoreFavourites::forgetAccount(db, call.userId);
    // Tokens, files, media, settings, the sync's copy and sessions, the creator's application, favourites and
    // import records follow through their foreign keys.
    Statement(db, "DELETE FROM accounts WHERE id=?").bind(1, call.userId).run();
    ServiceContext& service = call.service;
    // Removed files cannot be rolled back, so they wait for the commit. The lists and the id are
    // captured by value because this handler's locals are gone by then; just the service is held
    // by reference.
    call.afterCommit.push_back([&service, files, staging, userId = call.userId] {
        FileHandlers::removeStored(service, files);
        SyncHandlers::removeFolders(service, staging);
        MediaHandlers::removeFolder(service, userId);
    });
    return Reply::ok();
}

Reply noWechat(Call&, sqlite3*)
{
    refuse(404, kNoWechat);
}

} // namespace

void addRoutes(ServiceDispatcher& dispatcher)
{
    dispatcher.add(ServiceRoute{"POST", "/api/user/updateUserInfo", Access::SignedIn, BodyKind::Json, updateUserInfo});
    dispatcher.add(
        ServiceRoute{"GET", "/api/user/accountBindManagement", Access::SignedIn, BodyKind::Query, bindManagement});
    dispatcher.add(
        ServiceRoute{"POST", "/api/user/accountAuthorizationUnbind", Access::SignedIn, BodyKind::Json, unbind});
    dispatcher.add(ServiceRoute{"POST", "/api/user/accountBindMobile", Access::SignedIn, BodyKind::Json, bindMobile});
    dispatcher.add(ServiceRoute{"POST", "/api/user/cancelAccount", Access::SignedIn, BodyKind::Json, cancelAccount});
    // Public access lets a caller who has not signed in reach the 404 and its message. Each path
    // is added for both methods.
    for (const char* path :
         {"/api/user/accountBindWechat", "/api/user/accountBindApple", "/api/user/wechatLogin", "/api/wechat/.*"}) {
        dispatcher.add(ServiceRoute{"POST", path, Access::Public, BodyKind::Upload, noWechat});
        dispatcher.add(ServiceRoute{"GET", path, Access::Public, BodyKind::Query, noWechat});
    }
}

} // namespace AccountHandlers
