#pragma once

#include <QStringView>

#include <algorithm>

// Whether `text` holds Chinese, Japanese or Korean. The translation table's keys do; a text without any is
// its own English, whatever other characters it holds ("‹", "Exporting…").
inline bool holdsCjk(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3000 && u <= 0x30ff) || (u >= 0x3400 && u <= 0x4dbf) || (u >= 0x4e00 && u <= 0x9fff) ||
               (u >= 0xac00 && u <= 0xd7af) || (u >= 0xff00 && u <= 0xffef);
    });
}

// Whether `text` is written in the script of Japanese (kana) or Korean (hangul) for `language` "ja" or "ko":
// such a text (a service's answer in the user's language) is no Chinese key waiting for its translation.
inline bool inOwnScriptOf(QStringView language, QStringView text)
{
    const bool japanese = language == u"ja";
    const bool korean = language == u"ko";
    if (!japanese && !korean) return false;
    return std::any_of(text.begin(), text.end(), [&](QChar c) {
        const char16_t u = c.unicode();
        return japanese ? (u >= 0x3040 && u <= 0x30ff) : (u >= 0xac00 && u <= 0xd7af) || (u >= 0x1100 && u <= 0x11ff);
    });
}
