/*
 * Picks the language of the service's own texts for one request and puts them into English when
 * the caller does not want Chinese. The Chinese text itself is the lookup key, so callers pass
 * around plain Chinese strings and translate them at the end. A request's Accept-Language header
 * is reduced to one primary tag, that tag decides between the two languages, and the text is then
 * returned as it is or looked up in a table fixed at first use. Nothing else is kept between
 * calls.
 */
#include "ServiceLanguage.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace ServiceLanguage {
namespace {

// Every text the service defines, with its English.
const std::unordered_map<std::string, std::string>& table()
{
    // Built on the first call and only read afterwards; the language makes that first construction
    // safe when several threads arrive at once. Keys are compared byte for byte, so rewording a
    // Chinese text where it is raised means changing its key here too, or English callers get the
    // Chinese. A key ending in the full-width "：" also serves as a prefix, and its English ends in
    // ": " with a space because the detail is appended directly.
    static const std::unordered_map<std::string, std::string> texts{
        // The envelope's own.
        {"成功", "Success"},
        {"请求格式错误", "The request is malformed"},
        // Speech.
        {"语音令牌无效", "The speech token is not valid"},
        {"不支持此音色", "This voice is not offered"},
        {"朗读内容为空", "There is no text to read"},
        {"朗读内容过长", "The text to read is too long"},
        {"语音服务繁忙，请稍后再试", "The speech service is busy. Please try again later"},
        {"语音合成失败", "Speech could not be made"},
        {"登录已失效，请重新登录", "Your session has expired. Please sign in again"},
        {"无权操作此账号", "You may not act on this account"},
        {"本地服务不提供此功能", "The local service does not offer this"},
        {"请求内容过大", "The request is too large"},
        {"服务内部错误", "Internal service error"},
        {"服务繁忙，请稍后再试", "The service is busy. Please try again shortly"},
        // Sign-in and account.
        {"请输入正确的邮箱", "Please enter a valid e-mail address"},
        {"请输入正确的手机号", "Please enter a valid phone number"},
        {"发送太频繁，请稍后再试", "Codes were sent too often. Please try again later"},
        {"验证码错误", "Wrong code"},
        {"验证码已失效，请重新获取", "The code has expired. Please get a new one"},
        {"昵称不能为空", "The nickname cannot be empty"},
        {"头像地址无效", "The profile photo address is not valid"},
        {"未绑定", "Not bound"},
        {"这是账号唯一的登录方式，不能解绑", "This is the account's only way to sign in; it cannot be unbound"},
        {"该手机号已绑定其他账号", "This phone number is bound to another account"},
        {"本地服务不支持微信或Apple账号", "The local service does not support WeChat or Apple accounts"},
        // Files and media.
        {"文件格式不支持", "This file format is not supported"},
        {"图片不能超过5MB", "Pictures cannot be larger than 5 MB"},
        {"封面设置格式错误", "The cover settings are malformed"},
        {"云空间不足", "Not enough cloud space"},
        {"文件列表格式错误", "The file list is malformed"},
        {"文件不是有效的压缩包", "The file is not a valid archive"},
        {"媒体文件过大", "The media file is too large"},
        {"压缩包中有重名的文件", "The archive holds two files of the same name"},
        // Sync.
        {"last_id 无效", "last_id is not valid"},
        {"上传的文件不是有效的记忆库", "The uploaded file is not a valid collection"},
        {"云端已有数据，请选择同步方式", "The cloud already holds data. Please choose how to sync"},
        {"云端数据已被其他设备更新，请重新同步", "Another device has changed the cloud data. Please sync again"},
        {"同步会话无效，请重新同步", "The sync session is not valid. Please sync again"},
        {"同步数据格式错误：", "The sync data is malformed: "},
        {"同步记录已失效，请选择同步方式", "The sync records are out of date. Please choose how to sync"},
        {"数据校验不一致，请选择同步方式", "The data does not match. Please choose how to sync"},
        {"没有可校验的同步记录", "There is no sync record to check"},
        {"该同步会话不接受此数据", "This sync session does not take this data"},
        {"请先拉取数据再提交", "Please pull the data before committing"},
        {"请选择同步方式", "Please choose how to sync"},
        // Coins and orders.
        {"商品不存在", "No such product"},
        {"订单不存在", "No such order"},
        {"订单与商品不符", "The order does not match the product"},
        {"此购买凭据已用于其他订单", "This receipt was used for another order"},
        {"购买凭据无效，未入账", "The receipt is not valid; nothing was credited"},
        {"支付方式无效", "The payment method is not valid"},
        {"本地服务不能验证应用内购买凭据，未入账",
         "The local service cannot verify in-app purchase receipts; nothing was credited"},
        {"余额不足", "Not enough balance"},
        {"订单号无效", "The order number is not valid"},
        {"不能购买自己的资源", "You cannot buy your own deck"},
        {"免费资源无需购买", "Free decks need no purchase"},
        // Creators and withdrawals.
        {"请输入姓名", "Please enter your name"},
        {"身份证号格式不正确", "The ID card number is not valid"},
        {"您已是认证卡片作者", "You are already a certified card author"},
        {"您还不是认证卡片作者", "You are not a certified card author yet"},
        {"本地服务只记录提现申请：申请的金额从可提现金额中冻结，申请保持“审核中”，不会付款。",
         "The local service only records withdrawal requests: the amount asked for is frozen from the "
         "withdrawable amount, the request stays \"under review\", and nothing is paid."},
        {"请输入1至64个字的账号和姓名", "Please enter an account and a name of 1 to 64 characters"},
        {"支付宝提现", "Alipay withdrawal"},
        {"提现金额无效", "The withdrawal amount is not valid"},
        {"提现金额超过可提现金额", "The withdrawal amount is more than the withdrawable amount"},
        {"本地服务不办理付款", "The local service makes no payments"},
        {"请先绑定提现账户", "Please bind a withdrawal account first"},
        // The store.
        {"阶段不存在", "No such stage"},
        {"请先购买此资源", "Please buy this deck first"},
        {"分页参数不正确", "The page parameters are not valid"},
        {"搜索内容过长", "The search text is too long"},
        {"筛选参数不正确", "The filter parameters are not valid"},
        {"作者不存在", "No such author"},
        {"资源不存在", "No such deck"},
        {"资源文件无效", "The deck file is not valid"},
        {"资源包无法读取：", "The deck package cannot be read: "},
        {"资源包中没有卡片", "The deck package holds no cards"},
        {"标题需为1至50个字，且不能为空白", "The title must be 1 to 50 characters and not blank"},
        {"介绍不能超过500个字", "The introduction cannot be longer than 500 characters"},
        {"定价需为0至9999.99元，最多两位小数", "The price must be 0 to 9999.99 yuan, with at most two decimals"},
        {"封面地址无效", "The cover address is not valid"},
        {"标签不属于所选阶段", "The label does not belong to the chosen stage"},
        // The store's stages and labels (assets/store/catalogue.json).
        {"大学", "University"},
        {"高中", "High school"},
        {"初中", "Middle school"},
        {"小学", "Primary school"},
        {"语言", "Languages"},
        {"职业考试", "Professional exams"},
        {"英语四六级", "CET-4/6 English"},
        {"考研", "Postgraduate exams"},
        {"专业课", "Major courses"},
        {"计算机", "Computing"},
        {"语文", "Chinese"},
        {"数学", "Mathematics"},
        {"英语", "English"},
        {"物理", "Physics"},
        {"化学", "Chemistry"},
        {"生物", "Biology"},
        {"历史", "History"},
        {"地理", "Geography"},
        {"日语", "Japanese"},
        {"韩语", "Korean"},
        {"法语", "French"},
        {"德语", "German"},
        {"医学", "Medicine"},
        {"法律", "Law"},
        {"会计", "Accounting"},
        {"教师资格", "Teacher qualification"},
    };
    return texts;
}

// The primary language tag the caller prefers most, lower case; empty when it names none.
std::string preferredLanguage(const std::string& header)
{
    // For "en;q=0.8, zh-CN" the loop first keeps "en" at 0.8, then replaces it with "zh", whose
    // missing weight counts as 1.
    std::string best;
    double bestWeight = -1;
    size_t start = 0;
    // The "<=" gives an empty header one pass, which finds an empty tag and keeps nothing.
    while (start <= header.size()) {
        // Without a further comma, find gives npos, and min turns that into the header's end so
        // the last part is taken whole.
        const size_t end = std::min(header.find(',', start), header.size());
        std::string part = header.substr(start, end - start);
        double weight = 1;
        if (const size_t semi = part.find(';'); semi != std::string::npos) {
            const size_t q = part.find("q=", semi);
            // atof throws nothing: a weight it cannot read becomes 0, which ranks that tag behind
            // those with a positive weight.
            if (q != std::string::npos) weight = std::atof(part.c_str() + q + 2);
            // The parameters are cut off only after the weight was read from them; what remains is
            // the bare tag.
            part.resize(semi);
        }
        // Removes the blank that usually follows a comma, so that " zh" compares equal to "zh".
        // The unsigned char parameter matters: isspace is undefined for negative values, which
        // bytes above 127 can be as plain char.
        part.erase(std::remove_if(part.begin(), part.end(), [](unsigned char c) { return std::isspace(c); }),
                   part.end());
        // "zh-Hans-CN" and "zh_TW" both become "zh"; a tag with no separator stays whole, since
        // substr accepts npos as its length.
        const std::string tag = part.substr(0, part.find_first_of("-_"));
        // The strict comparison keeps the earlier of two tags with equal weight. "*" is passed
        // over, so a header holding nothing else yields an empty result.
        if (!tag.empty() && tag != "*" && weight > bestWeight) {
            best = tag;
            bestWeight = weight;
        }
        // Steps over the comma; after the last part this lands one past the header's size and ends
        // the loop.
        start = end + 1;
    }
    // Language tags are case-insensitive, and the caller compares with a lower-case "zh".
    std::transform(best.begin(), best.end(), best.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return best;
}

} // namespace

// A request without the header gives an empty string here and so counts as Chinese, as does one
// that names only "*". Any other preferred language, French for instance, means English.
bool wantsChinese(const httplib::Request& request)
{
    const std::string language = preferredLanguage(request.get_header_value("Accept-Language"));
    return language.empty() || language == "zh";
}

// Tries the whole text first, then its beginnings up to each full-width colon.
std::string english(const std::string& text)
{
    const auto& texts = table();
    // The whole text has to come first because an entry may itself contain the colon, as the note
    // on withdrawal requests does.
    if (const auto it = texts.find(text); it != texts.end()) return it->second;
    // A prefix of ours before a detail (the detail is not ours to translate).
    static const std::string kColon = "：";
    // Goes from left to right, so the shortest known prefix wins and later colons stay in the
    // detail: "同步数据格式错误：a：b" becomes "The sync data is malformed: a：b". An unknown beginning moves
    // the search on to the next colon.
    for (size_t at = text.find(kColon); at != std::string::npos; at = text.find(kColon, at + 1)) {
        // The colon takes several bytes in UTF-8, so its size is added rather than 1; the key
        // looked up must include it whole, and the detail must start after it.
        const auto prefix = texts.find(text.substr(0, at + kColon.size()));
        if (prefix != texts.end()) return prefix->second + text.substr(at + kColon.size());
    }
    // Text without an entry or known prefix is returned unchanged, not treated as an error.
    return text;
}

// Chinese callers get the text back without a lookup, so a text lacking an entry shows up only for
// the others.
std::string shown(const httplib::Request& request, const std::string& text)
{
    return wantsChinese(request) ? text : english(text);
}

} // namespace ServiceLanguage
