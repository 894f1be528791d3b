#include "LocalServiceFixture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "SqliteRows.h"
#include "SyncFixture.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/net/DioManager.h"
#include "study/StudySession.h"
#include "sync/SyncSession.h"

#include <QNetworkAccessManager>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// Nothing to choose here: the service's copy is empty at the first sync.
class NoChoiceHost : public SyncHost
{
public:
    void chooseDirection(const QString&, const SyncDirectionFlags&, const QList<SyncDirectionOption>&,
                         std::function<void(std::optional<int>)> answer) override
    {
        ++asked;
        answer(std::nullopt);
    }
    int asked = 0;
};

// The session against the local service in-process: one round trip of real requests, the copy read back.
class SyncSessionLocal : public SyncFixture
{
protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        account = service.signIn("13800138000");
        DioManager::getInstance().setBaseUrl(service.baseUrl());
        AppState::instance().tokenString = QString::fromStdString(account.token);
        deck = addDeck(QStringLiteral("Words"));
        for (int i = 0; i < 5; ++i)
            addCard({.did = deck});
    }

    void TearDown() override
    {
        // Idle keep-alive connections would hold the service's workers until they time out.
        DioManager::getInstance().mainClient().clearConnectionCache();
        DioManager::getInstance().plainClient().clearConnectionCache();
        SyncFixture::TearDown();
    }

    // One sync; returns the checkpoints it passed, and fails the test unless it succeeded within `deadlineMs`.
    QStringList sync(int deadlineMs = 20000)
    {
        SyncSession::Config config;
        config.userId = QString::number(account.userId);
        config.languageCode = QStringLiteral("zh");
        config.documentsFolder = documents;
        config.tempFolder = QDir(homePath()).filePath(QStringLiteral("tmp"));
        config.backupFolder = QDir(homePath()).filePath(QStringLiteral("backup"));
        config.clock = &clock;
        SyncSession session(*db, *owner, preferences(), host, config);
        QStringList passed;
        QString outcome;
        QObject::connect(&session, &SyncSession::checkpoint, [&](const QString& name) { passed << name; });
        QObject::connect(&session, &SyncSession::succeeded, [&] { outcome = QStringLiteral("succeeded"); });
        QObject::connect(&session, &SyncSession::failed,
                         [&](const QString& m) { outcome = QStringLiteral("failed ") + m; });
        QObject::connect(&session, &SyncSession::cloudFull, [&] { outcome = QStringLiteral("cloudFull"); });
        session.start();
        EXPECT_TRUE(waitFor([&] { return !outcome.isEmpty(); }, deadlineMs));
        EXPECT_EQ(outcome, QStringLiteral("succeeded"));
        EXPECT_EQ(host.asked, 0);
        return passed;
    }

    Json local(const char* table)
    {
        return sqliteRows(db->database(), std::string("SELECT * FROM ") + table + " ORDER BY id");
    }

    // The records hold every row of the collection at its present mod, and nothing else.
    void expectRecordsMatchTheCollection()
    {
        for (const auto& [table, shadow] :
             {std::pair{"cards", "card_sync_shadow"}, std::pair{"notes", "note_sync_shadow"}}) {
            SCOPED_TRACE(table);
            EXPECT_EQ(sqliteRows(db->database(), std::string("SELECT id, mod FROM ") + table + " ORDER BY id"),
                      sqliteRows(db->database(), std::string("SELECT id, mod FROM ") + shadow + " ORDER BY id"));
        }
        EXPECT_EQ(sqliteRows(db->database(), "SELECT id FROM revlog ORDER BY id"),
                  sqliteRows(db->database(), "SELECT id FROM revlog_sync_shadow ORDER BY id"));
        const Json decksRecord = store->readCacheFile(SyncCacheKeys::syncDecksCacheKey);
        const Json decksNow = decksDocument();
        EXPECT_EQ(decksRecord.size(), decksNow.size());
        for (const auto& [id, entry] : decksNow.items())
            EXPECT_EQ(decksRecord.value(id, Json()), entry["mod"]) << id;
    }

    LocalServiceFixture service;
    LocalServiceFixture::SignedIn account;
    RecordingNotices notices;
    NoChoiceHost host;
    qint64 deck = 0;
};

TEST_F(SyncSessionLocal, AFirstSyncThenAChangeSetCarryAnAnswerIntoTheCopy)
{
    const QStringList first = sync();
    EXPECT_TRUE(first.contains(QStringLiteral("upload")));
    const QString firstKey = store->lastSessionKey(QString::number(account.userId));
    EXPECT_NE(firstKey, QStringLiteral("0"));
    const ServiceInspector copy = service.inspect();
    EXPECT_EQ(copy.liveRows(account.userId, "cards"), local("cards"));
    EXPECT_EQ(copy.liveRows(account.userId, "notes"), local("notes"));
    expectRecordsMatchTheCollection();

    clock.advance(60000);
    auto model = decks->todayDeckInfoMap(deckEntry(deck));
    ASSERT_TRUE(model.ok());
    StudySession study(*model, {*db, *owner, &preferences(), &clock, [](int) { return 0; }, "2024-05-15"});
    study.start();
    const qint64 answered = study.currentCard().value(QStringLiteral("id")).toLongLong();
    clock.advance(4000);
    study.onTapShowAnswer();
    ASSERT_TRUE(study.answerByNumber(3));
    ASSERT_EQ(db->count(QStringLiteral("revlog")).value(), 1);

    const QStringList second = sync();
    EXPECT_TRUE(second.contains(QStringLiteral("changeSet")));
    EXPECT_FALSE(second.contains(QStringLiteral("upload")));
    EXPECT_NE(store->lastSessionKey(QString::number(account.userId)), firstKey);

    // The service's copy holds the answer: its review-log row and the card as the answer left it.
    EXPECT_EQ(copy.liveRows(account.userId, "revlog"), local("revlog"));
    EXPECT_EQ(copy.liveRows(account.userId, "cards"), local("cards"));
    const Json card = sqliteRows(db->database(), "SELECT reps FROM cards WHERE id = " + std::to_string(answered));
    EXPECT_EQ(card, Json::array({Json::array({1})}));
    expectRecordsMatchTheCollection();
    EXPECT_EQ(preferences().getBool(SyncPrefs::syncStates), false);
}

// Sixteen connections without a token from the application's own address, each sending a byte now and
// then and opened again as soon as the service cuts it, keep the pool of calls without a token full: the
// application's syncs, signed in, are served from their account's share all the same.
TEST_F(SyncSessionLocal, SyncsSucceedWhileSlowConnectionsFromTheSameAddressAreReopened)
{
    const auto connectOne = [port = service.port()] {
        const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(quint16(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(sock, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
            ::close(sock);
            return -1;
        }
        const std::string head = "POST /api/user/sendSms HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                 "Content-Type: application/json\r\nContent-Length: 1000\r\n\r\n";
        ::send(sock, head.data(), head.size(), MSG_NOSIGNAL);
        return sock;
    };
    std::vector<int> slow(16, -1);
    std::atomic<bool> running{true};
    std::atomic<int> reopened{0};
    std::thread feeder([&] {
        while (running) {
            for (int& sock : slow) {
                char answer[4096];
                const ssize_t n = sock < 0 ? 0 : ::recv(sock, answer, sizeof answer, MSG_DONTWAIT);
                const bool ended = sock < 0 || n > 0 || (n == 0) || (errno != EAGAIN && errno != EWOULDBLOCK);
                if (ended) {
                    if (sock >= 0) {
                        ::close(sock);
                        ++reopened;
                    }
                    sock = connectOne();
                } else {
                    ::send(sock, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        for (int sock : slow)
            if (sock >= 0) ::close(sock);
    });

    // Syncs until the slow connections have been cut and opened again at least once, and a few more.
    int syncs = 0;
    for (const auto start = std::chrono::steady_clock::now();
         syncs < 3 || reopened < 16 || std::chrono::steady_clock::now() - start < std::chrono::seconds(4);) {
        SCOPED_TRACE(syncs);
        sync();
        ++syncs;
        if (HasFailure() || std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) break;
        spin(200);
    }
    running = false;
    feeder.join();
    EXPECT_GE(reopened, 16) << "the slow connections were never cut while the syncs ran";
}

// A collection of 20,000 decks, one of them with an HTML description of 1 MiB as shared decks carry: the
// sync's key and check carry every deck, and the sync passes both ways, the whole file up first, then a
// changed description up in the change set with the copy pulled down, each ending in its check.
TEST_F(SyncSessionLocal, ACollectionOfTwentyThousandDecksAndAOneMebibyteDescriptionSyncs)
{
    Json decksNow = decksDocument();
    const Json model = deckEntry(deck);
    const std::string piece = "<div class=\"note\" style=\"color:#333\">\u5171\u4eab\u724c\u7ec4 \\ \"quoted\"</div>\n";
    std::string description;
    while (description.size() < (size_t(1) << 20))
        description += piece;
    for (qint64 i = 0; i < 20000; ++i) {
        Json entry = model;
        const qint64 id = 1800000000000 + i;
        entry["id"] = id;
        entry["name"] = "Shared " + std::to_string(i);
        decksNow[std::to_string(id)] = entry;
    }
    decksNow[std::to_string(deck)]["desc"] = description;
    ASSERT_TRUE(
        db->rawQuery(QStringLiteral("UPDATE col SET decks = ?"), {QString::fromStdString(decksNow.dump())}).ok());
    ASSERT_TRUE(owner->reload().ok());
    // As the key call sends them, the deck list's text inside a string: far over the old 64 KiB.
    ASSERT_GT(Json(decksNow.dump()).dump().size(), size_t(6) << 20);

    // Generous: every side reads the whole deck list more than once.
    const QStringList first = sync(120000);
    EXPECT_TRUE(first.contains(QStringLiteral("upload")));
    Json copied = service.inspect().liveDocuments(account.userId, "decks");
    EXPECT_EQ(copied.size(), decksNow.size());
    EXPECT_EQ(copied[std::to_string(deck)].value("desc", std::string()), description);

    clock.advance(60000);
    decksNow = decksDocument();
    decksNow[std::to_string(deck)]["desc"] = description + "<p>changed</p>";
    decksNow[std::to_string(deck)]["mod"] = decksNow[std::to_string(deck)]["mod"].get<qint64>() + 100;
    ASSERT_TRUE(
        db->rawQuery(QStringLiteral("UPDATE col SET decks = ?"), {QString::fromStdString(decksNow.dump())}).ok());
    ASSERT_TRUE(owner->reload().ok());
    const QStringList second = sync(120000);
    EXPECT_TRUE(second.contains(QStringLiteral("changeSet")));
    copied = service.inspect().liveDocuments(account.userId, "decks");
    EXPECT_EQ(copied.size(), decksNow.size());
    EXPECT_EQ(copied[std::to_string(deck)].value("desc", std::string()), description + "<p>changed</p>");
    EXPECT_EQ(decksDocument().size(), decksNow.size()) << "the pull lost decks";
}

} // namespace
