/*
 * Builds a small package with nested decks and takes it through the store's requests on the local
 * service: apply as a creator, upload, publish, read the covers back. The upload's reply gives the
 * file path that goes into the publish body as link_url, and the publish reply gives the resource
 * id. Checks here are non-fatal expectations, so a refused request marks the test as failed while
 * the helper still returns, for example with an empty string or 0.
 */
#include "StoreTestUtil.h"

#include "SignInHandlers.h"

#include <QFile>

#include <gtest/gtest.h>

namespace StoreTest {

PackageWriter::Collection langCollection()
{
    PackageWriter::Collection c = PackageWriter::sampleCollection({.notes = 6, .media = 0});
    Json lang = c.decks[std::to_string(PackageWriter::kSampleDeckLang)];
    // The deck table is rebuilt from nothing, so only deck 1, Lang and the two subdecks remain,
    // whatever else the sample holds.
    Json decks = Json::object();
    decks["1"] = c.decks["1"];
    decks[std::to_string(PackageWriter::kSampleDeckLang)] = lang;
    for (const auto& [id, name] : {std::pair{kDeckLangA, "Lang::A"}, std::pair{kDeckLangB, "Lang::B"}}) {
        Json deck = lang;
        deck["id"] = id;
        deck["name"] = name;
        decks[std::to_string(id)] = deck;
    }
    c.decks = decks;
    // Cards are dealt by index: 0 and 1 go to Lang, 2 to 5 to Lang::A and 6 onwards to Lang::B, so
    // twelve cards split into 2, 4 and 6.
    for (size_t k = 0; k < c.cards.size(); ++k)
        c.cards[k].did = k < 2 ? PackageWriter::kSampleDeckLang : k < 6 ? kDeckLangA : kDeckLangB;
    return c;
}

// The archive goes through a temporary file because writeArchive takes a path. Its bytes are read
// before `dir` goes out of scope and removes the folder; a file that can't be opened gives an
// empty string.
std::string bytesOf(const PackageWriter::Entries& entries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.apkg"));
    const auto written = PackageWriter::writeArchive(path, entries);
    EXPECT_TRUE(bool(written));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

std::string packageBytes(const PackageWriter::Collection& collection,
                         const std::vector<std::pair<QString, QByteArray>>& media)
{
    const auto entries = PackageWriter::packageEntries(PackageWriter::Generation::Legacy2, collection, media);
    EXPECT_TRUE(bool(entries));
    return entries ? bytesOf(*entries) : std::string();
}

ServiceAnswer applyAsCreator(LocalServiceFixture& service, const std::string& token, const std::string& phone)
{
    const ServiceAnswer sent =
        postJson(service.port(), "/api/user/sendSms", {{"mobile", phone}, {"smsType", "smsCreator"}}, token);
    EXPECT_EQ(sent.code(), 1) << sent.body.dump();
    // The code exists only once the send above has been accepted, and it is looked up by a label
    // made from the same phone and the creator purpose.
    const std::string code = service.lastCode(SignInHandlers::codeLabel(phone, SignInHandlers::CodePurpose::Creator));
    // The reply is returned unchecked, so a caller can also test a refusal; creator() is where
    // code 1 is expected.
    return postJson(service.port(), "/api/resource/newApplyForResourceCreator",
                    {{"name", "Ada Lovelace"},
                     {"introduction", "wechat ada"},
                     {"phone", phone},
                     {"identity_card", "11010519491231002X"},
                     {"captcha", code},
                     {"card_front_img", "2"},
                     {"card_reverse_img", "s"},
                     {"previous_works_link", ""}},
                    token);
}

LocalServiceFixture::SignedIn creator(LocalServiceFixture& service, const std::string& phone)
{
    const auto me = service.signIn(phone);
    const ServiceAnswer applied = applyAsCreator(service, me.token, phone);
    EXPECT_EQ(applied.code(), 1) << applied.body.dump();
    return me;
}

std::string uploadPackage(int port, const std::string& token, const std::string& bytes)
{
    const ServiceAnswer uploaded = uploadFile(port, token, "Lang.apkg", bytes, "2");
    EXPECT_EQ(uploaded.code(), 1) << uploaded.body.dump();
    return uploaded.code() == 1 ? uploaded.data()["filePath"].get<std::string>() : std::string();
}

// card_num agrees with the twelve cards of langCollection(). It and file_size are fixed and don't
// follow the uploaded package.
Json publishBody(const std::string& linkUrl, const std::string& title)
{
    return Json{
        {"link_url", linkUrl}, {"title", title}, {"introduce", "<p>Words</p>"}, {"cover_img", ""}, {"price", "0"},
        {"card_num", 12},      {"stage_id", 1},  {"label_id", Json::array()},   {"file_size", "1"}};
}

ServiceAnswer publish(int port, const std::string& token, const Json& body)
{
    return postJson(port, "/api/resource/PublishResource", body, token);
}

int64_t publishLang(LocalServiceFixture& service, const std::string& token, const std::string& title,
                    const Json& changes)
{
    // Built on the first call and reused by later ones in the same process; the upload itself is
    // repeated on each call.
    static const std::string bytes = packageBytes(langCollection());
    Json body = publishBody(uploadPackage(service.port(), token, bytes), title);
    // Applied last, so `changes` wins over the defaults: {"price": "5"} replaces "0", and even
    // link_url can be replaced.
    body.update(changes);
    const ServiceAnswer published = publish(service.port(), token, body);
    EXPECT_EQ(published.code(), 1) << published.body.dump();
    return published.code() == 1 ? published.data()["resource_id"].get<int64_t>() : 0;
}

std::string coverAt(int port, size_t position)
{
    const ServiceAnswer covers = getJson(port, "/api/resource/ResourceCoverImgContent");
    EXPECT_EQ(covers.code(), 1) << covers.body.dump();
    // Positions count from 0, so a list of two covers accepts 0 and 1; the size is checked before
    // the element is read.
    if (covers.code() != 1 || covers.data().size() <= position) {
        ADD_FAILURE() << "no cover at " << position;
        return std::string();
    }
    return covers.data()[position]["cover_img"].get<std::string>();
}

std::string packageAddress(int port, int64_t resourceId)
{
    return "http://127.0.0.1:" + std::to_string(port) + "/store/packages/" + std::to_string(resourceId) + ".apkg";
}

} // namespace StoreTest
