#include "AzureSpeechClient.h"
#include "CardUrlScheme.h"
#include "QVCollectionSummaryWidget.h"
#include "QtAudioPlayer.h"
#include "SystemDeviceInfo.h"
#include "common/AppState.h"
#include "common/Log.h"
#include "common/TTSPlayer.h"
#include "common/net/DioManager.h"
#include "common/net/ServiceSettings.h"
#include "common/speech/VoiceListStore.h"
#include "service/DbService.h"
#include "service/FileService.h"
#include "service/Preferences.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Custom schemes must be known before the web engine starts with the application object.
    CardUrlScheme::registerScheme();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setApplicationVersion(QStringLiteral(MORVANE_VERSION));

    AppState& state = AppState::instance();
    state.setLanguageFromSystem();
    QVConst::getDevicePackageInfo(state, SystemDeviceInfo());

    std::unique_ptr<Preferences> preferences;
    if (auto path = FileService::getPreferencesFilePath()) {
        auto opened = Preferences::open(*path);
        if (opened)
            preferences = std::move(opened.value());
        else
            qCWarning(lcApp) << opened.error().message;
    }
    const ServiceSettings settings = ServiceSettings::load(preferences.get());
    DioManager::getInstance().setBaseUrl(settings.serviceBaseUrl);

    QtAudioPlayer::install();
    AzureSpeechClient cloudSpeech(
        {.region = settings.cloudSpeechRegion, .key = settings.cloudSpeechKey, .host = settings.cloudSpeechHost});
    VoiceListStore::instance().setClient(&cloudSpeech);
    SpeechServices& speech = SpeechServices::shared();
    speech.settings = settings;
    speech.preferences = preferences.get();
    speech.cloud = &cloudSpeech;
    if (auto userFiles = FileService::getUserFilePath()) state.userFilePath = *userFiles;

    QVCollectionSummaryWidget window;
    auto db = DbService::getSingleton({.preferences = preferences.get(), .languageCode = state.languageCode});
    if (db)
        window.showCollection(*db.value());
    else
        window.showFailure(db.error().message);
    window.show();
    return QApplication::exec();
}
