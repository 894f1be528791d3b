/*
 * Checks how server-sent-event bytes become JSON callbacks, first on the parser alone and then
 * through real requests to a local fake service, and ends with the signing of the token sent with
 * them. The parser tests and the first network test share one byte stream and one list of expected
 * events, so both layers must agree on the same result. A network test scripts the fake's reply
 * before it subscribes, waits for the callback it needs, then calls settle() before checking
 * counts, so that a surplus late callback would still be noticed.
 */
#include "FakeService.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Wait.h"
#include "common/net/AiToken.h"
#include "common/net/QVNetWork.h"
#include "common/net/SseParser.h"
#include "service/ServiceSettings.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The cuts are ascending byte offsets into the whole stream, not chunk lengths. For ten bytes, {3,
// 7} feeds bytes 0-2, 3-6 and 7-9; an empty list feeds everything in one call.
std::vector<Json> parseInChunks(const QByteArray& stream, const std::vector<qsizetype>& cuts)
{
    std::vector<Json> events;
    SseParser parser([&](const Json& e) { events.push_back(e); });
    qsizetype from = 0;
    for (qsizetype cut : cuts) {
        parser.feed(stream.mid(from, cut - from));
        from = cut;
    }
    parser.feed(stream.mid(from));
    // feed() alone cannot tell that a last line without a newline is complete, so the end must be
    // announced before the events are read.
    parser.finish();
    return events;
}

// The first event ends in CRLF pairs and the second in plain LF, so both line endings are
// exercised. Each Chinese character takes three bytes here, which is why the tests cut by bytes.
const QByteArray kStream = QByteArrayLiteral("data: {\"choices\":[{\"delta\":{\"content\":\"记忆\"}}]}\r\n\r\n"
                                             "data: {\"choices\":[{\"delta\":{\"content\":\"口诀\"}}]}\n\n"
                                             "data: [DONE]\n\n");

// The closing "[DONE]" line is not JSON; the parser reports it as an event of its own, {"stop":1}.
std::vector<Json> expectedEvents()
{
    return {Json::parse(R"({"choices":[{"delta":{"content":"记忆"}}]})"),
            Json::parse(R"({"choices":[{"delta":{"content":"口诀"}}]})"), Json{{"stop", 1}}};
}

TEST(SseParser, EveryByteSplitGivesTheSameEvents)
{
    // Covers a cut inside an event, inside a multi-byte character, between CR and LF, and "[DONE]" alone.
    for (qsizetype cut = 1; cut < kStream.size(); ++cut) {
        SCOPED_TRACE(cut);
        ASSERT_EQ(parseInChunks(kStream, {cut}), expectedEvents());
    }
    // The hardest split: each feed() brings a single byte, so the parser has to carry a partial
    // line over many calls, not just one.
    std::vector<qsizetype> everyByte;
    for (qsizetype i = 1; i < kStream.size(); ++i)
        everyByte.push_back(i);
    EXPECT_EQ(parseInChunks(kStream, everyByte), expectedEvents());
}

// Only JSON objects become events: "[1,2]" parses but is dropped like "hello". A body with no
// "data:" prefix is still delivered if it is an object, which is how a service's plain error reply
// gets through. "[DONE]" counts only when nothing but blanks surrounds it.
TEST(SseParser, Cases)
{
    const struct
    {
        const char* name;
        QByteArray stream;
        // Expected events in order; an empty list means the input must yield nothing.
        std::vector<Json> events;
    } cases[] = {
        {"twoEventsInOneChunk", "data: {\"a\":1}\n\ndata: {\"b\":2}\n\n", {Json{{"a", 1}}, Json{{"b", 2}}}},
        {"notJsonSkipped", "data: hello\n\ndata: [1,2]\n\ndata: {\"a\":1}\n\n", {Json{{"a", 1}}}},
        {"otherLinesIgnored", "event: x\nid: 7\n: comment\ndata:{\"a\":1}\n\n", {Json{{"a", 1}}}},
        {"doneOnlyWhenWhole", "data: [DONE] but not\n\ndata:  [DONE]  \n\n", {Json{{"stop", 1}}}},
        {"errorBodyWhole",
         "{\"error\":{\"code\":\"1002\",\"message\":\"token expired\"}}",
         {Json::parse(R"({"error":{"code":"1002","message":"token expired"}})")}},
        {"errorBodyNotJson", "<html>bad gateway</html>", {}},
        {"lastLineWithoutNewline", "data: {\"a\":1}", {Json{{"a", 1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseInChunks(c.stream, {}), c.events);
    }
}

class StreamTest : public testing::Test
{
protected:
    // Relies on the base URL ending in a slash, since the path is appended without one.
    QUrl endpoint() const { return QUrl(fake.baseUrl() + QStringLiteral("api/paas/v4/chat/completions")); }

    // Members are destroyed in reverse order, so the context that owns the subscriptions goes
    // before the service they talk to.
    FakeService fake;
    QObject context;
};

TEST_F(StreamTest, EventsArriveInOrderThroughTheFake)
{
    // Cut inside a three-byte character and inside an event.
    const std::string all = kStream.toStdString();
    // The character starts at byte 39, so the first chunk is 40 bytes and holds one of its three
    // bytes. The next 30 bytes finish the first event, which ends at byte 54, and stop 16 bytes
    // into the second, just after "choices".
    const size_t inChar = all.find("记") + 1;
    fake.reply("POST", "/api/paas/v4/chat/completions",
               FakeReply::events({all.substr(0, inChar), all.substr(inChar, 30), all.substr(inChar + 30)}));
    std::vector<Json> events;
    int errors = 0;
    QVNetWork::subscribe2(
        &context, endpoint(), {{"Authorization", "tkn"}}, QVNetWork::chatBody("你好"),
        [&](const Json& e) { events.push_back(e); }, [&] { ++errors; });
    ASSERT_TRUE(waitFor([&] { return events.size() == 3; }));
    settle();
    EXPECT_EQ(events, expectedEvents());
    EXPECT_EQ(errors, 0);
    const LoggedRequest r = fake.requests().back();
    EXPECT_EQ(r.header("Authorization"), "tkn");
    const Json body = Json::parse(r.body);
    // Comparing the dumped text pins the key order as well as the values. The prompt appears
    // twice, in the message list and in the top-level "content".
    EXPECT_EQ(
        body.dump(),
        R"({"model":"glm-4-flashx","messages":[{"role":"user","content":"你好"}],"content":"你好","stream":true})");
}

// Two kinds of failure take different paths: a 401 with a JSON body arrives as an ordinary event
// and leaves the error callback alone, while a refused connection calls the error callback and
// gives no event.
TEST_F(StreamTest, ErrorReplyIsDeliveredOnceAndAnUnreachableHostFailsOnce)
{
    fake.reply("POST", "/api/paas/v4/chat/completions",
               FakeReply::json(Json::parse(R"({"error":{"code":"1000","message":"unauthorised"}})"), 401));
    std::vector<Json> events;
    int errors = 0;
    QVNetWork::subscribe2(
        &context, endpoint(), {}, QVNetWork::chatBody("x"), [&](const Json& e) { events.push_back(e); },
        [&] { ++errors; });
    ASSERT_TRUE(waitFor([&] { return !events.empty(); }));
    settle();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["error"]["code"], "1000");
    EXPECT_EQ(errors, 0);

    // A port that was free a moment ago: nothing listens there.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    // The port has to be read before close(), because a server that is not listening reports port
    // 0.
    const quint16 closedPort = probe.serverPort();
    probe.close();
    // Drops the event of the first request so that the final check speaks for the second one only.
    events.clear();
    QVNetWork::subscribe2(
        &context, QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort)), {}, QVNetWork::chatBody("x"),
        [&](const Json& e) { events.push_back(e); }, [&] { ++errors; });
    ASSERT_TRUE(waitFor([&] { return errors > 0; }));
    settle();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(events.empty());
}

// A reply that closes without "[DONE]" counts as failed even though its events were delivered:
// both are kept, then one error follows.
TEST_F(StreamTest, StreamEndingBeforeItsAnswerFailsOnceAfterItsEvents)
{
    fake.reply("POST", "/api/paas/v4/chat/completions",
               FakeReply::events({"data: {\"a\":1}\n\n", "data: {\"a\":2}\n\n"}));
    std::vector<Json> events;
    int errors = 0;
    QVNetWork::subscribe2(
        &context, endpoint(), {}, QVNetWork::chatBody("x"), [&](const Json& e) { events.push_back(e); },
        [&] { ++errors; });
    ASSERT_TRUE(waitFor([&] { return errors > 0; }));
    settle();
    EXPECT_EQ(errors, 1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FALSE(events.back().contains("stop"));
}

TEST_F(StreamTest, ClosingTheOwnerStopsTheStream)
{
    FakeReply slow = FakeReply::events({"data: {\"a\":1}\n\n", "data: {\"a\":2}\n\n", "data: [DONE]\n\n"});
    // The gap leaves time to destroy the owner after the first event while two chunks are still to
    // come.
    slow.chunkGapMs = 200;
    fake.reply("POST", "/api/paas/v4/chat/completions", slow);
    auto owner = std::make_unique<QObject>();
    // Both callbacks raise the same counter, so an event or an error after the owner is gone would
    // break the final count.
    int calls = 0;
    QVNetWork::subscribe2(
        owner.get(), endpoint(), {}, QVNetWork::chatBody("x"), [&](const Json&) { ++calls; }, [&] { ++calls; });
    ASSERT_TRUE(waitFor([&] { return calls == 1; }));
    owner.reset();
    // The fake must see the connection dropped; merely silencing the callbacks would not satisfy
    // this.
    ASSERT_TRUE(waitFor([&] { return fake.cutStreams() == 1; })) << "the stream went on after its owner closed";
    settle();
    EXPECT_EQ(calls, 1);
}

// Without a secret the call returns null, shows one toast, reports one error and sends no request.
// Once the secret is filled in, the same call goes out with a signed header.
TEST_F(StreamTest, MissingCredentialsSendNothing)
{
    RecordingNotices notices;
    ServiceSettings settings;
    settings.aiBaseUrl = fake.baseUrl();
    settings.aiKeyId = QStringLiteral("0123456789abcdef0123456789abcdef");
    int errors = 0;
    // A fixed clock makes the token repeatable, so the header can be compared with one computed
    // afterwards.
    ManualClock clock(1700000000123LL);
    EXPECT_EQ(QVNetWork::chatCompletion(
                  &context, settings.ai(), "x", [](const Json&) {}, [&] { ++errors; }, clock),
              nullptr);
    ASSERT_TRUE(waitFor([&] { return errors == 1; }));
    EXPECT_EQ(notices.toasts.size(), 1);
    EXPECT_EQ(fake.requestCount(), 0u);

    settings.aiSecret = QStringLiteral("AbCdEf0123456789");
    fake.reply("POST", "/api/paas/v4/chat/completions", FakeReply::events({"data: [DONE]\n\n"}));
    bool stopped = false;
    QVNetWork::chatCompletion(
        &context, settings.ai(), "x", [&](const Json& e) { stopped = e.contains("stop"); }, [] {}, clock);
    ASSERT_TRUE(waitFor([&] { return stopped; }));
    // Equal only if chatCompletion signs with the same key, secret, clock and 600000 lifetime as
    // given here.
    EXPECT_EQ(fake.requests().back().header("Authorization"),
              AiToken::makeAiToken(settings.aiKeyId, settings.aiSecret, 600000, clock).toStdString());
}

// With the clock, key and secret fixed, a change in field order, number format or encoding alters
// the text and fails here.
TEST(AiToken, MatchesAPinnedVector)
{
    ManualClock clock(1700000000123LL);
    EXPECT_EQ(AiToken::makeAiToken(QStringLiteral("0123456789abcdef0123456789abcdef"),
                                   QStringLiteral("AbCdEf0123456789"), 600000, clock),
              QStringLiteral("eyJhbGciOiJIUzI1NiIsInNpZ25fdHlwZSI6IlNJR04iLCJ0eXAiOiJKV1QifQ."
                             "eyJhcGlfa2V5IjoiMDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWYiLCJleHAiOjE3MDAwMDA2MDAx"
                             "MjMsInRpbWVzdGFtcCI6MTcwMDAwMDAwMDEyMywiaWF0IjoxNzAwMDAwMDAwfQ."
                             "rqyROb5NWIQaSSmL5Ysz5nBo8fR-xVER2JVN3AAE8X4"));
}

// The first three keys are shorter than SHA-256's 64-byte block; the 131-byte key is longer and
// must be hashed before use, which is a separate branch of the algorithm.
TEST(AiToken, HmacSha256MatchesRfc4231)
{
    const struct
    {
        const char* name;
        QByteArray key;
        QByteArray data;
        const char* mac;
    } cases[] = {
        {"case1", QByteArray(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"case2", "Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"case3", QByteArray(20, '\xaa'), QByteArray(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {"case6LongKey", QByteArray(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AiToken::hmacSha256(c.key, c.data).toHex(), QByteArray(c.mac));
    }
    // Plain Base64 of these two bytes is "+/8="; the URL form swaps "+" and "/" for "-" and "_"
    // and drops the padding.
    EXPECT_EQ(AiToken::base64Url(QByteArray("\xfb\xff", 2)), QByteArray("-_8"));
}

} // namespace
