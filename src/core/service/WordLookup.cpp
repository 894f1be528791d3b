/*
 * Builds a dictionary page's address by putting the percent-encoded word into the query, the path
 * or the fragment, as each site needs. chipTexts() and address() rely on the same order, so a
 * change to one needs the other.
 */
#include "WordLookup.h"

#include <QUrlQuery>

namespace WordLookup {
namespace {

QUrl https(const QString& host)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    return url;
}

QString encoded(const QString& word)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(word));
}

} // namespace

QStringList chipTexts()
{
    return {QStringLiteral("有道"), QStringLiteral("海词"), QStringLiteral("必应"), QStringLiteral("百度")};
}

QUrl address(const Hosts& hosts, int index, const QString& word)
{
    const QString w = encoded(word);
    switch (index) {
    case 0: {
        QUrl url = https(hosts.youdao);
        url.setPath(QStringLiteral("/result"));
        // StrictMode takes the text as already encoded: "a&b" goes in as "a%26b" and stays one
        // value.
        url.setQuery(QStringLiteral("word=%1&lang=en").arg(w), QUrl::StrictMode);
        return url;
    }
    case 1: {
        QUrl url = https(hosts.haici);
        url.setPath(QStringLiteral("/") + w, QUrl::StrictMode);
        return url;
    }
    case 2: {
        QUrl url = https(hosts.bing);
        url.setPath(QStringLiteral("/dict/search"));
        url.setQuery(QStringLiteral("q=%1").arg(w), QUrl::StrictMode);
        return url;
    }
    // Takes index 3 and every other value, negative ones included.
    default: {
        QUrl url = https(hosts.baidu);
        url.setPath(QStringLiteral("/"));
        url.setFragment(QStringLiteral("auto/zh/") + w, QUrl::StrictMode);
        return url;
    }
    }
}

} // namespace WordLookup
