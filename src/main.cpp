#include "App.h"
#include "AppTranslator.h"
#include "AzureSpeechClient.h"
#include "CardUrlScheme.h"
#include "MorvaneStart.h"
#include "MyApp.h"
#include "QVTabBarView.h"
#include "QVTabBarWidgetState.h"
#include "QtAudioPlayer.h"
#include "QuitOnTerminate.h"
#include "SdlGamepad.h"
#include "SingleInstance.h"
#include "SystemDeviceInfo.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/Log.h"
#include "common/MethodChannel.h"
#include "common/Timers.h"
#include "component/CardViewState.h"
#include "component/ImportDialog.h"
#include "notifier/ThemeState.h"
#include "page/deck/QVDeckDetailWidget.h"
#include "page/edit/QVCreatCardsWidget.h"
#include "page/study/QVSelectedStudyWidget.h"
#include "page/study/QVStudyWidget.h"
#include "page/study/ReviewBrowserLauncher.h"
#include "service/DbService.h"
#include "service/DecksService.h"
#include "service/FileService.h"
#include "service/Preferences.h"
#include "service/ServiceSettings.h"
#include "service/StartupPreferences.h"
#include "speech/TTSPlayer.h"
#include "speech/VoiceListStore.h"
#include "study/CardRowList.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>

#include <memory>

namespace {

bool isNumber(const QString& text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok && !text.startsWith(QLatin1Char('-')) && !text.startsWith(QLatin1Char('+'));
}

// A file handed over on the command line is passed on as an absolute path; any other text as it is.
QStringList handedOver(const QStringList& arguments)
{
    QStringList texts;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--study-deck") || argument == QLatin1String("--free-study-deck") ||
            argument == QLatin1String("--browse-deck") || argument == QLatin1String("--deck-page") ||
            argument == QLatin1String("--edit-card") || argument == QLatin1String("--import-file"))
            ++i;
        // The deck id of a new note is optional.
        if (argument == QLatin1String("--new-note") && i + 1 < arguments.size() && isNumber(arguments[i + 1])) ++i;
        if (argument.startsWith(QLatin1Char('-'))) continue;
        const QFileInfo file(argument);
        texts.append(file.exists() ? file.absoluteFilePath() : argument);
    }
    return texts;
}

// One deck's model for today, read from the collection in MORVANE_HOME; nullopt when it is unknown.
std::optional<DecksModel> deckModel(qint64 deckId)
{
    App& app = App::app();
    app.init();
    if (!app.colRowOwner()) return std::nullopt;
    DecksService decks(*app.colRowOwner());
    if (!decks.ensureColRow().ok()) return std::nullopt;
    const auto entry = decks.reDeckMap(deckId);
    if (!entry.ok() || !*entry) return std::nullopt;
    auto model = decks.todayDeckInfoMap(**entry);
    if (!model.ok()) return std::nullopt;
    return std::move(*model);
}

// Every card of the deck and its sub-decks, in id order.
RowList deckCards(const DecksModel& model)
{
    // subIdsStr holds deck ids only, joined by ",".
    auto rows = App::app().db()->query(QStringLiteral("cards"),
                                       {.where = QStringLiteral("did IN (%1)").arg(model.subIdsStr), .orderBy = "id"});
    return rows.ok() ? *rows : RowList();
}

// A card screen straight away on one deck (test entry points): false when the deck is unknown.
bool openDeckScreen(QWidget* home, const QString& option, qint64 deckId)
{
    auto model = deckModel(deckId);
    if (!model) return false;
    App& app = App::app();
    // The settings a normal start reads (bindings, gestures, read-aloud switches), so the screen
    // behaves as it does after the start screen.
    if (Preferences* prefs = app.sp()) (void)StartupPreferences::load(*prefs, AppState::instance());
    AppState::instance().todayDateString = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (option == QLatin1String("--study-deck")) {
        app.routerPush(home, new QVStudyWidget(std::move(*model), [] { QApplication::quit(); }));
    } else if (option == QLatin1String("--deck-page")) {
        app.routerPush(home, new QVDeckDetailWidget(model->deckMap, [] { QApplication::quit(); }));
    } else if (option == QLatin1String("--free-study-deck")) {
        app.routerPush(home, new QVSelectedStudyWidget(deckCards(*model)),
                       [](const QVariant&) { QApplication::quit(); });
    } else {
        // The list outlives the browser, as an opener's list does.
        auto* rows = new CardRowList(deckCards(*model), home);
        openReviewBrowser(home, *rows, 0, [] { QApplication::quit(); });
    }
    return true;
}

// The note editor straight away (test entry points): a new note, in the given deck when one is given,
// or the note of one card. Prints why and returns false when the deck or card is unknown.
bool openEditor(QWidget* home, const QString& option, const QString& id)
{
    App& app = App::app();
    app.init();
    if (!app.colRowOwner()) {
        qCWarning(lcApp) << "no collection to open";
        return false;
    }
    DecksService decks(*app.colRowOwner());
    if (!decks.ensureColRow().ok()) return false;
    const auto deckEntry = [&decks](qint64 deckId) -> std::optional<Json> {
        const auto entry = decks.reDeckMap(deckId);
        if (!entry.ok()) return std::nullopt;
        return *entry;
    };
    std::optional<Json> deck;
    std::optional<Row> card;
    if (option == QLatin1String("--edit-card")) {
        auto row = isNumber(id) ? app.db()->queryOne(QStringLiteral("cards"), QStringLiteral("id = ?"),
                                                     {.whereArgs = {id.toLongLong()}})
                                : Expected<std::optional<Row>>(std::nullopt);
        if (!row.ok() || !*row) {
            qCWarning(lcApp).noquote() << "no such card to edit:" << id;
            return false;
        }
        card = **row;
        deck = deckEntry(card->value(QStringLiteral("did")).toLongLong());
    } else if (!id.isEmpty()) {
        deck = isNumber(id) ? deckEntry(id.toLongLong()) : std::nullopt;
        if (!deck) {
            qCWarning(lcApp).noquote() << "no such deck for a new note:" << id;
            return false;
        }
    }
    app.routerPush(home, new QVCreatCardsWidget(deck, card, nullptr, [] { QApplication::quit(); }));
    return true;
}

// The package import dialog over the tab shell (test entry point), as the deck list opens it for a
// picked file. The last status stays readable for a moment before the dialog closes.
bool openImport(MyApp& window, const QString& path)
{
    App& app = App::app();
    app.init();
    if (!app.db()) {
        qCWarning(lcApp) << "no collection to import into";
        return false;
    }
    if (Preferences* prefs = app.sp()) (void)StartupPreferences::load(*prefs, AppState::instance());
    AppState::instance().todayDateString = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    auto* shell = new QVTabBarWidget;
    window.setHome(shell);
    window.resize(480, 790);
    window.show();
    auto* dialog = new ImportDialog(
        [shell] {
            App::app().timers().singleShot(1500, shell, [] {
                App::app().pop();
                EventBusUtils::getInstance().fire(QStringLiteral("refreshDecks"));
            });
        },
        path);
    app.dialog(shell, dialog);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Both must precede the application object: the web view shares OpenGL contexts, and the card
    // pages' scheme is known to every web profile.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    CardUrlScheme::registerScheme();

    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setApplicationVersion(QStringLiteral(MORVANE_VERSION));

    const QStringList texts = handedOver(QApplication::arguments());
    auto userFiles = FileService::getUserFilePath();
    const QString instanceName = SingleInstance::serverName(userFiles ? *userFiles : QString());
    if (SingleInstance::sendToRunningInstance(instanceName, texts)) return 0;
    SingleInstance instance;
    instance.listen(instanceName, [](const QString& text) { App::channel().receive(QStringLiteral("openUrl"), text); });
    for (const QString& text : texts)
        App::channel().receive(QStringLiteral("openUrl"), text);

    AppState& state = AppState::instance();
    state.setLanguageFromSystem();
    qCInfo(lcApp) << "locale:" << QLocale::system().name();
    QApplication::setFont(ThemeState::themeFont());
    AppTranslator::installFor(state.languageCode);

    SdlGamepad gamepad;
    gamepad.start();
    const SystemDeviceInfo device;
    App app({.gamepad = &gamepad, .device = &device});

    // Speech: both engines play through Qt Multimedia; the cloud voice list is reloaded at every
    // start of the tab shell, when the preferences (and so the speech settings) are open.
    QtAudioPlayer::install();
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

    MyApp window;
    QuitOnTerminate::install(&application);
    const QStringList arguments = QApplication::arguments();
    for (const QString& option : {QStringLiteral("--study-deck"), QStringLiteral("--free-study-deck"),
                                  QStringLiteral("--browse-deck"), QStringLiteral("--deck-page")}) {
        const qsizetype at = arguments.indexOf(option);
        if (at <= 0) continue;
        auto* home = new QWidget;
        window.setHome(home);
        window.resize(480, 790);
        window.show();
        const bool opened = at + 1 < arguments.size() && openDeckScreen(home, option, arguments[at + 1].toLongLong());
        if (opened) startSpeech();
        if (!opened) {
            qCWarning(lcApp) << "no such deck to open";
            return 1;
        }
        return QApplication::exec();
    }
    for (const QString& option : {QStringLiteral("--new-note"), QStringLiteral("--edit-card")}) {
        const qsizetype at = arguments.indexOf(option);
        if (at <= 0) continue;
        auto* home = new QWidget;
        window.setHome(home);
        window.resize(480, 790);
        window.show();
        QString id = at + 1 < arguments.size() ? arguments[at + 1] : QString();
        if (option == QLatin1String("--new-note") && !isNumber(id)) id.clear();
        if (option == QLatin1String("--edit-card") && id.isEmpty()) {
            qCWarning(lcApp) << "--edit-card needs a card id";
            return 1;
        }
        if (!openEditor(home, option, id)) return 1;
        return QApplication::exec();
    }
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--import-file")); at > 0) {
        if (at + 1 >= arguments.size()) {
            qCWarning(lcApp) << "--import-file needs a package path";
            return 1;
        }
        if (!openImport(window, QFileInfo(arguments[at + 1]).absoluteFilePath())) return 1;
        return QApplication::exec();
    }
    window.setHome(new MorvaneStart);
    window.show();
    return QApplication::exec();
}
