/*
 * Builds the answer buttons for one card once, in the constructor, and answers lookups from that
 * snapshot. The scheduler decides the number of buttons and their intervals; byNumber then maps a
 * fixed answer number to the matching interval.
 */
#include "AnswerBarModel.h"

AnswerBarModel::AnswerBarModel(const Row& card, const SchedulerOptions& options, qint64 today)
{
    const int count = Scheduler::loadBtnCount(card, options);
    QList<QString> answers;
    if (count == 2)
        answers = {Answer::kAgain, Answer::kGood};
    else if (count == 3)
        answers = {Answer::kAgain, Answer::kGood, Answer::kEasy};
    else
        answers = {Answer::kAgain, Answer::kHard, Answer::kGood, Answer::kEasy};
    for (int i = 0; i < answers.size(); ++i) {
        Button b;
        b.answer = answers[i];
        b.label = QLatin1Char(' ') + answers[i] + QLatin1Char(' ');
        b.color = colorOf(answers[i]);
        // This is the position in the bar, not the answer number: with two buttons "一般" has
        // preview number 2, yet byNumber finds it under 3.
        b.previewNumber = i + 1;
        b.seconds = Scheduler::ivlTimeForBtn(card, options, b.previewNumber, today);
        m_buttons.append(b);
    }
    if (count == 4) {
        for (const Button& b : m_buttons)
            m_keyIntervals.append(b.seconds);
    } else {
        m_keyIntervals.append(m_buttons[0].seconds);
        m_keyIntervals.append(0); // holds the place of the missing "困难"
        for (int i = 1; i < m_buttons.size(); ++i)
            m_keyIntervals.append(m_buttons[i].seconds);
    }
}

std::optional<AnswerBarModel::Choice> AnswerBarModel::byNumber(int number) const
{
    const QString answer = Answer::labelOf(number);
    for (const Button& b : m_buttons) {
        // The label is matched before the interval is read, so number 2 on a three-button bar
        // gives nothing and the placeholder 0 is not handed out.
        if (b.answer == answer) return Choice{m_keyIntervals[number - 1], answer};
    }
    return std::nullopt;
}

AnswerBarModel::Interval AnswerBarModel::intervalOf(qint64 s)
{
    // Anything under a minute shows as 1 minute. The divisions below round down: 3599 gives 59
    // minutes and 90000 gives 1 day.
    if (s < 60) return {1, QStringLiteral("分钟后")};
    if (s < 3600) return {s / 60, QStringLiteral("分钟后")};
    if (s < 86400) return {s / 3600, QStringLiteral("小时后 ")};
    return {s / 86400, QStringLiteral("天后")};
}

QString AnswerBarModel::ivlToTimeString(qint64 s)
{
    const Interval interval = intervalOf(s);
    return QString::number(interval.count) + interval.unit;
}

QString AnswerBarModel::colorOf(const QString& answer)
{
    if (answer == Answer::kAgain) return QStringLiteral("#DF5454");
    if (answer == Answer::kHard) return QStringLiteral("#FF9B40");
    if (answer == Answer::kGood) return QStringLiteral("#51C026");
    return QStringLiteral("#4875E7");
}
