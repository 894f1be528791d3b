#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The four dictionary and translation pages a looked-up word opens in. Their hosts are settings; the
// word is percent-encoded, so "/", "?", "#" and "&" in it never change which page opens.
namespace WordLookup {

struct Hosts
{
    QString youdao;
    QString haici;
    QString bing;
    QString baidu;
};

// The chip texts in order (before translation).
QStringList chipTexts();
// The address of dictionary `index` (0..3; any index above 2 is the translation page).
QUrl address(const Hosts& hosts, int index, const QString& word);

} // namespace WordLookup
