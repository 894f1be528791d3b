/*
 * Turns command-line options into screens, and passes the arguments of a later start to the window
 * that is already open. open() looks for one known option and hands it to a helper, which checks
 * that its screen can open, calls startServices and only then builds the widget. When that cannot
 * be done the outcome is Failed, and failure() returns the last reason noted. forwarded() prepares
 * arguments for handing on without the program name; receive() takes such a list, sends files and
 * links to the channel and pushes screens over the running root.
 */
#include "EntryPoints.h"

#include "App.h"
#include "MyApp.h"
#include "QVTabBarView.h"
#include "QVTabBarWidgetState.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/Log.h"
#include "common/MethodChannel.h"
#include "common/Timers.h"
#include "component/CardViewState.h"
#include "component/ImportDialog.h"
#include "component/QVNoticeOverlay.h"
#include "component/RouteStack.h"
#include "page/Mine/QVAuthenWriterWidget.h"
#include "page/Mine/QVChatgeCenterwidget.h"
#include "page/Mine/QVMineAudioManagerWidget.h"
#include "page/Mine/QVMineDataBaseWidget.h"
#include "page/Mine/QVMineEarningCneterWidget.h"
#include "page/Mine/QVMineMediaManagerWidget.h"
#include "page/data/QVDataRelogWidget.h"
#include "page/deck/QVDeckDetailWidget.h"
#include "page/edit/QVCreatCardsWidget.h"
#include "page/home/QVHomeDecksPushWidget.h"
#include "page/home/import/ImporterPages.h"
#include "page/resource/ResourceRoutes.h"
#include "page/search/QVDeckAnswerTypeWidget.h"
#include "page/search/QVDeckSeachWidget.h"
#include "page/study/QVSelectedStudyWidget.h"
#include "page/study/QVStudyWidget.h"
#include "page/study/ReviewBrowserLauncher.h"
#include "service/DbService.h"
#include "service/DecksService.h"
#include "service/Preferences.h"
#include "service/StartupPreferences.h"
#include "study/CardRowList.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QPointer>

namespace {

// open() clears it first, so failure() speaks of the latest call. Within one call a later
// noteFailure() replaces an earlier one.
QString g_failure;

// Logs why an entry point cannot open and keeps it for the terminal.
void noteFailure(const QString& why)
{
    g_failure = why;
    qCWarning(lcApp).noquote() << why;
}

// Signs are refused here because toLongLong() itself accepts "-5" and "+5". Empty text fails the
// conversion, and so does a value beyond 64 bits such as "9223372036854775808", so a caller may
// convert with toLongLong() without checking again.
bool isNumber(const QString& text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok && !text.startsWith(QLatin1Char('-')) && !text.startsWith(QLatin1Char('+'));
}

} // namespace

// Starts at index 1, past the program name, and drops options together with their values, so that
// files and links remain: `app --study-deck 42 notes.txt` leaves only notes.txt. An option that
// takes a value has to be listed here, or its value would be handed over as if it were a file or a
// link.
QStringList EntryPoints::handedOver(const QStringList& arguments)
{
    QStringList texts;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--study-deck") || argument == QLatin1String("--free-study-deck") ||
            argument == QLatin1String("--browse-deck") || argument == QLatin1String("--deck-page") ||
            argument == QLatin1String("--edit-card") || argument == QLatin1String("--import-file") ||
            argument == QLatin1String("--import-page") || argument == QLatin1String("--tab") ||
            argument == QLatin1String("--page") || argument == QLatin1String("--deck") ||
            argument == QLatin1String("--period"))
            ++i;
        // The deck id of a new note is optional, and so is the card search's.
        if ((argument == QLatin1String("--new-note") || argument == QLatin1String("--card-search")) &&
            i + 1 < arguments.size() && isNumber(arguments[i + 1]))
            ++i;
        // Steps over both the deck id and the kind without looking at them. `argument` still
        // refers to the option itself, so the dash test below sees it and continues with whatever
        // follows the two values.
        if (argument == QLatin1String("--answer-type")) i += 2;
        if (argument.startsWith(QLatin1Char('-'))) continue;
        const QFileInfo file(argument);
        // Text that names no existing file, such as a link, stays as it was typed.
        texts.append(file.exists() ? file.absoluteFilePath() : argument);
    }
    return texts;
}

// Unlike handedOver(), this keeps options and their values in place. Existing files become
// absolute because a relative path has a meaning only in this process's working directory: started
// in /tmp, `notes.txt` is passed on as `/tmp/notes.txt`. The program name is dropped, and
// receive() puts an empty text in its place.
QStringList EntryPoints::forwarded(const QStringList& arguments)
{
    QStringList passed;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const QFileInfo file(argument);
        passed.append(!argument.startsWith(QLatin1Char('-')) && file.exists() ? file.absoluteFilePath() : argument);
    }
    return passed;
}

QString EntryPoints::failure()
{
    return g_failure;
}

namespace {

// One deck's model for today, read from the collection in MORVANE_HOME; nullopt when it is unknown.
std::optional<DecksModel> deckModel(qint64 deckId)
{
    App& app = App::app();
    app.init();
    if (!app.colRowOwner()) return std::nullopt;
    DecksService decks(*app.colRowOwner());
    if (!decks.ensureColRow().ok()) return std::nullopt;
    // The lookup can succeed and still find no deck, so two layers are tested: the Expected for an
    // error and the optional inside it for an absent deck. The double star below unwraps both.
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
    // A failed query reads as a deck without cards; the callers get no sign of the error.
    return rows.ok() ? *rows : RowList();
}

// Leaving a command-line screen quits, once the notice it left (the end of the day's lists) was on
// screen long enough to be read.
std::function<void()> quitAfterNotice(QVNoticeOverlay* overlay)
{
    // The QPointer turns null if the overlay is destroyed before the screen is left, and the quit
    // is then immediate. It is immediate too when neither a toast nor a status text is showing;
    // otherwise the notice gets 1500 ms more.
    return [overlay = QPointer<QVNoticeOverlay>(overlay)] {
        if (!overlay || (!overlay->isToastShown() && overlay->statusText().isEmpty())) {
            QApplication::quit();
            return;
        }
        App::app().timers().singleShot(1500, overlay, [] { QApplication::quit(); });
    };
}

// A card screen straight away on one deck (test entry points): false when the deck is unknown.
bool openDeckScreen(QWidget* home, QVNoticeOverlay* overlay, const QString& option, qint64 deckId,
                    const std::function<void()>& startServices)
{
    // The deck is resolved before anything else, so an unknown id leaves the settings and services
    // untouched. deckModel() also runs init(), which therefore comes before sp() is asked for
    // below.
    auto model = deckModel(deckId);
    if (!model) return false;
    App& app = App::app();
    // The settings a normal start reads (bindings, gestures, read-aloud switches), so the screen
    // behaves as it does after the start screen.
    if (Preferences* prefs = app.sp()) (void)StartupPreferences::load(*prefs, AppState::instance());
    AppState::instance().todayDateString = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    startServices();
    if (option == QLatin1String("--study-deck")) {
        // This screen leaves through quitAfterNotice(), because its last notice would vanish with
        // an immediate quit; the other three quit at once.
        app.routerPush(home, new QVStudyWidget(std::move(*model), quitAfterNotice(overlay)));
    } else if (option == QLatin1String("--deck-page")) {
        app.routerPush(home, new QVDeckDetailWidget(model->deckMap, [] { QApplication::quit(); }));
    } else if (option == QLatin1String("--free-study-deck")) {
        app.routerPush(home, new QVSelectedStudyWidget(deckCards(*model)),
                       [](const QVariant&) { QApplication::quit(); });
    } else {
        // The list outlives the browser, as an opener's list does.
        auto* rows = new CardRowList(deckCards(*model), home);
        // This branch takes whatever option the tests above did not, which for open() is
        // --browse-deck. A further option in open()'s list needs a test of its own above, or it
        // would open the browser.
        openReviewBrowser(home, *rows, 0, [] { QApplication::quit(); });
    }
    return true;
}

// The card search (over one deck's tree when a deck id leads `values`) or a deck's answer-type lists
// of the kind that follows its id; false when the deck is unknown or the kind missing, and then
// `startServices` has not run.
bool openSearchScreen(QWidget* root, const QString& option, const QStringList& values,
                      const std::function<std::optional<DecksModel>(qint64)>& modelOf, Route::OnClosed onClosed,
                      const std::function<void()>& startServices = {})
{
    std::optional<DecksModel> model;
    // `--card-search 42` searches the tree of deck 42. `--card-search` alone, or followed by a
    // word that is no number, leaves the model empty and the search without a deck. `--answer-type
    // 42 3` takes deck 42 here and kind 3 below.
    if (!values.isEmpty() && isNumber(values[0])) {
        model = modelOf(values[0].toLongLong());
        if (!model) return false;
    }
    const bool search = option == QLatin1String("--card-search");
    // The search can do without a model, but an answer-type list dereferences it and reads
    // values[1], so both have to be there before going on.
    if (!search && (!model || values.size() < 2 || !isNumber(values[1]))) return false;
    if (startServices) startServices();
    if (search)
        App::app().routerPush(root, new QVDeckSeachWidget(std::move(model)), std::move(onClosed));
    else
        App::app().routerPush(root, new QVDeckAnswerTypeWidget(std::move(*model), values[1].toInt()),
                              std::move(onClosed));
    return true;
}

// The note editor straight away (test entry points): a new note, in the given deck when one is given,
// or the note of one card. Prints why and returns false when the deck or card is unknown.
bool openEditor(QWidget* home, const QString& option, const QString& id, const std::function<void()>& startServices)
{
    App& app = App::app();
    app.init();
    if (!app.colRowOwner()) {
        noteFailure(QStringLiteral("no collection to open"));
        return false;
    }
    DecksService decks(*app.colRowOwner());
    if (!decks.ensureColRow().ok()) return false;
    // Folds a failed lookup and an absent deck into the same nullopt, so the callers below test
    // one thing.
    const auto deckEntry = [&decks](qint64 deckId) -> std::optional<Json> {
        const auto entry = decks.reDeckMap(deckId);
        if (!entry.ok()) return std::nullopt;
        return *entry;
    };
    std::optional<Json> deck;
    std::optional<Row> card;
    if (option == QLatin1String("--edit-card")) {
        // An id that is no number is turned into a successful lookup without a row, and so takes
        // the same "no such card" path as an unknown id.
        auto row = isNumber(id) ? app.db()->queryOne(QStringLiteral("cards"), QStringLiteral("id = ?"),
                                                     {.whereArgs = {id.toLongLong()}})
                                : Expected<std::optional<Row>>(std::nullopt);
        if (!row.ok() || !*row) {
            noteFailure(QStringLiteral("no such card to edit: %1").arg(id));
            return false;
        }
        card = **row;
        // The result is not tested: when the card's deck cannot be found, the editor still opens
        // on the card, with no deck given.
        deck = deckEntry(card->value(QStringLiteral("did")).toLongLong());
    } else if (!id.isEmpty()) {
        // An empty id never gets here: deck and card both stay empty, and the editor opens for a
        // new note without a given deck.
        deck = isNumber(id) ? deckEntry(id.toLongLong()) : std::nullopt;
        if (!deck) {
            noteFailure(QStringLiteral("no such deck for a new note: %1").arg(id));
            return false;
        }
    }
    startServices();
    app.routerPush(home, new QVCreatCardsWidget(deck, card, nullptr, [] { QApplication::quit(); }));
    return true;
}

// The package import dialog over the tab shell (test entry point), as the deck list opens it for a
// picked file. The last status stays readable for a moment before the dialog closes.
bool openImport(MyApp& window, const QString& path, const std::function<void()>& startServices)
{
    App& app = App::app();
    app.init();
    if (!app.db()) {
        noteFailure(QStringLiteral("no collection to import into"));
        return false;
    }
    if (Preferences* prefs = app.sp()) (void)StartupPreferences::load(*prefs, AppState::instance());
    AppState::instance().todayDateString = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    startServices();
    auto* shell = new QVTabBarWidget;
    // The shell becomes the window's home and is shown first, because the dialog is opened over
    // it.
    window.setHome(shell);
    window.resize(480, 790);
    window.show();
    auto* dialog = new ImportDialog(
        [shell](ImportDialogState::Outcome) {
            // The outcome is not looked at, so success and failure alike wait 1500 ms before the
            // dialog is popped and "refreshDecks" is fired.
            App::app().timers().singleShot(1500, shell, [] {
                App::app().pop();
                EventBusUtils::getInstance().fire(QStringLiteral("refreshDecks"));
            });
        },
        path);
    app.dialog(shell, dialog);
    return true;
}

// The importer page of one import type code straight on the collection (test entry point), as the deck
// list opens it; leaving it quits (once a run it left going has ended).
bool openImportPage(QWidget* home, const QString& code, const std::function<void()>& startServices)
{
    App& app = App::app();
    app.init();
    if (!app.db()) {
        noteFailure(QStringLiteral("no collection to import into"));
        return false;
    }
    // isNumber() comes first because toInt() gives 0 for text that is no number, and has() would
    // then be asked about a code nobody typed.
    if (!isNumber(code) || !ImporterPages::has(code.toInt())) {
        noteFailure(QStringLiteral("no importer page for the type code: %1 (1, the package import, is --import-file)")
                        .arg(code.isEmpty() ? QStringLiteral("(none)") : code));
        return false;
    }
    if (Preferences* prefs = app.sp()) (void)StartupPreferences::load(*prefs, AppState::instance());
    AppState::instance().todayDateString = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    startServices();
    // Made after the services, which screens copy when they are made.
    app.routerPush(home, ImporterPages::create(code.toInt(), [] { QApplication::quit(); }));
    return true;
}

// The tabs of the shell as `--tab NAME` names them, in the shell's order.
const QStringList& tabNames()
{
    // The position of a name is its tab index: "mine" is 3, and "statistics" is 2, the index that
    // openStatistics() and receive() write out as a number. An order that differs from the shell's
    // would open the wrong tab.
    static const QStringList names{QStringLiteral("home"), QStringLiteral("store"), QStringLiteral("statistics"),
                                   QStringLiteral("mine")};
    return names;
}

// The tab shell on one of its tabs (test entry point), with the session the start screen would read.
bool openTab(MyApp& window, const QString& name, const std::function<void()>& startServices)
{
    const qsizetype index = tabNames().indexOf(name);
    // An unknown name is refused before init(), so a typing mistake opens no collection and starts
    // no services.
    if (index < 0) {
        noteFailure(
            QStringLiteral("no tab called \"%1\"; the tabs: %2").arg(name, tabNames().join(QStringLiteral(", "))));
        return false;
    }
    App& app = App::app();
    app.init();
    if (Preferences* prefs = app.sp()) (void)StartupPreferences::load(*prefs, AppState::instance());
    AppState::instance().todayDateString = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    startServices();
    auto* shell = new QVTabBarWidget;
    window.setHome(shell);
    window.resize(480, 790);
    window.show();
    // "home" is index 0 and needs no click: the shell is left on the tab it starts with.
    if (index > 0) shell->tabButton(int(index))->click();
    return true;
}

// The pages `--page NAME` opens on their own, by name.
const QStringList& pageNames()
{
    // This list serves the error text alone and nothing is matched against it, which is why it can
    // hold placeholders such as "publish:<deck id>". A new page needs an entry here and also a way
    // to be recognised and made in openNamedPage().
    static const QStringList names{
        QStringLiteral("audio"),      QStringLiteral("backups"),       QStringLiteral("creator"),
        QStringLiteral("earnings"),   QStringLiteral("wallet"),        QStringLiteral("media"),
        QStringLiteral("store"),      QStringLiteral("resource:<id>"), QStringLiteral("author:<id>"),
        QStringLiteral("favourites"), QStringLiteral("orders"),        QStringLiteral("publish:<deck id>")};
    return names;
}

// One page by name over a plain root (test entry point), with the session the start screen would read;
// leaving it quits. Prints why and returns false for an unknown page or deck.
bool openNamedPage(QWidget* home, const QString& name, const std::function<void()>& startServices)
{
    // Takes everything after the first colon: "publish:42" gives "42", while "wallet" gives an
    // empty text, which isNumber() refuses.
    const QString deckId = name.section(QLatin1Char(':'), 1);
    const bool publish = name.startsWith(QLatin1String("publish:")) && isNumber(deckId);
    // This is a maker, not a page: it is empty for a name that ResourceRoutes does not open, and
    // the widget itself is made further down, after startServices().
    const std::function<QWidget*()> storePage = ResourceRoutes::namedPage(name);
    static const QStringList plainPages{QStringLiteral("creator"), QStringLiteral("backups"),  QStringLiteral("media"),
                                        QStringLiteral("wallet"),  QStringLiteral("earnings"), QStringLiteral("audio")};
    if (!publish && !storePage && !plainPages.contains(name)) {
        noteFailure(
            QStringLiteral("no page called \"%1\"; the pages: %2").arg(name, pageNames().join(QStringLiteral(", "))));
        return false;
    }
    std::optional<DecksModel> model;
    if (publish) {
        // deckModel() runs init() itself; the other branch has to call it, so that both have done
        // so before the preferences are read.
        model = deckModel(deckId.toLongLong());
        if (!model) {
            noteFailure(QStringLiteral("no such deck to publish: %1").arg(deckId));
            return false;
        }
    } else {
        App::app().init();
    }
    if (Preferences* prefs = App::app().sp()) (void)StartupPreferences::load(*prefs, AppState::instance());
    startServices();
    // `model` is set for a publish page alone, so it is tested first. The last branch has no test
    // because "backups" is the one name in plainPages without a branch of its own; a name added
    // there without a branch would open the backups widget.
    QWidget* page = nullptr;
    if (model)
        page = new QVHomeDecksPushWidget(std::move(*model));
    else if (storePage)
        page = storePage();
    else if (name == QLatin1String("creator"))
        page = new QVAuthenWriterWidget([] {});
    else if (name == QLatin1String("wallet"))
        page = new QVChatgeCenterwidget;
    else if (name == QLatin1String("earnings"))
        page = new QVMineEarningCneterWidget;
    else if (name == QLatin1String("media"))
        page = new QVMineMediaManagerWidget;
    else if (name == QLatin1String("audio"))
        page = new QVMineAudioManagerWidget;
    else
        page = new QVMineDataBaseWidget;
    App::app().routerPush(home, page, [](const QVariant&) { QApplication::quit(); });
    return true;
}

// The value after `option` as a number within [low, high]; `fallback` when the option is absent, nullopt
// when its value is missing or out of range.
std::optional<qint64> optionNumber(const QStringList& arguments, const QString& option, qint64 low, qint64 high,
                                   qint64 fallback)
{
    const qsizetype at = arguments.indexOf(option);
    // -1 means the option is absent, and 0 is the program name. The fallback is returned without a
    // range check, which lets openStatistics() use 0 for "no deck" although its range starts at 1:
    // leaving out --deck gives 0, while a typed `--deck 0` is refused.
    if (at <= 0) return fallback;
    if (at + 1 >= arguments.size() || !isNumber(arguments[at + 1])) return std::nullopt;
    const qint64 value = arguments[at + 1].toLongLong();
    if (value < low || value > high) return std::nullopt;
    return value;
}

// The tab shell on its statistics tab (test entry point), with the deck, period and page given.
bool openStatistics(MyApp& window, const QStringList& arguments, const std::function<void()>& startServices)
{
    const auto page = optionNumber(arguments, QStringLiteral("--page"), 0, 5, 0);
    const auto period = optionNumber(arguments, QStringLiteral("--period"), 0, 3, 0);
    const auto deckId = optionNumber(arguments, QStringLiteral("--deck"), 1, std::numeric_limits<qint64>::max(), 0);
    // An empty optional is a bad value, not an absent option: `--period 4` and a `--period` with
    // nothing after it both end here, while no --period at all gives 0.
    if (!page || !period || !deckId) {
        noteFailure(QStringLiteral("--statistics takes --page 0-5, --period 0-3 and --deck <deck id>"));
        return false;
    }
    App& app = App::app();
    app.init();
    if (!app.colRowOwner()) {
        noteFailure(QStringLiteral("no collection to show statistics of"));
        return false;
    }
    // Stays an empty object when no deck was named, and is stored as such below.
    Json deck = Json::object();
    if (*deckId != 0) {
        DecksService decks(*app.colRowOwner());
        // A failed ensureColRow() is given the type of a failed lookup, so that the one test below
        // covers a missing collection row, a failed lookup and an absent deck.
        const auto entry =
            decks.ensureColRow().ok() ? decks.reDeckMap(*deckId) : Expected<std::optional<Json>>(Error{});
        if (!entry.ok() || !*entry) {
            noteFailure(QStringLiteral("no such deck for the statistics: %1").arg(*deckId));
            return false;
        }
        deck = **entry;
    }
    if (Preferences* prefs = app.sp()) (void)StartupPreferences::load(*prefs, AppState::instance());
    AppState::instance().todayDateString = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // Deck and period are shared values, written before the shell is made so that they are in
    // place when the statistics tab is built.
    App::selectShowDataDeckMap() = deck;
    App::dataPeriodType() = int(*period);
    startServices();
    auto* shell = new QVTabBarWidget;
    window.setHome(shell);
    window.resize(480, 790);
    window.show();
    // The tab has to be current before currentPage() can return its widget. If the page there is
    // of another type, the cast gives null and the page number is dropped.
    shell->state()->setCurrentIndex(2);
    if (auto* tab = qobject_cast<QVDataRelogWidget*>(shell->currentPage())) tab->showPage(int(*page));
    return true;
}

} // namespace

EntryPoints::Outcome EntryPoints::open(MyApp& window, const QStringList& arguments,
                                       const std::function<void()>& startServices)
{
    g_failure.clear();
    // The helpers that push a screen need a root under it, so open() shows a plain widget first,
    // even before the id or name has been checked. The entries that open the tab shell set the
    // window's home themselves.
    const auto showHome = [&window](QWidget* home) {
        window.setHome(home);
        window.resize(480, 790);
        window.show();
    };
    // The order of these lists and blocks decides, not the order on the command line:
    // `--browse-deck 1 --study-deck 2` opens deck 2 for study and ignores the rest.
    for (const QString& option : {QStringLiteral("--study-deck"), QStringLiteral("--free-study-deck"),
                                  QStringLiteral("--browse-deck"), QStringLiteral("--deck-page")}) {
        const qsizetype at = arguments.indexOf(option);
        if (at <= 0) continue;
        auto* home = new QWidget;
        showHome(home);
        // The size test stands first, so that arguments[at + 1] is never read past the end when
        // the option is the last word.
        if (at + 1 >= arguments.size() || !isNumber(arguments[at + 1]) ||
            !openDeckScreen(home, window.noticeOverlay(), option, arguments[at + 1].toLongLong(), startServices)) {
            noteFailure(QStringLiteral("no such deck to open: %1")
                            .arg(at + 1 < arguments.size() ? arguments[at + 1] : QStringLiteral("(no id)")));
            return Outcome::Failed;
        }
        return Outcome::Opened;
    }
    for (const QString& option : {QStringLiteral("--new-note"), QStringLiteral("--edit-card")}) {
        const qsizetype at = arguments.indexOf(option);
        if (at <= 0) continue;
        auto* home = new QWidget;
        showHome(home);
        QString id = at + 1 < arguments.size() ? arguments[at + 1] : QString();
        // The deck of a new note is optional, so a following word that is no number, such as
        // another option, is dropped here and not reported as an unknown deck.
        if (option == QLatin1String("--new-note") && !isNumber(id)) id.clear();
        if (option == QLatin1String("--edit-card") && id.isEmpty()) {
            noteFailure(QStringLiteral("--edit-card needs a card id"));
            return Outcome::Failed;
        }
        return openEditor(home, option, id, startServices) ? Outcome::Opened : Outcome::Failed;
    }
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--import-page")); at > 0) {
        auto* home = new QWidget;
        showHome(home);
        return openImportPage(home, at + 1 < arguments.size() ? arguments[at + 1] : QString(), startServices)
                   ? Outcome::Opened
                   : Outcome::Failed;
    }
    for (const QString& option : {QStringLiteral("--card-search"), QStringLiteral("--answer-type")}) {
        const qsizetype at = arguments.indexOf(option);
        if (at <= 0) continue;
        auto* home = new QWidget;
        showHome(home);
        App::app().init();
        // Near the end of the list mid() returns one value or none, which openSearchScreen()
        // allows for. It notes no reason of its own, so the one below stands for each way it can
        // refuse.
        if (!App::app().colRowOwner() || !openSearchScreen(
                                             home, option, arguments.mid(at + 1, 2), deckModel,
                                             [](const QVariant&) { QApplication::quit(); }, startServices)) {
            noteFailure(
                QStringLiteral("%1 needs a deck of this collection%2")
                    .arg(option, option == QLatin1String("--answer-type") ? QStringLiteral(" and a kind") : QString()));
            return Outcome::Failed;
        }
        return Outcome::Opened;
    }
    // Comes before the --page block because the statistics have a --page of their own: in
    // `--statistics --page 2` that block would look for a page called "2".
    if (arguments.indexOf(QStringLiteral("--statistics")) > 0)
        return openStatistics(window, arguments, startServices) ? Outcome::Opened : Outcome::Failed;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--page")); at > 0) {
        auto* home = new QWidget;
        showHome(home);
        return openNamedPage(home, at + 1 < arguments.size() ? arguments[at + 1] : QString(), startServices)
                   ? Outcome::Opened
                   : Outcome::Failed;
    }
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--tab")); at > 0)
        return openTab(window, at + 1 < arguments.size() ? arguments[at + 1] : QString(), startServices)
                   ? Outcome::Opened
                   : Outcome::Failed;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--import-file")); at > 0) {
        if (at + 1 >= arguments.size()) {
            noteFailure(QStringLiteral("--import-file needs a package path"));
            return Outcome::Failed;
        }
        return openImport(window, QFileInfo(arguments[at + 1]).absoluteFilePath(), startServices) ? Outcome::Opened
                                                                                                  : Outcome::Failed;
    }
    // No known option was given: no home was set, the window was not shown and startServices was
    // not called.
    return Outcome::None;
}

void EntryPoints::receive(MyApp& window, const QStringList& arguments)
{
    // Back from the task bar as it was left: maximised stays maximised.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    // handedOver() skips index 0 and the tests below ignore it, as the program name would stand
    // there. Without the empty text in front, a list that starts with `--study-deck` would have
    // the option at 0, and it would be passed over.
    const QStringList withProgram = QStringList{QString()} + arguments;
    for (const QString& text : handedOver(withProgram))
        App::channel().receive(QStringLiteral("openUrl"), text);
    App& app = App::app();
    for (const QString& option : {QStringLiteral("--card-search"), QStringLiteral("--answer-type")}) {
        const qsizetype at = withProgram.indexOf(option);
        QWidget* root = window.routeStack()->root();
        // Without an open collection or a root the option is passed over without a log line, and
        // the blocks below still get their turn.
        if (at <= 0 || !app.colRowOwner() || !root) continue;
        // Reads the collection that is already open, whereas deckModel() would call init() again.
        // `app` is captured by reference, which holds because the function is used only during the
        // call below.
        const auto modelOf = [&app](qint64 deckId) -> std::optional<DecksModel> {
            DecksService decks(*app.colRowOwner());
            const auto entry = decks.reDeckMap(deckId);
            auto model = entry.ok() && *entry ? decks.todayDeckInfoMap(**entry) : Expected<DecksModel>(Error{});
            return model.ok() ? std::optional<DecksModel>(std::move(*model)) : std::nullopt;
        };
        // The empty close handler means that leaving the screen does not quit, as it does from
        // open(). No startServices is given either, so the services are not started a second time.
        if (!openSearchScreen(root, option, withProgram.mid(at + 1, 2), modelOf, {}))
            qCWarning(lcApp).noquote() << "a later start asked for a search screen that cannot open:" << option;
        return;
    }
    // The --deck, --period and --page of a later start are not read here, so the shared deck and
    // period stay as they were.
    if (withProgram.indexOf(QStringLiteral("--statistics")) > 0) {
        // The shell turns to its statistics tab, made afresh; a screen pushed over it stays on top.
        if (auto* shell = qobject_cast<QVTabBarWidget*>(window.routeStack()->root()))
            shell->state()->setCurrentIndex(2);
        return;
    }
    for (const QString& option : {QStringLiteral("--study-deck"), QStringLiteral("--free-study-deck"),
                                  QStringLiteral("--browse-deck"), QStringLiteral("--deck-page")}) {
        const qsizetype at = withProgram.indexOf(option);
        if (at <= 0) continue;
        QWidget* root = window.routeStack()->root();
        // Problems are logged and not noted through noteFailure(): the window keeps what it was
        // showing, and failure() still speaks of the last open().
        if (!app.colRowOwner() || !root || at + 1 >= withProgram.size() || !isNumber(withProgram[at + 1])) {
            qCWarning(lcApp) << "a later start asked for a deck screen that cannot open now";
            return;
        }
        DecksService decks(*app.colRowOwner());
        const auto entry = decks.reDeckMap(withProgram[at + 1].toLongLong());
        auto model = entry.ok() && *entry ? decks.todayDeckInfoMap(**entry) : Expected<DecksModel>(Error{});
        if (!model.ok()) {
            qCWarning(lcApp).noquote() << "a later start named no deck of this collection:" << withProgram[at + 1];
            return;
        }
        // Over whatever is shown; leaving it returns there, as the deck list's own buttons do.
        if (option == QLatin1String("--study-deck")) {
            // No leave callback is passed from here, whereas openDeckScreen() passes ones that
            // quit the application.
            app.routerPush(root, new QVStudyWidget(std::move(*model), nullptr));
        } else if (option == QLatin1String("--deck-page")) {
            app.routerPush(root, new QVDeckDetailWidget(model->deckMap, nullptr));
        } else if (option == QLatin1String("--free-study-deck")) {
            app.routerPush(root, new QVSelectedStudyWidget(deckCards(*model)));
        } else {
            auto* rows = new CardRowList(deckCards(*model), root);
            openReviewBrowser(root, *rows, 0, {});
        }
        return;
    }
}
