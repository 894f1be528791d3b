#include "CreatorHandlers.h"

#include "ServiceContext.h"
#include "SignInHandlers.h"

#include <sqlite3.h>

namespace CreatorHandlers {
namespace {

const char* kNoName = "请输入姓名";
const char* kBadIdentity = "身份证号格式不正确";
const char* kAlreadyCreator = "您已是认证卡片作者";

// 15 or 18 characters: digits, the last one possibly the check letter X.
bool isIdentityNumber(const std::string& text)
{
    if (text.size() != 15 && text.size() != 18) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool checkLetter = i + 1 == text.size() && (c == 'X' || c == 'x');
        if ((c < '0' || c > '9') && !checkLetter) return false;
    }
    return true;
}

bool isBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

Reply apply(Call& call, sqlite3* db)
{
    if (isCreator(db, call.userId)) refuse(400, kAlreadyCreator);
    const std::string name = SignInHandlers::bodyText(call, "name");
    if (isBlank(name)) refuse(400, kNoName);
    const std::string phone = SignInHandlers::bodyText(call, "phone");
    if (!SignInHandlers::isPhone(phone)) refuse(400, SignInHandlers::kBadPhone);
    std::string identity = SignInHandlers::bodyText(call, "identity_card");
    if (!isIdentityNumber(identity)) refuse(400, kBadIdentity);
    // Last, so that a form with a slip in it costs none of the code's tries.
    if (auto refused = SignInHandlers::checkCode(call, db, phone, SignInHandlers::bodyText(call, "captcha"),
                                                 SignInHandlers::CodePurpose::Creator))
        return *refused;

    // Only the tail of the identity number is kept (enough to tell a creator which number they gave);
    // the pictures of the card are not asked for at all.
    Statement(db, "INSERT INTO store_creators(user_id, name, introduction, phone, identity_tail, previous_works_link, "
                  "created_ms) VALUES(?, ?, ?, ?, ?, ?, ?)")
        .bind(1, call.userId)
        .bind(2, name)
        .bind(3, SignInHandlers::bodyText(call, "introduction"))
        .bind(4, phone)
        .bind(5, identity.substr(identity.size() - 4))
        .bind(6, SignInHandlers::bodyText(call, "previous_works_link"))
        .bind(7, call.service.nowMs())
        .run();
    return Reply::ok();
}

} // namespace

bool isCreator(sqlite3* db, int64_t userId)
{
    Statement s(db, "SELECT 1 FROM store_creators WHERE user_id=?");
    s.bind(1, userId);
    return s.step();
}

void addRoutes(ServiceDispatcher& dispatcher)
{
    dispatcher.add(
        ServiceRoute{"POST", "/api/resource/newApplyForResourceCreator", Access::SignedIn, BodyKind::Json, apply});
}

} // namespace CreatorHandlers
