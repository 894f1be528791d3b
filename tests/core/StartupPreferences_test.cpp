/*
 * Checks how stored preferences are turned into the application state at startup. Each table case
 * fills a temporary preference store, runs the load once on a fresh state, then inspects the
 * returned session, the state and the store. The store is inspected too because loading writes
 * some defaults back. Each case also fixes the number of log lines, so values of the wrong kind
 * must be reported and ordinary or missing ones must stay silent.
 */
#include "LogCapture.h"
#include "QtPrinters.h"
#include "TempHome.h"
#include "service/StartupPreferences.h"

#include <functional>

namespace {

using Bindings = AppState::Bindings;

struct StartupCase
{
    const char* name;
    // Run before the load to fill the store. It may be empty, as in firstRun, which starts with
    // nothing stored.
    std::function<void(Preferences&)> stored;
    std::function<void(const StartupPreferences::Session&, const AppState&, Preferences&)> expect;
    // Expected number of lines logged by the load. Cases that leave it out expect silence.
    int logLines = 0;
};

void PrintTo(const StartupCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes WithParamInterface and not TestWithParam, because TempHome already serves as the fixture
// and TestWithParam would bring in a second testing::Test base.
class StartupPreferenceTable : public TempHome, public testing::WithParamInterface<StartupCase>
{
};

TEST_P(StartupPreferenceTable, MirrorsTheStoredValues)
{
    const StartupCase& c = GetParam();
    Preferences& prefs = preferences();
    // Calling an empty std::function throws, so the check is needed for firstRun.
    if (c.stored) c.stored(prefs);
    // Capture starts after the store is filled, so lines logged while preparing a case do not
    // enter the count.
    LogCapture log("morvane.prefs");
    AppState state;
    const auto session = StartupPreferences::load(prefs, state);
    c.expect(session, state, prefs);
    EXPECT_EQ(log.lines().size(), c.logLines) << log.lines().join(QStringLiteral("\n")).toStdString();
}

// A failed assertion here leaves only this helper, not the calling lambda, but the test is still
// marked as failed. Documents are decoded as UTF-8 because some contain Chinese key names.
void setJson(Preferences& p, const char* key, const char* json)
{
    ASSERT_TRUE(p.setString(QString::fromLatin1(key), QString::fromUtf8(json)).ok());
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartupPreferenceTable,
    testing::Values(
        StartupCase{"firstRun", nullptr,
                    [](const auto& session, const AppState& s, Preferences& p) {
                        EXPECT_FALSE(session.launchDone);
                        EXPECT_TRUE(session.needLogin);
                        // Nothing was stored, so this true was written by the load itself.
                        EXPECT_EQ(p.getBool(QStringLiteral("backCoverShow")), true);
                        EXPECT_EQ(p.getBool(QStringLiteral("audioReadAutoToBackEnable")), true);
                        EXPECT_TRUE(s.backCoverEnabled);
                        EXPECT_TRUE(s.flipAnimationEnabled);
                        EXPECT_TRUE(s.keyboardControlEnabled);
                        EXPECT_EQ(s.keyboardBindings, AppState::defaultKeyboardBindings());
                        // The default key bindings go into the state only. Unlike backCoverShow
                        // they are not written back, so the preference stays unset.
                        EXPECT_FALSE(p.contains(QStringLiteral("keyboardkongzhi_setting")));
                        // These optionals stay empty when nothing is stored, which keeps "not set"
                        // apart from a stored false or an empty list.
                        EXPECT_FALSE(s.selfCreatList.has_value());
                        EXPECT_FALSE(s.deckSetJson.has_value());
                        EXPECT_FALSE(s.autoSyncEnabled.has_value());
                        EXPECT_FALSE(s.gamepadBindings.has_value());
                        EXPECT_TRUE(s.tokenString.isEmpty());
                    }},
        StartupCase{"signedIn",
                    [](Preferences& p) {
                        (void)p.setBool(QStringLiteral("hasShowLuanch"), true);
                        (void)p.setString(QStringLiteral("authToken"), QStringLiteral("tok"));
                        (void)p.setInt(QStringLiteral("userId"), 4321);
                        (void)p.setStringList(QStringLiteral("creatDeckIds"), {QStringLiteral("17")});
                        (void)p.setString(QStringLiteral("deckSet"), QStringLiteral("{\"a\":1}"));
                    },
                    [](const auto& session, const AppState& s, Preferences&) {
                        EXPECT_TRUE(session.launchDone);
                        EXPECT_FALSE(session.needLogin);
                        EXPECT_EQ(s.tokenString, QStringLiteral("tok"));
                        // The id is stored as an integer but held in the state as text.
                        EXPECT_EQ(s.userIdString, QStringLiteral("4321"));
                        EXPECT_EQ(s.selfCreatList, QStringList{QStringLiteral("17")});
                        EXPECT_EQ(s.deckSetJson, QStringLiteral("{\"a\":1}"));
                    }},
        StartupCase{"onlyAStoredFalseTurnsFlipOff",
                    [](Preferences& p) { (void)p.setBool(QStringLiteral("fanZhuanAnimation"), false); },
                    [](const auto&, const AppState& s, Preferences&) { EXPECT_FALSE(s.flipAnimationEnabled); }},
        StartupCase{"storedTrueLeavesFlipAsItWas",
                    [](Preferences& p) { (void)p.setBool(QStringLiteral("fanZhuanAnimation"), true); },
                    [](const auto&, const AppState& s, Preferences&) { EXPECT_TRUE(s.flipAnimationEnabled); }},
        StartupCase{"onlyAStoredTrueShowsTheAudioControl",
                    [](Preferences& p) { (void)p.setBool(QStringLiteral("showAudioPlayControl"), false); },
                    [](const auto&, const AppState& s, Preferences&) { EXPECT_FALSE(s.audioPlayControlEnabled); }},
        StartupCase{"storedSwitchesAndCounts",
                    [](Preferences& p) {
                        (void)p.setBool(QStringLiteral("showAudioPlayControl"), true);
                        (void)p.setBool(QStringLiteral("backCoverShow"), false);
                        (void)p.setBool(QStringLiteral("autoSync"), false);
                        (void)p.setInt(QStringLiteral("audioReadCyclePlayCount"), 3);
                        (void)p.setBool(QStringLiteral("audioReadCyclePlayEnable"), true);
                        (void)p.setBool(QStringLiteral("showMediaPlayControl"), true);
                        (void)p.setBool(QStringLiteral("xuniyaogan"), true);
                        (void)p.setBool(QStringLiteral("shousikongzhi"), false);
                        (void)p.setBool(QStringLiteral("keyboardkongzhi"), false);
                        (void)p.setBool(QStringLiteral("shoubingkongzhi"), true);
                    },
                    [](const auto&, const AppState& s, Preferences& p) {
                        EXPECT_TRUE(s.audioPlayControlEnabled);
                        EXPECT_FALSE(s.backCoverEnabled);
                        // The default is written only when the value is unset, so a stored false
                        // must survive the load.
                        EXPECT_EQ(p.getBool(QStringLiteral("backCoverShow")), false);
                        // An empty optional does not equal false, so this also proves that the
                        // stored value was picked up.
                        EXPECT_EQ(s.autoSyncEnabled, false);
                        EXPECT_EQ(s.readCyclePlayCount, 3);
                        EXPECT_EQ(s.readCyclePlayEnabled, true);
                        EXPECT_TRUE(s.mediaPlayControlEnabled);
                        EXPECT_EQ(s.virtualStickEnabled, true);
                        EXPECT_EQ(s.gestureControlEnabled, false);
                        EXPECT_FALSE(s.keyboardControlEnabled);
                        EXPECT_EQ(s.gamepadControlEnabled, true);
                    }},
        StartupCase{
            "bindingDocuments",
            [](Preferences& p) {
                // Entries are judged one by one: the text "3" and the fraction 1.5 are dropped,
                // while the two integers are kept. Dropping them logs nothing, as this case
                // expects no lines.
                setJson(p, "keyboardkongzhi_setting", R"({"Q": 2, "空格": 1, "bad": "3", "half": 1.5})");
                setJson(p, "shoubingkongzhi_setting", R"({"A": 4})");
                setJson(p, "xuniyaogan_setting", R"({"单击": 1})");
                setJson(p, "shousikongzhi_setting", R"({})");
            },
            [](const auto&, const AppState& s, Preferences&) {
                EXPECT_EQ(s.keyboardBindings, (Bindings{{QStringLiteral("Q"), 2}, {QStringLiteral("空格"), 1}}));
                EXPECT_EQ(s.gamepadBindings, (Bindings{{QStringLiteral("A"), 4}}));
                EXPECT_EQ(s.virtualStickBindings, (Bindings{{QStringLiteral("单击"), 1}}));
                // An empty object counts as set and gives an empty map, not an empty optional.
                // Stored this way, a control has no bindings at all.
                EXPECT_EQ(s.gestureBindings, Bindings{});
            }},
        StartupCase{"bindingDocumentThatIsNoObjectCountsAsUnset",
                    [](Preferences& p) {
                        // Valid JSON but an array, while the next document does not parse at all.
                        // Both count as unset, and the two expected log lines match the two
                        // documents.
                        setJson(p, "keyboardkongzhi_setting", "[1, 2]");
                        setJson(p, "shoubingkongzhi_setting", "not json");
                    },
                    [](const auto&, const AppState& s, Preferences&) {
                        // Unset means different things for the two devices: the keyboard falls
                        // back to its default bindings, while the gamepad is left without a value.
                        EXPECT_EQ(s.keyboardBindings, AppState::defaultKeyboardBindings());
                        EXPECT_FALSE(s.gamepadBindings.has_value());
                    },
                    2},
        StartupCase{"preferenceOfAnotherTypeCountsAsUnset",
                    [](Preferences& p) {
                        (void)p.setInt(QStringLiteral("authToken"), 7);
                        (void)p.setString(QStringLiteral("backCoverShow"), QStringLiteral("no"));
                    },
                    [](const auto& session, const AppState& s, Preferences& p) {
                        // The token was stored as the integer 7. It is not converted to text but
                        // ignored, so the user has to sign in.
                        EXPECT_TRUE(session.needLogin);
                        EXPECT_TRUE(s.tokenString.isEmpty());
                        // The stored text "no" is not read as false. It counts as unset, and the
                        // default of true applies.
                        EXPECT_TRUE(s.backCoverEnabled);
                        // Unset is written as true, which also mends the stray value.
                        EXPECT_EQ(p.getBool(QStringLiteral("backCoverShow")), true);
                    },
                    2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
