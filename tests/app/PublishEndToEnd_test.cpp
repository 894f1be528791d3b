/*
 * Plays whole publish-and-import journeys against a service on the local machine, then checks the
 * service's tables, the downloaded package and the local collection. The first test publishes a
 * deck through the application's pages; the second publishes through service calls and sends a
 * reader through the store's pages. A single application object stands for both accounts: actAs
 * changes who is signed in, while the local collection stays, so rows left by the author count in
 * later checks. Replies, exports and imports arrive asynchronously, so steps that depend on them
 * wait with waitFor before reading results.
 */
#include "../server/StoreTestUtil.h"
#include "CardRows.h"
#include "LocalServiceAppFixture.h"
#include "PackageWriter.h"
#include "QtPrinters.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/net/request.h"
#include "component/Route.h"
#include "page/Mine/QVAuthenWriterWidget.h"
#include "page/home/QVHomeDecksPushWidget.h"
#include "page/resource/QVMineResourceListPage.h"
#include "page/resource/QVMineResourceListState.h"
#include "page/resource/QVResourceDeckDetailWidget.h"
#include "page/resource/QVResourceDeckDetailWidgetState.h"
#include "page/resource/QVResourceWidget.h"
#include "page/resource/QVResourceWidgetState.h"
#include "page/resource/ResourceListView.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/DecksService.h"
#include "service/FileService.h"
#include "service/Preferences.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <mutex>

namespace {

using Field = QVAuthenWriterWidgetState::Field;

// Keep this even. publishThroughTheService builds kCards / 2 notes but declares kCards cards,
// which relies on two cards to a sample note: 150 notes give 300 cards.
constexpr int kCards = 300;
// Must not exceed kCards, because makeDeck writes a picture only for note indexes below this
// number, and the package check expects exactly this many media entries.
constexpr int kMedia = 20;
// An upper limit in milliseconds, not a delay: a wait ends as soon as its condition holds, and
// only a failing run uses the whole minute.
constexpr int kWorkMs = 60000;

// One account applies to be a creator and publishes a deck through the application's own pages against
// the local service; another account downloads the package and imports it through the store's page.
class PublishEndToEnd : public LocalServiceAppFixture
{
protected:
    void SetUp() override
    {
        LocalServiceAppFixture::SetUp();
        // Registered before a test body runs, so no code sent during a test is missed. The lock
        // allows the callback to append from a thread other than the one that reads.
        service.onCode([this](const std::string& target, const std::string& code) {
            std::lock_guard lock(m_codesMutex);
            m_codes.emplace_back(target, code);
        });
    }

    // Read this before asking for a code and wait until it grows. It counts codes for all targets
    // together.
    size_t codesSent() const
    {
        std::lock_guard lock(m_codesMutex);
        return m_codes.size();
    }
    // Returns a copy, which stays valid after the lock is released, or an empty string when
    // nothing has been sent. The target is not compared, so read it before another request adds a
    // newer code.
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
            // Note ids run from 1700000000000 to 1700000000299. Card ids add 5000, so note 0 gets
            // card 1700000005000, and neither table sees a duplicate.
            const qint64 id = 1700000000000LL + i;
            QString front = QStringLiteral("word %1").arg(i);
            if (i < kMedia) {
                const QString picture = QStringLiteral("pic%1.jpg").arg(i);
                QFile file(QDir(files).filePath(picture));
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                // The bytes include the file's own name, so the 20 pictures differ in content as
                // well as in name, and the package can be expected to list 20 of them.
                file.write(QByteArray("jpeg bytes of ") + picture.toUtf8());
                // The tag holds the bare file name, which matches the file just written to the
                // user folder; this is what ties the note to its picture.
                front += QStringLiteral(" <img src=\"%1\">").arg(picture);
            }
            Row note = CardRows::newNoteRow(id, 1000000000000LL, {front, QStringLiteral("meaning %1").arg(i)});
            // The e2e prefix marks the rows of this test. The later DELETE and count statements
            // select by guid LIKE 'e2e%', so the prefix here and there must change together.
            note["guid"] = QStringLiteral("e2e%1").arg(i);
            EXPECT_TRUE(app->db()->insert("notes", note).ok());
            Row card = CardRows::newCardRow(id + 5000, id, deckId);
            card["due"] = i;
            EXPECT_TRUE(app->db()->insert("cards", card).ok());
        }
        return deckId;
    }

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex m_codesMutex;
    // Target and code pairs in the order they were sent; read or change them only under
    // m_codesMutex.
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
    // A closed route may be deleted. QPointer then turns null, which is why the check after
    // submitting accepts either a null pointer or a route that is no longer open.
    QPointer<Route> applyRoute = app->routerPush(root, apply);
    apply->field(Field::Name)->setText(QStringLiteral("作者"));
    apply->field(Field::Introduction)->setText(QStringLiteral("词库作者"));
    apply->field(Field::IdentityCard)->setText(QStringLiteral("110101199003070000"));
    apply->field(Field::Phone)->setText(QString::fromStdString(phone));
    apply->field(Field::WorksLink)->setText(QStringLiteral("https://example.org/works"));
    // Earlier steps may have left codes in the list. Counting first and waiting for growth makes
    // sure newestCode returns the one this click caused, not an old one.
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
    // The list of deck ids holds just the deck itself, since it has no subdecks.
    model.subIdsStr = QString::number(deckId);
    auto* page = new QVHomeDecksPushWidget(model);
    QPointer<Route> pageRoute = app->routerPush(root, page);
    // The label is the last link of the loading chain: the stages arrive, the default stage is
    // chosen, then its labels are fetched. Once a label is chosen, the form has its stage too.
    ASSERT_TRUE(waitFor([&] { return page->state().chosenLabel().has_value(); }, kWorkMs));
    page->nameField()->setText(QStringLiteral("Lang words"));
    page->introductionField()->setText(QStringLiteral("three hundred cards"));
    page->publishButton()->click();
    ASSERT_TRUE(waitFor([&] { return notices->successes.contains(QStringLiteral("发布成功，请等待审核")); }, kWorkMs))
        << notices->errors.join(',').toStdString();
    EXPECT_EQ(page->state().cardCount(), kCards);

    // There is no WHERE clause, so a single row shows both that the publish was stored and that it
    // was stored once.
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
    // The callbacks write to locals of this test. Both outcomes set something the wait looks at,
    // so a failed download ends the wait at once instead of using up the full minute.
    request::download(
        app.get(), QUrl(service.baseUrl() + QStringLiteral("store/packages/%1.apkg").arg(resourceId)), package,
        [](double) {}, [&] { downloaded = true; }, [&] { failure = QStringLiteral("download failed"); });
    ASSERT_TRUE(waitFor([&] { return downloaded || !failure.isEmpty(); }, kWorkMs));
    ASSERT_TRUE(downloaded) << failure.toStdString();

    // The independent reader and the import agree with the exporter.
    QProcess script;
    // Both macros must expand to string literals, because QStringLiteral needs one and the
    // script's path is joined to MORVANE_SOURCE_DIR by literal concatenation at compile time.
    script.start(QStringLiteral(MORVANE_PYTHON),
                 {QStringLiteral(MORVANE_SOURCE_DIR "/tests/scripts/read_apkg.py"), package});
    ASSERT_TRUE(script.waitForFinished(kWorkMs));
    // Parsed before the exit code is checked, so that a failing script's own report can be printed
    // with the assertion.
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
    // The deck information becomes a JSON object once the detail reply is in; the button is not
    // pressed before that.
    ASSERT_TRUE(waitFor([&] { return detail->state()->deckInfo().is_object(); }, kWorkMs));
    detail->bottomButton()->click();
    ASSERT_TRUE(waitFor(
        [&] {
            // The condition also drives the page forward. The moment at which a delayed step is
            // armed is not known here, so both the 1000 and the 2000 timers are fired on every
            // poll.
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
    // The success notice does not show that the service has stored its record yet, so the table is
    // polled as well.
    ASSERT_TRUE(waitFor([&] { return service.inspect().count("store_import_records") == 1; }, kWorkMs))
        << "the import is recorded once";
}

// The store from both sides on the local service: a creator publishes through the service's calls, and a
// reader on a fresh collection finds, downloads, imports and keeps the deck through the store's pages.
class StoreEndToEnd : public PublishEndToEnd
{
protected:
    // A package of kCards cards, all in "Lang", published by `author` as `title` at `price` with the
    // store's first cover; its resource id.
    int64_t publishThroughTheService(const SignedIn& author, const std::string& title, const std::string& price)
    {
        PackageWriter::Collection lang = PackageWriter::sampleCollection({.notes = kCards / 2, .media = 0});
        // Only deck 1 and the Lang deck are kept, keyed by their ids as text. The other sample
        // decks drop out, so the loop below must move every card to Lang or some could point at a
        // deck the package lacks.
        Json decks = Json::object();
        decks["1"] = lang.decks["1"];
        decks[std::to_string(PackageWriter::kSampleDeckLang)] =
            lang.decks[std::to_string(PackageWriter::kSampleDeckLang)];
        lang.decks = decks;
        for (auto& card : lang.cards)
            card.did = PackageWriter::kSampleDeckLang;
        m_cover = StoreTest::coverAt(service.port(), 0);
        // Zero is the failure value throughout: callers assert that the id is greater than 0, so a
        // missing cover or a refused publish stops the test there.
        if (m_cover.empty()) return 0;
        Json body = StoreTest::publishBody(
            StoreTest::uploadPackage(service.port(), author.token, StoreTest::packageBytes(lang)), title);
        // Overwrites keys of the same name in the prepared body, so it has to follow publishBody.
        body.update(Json{{"cover_img", m_cover}, {"price", price}, {"card_num", kCards}});
        const ServiceAnswer published = StoreTest::publish(service.port(), author.token, body);
        EXPECT_EQ(published.code(), 1) << published.body.dump();
        return published.code() == 1 ? published.data()["resource_id"].get<int64_t>() : 0;
    }

    // Returns the first entry whose title matches exactly, or nullopt. An entry without a title
    // compares as an empty string, but a matching one must carry resource_id.
    static std::optional<int64_t> listedId(const Json& entries, const std::string& title)
    {
        for (const Json& entry : entries)
            if (entry.value("title", std::string()) == title) return entry["resource_id"].get<int64_t>();
        return std::nullopt;
    }

    // The collection's deck of that name, or 0. The import writes on a connection of its own, so the
    // owner reads the collection row again first.
    qint64 deckNamed(const QString& name) const
    {
        EXPECT_TRUE(app->colRowOwner()->reload().ok());
        const auto decks = app->colRowOwner()->cachedDocument(QStringLiteral("decks"));
        if (!decks) return 0;
        // The document is keyed by something other than the name, so the entries are searched one
        // by one; entries that are not objects are skipped.
        for (const auto& [key, entry] : (*decks)->items())
            if (entry.is_object() && entry.value("name", std::string()) == name.toStdString())
                return entry.value("id", qint64(0));
        return 0;
    }

    // Kept from publishing so that the test can compare it with the cover stored for the imported
    // deck. Both publishes take cover 0, so the second call does not change what is expected.
    std::string m_cover;
};

TEST_F(StoreEndToEnd, AReaderFindsDownloadsImportsAndKeepsACreatorsDeckAndCannotFetchAPricedOne)
{
    const SignedIn author = StoreTest::creator(service, "13900000002");
    ASSERT_GT(author.userId, 0);
    // Both packages hold the same cards in a deck called Lang. Only title and price differ, so the
    // listings are told apart by title.
    const int64_t free = publishThroughTheService(author, "Lang words", "0");
    const int64_t priced = publishThroughTheService(author, "Grammar drills", "12.50");
    ASSERT_GT(free, 0);
    ASSERT_GT(priced, 0);

    const SignedIn reader = service.signIn("reader@example.org");
    actAs(reader);
    ASSERT_EQ(deckNamed(QStringLiteral("Lang")), 0) << "a fresh collection";
    // A baseline rather than an assumed zero, so that cards already in the collection do not upset
    // the total after the import.
    const qint64 cardsBefore = app->db()->count(QStringLiteral("cards")).value();

    // "热门", the store's first stage, lists both; a title search finds the one.
    auto* tab = new QVResourceWidget;
    app->routerPush(root, tab);
    // Both parts are needed: the rows must be built and no request may be outstanding, so that the
    // entries read next belong to a finished reply.
    ASSERT_TRUE(waitFor([&] { return tab->list()->rows().size() == 2 && !tab->state()->pager().pending(); }, kWorkMs));
    ASSERT_FALSE(tab->stageTabs().isEmpty());
    EXPECT_EQ(tab->stageTabs()[0]->text(), QStringLiteral("热门"));
    EXPECT_EQ(listedId(tab->state()->pager().entries(), "Lang words"), free);
    EXPECT_EQ(listedId(tab->state()->pager().entries(), "Grammar drills"), priced);
    tab->searchField()->setText(QStringLiteral("Lang words"));
    // setText does not emit returnPressed, so the signal that starts the search is raised by hand.
    Q_EMIT tab->searchField()->returnPressed();
    ASSERT_TRUE(waitFor([&] { return tab->list()->rows().size() == 1 && !tab->state()->pager().pending(); }, kWorkMs));
    ASSERT_EQ(listedId(tab->state()->pager().entries(), "Lang words"), free);

    // Its detail page, from the row: the favourite, then the download and import.
    QTest::mouseClick(tab->list()->rows()[0], Qt::LeftButton);
    settle();
    auto* detail = qobject_cast<QVResourceDeckDetailWidget*>(routes().top()->content());
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(waitFor([&] { return detail->state()->deckInfo().is_object(); }, kWorkMs));
    EXPECT_EQ(detail->state()->resourceId(), free);
    EXPECT_EQ(detail->bottomButton()->text(), QStringLiteral("下载"));
    detail->collectButton()->click();
    ASSERT_TRUE(waitFor([&] { return detail->state()->isCollect(); }, kWorkMs));
    detail->bottomButton()->click();
    ASSERT_TRUE(waitFor(
        [&] {
            timers.fire(1000);
            timers.fire(2000);
            return notices->successes.contains(QStringLiteral("导入成功，请到首页刷新查看"));
        },
        kWorkMs))
        << notices->errors.join(',').toStdString();

    // Found by name, since the deck's id in this collection need not be the one in the package.
    const qint64 lang = deckNamed(QStringLiteral("Lang"));
    ASSERT_NE(lang, 0);
    EXPECT_EQ(app->db()->count(QStringLiteral("cards"), {.where = QStringLiteral("did = %1").arg(lang)}).value(),
              kCards);
    // Read with the count above: 300 cards in Lang and a total grown by 300 leave no room for
    // cards that landed in another deck.
    EXPECT_EQ(app->db()->count(QStringLiteral("cards")).value(), cardsBefore + kCards);
    // The preference is a JSON object keyed by deck id as text; the import is expected to have put
    // the store's cover in the deck's entry.
    const Json deckSet = parseJson(app->sp()->getString(QStringLiteral("deckSet")).value_or(QString()).toUtf8());
    EXPECT_EQ(deckSet.value(std::to_string(lang), Json::object()).value("cover", Json()), Json(m_cover))
        << deckSet.dump();
    ASSERT_TRUE(waitFor([&] { return detail->state()->deckInfo().value("study_num", Json()) == Json(1); }, kWorkMs))
        << "the page reads its figures again after the import: " << detail->state()->deckInfo().dump();

    auto* favourites = new QVMineResourceCollectionWidget;
    app->routerPush(root, favourites);
    // One row, although two decks are published: the list depends on the favourite set earlier on
    // the detail page.
    ASSERT_TRUE(waitFor([&] { return favourites->list()->rows().size() == 1; }, kWorkMs));
    EXPECT_EQ(listedId(favourites->state()->pager().entries(), "Lang words"), free);

    // The priced deck: the buy notice, and its package is refused to the reader.
    auto* paid = new QVResourceDeckDetailWidget(int(priced));
    app->routerPush(root, paid);
    ASSERT_TRUE(waitFor([&] { return paid->state()->deckInfo().is_object(); }, kWorkMs));
    EXPECT_EQ(paid->bottomButton()->text(), QStringLiteral("¥ 12.50购买"));
    // Emptied so that the comparison below can demand exactly one toast. It follows the click
    // without a wait, so the notice must appear within the click itself.
    notices->toasts.clear();
    paid->bottomButton()->click();
    EXPECT_EQ(notices->toasts, QStringList{paid->state()->buyNotice()});
    EXPECT_TRUE(paid->state()->buyNotice().contains(QStringLiteral("127.0.0.1")));
    EXPECT_FALSE(paid->state()->downloading());
    const std::string address = StoreTest::packageAddress(service.port(), priced);
    // The address is the same in both fetches and only the token differs, so the refusal depends
    // on who asks, not on the button the page shows.
    EXPECT_EQ(fetch(address, reader.token).first, 403);
    EXPECT_EQ(fetch(address, author.token).first, 200) << "its author may";
}

} // namespace
