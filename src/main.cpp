#include "App.h"
#include "AppRoutes.h"
#include "AppTranslator.h"
#include "AzureSpeechClient.h"
#include "CardUrlScheme.h"
#include "CoinPurchase.h"
#include "EntryPoints.h"
#include "LaterStart.h"
#include "LinkLauncher.h"
#include "MorvaneStart.h"
#include "MyApp.h"
#include "ProcessPdfPages.h"
#include "QVTabBarWidgetState.h"
#include "QtAudioPlayer.h"
#include "QtAudioRecorder.h"
#include "QtCameraCapture.h"
#include "QuitOnTerminate.h"
#include "SdlGamepad.h"
#include "SingleInstance.h"
#include "SystemDeviceInfo.h"
#include "ToolkitSettings.h"
#include "WebEngineSandbox.h"
#include "WebEnvironment.h"
#include "common/AppState.h"
#include "common/LaunchEnvironment.h"
#include "common/Log.h"
#include "common/MethodChannel.h"
#include "notifier/ThemeState.h"
#include "service/FileService.h"
#include "service/ServiceSettings.h"
#include "speech/TTSPlayer.h"
#include "speech/VoiceListStore.h"

#include <QApplication>
#include <QThreadPool>

#include <cstdio>
#include <memory>

namespace {

// What the screens started must end before the collection closes (when `App` goes): the screens with
// their web pages, the deletions they posted (which the stopped event loop no longer runs) and their
// work on other threads, which may still read the collection's files.
void stopInOrder(std::unique_ptr<MyApp>& window)
{
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char** argv)
{
    QuitOnTerminate::catchSignals();
    // Before any variable of the application's own is set: the programs it starts get the user's.
    LaunchEnvironment::capture();
    WebEnvironment::placeDataBeforeThreads();
    WebEngineSandbox::applyForThisProcess(argc, argv);
    // Both must precede the application object: the web view shares OpenGL contexts, and the card
    // pages' scheme is known to every web profile.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    CardUrlScheme::registerScheme();
    CardUrlScheme::refuseWebRtc();

    QApplication application(argc, argv);
    AppRoutes::define();
    QuitOnTerminate::install(&application);
    LinkLauncher::install(&application);
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setApplicationVersion(QStringLiteral(MORVANE_VERSION));
    ToolkitSettings::keepBesidePreferences();

    AppState& state = AppState::instance();
    state.setLanguageFromSystem();
    qCInfo(lcApp) << "locale:" << QLocale::system().name();
    AppTranslator::installFor(state.languageCode);

    const QStringList texts = EntryPoints::handedOver(QApplication::arguments());
    auto userFiles = FileService::getUserFilePath();
    const QString instanceName = SingleInstance::serverName(userFiles ? *userFiles : QString());
    // The running instance acts on this start's arguments; this one only says what became of them.
    const auto handover =
        SingleInstance::handToRunningInstance(instanceName, EntryPoints::forwarded(QApplication::arguments()));
    if (handover != SingleInstance::Handover::NoneRunning)
        return LaterStart::report(handover, userFiles ? *userFiles : QString());
    for (const QString& text : texts)
        App::channel().receive(QStringLiteral("openUrl"), text);

    QApplication::setFont(ThemeState::themeFont());

    SdlGamepad gamepad;
    gamepad.start();
    const SystemDeviceInfo device;
    App app({.gamepad = &gamepad, .device = &device});

    // Speech: both engines play through Qt Multimedia; the cloud voice list is reloaded at every
    // start of the tab shell, when the preferences (and so the speech settings) are open.
    QtAudioPlayer::install();
    QtAudioRecorder::install();
    QtCameraCapture::install();
    ProcessPdfPages::install();
    std::unique_ptr<AzureSpeechClient> cloudSpeech;
    const auto startSpeech = [&cloudSpeech] {
        const ServiceSettings settings = ServiceSettings::load(App::app().sp());
        if (!cloudSpeech) {
            // One client for the run: a voice-list load in flight keeps using it.
            cloudSpeech = std::make_unique<AzureSpeechClient>(CloudSpeechConfig{.region = settings.cloudSpeechRegion,
                                                                                .key = settings.cloudSpeechKey,
                                                                                .host = settings.cloudSpeechHost});
            VoiceListStore::instance().setClient(cloudSpeech.get());
        }
        SpeechServices& speech = SpeechServices::shared();
        speech.settings = settings;
        speech.preferences = App::app().sp();
        speech.cloud = cloudSpeech.get();
        VoiceListStore::instance().reload();
    };
    QVTabBarWidgetState::setSpeechStartHook(startSpeech);

    // The receiver of purchase answers for the whole run: a receipt may come after the wallet closed.
    CoinPurchase coinPurchase;
    coinPurchase.install();

    auto window = std::make_unique<MyApp>();
    window->prepareWebSurface();
    SingleInstance instance;
    instance.listen(instanceName, [shown = window.get()](const QStringList& arguments) {
        EntryPoints::receive(*shown, arguments);
        return shown->isVisible() && !shown->isMinimized();
    });
    switch (EntryPoints::open(*window, QApplication::arguments(), startSpeech)) {
    case EntryPoints::Outcome::Opened:
        break;
    case EntryPoints::Outcome::Failed:
        std::fprintf(stderr, "morvane: %s\n", qPrintable(EntryPoints::failure()));
        return 1;
    case EntryPoints::Outcome::None:
        window->setHome(new MorvaneStart);
        window->showPlaced();
        break;
    }
    const int code = QApplication::exec();
    stopInOrder(window);
    return code;
}
