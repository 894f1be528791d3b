/*
 * Runs the review scheduler, the answer bar model and the gamepad key mapping on fixed cards,
 * options and clock values, and compares the results with tables. Two parameterised suites cover
 * the two halves of an answer: Previews checks the seconds offered on each button, and Apply
 * checks the card columns, lists, counter and log type that follow from an answer and its seconds.
 * Options start from group "1" of the default configuration, and single cases edit it. The
 * AbsurdOptions tests chain both halves, feeding each preview into apply, to check bounds on
 * extreme input.
 */
#include "QtPrinters.h"
#include "service/FirstRows.h"
#include "study/AnswerBarModel.h"
#include "study/GamepadMapping.h"
#include "study/Scheduler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace {

constexpr qint64 kNow = 1715738400; // epoch seconds
// Day number, the unit of due for cards in queue 2. Cards in queue 1 hold due in epoch seconds, so
// their rows are built from kNow instead.
constexpr qint64 kToday = 100;

SchedulerOptions defaults()
{
    return SchedulerOptions::fromGroup(FirstRows::defaultDconf()["1"]);
}

// Edits a local group before fromGroup reads it, so a case can change, empty or erase one setting
// without affecting defaults() or other cases.
SchedulerOptions with(const std::function<void(Json&)>& edit)
{
    Json group = FirstRows::defaultDconf()["1"];
    edit(group);
    return SchedulerOptions::fromGroup(group);
}

// The fixed reps of 3 matters: an expected reps of 4 means that the answer counted a repetition,
// and 3 that it did not. The trailing arguments are all qint64, so swapping two of them still
// compiles.
Row card(int queue, int type, qint64 due = 0, qint64 ivl = 0, qint64 factor = 0, qint64 left = 0, qint64 lapses = 0,
         qint64 odue = 0)
{
    return Row{{"id", 7},          {"queue", queue}, {"type", type},     {"due", due},   {"ivl", ivl},
               {"factor", factor}, {"reps", 3},      {"lapses", lapses}, {"left", left}, {"odue", odue}};
}

Row newCard()
{
    return card(0, 0);
}

// Returns one entry per button, so comparing the whole vector also checks the button count: two
// for a relearning card, three for a new card, four for an ordinary review card.
std::vector<qint64> previews(const Row& c, const SchedulerOptions& o)
{
    std::vector<qint64> out;
    const int count = Scheduler::loadBtnCount(c, o);
    // The bar asks for previews 1..count: a 3-button bar means again, good, easy.
    for (int b = 1; b <= count; ++b)
        out.push_back(Scheduler::ivlTimeForBtn(c, o, b, kToday));
    return out;
}

// Seconds in a day. Previews are in seconds while ivl and a review card's due are in days, so a
// preview of 25 * D goes with a stored ivl of 25.
constexpr qint64 D = 86400;

struct PreviewCase
{
    // Also becomes the suffix of the test's name, so it must be unique in the table and hold only
    // ASCII letters, digits and underscores.
    const char* name;
    Row card;
    SchedulerOptions options;
    std::vector<qint64> seconds;
};

void PrintTo(const PreviewCase& c, std::ostream* os)
{
    *os << c.name;
}

class Previews : public testing::TestWithParam<PreviewCase>
{
};

// Some rows pair up to isolate one input. lateCountsFromOdue is due today but has odue four days
// back, and must match reviewFourDaysLate: a set odue replaces due when lateness is counted. A
// factor of 0 must match the row with 2500, and an empty lapse delay list must still offer 600
// seconds.
TEST_P(Previews, GiveTheSecondsOfEachButton)
{
    EXPECT_EQ(previews(GetParam().card, GetParam().options), GetParam().seconds);
}

// In reviewFourDaysLate (ivl 10, factor 2500) the expected days agree with (10 + 4/4) x 1.2 =
// 13.2, cut to 13, for hard; (10 + 4/2) x 2.5 = 30 for good; and (10 + 4) x 2.5 x 1.3 = 45.5, cut
// to 45, for easy. On time the same sums give 12, 25 and 32. In reviewCapped good would be 300 x
// 2.5 = 750 days, so the 365 is the cap.
INSTANTIATE_TEST_SUITE_P(
    Table, Previews,
    testing::Values(
        PreviewCase{"newCard", newCard(), defaults(), {60, 600, 4 * D}},
        PreviewCase{"learningLastStep", card(1, 1, kNow, 0, 0, 1001), defaults(), {60, D, 4 * D}},
        PreviewCase{"reviewFourDaysLate", card(2, 2, kToday - 4, 10, 2500), defaults(), {600, 13 * D, 30 * D, 45 * D}},
        PreviewCase{"reviewOnTime", card(2, 2, kToday, 10, 2500), defaults(), {600, 12 * D, 25 * D, 32 * D}},
        PreviewCase{"reviewCapped", card(2, 2, kToday, 300, 2500), defaults(), {600, 360 * D, 365 * D, 365 * D}},
        PreviewCase{
            "reviewFactorZeroUsesInitial", card(2, 2, kToday, 10, 0), defaults(), {600, 12 * D, 25 * D, 32 * D}},
        PreviewCase{"lateCountsFromOdue",
                    card(2, 2, kToday, 10, 2500, 0, 0, kToday - 4),
                    defaults(),
                    {600, 13 * D, 30 * D, 45 * D}},
        PreviewCase{"relearningFirstStep", card(1, 2, kNow, 1, 2300, 2002), defaults(), {60, D}},
        PreviewCase{"dayLongStep",
                    card(1, 1, kNow, 0, 0, 2002),
                    with([](Json& g) {
                        // Delays are in minutes, so 1440 is one day. The card has left 2002, two
                        // of three steps to go, so good leads to the third step and previews D,
                        // not 600.
                        g["new"]["delays"] = {1, 10, 1440};
                    }),
                    {60, D, 4 * D}},
        PreviewCase{"intsMissing", newCard(), with([](Json& g) { g["new"].erase("ints"); }), {60, 600, 10 * D}},
        PreviewCase{"lapseDelaysEmpty",
                    card(2, 2, kToday, 10, 2500),
                    with([](Json& g) { g["lapse"]["delays"] = Json::array(); }),
                    {600, 12 * D, 25 * D, 32 * D}},
        PreviewCase{
            "queue3WithTypeUsesReviewFormulas", card(3, 1, kToday, 10, 2500), defaults(), {600, 12 * D, 25 * D}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ApplyCase
{
    const char* name;
    Row card;
    QString label;
    // Given to apply as the chosen interval, and it shapes the result: 25 * D on a good review
    // answer becomes ivl 25 and due kToday + 25, while 600 on a learning step becomes due kNow +
    // 600.
    qint64 seconds;
    SchedulerOptions options;
    Row expected; // only these columns are checked
    // May equal joins: again on a learning card leaves Learning and joins it anew. None in joins
    // goes with graduation, a passed review or suspension.
    AnswerEffect::List leaves;
    AnswerEffect::List joins;
    AnswerEffect::Counter counter;
    // The table expects 0 when a new or learning card stays in learning, 1 for graduation, a
    // review answer or a lapse, and 2 when the lapse suspends the card.
    int revlogType;
};

void PrintTo(const ApplyCase& c, std::ostream* os)
{
    *os << c.name;
}

// Neighbouring rows sit on two sides of a boundary. With leechAction 1, a card going from 7 to 8
// lapses relearns in queue 1, but one going from 8 to 9 is suspended in queue -1 and keeps its old
// due. An ordinary lapse instead saves the old due in odue and sets due to kNow plus the step.
class Apply : public testing::TestWithParam<ApplyCase>
{
};

TEST_P(Apply, RewritesTheCardAsTheTableSays)
{
    const ApplyCase& c = GetParam();
    const AnswerEffect e = Scheduler::apply(c.card, c.label, c.seconds, c.options, kNow, kToday);
    for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it)
        EXPECT_EQ(e.card.value(it.key()).toLongLong(), it.value().toLongLong()) << it.key().toStdString();
    EXPECT_EQ(e.card.value("mod").toLongLong(), kNow);
    EXPECT_EQ(e.leaves, c.leaves);
    EXPECT_EQ(e.joins, c.joins);
    EXPECT_EQ(e.counter, c.counter);
    EXPECT_EQ(e.revlogType, c.revlogType);
    // The expected ease depends on the label alone, not on the button's position, so good has the
    // same ease on a bar of any length.
    EXPECT_EQ(e.ease, Answer::easeOf(c.label));
}

using L = AnswerEffect::List;
using C = AnswerEffect::Counter;

// On learning cards left is 1001 times the steps to go: 2002 for two, 1001 for one. A lapse takes
// 200 off the factor with a floor of 1300, so 1400 gives 1300, not 1200; hard takes off 150. The
// lapsed ivl is the old one times mult, cut to whole days: 20 x 0.33 = 6.6 gives 6, and 20 x 0 is
// raised to 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Apply,
    testing::Values(
        ApplyCase{"goodOnNew",
                  newCard(),
                  Answer::kGood,
                  600,
                  defaults(),
                  {{"queue", 1}, {"type", 1}, {"reps", 4}, {"left", 1001}, {"due", kNow + 600}},
                  L::New,
                  L::Learning,
                  C::NewToday,
                  0},
        ApplyCase{"goodOnNewWithoutStepsGraduates",
                  newCard(),
                  Answer::kGood,
                  D,
                  with([](Json& g) { g["new"]["delays"] = Json::array(); }),
                  {{"queue", 2}, {"type", 2}, {"ivl", 1}, {"due", kToday + 1}, {"factor", 2500}, {"left", 0}},
                  L::New,
                  L::None,
                  C::NewToday,
                  1},
        ApplyCase{"goodGraduates",
                  card(1, 1, kNow, 0, 0, 1001),
                  Answer::kGood,
                  D,
                  defaults(),
                  {{"queue", 2}, {"type", 2}, {"ivl", 1}, {"due", kToday + 1}, {"factor", 2500}, {"left", 2002}},
                  L::Learning,
                  L::None,
                  C::None,
                  1},
        ApplyCase{
            "easyOnNew",
            newCard(),
            Answer::kEasy,
            4 * D,
            defaults(),
            {{"queue", 2}, {"type", 2}, {"ivl", 4}, {"due", kToday + 4}, {"factor", 2500}, {"left", 2002}, {"reps", 3}},
            L::New,
            L::None,
            C::NewToday,
            1},
        ApplyCase{"againOnNew",
                  newCard(),
                  Answer::kAgain,
                  60,
                  defaults(),
                  {{"queue", 1}, {"type", 1}, {"reps", 4}, {"left", 2002}, {"due", kNow + 60}},
                  L::New,
                  L::Learning,
                  C::NewToday,
                  0},
        ApplyCase{"againOnLearning",
                  card(1, 1, kNow, 0, 0, 1001),
                  Answer::kAgain,
                  60,
                  defaults(),
                  {{"reps", 4}, {"left", 2002}, {"due", kNow + 60}},
                  L::Learning,
                  L::Learning,
                  C::None,
                  0},
        ApplyCase{"lapse",
                  card(2, 2, kToday - 2, 10, 2500),
                  Answer::kAgain,
                  600,
                  defaults(),
                  {{"factor", 2300},
                   {"ivl", 1},
                   {"lapses", 1},
                   {"reps", 3},
                   {"odue", kToday - 2},
                   {"queue", 1},
                   {"type", 2},
                   {"due", kNow + 600},
                   {"left", 2002}},
                  L::Review,
                  L::Learning,
                  C::RevToday,
                  1},
        ApplyCase{"lapseFactorFloor",
                  card(2, 2, kToday, 10, 1400),
                  Answer::kAgain,
                  600,
                  defaults(),
                  {{"factor", 1300}},
                  L::Review,
                  L::Learning,
                  C::RevToday,
                  1},
        ApplyCase{"lapseMultZero",
                  card(2, 2, kToday, 20, 2500),
                  Answer::kAgain,
                  600,
                  with([](Json& g) { g["lapse"]["mult"] = 0; }),
                  {{"ivl", 1}},
                  L::Review,
                  L::Learning,
                  C::RevToday,
                  1},
        ApplyCase{"lapseMultHalf",
                  card(2, 2, kToday, 20, 2500),
                  Answer::kAgain,
                  600,
                  with([](Json& g) { g["lapse"]["mult"] = 0.5; }),
                  {{"ivl", 10}},
                  L::Review,
                  L::Learning,
                  C::RevToday,
                  1},
        ApplyCase{"lapseMultOne",
                  card(2, 2, kToday, 20, 2500),
                  Answer::kAgain,
                  600,
                  with([](Json& g) { g["lapse"]["mult"] = 1; }),
                  {{"ivl", 20}},
                  L::Review,
                  L::Learning,
                  C::RevToday,
                  1},
        ApplyCase{"lapseMultTwoAndAHalf",
                  card(2, 2, kToday, 20, 2500),
                  Answer::kAgain,
                  600,
                  with([](Json& g) { g["lapse"]["mult"] = 2.5; }),
                  {{"ivl", 50}},
                  L::Review,
                  L::Learning,
                  C::RevToday,
                  1},
        ApplyCase{"lapseMultOneAndAHalf",
                  card(2, 2, kToday, 20, 2500),
                  Answer::kAgain,
                  600,
                  with([](Json& g) { g["lapse"]["mult"] = 1.5; }),
                  {{"ivl", 30}},
                  L::Review,
                  L::Learning,
                  C::RevToday,
                  1},
        ApplyCase{"lapseMultFloored",
                  card(2, 2, kToday, 20, 2500),
                  Answer::kAgain,
                  600,
                  with([](Json& g) { g["lapse"]["mult"] = 0.33; }),
                  {{"ivl", 6}},
                  L::Review,
                  L::Learning,
                  C::RevToday,
                  1},
        ApplyCase{"lapseMultUnderMinInt",
                  card(2, 2, kToday, 20, 2500),
                  Answer::kAgain,
                  600,
                  with(
                      [](Json& g) {
                          // 20 x 0.1 = 2 days, which is under the minInt of 3, so the lapsed ivl
                          // becomes 3.
                          g["lapse"]["mult"] = 0.1;
                          g["lapse"]["minInt"] = 3;
                      }),
                  {{"ivl", 3}},
                  L::Review,
                  L::Learning,
                  C::RevToday,
                  1},
        ApplyCase{"eighthLapseIsNoLeech",
                  card(2, 2, kToday, 20, 2500, 0, 7),
                  Answer::kAgain,
                  600,
                  with([](Json& g) { g["lapse"]["leechAction"] = 1; }),
                  {{"queue", 1}, {"lapses", 8}},
                  L::Review,
                  L::Learning,
                  C::RevToday,
                  1},
        ApplyCase{"ninthLapseSuspends",
                  card(2, 2, kToday - 1, 20, 2500, 0, 8),
                  Answer::kAgain,
                  600,
                  with([](Json& g) { g["lapse"]["leechAction"] = 1; }),
                  {{"queue", -1}, {"lapses", 9}, {"due", kToday - 1}},
                  L::Review,
                  L::None,
                  C::RevToday,
                  2},
        // The hard answer never takes the factor below 1300.
        ApplyCase{"hardAtTheFloor",
                  card(2, 2, kToday, 10, 1300),
                  Answer::kHard,
                  12 * D,
                  defaults(),
                  {{"factor", 1300}, {"ivl", 12}, {"due", kToday + 12}, {"left", 2002}},
                  L::Review,
                  L::None,
                  C::RevToday,
                  1},
        ApplyCase{"hard",
                  card(2, 2, kToday, 10, 2500),
                  Answer::kHard,
                  12 * D,
                  defaults(),
                  {{"factor", 2350}},
                  L::Review,
                  L::None,
                  C::RevToday,
                  1},
        ApplyCase{"goodOnReview",
                  card(2, 2, kToday, 10, 2500),
                  Answer::kGood,
                  25 * D,
                  defaults(),
                  {{"ivl", 25}, {"due", kToday + 25}, {"left", 2002}, {"factor", 2500}},
                  L::Review,
                  L::None,
                  C::RevToday,
                  1},
        ApplyCase{"easyOnReviewKeepsFirstDelayAsLeft",
                  card(2, 2, kToday, 10, 2500),
                  Answer::kEasy,
                  32 * D,
                  defaults(),
                  {{"ivl", 32}, {"due", kToday + 32}, {"left", 1}},
                  L::Review,
                  L::None,
                  C::RevToday,
                  1},
        // A relearning card with two steps left graduates as new: factor reset, and odue cleared on entry
        // to the review queue.
        ApplyCase{"relearningGraduatesAsNew",
                  card(1, 2, kNow, 1, 2300, 2002, 1, kToday - 3),
                  Answer::kGood,
                  D,
                  defaults(),
                  {{"queue", 2}, {"type", 2}, {"factor", 2500}, {"ivl", 1}, {"odue", 0}},
                  L::Learning,
                  L::None,
                  C::None,
                  1},
        ApplyCase{"relearningBackToReview",
                  card(1, 2, kNow, 1, 2300, 1001, 1, kToday - 3),
                  Answer::kGood,
                  D,
                  with([](Json& g) { g["new"]["delays"] = {1}; }),
                  {{"queue", 2}, {"factor", 2300}, {"odue", 0}, {"ivl", 1}, {"due", kToday + 1}, {"left", 1001}},
                  L::Learning,
                  L::None,
                  C::None,
                  1},
        // A step of a day or more moves the due time on by that step.
        ApplyCase{"dayLongStep",
                  card(1, 1, kNow - 5, 0, 0, 2002),
                  Answer::kGood,
                  D,
                  with(
                      [](Json& g) {
                          // The card was due at kNow - 5 but the expected due is kNow + D: the
                          // step counts from the time of the answer, not from the old due.
                          g["new"]["delays"] = {1, 10, 1440};
                      }),
                  {{"left", 1001}, {"due", kNow + D}},
                  L::Learning,
                  L::Learning,
                  C::None,
                  0},
        ApplyCase{"goodOnNewSingleStep",
                  newCard(),
                  Answer::kGood,
                  D,
                  with([](Json& g) { g["new"]["delays"] = {1}; }),
                  {{"queue", 2}, {"type", 2}, {"ivl", 1}, {"due", kToday + 1}, {"left", 1001}, {"factor", 2500}},
                  L::New,
                  L::None,
                  C::NewToday,
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

// Options and cards far outside what a person would set: every preview and every answer stays within
// what the collection can store (a due day within 32 bits), and nothing overflows on the way.
TEST(AbsurdOptions, PreviewsAndAnswersStayWithinStorableRange)
{
    // The largest day number allowed in a stored ivl or due, 2147483647. Times 86400 it still fits
    // in 64 bits, so the bound on the seconds below does not itself overflow.
    constexpr qint64 kMaxDay = std::numeric_limits<qint32>::max();
    constexpr qint64 kHuge = std::numeric_limits<qint64>::max();
    const struct
    {
        const char* name;
        SchedulerOptions options;
        Row card;
    } cases[] = {
        {"hugeLapseDelay", with([](Json& g) { g["lapse"]["delays"] = {1e308}; }), card(2, 2, kToday, 10, 2500)},
        {"hugeNewSteps", with([](Json& g) {
             // In seconds, 1e308 minutes is beyond the largest double, about 1.8e308, and the
             // negative twin tries the other end. Converting such a value to an integer without
             // clamping it first is undefined behaviour in C++.
             g["new"]["delays"] = {1e308, -1e308};
             g["new"]["ints"] = {1e300, 1e300};
         }),
         newCard()},
        {"hugeMaxIvlAndFactor", with([](Json& g) {
             // With maxIvl itself this large, the configured cap no longer limits anything, so
             // only the storage bound can hold the result.
             g["rev"]["maxIvl"] = 1e300;
             g["rev"]["ease4"] = 1e300;
             g["rev"]["ivlFct"] = 1e300;
         }),
         card(2, 2, kToday, 1000, 2500)},
        {"ivlNearTheLimit", with([](Json& g) {
             g["rev"]["maxIvl"] = 1e300;
             // The card's ivl is already kHuge - 1 before this factor applies. Its due is -kHuge,
             // so a plain kToday - due would be kHuge + 100, past the end of qint64.
             g["lapse"]["mult"] = 1e18;
         }),
         card(2, 2, -kHuge, kHuge - 1, kHuge)},
        {"notANumber", with([](Json& g) {
             g["rev"]["ivlFct"] = "nan";
             // The card of this case also has kHuge lapses, where counting one more in plain
             // qint64 arithmetic would overflow, and a negative factor.
             g["lapse"]["minInt"] = 1e300;
         }),
         card(2, 2, kToday, kHuge, -kHuge, 0, kHuge)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int button = 1; button <= Scheduler::loadBtnCount(c.card, c.options); ++button) {
            const qint64 seconds = Scheduler::ivlTimeForBtn(c.card, c.options, button, kToday);
            EXPECT_LE(std::abs(seconds), kMaxDay * D) << button;
            const AnswerEffect e = Scheduler::apply(c.card, Answer::labelOf(button), seconds, c.options, kNow, kToday);
            EXPECT_LE(std::abs(e.card.value("ivl").toLongLong()), kMaxDay) << button;
            // Only in queue 2 is due a day number. A card in learning holds epoch seconds there,
            // to which the 32-bit day limit does not apply.
            if (e.card.value("queue").toInt() == 2) {
                EXPECT_LE(e.card.value("due").toLongLong(), kMaxDay) << button;
            }
        }
    }
}

// The stored results of ordinary options are those of the table above; the clamps only bite far beyond them.
TEST(AbsurdOptions, OrdinaryLongIntervalsAreUnchanged)
{
    const SchedulerOptions o = with([](Json& g) { g["rev"]["maxIvl"] = 3650000; });
    const Row c = card(2, 2, kToday, 20000, 2500);
    // 20000 x 2.5 would be 50000 days, and maxIvl allows 3650000, yet 36500 is expected: a ceiling
    // of a hundred 365-day years holds below the configured cap.
    EXPECT_EQ(Scheduler::ivlTimeForBtn(c, o, 3, kToday), 36500 * D);
    const AnswerEffect e = Scheduler::apply(c, Answer::kGood, 36500 * D, o, kNow, kToday);
    EXPECT_EQ(e.card.value("ivl").toLongLong(), 36500);
    EXPECT_EQ(e.card.value("due").toLongLong(), kToday + 36500);
}

TEST(AnswerBar, ButtonsIntervalsAndNumbers)
{
    const AnswerBarModel three(newCard(), defaults(), kToday);
    ASSERT_EQ(three.buttonCount(), 3);
    EXPECT_EQ(three.buttons()[0].label, QStringLiteral(" 忘记 "));
    EXPECT_EQ(three.buttons()[2].label, QStringLiteral(" 简单 "));
    EXPECT_EQ(three.buttons()[1].color, QStringLiteral("#51C026"));
    EXPECT_EQ(three.rightmostInterval(), 345600);
    // The slots stand for again, hard, good and easy. A bar without hard keeps a 0 in that slot,
    // so good and easy stay at their indexes.
    EXPECT_EQ(three.keyIntervals(), (QList<qint64>{60, 0, 600, 345600}));
    // Numbers name the answer, not the position: hard is not on this bar, so 2 finds nothing,
    // while easy is 4 although it is the third button.
    EXPECT_FALSE(three.byNumber(2).has_value());
    EXPECT_EQ(three.byNumber(4)->answer, Answer::kEasy);
    EXPECT_EQ(three.byNumber(4)->seconds, 345600);

    // A relearning card offers again and good only. Its list ends after good, with no 0 added for
    // easy.
    const AnswerBarModel two(card(1, 2, kNow, 1, 2300, 2002), defaults(), kToday);
    EXPECT_EQ(two.keyIntervals(), (QList<qint64>{60, 0, D}));
    EXPECT_EQ(two.byNumber(3)->answer, Answer::kGood);
    EXPECT_FALSE(two.byNumber(4).has_value());

    const AnswerBarModel four(card(2, 2, kToday, 10, 2500), defaults(), kToday);
    QStringList colors;
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(four.byNumber(n)->answer, four.buttons()[n - 1].answer);
    for (const auto& b : four.buttons())
        colors.append(b.color);
    EXPECT_EQ(colors, (QStringList{"#DF5454", "#FF9B40", "#51C026", "#4875E7"}));
}

TEST(AnswerBar, IntervalText)
{
    // Units are cut down, not rounded: 3599 seconds is 59 minutes, 5400 is 1 hour and 86399 is 23
    // hours. Less than a minute, 0 included, shows as 1 minute. The hour texts end in a space and
    // the others do not, and the comparison is exact.
    const struct
    {
        qint64 seconds;
        const char* text;
    } cases[] = {{0, "1分钟后"},     {59, "1分钟后"},      {60, "1分钟后"},  {600, "10分钟后"}, {3599, "59分钟后"},
                 {5400, "1小时后 "}, {86399, "23小时后 "}, {86400, "1天后"}, {345600, "4天后"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(AnswerBarModel::ivlToTimeString(c.seconds), QString::fromUtf8(c.text));
    }
}

TEST(Gamepad, CalibratedKeysWinOverTheFixedTable)
{
    const QMap<QString, int> bindings{{"A", 4}, {"左", 2}, {"R2", 7}, {"X", 1}};
    // The key is the raw key joined to its value with one decimal, so the two ends of an axis, 1.0
    // and -1.0, can be mapped apart. The value is a button name, which is then looked up in the
    // bindings.
    const QMap<QString, QString> calibration{{"a.circle1.0", "X"}, {"dpad - xAxis-1.0", "R2"}};
    const struct
    {
        const char* key;
        double value;
        std::optional<int> action;
    } cases[] = {
        {"a.circle", 1, 1},                // calibrated to X
        {"dpad - xAxis", -1, 7},           // calibrated to R2
        {"b.circle", 1, std::nullopt},     // "B" is not bound
        {"a.circle", 0, std::nullopt},     // release
        {"dpad - yAxis", 1, std::nullopt}, // "上" not bound
        {"lb.rectangle.roundedbottom", 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(GamepadMapping::actionFor(c.key, c.value, calibration, bindings), c.action);
    }
    // The same two inputs without calibration fall back to the fixed names: A, bound to 4, and 左,
    // bound to 2, where the loop above expects 1 and 7.
    EXPECT_EQ(GamepadMapping::actionFor("a.circle", 1, {}, bindings), 4);
    EXPECT_EQ(GamepadMapping::actionFor("dpad - xAxis", -1, {}, bindings), 2);
    EXPECT_EQ(GamepadMapping::calibrationKey("dpad - xAxis", -1), QStringLiteral("dpad - xAxis-1.0"));
    EXPECT_EQ(GamepadMapping::fixedButton("rt.rectangle.roundedbottom", 1), QStringLiteral("R2"));
}

} // namespace
