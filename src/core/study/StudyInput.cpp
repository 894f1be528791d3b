/*
 * Turns raw key and drag input into the names and labels the study code works with, using nothing
 * but the arguments.
 */
#include "StudyInput.h"

#include "Scheduler.h"

#include <QtCore/qnamespace.h>

namespace StudyInput {

// Arrows and space are matched by key code first, because their text is blank or not printable and
// would end as an empty name.
QString keyBindingName(int qtKey, const QString& text)
{
    switch (qtKey) {
    case Qt::Key_Space:
        return QStringLiteral("空格");
    case Qt::Key_Left:
        return QStringLiteral("左箭头");
    case Qt::Key_Right:
        return QStringLiteral("右箭头");
    case Qt::Key_Up:
        return QStringLiteral("上箭头");
    case Qt::Key_Down:
        return QStringLiteral("下箭头");
    default:
        break;
    }
    // Letters and digits by their key, so that Shift, Caps Lock or a keypad give the same name.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return QString(QChar(u'A' + (qtKey - Qt::Key_A)));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return QString(QChar(u'0' + (qtKey - Qt::Key_0)));
    const QString trimmed = text.trimmed();
    // Control characters, as some Ctrl combinations produce, get no name.
    if (trimmed.isEmpty() || !trimmed.at(0).isPrint()) return QString();
    return trimmed.toUpper();
}

std::optional<QString> dragLabel(double dx, int buttonCount, const std::optional<QString>& previous)
{
    switch (buttonCount) {
    case 4:
        // The outer limits are tested first, or -100 would already match the -20 test and give
        // Hard. With four buttons -100 gives Again, -50 Hard, and exactly -20 no label.
        if (dx < -80) return Answer::kAgain;
        if (dx < -20) return Answer::kHard;
        if (dx > 80) return Answer::kEasy;
        if (dx > 20) return Answer::kGood;
        return std::nullopt;
    case 3:
        // Three buttons have no Hard, so everything left of -20 is Again.
        if (dx < -20) return Answer::kAgain;
        if (dx > 80) return Answer::kEasy;
        if (dx > 20) return Answer::kGood;
        return std::nullopt;
    case 2:
        if (dx < -20) return Answer::kAgain;
        if (dx > 20) return Answer::kGood;
        return std::nullopt;
    default:
        return previous;
    }
}

} // namespace StudyInput
