/*
 * Checks that the address built for each dictionary index carries the word unchanged, and that the
 * hosts behind those addresses come from the right source. The first test hands fixed hosts
 * straight to address(). The second stores preferences, sets a variable, loads ServiceSettings and
 * passes the loaded hosts on. A host is chosen by its position, so the hosts must be listed as
 * address() indexes them: youdao, haici, bing, baidu.
 */
#include "QtPrinters.h"
#include "TempHome.h"
#include "service/ServiceSettings.h"
#include "service/WordLookup.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

const WordLookup::Hosts kHosts{"dict.one.test", "dict.two.test", "dict.three.test", "fanyi.four.test"};

TEST(WordLookup, AddressesKeepTheWholeWord)
{
    // The slash, question mark, hash and ampersand would each split the URL if left raw, and the
    // space and 词 need encoding too, so each decoded component must give back the whole word.
    const QString word = QStringLiteral("a/b?c#d&e f 词");
    const QUrl youdao = WordLookup::address(kHosts, 0, word);
    EXPECT_EQ(youdao.scheme(), QStringLiteral("https"));
    EXPECT_EQ(youdao.host(), QStringLiteral("dict.one.test"));
    EXPECT_EQ(youdao.path(), QStringLiteral("/result"));
    EXPECT_EQ(QUrlQuery(youdao).queryItemValue("word", QUrl::FullyDecoded), word);
    EXPECT_EQ(QUrlQuery(youdao).queryItemValue("lang"), QStringLiteral("en"));

    const QUrl haici = WordLookup::address(kHosts, 1, word);
    EXPECT_EQ(haici.path(QUrl::FullyDecoded), QStringLiteral("/") + word);
    EXPECT_FALSE(haici.hasQuery());
    EXPECT_FALSE(haici.hasFragment());

    const QUrl bing = WordLookup::address(kHosts, 2, word);
    EXPECT_EQ(bing.path(), QStringLiteral("/dict/search"));
    EXPECT_EQ(QUrlQuery(bing).queryItemValue("q", QUrl::FullyDecoded), word);
    EXPECT_EQ(QUrlQuery(bing).queryItems().size(), 1) << "an '&' in the word adds no parameter";

    // Index 7 lies past the four hosts and must still give the same page as 3.
    for (int index : {3, 7}) {
        const QUrl baidu = WordLookup::address(kHosts, index, word);
        EXPECT_EQ(baidu.host(), QStringLiteral("fanyi.four.test"));
        EXPECT_EQ(baidu.fragment(QUrl::FullyDecoded), QStringLiteral("auto/zh/") + word);
    }
    EXPECT_EQ(WordLookup::chipTexts(), (QStringList{"有道", "海词", "必应", "百度"}));
}

using LookupHosts = TempHome;

// The hosts are settings: the environment wins over the preferences, and the public dictionaries
// stand in for what neither gives.
TEST_F(LookupHosts, ComeFromTheEnvironmentThenThePreferencesThenThePublicPages)
{
    const QByteArray bingVariable = "MORVANE_DICT_BING_HOST";
    const QByteArray previous = qgetenv(bingVariable);
    ASSERT_TRUE(preferences().setString(QStringLiteral("dictYoudaoHost"), QStringLiteral("dict.pref.test")).ok());
    ASSERT_TRUE(preferences().setString(QStringLiteral("dictBingHost"), QStringLiteral("bing.pref.test")).ok());
    qputenv(bingVariable, "bing.env.test");
    const ServiceSettings s = ServiceSettings::load(&preferences());
    // load() has read the variable by now, and restoring it before the first check keeps a failure
    // from leaking it. A null array means the variable was unset, while an empty one means it was
    // set to nothing.
    previous.isNull() ? qunsetenv(bingVariable) : qputenv(bingVariable, previous);

    EXPECT_EQ(s.youdaoHost, QStringLiteral("dict.pref.test"));
    EXPECT_EQ(s.bingHost, QStringLiteral("bing.env.test"));
    EXPECT_EQ(s.haiciHost, QStringLiteral("dict.cn"));
    EXPECT_EQ(s.baiduHost, QStringLiteral("fanyi.baidu.com"));
    const WordLookup::Hosts hosts{s.youdaoHost, s.haiciHost, s.bingHost, s.baiduHost};
    EXPECT_EQ(WordLookup::address(hosts, 0, QStringLiteral("a&b")).toString(),
              QStringLiteral("https://dict.pref.test/result?word=a%26b&lang=en"));
    EXPECT_EQ(WordLookup::address(hosts, 2, QStringLiteral("x")).host(), QStringLiteral("bing.env.test"));
}

} // namespace
