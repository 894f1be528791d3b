/*
 * Follows a card package from upload to publication and download, and checks what is refused on
 * the way. A creator uploads bytes, gets an address back and names it in the publish request; the
 * service then reads the package itself, stores its own figures and uses up the upload. Results
 * are checked from three sides: the HTTP answer, the database rows through service.inspect() and
 * the folders under dataDir(). A table of refusals runs one test body over many bad requests, and
 * further tests cover quota, cancellation and two creators publishing at once.
 */
#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"
#include "StorePublish.h"
#include "StoreTestUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <thread>

using namespace StoreTest;

namespace {

using SignedIn = LocalServiceFixture::SignedIn;

// The folder may not exist yet, which counts as empty. The existence test has to come first, since
// is_empty throws on a missing path.
bool noPackages(const LocalServiceFixture& service)
{
    const std::string folder = service.dataDir() + "/store/packages";
    return !std::filesystem::exists(folder) || std::filesystem::is_empty(folder);
}

TEST(ServiceStorePublish, ACreatorsPackageIsListedWithTheServicesOwnFiguresAndDownloadsWhole)
{
    LocalServiceFixture service;
    const SignedIn me = creator(service);
    const std::string bytes = packageBytes(langCollection());
    const std::string link = uploadPackage(service.port(), me.token, bytes);
    Json body = publishBody(link, "Languages");
    body["card_num"] = 99; // the client's count is not taken
    body["file_size"] = "1G";
    // One label is sent as text and one as a number. Both forms are accepted, and both are stored
    // as integers, as the label rows below show.
    body["label_id"] = Json::array({"101", 103});
    body["cover_img"] = service.baseUrl().toStdString() + "store/covers/2.png";
    const ServiceAnswer published = publish(service.port(), me.token, body);
    ASSERT_EQ(published.code(), 1) << published.body.dump();
    const int64_t id = published.data()["resource_id"].get<int64_t>();

    // Reads the row straight from the database, so the stored values are compared before any
    // formatting for a page.
    const Json rows = service.inspect().select("SELECT author_id, title, introduce, cover_img, price, stage_id, "
                                               "card_num, file_size, package_bytes, catalogue, "
                                               "withdrawn FROM store_resources");
    ASSERT_EQ(rows.size(), 1u);
    const Json& row = rows[0];
    EXPECT_EQ(row["author_id"], me.userId);
    EXPECT_EQ(row["title"], "Languages");
    EXPECT_EQ(row["introduce"], "<p>Words</p>");
    EXPECT_EQ(row["cover_img"], body["cover_img"]);
    EXPECT_EQ(row["price"], 0);
    EXPECT_EQ(row["stage_id"], 1);
    EXPECT_EQ(row["card_num"], 12);
    EXPECT_EQ(row["package_bytes"], bytes.size());
    // The size text is worked out from the bytes that arrived, with the same function the service
    // code offers, so the "1G" in the request must not show up here.
    EXPECT_EQ(row["file_size"], StorePublish::sizeText(int64_t(bytes.size())));
    EXPECT_EQ(row["withdrawn"], 0);
    // "Lang" is a prefix of every other deck, so it is the root; the empty "Default" is left out.
    const Json catalogue = Json::parse(row["catalogue"].get<std::string>());
    // A deck's number includes the decks below it. The root's 12 is more than the 4 and 6 of its
    // children, so it is not just their sum.
    const Json expected{{"name", "Lang"},
                        {"number", 12},
                        {"children",
                         {{{"name", "A"}, {"number", 4}, {"children", Json::array()}},
                          {{"name", "B"}, {"number", 6}, {"children", Json::array()}}}}};
    EXPECT_EQ(catalogue, expected) << catalogue.dump();
    EXPECT_EQ(service.inspect().select("SELECT label_id FROM store_resource_labels ORDER BY label_id"),
              Json::parse(R"([{"label_id":101},{"label_id":103}])"));

    // The upload was consumed: its address is gone, and the package downloads byte for byte.
    EXPECT_EQ(fetch(link).first, 404);
    // Once published, the bytes no longer count among the account's uploaded files; they belong to
    // the resource and are reached through its own address.
    EXPECT_EQ(service.inspect().fileCount(me.userId), 0);
    const auto [status, downloaded] = fetch(packageAddress(service.port(), id), me.token);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(downloaded == bytes) << downloaded.size() << " bytes, uploaded " << bytes.size();
    // A free resource is anyone's with a token, and nobody's without one.
    const SignedIn reader = service.signIn(kEmail);
    EXPECT_EQ(fetch(packageAddress(service.port(), id), reader.token).first, 200);
    EXPECT_EQ(fetch(packageAddress(service.port(), id), "").first, 403);
    // The next id has no resource, and the answer is 404 even for a creator, which keeps "does not
    // exist" apart from the 403 of "not allowed".
    EXPECT_EQ(fetch(packageAddress(service.port(), id + 1), me.token).first, 404);
}

TEST(ServiceStorePublish, APricedPackageIsOnlyItsAuthorsToDownload)
{
    LocalServiceFixture service;
    const SignedIn me = creator(service);
    const SignedIn reader = service.signIn(kEmail);
    const std::string bytes = packageBytes(langCollection());
    Json body = publishBody(uploadPackage(service.port(), me.token, bytes));
    body["price"] = "12.50";
    const ServiceAnswer published = publish(service.port(), me.token, body);
    ASSERT_EQ(published.code(), 1) << published.body.dump();
    // Prices are stored as whole hundredths, so "12.50" becomes 1250 and no rounding of fractions
    // comes into it.
    EXPECT_EQ(service.inspect().select("SELECT price FROM store_resources")[0]["price"], 1250);
    const std::string address = packageAddress(service.port(), published.data()["resource_id"].get<int64_t>());

    // The empty token is written as std::string() because all the pairs in the list must have one
    // type; a plain "" would give a different pair and the loop would not compile.
    for (const auto& [who, token] : {std::pair{"another account", reader.token}, std::pair{"no token", std::string()},
                                     std::pair{"an unknown token", std::string(64, 'a')}}) {
        SCOPED_TRACE(who);
        const auto [status, got] = fetch(address, token);
        EXPECT_EQ(status, 403);
        // The refusal must not carry any part of the package in its body.
        EXPECT_TRUE(got.empty());
    }
    const auto [status, got] = fetch(address, me.token);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(got == bytes);
}

TEST(ServiceStorePublish, FreePricesInAnyFormAreFree)
{
    LocalServiceFixture service;
    const SignedIn me = creator(service);
    const std::string bytes = packageBytes(langCollection());
    // Text and number forms of zero are all stored as 0. Each round needs a fresh upload, since a
    // publish uses up the one it names, but the same bytes may be published again.
    for (const Json& price : {Json("0"), Json("0.0"), Json("0.00"), Json(0)}) {
        SCOPED_TRACE(price.dump());
        Json body = publishBody(uploadPackage(service.port(), me.token, bytes));
        body["price"] = price;
        EXPECT_EQ(publish(service.port(), me.token, body).code(), 1);
    }
    EXPECT_EQ(service.inspect().select("SELECT COUNT(*) AS n FROM store_resources WHERE price=0")[0]["n"], 4);
}

// What a table row may use to spoil a request. It holds the service by reference, so it must not
// outlive the service created in the test body.
struct PublishContext
{
    LocalServiceFixture& service;
    SignedIn me;
    SignedIn other;
    std::string upload; // the address of the upload the body names
    std::string base() const { return service.baseUrl().toStdString(); }
};

// One row of the refusal table. The package is a function so that its bytes are built when the
// case runs and not when the table is set up, which matters for the rows with tens of megabytes.
// The change is applied to a body that would otherwise be accepted, so the code and text can be
// put down to that one difference.
struct RefusalCase
{
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    // The bytes the creator uploads.
    std::function<std::string()> package;
    std::function<void(PublishContext&, Json& body)> change;
    int code;
    const char* info; // the reply's text starts with it
    bool byOther = false;
    // The publish named no upload of the caller's own, so the creator's upload stays.
    bool uploadKept = false;
};

// googletest finds this by the argument's type and uses it when it prints a parameter. Without it,
// a row would be shown as raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string langPackage()
{
    return packageBytes(langCollection());
}

// Builds a package that is complete apart from one extra entry, so a refusal can be put down to
// that entry. The contents end at the first zero byte, because they are passed as a C string.
std::string withEntry(const char* name, const char* bytes)
{
    auto entries = PackageWriter::packageEntries(PackageWriter::Generation::Legacy2, langCollection(), {});
    entries->emplace_back(QString::fromUtf8(name), QByteArray(bytes));
    return bytesOf(*entries);
}

// For rows whose package is itself the problem and whose request stays as it is.
void noChange(PublishContext&, Json&) {}

// Returns a change that sets one field. Key and value are captured by copy, because the returned
// function runs long after this call has ended.
auto withField(const char* key, Json value)
{
    return [key, value](PublishContext&, Json& body) { body[key] = value; };
}

// Carries the parameter and nothing else; the service is created in the test body, so every row
// starts with an empty store.
class ServiceStorePublishRefusal : public testing::TestWithParam<RefusalCase>
{
};

// A refused publish lists nothing and takes the upload it named with it, leaving nothing of it in the
// service's folders.
TEST_P(ServiceStorePublishRefusal, ListsNothingAndRemovesTheUploadItNamed)
{
    const RefusalCase& c = GetParam();
    LocalServiceFixture service;
    // The first account is made a creator and the second is just signed in, which is what the
    // notACreator row relies on. The upload address is filled in below, once there is a token to
    // upload with.
    PublishContext context{service, creator(service), service.signIn(kEmail), {}};
    const std::string bytes = c.package();
    context.upload = uploadPackage(service.port(), context.me.token, bytes);
    Json body = publishBody(context.upload);
    // Must run after the valid body is built, because a change overwrites fields of it, link_url
    // included.
    c.change(context, body);

    const ServiceAnswer answer = publish(service.port(), c.byOther ? context.other.token : context.me.token, body);
    EXPECT_EQ(answer.code(), c.code) << answer.body.dump();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It lets a row give the stable beginning, such as "定价", and leave out the details that
    // follow.
    EXPECT_EQ(answer.info().rfind(c.info, 0), 0u) << answer.info();
    EXPECT_EQ(service.inspect().count("store_resources"), 0);
    EXPECT_TRUE(noPackages(service));
    // When the request named something else, the creator's upload must still be served with the
    // same bytes. Otherwise its address is gone and no file row is left; that count is not checked
    // in the first case, where uploads remain.
    if (c.uploadKept) {
        EXPECT_EQ(fetch(context.upload), std::make_pair(200, bytes));
    } else {
        EXPECT_EQ(fetch(context.upload).first, 404);
        EXPECT_EQ(service.inspect().count("files"), 0);
    }
    EXPECT_EQ(fetch(packageAddress(service.port(), 1), context.me.token).first, 404);
    // Folders may stay, but a regular file would be a leftover of the unpacking or the upload. The
    // iterator throws if tmp does not exist, so the service must have created it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(service.dataDir() + "/tmp"))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path() << " stayed";
}

// The rows come in three groups: requests naming an address that is not the caller's own package
// upload, which keep the creator's upload; packages that can't be accepted; and single fields out
// of range. The last two groups leave uploadKept false.
const RefusalCase kRefusals[] = {
    {"notACreator", langPackage,
     [](PublishContext& c, Json& body) {
         // The caller names a package it uploaded itself, so the address is valid for it and the
         // refusal can only be about the account not being a creator.
         body["link_url"] = uploadPackage(c.service.port(), c.other.token, langPackage());
     },
     403, "您还不是认证卡片作者", true, true},
    {"anotherAccountsUpload", langPackage,
     [](PublishContext& c, Json& body) {
         // The same kind of upload as above, but now sent by the creator. It exists and is a good
         // package, and is still refused because it belongs to someone else.
         body["link_url"] = uploadPackage(c.service.port(), c.other.token, langPackage());
     },
     400, "资源文件无效", false, true},
    {"anAddressNeverIssued", langPackage,
     [](PublishContext& c, Json& body) { body["link_url"] = c.base() + "files/0123456789abcdef0123456789abcdef.apkg"; },
     400, "资源文件无效", false, true},
    {"parentFolderInTheAddress", langPackage,
     [](PublishContext& c, Json& body) { body["link_url"] = c.base() + "files/../service.db"; }, 400, "资源文件无效",
     false, true},
    {"anUploadOfPictures", langPackage,
     [](PublishContext& c, Json& body) {
         // The address was issued by the service to this very account, but for a picture, so
         // owning the upload is not enough.
         body["link_url"] = uploadFile(c.service.port(), c.me.token, "a.png", pngBytes(), "1").data()["filePath"];
     },
     400, "资源文件无效", false, true},
    {"zipSlipEntry", [] { return withEntry("../evil", "x"); }, noChange, 400, "资源包无法读取："},
    // 64 MiB of media that deflate to a few hundred KB: a bomb, however valid the rest.
    {"compressionBomb",
     [] {
         return packageBytes(langCollection(), {{"big.png", QByteArray(64 << 20, '\0')}});
     },
     noChange, 400, "资源包无法读取："},
    // Entries of exactly 1 MiB of zeros: each passes the entry's ratio cap, together they inflate the
    // package past 64 MiB and a thousandfold.
    {"manyMebibyteEntries",
     [] {
         // Seventy entries of 1 MiB make 70 MiB, over the 64 MiB total, though no single entry
         // stands out. The number in the name keeps the entries distinct.
         std::vector<std::pair<QString, QByteArray>> media;
         for (int i = 0; i < 70; ++i)
             media.emplace_back(QStringLiteral("zeros%1.png").arg(i), QByteArray(1 << 20, '\0'));
         return packageBytes(langCollection(), media);
     },
     noChange, 400, "资源包无法读取："},
    {"newestFormat", [] { return bytesOf(*PackageWriter::newestStandInEntries(langCollection())); }, noChange, 400,
     "资源包无法读取：此文件为新版Anki格式"},
    {"notAZip", [] { return std::string("just some text"); }, noChange, 400, "资源包无法读取：无法解压文件"},
    {"noColRow",
     [] {
         // Everything but the col row is present, and the package is still reported as unreadable.
         auto collection = langCollection();
         collection.withColRow = false;
         return packageBytes(collection);
     },
     noChange, 400, "资源包无法读取："},
    {"noCards",
     [] {
         // The collection can be read here, so the text names the missing cards instead of an
         // unreadable package.
         auto collection = langCollection();
         collection.cards.clear();
         return packageBytes(collection);
     },
     noChange, 400, "资源包中没有卡片"},
    {"negativePrice", langPackage, withField("price", "-1"), 400, "定价"},
    {"exponentPrice", langPackage, withField("price", "1e3"), 400, "定价"},
    {"threeDecimals", langPackage, withField("price", "12.345"), 400, "定价"},
    {"fullWidthDigits", langPackage, withField("price", "１２"), 400, "定价"},
    {"overTheCap", langPackage, withField("price", "10000"), 400, "定价"},
    {"fractionalNumber", langPackage, withField("price", 1.5), 400, "定价"},
    {"unknownStage", langPackage, withField("stage_id", 99), 400, "阶段"},
    {"labelOfAnotherStage", langPackage, withField("label_id", Json::array({201})), 400, "标签"},
    {"emptyTitle", langPackage, withField("title", ""), 400, "标题"},
    {"blankTitle", langPackage, withField("title", "  \t"), 400, "标题"},
    {"titleOf51Characters", langPackage, withField("title", std::string(51, 'x')), 400, "标题"},
    {"introductionOver500", langPackage, withField("introduce", std::string(501, 'x')), 400, "介绍"},
    {"coverNeverIssued", langPackage, withField("cover_img", "http://example.org/cover.png"), 400, "封面"},
};

// Names the tests after the rows, so a failure shows the case at once and one row can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Table, ServiceStorePublishRefusal, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ServiceStorePublish, FiftyCharactersOfTitleAndAnIssuedCoverAreAccepted)
{
    LocalServiceFixture service;
    const SignedIn me = creator(service);
    const ServiceAnswer picture = uploadFile(service.port(), me.token, "cover.png", pngBytes(), "1");
    Json body = publishBody(uploadPackage(service.port(), me.token, langPackage()));
    std::string title;
    // Each character takes three bytes in UTF-8, so the title is 150 bytes long. It is accepted,
    // which shows that the limit counts characters; the table's title of 51 characters marks the
    // other side.
    for (int i = 0; i < 50; ++i)
        title += "词";
    body["title"] = title;
    body["cover_img"] = picture.data()["filePath"];
    const ServiceAnswer published = publish(service.port(), me.token, body);
    EXPECT_EQ(published.code(), 1) << published.body.dump();
}

TEST(ServiceStorePublish, ACreatorsPackagesFillItsQuota)
{
    const std::string bytes = packageBytes(langCollection());
    LocalServiceFixture::Limits limits;
    // Leaves room for the package and 2000 bytes more. The size is measured first, because the
    // limits have to be fixed before the service starts.
    limits.quotaBytes = int64_t(bytes.size()) + 2000;
    LocalServiceFixture service(limits);
    const SignedIn me = creator(service);
    ASSERT_EQ(publish(service.port(), me.token, publishBody(uploadPackage(service.port(), me.token, bytes))).code(), 1);
    EXPECT_EQ(service.inspect().fileCount(me.userId), 0);

    // The published package is all the account holds, and it leaves 2000 bytes for the sync.
    const ServiceAnswer key = postJson(service.port(), "/api/sync/getKey", {{"last_session_key", "0"}}, me.token);
    EXPECT_EQ(key.code(), 1) << key.body.dump();
    // A file of 3000 bytes is more than the 2000 left, so the upload is turned down with 10001.
    // The published package therefore still weighs on its creator's quota, although no uploaded
    // file is counted any more.
    const std::string media = bytesOf({{QStringLiteral("a.jpg"), QByteArray(3000, 'x')}});
    const ServiceAnswer stored = uploadMedia(service.port(), me.token, std::to_string(me.userId), media);
    EXPECT_EQ(stored.code(), 10001) << stored.body.dump();
}

TEST(ServiceStorePublish, ACancelledAccountsResourcesAreWithdrawn)
{
    LocalServiceFixture service;
    const SignedIn me = creator(service);
    const SignedIn reader = service.signIn(kEmail);
    const ServiceAnswer published =
        publish(service.port(), me.token, publishBody(uploadPackage(service.port(), me.token, langPackage())));
    ASSERT_EQ(published.code(), 1);
    const std::string address = packageAddress(service.port(), published.data()["resource_id"].get<int64_t>());
    // The reader can download it beforehand, so the 404 after the cancellation is due to the
    // withdrawal.
    ASSERT_EQ(fetch(address, reader.token).first, 200);

    ASSERT_EQ(postJson(service.port(), "/api/user/cancelAccount", Json::object(), me.token).code(), 1);
    EXPECT_EQ(fetch(address, reader.token).first, 404);
    EXPECT_TRUE(noPackages(service));
    EXPECT_EQ(service.inspect().count("store_creators"), 0);
    // The row is kept and marked, while the package file and the creator's entry are removed.
    EXPECT_EQ(service.inspect().select("SELECT withdrawn FROM store_resources")[0]["withdrawn"], 1);
}

TEST(ServiceStoreConcurrent, TwoCreatorsPublishingAtOnceEachGetTheirOwnResource)
{
    LocalServiceFixture service;
    const SignedIn first = creator(service, kPhone);
    const SignedIn second = creator(service, "13900139000");
    auto collection = langCollection();
    const std::string firstBytes = packageBytes(collection);
    // Dropping one card makes the packages differ, so a mix-up between the two creators would show
    // in the downloaded bytes.
    collection.cards.pop_back();
    const std::string secondBytes = packageBytes(collection);
    // Both uploads are finished before the threads start, which leaves the two publish calls as
    // the part that overlaps.
    const Json firstBody = publishBody(uploadPackage(service.port(), first.token, firstBytes));
    const Json secondBody = publishBody(uploadPackage(service.port(), second.token, secondBytes));

    // Each thread writes its own answer, and neither is read until both have been joined.
    ServiceAnswer firstAnswer, secondAnswer;
    std::thread a([&] { firstAnswer = publish(service.port(), first.token, firstBody); });
    std::thread b([&] { secondAnswer = publish(service.port(), second.token, secondBody); });
    a.join();
    b.join();
    ASSERT_EQ(firstAnswer.code(), 1) << firstAnswer.body.dump();
    ASSERT_EQ(secondAnswer.code(), 1) << secondAnswer.body.dump();
    const int64_t firstId = firstAnswer.data()["resource_id"].get<int64_t>();
    const int64_t secondId = secondAnswer.data()["resource_id"].get<int64_t>();
    EXPECT_NE(firstId, secondId);
    EXPECT_TRUE(fetch(packageAddress(service.port(), firstId), first.token).second == firstBytes);
    EXPECT_TRUE(fetch(packageAddress(service.port(), secondId), second.token).second == secondBytes);
    // Two distinct stored package names mean that neither publish overwrote or reused the other's
    // file.
    EXPECT_EQ(service.inspect().select("SELECT COUNT(DISTINCT package) AS n FROM store_resources")[0]["n"], 2);
}

} // namespace
