// The statistics pages and their charts, offscreen: each page's texts before and after its answer, the
// bar chart's strip, stacks, labels and grid, the pie's slices, the curve's points, a tap on a heat-map day
// and the tile titles by language.

#include "AppOverCollectionFixture.h"
#include "AppTranslator.h"
#include "RecordingStatistics.h"
#include "Utf8.h"
#include "common/AppState.h"
#include "page/data/BarChartSample4.h"
#include "page/data/LineChartSample1.h"
#include "page/data/QVDataGraspWidget.h"
#include "page/data/QVDataStudyInfoWidget.h"
#include "page/data/QVDataStudyLineWidget.h"
#include "page/data/StatsBarsPage.h"
#include "page/home/QVHeatMapWidget.h"
#include "service/Preferences.h"
#include "study/GraspSnapshot.h"

#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using StatisticsPeriods::PeriodBar;

// ---- The bar chart -------------------------------------------------------------------------------------

BarValues oneValueBars(const QStringList& keys, qint64 value)
{
    // The single entry has the key "1" and there is no "4", so the chart stacks just this value
    // and a bar's total equals the number passed in.
    BarValues values;
    for (const QString& key : keys)
        values.insert(key, {{QStringLiteral("1"), value}});
    return values;
}

QStringList dayKeys(int count)
{
    // Days run on from 2024-01-01, and the counts used here (at most 30) stay inside January, so
    // these keys never bring a change of year into the labels.
    QStringList keys;
    for (int i = 0; i < count; ++i)
        keys.append(QDate(2024, 1, 1).addDays(i).toString(QStringLiteral("yyyy-MM-dd")));
    return keys;
}

struct StripCase
{
    // It also becomes the suffix of the generated test's name, so within one suite it must be
    // unique and made of letters and digits.
    const char* name;
    int keys;
    int width;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failure would print the parameter as raw bytes.
void PrintTo(const StripCase& c, std::ostream* os)
{
    *os << c.name;
}
class BarChartStrip : public testing::TestWithParam<StripCase>
{
};

// The expected width is 40 for the label band plus 40 for each key: 1 key gives 80 and 30 keys
// give 31 * 40 = 1240. With no key the band goes too, and the strip is 0 wide.
TEST_P(BarChartStrip, Is40PerKeyBesideTheLabelBandAndKeepsTheBoxHeight)
{
    const QStringList keys = dayKeys(GetParam().keys);
    BarChartSample4 chart(keys, oneValueBars(keys, 3), {QColor(0x333333)});
    chart.resize(320, chart.heightForWidth(320));
    chart.show();
    // The computed width and the real width of the strip widget are checked apart, since the
    // second depends on the chart having applied the first.
    EXPECT_EQ(chart.stripWidth(), GetParam().width);
    EXPECT_EQ(chart.strip()->width(), GetParam().width);
    EXPECT_EQ(chart.heightForWidth(320), 100);
    EXPECT_GT(chart.strip()->height(), 50);
}

INSTANTIATE_TEST_SUITE_P(Keys, BarChartStrip,
                         testing::Values(StripCase{"none", 0, 0}, StripCase{"one", 1, 80},
                                         StripCase{"thirty", 30, 1240}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BarChart, StacksFourValuesWhenTheFourthIsThereElseOnlyTheFirst)
{
    // "a" has an entry "4", so all four values count: 5 + 0 + 7 + 1 = 13, with the zero kept so
    // that later values hold their position. "b" has none, so its second value 3 is ignored and
    // the total is 5.
    const BarValues values{
        {QStringLiteral("a"), {{"1", 5}, {"2", 0}, {"3", 7}, {"4", 1}}},
        {QStringLiteral("b"), {{"1", 5}, {"2", 3}}},
    };
    BarChartSample4 chart({QStringLiteral("a"), QStringLiteral("b")}, values,
                          {QColor(0xFF7878), QColor(0xFFC671), QColor(0xA1F5A4), QColor(0x92DEFF)});
    EXPECT_EQ(chart.totals(), (QList<qint64>{13, 5}));
    EXPECT_EQ(BarChartSample4::stackOf(values[QStringLiteral("a")]), (QList<qint64>{5, 0, 7, 1}));
    EXPECT_EQ(BarChartSample4::stackOf(values[QStringLiteral("b")]), QList<qint64>{5});
}

TEST(BarChart, BottomLabelsDropThePartBeforeTheFirstDash)
{
    // The cut is at the first dash alone ("a-b-c" keeps "b-c"), and a key without a dash stays
    // whole. The two days lie in different years but get no year here, because the other keys are
    // not days; the next test has days throughout.
    const QStringList keys{"2024-12-30", "2025-01-02", "a-b-c", u("第12周")};
    BarChartSample4 chart(keys, oneValueBars(keys, 1), {QColor(0x333333)});
    EXPECT_EQ(chart.bottomLabels(), (QStringList{"12-30", "01-02", "b-c", u("第12周")}));
}

TEST(BarChart, DayBarsAcrossANewYearCarryTheYearWhereItBegins)
{
    // The year goes on the first bar and on the first bar of the new year, while the bars after
    // them stay short. It is set off by a space, which is where labelLines() breaks the label into
    // two lines.
    const QStringList keys{"2024-12-30", "2024-12-31", "2025-01-02", "2025-01-03"};
    BarChartSample4 chart(keys, oneValueBars(keys, 1), {QColor(0x333333)});
    EXPECT_EQ(chart.bottomLabels(), (QStringList{"2024 12-30", "12-31", "2025 01-02", "01-03"}));
    EXPECT_EQ(BarChartSample4::labelLines(chart.bottomLabels().first()), (QStringList{"2024", "12-30"}));
}

// Bars count whole things: the axis never steps between two whole numbers, and its labels reach the
// highest bar (a bar of 5 stands at the label 5, not above the last one).
TEST(BarChart, ACountAxisHasWholeNumbersOnlyAndALabelAtOrAboveTheHighestBar)
{
    // The step grows with the highest bar: 1 up to a bar of 5, 2 for bars of 9 and 10, 5 for a bar
    // of 11. The axis ends at the first step that reaches the bar, so 9 and 10 both end at 10 and
    // 11 ends at 15.
    const struct
    {
        qint64 top;
        QStringList labels;
    } cases[] = {{1, {"0", "1"}},
                 {2, {"0", "1", "2"}},
                 {3, {"0", "1", "2", "3"}},
                 {5, {"0", "1", "2", "3", "4", "5"}},
                 {9, {"0", "2", "4", "6", "8", "10"}},
                 {10, {"0", "2", "4", "6", "8", "10"}},
                 {11, {"0", "5", "10", "15"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        const QStringList keys = dayKeys(2);
        BarChartSample4 chart(keys, oneValueBars(keys, c.top), {QColor(0x333333)});
        EXPECT_EQ(chart.leftLabels(), c.labels);
    }
}

struct LabelCase
{
    const char* name;
    QStringList keys;
};
void PrintTo(const LabelCase& c, std::ostream* os)
{
    *os << c.name;
}
class BarChartLabels : public testing::TestWithParam<LabelCase>
{
};

// Every bar has its label drawn under it, inside its own room: the first and the last too, whatever the
// period's key looks like.
TEST_P(BarChartLabels, EveryBarHasItsLabelDrawnUnderIt)
{
    // The keys belong to the suite's parameter, which outlives the test body, so a reference is
    // enough.
    const QStringList& keys = GetParam().keys;
    BarChartSample4 chart(keys, oneValueBars(keys, 4), {QColor(0x76E00E)});
    chart.resize(360, chart.heightForWidth(360));
    chart.show();
    // Lets pending layout and paint events run, so the rectangles and the plot area read below are
    // the final ones.
    QCoreApplication::processEvents();
    QWidget* strip = chart.strip();
    // The rooms below are computed in strip coordinates, so a strip of another width would make
    // each later check meaningless. That is why this stops the test.
    ASSERT_EQ(strip->width(), chart.stripWidth());
    const QList<QRect> rects = chart.labelRects();
    // One rectangle for each key is the precondition for indexing rects[i] in the loop.
    ASSERT_EQ(rects.size(), keys.size());
    const int plotBottom = int(chart.chart()->plotArea().bottom());
    // Renders the strip into an image, so the test sees what is painted and not just the
    // rectangles the chart reports. The loops read it with widget coordinates, which presumes one
    // image pixel for each widget pixel.
    const QImage drawn = strip->grab().toImage();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i].toStdString());
        // A bar's room starts after the label band and the rooms of the bars before it, from the
        // first row under the plot down to the strip's last row. Its width comes from perKey() and
        // not from a fixed 40, so the check follows the chart's own spacing.
        const QRect room(BarChartSample4::kLeftBand + int(i) * chart.perKey(), plotBottom + 1, chart.perKey(),
                         strip->height() - plotBottom - 1);
        EXPECT_TRUE(room.contains(rects[i])) << "the label stays in its bar's room";
        EXPECT_LE(rects[i].bottom(), strip->height() - 1) << "the label is not cut off below";
        int ink = 0;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // <= for rows. The columns leave out the room's first and last one, so marks on the border
        // to a neighbour don't count as this bar's ink.
        for (int y = room.top(); y <= room.bottom(); ++y)
            for (int x = room.left() + 1; x < room.right(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                // Only dark pixels count, with all three channels below 0x90. The bar colour
                // 0x76E00E has a green of 0xE0, so the bar itself could never pass for a label.
                if (c.red() < 0x90 && c.green() < 0x90 && c.blue() < 0x90) ++ink;
            }
        // A threshold above zero keeps a few stray dark pixels from counting as a label.
        EXPECT_GT(ink, 15) << "no label drawn under bar " << i;
        // Labels stand in bar order, so comparing each with the one before it covers all
        // neighbours. The first has none.
        if (i > 0) {
            EXPECT_FALSE(rects[i].intersects(rects[i - 1]));
        }
    }
}

// The keys cover the forms a period can take: with a leading year, with a trailing year, with no
// year, and a year alone. Chinese and English differ in where a label can break.
INSTANTIATE_TEST_SUITE_P(
    Periods, BarChartLabels,
    testing::Values(LabelCase{"days", dayKeys(6)},
                    LabelCase{"weeksAcrossYearsEnglish",
                              {"2025 week 51", "2025 week 52", "2026 week 1", "2026 week 2", "2026 week 10"}},
                    LabelCase{"weeksAcrossYearsChinese",
                              {u("2025年第51周"), u("2025年第52周"), u("2026年第1周"), u("2026年第10周")}},
                    LabelCase{"weeksEnglish", {"Week 9", "Week 10", "Week 11"}},
                    LabelCase{"monthsAcrossYearsEnglish", {"11/2025", "12/2025", "1/2026", "12/2026"}},
                    LabelCase{"monthsAcrossYearsChinese", {u("2025年11月"), u("2025年12月"), u("2026年1月")}},
                    LabelCase{"years", {"2024", "2025", "2026"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BarChart, ALeadingYearGetsALineOfItsOwn)
{
    // A break needs a year at the start and something after it. The space in "2025 week 10" is
    // dropped at the break, while "年" stays with its year. A year alone, a trailing year as in
    // "12/2026" and a plain day all stay on one line.
    EXPECT_EQ(BarChartSample4::labelLines("2025 week 10"), (QStringList{"2025", "week 10"}));
    EXPECT_EQ(BarChartSample4::labelLines(u("2025年第10周")), (QStringList{u("2025年"), u("第10周")}));
    EXPECT_EQ(BarChartSample4::labelLines(u("2026年12月")), (QStringList{u("2026年"), u("12月")}));
    EXPECT_EQ(BarChartSample4::labelLines(u("2026年")), QStringList{u("2026年")});
    EXPECT_EQ(BarChartSample4::labelLines("12/2026"), QStringList{"12/2026"});
    EXPECT_EQ(BarChartSample4::labelLines("03-14"), QStringList{"03-14"});
}

TEST(BarChart, GridLinesStandOnlyAtMultiplesOfTen)
{
    // A top of 9 gives an axis ending at 10, as the axis test above shows, yet there is no grid
    // line: the end of the axis gets none, and neither does zero.
    const QStringList keys = dayKeys(3);
    BarChartSample4 low(keys, oneValueBars(keys, 9), {QColor(0x333333)});
    EXPECT_TRUE(low.gridValues().isEmpty());
    EXPECT_FALSE(low.leftLabels().isEmpty());

    BarChartSample4 high(keys, oneValueBars(keys, 45), {QColor(0x333333)});
    // The axis runs to 50 here, and the lines stop at 40 for the same reason.
    EXPECT_EQ(high.gridValues(), (QList<double>{10, 20, 30, 40}));
    // Labels stand at the interval's steps, not at the bar's own value.
    EXPECT_FALSE(high.leftLabels().contains(QStringLiteral("45")));
    EXPECT_EQ(high.leftLabels().last(), QStringLiteral("50"));
}

// ---- The pages -----------------------------------------------------------------------------------------

class StatsPages : public AppOverCollectionFixture
{
protected:
    // The base goes first because the recorder is built from *db.
    void SetUp() override
    {
        AppOverCollectionFixture::SetUp();
        requests = std::make_unique<RecordingStatistics>(*db, &clock, zone());
    }
    // Takes things down in the reverse of SetUp: the page, then the recorder built on the
    // database, then the base fixture.
    void TearDown() override
    {
        shown.reset();
        requests.reset();
        AppOverCollectionFixture::TearDown();
    }
    // Takes ownership of the page and deletes the one shown before, so a reference returned
    // earlier is dead after the next call or after shown.reset(). The fixed size gives the layout
    // and pixel checks the same ground in each test.
    template <class W> W& show(W* widget)
    {
        shown.reset(widget);
        widget->resize(420, 760);
        widget->show();
        return *widget;
    }

    // Holds the requests the pages make, in lists such as bars, curves and overviews, until a test
    // calls answer() on one. That gap is what lets a test look at a page before its figures
    // arrive.
    std::unique_ptr<RecordingStatistics> requests;
    std::unique_ptr<QWidget> shown;
};

// The texts come in two kinds: total and average are what the answer carries, emptyTotal and
// shownTotal are what the page writes. Only the minutes page adds a unit, so "2.1" turns into
// "2.1分钟" there and the other totals pass unchanged.
struct BarsPageCase
{
    const char* name;
    StatsBarsPageState::Kind kind;
    const char* emptyTotal;
    const char* total;
    const char* average;
    const char* shownTotal;
};

void PrintTo(const BarsPageCase& c, std::ostream* os)
{
    *os << c.name;
}
// StatsPages is already a test fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would add a second testing::Test base.
class StatsPagesBars : public StatsPages, public testing::WithParamInterface<BarsPageCase>
{
};

TEST_P(StatsPagesBars, ShowTheEmptyFiguresThenTheAnswer)
{
    const BarsPageCase& c = GetParam();
    // The last argument is the period, and 0 means one bar for each day.
    StatsBarsPageState state(c.kind, requests.get(), Json::object(), 0);
    // The request is made before the page exists, so the page is built in the waiting state and
    // has to update itself when the answer comes.
    state.loadData();
    auto& page = show(new StatsBarsPage(state));
    EXPECT_EQ(page.totalText(), u(c.emptyTotal));
    EXPECT_EQ(page.averageText(), QStringLiteral("0"));
    // No bars means no label band either, so the strip has no width at all.
    EXPECT_EQ(page.chart()->stripWidth(), 0);

    // The total and average arrive as finished texts and are shown as they come; the page does not
    // work them out from the bars. The minutes case shows it: its "2.1" is not a sum of these
    // values.
    StatisticsFigures::Bars bars;
    bars.bars = {PeriodBar{"2024-05-06", QDate(2024, 5, 6), {1, 0, 2, 0}},
                 PeriodBar{"2024-05-07", QDate(2024, 5, 7), {4, 1, 1, 1}}};
    bars.total = QString::fromLatin1(c.total);
    bars.average = QString::fromLatin1(c.average);
    // Exactly one request may come from loading and building the page together. Stopping here also
    // protects first() from an empty list.
    ASSERT_EQ(requests->bars.size(), 1);
    requests->bars.first().answer(bars);
    EXPECT_EQ(page.totalText(), u(c.shownTotal));
    EXPECT_EQ(page.averageText(), QString::fromLatin1(c.average));
    // Two bars: 40 for the label band plus 2 * 40.
    EXPECT_EQ(page.chart()->stripWidth(), 120);
    EXPECT_EQ(page.chart()->bottomLabels(), (QStringList{"05-06", "05-07"}));
    // The answers page stacks all four buttons; the others draw the first value alone.
    const bool stacked = c.kind == StatsBarsPageState::Kind::Answers;
    // Stacked, the days give 1 + 0 + 2 + 0 = 3 and 4 + 1 + 1 + 1 = 7. Drawn alone, the first
    // values give 1 and 4, even though the answer carries four values in each case.
    EXPECT_EQ(page.chart()->totals(), stacked ? (QList<qint64>{3, 7}) : (QList<qint64>{1, 4}));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, StatsPagesBars,
    testing::Values(BarsPageCase{"answers", StatsBarsPageState::Kind::Answers, "0", "10", "5.0", "10"},
                    BarsPageCase{"cards", StatsBarsPageState::Kind::Cards, "0", "5", "2.5", "5"},
                    BarsPageCase{"minutes", StatsBarsPageState::Kind::Minutes, "0.0分钟", "2.1", "1.05", "2.1分钟"}),
    [](const auto& info) { return std::string(info.param.name); });

// The average is one bar's: its label names the period a bar counts, on every page.
TEST_F(StatsPages, TheAverageLabelNamesThePeriodOfABar)
{
    using Kind = StatsBarsPageState::Kind;
    // The periods are 0 for days, 1 for weeks, 2 for months and 3 for years. The label depends on
    // kind and period alone, so nothing is loaded or answered here.
    const struct
    {
        Kind kind;
        int period;
        const char* label;
    } cases[] = {
        {Kind::Answers, 0, "平均每天学习次数："}, {Kind::Answers, 1, "平均每周学习次数："},
        {Kind::Answers, 2, "平均每月学习次数："}, {Kind::Answers, 3, "平均每年学习次数："},
        {Kind::Cards, 1, "平均每周学习卡片："},   {Kind::Cards, 2, "平均每月学习卡片："},
        {Kind::Minutes, 0, "平均每天学习时长："}, {Kind::Minutes, 2, "平均每月学习时长："},
        {Kind::Minutes, 3, "平均每年学习时长："},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        StatsBarsPageState state(c.kind, requests.get(), Json::object(), c.period);
        auto& page = show(new StatsBarsPage(state));
        QStringList texts;
        // Searches all nested labels, so the test does not depend on where in the layout the label
        // sits.
        for (const QLabel* label : page.findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(u(c.label))) << texts.join('|').toStdString();
        // The state is local to this loop turn, so the page that shows it has to go first.
        shown.reset();
    }
}

TEST(GraspPie, ATitleGoesInsideItsRingOnlyWhenItFitsWhole)
{
    // The fit depends on the font's metrics, so its pixel size and weight are fixed for all cases.
    QFont bold;
    bold.setPixelSize(16);
    bold.setBold(true);
    const struct
    {
        const char* name;
        QString label;
        // Radii are in pixels and angles in degrees. The ring from 20 to 40 is just 20 pixels
        // thick, too little for "Mastered". The 10 degree sliver has an arc of about 80 * 0.175 =
        // 14 pixels at its outer edge, less than the 16 pixel font.
        double inner, outer, start, span;
        bool inside;
    } cases[] = {
        {"English title in the thin inner ring", QStringLiteral("Mastered"), 20, 40, 0, 360, false},
        {"short title in a wide outer slice", u("新卡"), 20, 80, 0, 180, true},
        {"title in a sliver", QStringLiteral("New"), 20, 80, 0, 10, false},
        {"English title in a wide outer slice", QStringLiteral("Learning"), 20, 80, 90, 180, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QVDataGraspWidget::labelFitsInside(c.label, bold, c.inner, c.outer, c.start, c.span), c.inside);
    }
}

TEST_F(StatsPages, ThePieShowsOnlySlicesWithCardsAndTheShare)
{
    QVDataGraspWidgetState state(requests.get());
    state.loadData();
    auto& page = show(new QVDataGraspWidget(state));
    // Before any answer the share is a bare "0". The percent form appears once there are cards to
    // take a share of.
    EXPECT_TRUE(page.shownSlices().isEmpty());
    EXPECT_EQ(page.masteredText(), QStringLiteral("0"));
    EXPECT_EQ(page.shareText(), QStringLiteral("0"));

    // An empty collection answers with zeros: still no slice.
    requests->masteries.first().answer(StatisticsFigures::mastery(CardStates{}));
    EXPECT_TRUE(page.shownSlices().isEmpty());
    EXPECT_EQ(page.shareText(), QStringLiteral("0"));

    // Each loadData() adds a request, so the newest is last(); first() is the one already
    // answered.
    state.loadData();
    requests->masteries.last().answer(StatisticsFigures::mastery(CardStates{.cards = 4, .newCards = 4}));
    EXPECT_EQ(page.shownSlices(), QStringList{u("新卡")});
    // All four cards are new, so one slice fills the pie and the share is a real 0.0%, unlike the
    // bare "0" of an empty collection.
    EXPECT_EQ(page.shareText(), QStringLiteral("0.0%"));

    state.loadData();
    requests->masteries.last().answer(
        StatisticsFigures::mastery(CardStates{.cards = 3, .newCards = 0, .learning = 1, .mastered = 2}));
    EXPECT_EQ(page.shownSlices(), (QStringList{u("学习中"), u("掌握")}));
    EXPECT_FALSE(page.labelInside(u("掌握"))) << "the thin inner ring cannot hold its title";
    EXPECT_EQ(page.masteredText(), QStringLiteral("2"));
    // 2 of 3 is 66.67 percent, rounded to a whole percent first and then written with one decimal,
    // hence 67.0 and not 66.7.
    EXPECT_EQ(page.shareText(), QStringLiteral("67.0%"));
    const auto sections = state.getSections();
    // The sections still have an index 2 although just two slices are drawn, so a slice without
    // cards keeps its place in this list and is left out at drawing.
    EXPECT_EQ(sections[0].radius, 80);
    EXPECT_EQ(sections[2].radius, 40);
}

struct CurveCase
{
    const char* name;
    int stored; // snapshots stored before, the last of them today
    int points;
    int skipped; // a stored index left out of the drawing, or -1
};

void PrintTo(const CurveCase& c, std::ostream* os)
{
    *os << c.name;
}
class StatsPagesCurve : public StatsPages, public testing::WithParamInterface<CurveCase>
{
};

TEST_P(StatsPagesCurve, DrawsTodaysSnapshotAndAtMostFifteenPoints)
{
    // Must be the same day as the "2024-05-15" passed to the state below, or the last stored
    // snapshot would not count as today's.
    const QDate today(2024, 5, 15);
    Json log = Json::object();
    for (int i = 0; i < GetParam().stored; ++i) {
        // Counts back so that the last index falls on today. With 16 stored, index 0 is 2024-04-30
        // and index 15 is 2024-05-15.
        const QDate day = today.addDays(i - GetParam().stored + 1);
        // Each day's share is its index, so a point's y tells which snapshot it is.
        log[day.toString(QStringLiteral("yyyy-MM-dd")).toStdString()] = {{"totalCount", 100}, {"graspCount", i}};
    }
    // The case without snapshots leaves the preference unset, so it also covers reading a log that
    // was never written.
    if (GetParam().stored > 0) {
        ASSERT_TRUE(app->sp()->setString(QStringLiteral("studyGraspLog"), QString::fromStdString(log.dump())).ok());
    }
    QVDataStudyLineWidgetState state(requests.get(), app->sp(), QStringLiteral("2024-05-15"));
    state.loadData();
    auto& page = show(new QVDataStudyLineWidget(state));
    EXPECT_FALSE(page.chart()->isDrawn());
    EXPECT_EQ(page.studiedText(), QStringLiteral("0"));

    // The answer repeats what is stored for today, a grasp of stored - 1 out of 100. Today's
    // snapshot therefore takes the place of the stored one: 15 stored days stay 15 points, and
    // with none stored the answer alone makes 1.
    CurveTotals totals;
    totals.studiedCards = 5;
    totals.snapshot.total = 100;
    totals.snapshot.grasp = GetParam().stored > 0 ? GetParam().stored - 1 : 0;
    ASSERT_TRUE(requests->curves.first().answer(totals));
    EXPECT_EQ(page.studiedText(), QStringLiteral("5"));
    EXPECT_EQ(page.masteredText(), QString::number(totals.snapshot.grasp));
    ASSERT_TRUE(page.chart()->isDrawn());
    const QList<QPointF> points = page.chart()->ownPoints();
    EXPECT_EQ(points.size(), GetParam().points);
    EXPECT_EQ(points.first().x(), 0);
    // A point's y is its percentage divided by 10, so index 7 would stand at 0.7. Sixteen
    // snapshots are one too many for fifteen points, and this is the one dropped.
    if (GetParam().skipped >= 0) {
        for (const QPointF& point : points)
            EXPECT_NE(point.y(), GetParam().skipped / 10.0);
    }
    // Without snapshots the curve starts today, which is why the offset is held at zero or above.
    // The first and last label are then the same day.
    const QString first = today.addDays(-std::max(0, GetParam().stored - 1)).toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(page.chart()->bottomLabels(), (QStringList{first, " ", "2024-05-15"}));
    // The axis is labelled in percent while the points run on a scale up to 10, so the label 100
    // belongs to y = 10.
    EXPECT_EQ(page.chart()->leftLabels().first(), QStringLiteral("10"));
    EXPECT_EQ(page.chart()->leftLabels().last(), QStringLiteral("100"));
}

INSTANTIATE_TEST_SUITE_P(Snapshots, StatsPagesCurve,
                         testing::Values(CurveCase{"none", 0, 1, -1}, CurveCase{"onlyToday", 1, 1, -1},
                                         CurveCase{"fifteen", 15, 15, -1}, CurveCase{"sixteen", 16, 15, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatsPages, TheCurveTooltipAnswersWithinTenPixelsAlongX)
{
    QVDataStudyLineWidgetState state(requests.get(), app->sp(), QStringLiteral("2024-05-15"));
    state.loadData();
    auto& page = show(new QVDataStudyLineWidget(state));
    CurveTotals totals;
    totals.snapshot.total = 100;
    totals.snapshot.grasp = 57;
    requests->curves.first().answer(totals);
    QTest::qWait(300); // the chart lays its axes out
    LineChartSample1* chart = page.chart();
    QChartView* view = chart->findChild<QChartView*>();
    ASSERT_NE(view, nullptr);
    // Goes from a value to a position in the chart, then to the scene, then to the view, whose
    // coordinates touchedValues() is given. The line matters because Qt Charts maps a value
    // through the axes of its series: 0 is the reference, 1 the page's own curve.
    const auto toView = [&](QPointF value, int line) {
        QChart* drawn = chart->chart();
        return view->mapFromScene(drawn->mapToScene(drawn->mapToPosition(value, drawn->series()[line])));
    };
    // The reference point (1, 10) and the own point (0, 5.7), whatever the height pointed at.
    const QPointF reference = toView(QPointF(1, 10), 0);
    // 6 pixels to the side are within reach, and the 40 pixels down make no difference, since only
    // the distance along x counts.
    EXPECT_EQ(chart->touchedValues(reference + QPointF(6, 40)), QStringList{"10.0"});
    // A grasp of 57 out of 100 is drawn at 5.7. Here the touch is 8 pixels to the left, so both
    // directions are covered.
    EXPECT_EQ(chart->touchedValues(toView(QPointF(0, 5.7), 1) + QPointF(-8, 0)), QStringList{"5.7"});
    // The x axis spans 15 units, so half a unit is the middle between x = 1 and x = 2. It lies out
    // of reach only while it is more than 10 pixels, meaning a plot wider than 300; the page's
    // width of 420 leaves room for that.
    const double unit = chart->chart()->plotArea().width() / 15;
    EXPECT_TRUE(chart->touchedValues(reference + QPointF(unit / 2, 0)).isEmpty());
}

class StatsPagesOverview : public StatsPages
{
protected:
    // The averages agree with the counts: 1234 / 10 = 123.4 reviews, 300 / 10 = 30 cards and 95 /
    // 10 = 9.50 minutes a day, 95 / 300 = 0.32 minutes a card, 37 of 100 mastered. They are given
    // as texts, so the page can only format them.
    StatisticsFigures::Overview answered() const
    {
        StatisticsFigures::Overview o;
        o.reviews = 1234;
        o.studyDays = 10;
        o.cardsStudied = 300;
        o.totalMinutes = 95;
        o.todayMinutes = 7;
        o.masteredCards = 37;
        o.allCards = 100;
        o.reviewsPerDay = "123.4";
        o.cardsPerDay = "30";
        o.minutesPerDay = "9.50";
        o.minutesPerCard = "0.32";
        o.masteredShare = "37";
        // A heat value is not the plain count: the tap test reads this 31 as 12 cards, so 20
        // stands for the first one. The second entry lies in the year before, for the test that
        // switches years.
        o.heat.insert(QDate(2024, 5, 6), 20 + 11);
        o.heat.insert(QDate(2023, 3, 1), 20);
        return o;
    }
};

TEST_F(StatsPagesOverview, ShowsZerosThenTheFiguresWithTheirUnits)
{
    QVDataStudyInfoWidgetState state(requests.get(), Json::object());
    state.loadData();
    auto& page = show(new QVDataStudyInfoWidget(state, QStringLiteral("zh")));
    // Units are there before any answer, so the page never shows a bare number while it waits.
    EXPECT_EQ(page.tileText(0), u("0 分钟"));
    EXPECT_EQ(page.overviewLines(),
              (QStringList{u("总学习次数：0次"), u("平均每天学习次数：0次"), u("已掌握卡片数量：0张"),
                           u("掌握卡片数量占比0%"), u("总学习卡片数量：0张"), u("平均每天学习卡片：0张"),
                           u("总学习时间：0分钟"), u("平均每天学习时间：0分钟"), u("平均每张卡片学习时间：0分钟")}));
    EXPECT_EQ(page.yearLabel()->text(), QStringLiteral("2024"));

    requests->overviews.first().answer(answered());
    EXPECT_EQ(page.tileText(0), u("7 分钟"));
    EXPECT_EQ(page.tileText(1), u("10 天"));
    EXPECT_EQ(page.tileText(2), u("300 卡片"));
    EXPECT_EQ(page.tileText(3), u("1234 次"));
    EXPECT_EQ(
        page.overviewLines(),
        (QStringList{u("总学习次数：1234次"), u("平均每天学习次数：123.4次"), u("已掌握卡片数量：37张"),
                     u("掌握卡片数量占比37%"), u("总学习卡片数量：300张"), u("平均每天学习卡片：30张"),
                     u("总学习时间：95分钟"), u("平均每天学习时间：9.50分钟"), u("平均每张卡片学习时间：0.32分钟")}));
}

// A count takes its number's form, not one fixed unit: Russian has three ("1 карточка", "3 карточки",
// "300 карточек"); an average with decimals is written with the language's decimal sign and takes the form a
// fraction takes ("123,4 раза"), a whole one the form of its number.
TEST_F(StatsPagesOverview, CountsTakeTheFormOfTheirNumber)
{
    // Installed before the page is built, so the page's texts come out in Russian from the start.
    AppTranslator russian(QStringLiteral("ru"));
    QCoreApplication::installTranslator(&russian);
    QVDataStudyInfoWidgetState state(requests.get(), Json::object());
    state.loadData();
    auto& page = show(new QVDataStudyInfoWidget(state, QStringLiteral("ru")));
    StatisticsFigures::Overview figures = answered();
    // The numbers are picked for the Russian forms: 1 takes the singular, 3 the form for two to
    // four, and 21 the singular again because it ends in 1 without being 11. The 37 mastered cards
    // left from answered() take the third form.
    figures.cardsStudied = 1;
    figures.reviews = 3;
    figures.studyDays = 21;
    requests->overviews.first().answer(figures);
    EXPECT_EQ(page.tileText(0), u("7 мин"));
    EXPECT_EQ(page.tileText(1), u("21 день"));
    EXPECT_EQ(page.tileText(2), u("1 карточка"));
    EXPECT_EQ(page.tileText(3), u("3 раза"));
    // The order is that of the Chinese test above: 0 reviews, 1 reviews a day, 2 mastered cards, 4
    // cards studied, 5 cards a day, 7 minutes a day.
    const QStringList lines = page.overviewLines();
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], u("Всего повторений: 3 раза"));
    EXPECT_EQ(lines[2], u("Усвоено карточек: 37 карточек"));
    EXPECT_EQ(lines[4], u("Изучено карточек: 1 карточка"));
    EXPECT_EQ(lines[1], u("Повторений в день: 123,4 раза"));
    EXPECT_TRUE(lines[5].endsWith(u(": 30 карточек"))) << lines[5].toStdString();
    // The trailing zero of "9.50" survives; only the decimal sign changes.
    EXPECT_TRUE(lines[7].endsWith(u(": 9,50 мин"))) << lines[7].toStdString();
    QCoreApplication::removeTranslator(&russian);
}

// Figures with decimals keep the digits 0-9 that every count shows and take the language's decimal sign, on the
// overview's averages and under the bar charts alike; Arabic's own digits would sit beside "3 مرات".
TEST_F(StatsPagesOverview, DecimalsKeepWesternDigitsWithTheLanguagesDecimalSign)
{
    const struct
    {
        const char* language;
        const char* reviewsPerDay;
        const char* minutesTotal;
        const char* minutesAverage;
    } cases[] = {{"ar", "123٫4", "2٫1", "1٫05"}, {"de", "123,4", "2,1", "1,05"}, {"en", "123.4", "2.1", "1.05"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QString language = QString::fromLatin1(c.language);
        // StatsBarsPage is given no language, unlike the overview page, so the application-wide
        // code has to be set along with the translator.
        AppState::instance().languageCode = language;
        AppTranslator table(language);
        QCoreApplication::installTranslator(&table);
        // A fresh recorder for each language makes first() below this turn's request and not one
        // answered in an earlier turn.
        requests = std::make_unique<RecordingStatistics>(*db, &clock, zone());
        QVDataStudyInfoWidgetState overview(requests.get(), Json::object());
        overview.loadData();
        auto& page = show(new QVDataStudyInfoWidget(overview, language));
        requests->overviews.first().answer(answered());
        // Copied now because the next show() deletes this page.
        QStringList texts = page.overviewLines();
        // value(1) yields an empty string when the list is too short, so a missing line fails the
        // check instead of ending the program.
        EXPECT_TRUE(texts.value(1).contains(u(c.reviewsPerDay))) << texts.value(1).toStdString();

        StatsBarsPageState minutes(StatsBarsPageState::Kind::Minutes, requests.get(), Json::object(), 0);
        minutes.loadData();
        auto& bars = show(new StatsBarsPage(minutes));
        StatisticsFigures::Bars figures;
        figures.bars = {PeriodBar{"2024-05-06", QDate(2024, 5, 6), {2, 0, 0, 0}}};
        figures.total = QStringLiteral("2.1");
        figures.average = QStringLiteral("1.05");
        requests->bars.first().answer(figures);
        // Only the start is compared, since the unit after the number differs by language.
        EXPECT_TRUE(bars.totalText().startsWith(u(c.minutesTotal))) << bars.totalText().toStdString();
        EXPECT_EQ(bars.averageText(), u(c.minutesAverage));
        texts << bars.totalText() << bars.averageText();
        // isDigit() is true for the decimal digits of any script, so a digit above 0x7F is one
        // outside 0-9. The Arabic decimal sign is not a digit and passes.
        for (const QString& text : texts)
            for (const QChar digit : text)
                EXPECT_FALSE(digit.isDigit() && digit.unicode() > 0x7F) << text.toStdString();
        // The pages go before the states they show.
        shown.reset();
        QCoreApplication::removeTranslator(&table);
    }
    // AppState is shared by the whole process, so a code left behind would change the language for
    // tests that run later.
    AppState::instance().languageCode.clear();
}

TEST_F(StatsPagesOverview, TheYearSwitchReadsNothingAndStopsAtTheCurrentYear)
{
    QVDataStudyInfoWidgetState state(requests.get(), Json::object());
    state.loadData();
    auto& page = show(new QVDataStudyInfoWidget(state, QStringLiteral("en")));
    requests->overviews.first().answer(answered());
    // The year shown is the current one, so there is no next year to go to. Qt ignores click() on
    // a disabled button, and the state must stay at 2024.
    EXPECT_FALSE(page.nextYearButton()->isEnabled());
    page.nextYearButton()->click();
    EXPECT_EQ(state.shownYear(), 2024);
    page.previousYearButton()->click();
    EXPECT_EQ(page.yearLabel()->text(), QStringLiteral("2023"));
    // A past year is shown to its end. Its entry for 1 March came with the one answer, so the map
    // can colour that day without asking again.
    EXPECT_EQ(page.heatMap()->lastDay(), QDate(2023, 12, 31));
    EXPECT_EQ(page.heatMap()->dayColour(QDate(2023, 3, 1)), QColor(0xD9D9D9));
    EXPECT_TRUE(page.nextYearButton()->isEnabled());
    // The single entry is the request from loadData(); the clicks on the year buttons have added
    // none.
    EXPECT_EQ(requests->log.size(), 1);
}

TEST_F(StatsPagesOverview, ATapOnADayTellsItsReviews)
{
    QVDataStudyInfoWidgetState state(requests.get(), Json::object());
    state.loadData();
    auto& page = show(new QVDataStudyInfoWidget(state, QStringLiteral("zh")));
    requests->overviews.first().answer(answered());
    // Gives the heat map time to lay out its cells before their rectangles are read.
    QTest::qWait(50);
    // The second day has no entry in the answer, so it covers a tap on an empty day, which still
    // reports, with a count of 0.
    for (const auto& [day, text] : {std::pair{QDate(2024, 5, 6), u("2024-05-06 学习了12张卡片")},
                                    std::pair{QDate(2024, 5, 7), u("2024-05-07 学习了0张卡片")}}) {
        const QRect cell = page.heatMap()->dayRect(day);
        // An empty rectangle would mean the day is not on the map, and the click below would land
        // nowhere useful.
        ASSERT_FALSE(cell.isEmpty());
        // The click goes to the viewport, because a scrolling view takes its mouse events there
        // and the cell is in its coordinates.
        QTest::mouseClick(page.heatMap()->viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_FALSE(notices.toasts.isEmpty());
        EXPECT_EQ(notices.toasts.last(), text);
    }
}

TEST_F(StatsPagesOverview, TileTitlesArePicturesInChineseAndTextOtherwise)
{
    // Nothing is loaded: the titles depend on the language alone.
    QVDataStudyInfoWidgetState state(requests.get(), Json::object());
    for (const auto& [language, picture] : {std::pair{"zh", true}, std::pair{"en", false}}) {
        SCOPED_TRACE(language);
        // This page lives on the stack, so it must not go through show(), which would take
        // ownership and delete it.
        QVDataStudyInfoWidget page(state, QString::fromLatin1(language));
        for (int i = 0; i < 4; ++i) {
            QLabel* title = page.tileTitle(i);
            // Picture and text exclude each other: a title has exactly one of them, and which one
            // follows from the language.
            EXPECT_EQ(!title->pixmap().isNull(), picture);
            EXPECT_EQ(title->text().isEmpty(), picture);
        }
        if (!picture) {
            // No translator is installed here, so the English page shows the untranslated source
            // text, which is Chinese.
            EXPECT_EQ(page.tileTitle(0)->text(), u("学习时长"));
        }
    }
}

} // namespace
