/*
 * Puts scripted answers for file upload, file content, chat, file list and file deletion on a
 * FakeService, each behind a check of the request's signed token. serveOn() copies the script's
 * fields into the handlers, so set the fields first: later changes reach the service only through
 * another serveOn(). Refused requests still appear in the service's log, which is written before a
 * handler runs.
 */
#include "FakeAiPlatform.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

std::string FakeAiPlatform::base64UrlDecode(const std::string& text)
{
    return QByteArray::fromBase64(QByteArray::fromStdString(text), QByteArray::Base64UrlEncoding).toStdString();
}

Json FakeAiPlatform::verifiedClaims(const LoggedRequest& request)
{
    // The header must hold the bare token: a scheme word before it would count as signed text and
    // the signature would not match.
    const std::string token = request.header("Authorization").value_or(std::string());
    const size_t first = token.find('.');
    const size_t second = token.find('.', first == std::string::npos ? 0 : first + 1);
    if (first == std::string::npos || second == std::string::npos) return Json::value_t::discarded;
    // For "hhh.ppp.sss" the dots are at 3 and 7: "hhh.ppp" is signed, "ppp" holds the claims and
    // "sss" is the signature.
    const QByteArray input = QByteArray::fromStdString(token.substr(0, second));
    const QByteArray mac = QMessageAuthenticationCode::hash(input, kSecret, QCryptographicHash::Sha256)
                               .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    if (mac.toStdString() != token.substr(second + 1)) return Json::value_t::discarded;
    // Parses without exceptions, so claims that are not JSON also come back discarded. Their
    // content is left for the test to judge.
    return Json::parse(base64UrlDecode(token.substr(first + 1, second - first - 1)), nullptr, false);
}

FakeReply FakeAiPlatform::chatReply(const std::vector<std::string>& contents)
{
    Json choices = Json::array();
    // The size is read before the push, so the indexes run 0, 1, 2 and so on.
    for (const std::string& content : contents)
        choices.push_back(Json{{"index", choices.size()}, {"message", {{"role", "assistant"}, {"content", content}}}});
    return FakeReply::json(Json{{"choices", choices}});
}

void FakeAiPlatform::serveOn(FakeService& fake) const
{
    // Wraps an answer so that it runs only for a request with a valid token.
    auto signedOnly = [](std::function<FakeReply(const LoggedRequest&)> answer) {
        return [answer](const LoggedRequest& r) {
            if (verifiedClaims(r).is_discarded()) return FakeReply::json(Json{{"error", "bad token"}}, 401);
            return answer(r);
        };
    };
    const std::string id = fileId;
    fake.on("POST", kFiles, signedOnly([id](const LoggedRequest&) { return FakeReply::json(Json{{"id", id}}); }));
    const std::string text = content;
    fake.on("GET", std::string(kFiles) + "/" + id + "/content", signedOnly([text](const LoggedRequest&) {
                return FakeReply::json(Json{{"content", text}});
            }));
    auto answer =
        chat ? chat : [](const LoggedRequest&) { return chatReply({"问题：什么是闪卡？ 答案：记忆用的卡片"}); };
    fake.on("POST", kChat, signedOnly(answer));
    const Json list = listed;
    fake.on("GET", kFiles, signedOnly([list](const LoggedRequest&) {
                // Ids keep their JSON type here: the default list answers "f1" as a string and 123
                // as a number.
                return FakeReply::json(Json{{"data", [&] {
                                                 Json data = Json::array();
                                                 for (const Json& each : list)
                                                     data.push_back(Json{{"id", each}});
                                                 return data;
                                             }()}});
            }));
    for (const Json& each : listed) {
        // dump() would put quotes around a string, so only other values go through it: the default
        // paths end in /f1 and /123.
        const std::string listedId = each.is_string() ? each.get<std::string>() : each.dump();
        fake.on("DELETE", std::string(kFiles) + "/" + listedId,
                signedOnly([](const LoggedRequest&) { return FakeReply::json(Json::object()); }));
    }
}
