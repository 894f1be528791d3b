#pragma once

#include <QString>

// The application-wide values that the core reads. One instance for the run; tests reset it.
struct AppState
{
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

    static AppState& instance();
    void reset();
    void setLanguageFromSystem();

    static QString languageCodeFor(const class QLocale& locale);
};
