#pragma once

#include "Json.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The application-wide values of the run: the signed-in user, the device and the settings mirrored
// from the preferences. The core may read it; the screens' callback slots live in the app layer
// (AppCallbacks). One instance; tests reset it.
struct AppState
{
    // Input name → study action number (the index into the action names).
    using Bindings = QMap<QString, int>;

    QString tokenString;
    QString userIdString;
    // "zh" for a Chinese system locale, otherwise the locale's language code.
    QString languageCode;
    QString userFilePath;
    QString appVersion;
    // Unset until the device information has been read (see QVConst::getDevicePackageInfo).
    QString deviceModel;
    QString deviceVersion;
    // The cloud voice service has been initialised in this run (successfully or not).
    bool azureTtsInited = false;
    // The notice that a speech service has no credentials was shown in this run.
    bool speechOffNoticeShown = false;

    // Settings mirrored from the preferences at start-up; the settings screens write both the value
    // and its preference. An optional is "unset" (read as off by its screens).
    bool flipAnimationEnabled = true;
    bool backCoverEnabled = true;
    std::optional<bool> autoSyncEnabled;
    bool audioPlayControlEnabled = false;
    std::optional<int> readCyclePlayCount;
    std::optional<bool> readCyclePlayEnabled;
    bool mediaPlayControlEnabled = false;
    // Ids of the decks made on this device; absent when the preference was never written.
    std::optional<QStringList> selfCreatList = QStringList();
    std::optional<QString> deckSetJson;
    // The current run of consecutive study days, set at each start of the home screen while signed in;
    // the about page sends it.
    int studyStreakDays = 0;
    // The home list's colour filter: 0 all decks, 1 to 7 one colour label. Lasts for the run only.
    int homeDeckColorFilter = 0;
    std::optional<bool> virtualStickEnabled;
    std::optional<bool> gestureControlEnabled;
    bool keyboardControlEnabled = true;
    std::optional<bool> gamepadControlEnabled;
    std::optional<Bindings> virtualStickBindings;
    std::optional<Bindings> gestureBindings;
    Bindings keyboardBindings = defaultKeyboardBindings();
    std::optional<Bindings> gamepadBindings;
    // The card screen's random cover; off again whenever a study screen is left.
    bool randomCoverMode = false;
    std::optional<bool> doubleTapFlipEnabled;
    bool fullScreenStudy = false;
    // The study settings' split-board switch: kept for the run only, read by nothing else yet.
    bool splitBoardEnabled = false;
    // The Chinese AI prompt also asks for Markdown. Nothing changes it yet.
    bool aiMarkdownOutput = false;
    bool wxSdkInited = false;
    // The user accepted the user agreement and the privacy policy in this run (never stored).
    bool privacyAgreed = false;

    // Set by the tab shell when it starts.
    QString todayDateString;
    bool backToFrontEnabled = false;
    // True while the window is minimised or hidden.
    bool appInBackground = false;

    // Gamepad calibration: event key and value ("a.circle1.0") → button name.
    QMap<QString, QString> jiaozhunMap;
    // The statistics tab's chosen top-level deck (a deck entry), or an empty object for all decks.
    Json selectShowDataDeckMap = Json::object();
    // The statistics tab's chosen period: 0 day, 1 week, 2 month, 3 year; never stored.
    int dataPeriodType = 0;

    static AppState& instance();
    void reset();
    void setLanguageFromSystem();

    static QString languageCodeFor(const class QLocale& locale);
    // The keyboard map used while no binding document is stored; never written to the preferences.
    static Bindings defaultKeyboardBindings();
};
