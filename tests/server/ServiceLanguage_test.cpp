// The service answers its own texts, store names and pages in the caller's language (Accept-Language), in
// each of the ten languages the application offers; texts a user wrote come back as they are.

#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"
#include "ServiceLanguage.h"
#include "common/Json.h"

#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using ServiceLanguage::translated;

// Searches anywhere in the text, so one fitting character is enough; a pattern that cares about
// position must anchor itself, as the prefix check does with `$`. Both arguments are decoded from
// UTF-8 first, so a `\x{...}` range compares whole characters and not bytes.
bool matches(const std::string& text, const char* pattern)
{
    return QString::fromStdString(text).contains(QRegularExpression(QString::fromUtf8(pattern)));
}

bool hasCjk(const std::string& text)
{
    // Three ranges: ideographic punctuation such as “。”, the ideographs, and the full-width forms
    // such as “：”. Kana and Hangul lie outside them, so Korean text passes as free of CJK, while a
    // single full-width colon left in a German text is caught.
    return matches(text, "[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]");
}

// The letters a language's text must hold at least one of: a text left in another column's language shows.
const char* scriptOf(std::string_view language)
{
    if (language == "zh") return "[\\x{4e00}-\\x{9fff}]";
    // Ideographs count beside kana, since a short Japanese label may be written without any kana.
    if (language == "ja") return "[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]";
    if (language == "ko") return "[\\x{ac00}-\\x{d7af}]";
    if (language == "ru") return "[\\x{0400}-\\x{04ff}]";
    if (language == "ar") return "[\\x{0600}-\\x{06ff}]";
    if (language == "th") return "[\\x{0e00}-\\x{0e7f}]";
    // The languages in Latin letters cannot be told apart here; for them a copied English text is
    // caught by comparing it with the English column.
    return "[A-Za-z]";
}

int occurrences(const std::string& text, const std::string& part)
{
    // Counts without overlap, as each search resumes behind the last hit: “<p>a<p>” holds “<p>” at
    // 0 and at 4, which gives 2. `part` must not be empty, or the search would find the same place
    // for ever.
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// Every entry of both tables is whole: a text in each language, in that language's letters, not the English
// one copied (outside Chinese and English), ending as a prefix when the Chinese is a prefix, and a page part
// with the markup of its English.
TEST(ServiceLanguage, EveryTextAndPagePartHasAllTenLanguages)
{
    for (const auto* table : {&ServiceLanguage::textTable(), &ServiceLanguage::pageTable()}) {
        ASSERT_FALSE(table->empty()) << "a table is missing from the program";
        for (const ServiceLanguage::Entry& entry : *table) {
            // The columns of `texts` run parallel to `kLanguages`: Chinese first, English second.
            // The index `n` below is used for both, so their order has to stay the same.
            const std::string& english = entry.texts[1];
            for (size_t n = 0; n < ServiceLanguage::kLanguages.size(); ++n) {
                const std::string_view language = ServiceLanguage::kLanguages[n];
                const std::string& text = entry.texts[n];
                SCOPED_TRACE(entry.key + " [" + std::string(language) + "] " + text);
                ASSERT_FALSE(text.empty());
                EXPECT_TRUE(matches(text, scriptOf(language)));
                // Korean stays under this check although its script is East Asian: Hangul is
                // outside the ranges, so only leftover Chinese characters or full-width signs fail
                // it.
                if (language != "zh" && language != "ja") {
                    EXPECT_FALSE(hasCjk(text));
                }
                if (n >= 2) {
                    EXPECT_NE(text, english);
                }
                // A key ending in the full-width colon is a prefix to which a detail is appended.
                // Its translation has to end in a colon of either width, with at most one space,
                // or the detail would run into the sentence.
                if (entry.key.ends_with("：")) {
                    EXPECT_TRUE(matches(text, "[:：] ?$"));
                }
                // Compares counts only, not the order or nesting of the tags. The space in “<a ”
                // keeps other tags that begin with the same letter from being counted as links.
                for (const char* tag : {"<p>", "</p>", "<ul>", "<li>", "</li>", "<strong>", "<a "}) {
                    EXPECT_EQ(occurrences(text, tag), occurrences(english, tag)) << tag;
                }
            }
        }
    }
}

// Every Chinese text in the service's sources, and every stage and label of the store's catalogue, is in the
// table; a text after a known prefix keeps its detail; a text of a user's stays as it is.
TEST(ServiceLanguage, EveryTextOfTheServiceIsInTheTable)
{
    // Found whole or as a prefix; the table's own test sees that every language of it is there.
    const auto expectEntry = [](const std::string& chinese, const std::string& where) {
        // A text without an entry comes back unchanged, so getting the Chinese back means that it
        // is missing. The check does not stop the test, so one run lists every missing text.
        EXPECT_NE(translated(chinese, "en"), chinese) << where << ": not in the table: " << chinese;
    };
    // The sources are read when the test runs, not when it is built, so the source tree must still
    // be at the path compiled in.
    const QDir server(QStringLiteral(MORVANE_SOURCE_DIR "/server"));
    // Matches one quoted literal on one line, stepping over escaped characters so that `\"` does
    // not end it. The capture is the source spelling, with escapes left unresolved, and quoted
    // text inside a comment is picked up too.
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    int seen = 0;
    for (const QString& name : server.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files)) {
        if (name.startsWith(QLatin1String("ServiceLanguage."))) continue;
        QFile file(server.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = literal.globalMatch(text); it.hasNext();) {
            const std::string chinese = it.next().captured(1).toStdString();
            // Paths, keys, SQL and other literals without Chinese need no translation.
            if (!hasCjk(chinese)) continue;
            ++seen;
            expectEntry(chinese, name.toStdString());
        }
    }
    // Guards the scan itself: with a wrong directory or a pattern that matches nothing, the loops
    // above would check nothing and still pass.
    EXPECT_GT(seen, 50);
    QFile file(QStringLiteral(MORVANE_SOURCE_DIR "/server/assets/store/catalogue.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (const Json& stage : parseJson(file.readAll().toStdString()).value("stages", Json::array())) {
        expectEntry(stage.value("stage", std::string()), "catalogue");
        for (const Json& label : stage.value("labels", Json::array()))
            expectEntry(label.value("label", std::string()), "catalogue");
    }
    // Only the part up to the colon is looked up; “zip error 19” has to come through unaltered
    // behind each language's prefix.
    EXPECT_EQ(translated("资源包无法读取：zip error 19", "en"), "The deck package cannot be read: zip error 19");
    EXPECT_EQ(translated("资源包无法读取：zip error 19", "de"),
              "Das Stapelpaket kann nicht gelesen werden: zip error 19");
    EXPECT_EQ(translated("My own deck", "fr"), "My own deck");
}

struct HeaderCase
{
    const char* name;
    const char* acceptLanguage;
    const char* language;
};

// GoogleTest finds this by the argument's type, so it must stay in the struct's namespace. Without
// it a failing case would be printed as the raw bytes of its pointers.
void PrintTo(const HeaderCase& c, std::ostream* os)
{
    *os << c.name;
}

class AcceptLanguage : public testing::TestWithParam<HeaderCase>
{
};

TEST_P(AcceptLanguage, ChoosesTheOfferedLanguageTheCallerPrefersMost)
{
    EXPECT_EQ(ServiceLanguage::chosen(GetParam().acceptLanguage), GetParam().language);
}

// The rules the table fixes: the highest weight wins, a missing weight counts as full, and equal
// weights keep their order. Case is ignored, and whatever follows “-” or “_” is dropped. In
// “pt-BR, fr;q=0.5” the first is not offered, so French is chosen despite its lower weight. A
// weight of 0 refuses a language. No header or “*” gives Chinese; a header naming nothing that can
// be used gives English.
INSTANTIATE_TEST_SUITE_P(Table, AcceptLanguage,
                         testing::Values(HeaderCase{"none", "", "zh"}, HeaderCase{"anyLanguage", "*", "zh"},
                                         HeaderCase{"bareCode", "de", "de"}, HeaderCase{"region", "de-DE", "de"},
                                         HeaderCase{"upperCaseRegion", "PT-br, FR-CA", "fr"},
                                         HeaderCase{"browserList", "ko-KR,ko;q=0.9,en-US;q=0.8,en;q=0.7", "ko"},
                                         HeaderCase{"weightBeatsOrder", "en;q=0.3, th;q=0.8", "th"},
                                         HeaderCase{"equalWeightsKeepTheirOrder", "ru;q=0.5, es;q=0.5", "ru"},
                                         HeaderCase{"spacedParameters", "ja ; q=0.2 , ar ;q=0.9", "ar"},
                                         HeaderCase{"chineseRegion", "zh-CN,zh;q=0.9,en;q=0.8", "zh"},
                                         HeaderCase{"chineseScript", "zh-Hant-TW", "zh"},
                                         HeaderCase{"underscore", "es_MX", "es"},
                                         HeaderCase{"unknownBeforeOffered", "pt-BR, fr;q=0.5", "fr"},
                                         HeaderCase{"onlyUnknown", "pt-BR,pt;q=0.9", "en"},
                                         HeaderCase{"chineseRefused", "zh;q=0, de", "de"},
                                         HeaderCase{"everythingRefused", "ja;q=0", "en"},
                                         HeaderCase{"anyAfterUnknown", "pt, *;q=0.1", "zh"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Caller
{
    // The language the service must settle on for `acceptLanguage`. It also selects the expected
    // texts and names the test instance.
    const char* language;
    const char* acceptLanguage; // nullptr: no header
    const char* wrongCode;      // the wrong-code refusal, as a reader of the language knows it
};

void PrintTo(const Caller& c, std::ostream* os)
{
    *os << c.language;
}

// Each language runs against a service of its own, so codes and sign-ins of one instance cannot
// affect another.
class ServiceInTheCallersLanguage : public testing::TestWithParam<Caller>
{
protected:
    httplib::Headers headers(const std::string& token = {}) const
    {
        // A null language sends no header at all, which is how the service's default is exercised;
        // an empty token likewise leaves the call signed out.
        httplib::Headers h;
        if (GetParam().acceptLanguage) h.emplace("Accept-Language", GetParam().acceptLanguage);
        if (!token.empty()) h.emplace("token", token);
        return h;
    }
    // Sends no token, so it serves only for calls made before sign-in.
    Json post(const std::string& path, const Json& body)
    {
        httplib::Client client("127.0.0.1", service.port());
        const auto reply = client.Post(path, headers(), body.dump(), "application/json");
        EXPECT_TRUE(reply);
        return reply ? parseJson(reply->body) : Json();
    }
    Json get(const std::string& path, const std::string& token = {})
    {
        httplib::Client client("127.0.0.1", service.port());
        const auto reply = client.Get(path, headers(token));
        EXPECT_TRUE(reply);
        return reply ? parseJson(reply->body) : Json();
    }
    // Hands back the whole result, because the page checks need the status and headers as well as
    // the body.
    httplib::Result page(const std::string& path)
    {
        httplib::Client client("127.0.0.1", service.port());
        return client.Get(path, headers());
    }
    // `shown` is the service's `chinese` text as this caller reads it: its language's entry, never the
    // Chinese or the English one where the language is neither.
    void expectShown(const std::string& shown, const std::string& chinese) const
    {
        const std::string language = GetParam().language;
        // The expected text comes from the same tables the service uses, so equality alone would
        // also hold if a lookup fell back to Chinese or English. The two comparisons below rule
        // that out.
        EXPECT_EQ(shown, translated(chinese, language)) << chinese;
        if (language != "en") {
            EXPECT_NE(shown, translated(chinese, "en")) << chinese;
        }
        // Japanese is exempt because a short name in ideographs can be spelled the same in both
        // languages.
        if (language != "zh" && language != "ja") {
            EXPECT_NE(shown, chinese);
        }
    }
    void expectInfo(const Json& reply, const std::string& chinese) const
    {
        expectShown(reply.value("result_info", std::string()), chinese);
    }

    LocalServiceFixture service;
};

TEST_P(ServiceInTheCallersLanguage, RefusalsNotesStoreNamesAndPages)
{
    const std::string language = GetParam().language;
    // Refusals before and after sign-in, and a success.
    const std::string other = "grace@example.org";
    post("/api/user/sendVerificationCode", Json{{"email", other}});
    const std::string code = service.lastCode(other);
    // The guess must differ from the code just sent: for 000000 it is 000001, for any other code
    // 000000.
    const Json wrongCode =
        post("/api/user/emailLogin", Json{{"email", other}, {"captcha", code == "000000" ? "000001" : "000000"}});
    // Compared with a text written out in the test, independent of the tables; the next line then
    // ties the same reply to its table entry.
    EXPECT_EQ(wrongCode.value("result_info", std::string()), GetParam().wrongCode);
    expectInfo(wrongCode, "验证码错误");
    expectInfo(post("/api/user/sendVerificationCode", Json{{"email", "not an address"}}), "请输入正确的邮箱");
    expectInfo(get("/api/user/accountBindWechat"), "本地服务不支持微信或Apple账号");
    expectInfo(get("/api/no/such/call"), "本地服务不提供此功能");
    // The same path is called again below with a token, so the refusal here can only come from the
    // missing sign-in.
    expectInfo(get("/api/user/revenueCenter"), "登录已失效，请重新登录");
    const std::string token = service.signIn(kEmail).token;
    expectInfo(get("/api/resource/ResourceDetails?resource_id=987654", token), "资源不存在");
    const Json centre = get("/api/user/revenueCenter", token);
    expectInfo(centre, "成功");
    // Has to stop the test before `centre` is indexed: it is const, and reading an absent key from
    // a const object is undefined.
    ASSERT_TRUE(centre.contains("data") && centre["data"].is_object()) << centre.dump();
    // A text nested in the data, showing that translation reaches further than `result_info`.
    expectShown(centre["data"].value("withdrawal_rule", std::string()),
                "本地服务只记录提现申请：申请的金额从可提现金额中冻结，申请保持“审核中”，不会付款。");

    // The store's stages and labels, every one of them.
    expectInfo(get("/api/resource/ResourceLabel?stage_id=999"), "阶段不存在");
    QFile file(QStringLiteral(MORVANE_SOURCE_DIR "/server/assets/store/catalogue.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Json catalogue = parseJson(file.readAll().toStdString()).value("stages", Json::array());
    const Json stages = get("/api/resource/ResourceStage").value("data", Json());
    const Json labels = get("/api/resource/ResourceLabel?stage_id=0").value("data", Json());
    // Stages are paired with the catalogue by position, so the sizes must agree before `stages[n]`
    // is read.
    ASSERT_TRUE(stages.is_array() && stages.size() == catalogue.size()) << stages.dump();
    ASSERT_TRUE(labels.is_array()) << labels.dump();
    // The labels of all stages name each subject once, where it first comes.
    size_t label = 0;
    std::set<std::string> named;
    for (size_t n = 0; n < catalogue.size(); ++n) {
        expectShown(stages[n].value("stage", std::string()), catalogue[n].value("stage", std::string()));
        for (const Json& entry : catalogue[n].value("labels", Json::array())) {
            // A repeated subject is skipped without advancing `label`. Stages holding A, B and
            // then B, C must give the answer A, B, C, with `label` ending at 3.
            if (!named.insert(entry.value("label", std::string())).second) continue;
            ASSERT_LT(label, labels.size());
            expectShown(labels[label++].value("label", std::string()), entry.value("label", std::string()));
        }
    }
    // Catches surplus labels in the answer, which the loop would never reach.
    EXPECT_EQ(label, labels.size());

    // The service's pages: the language's own title and parts, none of another language's.
    struct Shown
    {
        const char* path;
        const char* title;
        std::vector<const char*> parts;
    };
    const std::string direction = ServiceLanguage::isRightToLeft(language) ? "rtl" : "ltr";
    for (const Shown& shown : {Shown{"/", "root.title", {"root.body", "manual.title", "privacy.title"}},
                               Shown{"/user_agreement", "agreement.title", {"local_note", "agreement.body"}},
                               Shown{"/privacy_policy", "privacy.title", {"local_note", "privacy.body"}},
                               Shown{"/service/service_manual", "manual.title", {"manual.body", "local_note"}}}) {
        SCOPED_TRACE(shown.path);
        const auto reply = page(shown.path);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->get_header_value("Content-Language"), language);
        const std::string& html = reply->body;
        EXPECT_NE(html.find("<html lang=\"" + language + "\" dir=\"" + direction + "\">"), std::string::npos);
        std::vector<const char*> ids = shown.parts;
        ids.push_back(shown.title);
        for (const char* id : ids) {
            // The part must stand in the page character for character as the table holds it.
            EXPECT_NE(html.find(ServiceLanguage::pagePart(id, language)), std::string::npos) << id;
            if (language != "en") {
                EXPECT_EQ(html.find(ServiceLanguage::pagePart(id, "en")), std::string::npos) << id;
            }
        }
        EXPECT_NE(html.find("127.0.0.1"), std::string::npos);
        // Works both ways: Chinese and Japanese pages must contain such characters, and every
        // other page must have none, full-width punctuation included.
        EXPECT_EQ(hasCjk(html), language == "zh" || language == "ja") << html;
        // No English sentence on a page of another language (the log line it quotes is the log's own).
        for (const char* word : {" the ", " and ", " is ", " your "}) {
            // The spaces around each word keep it from matching inside a longer word of another
            // language.
            if (language != "en") {
                EXPECT_EQ(html.find(word), std::string::npos) << word;
            }
        }
    }
}

// Chinese is reached by sending no header and German through a browser's weighted list; the others
// send their bare code.
INSTANTIATE_TEST_SUITE_P(Languages, ServiceInTheCallersLanguage,
                         testing::Values(Caller{"zh", nullptr, "验证码错误"}, Caller{"en", "en", "Wrong code"},
                                         Caller{"de", "de-DE,de;q=0.9,en;q=0.8", "Falscher Code"},
                                         Caller{"fr", "fr", "Code incorrect"}, Caller{"es", "es", "Código incorrecto"},
                                         Caller{"ru", "ru", "Неверный код"},
                                         Caller{"ja", "ja", "認証コードが正しくありません"},
                                         Caller{"ko", "ko", "인증 코드가 올바르지 않습니다"},
                                         Caller{"ar", "ar", "الرمز غير صحيح"}, Caller{"th", "th", "รหัสไม่ถูกต้อง"}),
                         [](const testing::TestParamInfo<Caller>& info) { return std::string(info.param.language); });

} // namespace
