/*
 * Feeds fixed rows and strings to the rules that decide how a card cell looks: its size, status
 * word, due text, counters, flag, tags, note text and images. The rules are called as plain
 * functions, with no database or session behind them. The current time, today's day number, the
 * collection's creation time and the time zone are passed in as arguments, so the results do not
 * depend on the machine's clock. Most checks are tables run in a loop, where SCOPED_TRACE names
 * the failing row.
 */
#include "QtPrinters.h"
#include "common/CardGrid.h"
#include "service/CardCellRules.h"
#include "service/FirstRows.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using namespace CardCellRules;

// The constants build on each other and are initialised in the order they stand in, so this order
// has to stay.
const QTimeZone kUtc = QTimeZone::utc();
// 2026-06-15 12:00:00 UTC.
const qint64 kNowMs = QDateTime(QDate(2026, 6, 15), QTime(12, 0), kUtc).toMSecsSinceEpoch();
// Learning cards hold their due time in seconds, while dueText() takes the current time in
// milliseconds.
const qint64 kNowS = kNowMs / 1000;

TEST(CardGridGeometry, ColumnsAndCellWidth)
{
    // The width left after a 16 gap on both sides and between the cells is shared out evenly: at
    // 800 with five columns, (800 - 6 * 16) / 5 = 140.8.
    const struct
    {
        double width;
        int columns;
        double cellWidth;
    } cases[] = {{300, 2, 126}, {327, 2, 139.5}, {400, 2, 176}, {800, 5, 140.8}, {1000, 6, 148}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const CardGrid grid = CardGrid::forWidth(c.width);
        EXPECT_EQ(grid.columns, c.columns);
        EXPECT_DOUBLE_EQ(grid.cellWidth, c.cellWidth);
        // The height follows the width at a ratio of 155 to 136, so cells keep their shape at any
        // width.
        EXPECT_DOUBLE_EQ(grid.cellHeight, c.cellWidth * 155 / 136);
    }
    // The last cell of a row ends 16 from the right edge; the next row starts one gap lower.
    const CardGrid grid = CardGrid::forWidth(800);
    // Cells count from 0, so with five columns cell 4 ends the first row and cell 5 starts the
    // second.
    EXPECT_DOUBLE_EQ(grid.cellRect(4).right(), 800 - 16);
    EXPECT_DOUBLE_EQ(grid.cellRect(5).left(), 16);
    EXPECT_DOUBLE_EQ(grid.cellRect(5).top(), grid.cellHeight + 16);
    // Six cells take two rows with one gap between them and no margin above or below.
    EXPECT_DOUBLE_EQ(grid.height(6), 2 * grid.cellHeight + 16);
    EXPECT_DOUBLE_EQ(grid.height(0), 0);
}

TEST(CardCellRules, Status)
{
    // An interval of 10 turns a review card into a mastered one, and that wins over its lapses.
    // For a suspended card the lapses win: with five it is Hard, without them Suspended.
    const struct
    {
        const char* name;
        Row card;
        // A plain int, because a queue without a status of its own comes back as it is: a buried
        // card gives -2.
        int status;
        const char* word;
    } cases[] = {
        {"newCard", {{"queue", 0}, {"type", 0}}, New, "新卡"},
        {"learning", {{"queue", 1}, {"type", 1}}, Learning, "学习中"},
        {"suspended", {{"queue", -1}, {"type", 2}, {"ivl", 3}}, Suspended, "停学"},
        {"suspendedOftenForgotten", {{"queue", -1}, {"type", 2}, {"lapses", 5}}, Hard, "疑难卡"},
        {"reviewIvl9", {{"queue", 2}, {"type", 2}, {"ivl", 9}}, Review, "复习卡"},
        {"reviewIvl10", {{"queue", 2}, {"type", 2}, {"ivl", 10}}, Mastered, "已掌握"},
        {"masteredWinsOverLapses", {{"queue", 2}, {"type", 2}, {"ivl", 30}, {"lapses", 4}}, Mastered, "已掌握"},
        {"buried", {{"queue", -2}}, -2, "已掌握"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(status(c.card), c.status);
        // The word is looked up from the computed status, so the -2 row also covers a value that
        // has no word of its own and gets the mastered one.
        EXPECT_EQ(statusWord(status(c.card)), QString::fromUtf8(c.word));
    }
}

TEST(CardCellRules, DueText)
{
    // A new card shows the date of its id, which is a time in milliseconds: month and day within
    // the current year, year and month for an older one.
    const qint64 thisYear = QDateTime(QDate(2026, 3, 7), QTime(9, 0), kUtc).toMSecsSinceEpoch();
    const qint64 lastYear = QDateTime(QDate(2025, 11, 30), QTime(9, 0), kUtc).toMSecsSinceEpoch();
    // The collection was made on the day of the newest card.
    const qint64 crt = thisYear / 1000;
    // The meaning of due depends on the queue. In queues 1 and 3 it is a time in seconds, cut down
    // to whole units but never below one minute: 86399 seconds give 23 hours. In queue 2 it is a
    // day number.
    const struct
    {
        const char* name;
        Row card;
        const char* text;
    } cases[] = {
        {"newThisYear", {{"id", thisYear}, {"queue", 0}, {"due", 5}}, "03/07"},
        {"newLastYear", {{"id", lastYear}, {"queue", 0}}, "2025/11"},
        // A guide card's fixed id and fixed old mod are no dates: it shows its collection's.
        {"guideCardByItsCollection", {{"id", 2}, {"mod", 1}, {"queue", 0}}, "03/07"},
        {"suspended", {{"queue", -1}, {"due", kNowS + 600}}, "已停学"},
        {"learningOverdue", {{"queue", 1}, {"due", kNowS - 1}}, "已逾期"},
        {"learningIn59s", {{"queue", 1}, {"due", kNowS + 59}}, "1分钟后"},
        {"learningIn60s", {{"queue", 1}, {"due", kNowS + 60}}, "1分钟后"},
        {"learningIn3600s", {{"queue", 3}, {"due", kNowS + 3600}}, "1小时后"},
        {"learningIn86399s", {{"queue", 1}, {"due", kNowS + 86399}}, "23小时后"},
        {"learningIn86400s", {{"queue", 1}, {"due", kNowS + 86400}}, "1天后"},
        {"reviewTwoDaysAgo", {{"queue", 2}, {"due", 98}}, "已逾期 2天"},
        {"reviewToday", {{"queue", 2}, {"due", 100}}, "今日复习"},
        {"reviewInThreeDays", {{"queue", 2}, {"due", 103}}, "3天后复习"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Today is day 100, so a review due on day 98 is two days overdue and one due on day 103
        // is three days ahead.
        EXPECT_EQ(dueText(c.card, kNowMs, 100, crt, kUtc), QString::fromUtf8(c.text));
    }
}

TEST(CardCellRules, GuideRowsStandForTheMomentTheirCollectionWasMade)
{
    // A creation time in seconds; madeMs() answers in milliseconds, hence the factor of 1000 in
    // the table.
    const qint64 crt = 1715738400;
    const struct
    {
        const char* name;
        qint64 id, mod;
        // The two results are decided separately: a guide card that has been studied still counts
        // as made with the collection, but its change time is its own.
        qint64 madeMs, changedSeconds;
    } cases[] = {
        {"guideRows", FirstRows::kFirstGuideCardId, FirstRows::kGuideRowsMod, crt * 1000, crt},
        {"guideCardStudied", FirstRows::kFirstGuideCardId + 2, crt + 60, crt * 1000, crt + 60},
        {"cardOfTheClock", 1715800000123LL, 1715800001, 1715800000123LL, 1715800001},
        // Rows older than the collection (from an imported package) keep their own moments.
        {"importedOldRow", 1300000000000LL, 1300000000, 1300000000000LL, 1300000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(madeMs(c.id, crt), c.madeMs);
        EXPECT_EQ(changedSeconds(c.mod, crt), c.changedSeconds);
    }
}

TEST(CardCellRules, CountersFlagsAndTags)
{
    // A new card shows no counts, whatever its row holds.
    EXPECT_EQ(counters(Row{{"queue", 0}, {"reps", 7}, {"lapses", 2}}), (std::pair<qint64, qint64>{0, 0}));
    EXPECT_EQ(counters(Row{{"queue", 2}, {"reps", 7}, {"lapses", 2}}), (std::pair<qint64, qint64>{7, 2}));

    const struct
    {
        // A QVariant so that the table can hold a null, which gets the blue icon just as the
        // values 4 and 5 do.
        QVariant flags;
        const char* icon;
    } flags[] = {{0, "study_flag_normal"}, {1, "flag_redcolor"},  {2, "flag_orangecolor"},       {3, "flag_greencolor"},
                 {4, "flag_bluecolor"},    {5, "flag_bluecolor"}, {QVariant(), "flag_bluecolor"}};
    for (const auto& c : flags) {
        SCOPED_TRACE(c.icon);
        EXPECT_EQ(flagIcon(c.flags), QStringLiteral("assets/images/%1.png").arg(c.icon));
    }

    // Tags are split at the double colon and each part gets its own hash sign.
    EXPECT_EQ(tagLine(QStringLiteral("marked::word")), QStringLiteral("#marked #word"));
    EXPECT_EQ(tagLine(QString()), QString());
    EXPECT_EQ(tagLine(QVariant()), QString());
    // The tag has to match as a whole and may stand at any place, so words that merely contain it
    // do not count.
    EXPECT_TRUE(isFavourite(QStringLiteral("word::marked")));
    EXPECT_FALSE(isFavourite(QStringLiteral("unmarked")));
    EXPECT_FALSE(isFavourite(QStringLiteral("marked2::bookmarked")));
    EXPECT_FALSE(isFavourite(QVariant()));
}

TEST(CardCellRules, NoteTextAndImageSources)
{
    // Separators become blanks and a leading one is dropped. The literal is split because a hex
    // escape takes in all hex digits that follow, and "a" and "b" are such digits.
    EXPECT_EQ(noteText(QStringLiteral("\x1f"
                                      "a\x1f"
                                      "b")),
              QStringLiteral("a b"));
    // An empty field in the middle is not collapsed, so two blanks remain.
    EXPECT_EQ(noteText(QStringLiteral("a\x1f\x1f"
                                      "b")),
              QStringLiteral("a  b"));

    // The match is strict: a lower case tag, a blank after its name and double quotes around the
    // source. Other attributes may stand in between, and the order of the images is kept.
    const struct
    {
        const char* name;
        const char* html;
        QStringList sources;
    } cases[] = {
        {"doubleQuotes", R"(x <img class="p" src="a.png" alt="">)", {"a.png"}},
        {"singleQuotes", R"(<img src='a.png'>)", {}},
        {"noBlankAfterName", R"(<imgsrc="a.png"> <img/src="b.png">)", {}},
        {"upperCaseTag", R"(<IMG src="a.png">)", {}},
        {"twoImagesInOrder", R"(<img src="a.png"><br><img src="b.png">)", {"a.png", "b.png"}},
        {"noImage", "plain text", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(imageSources(QString::fromUtf8(c.html)), c.sources);
    }
}

TEST(CardCellRules, MediaNamesStayInTheMediaFolder)
{
    // Percent signs are decoded before the path is judged, so an encoded absolute path is refused
    // like a plain one. Of a relative path the last part is kept, with either kind of slash; if
    // that is empty or "..", there is no name.
    const struct
    {
        const char* source;
        std::optional<QString> name;
    } cases[] = {
        {"a.png", QStringLiteral("a.png")},
        {"%61.png", QStringLiteral("a.png")},
        {"../x.png", QStringLiteral("x.png")},
        {"sub\\y.png", QStringLiteral("y.png")},
        {"/etc/x", std::nullopt},
        {"C:x", std::nullopt},
        {"%2Fetc%2Fx", std::nullopt},
        {"..", std::nullopt},
        {"a/", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(mediaFileName(QString::fromUtf8(c.source)), c.name);
    }
    EXPECT_EQ(sourceKind(QStringLiteral("data:image/png;base64,AAAA")), SourceKind::Data);
    EXPECT_EQ(sourceKind(QStringLiteral("https://x/a.png")), SourceKind::Network);
    // Starting with "http" is not enough to make a source a network address.
    EXPECT_EQ(sourceKind(QStringLiteral("httpfile.png")), SourceKind::File);
    // What follows the comma is decoded from Base64.
    EXPECT_EQ(dataBytes(QStringLiteral("data:image/png;base64,aGk=")), QByteArray("hi"));
}

TEST(CardCellRules, LinesThatFit)
{
    // 14 at line height 1.2 is 16.8 a line.
    EXPECT_EQ(fittingLines(14, 16.7), 0);
    EXPECT_EQ(fittingLines(14, 16.8), 1);
    EXPECT_EQ(fittingLines(14, 100), 5);
}

} // namespace
