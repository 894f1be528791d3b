#pragma once

#include "Scheduler.h"

#include <QList>
#include <QString>

#include <optional>

// The answer bar of the study screen as data: its buttons left to right with their previews, the
// intervals the answer by number uses, and the rightmost interval that the review log keeps.
class AnswerBarModel
{
public:
    struct Button
    {
        QString label;  // as shown, with a space on each side
        QString answer; // the answer it gives: "忘记", "困难", "一般" or "简单"
        QString color;
        int previewNumber = 0;
        qint64 seconds = 0;
    };
    struct Choice
    {
        qint64 seconds = 0;
        QString answer;
    };

    AnswerBarModel(const Row& card, const SchedulerOptions& options, qint64 today);

    int buttonCount() const { return m_buttons.size(); }
    const QList<Button>& buttons() const { return m_buttons; }
    qint64 rightmostInterval() const { return m_buttons.last().seconds; }
    // [first, 0, second] for two buttons, [first, 0, second, third] for three, all four otherwise.
    const QList<qint64>& keyIntervals() const { return m_keyIntervals; }
    // Number 1..4 means "忘记", "困难", "一般", "简单"; a number the bar does not show gives nothing.
    std::optional<Choice> byNumber(int number) const;

    // A count and its unit ("分钟后", "小时后 " or "天后"); the bar translates the unit.
    struct Interval
    {
        qint64 count = 0;
        QString unit;
    };
    static Interval intervalOf(qint64 seconds);
    static QString ivlToTimeString(qint64 seconds);
    static QString colorOf(const QString& answer);

private:
    QList<Button> m_buttons;
    QList<qint64> m_keyIntervals;
};
