#include "ServiceRootPage.h"

#include "ServiceDispatcher.h"

#include <httplib.h>

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace ServiceRootPage {
namespace {

struct Texts
{
    const char* lang;
    const char* title;
    const char* body;
};

const Texts kChinese{
    "zh", "Morvane 本地服务",
    "<p>本服务运行在您自己的电脑上，只在本机地址 127.0.0.1 上应答，供本机的 Morvane 应用使用。它提供：</p>"
    "<ul><li>验证码登录与账号资料（验证码写在服务的日志 service.log 中）；</li>"
    "<li>卡片集合与媒体文件的同步；</li>"
    "<li>卡片商店：浏览、搜索、收藏、下载和发布卡包，以及卡包的卡片预览；</li>"
    "<li>认证卡片作者计划、金币余额和收益记录。</li></ul>"
    "<p><strong>这里不能购买任何东西。</"
    "strong>本服务不经手任何付款：金币只能通过应用内购买充值，而本桌面版没有应用内购买；"
    "提现申请只会被记录，不会付款。</p>"
    "<p><a href=\"/service/service_manual\">使用帮助</a> · <a href=\"/user_agreement\">用户协议</a> · "
    "<a href=\"/privacy_policy\">隐私政策</a></p>"};

const Texts kEnglish{
    "en", "Morvane local service",
    "<p>This service runs on your own computer and answers on 127.0.0.1 only, for the Morvane application on "
    "this machine. It offers:</p>"
    "<ul><li>sign-in by code and the account profile (the code is written to the service's log, "
    "service.log);</li>"
    "<li>sync of the collection and its media files;</li>"
    "<li>the deck store: browsing, searching, favouriting, downloading and publishing decks, and a preview of "
    "each deck's cards;</li>"
    "<li>the certified card author programme, coin balances and earnings records.</li></ul>"
    "<p><strong>Nothing can be bought here.</strong> This service handles no payments: coins can only be topped "
    "up through an in-app purchase, which this desktop version does not have, and withdrawal requests are "
    "recorded but never paid.</p>"
    "<p><a href=\"/service/service_manual\">Help</a> · <a href=\"/user_agreement\">User agreement</a> · "
    "<a href=\"/privacy_policy\">Privacy policy</a></p>"};

std::string pageOf(const Texts& texts)
{
    return std::string("<!DOCTYPE html>\n<html lang=\"") + texts.lang +
           "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width, "
           "initial-scale=1\"><title>" +
           texts.title +
           "</title><style>body{font-family:sans-serif;margin:24px;line-height:1.6;color:#222;max-width:720px}"
           "h1{font-size:20px}</style></head><body><h1>" +
           texts.title + "</h1>" + texts.body + "</body></html>\n";
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

bool prefersChinese(const std::string& acceptLanguage)
{
    std::string best;
    double bestWeight = 0;
    std::istringstream entries(acceptLanguage);
    for (std::string entry; std::getline(entries, entry, ',');) {
        const auto semicolon = entry.find(';');
        std::string tag = trimmed(entry.substr(0, semicolon));
        double weight = 1;
        if (semicolon != std::string::npos) {
            const std::string parameter = trimmed(entry.substr(semicolon + 1));
            if (parameter.rfind("q=", 0) == 0) weight = std::strtod(parameter.c_str() + 2, nullptr);
        }
        for (char& c : tag)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        // The first of equal weights wins, as the caller listed them.
        if (!tag.empty() && weight > bestWeight) {
            best = tag;
            bestWeight = weight;
        }
    }
    return best.empty() || best == "*" || best == "zh" || best.rfind("zh-", 0) == 0;
}

void addRoute(httplib::Server& server, ServiceDispatcher& dispatcher)
{
    server.Get("/", [&dispatcher](const httplib::Request& req, httplib::Response& res) {
        const int64_t started = dispatcher.nowMs();
        static const std::string chinese = pageOf(kChinese);
        static const std::string english = pageOf(kEnglish);
        const bool zh = prefersChinese(req.get_header_value("Accept-Language"));
        res.set_header("Content-Language", zh ? kChinese.lang : kEnglish.lang);
        res.set_header("Vary", "Accept-Language");
        res.set_content(zh ? chinese : english, "text/html; charset=utf-8");
        dispatcher.logPlain(req, 200, started);
    });
}

} // namespace ServiceRootPage
