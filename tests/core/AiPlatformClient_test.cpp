// The AI platform client against the scripted platform: what each request carries, the faults that end
// a request, the caps, the clean-up of our own files, and what never reaches the log.

#include "FakeAiPlatform.h"
#include "LogCapture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "TempHome.h"
#include "Utf8.h"
#include "Wait.h"
#include "service/ai/AiCardText.h"
#include "service/ai/AiPlatformClient.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The fixture puts a scripted platform in front of a real client. A test alters config(), builds a
// client from it, drives it through upload() and chat(), which turn callbacks into return values,
// and then reads what arrived from fake.requests().
class AiPlatformClientTest : public TempHome
{
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        // The script's replies are in place before a test body runs; a test that needs another
        // answer sets it for that one route with fake.reply().
        script.serveOn(fake);
    }

    // Returned by value, so a test can set a cursor, shorten the timeout or clear the secret on
    // its own copy before handing it to client().
    AiPlatformConfig config() const
    {
        AiPlatformConfig c;
        c.credentials = {fake.baseUrl(), QString::fromLatin1(FakeAiPlatform::kKeyId),
                         QString::fromLatin1(FakeAiPlatform::kSecret)};
        return c;
    }
    std::unique_ptr<AiPlatformClient> client(AiPlatformConfig c)
    {
        // The client works on the preferences of the temporary home, which is where the clean-up
        // test reads the stored upload ids back.
        return std::make_unique<AiPlatformClient>(std::move(c), &preferences(), clock);
    }
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        // The QFile is a local, so its destructor flushes and closes the file before the caller
        // passes the returned path to an upload.
        QFile file(pathIn(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // Uploads and waits for the answer.
    std::pair<std::optional<Json>, AiPlatformClient::UploadFailure> upload(AiPlatformClient& c, const QString& path)
    {
        bool done = false;
        std::pair<std::optional<Json>, AiPlatformClient::UploadFailure> out;
        c.uploadFile(path, {{"purpose", "file-extract"}}, nullptr, [&](std::optional<Json> reply, auto failure) {
            out = {reply, failure};
            done = true;
        });
        // The wait is an EXPECT because the gtest ASSERT macros return without a value and so do
        // not compile in a function that returns one. The same holds in chat().
        EXPECT_TRUE(waitFor([&] { return done; }));
        return out;
    }
    AiPlatformClient::ChatReply chat(AiPlatformClient& c, int timeoutMs = 60000)
    {
        // Empty until the callback runs, which tells "no answer yet" apart from an answer that
        // reports a failure.
        std::optional<AiPlatformClient::ChatReply> out;
        c.chat(QStringLiteral("p"), c.signToken(AiPlatformClient::kRunTokenMs), [&](auto r) { out = r; });
        EXPECT_TRUE(waitFor([&] { return out.has_value(); }, timeoutMs));
        return out.value_or(AiPlatformClient::ChatReply{});
    }
    // The lifetime is exp minus timestamp from the claims. A token that does not verify gives -1,
    // which equals no expected lifetime, so one comparison checks both the signature and the
    // duration.
    static qint64 lifetime(const LoggedRequest& r)
    {
        const Json claims = FakeAiPlatform::verifiedClaims(r);
        return claims.is_discarded() ? -1 : claims["exp"].get<qint64>() - claims["timestamp"].get<qint64>();
    }

    // Declared before the script that serves on it: members are destroyed in reverse order, so the
    // fake outlives the script.
    FakeService fake;
    FakeAiPlatform script;
    ManualClock clock{1700000000000};
    RecordingNotices notices;
};

// Makes five requests one after the other, waiting for each reply before the next. The order in
// the log is therefore fixed, and the checks below can pair log[i] with expected[i].
TEST_F(AiPlatformClientTest, EachRequestCarriesItsPathHeadersAndBody)
{
    AiPlatformConfig c = config();
    // The two places that carry this cursor differ: the list request's query must hold it whole,
    // while its body must hold just the part before the underscore, 1700000000.
    c.fileListCursor = QStringLiteral("1700000000_0123456789abcdef0123456789abcdef");
    auto ai = client(c);
    const auto [reply, failure] = upload(*ai, writeFile(QStringLiteral("notes.pdf"), "%PDF-1"));
    ASSERT_EQ(failure, AiPlatformClient::UploadFailure::None);
    EXPECT_EQ(reply->value("id", ""), "f1");

    const QString runToken = ai->signToken(AiPlatformClient::kRunTokenMs);
    std::optional<QString> content;
    ai->readContent(QStringLiteral("f1"), runToken, [&](auto text) { content = text.value_or(u("<none>")); });
    ASSERT_TRUE(waitFor([&] { return content.has_value(); }));
    EXPECT_EQ(*content, u("第一段"));
    chat(*ai);
    std::optional<QStringList> listed;
    ai->listFiles(ai->signToken(AiPlatformClient::kShortTokenMs),
                  [&](auto ids) { listed = ids.value_or(QStringList{"<none>"}); });
    ASSERT_TRUE(waitFor([&] { return listed.has_value(); }));
    EXPECT_EQ(*listed, (QStringList{"f1", "123"})) << "a numeric id reads as its decimal text";
    bool deleted = false;
    // The flag takes the result itself, so a refused delete leaves it false and fails at the wait
    // below.
    ai->deleteFile(QStringLiteral("123"), ai->signToken(AiPlatformClient::kShortTokenMs),
                   [&](bool ok) { deleted = ok; });
    ASSERT_TRUE(waitFor([&] { return deleted; }));

    const std::vector<LoggedRequest> log = fake.requests();
    // This has to be an ASSERT: the loop runs over the log, and a sixth request would index past
    // the end of expected.
    ASSERT_EQ(log.size(), 5u);
    // Bodies are compared as exact text, so the order of the keys counts as well as their values.
    // Uploading, listing and deleting expect the short lifetime of 600000, reading content and
    // chatting the run token's 3000000.
    struct Expected
    {
        const char* method;
        const char* path;
        qint64 lifetime;
        const char* body; // "" for none checked here
    } expected[] = {
        {"POST", "/api/paas/v4/files", 600000, ""},
        {"GET", "/api/paas/v4/files/f1/content", 3000000, R"({"model":"glm-4-flashx","stream":true})"},
        {"POST", "/api/paas/v4/chat/completions", 3000000,
         R"({"model":"glm-4-flashx","messages":[{"role":"user","content":"p"}],"content":"p","stream":false})"},
        {"GET", "/api/paas/v4/files", 600000,
         R"({"purpose":"file-extract","page":1,"limit":10,"after":"1700000000","order":"desc"})"},
        {"DELETE", "/api/paas/v4/files/123", 600000, ""},
    };
    for (size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(expected[i].path);
        const LoggedRequest& r = log[i];
        EXPECT_EQ(r.method, expected[i].method);
        EXPECT_EQ(r.path, expected[i].path);
        EXPECT_EQ(lifetime(r), expected[i].lifetime) << "a token signed with the secret, of its lifetime";
        const std::string token = r.header("Authorization").value_or("");
        // Two dots mean three parts, the shape of a JWT. Its parts are base64url without padding,
        // which is why no '=' may appear either.
        EXPECT_EQ(std::count(token.begin(), token.end(), '.'), 2) << "the bare token, no scheme word";
        EXPECT_EQ(token.find('='), std::string::npos);
        // Request 0 is the upload, whose content type is multipart with a boundary and is checked
        // on its own after the loop.
        if (i != 0) {
            EXPECT_EQ(r.header("content-type"), "application/json");
        }
        if (*expected[i].body) {
            EXPECT_EQ(r.body, expected[i].body);
        }
    }
    // The query is not a copy of the body: limit is 20 here but 10 in the body, and after is the
    // full cursor. Making the two agree would break this test.
    EXPECT_EQ(log[3].queryValue("purpose"), "file-extract");
    EXPECT_EQ(log[3].queryValue("page"), "1");
    EXPECT_EQ(log[3].queryValue("limit"), "20");
    EXPECT_EQ(log[3].queryValue("after"), "1700000000_0123456789abcdef0123456789abcdef");
    EXPECT_EQ(log[3].queryValue("order"), "desc");

    const LoggedRequest& sent = log[0];
    // rfind with position 0 can match at the very start alone, so this is a prefix test; the
    // boundary after it is left open.
    EXPECT_EQ(sent.header("content-type").value_or("").rfind("multipart/form-data; boundary=", 0), 0u);
    ASSERT_EQ(sent.parts.size(), 2u);
    const LoggedPart* file = sent.part("file");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->filename, "notes.pdf");
    EXPECT_EQ(file->content, "%PDF-1");
    ASSERT_NE(sent.part("purpose"), nullptr);
    EXPECT_EQ(sent.part("purpose")->content, "file-extract");
    // The file comes first on the wire.
    EXPECT_LT(sent.body.find("name=\"file\""), sent.body.find("name=\"purpose\""));
}

TEST_F(AiPlatformClientTest, AnEmptyCursorLeavesAfterOut)
{
    auto ai = client(config());
    bool done = false;
    ai->listFiles(ai->signToken(AiPlatformClient::kShortTokenMs), [&](auto) { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    const LoggedRequest r = fake.requests().back();
    EXPECT_FALSE(r.queryValue("after").has_value());
    // The four left are purpose, page, limit and order; the key must be absent, not sent with an
    // empty value.
    EXPECT_EQ(r.query.size(), 4u);
    EXPECT_EQ(r.body, R"({"purpose":"file-extract","page":1,"limit":10,"order":"desc"})");
}

TEST_F(AiPlatformClientTest, AFileNameCannotAddAFormField)
{
    auto ai = client(config());
    // The quote would close the quoted filename in the part's header, and the line break would end
    // the header line. Both are expected to be dropped and the rest kept, giving apurpose=x.pdf.
    const auto [reply, failure] = upload(*ai, writeFile(QStringLiteral("a\"\r\npurpose=x.pdf"), "x"));
    ASSERT_EQ(failure, AiPlatformClient::UploadFailure::None);
    const LoggedRequest r = fake.requests().back();
    // A third part here, or a purpose other than the one passed to upload(), would mean the name
    // had leaked into the form.
    ASSERT_EQ(r.parts.size(), 2u);
    EXPECT_EQ(r.parts[0].name, "file");
    EXPECT_EQ(r.parts[0].filename, "apurpose=x.pdf");
    EXPECT_EQ(r.part("purpose")->content, "file-extract");
}

// A reply counts as failed when the connection or the HTTP status fails. A 200 reply whose body is
// not JSON, or lacks choices, is not a failure at this level, and the caller has to look at the
// body.
TEST_F(AiPlatformClientTest, ChatFaultsAreTellApartFromAnswers)
{
    AiPlatformConfig c = config();
    // Long enough for an answer on a busy machine; a stall still ends far within the bound below.
    c.replyTimeoutMs = 3000;
    auto ai = client(c);
    const struct
    {
        const char* name;
        FakeReply reply;
        bool failed;
        bool object;
    } cases[] = {
        {"answer", FakeAiPlatform::chatReply({"问题：a 答案：b"}), false, true},
        {"serverError", FakeReply::json(Json{{"error", "x"}}, 500), true, false},
        {"notJson", FakeReply::raw("<html>busy</html>"), false, false},
        {"noChoices", FakeReply::json(Json{{"id", "1"}}), false, true},
        {"dropped", FakeReply::drop(), true, false},
        {"stalled", FakeReply::stall(), true, false},
    };
    // One client serves all the cases in turn, so this also shows that a fault in one chat does
    // not spoil the next.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        fake.reply("POST", FakeAiPlatform::kChat, k.reply);
        QElapsedTimer timer;
        timer.start();
        const AiPlatformClient::ChatReply reply = chat(*ai);
        EXPECT_EQ(reply.failed, k.failed);
        EXPECT_EQ(reply.body.is_object(), k.object);
        // The bound is loose on purpose: the deadline is 3000 ms, and chat() itself would wait
        // 60000 ms, so passing 30000 means the client's own deadline did not work.
        EXPECT_LT(timer.elapsed(), 30000) << "a stall ends at the reply deadline";
    }
    // The loop left the route stalling, so the reply has to be set again. The text comes back as a
    // JSON string, which is why is_object() was false for it above.
    fake.reply("POST", FakeAiPlatform::kChat, FakeReply::raw("<html>busy</html>"));
    EXPECT_EQ(chat(*ai).body, Json("<html>busy</html>")) << "a body that is no JSON comes back as its text";
}

TEST_F(AiPlatformClientTest, RefusalsSendNothing)
{
    // A sparse file: its size counts, not its bytes on disk.
    const QString big = pathIn(QStringLiteral("big.pdf"));
    {
        // The inner block closes the file before the upload looks at it.
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(60LL * 1024 * 1024));
    }
    auto ai = client(config());
    EXPECT_EQ(upload(*ai, big).second, AiPlatformClient::UploadFailure::TooLarge);
    // Comparing the whole list also proves that the refusal gave exactly one toast.
    EXPECT_EQ(notices.toasts, QStringList{u("文件过大，无法导入~")});

    AiPlatformConfig none = config();
    // The key id and address stay set: a missing secret alone is enough to count as not
    // configured.
    none.credentials.secret.clear();
    auto unset = client(none);
    EXPECT_EQ(upload(*unset, writeFile(QStringLiteral("a.pdf"), "x")).second,
              AiPlatformClient::UploadFailure::NotConfigured);
    EXPECT_EQ(notices.toasts.last(), u("AI服务未配置"));
    EXPECT_EQ(upload(*ai, pathIn(QStringLiteral("missing.pdf"))).second, AiPlatformClient::UploadFailure::Unreadable);
    // A request sent by mistake could still be on its way, so the count is taken after things have
    // settled.
    settle();
    EXPECT_EQ(fake.requestCount(), 0u);
}

// The platform's list names f1 and 123, but this client uploaded just f1. Clean-up must go by the
// client's own record of uploads, since other files may share the account.
TEST_F(AiPlatformClientTest, CleanUpDeletesOnlyTheFilesWeUploaded)
{
    auto ai = client(config());
    ASSERT_EQ(upload(*ai, writeFile(QStringLiteral("a.pdf"), "x")).second, AiPlatformClient::UploadFailure::None);
    EXPECT_EQ(ai->uploadedFileIds(), QStringList{"f1"});
    std::optional<bool> cleaned;
    ai->cleanUpOwnFiles([&](bool ok) { cleaned = ok; });
    ASSERT_TRUE(waitFor([&] { return cleaned.has_value(); }));
    EXPECT_TRUE(*cleaned);
    std::vector<std::string> deleted;
    for (const LoggedRequest& r : fake.requests())
        if (r.method == "DELETE") deleted.push_back(r.path);
    EXPECT_EQ(deleted, std::vector<std::string>{"/api/paas/v4/files/f1"}) << "123 belongs to someone else";
    EXPECT_TRUE(ai->uploadedFileIds().isEmpty());
    // The stored record must be emptied along with the one in memory; it is a JSON array, so empty
    // reads as [].
    EXPECT_EQ(preferences().getString(QStringLiteral("aiUploadedFileIds")), QStringLiteral("[]"));
}

TEST_F(AiPlatformClientTest, TheLogNeverHoldsTheTokenOrTheSecret)
{
    // Capturing starts before the client exists, so lines logged while it is built are covered
    // too.
    LogCapture log;
    auto ai = client(config());
    upload(*ai, writeFile(QStringLiteral("a.pdf"), "x"));
    // Failures are provoked for both chat and upload, since an error path is where request details
    // are most likely to be written out.
    fake.reply("POST", FakeAiPlatform::kChat, FakeReply::json(Json{{"error", "x"}}, 500));
    chat(*ai);
    fake.reply("POST", FakeAiPlatform::kFiles, FakeReply::json(Json{{"error", "x"}}, 500));
    upload(*ai, writeFile(QStringLiteral("b.pdf"), "x"));
    const QString joined = log.lines().join(QLatin1Char('\n'));
    // Without this, a client that logged nothing would pass the checks below without proving
    // anything.
    EXPECT_FALSE(joined.isEmpty()) << "the failures are logged";
    for (const LoggedRequest& r : fake.requests())
        EXPECT_FALSE(joined.contains(QString::fromStdString(r.header("Authorization").value_or("?"))));
    EXPECT_FALSE(joined.contains(QString::fromLatin1(FakeAiPlatform::kSecret)));
    EXPECT_FALSE(joined.contains(QStringLiteral("Authorization"), Qt::CaseInsensitive));
}

// One parser case. The flag is the parser's second argument, and the pairs are the expected result
// in order, as UTF-8 that u() converts for the comparison.
struct PairCase
{
    const char* name;
    const char* text;
    bool chinese;
    std::vector<std::pair<const char*, const char*>> pairs;
};

// The cases fix the parser's rules: an answer ends at its line break, a question that spans lines
// is dropped with its answer, and trailing blanks are cut. English markers end at the colon, so
// "Question: a" yields " a" with its blank. The flag is not symmetric: false accepts both
// languages' markers, true just the Chinese ones.
TEST(AiPairParser, Cases)
{
    const PairCase cases[] = {
        {"twoPairsOverThreeLines", "问题：甲\n答案：乙\n问题：丙 答案：丁", true, {{"甲", "乙"}, {"丙", "丁"}}},
        {"multiLineAnswerKeepsItsFirstLine",
         "问题：甲 答案：乙\n续行\n问题：丙 答案：丁",
         true,
         {{"甲", "乙"}, {"丙", "丁"}}},
        {"questionWithALineBreakSkipped", "问题：甲\n还是甲 答案：乙\n问题：丙 答案：丁", true, {{"丙", "丁"}}},
        {"textBeforeTheFirstMarkerSkipped", "答案：零 好的：\n问题：甲 答案：乙", true, {{"甲", "乙"}}},
        {"trailingBlanksCutInnerKept", "问题：甲 答案：乙 丙   \n", true, {{"甲", "乙 丙"}}},
        {"emptyQuestion", "问题： 答案：乙", true, {{"", "乙"}}},
        {"noMarkers", "nothing here", true, {}},
        {"empty", "", true, {}},
        {"englishPromptEnglishMarkers",
         "Question: a\nAnswer: b\nQuestion: c Answer: d",
         false,
         {{" a", " b"}, {" c", " d"}}},
        {"englishPromptChineseMarkers", "问题：甲 答案：乙", false, {{"甲", "乙"}}},
        {"chinesePromptEnglishMarkers", "Question: a Answer: b", true, {}},
        {"ideographicSpaceBetween", "问题：甲\u3000答案：乙", true, {{"甲", "乙"}}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        QList<AiCardText::Pair> expected;
        for (const auto& [q, a] : c.pairs)
            expected.append({u(q), u(a)});
        const QList<AiCardText::Pair> got = AiCardText::parsePairs(u(c.text), c.chinese);
        // Stops here on a mismatch, as the loop uses the same index for both lists.
        ASSERT_EQ(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].question, expected[i].question);
            EXPECT_EQ(got[i].answer, expected[i].answer);
        }
    }
}

TEST(AiPairParser, ChoicesAreJoinedBeforeParsing)
{
    // The answer marker is split between the first two choices, so parsing each choice alone would
    // find no pair. The third has no message and must add nothing.
    const Json reply = Json::parse(
        R"({"choices":[{"message":{"content":"问题：甲 答"}},{"message":{"content":"案：乙"}},{"index":2}]})");
    EXPECT_EQ(AiCardText::replyText(reply), u("问题：甲 答案：乙"));
    EXPECT_EQ(AiCardText::parsePairs(AiCardText::replyText(reply), true).size(), 1);
    // A bare JSON string is what the client hands back for a body that is not JSON; it must give
    // empty text, not an error.
    EXPECT_TRUE(AiCardText::replyText(Json("text")).isEmpty());
    EXPECT_TRUE(AiCardText::promptPrefix(QStringLiteral("zh")).endsWith(u("我的文本内容如下：")));
    EXPECT_TRUE(AiCardText::promptPrefix(QStringLiteral("en")).endsWith(QStringLiteral("as follows: ")));
}

} // namespace
