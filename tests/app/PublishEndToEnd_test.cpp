#include "AppFixture.h"
#include "CardRows.h"
#include "LocalServiceFixture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/net/DioManager.h"
#include "common/net/request.h"
#include "component/Route.h"
#include "page/Mine/QVAuthenWriterWidget.h"
#include "page/home/QVHomeDecksPushWidget.h"
#include "page/resource/QVResourceDeckDetailWidget.h"
#include "page/resource/QVResourceDeckDetailWidgetState.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/DecksService.h"
#include "service/FileService.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QThreadPool>

#include <mutex>

namespace {

using Field = QVAuthenWriterWidgetState::Field;
using SignedIn = LocalServiceFixture::SignedIn;

constexpr int kCards = 300;
constexpr int kMedia = 20;
constexpr int kWorkMs = 60000;

// One account applies to be a creator and publishes a deck through the application's own pages against
// the local service; another account downloads the package and imports it through the store's page.
class PublishEndToEnd : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        DioManager::getInstance().setBaseUrl(service.baseUrl());
        AppState::instance().languageCode = QStringLiteral("zh");
        notices = std::make_unique<RecordingNotices>();
        root = plainRoot();
        service.onCode([this](const std::string& target, const std::string& code) {
            std::lock_guard lock(m_codesMutex);
            m_codes.emplace_back(target, code);
        });
    }

    void TearDown() override
    {
        waitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; });
        notices.reset();
        AppFixture::TearDown();
        DioManager::getInstance().setBaseUrl(QString());
        AppState::instance().tokenString.clear();
        AppState::instance().userIdString.clear();
    }

    void actAs(const SignedIn& who)
    {
        AppState::instance().tokenString = QString::fromStdString(who.token);
        AppState::instance().userIdString = QString::number(who.userId);
    }

    size_t codesSent() const
    {
        std::lock_guard lock(m_codesMutex);
        return m_codes.size();
    }
    std::string newestCode() const
    {
        std::lock_guard lock(m_codesMutex);
        return m_codes.empty() ? std::string() : m_codes.back().second;
    }

    // "Lang" with kCards notes of one card each; the first kMedia notes each show a picture of their own.
    qint64 makeDeck()
    {
        DecksService decks(*app->colRowOwner());
        const Result made = decks.createDecks(QStringLiteral("Lang"), QString());
        EXPECT_TRUE(made.ok());
        const qint64 deckId = made.data()->value(QStringLiteral("id")).toLongLong();
        const QString files = FileService::getUserFilePath().value();
        for (int i = 0; i < kCards; ++i) {
            const qint64 id = 1700000000000LL + i;
            QString front = QStringLiteral("word %1").arg(i);
            if (i < kMedia) {
                const QString picture = QStringLiteral("pic%1.jpg").arg(i);
                QFile file(QDir(files).filePath(picture));
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(QByteArray("jpeg bytes of ") + picture.toUtf8());
                front += QStringLiteral(" <img src=\"%1\">").arg(picture);
            }
            Row note = CardRows::newNoteRow(id, 1000000000000LL, {front, QStringLiteral("meaning %1").arg(i)});
            note["guid"] = QStringLiteral("e2e%1").arg(i);
            EXPECT_TRUE(app->db()->insert("notes", note).ok());
            Row card = CardRows::newCardRow(id + 5000, id, deckId);
            card["due"] = i;
            EXPECT_TRUE(app->db()->insert("cards", card).ok());
        }
        return deckId;
    }

    LocalServiceFixture service;
    std::unique_ptr<RecordingNotices> notices;
    QWidget* root = nullptr;

private:
    mutable std::mutex m_codesMutex;
    std::vector<std::pair<std::string, std::string>> m_codes;
};

TEST_F(PublishEndToEnd, ACreatorPublishesADeckThatAnotherAccountDownloadsAndImportsWhole)
{
    const std::string phone = "13900000001";
    const SignedIn author = service.signIn(phone);
    ASSERT_GT(author.userId, 0);
    actAs(author);

    // The creator application, with the code the service sent for it.
    int submitted = 0;
    auto* apply = new QVAuthenWriterWidget([&submitted] { ++submitted; });
    QPointer<Route> applyRoute = app->routerPush(root, apply);
    apply->field(Field::Name)->setText(QStringLiteral("作者"));
    apply->field(Field::Introduction)->setText(QStringLiteral("词库作者"));
    apply->field(Field::IdentityCard)->setText(QStringLiteral("110101199003070000"));
    apply->field(Field::Phone)->setText(QString::fromStdString(phone));
    apply->field(Field::WorksLink)->setText(QStringLiteral("https://example.org/works"));
    const size_t codesBefore = codesSent();
    apply->codeButton()->click();
    ASSERT_TRUE(waitFor([&] { return codesSent() > codesBefore; }, kWorkMs));
    apply->field(Field::Code)->setText(QString::fromStdString(newestCode()));
    apply->submitButton()->click();
    ASSERT_TRUE(waitFor([&] { return submitted == 1; }, kWorkMs)) << notices->errors.join(',').toStdString();
    EXPECT_TRUE(notices->toasts.contains(QStringLiteral("提交成功，请等待审核")));
    settle();
    EXPECT_TRUE(!applyRoute || !applyRoute->isOpen());

    // The publish page, from the deck's model as the home list hands it over.
    const qint64 deckId = makeDeck();
    DecksModel model;
    model.deckMap = Json{{"id", deckId}, {"name", "Lang"}};
    model.subIdsStr = QString::number(deckId);
    auto* page = new QVHomeDecksPushWidget(model);
    QPointer<Route> pageRoute = app->routerPush(root, page);
    ASSERT_TRUE(waitFor([&] { return page->state().chosenLabel().has_value(); }, kWorkMs));
    page->nameField()->setText(QStringLiteral("Lang words"));
    page->introductionField()->setText(QStringLiteral("three hundred cards"));
    page->publishButton()->click();
    ASSERT_TRUE(waitFor([&] { return notices->successes.contains(QStringLiteral("发布成功，请等待审核")); }, kWorkMs))
        << notices->errors.join(',').toStdString();
    EXPECT_EQ(page->state().cardCount(), kCards);

    const Json rows = service.inspect().select("SELECT id, author_id, title, card_num FROM store_resources");
    ASSERT_EQ(rows.size(), 1u) << rows.dump();
    EXPECT_EQ(rows[0]["author_id"], author.userId);
    EXPECT_EQ(rows[0]["title"], "Lang words");
    EXPECT_EQ(rows[0]["card_num"], kCards) << "the service counts the cards itself";
    const qint64 resourceId = rows[0]["id"].get<qint64>();

    // Another account downloads the package as the store's detail page does.
    const SignedIn reader = service.signIn("reader@example.org");
    ASSERT_GT(reader.userId, 0);
    actAs(reader);
    const QString package = QDir(homePath()).filePath(QStringLiteral("downloaded.apkg"));
    bool downloaded = false;
    QString failure;
    request::download(
        app.get(), QUrl(service.baseUrl() + QStringLiteral("store/packages/%1.apkg").arg(resourceId)), package,
        [](double) {}, [&] { downloaded = true; }, [&] { failure = QStringLiteral("download failed"); });
    ASSERT_TRUE(waitFor([&] { return downloaded || !failure.isEmpty(); }, kWorkMs));
    ASSERT_TRUE(downloaded) << failure.toStdString();

    // The independent reader and the import agree with the exporter.
    QProcess script;
    script.start(QStringLiteral(MORVANE_PYTHON),
                 {QStringLiteral(MORVANE_SOURCE_DIR "/tests/scripts/read_apkg.py"), package});
    ASSERT_TRUE(script.waitForFinished(kWorkMs));
    const Json verdict = parseJson(script.readAllStandardOutput());
    ASSERT_EQ(script.exitCode(), 0) << verdict.dump();
    EXPECT_EQ(verdict["counts"]["notes"], kCards);
    EXPECT_EQ(verdict["counts"]["cards"], kCards);
    EXPECT_EQ(verdict["media"]["map"].size(), size_t(kMedia)) << verdict["media"].dump();

    // The reader's own device imports it through the store's detail page. This home made the deck, so its
    // notes go first: the import must bring every one of them back.
    ASSERT_TRUE(
        app->db()
            ->execute(QStringLiteral("DELETE FROM cards WHERE nid IN (SELECT id FROM notes WHERE guid LIKE 'e2e%')"))
            .ok());
    ASSERT_TRUE(app->db()->execute(QStringLiteral("DELETE FROM notes WHERE guid LIKE 'e2e%'")).ok());
    auto* detail = new QVResourceDeckDetailWidget(int(resourceId));
    app->routerPush(root, detail);
    ASSERT_TRUE(waitFor([&] { return detail->state()->deckInfo().is_object(); }, kWorkMs));
    detail->bottomButton()->click();
    ASSERT_TRUE(waitFor(
        [&] {
            timers.fire(1000);
            timers.fire(2000);
            return notices->successes.contains(QStringLiteral("导入成功，请到首页刷新查看"));
        },
        kWorkMs))
        << notices->errors.join(',').toStdString();
    EXPECT_EQ(app->db()->count(QStringLiteral("notes"), {.where = QStringLiteral("guid LIKE 'e2e%'")}).value(), kCards);
    EXPECT_EQ(app->db()
                  ->count(QStringLiteral("cards"),
                          {.where = QStringLiteral("nid IN (SELECT id FROM notes WHERE guid LIKE 'e2e%')")})
                  .value(),
              kCards);
    ASSERT_TRUE(waitFor([&] { return service.inspect().count("store_import_records") == 1; }, kWorkMs))
        << "the import is recorded once";
}

} // namespace
