#include "FontFamilies.h"

namespace FontFamilies {
namespace {

const QStringList kYaHei = {QStringLiteral("Microsoft YaHei UI"), QStringLiteral("Microsoft YaHei")};
const QStringList kChinese = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                              QStringLiteral("WenQuanYi Micro Hei")};
// Kanji take their Japanese shapes only from a Japanese family; the Chinese ones draw them as Hanzi.
const QStringList kJapanese = {QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
                               QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Source Han Sans JP")};
const QStringList kKorean = {QStringLiteral("Malgun Gothic"), QStringLiteral("Apple SD Gothic Neo"),
                             QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Source Han Sans KR")};
// Latin, Cyrillic, Arabic and Thai; DejaVu Sans stands in where Noto Sans is not installed.
const QStringList kOwnScripts = {QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic"),
                                 QStringLiteral("Noto Sans Thai"), QStringLiteral("DejaVu Sans")};

} // namespace

QStringList forLanguage(const QString& languageCode)
{
    if (languageCode == QLatin1String("zh")) return kYaHei + kChinese + kOwnScripts;
    if (languageCode == QLatin1String("ja")) return kYaHei + kJapanese + kChinese + kOwnScripts;
    if (languageCode == QLatin1String("ko")) return kYaHei + kKorean + kOwnScripts + kChinese;
    return kYaHei + kOwnScripts + kChinese;
}

QString cssValue(const QString& languageCode)
{
    QStringList quoted;
    for (const QString& family : forLanguage(languageCode))
        quoted.append(QLatin1Char('\'') + family + QLatin1Char('\''));
    return QStringLiteral("-apple-system, ") + quoted.join(QStringLiteral(", ")) + QStringLiteral(", sans-serif");
}

} // namespace FontFamilies
