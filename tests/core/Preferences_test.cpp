/*
 * Exercises the preference store through real files in a temporary home. Each test opens stores
 * with openFresh(), which uses the same path every time, so a second store can know only what the
 * first one put on disk. The cases cover exact types and values, the difference between unset and
 * empty, skipped and refused writes, recovery from a damaged file and the file's permissions.
 */
#include "QtPrinters.h"
#include "TempHome.h"
#include "service/Preferences.h"

#include <QFile>

#include <cmath>
#include <functional>

namespace {

class PreferencesTest : public TempHome
{
protected:
    // EXPECT is used because a gtest ASSERT cannot return from a function that yields a value. The
    // pointer is moved out of the result, which makes the caller its sole owner.
    std::unique_ptr<Preferences> openFresh()
    {
        auto prefs = Preferences::open(pathIn(QStringLiteral("prefs/preferences.json")));
        EXPECT_TRUE(prefs.ok());
        return std::move(prefs.value());
    }
};

// Each case writes through one store and reads through a second one opened on the same file, so a
// value that only survives in memory fails.
struct RoundTrip
{
    const char* name;
    std::function<Expected<void>(Preferences&)> write;
    // Runs twice for a row, on the writing store and on a reopened one, so it must leave the store
    // unchanged; the const reference enforces that.
    std::function<void(const Preferences&)> check;
};

// The rows share one file, so each has its own key and is written while the entries of the rows
// before it are still stored.
TEST_F(PreferencesTest, ValuesSurviveAReopenWithTheirTypes)
{
    // Quotes, a backslash, non-ASCII text and both kinds of line end must come back exactly,
    // although the file itself is JSON.
    const QString json = QStringLiteral("{\"a\": [1, 2], \"b\": \"x, \\\"y\\\"\"}\n第二行\r\n");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: passed through one, it would come
    // back as 9007199254740992.
    const RoundTrip cases[] = {
        {"int", [](Preferences& p) { return p.setInt("n", -42); },
         [](const Preferences& p) { EXPECT_EQ(p.getInt("n"), -42); }},
        {"int64", [](Preferences& p) { return p.setInt64("big", 9007199254740993LL); },
         [](const Preferences& p) { EXPECT_EQ(p.getInt64("big"), 9007199254740993LL); }},
        {"double", [](Preferences& p) { return p.setDouble("d", 0.1); },
         [](const Preferences& p) { EXPECT_EQ(p.getDouble("d"), 0.1); }},
        {"wholeDouble", [](Preferences& p) { return p.setDouble("size", 18.0); },
         [](const Preferences& p) {
             EXPECT_EQ(p.getDouble("size"), 18.0);
             // JSON does not tell 18.0 from 18 by type, so the store has to remember that this was
             // a double; the int getter then finds nothing.
             EXPECT_EQ(p.getInt("size"), std::nullopt);
         }},
        {"boolFalse", [](Preferences& p) { return p.setBool("flag", false); },
         [](const Preferences& p) { EXPECT_EQ(p.getBool("flag"), false); }},
        {"jsonText", [&](Preferences& p) { return p.setString("jiaozhunMap", json); },
         [&](const Preferences& p) { EXPECT_EQ(p.getString("jiaozhunMap"), json); }},
        {"emptyString", [](Preferences& p) { return p.setString("empty", QString()); },
         [](const Preferences& p) { EXPECT_EQ(p.getString("empty"), QString()); }},
        {"keyWithColon", [](Preferences& p) { return p.setString("null:currentUseViewerVersion", "12"); },
         [](const Preferences& p) { EXPECT_EQ(p.getString("null:currentUseViewerVersion"), QStringLiteral("12")); }},
        {"emptyList", [](Preferences& p) { return p.setStringList("list0", {}); },
         [](const Preferences& p) {
             // Presence is asserted first because the next line dereferences the optional.
             ASSERT_TRUE(p.getStringList("list0").has_value());
             EXPECT_TRUE(p.getStringList("list0")->isEmpty());
         }},
        {"oneElementList", [](Preferences& p) { return p.setStringList("list1", {"a,b"}); },
         [](const Preferences& p) { EXPECT_EQ(p.getStringList("list1"), QStringList{QStringLiteral("a,b")}); }},
        {"listOfTexts",
         [](Preferences& p) {
             return p.setStringList("ids", {"1", "", "三"});
         },
         [](const Preferences& p) {
             // The extra parentheses stop the preprocessor from splitting the braced list at its
             // commas.
             EXPECT_EQ(p.getStringList("ids"), (QStringList{"1", "", "三"}));
         }},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        auto writer = openFresh();
        ASSERT_TRUE(c.write(*writer).ok());
        c.check(*writer);
        // The writer is still alive here, so the setter must have reached the file before it
        // returned, without help from the destructor.
        c.check(*openFresh());
    }
}

TEST_F(PreferencesTest, UnsetIsNotFalseZeroOrEmpty)
{
    auto p = openFresh();
    ASSERT_TRUE(p->setBool("b", false).ok());
    ASSERT_TRUE(p->setInt("i", 0).ok());
    ASSERT_TRUE(p->setString("s", "").ok());
    EXPECT_TRUE(p->getBool("b").has_value());
    EXPECT_TRUE(p->getInt("i").has_value());
    EXPECT_TRUE(p->getString("s").has_value());
    EXPECT_FALSE(p->getBool("never").has_value());
    EXPECT_FALSE(p->contains("never"));

    // The removal has to reach the file too, since the check reads through a new store.
    ASSERT_TRUE(p->remove("b").ok());
    EXPECT_FALSE(openFresh()->getBool("b").has_value());
    // Removing a key that was never set counts as success.
    EXPECT_TRUE(p->remove("never").ok());
}

TEST_F(PreferencesTest, AnUnchangedValueIsNotWrittenAgain)
{
    auto p = openFresh();
    ASSERT_TRUE(p->setBool("syncStates", true).ok());
    // With the file gone, its return would betray a write. The later change to false must bring it
    // back, which shows that only equal values are skipped.
    ASSERT_TRUE(QFile::remove(p->path()));
    ASSERT_TRUE(p->setBool("syncStates", true).ok());
    EXPECT_FALSE(QFile::exists(p->path())) << "the same value rewrote the file";
    ASSERT_TRUE(p->setBool("syncStates", false).ok());
    EXPECT_EQ(openFresh()->getBool("syncStates"), false);
}

TEST_F(PreferencesTest, ReadingAnotherTypeThanStoredIsUnset)
{
    auto p = openFresh();
    ASSERT_TRUE(p->setString("syncStates", "true").ok());
    ASSERT_TRUE(p->setInt("count", 3).ok());
    EXPECT_EQ(p->getBool("syncStates"), std::nullopt);
    EXPECT_EQ(p->getStringList("syncStates"), std::nullopt);
    // Getters do not convert, not even where nothing would be lost: the int 3 fits a double and an
    // int64 exactly and is still unset for both.
    EXPECT_EQ(p->getDouble("count"), std::nullopt);
    EXPECT_EQ(p->getInt64("count"), std::nullopt);
    EXPECT_EQ(p->typeOf("count"), Preferences::Type::Int);
}

TEST_F(PreferencesTest, KeyDefinitionsGiveTheirDefaultWhileUnset)
{
    static constexpr PrefKey<bool> autoSync{"autoSync", true};
    static const PrefKey<QString> version{"defaultModelVersion", QString()};
    auto p = openFresh();
    EXPECT_TRUE(p->get(autoSync));
    ASSERT_TRUE(p->set(autoSync, false).ok());
    // The default is true, so this also shows that a stored false is not taken for unset.
    EXPECT_FALSE(openFresh()->get(autoSync));
    EXPECT_EQ(p->get(version), QString());
}

TEST_F(PreferencesTest, NonFiniteNumbersAreRefusedAndNothingChanges)
{
    auto p = openFresh();
    ASSERT_TRUE(p->setDouble("rate", 1.5).ok());
    // JSON has no notation for NaN. The refused call must leave the earlier 1.5 in the file.
    EXPECT_FALSE(p->setDouble("rate", std::nan("")).ok());
    EXPECT_EQ(openFresh()->getDouble("rate"), 1.5);
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty)
{
    const QString path = pathIn(QStringLiteral("prefs/preferences.json"));
    {
        auto p = openFresh();
        ASSERT_TRUE(p->setInt("kept", 1).ok());
    }
    // Three kinds of damage: text cut off in the middle, valid JSON whose value does not fit its
    // declared type, and valid JSON whose root is no object.
    for (const QByteArray& damage :
         {QByteArray("{\"kept\": {\"type\": \"int\", \"value\""),
          QByteArray("{\"kept\": {\"type\": \"int\", \"value\": \"one\"}}"), QByteArray("[1, 2]")}) {
        SCOPED_TRACE(damage.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damage);
        file.close();
        auto p = openFresh();
        EXPECT_FALSE(p->contains("kept"));
        // The name is the same in each round and must hold that round's bytes, so a newer damaged
        // file replaces the one set aside before.
        QFile aside(path + QStringLiteral(".broken"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), damage);
        ASSERT_TRUE(p->setInt("fresh", 2).ok());
        EXPECT_EQ(openFresh()->getInt("fresh"), 2);
    }
}

} // namespace

namespace {

TEST_F(PreferencesTest, TheFileIsReadableByItsOwnerAlone)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    const QString path = pathIn(QStringLiteral("prefs/preferences.json"));
    {
        auto prefs = openFresh();
        ASSERT_TRUE(prefs->setString("aiSigningSecret", QStringLiteral("s")).ok());
    }
    EXPECT_FALSE(QFile::permissions(path) & others) << "a new file";
    // Checked separately, because a file without permissions at all would pass the line above.
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOwner);

    // Loosened by hand; opening the store must tighten the file again without a write, and keep
    // its content.
    ASSERT_TRUE(QFile::setPermissions(path, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    auto reopened = openFresh();
    EXPECT_FALSE(QFile::permissions(path) & others) << "an older file is tightened at start";
    EXPECT_EQ(reopened->getString("aiSigningSecret"), QStringLiteral("s"));
}

} // namespace
