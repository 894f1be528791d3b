#pragma once

#include "common/Json.h"
#include "common/Row.h"

#include <QString>

#include <optional>
#include <vector>

// The options of a study session's group, read once with their fallbacks: a key the group lacks
// takes the value of the first group of a new collection.
struct SchedulerOptions
{
    std::vector<double> newDelays; // minutes
    std::vector<double> newInts;   // days; empty counts as [1, 10] in the preview
    qint64 initialFactor = 2500;
    double ivlFct = 1;
    double ease4 = 1.3;
    qint64 capDays = 365; // rev.maxIvl is stored in hundredths of a day
    std::vector<double> lapseDelays;
    qint64 minInt = 1;
    double mult = 0; // a factor: 0.5 halves the interval
    int leechAction = 0;
    std::optional<qint64> leechFails;

    static SchedulerOptions fromGroup(const Json& group);
    int stepCount() const { return int(newDelays.size()); }
};

// The four answers: label, ease (the revlog value and the answer's number).
namespace Answer {
inline const QString kAgain = QStringLiteral("忘记");
inline const QString kHard = QStringLiteral("困难");
inline const QString kGood = QStringLiteral("一般");
inline const QString kEasy = QStringLiteral("简单");
int easeOf(const QString& label); // 1..4, 0 for an unknown label
QString labelOf(int ease);
} // namespace Answer

// Where an answered card goes among the day's three lists and which daily counter it adds to.
struct AnswerEffect
{
    enum class List { None, New, Learning, Review };
    enum class Counter { None, NewToday, RevToday };

    Row card; // the rewritten row
    int ease = 0;
    List leaves = List::None;
    List joins = List::None; // appended at the end
    Counter counter = Counter::None;
    int revlogType = 0;
};

// The scheduler: previews (seconds per button) and the rewrite of a card for an answer. Pure
// functions of the card row, the options, today's day number and now; nothing here touches storage.
namespace Scheduler {

int loadBtnCount(const Row& card, const SchedulerOptions& options);
qint64 daysLate(const Row& card, qint64 today);
qint64 ivlTimeForBtn(const Row& card, const SchedulerOptions& options, int button, qint64 today);

// The card after `label` with the chosen button's `seconds`; `now` in epoch seconds.
AnswerEffect apply(const Row& card, const QString& label, qint64 seconds, const SchedulerOptions& options, qint64 now,
                   qint64 today);

} // namespace Scheduler
