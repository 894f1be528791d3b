/*
 * Computes what an answer does to a card, without touching the database. fromGroup reads an option
 * group into plain numbers, ivlTimeForBtn turns a button into seconds, and apply takes a label
 * with such seconds and returns the rewritten card plus the list and counter changes. The column
 * due has two units: answers that put a card into the learning queue write epoch seconds, those
 * that put it into review write a day number. Remaining steps n are written to left as n * 1001,
 * so that left / 1000 and left % 1000 both give n.
 */
#include "Scheduler.h"

#include "common/StoredValues.h"
#include "service/FirstRows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 kDay = 86400;
constexpr qint64 kFactorFloor = 1300;
// Due days are stored in 32-bit columns by other programs; every step and interval stays within that
// range, and every product below stays far from the 64-bit limit whatever the options say.
constexpr qint64 kMaxDays = std::numeric_limits<qint32>::max();
constexpr qint64 kMaxSeconds = kMaxDays * kDay;

const Json& defaultGroup()
{
    // Built once and kept until the program ends, so pointers that member returns into it stay
    // valid.
    static const Json group = FirstRows::defaultDconf()["1"];
    return group;
}

// The pointer leads into group and must not outlive it. A missing section, a section that is no
// object and a missing key all give nullptr.
const Json* member(const Json& group, const char* section, const char* key)
{
    const auto s = group.find(section);
    if (s == group.end() || !s->is_object()) return nullptr;
    const auto k = s->find(key);
    return k == s->end() ? nullptr : &*k;
}

// A number, or a numeric text; nullopt for anything else.
std::optional<double> number(const Json* value)
{
    if (!value) return std::nullopt;
    if (value->is_number()) return value->get<double>();
    if (value->is_string()) {
        bool ok = false;
        const double parsed = QString::fromStdString(value->get<std::string>()).trimmed().toDouble(&ok);
        if (ok) return parsed;
    }
    return std::nullopt;
}

double numberOr(const Json& group, const char* section, const char* key)
{
    if (auto v = number(member(group, section, key))) return *v;
    // The default group must hold a number under this key, since no further fallback follows.
    return *number(member(defaultGroup(), section, key));
}

std::optional<std::vector<double>> list(const Json& group, const char* section, const char* key)
{
    const Json* value = member(group, section, key);
    if (!value || !value->is_array()) return std::nullopt;
    std::vector<double> out;
    // An item that is no number counts as 0 and keeps its place, so later steps do not shift. An
    // empty array gives an empty list, not nullopt.
    for (const Json& item : *value)
        out.push_back(number(&item).value_or(0));
    return out;
}

qint64 col(const Row& card, const char* column)
{
    return std::clamp(card.value(QString::fromLatin1(column)).toLongLong(), -kMaxSeconds, kMaxSeconds);
}

void set(Row& card, const char* column, qint64 value)
{
    card.insert(QString::fromLatin1(column), value);
}

qint64 truncated(double value)
{
    // NaN would pass through the clamp, and converting it or an out-of-range double to an integer
    // is undefined in C++. 12.9 gives 12 and -0.5 gives 0.
    if (std::isnan(value)) return 0;
    return qint64(std::trunc(std::clamp(value, double(-kMaxSeconds), double(kMaxSeconds))));
}

qint64 clampDays(qint64 value)
{
    return std::clamp(value, -kMaxDays, kMaxDays);
}

qint64 dueDay(qint64 today, qint64 days)
{
    return std::clamp(today + days, -kMaxDays, kMaxDays);
}

// delays[i] in minutes; a step the group lacks takes the default group's.
double delayAt(const SchedulerOptions& o, size_t i)
{
    if (i < o.newDelays.size()) return o.newDelays[i];
    static const std::vector<double> fallback = {1, 10};
    return i < fallback.size() ? fallback[i] : fallback.back();
}

double intAt(const SchedulerOptions& o, size_t i)
{
    static const std::vector<double> emptyFallback = {1, 10};
    static const std::vector<double> shortFallback = {1, 4, 7};
    // An empty list and a short one differ at index 1: the empty one gives 10 days, {2} gives 4.
    if (o.newInts.empty()) return emptyFallback[std::min(i, emptyFallback.size() - 1)];
    if (i < o.newInts.size()) return o.newInts[i];
    return shortFallback[std::min(i, shortFallback.size() - 1)];
}

} // namespace

SchedulerOptions SchedulerOptions::fromGroup(const Json& group)
{
    SchedulerOptions o;
    o.newDelays = list(group, "new", "delays").value_or(*list(defaultGroup(), "new", "delays"));
    o.newInts = list(group, "new", "ints").value_or(std::vector<double>());
    o.initialFactor = truncated(numberOr(group, "new", "initialFactor"));
    o.ivlFct = numberOr(group, "rev", "ivlFct");
    // A factor of 0 would turn the interval products in ivlTimeForBtn into 0.
    if (o.ivlFct == 0) o.ivlFct = 1;
    o.ease4 = numberOr(group, "rev", "ease4");
    // A maxIvl of 36500 gives a cap of 365 days.
    o.capDays = clampDays(truncated(numberOr(group, "rev", "maxIvl")) / 100);
    o.lapseDelays = list(group, "lapse", "delays").value_or(std::vector<double>());
    o.minInt = truncated(numberOr(group, "lapse", "minInt"));
    o.mult = numberOr(group, "lapse", "mult");
    o.leechAction = int(truncated(numberOr(group, "lapse", "leechAction")));
    // A missing leechFails takes nothing from the default group; answerAgain suspends a card only
    // when there is a value.
    if (auto fails = number(member(group, "lapse", "leechFails"))) o.leechFails = truncated(*fails);
    return o;
}

namespace Answer {

int easeOf(const QString& label)
{
    if (label == kAgain) return 1;
    if (label == kHard) return 2;
    if (label == kGood) return 3;
    if (label == kEasy) return 4;
    return 0;
}

QString labelOf(int ease)
{
    switch (ease) {
    case 1:
        return kAgain;
    case 2:
        return kHard;
    case 3:
        return kGood;
    case 4:
        return kEasy;
    default:
        return QString();
    }
}

} // namespace Answer

namespace Scheduler {

int loadBtnCount(const Row& card, const SchedulerOptions& options)
{
    const CardQueue queue = queueOf(card);
    const CardType type = typeOf(card);
    // answerAgain sets left to steps * 1001, so a card that has just lapsed has 2002 with two
    // steps; that gives 2, equals the step count and leaves two buttons.
    if (queue == CardQueue::Learning && type == CardType::Review &&
        truncated(double(col(card, "left")) / 1001.0) == options.stepCount())
        return 2;
    if (queue != CardQueue::Learning && type == CardType::Review) return 4;
    return 3;
}

qint64 daysLate(const Row& card, qint64 today)
{
    const qint64 odue = col(card, "odue");
    // odue goes first because a lapse moves the old due day there and puts seconds into due. Due
    // day 100 is 4 days late on day 104; a future due day gives 0.
    const qint64 late = today - (odue != 0 ? odue : col(card, "due"));
    return late > 0 ? late : 0;
}

qint64 ivlTimeForBtn(const Row& card, const SchedulerOptions& o, int button, qint64 today)
{
    const CardQueue queue = queueOf(card);
    const CardType type = typeOf(card);
    if (queue != CardQueue::Learning && type != CardType::New) {
        if (button == 1)
            return o.lapseDelays.empty()
                       ? 600
                       : std::clamp(truncated(o.lapseDelays.front()), -kMaxSeconds / 60, kMaxSeconds / 60) * 60;
        const double ivl = double(col(card, "ivl"));
        const double late = double(daysLate(card, today));
        const double fct = double(col(card, "factor") != 0 ? col(card, "factor") : o.initialFactor);
        // With ivl 10, 4 days late, factor 2500, ivlFct 1 and ease4 1.3: hard is 11 * 1.2 = 13,
        // good is 12 * 2.5 = 30, easy is 14 * 2.5 * 1.3 = 45. The checks keep the three rising for
        // short intervals: ivl 1, not late, factor 1300 gives 2, 3 and 4 days.
        qint64 hard = truncated(((ivl + late / 4.0) * 1.2) * o.ivlFct);
        if (hard <= qint64(ivl) + 1) hard = qint64(ivl) + 1;
        qint64 good = truncated(((ivl + late / 2.0) * (fct / 1000.0)) * o.ivlFct);
        if (good <= hard + 1) good = hard + 1;
        qint64 easy = truncated((((ivl + late) * (fct / 1000.0)) * o.ease4) * o.ivlFct);
        if (easy <= good + 1) easy = good + 1;
        const qint64 days = button == 2 ? hard : (button == 3 ? good : easy);
        // The cap comes last, so several buttons can give the same days once they reach it.
        return std::min(days, o.capDays) * kDay;
    }
    const qint64 steps = o.stepCount();
    const qint64 left = (queue == CardQueue::New && type == CardType::New) ? steps * 1001 : col(card, "left");
    if (button == 1) return truncated(delayAt(o, 0) * 60);
    if (button == 2) {
        if (type == CardType::Review) return truncated(intAt(o, 0) * kDay);
        // i is the index of the next step. With two steps a new card counts as left 2002, so i = 1
        // and the second delay applies; answerGood then stores 1001, i = 2 is past the end, and
        // the first interval in days applies.
        const qint64 i = steps - left / 1000 + 1;
        if (i > 0 && i < steps) return truncated(delayAt(o, size_t(i)) * 60);
        return truncated(intAt(o, 0) * kDay);
    }
    return truncated(intAt(o, 1) * kDay);
}

namespace {

using List = AnswerEffect::List;
using Counter = AnswerEffect::Counter;

// What every answer row reads of the card before it rewrites it.
struct Answering
{
    AnswerEffect& e;
    Row& c;
    const SchedulerOptions& o;
    qint64 s;     // the button's seconds
    qint64 b;     // the same in whole days
    qint64 now;   // epoch seconds
    qint64 today; // day number
    qint64 steps;
    // These copies do not follow setQueue or setType, so later tests still see the state before
    // the answer.
    CardQueue queue;
    CardType type;
    qint64 ivl;
    qint64 n; // learning steps left
    bool isNew;
    bool isLearning;

    void setQueue(CardQueue q) { set(c, "queue", int(q)); }
    void setType(CardType t) { set(c, "type", int(t)); }
    // The type is left alone: a caller that graduates a card must set it as well.
    void toReview(qint64 days)
    {
        setQueue(CardQueue::Review);
        set(c, "ivl", days);
        set(c, "due", dueDay(today, days));
    }
};

void answerAgain(Answering& a)
{
    Row& c = a.c;
    if (a.isNew || a.isLearning) {
        set(c, "due", a.now + a.s);
        set(c, "reps", col(c, "reps") + 1);
        set(c, "left", a.steps * 1001);
        if (a.isNew) {
            a.setQueue(CardQueue::Learning);
            // A card in the new queue that already has another type keeps it.
            if (a.type == CardType::New) a.setType(CardType::Learning);
            a.e.leaves = List::New;
            a.e.counter = Counter::NewToday;
        } else {
            a.e.leaves = List::Learning;
        }
        a.e.joins = List::Learning;
        return;
    }
    const qint64 lapses = col(c, "lapses") + 1;
    set(c, "lapses", lapses);
    // An ivl of 30 with mult 0.5 gives 15; with mult 0, minInt takes over. The clamp comes before
    // the cast because a huge mult could leave the integer range.
    const double product = std::floor(double(a.ivl) * a.o.mult);
    const qint64 lapsedIvl = std::isnan(product) ? 0 : qint64(std::clamp(product, double(-kMaxDays), double(kMaxDays)));
    set(c, "ivl", clampDays(std::max(a.o.minInt, lapsedIvl)));
    // 2500 becomes 2300, and 1400 stops at 1300. The old due day is saved in odue here, before due
    // is overwritten with seconds further down.
    const qint64 lowered = col(c, "factor") - 200;
    set(c, "factor", lowered > kFactorFloor ? lowered : kFactorFloor);
    set(c, "odue", col(c, "due"));
    set(c, "left", a.steps * 1001);
    a.setQueue(CardQueue::Learning);
    // With leechFails 8 the ninth lapse suspends the card, which then keeps its due day and joins
    // no list.
    const bool leech = a.o.leechAction == 1 && a.o.leechFails && lapses > *a.o.leechFails;
    if (leech) {
        a.setQueue(CardQueue::Suspended);
    } else {
        set(c, "due", a.now + a.s);
        a.e.joins = List::Learning;
    }
    a.e.leaves = List::Review;
    a.e.counter = Counter::RevToday;
}

void answerHard(Answering& a)
{
    // With 13 days on the button an ivl of 10 becomes 13; with 11 days or fewer it becomes 11. The
    // factor goes from 2500 to 2350, and from 1400 to 1300.
    Row& c = a.c;
    set(c, "ivl", std::min(a.o.capDays, double(a.s) / double(kDay) > double(a.ivl + 1) ? a.b : a.ivl + 1));
    // Never below the floor; a card that is already below it (from another program) keeps its factor.
    const qint64 factor = col(c, "factor");
    set(c, "factor", std::min(factor, std::max(kFactorFloor, factor - 150)));
    set(c, "due", dueDay(a.today, a.b));
    set(c, "left", a.steps * 1001);
    a.e.leaves = List::Review;
    a.e.counter = Counter::RevToday;
}

void answerGood(Answering& a)
{
    Row& c = a.c;
    if (a.isNew) {
        set(c, "reps", col(c, "reps") + 1);
        // One step, or none at all (a list emptied by another program): it graduates at once.
        if (a.steps <= 1) {
            a.setType(CardType::Review);
            a.toReview(a.b);
            set(c, "factor", a.o.initialFactor);
            set(c, "left", a.steps * 1001);
        } else {
            a.setQueue(CardQueue::Learning);
            if (a.type == CardType::New) a.setType(CardType::Learning);
            if (a.steps > 1) set(c, "left", (a.steps - 1) * 1001);
            set(c, "due", a.now + a.s);
            a.e.joins = List::Learning;
        }
        a.e.leaves = List::New;
        a.e.counter = Counter::NewToday;
    } else if (a.isLearning) {
        a.e.leaves = List::Learning;
        // Three steps left, stored as 3003, become 2002: the remainder 3 loses one and is packed
        // again.
        if (a.n > 1 && a.type != CardType::Review) {
            set(c, "left", (col(c, "left") % 1000 - 1) * 1001);
            // A step of a day or more still moves the card on by that step.
            set(c, "due", a.now + a.s);
            a.e.joins = List::Learning;
        } else if (a.n <= 1 && a.type == CardType::Review) {
            // A relearning card on its last step returns with the factor the lapse lowered, so the
            // initial factor is not set here.
            a.toReview(a.b);
        } else {
            a.setType(CardType::Review);
            a.toReview(a.b);
            set(c, "factor", a.o.initialFactor);
            set(c, "left", a.steps * 1001);
        }
    } else {
        // toReview dates the card by its new ivl; the next line dates it again by the button's own
        // days.
        a.toReview(std::min(a.o.capDays, std::max(a.b, a.ivl + 1)));
        set(c, "due", dueDay(a.today, a.b));
        set(c, "left", a.steps * 1001);
        a.e.leaves = List::Review;
        a.e.counter = Counter::RevToday;
    }
}

void answerEasy(Answering& a)
{
    Row& c = a.c;
    if (a.isNew || a.isLearning) {
        a.setType(CardType::Review);
        a.toReview(a.b);
        set(c, "factor", a.o.initialFactor);
        set(c, "left", a.steps * 1001);
        a.e.leaves = a.isNew ? List::New : List::Learning;
        if (a.isNew) a.e.counter = Counter::NewToday;
        return;
    }
    set(c, "ivl", std::min(a.o.capDays, std::max(a.b, a.ivl + 1)));
    set(c, "due", dueDay(a.today, a.b));
    set(c, "left", truncated(delayAt(a.o, 0)));
    // A card answered from another queue, such as a suspended one, leaves no list and counts
    // nowhere.
    if (a.queue == CardQueue::Review) {
        a.e.leaves = List::Review;
        a.e.counter = Counter::RevToday;
    }
}

} // namespace

AnswerEffect apply(const Row& input, const QString& label, qint64 s, const SchedulerOptions& o, qint64 now,
                   qint64 today)
{
    AnswerEffect e;
    e.card = input;
    e.ease = Answer::easeOf(label);
    Row& c = e.card;
    s = std::clamp(s, -kMaxSeconds, kMaxSeconds);
    const CardQueue queue = queueOf(c);
    // Built only after e.card is filled: c refers to that row, and ivl, n, queue and type are read
    // from it.
    Answering a{.e = e,
                .c = c,
                .o = o,
                .s = s,
                .b = s / kDay,
                .now = now,
                .today = today,
                .steps = o.stepCount(),
                .queue = queue,
                .type = typeOf(c),
                .ivl = col(c, "ivl"),
                .n = col(c, "left") / 1000,
                .isNew = queue == CardQueue::New,
                .isLearning = queue == CardQueue::Learning || queue == CardQueue::DayLearning};

    // An unknown label matches no branch and has ease 0, yet mod is still set below.
    if (label == Answer::kAgain)
        answerAgain(a);
    else if (label == Answer::kHard)
        answerHard(a);
    else if (label == Answer::kGood)
        answerGood(a);
    else if (label == Answer::kEasy)
        answerEasy(a);
    // A card in the review queue has no original due day left to count lateness from.
    if (queueOf(c) == CardQueue::Review) set(c, "odue", 0);
    set(c, "mod", now);
    // Judged on the rewritten card: a new card that graduates gives 1, and one that moves from
    // type New into the learning steps gives 0. A lapsed card keeps type Review and gives 1,
    // unless its queue is now negative.
    e.revlogType = int(queueOf(c)) < 0 ? 2 : (typeOf(c) == CardType::Review ? 1 : 0);
    return e;
}

} // namespace Scheduler
