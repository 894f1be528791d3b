#include "AppFixture.h"
#include "FakeService.h"
#include "QtPrinters.h"
#include "Wait.h"
#include "common/AppState.h"
#include "page/study/QVStudyAIRememberWidget.h"
#include "page/study/QVStudyAIRememberWidgetState.h"

#include <QLabel>
#include <QPointer>
#include <QTcpServer>
#include <QTextBrowser>

namespace {

constexpr const char* kChatPath = "/api/paas/v4/chat/completions";

std::string delta(const std::string& text)
{
    return "data: {\"choices\":[{\"delta\":{\"content\":\"" + text + "\"}}]}\n\n";
}

class AiSheet : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        AppState::instance().languageCode = QStringLiteral("zh");
        for (const auto& [key, value] : {std::pair{"aiServiceBaseUrl", fake.baseUrl()},
                                         std::pair{"aiApiKeyId", QStringLiteral("0123456789abcdef0123456789abcdef")},
                                         std::pair{"aiSigningSecret", QStringLiteral("secret0123456789")}})
            ASSERT_TRUE(app->sp()->setString(QString::fromLatin1(key), value).ok());
        root = plainRoot();
    }

    QVStudyAIRememberWidget* open()
    {
        auto* sheet = new QVStudyAIRememberWidget(QStringLiteral("英语"), QStringLiteral("apple 苹果"),
                                                  QStringLiteral("BV001_streaming"));
        route = app->modalPage(root, sheet);
        return sheet;
    }

    FakeService fake;
    QWidget* root = nullptr;
    Route* route = nullptr;
};

TEST_F(AiSheet, TheAnswerGrowsChunkByChunkBesideTheCardText)
{
    fake.reply("POST", kChatPath,
               FakeReply::events({delta("记忆"), delta("口诀") + delta("：苹果"), "data: [DONE]\n\n"}));
    QVStudyAIRememberWidget* sheet = open();
    QStringList seen;
    QObject::connect(&sheet->state(), &QVStudyAIRememberWidgetState::answerChanged,
                     [&](const QString& answer) { seen.append(answer); });
    ASSERT_TRUE(waitFor([&] { return sheet->state().isDone(); }));
    EXPECT_EQ(seen, (QStringList{"记忆", "记忆口诀", "记忆口诀：苹果"}));
    EXPECT_EQ(sheet->answerPane()->toPlainText(), "记忆口诀：苹果");
    EXPECT_EQ(sheet->cardPane()->toPlainText(), "apple 苹果");
    EXPECT_TRUE(sheet->statusLabel()->text().isEmpty());

    ASSERT_EQ(fake.requestCount(), 1u);
    const LoggedRequest request = fake.requests().front();
    ASSERT_TRUE(request.header("Authorization"));
    EXPECT_FALSE(request.header("Authorization")->empty());
    const Json body = Json::parse(request.body);
    const QString prompt = QString::fromStdString(body["messages"][0]["content"].get<std::string>());
    EXPECT_EQ(prompt, QVStudyAIRememberWidgetState::prompt("英语", "apple 苹果", "zh"));
    EXPECT_TRUE(prompt.contains("英语") && prompt.contains("apple 苹果")) << prompt.toStdString();
}

TEST_F(AiSheet, ClosingTheSheetStopsTheAnswer)
{
    FakeReply slow = FakeReply::events({delta("一"), delta("二"), delta("三"), "data: [DONE]\n\n"});
    slow.chunkGapMs = 150;
    fake.reply("POST", kChatPath, slow);
    QVStudyAIRememberWidget* sheet = open();
    QPointer<QVStudyAIRememberWidgetState> state = &sheet->state();
    int changes = 0;
    QObject::connect(state, &QVStudyAIRememberWidgetState::answerChanged, [&] { ++changes; });
    ASSERT_TRUE(waitFor([&] { return changes == 1; }));
    EXPECT_TRUE(state->isLoading());
    route->tapOutside();
    if (state) {
        EXPECT_FALSE(state->isLoading()) << "cancelled as the sheet closes, before it is gone";
    }
    settle();
    spin(600);
    EXPECT_EQ(changes, 1) << "nothing arrives once the sheet has closed";
}

TEST_F(AiSheet, FailuresAreShownInTheSheet)
{
    // A port that was free a moment ago: nothing listens there.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QString closedPort = QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort());
    probe.close();
    const struct
    {
        const char* name;
        const char* setting; // changed before the sheet opens
        QString value;       // empty: removed
        const char* shown;
        size_t requests;
    } cases[] = {
        {"errorReply", "aiServiceBaseUrl", fake.baseUrl(), "令牌已过期", 1},
        {"unreachableHost", "aiServiceBaseUrl", closedPort, QVStudyAIRememberWidgetState::kRequestFailed, 0},
        {"noCredentials", "aiSigningSecret", QString(), QVStudyAIRememberWidgetState::kNotConfigured, 0},
    };
    fake.reply("POST", kChatPath,
               FakeReply::json(Json::parse(R"({"error":{"code":"1002","message":"令牌已过期"}})"), 401));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = QString::fromLatin1(c.setting);
        ASSERT_TRUE((c.value.isEmpty() ? app->sp()->remove(key) : app->sp()->setString(key, c.value)).ok());
        const size_t before = fake.requestCount();
        QVStudyAIRememberWidget* sheet = open();
        ASSERT_TRUE(waitFor([&] { return !sheet->state().error().isEmpty(); }));
        EXPECT_EQ(sheet->state().error(), QString::fromUtf8(c.shown));
        EXPECT_EQ(sheet->statusLabel()->text(), QString::fromUtf8(c.shown));
        EXPECT_TRUE(sheet->answerPane()->toPlainText().isEmpty());
        EXPECT_EQ(fake.requestCount(), before + c.requests);
        app->pop();
        settle();
    }
}

} // namespace
