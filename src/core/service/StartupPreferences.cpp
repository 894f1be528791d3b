/*
 * Copies the stored start-up preferences into the shared AppState and reports through Session
 * whether the launch screen was seen and a token exists. Many fields are overwritten just when a
 * value is stored, so what the state holds before the call serves as their default. The deck list,
 * the deck set, the keyboard switch and the keyboard bindings are assigned even when nothing is
 * stored. Two missing switches are also written back to the store as true.
 */
#include "StartupPreferences.h"

#include "Preferences.h"
#include "common/Log.h"
#include "study/StudyBindings.h"

namespace StartupPreferences {
namespace {

// A failed write is logged and start-up goes on; load tries again on a later run if the key is
// still unset.
void writeDefault(Preferences& prefs, const char* key, bool value)
{
    if (auto written = prefs.setBool(QString::fromLatin1(key), value); !written)
        qCWarning(lcPrefs) << "cannot store" << key << written.error().message;
}

} // namespace

std::optional<AppState::Bindings> readBindings(const Preferences& prefs, const QString& key)
{
    // Without a usable document the result is nullopt rather than an empty map, so the caller can
    // keep its present bindings or take defaults.
    const auto document = StudyBindings::storedDocument(prefs, key);
    if (!document) return std::nullopt;
    return StudyBindings::toBindings(*document);
}

Session load(Preferences& prefs, AppState& state)
{
    Session session;
    session.launchDone = prefs.getBool(QStringLiteral("hasShowLuanch")).value_or(false);

    // The presence of a token is enough to clear needLogin; its content is not checked here.
    if (const auto token = prefs.getString(QStringLiteral("authToken"))) {
        state.tokenString = *token;
        session.needLogin = false;
    }
    // An unset optional does not equal false, so a missing preference leaves the animation setting
    // as it was.
    if (prefs.getBool(QStringLiteral("fanZhuanAnimation")) == false) state.flipAnimationEnabled = false;
    if (const auto backCover = prefs.getBool(QStringLiteral("backCoverShow")))
        state.backCoverEnabled = *backCover;
    else
        writeDefault(prefs, "backCoverShow", true);
    if (const auto autoSync = prefs.getBool(QStringLiteral("autoSync"))) state.autoSyncEnabled = *autoSync;
    if (prefs.getBool(QStringLiteral("showAudioPlayControl")) == true) state.audioPlayControlEnabled = true;
    if (const auto count = prefs.getInt(QStringLiteral("audioReadCyclePlayCount"))) state.readCyclePlayCount = *count;
    if (!prefs.getBool(QStringLiteral("audioReadAutoToBackEnable")).has_value())
        writeDefault(prefs, "audioReadAutoToBackEnable", true);
    if (const auto cycle = prefs.getBool(QStringLiteral("audioReadCyclePlayEnable")))
        state.readCyclePlayEnabled = *cycle;
    if (const auto media = prefs.getBool(QStringLiteral("showMediaPlayControl")))
        state.mediaPlayControlEnabled = *media;
    if (const auto userId = prefs.getInt(QStringLiteral("userId"))) state.userIdString = QString::number(*userId);
    state.selfCreatList = prefs.getStringList(QStringLiteral("creatDeckIds"));
    state.deckSetJson = prefs.getString(QStringLiteral("deckSet"));
    if (const auto on = prefs.getBool(QStringLiteral("xuniyaogan"))) state.virtualStickEnabled = *on;
    if (const auto on = prefs.getBool(QStringLiteral("shousikongzhi"))) state.gestureControlEnabled = *on;
    state.keyboardControlEnabled = prefs.getBool(QStringLiteral("keyboardkongzhi")).value_or(true);
    if (const auto on = prefs.getBool(QStringLiteral("shoubingkongzhi"))) state.gamepadControlEnabled = *on;
    if (auto map = readBindings(prefs, QStringLiteral("shousikongzhi_setting"))) state.gestureBindings = std::move(map);
    if (auto map = readBindings(prefs, QStringLiteral("xuniyaogan_setting")))
        state.virtualStickBindings = std::move(map);
    // Unlike the other three maps, this one is replaced by the default bindings when no document
    // can be read.
    state.keyboardBindings =
        readBindings(prefs, QStringLiteral("keyboardkongzhi_setting")).value_or(AppState::defaultKeyboardBindings());
    if (auto map = readBindings(prefs, QStringLiteral("shoubingkongzhi_setting")))
        state.gamepadBindings = std::move(map);
    return session;
}

} // namespace StartupPreferences
