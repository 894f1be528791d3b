// The store's preview pages and the service's root page, as the detail page's web view and a browser
// reach them: without a token.

#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"
#include "ServiceLanguage.h"
#include "StorePreviewPage.h"
#include "StoreTestUtil.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <vector>

using namespace StoreTest;

namespace {

using SignedIn = LocalServiceFixture::SignedIn;

// A reply cut down to what the tests look at. Status 0 means that no reply came, which no expected
// status equals.
struct Page
{
    int status = 0;
    std::string body;
    std::string contentType;
    std::string policy;
};

// Sends no token of its own accord, only the headers the caller passes, so each page is fetched as
// an anonymous browser would.
Page get(int port, const std::string& path, const httplib::Headers& headers = {})
{
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(60, 0);
    const auto reply = client.Get(path.c_str(), headers);
    if (!reply) return {};
    return {reply->status, reply->body, reply->get_header_value("Content-Type"),
            reply->get_header_value("Content-Security-Policy")};
}

int count(const std::string& text, const std::string& part)
{
    int n = 0;
    // Continues after the end of each match, so matches do not overlap: "aa" is counted once in
    // "aaa". The part must not be empty, or the search would never move on.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

bool holdsScript(const std::string& html)
{
    // Looks for three forms: a script tag, an "on...=" handler after white space, and a
    // javascript: address. It does not parse tags, so plain text such as "say onclick=hello"
    // matches too; use it only on pages whose wording has nothing of the kind.
    static const QRegularExpression script(QStringLiteral("<\\s*script|\\son[a-z]+\\s*=|javascript:"),
                                           QRegularExpression::CaseInsensitiveOption);
    return QString::fromStdString(html).contains(script);
}

// Six notes of two cards each (cards in id order: note 0's two, note 1's two, ...). The first note names a
// picture and carries a script of its own; the fourth names a picture no previewed card shows.
PackageWriter::Collection previewCollection()
{
    PackageWriter::Collection c = langCollection();
    // The space in the picture's name makes the page's address for it need escaping, and the two
    // fields carry one script element and one handler to be dropped.
    c.notes[0].fields = {QStringLiteral("Front 0 <img src=\"pic one.png\"><script>alert(1)</script>"),
                         QStringLiteral("Back 0 <b onclick=\"steal()\">bold</b>")};
    // With two cards a note, these are the seventh and eighth cards, beyond the five that the
    // preview shows.
    c.notes[3].fields = {QStringLiteral("Front 3 <img src=\"late.png\">"), QStringLiteral("Back 3")};
    // A colour to look for in the page, as proof that the note type's own style gets there.
    c.models[std::to_string(PackageWriter::kSampleModelId)]["css"] = ".card { color: #123456; }";
    return c;
}

// Publishes one priced deck on a service of its own. googletest builds a new fixture for each
// test, so a test may withdraw the deck or close the author's account without touching the others.
class StorePreview : public testing::Test
{
protected:
    void SetUp() override
    {
        author = creator(service);
        picture = pngBytes(40);
        // The package goes up first, because publishing needs the link the upload returns, and the
        // page's address needs the id that publishing returns. A failed ASSERT in here keeps the
        // test body from running.
        const std::string link = uploadPackage(
            service.port(), author.token,
            packageBytes(previewCollection(), {{QStringLiteral("pic one.png"), QByteArray::fromStdString(picture)},
                                               {QStringLiteral("late.png"), QByteArray("late")}}));
        Json body = publishBody(link);
        body["price"] = "8";
        const ServiceAnswer published = publish(service.port(), author.token, body);
        ASSERT_EQ(published.code(), 1) << published.body.dump();
        id = published.data()["resource_id"].get<int64_t>();
        // Ends in a slash, so a picture's address is this string with the escaped file name added.
        page = "/store/previews/" + std::to_string(id) + "/";
    }

    LocalServiceFixture service;
    SignedIn author;
    std::string picture;
    int64_t id = 0;
    std::string page;
};

TEST_F(StorePreview, TheDetailPageNamesAPageOfTheFirstCardsFrontAndBackWithoutScript)
{
    const SignedIn reader = service.signIn(kEmail);
    const ServiceAnswer details =
        getJson(service.port(), "/api/resource/ResourceDetails", {{"resource_id", std::to_string(id)}}, reader.token);
    ASSERT_EQ(details.code(), 1) << details.body.dump();
    // The leading slash is cut off because the base address already brings one.
    EXPECT_EQ(details.data()["card_preview_url"], service.baseUrl().toStdString() + page.substr(1));

    // A priced deck's preview, to a caller without a token.
    const Page shown = get(service.port(), page);
    ASSERT_EQ(shown.status, 200);
    EXPECT_EQ(shown.contentType, "text/html; charset=utf-8");
    EXPECT_NE(shown.policy.find("default-src 'none'"), std::string::npos) << shown.policy;
    // By the policy standard, scripts fall back to default-src when script-src is absent, so
    // 'none' above covers them only as long as no script-src loosens it.
    EXPECT_EQ(shown.policy.find("script-src"), std::string::npos) << "nothing allows a script: " << shown.policy;
    EXPECT_EQ(count(shown.body, "<article class=\"preview-card\">"), StorePreviewPage::kCards);
    // Cards 1..5 in id order: both of notes 0 and 1, the first of note 2.
    for (const char* shownText : {"Front 0", "Back 0", "Front 1", "Back 1", "Front 2", "Back 2", "bold"})
        EXPECT_NE(shown.body.find(shownText), std::string::npos) << shownText;
    // The first card left out belongs to note 2 as well, so note 3 is the first whose text must be
    // missing altogether.
    EXPECT_EQ(shown.body.find("Front 3"), std::string::npos);
    EXPECT_NE(shown.body.find("<hr id=answer>"), std::string::npos) << "the back as the card page renders it";
    // Both card templates must appear, each with its own class, and not one of them five times.
    EXPECT_NE(shown.body.find("class=\"card card1 ck-front\""), std::string::npos);
    EXPECT_NE(shown.body.find("class=\"card card2 ck-front\""), std::string::npos);
    EXPECT_NE(shown.body.find(".card { color: #123456; }"), std::string::npos) << "the note type's style";
    EXPECT_NE(shown.body.find(".qz-cover"), std::string::npos) << "the card pages' own style";
    EXPECT_FALSE(holdsScript(shown.body)) << shown.body;
    // The script's text must go along with its tag; otherwise it would be shown as words on the
    // card.
    EXPECT_EQ(shown.body.find("alert(1)"), std::string::npos);

    // The picture resolves beside the page; a package file no previewed card names is not served.
    const Page pictureReply = get(service.port(), page + "pic%20one.png");
    // The %20 has to be decoded to reach the file "pic one.png".
    EXPECT_EQ(pictureReply.status, 200);
    EXPECT_EQ(pictureReply.body, picture);
    EXPECT_EQ(pictureReply.contentType, "image/png");
    EXPECT_NE(pictureReply.policy.find("sandbox"), std::string::npos);
    // The file is in the uploaded package, so the 404 comes from no previewed card naming it, not
    // from its absence.
    EXPECT_EQ(get(service.port(), page + "late.png").status, 404);

    // Made once, the page is served again as it was.
    EXPECT_EQ(get(service.port(), page).body, shown.body);
}

// The cards are the deck's own; only the caption above them is in the reader's language, marked as such.
TEST_F(StorePreview, TheCaptionIsInTheReadersLanguageAndTheCardsAreTheSameForEveryReader)
{
    // The English page is the yardstick: every other language must equal it once the captions are
    // exchanged.
    const Page english = get(service.port(), page, {{"Accept-Language", "en"}});
    ASSERT_EQ(english.status, 200);
    const std::string englishCaption = StorePreviewPage::caption("en");
    ASSERT_NE(english.body.find(englishCaption), std::string::npos);
    // Makes sure that the caption has real words; an empty one would be found in any page and make
    // the searches below worthless.
    EXPECT_NE(englishCaption.find("The first cards of this deck"), std::string::npos) << englishCaption;
    for (const std::string_view language : ServiceLanguage::kLanguages) {
        SCOPED_TRACE(std::string(language));
        const Page shown = get(service.port(), page, {{"Accept-Language", std::string(language)}});
        ASSERT_EQ(shown.status, 200);
        const std::string caption = StorePreviewPage::caption(language);
        EXPECT_NE(caption.find(ServiceLanguage::pagePart("preview.caption", language)), std::string::npos);
        EXPECT_NE(caption.find(std::string(" lang=\"") + std::string(language) + "\""), std::string::npos);
        // Arabic is the one language expected to run from right to left.
        EXPECT_NE(caption.find(language == "ar" ? "dir=\"rtl\"" : "dir=\"ltr\""), std::string::npos);
        const auto at = shown.body.find(caption);
        // Must stop the test here, since replacing at npos would throw.
        ASSERT_NE(at, std::string::npos);
        std::string asEnglish = shown.body;
        // With this reader's caption exchanged for the English one, the whole page must match byte
        // for byte, which shows that nothing else depends on the language.
        asEnglish.replace(at, caption.size(), englishCaption);
        EXPECT_EQ(asEnglish, english.body);
        // The placeholder for the caption must have been filled in, not sent along.
        EXPECT_EQ(shown.body.find("<!--caption-->"), std::string::npos);
        EXPECT_FALSE(holdsScript(shown.body));
    }
    EXPECT_NE(get(service.port(), page).body.find(StorePreviewPage::caption("zh")), std::string::npos)
        << "no header: the application's own language";
}

TEST_F(StorePreview, UnknownAndWithdrawnDecksAndOtherAddressesAreNotFound)
{
    // The paths are built at run time from this deck's id. In "leavingTheFolder" each %2F decodes
    // to a slash, so the name asked for is "../../store.db"; "noSlash" is the valid page's address
    // without its last character.
    const struct
    {
        const char* name;
        std::string path;
    } cases[] = {
        {"unknownDeck", "/store/previews/999/"},
        {"unknownPicture", page + "missing.png"},
        {"leavingTheFolder", page + "..%2F..%2Fstore.db"},
        {"noSlash", "/store/previews/" + std::to_string(id)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(get(service.port(), c.path).status, 404);
    }
    // The page is served up to this point, so the 404s below come from the author's leaving. It
    // also means that a page already made is tested, while the picture has not been asked for in
    // this test.
    ASSERT_EQ(get(service.port(), page).status, 200);
    // The author leaves: the deck is withdrawn, and so is its page, made or not.
    ASSERT_EQ(postJson(service.port(), "/api/user/cancelAccount", Json::object(), author.token).code(), 1);
    EXPECT_EQ(get(service.port(), page).status, 404);
    EXPECT_EQ(get(service.port(), page + "pic%20one.png").status, 404);
}

// One piece of card markup and the exact text that must remain of it.
struct MarkupCase
{
    const char* name;
    const char* html;
    const char* kept;
};

void PrintTo(const MarkupCase& c, std::ostream* os)
{
    *os << c.name;
}

class StorePreviewMarkup : public testing::TestWithParam<MarkupCase>
{
};

TEST_P(StorePreviewMarkup, KeepsTheCardAndDropsEveryScript)
{
    const QString out = StorePreviewPage::withoutScripts(QString::fromUtf8(GetParam().html));
    // Compares the whole string, so the quoting and spacing of what stays count as well: a dropped
    // handler takes the space before it along.
    EXPECT_EQ(out.toStdString(), GetParam().kept);
}

// A closed script element goes with its content, even when that holds "</div>", while an unclosed
// one loses only its tag: "a<script src=x.js>b" gives "ab". A script address becomes "#" and its
// link stays; the leading space and mixed case in " JavaScript:x()" do not hide it. Text outside a
// tag is left as it is, even if it looks like a handler.
INSTANTIATE_TEST_SUITE_P(
    Table, StorePreviewMarkup,
    testing::Values(MarkupCase{"plainCardStays", "<div class=\"a\">x &lt; y <img src=\"a b.png\"></div>",
                               "<div class=\"a\">x &lt; y <img src=\"a b.png\"></div>"},
                    MarkupCase{"scriptElement", "a<SCRIPT type=\"x\">alert('</div>')</script >b", "ab"},
                    MarkupCase{"unclosedScript", "a<script src=x.js>b", "ab"},
                    MarkupCase{"handlersInEveryQuoting",
                               "<b onclick=\"x()\" title='t' ONMOUSEOVER='y()' onload=z>b</b><img src=\"a\"onerror=w>",
                               "<b title='t'>b</b><img src=\"a\">"},
                    MarkupCase{"aQuotedGreaterThanDoesNotEndTheTag", "<a title=\"1>0\" onclick=\"x()\">a</a>",
                               "<a title=\"1>0\">a</a>"},
                    MarkupCase{"scriptAddresses", "<a href=\" JavaScript:x()\">a</a><a href=\"b.html\">b</a>",
                               "<a href=\"#\">a</a><a href=\"b.html\">b</a>"},
                    MarkupCase{"aSpacedSelfClosingTagKeepsItsEnd", "<img src='a.png' onload='x()' />",
                               "<img src='a.png' />"},
                    MarkupCase{"handlerLikeTextOutsideATag", "say onclick=hello", "say onclick=hello"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LanguageCase
{
    const char* name;
    const char* acceptLanguage; // nullptr: no header
    // The value expected in the page's lang attribute, which need not be what the header asked
    // for.
    const char* language;
    std::vector<const char*> shown; // what the page says, as a reader of the language finds it
};

void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.name;
}

class ServiceRoot : public testing::TestWithParam<LanguageCase>
{
};

TEST_P(ServiceRoot, SaysWhatTheServiceOffersAndThatNothingIsBoughtThroughIt)
{
    LocalServiceFixture service;
    httplib::Headers headers;
    // The header is added only when the case has one: its absence is a case of its own, and a
    // string cannot be built from a null pointer.
    if (GetParam().acceptLanguage) headers.emplace("Accept-Language", GetParam().acceptLanguage);
    const Page root = get(service.port(), "/", headers);
    ASSERT_EQ(root.status, 200);
    EXPECT_EQ(root.contentType, "text/html; charset=utf-8");
    // The closing quote is part of the search, so "zh" does not match a longer tag such as
    // "zh-TW".
    EXPECT_NE(root.body.find("<html lang=\"" + std::string(GetParam().language) + "\""), std::string::npos);
    for (const char* text : GetParam().shown) {
        EXPECT_NE(root.body.find(text), std::string::npos) << text;
    }
    // The Chinese word for cards must not turn up in another language's page, where it would mean
    // a part left untranslated.
    if (std::string(GetParam().language) != "zh") {
        EXPECT_EQ(root.body.find("卡片"), std::string::npos);
    }
    EXPECT_FALSE(holdsScript(root.body));
}

// Phrases shared by the cases that must end at the same page, whatever header led there.
const std::vector<const char*> kChineseRoot = {"卡片商店", "同步", "这里不能购买任何东西", "应用内购买"};
const std::vector<const char*> kEnglishRoot = {"deck store", "sync", "Nothing can be bought here", "in-app purchase"};

INSTANTIATE_TEST_SUITE_P(
    Table, ServiceRoot,
    testing::Values(
        LanguageCase{"noHeader", nullptr, "zh", kChineseRoot},
        LanguageCase{"chinese", "zh-CN,zh;q=0.9,en;q=0.8", "zh", kChineseRoot},
        LanguageCase{"traditionalChinese", "zh-TW", "zh", kChineseRoot},
        LanguageCase{"english", "en-US,en;q=0.9", "en", kEnglishRoot},
        LanguageCase{"englishByWeight", "zh;q=0.3, en-GB;q=0.7", "en", kEnglishRoot},
        LanguageCase{"french", "fr-FR,fr;q=0.9", "fr", {"boutique de paquets", "Rien ne peut être acheté ici"}},
        LanguageCase{"chineseRefused", "zh;q=0, de", "de", {"Stapel-Shop", "Hier kann nichts gekauft werden"}},
        LanguageCase{"arabic", "ar", "ar", {"dir=\"rtl\"", "لا يمكن شراء أي شيء هنا"}},
        LanguageCase{"notOffered", "pt-BR", "en", kEnglishRoot}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
