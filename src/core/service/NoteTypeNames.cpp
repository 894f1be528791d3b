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
    for (const char* packaged : kPackaged)
        if (name == QString::fromUtf8(packaged)) return translated(packaged);
    return name;
}

} // namespace NoteTypeNames
