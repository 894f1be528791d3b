/*
 * Maps stored names to the text the interface shows, by exact lookup in two fixed tables. The
 * Chinese texts in them double as keys for translated(), and a name found in neither table comes
 * back unchanged, so names the user made up are shown as typed.
 */
#include "NoteTypeNames.h"

#include "common/Translate.h"

#include <QtGlobal>

namespace NoteTypeNames {

QString shown(const QString& name)
{
    // The packaged note types' names and their templates' names (assets/defaultModels.txt).
    static const char* const kPackaged[] = {
        QT_TRANSLATE_NOOP("Morvane", "问答题"),     QT_TRANSLATE_NOOP("Morvane", "选择题"),
        QT_TRANSLATE_NOOP("Morvane", "填空题"),     QT_TRANSLATE_NOOP("Morvane", "选择题2"),
        QT_TRANSLATE_NOOP("Morvane", "知识点笔记"), QT_TRANSLATE_NOOP("Morvane", "判断题"),
        QT_TRANSLATE_NOOP("Morvane", "单词卡"),     QT_TRANSLATE_NOOP("Morvane", "问答"),
        QT_TRANSLATE_NOOP("Morvane", "选择"),       QT_TRANSLATE_NOOP("Morvane", "填空"),
        QT_TRANSLATE_NOOP("Morvane", "笔记"),       QT_TRANSLATE_NOOP("Morvane", "判断"),
        QT_TRANSLATE_NOOP("Morvane", "单词"),
    };
    // The stored name and the translation key are the same text here, so a match passes the
    // table's own entry on to translated().
    for (const char* packaged : kPackaged)
        if (name == QString::fromUtf8(packaged)) return translated(packaged);
    return name;
}

QString shownField(const QString& name, const QString& languageCode)
{
    // The stored field names are English words, so Chinese is answered before the table is looked
    // at.
    if (languageCode == QLatin1String("zh")) return name;
    // The packaged note types' field names (assets/defaultModels.txt) and the texts that translate them.
    static const struct
    {
        const char* stored;
        const char* text;
    } kFields[] = {
        {"question", QT_TRANSLATE_NOOP("Morvane", "问题")},
        {"options", QT_TRANSLATE_NOOP("Morvane", "选项")},
        {"answer", QT_TRANSLATE_NOOP("Morvane", "答案")},
        {"explanation", QT_TRANSLATE_NOOP("Morvane", "解析")},
        {"Text", QT_TRANSLATE_NOOP("Morvane", "文本")},
        {"note", QT_TRANSLATE_NOOP("Morvane", "笔记")},
        {"related", QT_TRANSLATE_NOOP("Morvane", "相关知识点")},
        {"word", QT_TRANSLATE_NOOP("Morvane", "单词")},
        {"meaning", QT_TRANSLATE_NOOP("Morvane", "词义")},
        {"pronunciation", QT_TRANSLATE_NOOP("Morvane", "发音")},
        {"translation", QT_TRANSLATE_NOOP("Morvane", "翻译")},
    };
    for (const auto& field : kFields) {
        // The comparison respects case: "Text" is translated, "text" is not.
        if (name != QLatin1String(field.stored)) continue;
        // Where no table is installed (a tool), the stored name reads better than the Chinese key.
        const QString shown = translated(field.text);
        // Getting the key itself back means that no translation was found, so the stored name is
        // returned instead.
        return shown == QString::fromUtf8(field.text) ? name : shown;
    }
    return name;
}

} // namespace NoteTypeNames
