/*
 * Tests small helpers that share no fixture: time formatting and clocks, file extensions, MD5
 * digests, the result type, media name lists, device details, language codes and the signed-in
 * user's data. Table-driven cases keep inputs and expected texts side by side. Clock tests install
 * a manual clock for the length of a scope, so their numbers do not depend on the real time. The
 * user data is a process-wide singleton, so its test resets it before and after use.
 */
#include "QtPrinters.h"
#include "common/AppState.h"
#include "common/CryptoUtil.h"
#include "common/FileUtil.h"
#include "common/QVConst.h"
#include "common/Result.h"
#include "common/TimeUtil.h"
#include "common/UserInfoSingleton.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

const QTimeZone kShanghai(QByteArrayLiteral("Asia/Shanghai"));
const QTimeZone kNewYork(QByteArrayLiteral("America/New_York"));

// One call of the formatter. The timestamp carries no unit, since the formatter has to tell
// seconds from milliseconds by size, and the zone is an IANA name.
struct FormatCase
{
    const char* name;
    const char* pattern;
    qint64 timestamp;
    const char* zone;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

class TimeFormat : public testing::TestWithParam<FormatCase>
{
};

TEST_P(TimeFormat, ReadsSecondsOrMillisecondsByMagnitude)
{
    const FormatCase& c = GetParam();
    // The pattern and the result go through fromUtf8 because some cases hold Chinese characters.
    EXPECT_EQ(TimeUtil::format(QString::fromUtf8(c.pattern), c.timestamp, QTimeZone(QByteArray(c.zone))),
              QString::fromUtf8(c.expected));
}

// The switch lies between 99999999999, read as seconds, and 100000000000, read as milliseconds.
// 1700000000 is 22:13 UTC on 14 November 2023, already the 15th in Shanghai, in either unit. The
// epoch in New York, five hours behind UTC, falls on the evening before. Timestamps beyond the
// range of dates give an empty text.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeFormat,
    testing::Values(
        // 99999999999 s is in the year 5138; the same number in ms would be 1973.
        FormatCase{"largestSecondsValue", "yyyy-MM-dd", 99999999999LL, "UTC", "5138-11-16"},
        FormatCase{"smallestMillisecondsValue", "yyyy-MM-dd", 100000000000LL, "UTC", "1973-03-03"},
        FormatCase{"epochInUtc", "yyyy-MM-dd", 0, "UTC", "1970-01-01"},
        FormatCase{"epochIsLocalDate", "yyyy-MM-dd HH:mm", 0, "America/New_York", "1969-12-31 19:00"},
        FormatCase{"chinesePattern", "yyyy年MM月dd日", 1700000000000LL, "Asia/Shanghai", "2023年11月15日"},
        FormatCase{"monthDay", "MM/dd", 1700000000, "Asia/Shanghai", "11/15"},
        FormatCase{"outOfRange", "yyyy", std::numeric_limits<qint64>::max(), "UTC", ""},
        FormatCase{"outOfRangeNegative", "yyyy", std::numeric_limits<qint64>::min(), "UTC", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimeUtil, ReadsTheInjectedClock)
{
    // The 123 ms at the end show that the reading in seconds drops the fraction.
    ManualClock clock(1700000000123LL);
    TimeUtil::ScopedClock scoped(clock);
    EXPECT_EQ(TimeUtil::nowMilliseconds(), 1700000000123LL);
    EXPECT_EQ(TimeUtil::nowSecond(), 1700000000LL);
    // 2023-11-15 06:13:20 in Shanghai, so today's local midnight is 2023-11-14 16:00 UTC.
    EXPECT_EQ(TimeUtil::todayMilliseconds(kShanghai), 1699977600000LL);
    // 06:13:20 is 22400 seconds after midnight, and 1700000000 - 22400 = 1699977600.
    EXPECT_EQ(TimeUtil::todaySecond(kShanghai), 1699977600LL);
}

TEST(TimeUtil, TodayIsLocalMidnightAcrossDaylightSavingChange)
{
    // 2024-03-10 is 23 hours long in New York; midnight is still 05:00 UTC (EST).
    ManualClock clock(QDateTime(QDate(2024, 3, 10), QTime(22, 0), kNewYork).toMSecsSinceEpoch());
    // At 22:00 only 21 hours have passed since midnight, because the clocks skipped one. Taking 22
    // hours off the current time would land at 23:00 on the day before.
    TimeUtil::ScopedClock scoped(clock);
    EXPECT_EQ(TimeUtil::todayMilliseconds(kNewYork),
              QDateTime(QDate(2024, 3, 10), QTime(0, 0), kNewYork).toMSecsSinceEpoch());
}

TEST(TimeUtil, ScopedClockRestoresThePreviousOne)
{
    ManualClock outer(1000);
    TimeUtil::ScopedClock a(outer);
    {
        ManualClock inner(2000);
        // Destroyed before the inner clock, as locals go in reverse order, so the outer clock is
        // back in place before the inner one ends.
        TimeUtil::ScopedClock b(inner);
        EXPECT_EQ(TimeUtil::nowMilliseconds(), 2000);
    }
    EXPECT_EQ(TimeUtil::nowMilliseconds(), 1000);
}

// A file name and the extension expected from it, both as UTF-8.
struct ExtensionCase
{
    const char* name;
    const char* input;
    const char* expected;
};

void PrintTo(const ExtensionCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileExtension : public testing::TestWithParam<ExtensionCase>
{
};

// The last dot decides: "archive.tar.GZ" gives "GZ" with its case kept. A dot at the very start
// counts too, so ".colpkg" gives "colpkg", while no dot or nothing after it gives an empty text.
TEST_P(FileExtension, IsTheTextAfterTheLastDot)
{
    EXPECT_EQ(FileUtil::getFileExtension(QString::fromUtf8(GetParam().input)), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Table, FileExtension,
                         testing::Values(ExtensionCase{"simple", "deck.apkg", "apkg"},
                                         ExtensionCase{"twoExtensions", "archive.tar.GZ", "GZ"},
                                         ExtensionCase{"endsWithDot", "name.", ""},
                                         ExtensionCase{"noDot", "README", ""},
                                         ExtensionCase{"hiddenFile", ".colpkg", "colpkg"},
                                         ExtensionCase{"chineseName", "单词.xlsx", "xlsx"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CryptoUtil, Md5IsLowerHexOfUtf8Bytes)
{
    const struct
    {
        QString text;
        const char* digest;
    } cases[] = {
        {QString(), "d41d8cd98f00b204e9800998ecf8427e"},
        {QStringLiteral("abc"), "900150983cd24fb0d6963f7d28e17f72"},
        {QStringLiteral("你好"), "7eca689f0d3389d9dea66ae112e5cfd7"},
        // The same letter in two Unicode normal forms names two different files.
        {QString(QChar(0x00E9)), "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
        {QString(QChar(u'e')) + QChar(0x0301), "5526861fbb1e71a1bda6ac364310a807"},
    };
    // The last two texts look alike on screen but differ as UTF-8, C3 A9 against 65 CC 81.
    // Normalizing the text before hashing would make their digests equal and break this.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(CryptoUtil::generateMd5(c.text), QString::fromLatin1(c.digest));
    }
}

TEST(Result, PrintsItsFields)
{
    // An empty message leaves nothing between its colon and the comma, while absent data is
    // printed as null.
    EXPECT_EQ(Result::success().toString(), QStringLiteral("Result{code: 0, message: , data: null}"));
    EXPECT_EQ(Result::error(QStringLiteral("数据出错")).toString(),
              QStringLiteral("Result{code: 1, message: 数据出错, data: null}"));
    // Data is printed as compact JSON, without spaces.
    const Result withData = Result::success(QVariantMap{{QStringLiteral("id"), 7}});
    EXPECT_TRUE(withData.ok());
    EXPECT_EQ(withData.toString(), QStringLiteral("Result{code: 0, message: , data: {\"id\":7}}"));
    // An error carries no data at all, which differs from carrying an empty value.
    EXPECT_FALSE(Result::error(QStringLiteral("x")).data().has_value());
}

TEST(QVConst, CacheListIsTheMediaListPlusTheImageCache)
{
    // Stops here if the size is wrong, so that first() and last() are not called on an empty list.
    ASSERT_EQ(QVConst::appMedialList.size(), 13);
    EXPECT_EQ(QVConst::appMedialList.first(), QStringLiteral("_kt.ttf"));
    EXPECT_EQ(QVConst::appMedialList.last(), QStringLiteral("viewer.html"));
    // Compares order as well as content: the extra name has to come last.
    EXPECT_EQ(QVConst::appCacheMedialList,
              QVConst::appMedialList + QStringList{QStringLiteral("libCachedImageData.db")});
}

// Stands in for the real device. A nullopt means that the system could not tell its name or
// version.
class FixedDevice : public DeviceInfoSource
{
public:
    FixedDevice(std::optional<QString> model, std::optional<QString> version) : m_model(model), m_version(version) {}
    std::optional<QString> machineName() const override { return m_model; }
    std::optional<QString> osVersion() const override { return m_version; }

private:
    std::optional<QString> m_model, m_version;
};

TEST(QVConst, DevicePackageInfoFillsTheRequestHeaderValues)
{
    AppState state;
    EXPECT_TRUE(
        QVConst::getDevicePackageInfo(state, FixedDevice(QStringLiteral("debian x86_64"), QStringLiteral("12"))));
    EXPECT_EQ(state.appVersion, QStringLiteral(MORVANE_VERSION));
    EXPECT_EQ(state.deviceModel, QStringLiteral("debian x86_64"));
    EXPECT_EQ(state.deviceVersion, QStringLiteral("12"));

    // Without a model or version those fields stay empty, but the app version is still filled in.
    AppState unknown;
    QVConst::getDevicePackageInfo(unknown, FixedDevice(std::nullopt, std::nullopt));
    EXPECT_FALSE(unknown.appVersion.isEmpty());
    EXPECT_TRUE(unknown.deviceModel.isEmpty());
    EXPECT_TRUE(unknown.deviceVersion.isEmpty());
}

TEST(AppState, LanguageCodeComesFromTheLocale)
{
    // China and Taiwan both give "zh", so the region and script are dropped. The C locale, which
    // names no real language, counts as English.
    EXPECT_EQ(AppState::languageCodeFor(QLocale(QLocale::Chinese, QLocale::China)), QStringLiteral("zh"));
    EXPECT_EQ(AppState::languageCodeFor(QLocale(QLocale::Chinese, QLocale::Taiwan)), QStringLiteral("zh"));
    EXPECT_EQ(AppState::languageCodeFor(QLocale(QLocale::Japanese)), QStringLiteral("ja"));
    EXPECT_EQ(AppState::languageCodeFor(QLocale::c()), QStringLiteral("en"));
}

TEST(UserInfoSingleton, KeepsAbsentKeysAbsentAndSignOutForgetsOnlyTheName)
{
    UserInfoSingleton& info = UserInfoSingleton::getInstance();
    // Clears whatever earlier tests in the same process left in the shared object.
    info.reset();
    EXPECT_EQ(&info, &UserInfoSingleton::getInstance());

    // Two values arrive in the other type on purpose: the creator flag as text becomes the number
    // 1, and the user number becomes text.
    info.fillFrom(Json::parse(R"({"username":"小明","avatar":"https://x/a.png","audit_status":2,
                                  "is_resource_creator":"1","user_number":10086})"));
    EXPECT_EQ(info.username, QStringLiteral("小明"));
    EXPECT_EQ(info.auditStatus, 2);
    EXPECT_EQ(info.isResourceCreator, 1);
    EXPECT_EQ(info.userNumber, QStringLiteral("10086"));
    // A key missing from the reply stays nullopt, so callers can tell it from an empty value.
    EXPECT_FALSE(info.wechatQrCode.has_value());
    EXPECT_FALSE(info.serviceManual.has_value());

    info.onLoginOut();
    EXPECT_EQ(info.username, QString());
    EXPECT_EQ(info.avatar, QStringLiteral("https://x/a.png"));
    // Leaves nothing behind for later tests, as signing out kept the avatar.
    info.reset();
}

} // namespace
