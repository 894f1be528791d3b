// The AI page through its state against the scripted platform: sections, the run's statuses and pacing,
// the clean-up after a failed upload, the saves, and a run stopped by a new pick or by closing.

#include "FakeAiPlatform.h"
#include "HomeFixture.h"
#include "Wait.h"

#include "page/home/import/QVAICreatCardsWidget.h"
#include "page/home/import/QVAICreatCardsWidgetState.h"

#include <QFile>
#include <QThread>

namespace {

// Runs the page's state against a fake HTTP service, with the base fixture's manual clock and
// timers, so pauses pass when a case fires them and not by waiting. Requests land in the service's
// log, which the helpers below read.
class AiCreateCards : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        clock.advance(60000);
    }

    // Cases that replace a single endpoint call this first and register their own reply on `fake`
    // afterwards, so that theirs is the one used.
    void serve() { script.serveOn(fake); }
    // With `configured` false the credentials keep their defaults, which the state has to treat as
    // a service that is not set up.
    AiCreateCardsOptions options(bool configured = true) const
    {
        AiPlatformConfig config;
        if (configured)
            config.credentials = {fake.baseUrl(), QString::fromLatin1(FakeAiPlatform::kKeyId),
                                  QString::fromLatin1(FakeAiPlatform::kSecret)};
        AiCreateCardsOptions o;
        o.platform = config;
        return o;
    }
    // The bytes are no real document. The upload needs a file that opens, while the text a run
    // works on comes from the scripted service.
    QString document(const QString& name = QStringLiteral("Notes.docx"))
    {
        QFile file(pathIn(name));
        // EXPECT and not ASSERT, because an ASSERT cannot leave a function that returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("PK document");
        return file.fileName();
    }
    // Filters the log by path and returns copies, so requests arriving later do not change a list
    // a case is already comparing.
    std::vector<LoggedRequest> chats() const
    {
        std::vector<LoggedRequest> out;
        for (const LoggedRequest& r : fake.requests())
            if (r.path == FakeAiPlatform::kChat) out.push_back(r);
        return out;
    }
    // The notes of the basic type outside the first deck (which holds the guide), with their deck's name.
    QList<QPair<QString, QString>> savedNotes()
    {
        // The join gives one row per card, so a note with two cards would show up twice. A failed
        // query gives an empty list, which then fails the comparison in the case.
        QList<QPair<QString, QString>> out;
        const Json names = decksDocument();
        auto rows = db->rawQuery(QStringLiteral("SELECT n.flds, c.did FROM notes n JOIN cards c ON c.nid = n.id "
                                                "WHERE n.mid = 1000000000000 AND c.did <> 1 ORDER BY n.id"));
        for (const Row& row : rows.valueOr({})) {
            const std::string did = row.value(QStringLiteral("did")).toString().toStdString();
            // The deck document is const here, and reading a missing key of a const JSON object is
            // undefined, hence the check first. A card whose deck has no entry gets an empty deck
            // name.
            const QString deck = names.contains(did) ? QString::fromStdString(names[did].value("name", "")) : QString();
            out.append({row.value(QStringLiteral("flds")).toString(), deck});
        }
        return out;
    }
    QStringList deckNames()
    {
        QStringList out;
        const Json all = decksDocument();
        for (const auto& [id, deck] : all.items())
            out.append(QString::fromStdString(deck.value("name", "")));
        // Sorted by name, so the comparison does not depend on the ids the new decks were given.
        out.sort();
        return out;
    }
    void save(QVAICreatCardsWidgetState& state)
    {
        state.save();
        // An ASSERT leaves just this helper: a save that never ends is reported, but the calling
        // case goes on to its own checks.
        ASSERT_TRUE(waitFor([&] { return !state.isCreating(); }, 20000));
        settle();
    }

    FakeService fake;
    FakeAiPlatform script;
};

TEST_F(AiCreateCards, SectionsAndFileNames)
{
    const QString l100(100, QLatin1Char('a')), l99(99, QLatin1Char('b')), l300(300, QLatin1Char('c'));
    const QString l150(150, QLatin1Char('d'));
    // 100 + 1 + 99 characters make 200 and stay together; 100 + 1 + 100 make 201, so the second
    // line starts a new section. The first section begins with a line feed that this count leaves
    // out, and later ones have none. A line of 300 is kept whole, with its neighbours in sections
    // of their own, and empty text still gives one section, the bare line feed.
    const struct
    {
        const char* name;
        QString text;
        QStringList sections;
    } cases[] = {
        {"joinedUpTo200", l100 + "\n" + l99, {"\n" + l100 + "\n" + l99}},
        {"201DoNotJoin", l100 + "\n" + l100, {"\n" + l100, l100}},
        {"longLineAlone", "x\n" + l300 + "\ny", {"\nx", l300, "y"}},
        {"noLineFeed", l150, {"\n" + l150}},
        {"empty", "", {"\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QVAICreatCardsWidgetState::splitTextIntoSections(c.text), c.sections);
    }
    EXPECT_EQ(QVAICreatCardsWidgetState::fileNameOf(QStringLiteral("/d/report.final.pdf")), u8("report.final"));
    // The suffix is taken out wherever it occurs, not just at the end: `a.pdf.b.pdf` loses both
    // `.pdf` and leaves `a.b`.
    EXPECT_EQ(QVAICreatCardsWidgetState::fileNameOf(QStringLiteral("/d/a.pdf.b.pdf")), u8("a.b"));
    EXPECT_EQ(QVAICreatCardsWidgetState::fileNameOf(QStringLiteral("/d/README")), u8("README"));
}

TEST_F(AiCreateCards, ARunGoesThroughItsStatusesAndGathersThePairs)
{
    // 150 + 1 + 150 characters are over the 200 of one section, so the run has two sections and
    // counts from 0/2 to 2/2.
    script.content = std::string(150, 'x') + "\n" + std::string(150, 'y');
    serve();
    QVAICreatCardsWidgetState state(options());
    QStringList statuses;
    // The signal can come several times with the same text, so a status is noted when it differs
    // from the last one. The empty first entry shows that a change is signalled before the first
    // status is set.
    QObject::connect(&state, &QVAICreatCardsWidgetState::changed, [&] {
        if (statuses.isEmpty() || statuses.last() != state.statusText) statuses.append(state.statusText);
    });
    int glides = 0;
    QObject::connect(&state, &QVAICreatCardsWidgetState::showLastPair, [&] { ++glides; });
    state.uploadPicked(document());
    ASSERT_TRUE(waitFor([&] { return state.statusText == u8("卡片制作中 2/2"); }));
    EXPECT_EQ(statuses, (QStringList{"", u8("文件分析中"), u8("内容分析中"), u8("卡片制作中 0/2"), u8("卡片制作中 1/2"),
                                     u8("卡片制作中 2/2")}));
    EXPECT_EQ(state.fileId, u8("f1"));
    EXPECT_EQ(state.uploadProgressText, u8("上传100%"));
    EXPECT_EQ(state.deckRowText(), u8("Notes上传100%"));
    EXPECT_EQ(state.countText(), u8("已经创建卡片数量：2"));
    ASSERT_EQ(state.cardPairs.size(), 2);
    EXPECT_EQ(state.cardPairs[0].question, u8("什么是闪卡？"));
    // Each answer asks for its scroll through a 500 ms delay. The manual timers hold both until
    // fired, so nothing has moved yet, and firing them gives two.
    EXPECT_EQ(glides, 0);
    EXPECT_EQ(timers.fire(500), 2);
    EXPECT_EQ(glides, 2);
    const std::vector<LoggedRequest> asked = chats();
    ASSERT_EQ(asked.size(), 2u);
    const Json body = Json::parse(asked[0].body);
    // Checks the end of the prompt: a single line feed stands between the lead-in and the 150
    // characters, although the first section itself begins with one.
    EXPECT_TRUE(QString::fromStdString(body["content"].get<std::string>())
                    .endsWith(u8("我的文本内容如下：\n") + QString(150, QLatin1Char('x'))));
}

TEST_F(AiCreateCards, TheChatIsPacedAfterThirtyAnswersAndAfterAFailure)
{
    std::string content;
    // Two neighbouring lines of 150 characters never fit one section, so 32 lines make 32
    // sections, two more than the 30 answers after which the run pauses.
    for (int i = 0; i < 32; ++i) {
        if (i > 0) content.push_back('\n');
        content.append(150, char('a' + i % 26));
    }
    script.content = content;
    // The handler is kept by the fixture and outlives this body, so it shares ownership of the
    // counter and does not refer to a local.
    auto count = std::make_shared<std::atomic_int>(0);
    script.chat = [count](const LoggedRequest&) {
        // The 31st request is the first one after the pause. It fails, and the requests before and
        // after it get a pair.
        return ++*count == 31 ? FakeReply::json(Json{{"error", "busy"}}, 500)
                              : FakeAiPlatform::chatReply({"问题：q 答案：a"});
    };
    serve();
    QVAICreatCardsWidgetState state(options());
    state.uploadPicked(document());
    ASSERT_TRUE(waitFor([&] { return state.statusText == u8("卡片制作中 30/32"); }, 20000));
    // Gives a 31st request that did not wait for the pause the chance to be sent before the count
    // is checked.
    settle();
    EXPECT_EQ(chats().size(), 30u) << "the 31st waits for the pause";
    // A token carries its time. Without this second a token made after the failure could equal the
    // old one, and the comparison of the headers below would prove nothing.
    clock.advance(1000);
    ASSERT_EQ(timers.fire(5000), 1);
    // The failed answer starts a new pause of its own. Waiting for it to be pending makes sure
    // that the failure has been handled before the requests are counted.
    ASSERT_TRUE(waitFor([&] { return timers.pendingDelays().contains(5000); }));
    settle();
    EXPECT_EQ(chats().size(), 31u) << "after the failed one the next waits too";
    ASSERT_EQ(timers.fire(5000), 1);
    // The failed section is neither counted nor asked again: 30 answers plus the 32nd make 31 of
    // 32, with 32 requests in all.
    ASSERT_TRUE(waitFor([&] { return state.statusText == u8("卡片制作中 31/32"); }));
    const std::vector<LoggedRequest> asked = chats();
    ASSERT_EQ(asked.size(), 32u);
    // The 31st request went out a second later on the clock and still carries the first token, so
    // a token is kept between requests until one fails.
    EXPECT_EQ(asked[0].header("Authorization"), asked[30].header("Authorization"));
    EXPECT_NE(asked[30].header("Authorization"), asked[31].header("Authorization")) << "a new token after a failure";
    const Json claims = FakeAiPlatform::verifiedClaims(asked[31]);
    ASSERT_FALSE(claims.is_discarded());
    EXPECT_EQ(claims["exp"].get<qint64>() - claims["timestamp"].get<qint64>(), 3000000);
}

TEST_F(AiCreateCards, EmptyTextAndMissingSettingsAskNothing)
{
    script.content = "";
    serve();
    {
        QVAICreatCardsWidgetState state(options());
        state.uploadPicked(document());
        ASSERT_TRUE(waitFor([&] { return notices->toasts.contains(u8("文本内容为空")); }));
        // A chat request sent in spite of the empty text would need a moment to show up in the
        // log.
        settle();
        EXPECT_TRUE(chats().empty());
    }
    // Counted after the first state is gone, so nothing it sends can be taken for a request of the
    // unset one. Missing settings have to stop the run before the upload.
    const size_t before = fake.requestCount();
    QVAICreatCardsWidgetState unset(options(false));
    unset.uploadPicked(document());
    settle();
    EXPECT_EQ(notices->toasts.last(), u8("AI服务未配置"));
    EXPECT_EQ(fake.requestCount(), before);
}

TEST_F(AiCreateCards, AFailedUploadDeletesOnlyOurOwnFiles)
{
    serve();
    // The connection is dropped during the upload, which is what starts the clean-up of files from
    // earlier runs.
    fake.reply("POST", FakeAiPlatform::kFiles, FakeReply::drop());
    // The app's own record names f1 and old. f1 gets a DELETE and leaves the record, old gets none
    // and stays in it, and a file that the record does not name is left alone.
    ASSERT_TRUE(prefs().setString(QStringLiteral("aiUploadedFileIds"), QStringLiteral(R"(["f1","old"])")));
    QVAICreatCardsWidgetState state(options());
    state.uploadPicked(document());
    ASSERT_TRUE(waitFor([&] { return notices->toasts.contains(u8("请重新尝试～")); }));
    EXPECT_EQ(notices->statuses, QStringList{u8("清理缓存中～")});
    EXPECT_GE(notices->dismissals, 1);
    std::vector<std::string> deleted;
    for (const LoggedRequest& r : fake.requests())
        if (r.method == "DELETE") deleted.push_back(r.path);
    EXPECT_EQ(deleted, std::vector<std::string>{"/api/paas/v4/files/f1"}) << "123 is a stranger's";
    EXPECT_EQ(prefs().getString(QStringLiteral("aiUploadedFileIds")), QStringLiteral(R"(["old"])"));
}

TEST_F(AiCreateCards, SavesNumberEscapeAndNameTheirDecks)
{
    QVAICreatCardsWidgetState state(options());
    save(state);
    EXPECT_EQ(notices->toasts.last(), u8("暂无可保存的卡片"));
    EXPECT_EQ(deckNames(), QStringList{"Default"}) << "no pairs, no deck";

    state.fileName = QVAICreatCardsWidgetState::fileNameOf(QStringLiteral("/x/Notes.docx"));
    // Three lines give three pairs, the second with an empty answer. Saving skips that one and
    // numbers what is left, so q2 becomes 2 and not 3.
    state.creatCardsWithString(u8("问题：a<b 答案：c&d\n问题：无答案 答案：\n问题：q2 答案：a2"));
    ASSERT_EQ(state.cardPairs.size(), 3);
    save(state);
    const QString us(QChar(0x1F));
    EXPECT_EQ(savedNotes(),
              (QList<QPair<QString, QString>>{{"1 a&lt;b" + us + "c&amp;d", "Notes"}, {"2 q2" + us + "a2", "Notes"}}));
    EXPECT_EQ(notices->toasts.last(), u8("批量制卡成功"));

    // The name is taken now: the next save's deck carries the seconds.
    save(state);
    // The manual clock stands still between the save and this line, so both read the same seconds.
    const QString second = "Notes" + QString::number(clock.nowMilliseconds() / 1000);
    EXPECT_EQ(deckNames(), (QStringList{"Default", "Notes", second}));
    EXPECT_EQ(savedNotes().size(), 4);

    // A press during a save makes no deck of its own.
    AiCreateCardsOptions slow = options();
    // Holds each item for 100 ms, so the two pairs keep the save running when the second press
    // comes.
    slow.itemProbe = [](qint64) { QThread::msleep(100); };
    QVAICreatCardsWidgetState slowState(slow);
    slowState.fileName = u8("Slow");
    slowState.creatCardsWithString(u8("问题：x 答案：y\n问题：z 答案：w"));
    slowState.save();
    ASSERT_TRUE(slowState.isCreating());
    slowState.save();
    EXPECT_EQ(notices->toasts.last(), u8("正在制作卡片"));
    ASSERT_TRUE(waitFor([&] { return !slowState.isCreating(); }, 20000));
    settle();
    EXPECT_EQ(deckNames(), (QStringList{"Default", "Notes", second, "Slow"}));
    // The four notes from the two saves above plus the two of this one. A second save would have
    // made eight.
    EXPECT_EQ(savedNotes().size(), 6);
    EXPECT_TRUE(slowState.isStopped);
}

TEST_F(AiCreateCards, ANewPickStopsTheRunningAnalysis)
{
    script.content = "first";
    serve();
    // The answer depends on the text asked about, and the first file's answer is held for 400 ms,
    // long enough for the new pick to come before it.
    fake.on("POST", FakeAiPlatform::kChat, [](const LoggedRequest& r) {
        FakeReply reply = FakeAiPlatform::chatReply(
            {r.body.find("second") != std::string::npos ? "问题：新 答案：新" : "问题：旧 答案：旧"});
        if (r.body.find("first") != std::string::npos) reply.delayMs = 400;
        return reply;
    });
    QVAICreatCardsWidgetState state(options());
    state.uploadPicked(document());
    // The first request has to be on its way before the second pick, or there would be no late
    // answer to drop.
    ASSERT_TRUE(waitFor([&] { return !chats().empty(); }));
    script.content = "second";
    script.chat = nullptr;
    // The second upload gets the same id f1, so its text is served from the same path and the
    // reply there is replaced.
    fake.on("GET", std::string(FakeAiPlatform::kFiles) + "/f1/content", [](const LoggedRequest&) {
        return FakeReply::json(Json{{"content", "second"}});
    });
    state.uploadPicked(document(QStringLiteral("Other.pdf")));
    ASSERT_TRUE(waitFor([&] { return state.cardPairs.size() == 1; }));
    // Longer than the 400 ms delay, so the old answer has had time to arrive. Checked sooner, the
    // single pair would prove nothing.
    QThread::msleep(600);
    settle();
    ASSERT_EQ(state.cardPairs.size(), 1) << "the stopped run's late answer adds nothing";
    EXPECT_EQ(state.cardPairs[0].question, u8("新"));
    EXPECT_EQ(state.fileName, u8("Other"));
}

TEST_F(AiCreateCards, ClosingThePageDuringARunStopsItAndCallsOnDoneOnce)
{
    script.content = std::string(150, 'x') + "\n" + std::string(150, 'y');
    serve();
    FakeReply slow = FakeAiPlatform::chatReply({"问题：q 答案：a"});
    slow.delayMs = 400;
    fake.reply("POST", FakeAiPlatform::kChat, slow);
    int done = 0;
    auto* page = new QVAICreatCardsWidget([&] { ++done; }, nullptr, options());
    app->routerPush(window->routeStack()->root(), page);
    page->state().uploadPicked(document());
    // Closes the page with the first of two sections asked and its answer still 400 ms away.
    ASSERT_TRUE(waitFor([&] { return chats().size() == 1; }));
    app->pop();
    QThread::msleep(600);
    settle();
    // Fires whatever the run may have left pending, the pause and the scroll, to show that neither
    // wakes it after the close.
    timers.fire(5000);
    timers.fire(500);
    settle();
    EXPECT_EQ(chats().size(), 1u) << "no request after the page closed";
    EXPECT_EQ(done, 1);
}

} // namespace
