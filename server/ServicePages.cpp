#include "ServicePages.h"

#include "ServiceContext.h"
#include "ServiceDispatcher.h"
#include "ServiceLanguage.h"

#include <httplib.h>

namespace ServicePages {
namespace {

std::string page(const std::string& title, const std::string& body, const char* language = "zh")
{
    return "<!DOCTYPE html>\n<html lang=\"" + std::string(language) +
           "\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
           title +
           "</title><style>body{font-family:sans-serif;margin:24px;line-height:1.6;color:#222}"
           "h1{font-size:20px}</style></head><body><h1>" +
           title + "</h1>" + body + "</body></html>\n";
}

const std::string kLocalNote =
    "<p>本服务运行在您自己的电脑上，只在本机地址 127.0.0.1 上提供服务。您的账号、卡片和文件都保存在本机的数据文件夹中，"
    "不会发送给任何其他人或服务器。</p>"
    "<p>This service runs on your own computer and answers on 127.0.0.1 only. Your account, cards and files stay "
    "in its data folder on this machine.</p>";

const std::string kLocalNoteEnglish =
    "<p>This service runs on your own computer and answers on 127.0.0.1 only. Your account, cards and files stay "
    "in its data folder on this machine and are sent to no other person or server.</p>";

} // namespace

void addRoutes(httplib::Server& server, ServiceDispatcher& dispatcher)
{
    struct Page
    {
        const char* path;
        std::string html;
        std::string english;
    };
    static const Page kPages[] = {
        {"/user_agreement",
         page("用户协议", kLocalNote + "<p>使用本服务即表示您同意：数据由您自行保管和备份；本服务按现状提供。</p>"),
         page("User agreement",
              kLocalNoteEnglish + "<p>By using this service you agree that you keep and back up your data yourself; "
                                  "the service is provided as it is.</p>",
              "en")},
        {"/privacy_policy",
         page("隐私政策",
              kLocalNote + "<p>本服务不收集、不上传、不分享任何个人信息。手机号或邮箱只用于在本机识别您的账号。</p>"),
         page("Privacy policy",
              kLocalNoteEnglish + "<p>This service collects, uploads and shares no personal information. Your phone "
                                  "number or e-mail address only identifies your account on this machine.</p>",
              "en")},
        {"/service/service_manual",
         page("使用帮助",
              "<p>登录时，验证码不会通过短信或邮件发送，而是写在本地服务的日志文件 service.log 和启动它的终端里，"
              "格式为 “verification code for &lt;手机号或邮箱&gt;: &lt;验证码&gt; (valid 10 min)”。</p>"
              "<p>申请成为认证卡片作者时的验证码也写在那里，格式为 “verification code for &lt;手机号&gt; (creator "
              "application): &lt;验证码&gt;”。</p>"
              "<p>The sign-in code is written to the local service's log (service.log in its data folder) "
              "and to the terminal that started it; so is the code of a creator application, marked "
              "\"(creator application)\".</p>" +
                  kLocalNote),
         page("Help",
              "<p>The sign-in code is not sent by text message or e-mail: it is written to the local service's log "
              "(service.log in its data folder) and to the terminal that started it, as \"verification code for "
              "&lt;phone or e-mail&gt;: &lt;code&gt; (valid 10 min)\".</p>"
              "<p>The code of a creator application is written there too, as \"verification code for &lt;phone&gt; "
              "(creator application): &lt;code&gt;\".</p>" +
                  kLocalNoteEnglish,
              "en")},
    };
    for (const Page& p : kPages) {
        server.Get(p.path, [&dispatcher, &p](const httplib::Request& req, httplib::Response& res) {
            const int64_t started = dispatcher.nowMs();
            res.set_content(ServiceLanguage::wantsChinese(req) ? p.html : p.english, "text/html; charset=utf-8");
            dispatcher.logPlain(req, 200, started);
        });
    }
}

} // namespace ServicePages
