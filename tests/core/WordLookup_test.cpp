#include "QtPrinters.h"
#include "service/WordLookup.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

const WordLookup::Hosts kHosts{"dict.one.test", "dict.two.test", "dict.three.test", "fanyi.four.test"};

TEST(WordLookup, AddressesKeepTheWholeWord)
{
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

    for (int index : {3, 7}) {
        const QUrl baidu = WordLookup::address(kHosts, index, word);
        EXPECT_EQ(baidu.host(), QStringLiteral("fanyi.four.test"));
        EXPECT_EQ(baidu.fragment(QUrl::FullyDecoded), QStringLiteral("auto/zh/") + word);
    }
    EXPECT_EQ(WordLookup::chipTexts(), (QStringList{"有道", "海词", "必应", "百度"}));
}

} // namespace
