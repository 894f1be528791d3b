// The service answers its own texts in the caller's language: Chinese when the caller asks for it or names
// no language, English otherwise; texts a user wrote come back as they are.

#include "LocalServiceFixture.h"
#include "ServiceLanguage.h"
#include "common/Json.h"

#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

namespace {

bool hasCjk(const std::string& text)
{
    static const QRegularExpression cjk(QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return cjk.match(QString::fromStdString(text)).hasMatch();
}

struct Asked
{
    const char* name;
    const char* acceptLanguage; // nullptr: no header
    bool chinese;
};

void PrintTo(const Asked& c, std::ostream* os)
{
    *os << c.name;
}

class ServiceLanguageAnswers : public testing::TestWithParam<Asked>
{
protected:
    httplib::Headers headers() const
    {
        httplib::Headers h;
        if (GetParam().acceptLanguage) h.emplace("Accept-Language", GetParam().acceptLanguage);
        return h;
    }
    Json post(const std::string& path, const Json& body)
    {
        httplib::Client client("127.0.0.1", service.port());
        const auto reply = client.Post(path, headers(), body.dump(), "application/json");
        EXPECT_TRUE(reply);
        return reply ? parseJson(reply->body) : Json();
    }
    Json get(const std::string& path)
    {
        httplib::Client client("127.0.0.1", service.port());
        const auto reply = client.Get(path, headers());
        EXPECT_TRUE(reply);
        return reply ? parseJson(reply->body) : Json();
    }
    std::string page(const std::string& path)
    {
        httplib::Client client("127.0.0.1", service.port());
        const auto reply = client.Get(path, headers());
        EXPECT_TRUE(reply);
        return reply ? reply->body : std::string();
    }

    LocalServiceFixture service;
};

TEST_P(ServiceLanguageAnswers, RefusalsStagesLabelsAndPagesInTheCallersLanguage)
{
    const bool chinese = GetParam().chinese;
    // The wrong-code refusal.
    post("/api/user/sendVerificationCode", Json{{"email", "ada@example.org"}});
    const std::string code = service.lastCode("ada@example.org");
    const Json refused = post("/api/user/emailLogin",
                              Json{{"email", "ada@example.org"}, {"captcha", code == "000000" ? "000001" : "000000"}});
    EXPECT_EQ(refused.value("result_info", std::string()), chinese ? "验证码错误" : "Wrong code");
    // A malformed address, refused before any code is sent.
    const Json badAddress = post("/api/user/sendVerificationCode", Json{{"email", "not an address"}});
    EXPECT_EQ(badAddress.value("result_info", std::string()),
              chinese ? "请输入正确的邮箱" : "Please enter a valid e-mail address");
    // A success says so in the caller's language too.
    const Json stages = get("/api/resource/ResourceStage");
    EXPECT_EQ(stages.value("result_info", std::string()), chinese ? "成功" : "Success");
    ASSERT_TRUE(stages.contains("data") && stages["data"].is_array() && !stages["data"].empty());
    EXPECT_EQ(stages["data"][0].value("stage", std::string()), chinese ? "大学" : "University");
    const Json labels = get("/api/resource/ResourceLabel?stage_id=1");
    ASSERT_TRUE(labels.contains("data") && labels["data"].is_array() && !labels["data"].empty());
    EXPECT_EQ(labels["data"][0].value("label", std::string()), chinese ? "英语四六级" : "CET-4/6 English");
    for (const Json& entry : stages["data"])
        EXPECT_EQ(hasCjk(entry.value("stage", std::string())), chinese) << entry.dump();
    // The service's own pages.
    for (const char* path : {"/user_agreement", "/privacy_policy", "/service/service_manual"}) {
        SCOPED_TRACE(path);
        const std::string html = page(path);
        EXPECT_NE(html.find("127.0.0.1"), std::string::npos);
        EXPECT_EQ(hasCjk(html), chinese);
    }
}

INSTANTIATE_TEST_SUITE_P(Callers, ServiceLanguageAnswers,
                         testing::Values(Asked{"noHeader", nullptr, true}, Asked{"chinese", "zh", true},
                                         Asked{"chineseRegion", "zh-CN,zh;q=0.9,en;q=0.8", true},
                                         Asked{"english", "en", false}, Asked{"englishFirst", "en-US,zh;q=0.5", false},
                                         Asked{"weightedEnglish", "zh;q=0.3, en;q=0.9", false},
                                         Asked{"japanese", "ja", false}),
                         [](const testing::TestParamInfo<Asked>& info) { return std::string(info.param.name); });

// Every Chinese text in the service's sources has its English, and the English holds no Chinese; a text
// after a known prefix keeps its detail.
TEST(ServiceLanguage, EveryTextOfTheServiceHasItsEnglish)
{
    const QDir server(QStringLiteral(MORVANE_SOURCE_DIR "/server"));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    int seen = 0;
    for (const QString& name : server.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files)) {
        // The pages have an English page each; this table is their dictionary.
        if (name == QLatin1String("ServicePages.cpp") || name == QLatin1String("ServiceRootPage.cpp") ||
            name == QLatin1String("ServiceLanguage.cpp"))
            continue;
        QFile file(server.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = literal.globalMatch(text); it.hasNext();) {
            const std::string chinese = it.next().captured(1).toStdString();
            if (!hasCjk(chinese)) continue;
            ++seen;
            const std::string english = ServiceLanguage::english(chinese);
            EXPECT_NE(english, chinese) << name.toStdString() << ": no English for " << chinese;
            EXPECT_FALSE(hasCjk(english)) << english;
        }
    }
    EXPECT_GT(seen, 50);
    const QString catalogue = QStringLiteral(MORVANE_SOURCE_DIR "/server/assets/store/catalogue.json");
    QFile file(catalogue);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Json stages = parseJson(file.readAll().toStdString()).value("stages", Json::array());
    for (const Json& stage : stages) {
        EXPECT_FALSE(hasCjk(ServiceLanguage::english(stage.value("stage", std::string())))) << stage.dump();
        for (const Json& label : stage.value("labels", Json::array()))
            EXPECT_FALSE(hasCjk(ServiceLanguage::english(label.value("label", std::string())))) << label.dump();
    }
    EXPECT_EQ(ServiceLanguage::english("资源包无法读取：zip error 19"),
              "The deck package cannot be read: zip error 19");
    EXPECT_EQ(ServiceLanguage::english("My own deck"), "My own deck");
}

} // namespace
