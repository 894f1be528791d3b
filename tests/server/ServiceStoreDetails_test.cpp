/*
 * Checks over HTTP what the store answers about one resource and about one author's resources.
 * Each test starts its own service, makes an account a creator, publishes through publishLang and
 * then reads the JSON back, mostly as a second account, so no state passes between tests. The
 * order within a test matters: names, prices and learner records are set before the page that
 * shows them is read. Expected values that the service itself assigns, such as the author's
 * number, are looked up through service.inspect().
 */
#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"
#include "StoreTestUtil.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace StoreTest;

namespace {

using SignedIn = LocalServiceFixture::SignedIn;

// Asks for the page as the account behind the token, and the answer depends on it: for the same id
// is_buy is 0 for a reader and 1 for the author.
ServiceAnswer detailsOf(LocalServiceFixture& service, const std::string& token, int64_t id)
{
    return getJson(service.port(), "/api/resource/ResourceDetails", {{"resource_id", std::to_string(id)}}, token);
}

TEST(ServiceStoreDetails, GiveEveryKeyOfTheDetailPageInItsForm)
{
    LocalServiceFixture service;
    const SignedIn author = creator(service);
    const SignedIn reader = service.signIn(kEmail);
    // The name is set before the page is read, because the author field is expected to be "Ada".
    // An account that sets none is shown by a masked phone number, as the author page test below
    // expects.
    ASSERT_EQ(postJson(service.port(), "/api/user/updateUserInfo", {{"username", "Ada"}, {"avatar", ""}}, author.token)
                  .code(),
              1);
    const std::string cover = service.baseUrl().toStdString() + "store/covers/3.png";
    // The values are chosen so that their form has to change on the way out: markup, a line break,
    // an ampersand and quotes in the introduction, a price with one decimal, and labels given as
    // numbers.
    const int64_t id = publishLang(service, author.token, "Languages",
                                   {{"introduce", "<script>alert(1)</script>\nLine two & \"more\""},
                                    {"price", "12.5"},
                                    {"label_id", Json::array({103, 101})},
                                    {"cover_img", cover}});
    const ServiceAnswer answer = detailsOf(service, reader.token, id);
    ASSERT_EQ(answer.code(), 1) << answer.body.dump();
    const Json& d = answer.data();
    EXPECT_EQ(d["resource_id"], id);
    EXPECT_EQ(d["cover_img"], cover);
    EXPECT_EQ(d["title"], "Languages");
    EXPECT_EQ(d["author"], "Ada");
    ASSERT_TRUE(d["author_id"].is_number_integer()) << d["author_id"];
    // The page gives the author's number as an integer while the account row holds it as text, so
    // it is turned into text for the comparison. It is the user_number, not the internal userId.
    EXPECT_EQ(std::to_string(d["author_id"].get<int64_t>()), service.inspect().account(author.userId)["user_number"]);
    EXPECT_EQ(d["edit_time"], QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd")).toStdString());
    // The labels sent as 103 and 101 come back as one text, their names joined by a space.
    EXPECT_EQ(d["resource_label"], "英语四六级 专业课");
    EXPECT_EQ(d["evaluation_scores"], "0.0");
    EXPECT_EQ(d["evaluation_people"], 0);
    EXPECT_EQ(d["study_num"], 0);
    EXPECT_EQ(d["card_num"], 12);
    EXPECT_TRUE(d["file_size"].is_string());
    // Escaping has to come before the line break is turned into a tag. The other way round, the
    // <br> would itself be escaped and show as text.
    EXPECT_EQ(d["introduce"], "&lt;script&gt;alert(1)&lt;/script&gt;<br>Line two &amp; &quot;more&quot;");
    ASSERT_TRUE(d["catalogue_data"].is_object());
    EXPECT_EQ(d["catalogue_data"]["root"]["name"], "Lang");
    EXPECT_EQ(d["catalogue_data"]["root"]["number"], 12);
    EXPECT_EQ(d["is_collect"], 0);
    EXPECT_EQ(d["card_preview_url"], service.baseUrl().toStdString() + "store/previews/" + std::to_string(id) + "/");
    // Sent as "12.5", the price always leaves with two decimals; the publish tests show it kept as
    // a whole number of hundredths, here 1250.
    EXPECT_EQ(d["price"], "12.50");
    EXPECT_EQ(d["is_buy"], 0);
    // The reader is given the address although is_buy is 0. Knowing it grants nothing, since a
    // priced package is refused at download to an account that does not have it.
    EXPECT_EQ(d["link_url"], packageAddress(service.port(), id));
    // The author has it; the address is the one the download serves.
    EXPECT_EQ(detailsOf(service, author.token, id).data()["is_buy"], 1);
    EXPECT_EQ(fetch(d["link_url"], author.token).first, 200);
}

TEST(ServiceStoreDetails, AnUnknownOrWithdrawnResourceIsNotFound)
{
    LocalServiceFixture service;
    const SignedIn author = creator(service);
    const SignedIn reader = service.signIn(kEmail);
    const int64_t id = publishLang(service, author.token, "Lang");
    // A number no resource has, a text that is no number and an empty value all get the same 404,
    // not a separate answer for malformed ids.
    for (const char* bad : {"999", "x", ""}) {
        const ServiceAnswer unknown =
            getJson(service.port(), "/api/resource/ResourceDetails", {{"resource_id", bad}}, reader.token);
        EXPECT_EQ(unknown.code(), 404) << bad;
        EXPECT_EQ(unknown.info(), "资源不存在");
    }
    // The id was valid until its author's account was cancelled, so this 404 comes from the
    // withdrawal and not from an unknown id.
    ASSERT_EQ(postJson(service.port(), "/api/user/cancelAccount", Json::object(), author.token).code(), 1);
    EXPECT_EQ(detailsOf(service, reader.token, id).code(), 404);
}

TEST(ServiceStoreDetails, AnAuthorPageListsTheAuthorsResourcesByLearners)
{
    LocalServiceFixture service;
    const SignedIn author = creator(service);
    const SignedIn reader = service.signIn(kEmail);
    const SignedIn other = creator(service, "13900139000");
    const int64_t first = publishLang(service, author.token, "First");
    const int64_t second = publishLang(service, author.token, "Second", {{"price", "3"}});
    publishLang(service, other.token, "Not theirs");
    // One record gives the older resource a learner and leaves the newer one with none. That makes
    // the two possible orders differ: by learners First leads, by newest Second would.
    ASSERT_EQ(postJson(service.port(), "/api/resource/ResourceDownloadImportRecord",
                       {{"resource_id", std::to_string(first)}}, reader.token)
                  .code(),
              1);
    const std::string number = service.inspect().account(author.userId)["user_number"];
    const ServiceAnswer page =
        getJson(service.port(), "/api/resource/authorResourceContent", {{"author_id", number}}, reader.token);
    ASSERT_EQ(page.code(), 1) << page.body.dump();
    // The count is 2 although three resources were published, because the third belongs to another
    // creator. An unset signature is null, while an unset avatar is an empty text.
    EXPECT_EQ(page.data()["author_info"], (Json{{"avatar", ""},
                                                {"username", "138****8000"},
                                                {"quality_author", 0},
                                                {"personal_signature", nullptr},
                                                {"resource_count", 2}}));
    const Json& list = page.data()["list"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["resource_id"], first);
    EXPECT_EQ(list[0]["study_num"], 1);
    EXPECT_EQ(list[1]["resource_id"], second);
    EXPECT_EQ(list[1]["price"], "3.00");
    for (const Json& entry : list) {
        EXPECT_EQ(entry["evaluation_scores"], "0.0");
        EXPECT_EQ(entry["evaluation_people"], 0);
        EXPECT_EQ(entry["card_num"], 12);
    }

    const ServiceAnswer unknown =
        getJson(service.port(), "/api/resource/authorResourceContent", {{"author_id", "1"}}, reader.token);
    EXPECT_EQ(unknown.code(), 404);
    EXPECT_EQ(unknown.info(), "作者不存在");
}

} // namespace
