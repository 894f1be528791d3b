// Every page in English: each entry point of the application opens its screen in the English interface,
// and a walk taps every control of that screen once (then goes back); no screen, sheet, dialog or notice
// reached that way may show a Chinese, Japanese or Korean character the application owns. Card content is
// the user's and is written in English here, so whatever CJK shows is the interface's. In every language,
// each shown text must come from the interface table (or be the user's or the service's data): a literal
// that bypasses the table shows the same words in every language.

#include "AppFixture.h"
#include "AppTranslator.h"
#include "EntryPoints.h"
#include "LocalServiceFixture.h"
#include "LogCapture.h"
#include "QVCommentShowWidget.h"
#include "QVVersionShowWidget.h"
#include "ShownTexts.h"
#include "TableTrace.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/Json.h"
#include "common/net/DioManager.h"
#include "component/FilePicker.h"
#include "component/GradientCard.h"
#include "component/NavBackButton.h"
#include "component/Route.h"
#include "page/Login/QVLoginWidget.h"
#include "page/home/QVHeatMapWidget.h"
#include "service/DbService.h"
#include "service/DecksService.h"
#include "service/FileService.h"
#include "service/ServiceSettings.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QDesktopServices>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <optional>

namespace {

// Takes the addresses a tap would open in the browser: nothing leaves the machine.
class BrowserSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

struct Entry
{
    const char* name;
    // The arguments after the program's name; "DECK" and "CARD" stand for the sweep's deck and card.
    QStringList arguments;
};

void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << entry.name;
}

QString allowedPath()
{
    return QStringLiteral(MORVANE_SOURCE_DIR "/tests/data/english-sweep-allowed.txt");
}

class EveryPageInEnglish : public AppFixture, public testing::WithParamInterface<Entry>
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_log = std::make_unique<LogCapture>("morvane.app");
        useLanguage(QStringLiteral("en"));
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_browser, "open");
        FilePicker::answerWith([](const QString&) { return QString(); });
        FilePicker::answerSaveWith([](const QString&, const QString&) { return QString(); });

        const auto who = m_service.signIn("sweep@example.com");
        DioManager::getInstance().setBaseUrl(m_service.baseUrl());
        // The service's answers are its own texts in the user's language (store categories, refusals): data
        // to the application. Read before the application reads them, without taking them away.
        for (QNetworkAccessManager* client :
             {&DioManager::getInstance().mainClient(), &DioManager::getInstance().plainClient()})
            QObject::connect(client, &QNetworkAccessManager::finished, &m_browser, [this](QNetworkReply* reply) {
                const Json body = parseJson(reply->peek(reply->bytesAvailable()));
                if (body.is_structured() && m_trace) traceJson(body);
            });
        (void)preferences().setString(QStringLiteral("authToken"), QString::fromStdString(who.token));
        (void)preferences().setInt(QStringLiteral("userId"), int(who.userId));
        (void)preferences().setBool(QStringLiteral("hasShowLuanch"), true);
        // A start reads the service's address from the settings.
        (void)preferences().setString(QStringLiteral("serviceBaseUrl"), m_service.baseUrl());
        // A sync at every opening of the deck list would only repeat the one its button starts.
        (void)preferences().setBool(QStringLiteral("autoSync"), false);
        AppState::instance().tokenString = QString::fromStdString(who.token);
        AppState::instance().userIdString = QString::number(who.userId);
        app->init();
        seed();
    }

    void TearDown() override
    {
        waitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }, 10000);
        window->routeStack()->popToRoot();
        AppFixture::settle();
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        FilePicker::answerWith(nullptr);
        FilePicker::answerSaveWith(nullptr);
        QCoreApplication::removeTranslator(m_translator.get());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        AppFixture::TearDown();
        DioManager::getInstance().setBaseUrl(QString());
        AppState::instance().tokenString.clear();
        AppState::instance().userIdString.clear();
        m_log.reset();
    }

    // Shows the interface in `language` from the next opening on, mirrored where the language reads from
    // the right.
    void useLanguage(const QString& language)
    {
        if (m_translator) QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
        m_language = language;
        AppState::instance().languageCode = language;
        m_trace = std::make_unique<TableTrace>();
        m_translator = std::make_unique<RecordingTable>(language, *m_trace);
        // Dates name their months and days as the language's locale does, not through the table.
        const QLocale locale(AppTranslator::resolveLanguage(language));
        for (int i = 1; i <= 12; ++i)
            for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat}) {
                m_trace->addData(locale.monthName(i, format));
                m_trace->addData(locale.standaloneMonthName(i, format));
                if (i <= 7) {
                    m_trace->addData(locale.dayName(i, format));
                    m_trace->addData(locale.standaloneDayName(i, format));
                }
            }
        m_trace->addData(locale.amText());
        m_trace->addData(locale.pmText());
        QCoreApplication::installTranslator(m_translator.get());
        QGuiApplication::setLayoutDirection(AppTranslator::layoutDirectionOf(language));
        const QString table = QStringLiteral(MORVANE_SOURCE_DIR "/assets/i18n/%1.ts").arg(language);
        m_table = ShownTexts::tableTexts(table);
        // Chinese texts are the keys, and an English screen shows English.
        const bool ownTable = language != QLatin1String("en") && language != QLatin1String("zh");
        m_englishOnly = ownTable
                            ? ShownTexts::englishOnly(QStringLiteral(MORVANE_SOURCE_DIR "/assets/i18n/en.ts"), table)
                            : QStringList();
    }

    // A deck with a sub-deck and cards in every state, answered with every ease and flagged in every colour.
    void seed()
    {
        DecksService decks(*app->colRowOwner());
        ASSERT_TRUE(decks.ensureColRow().ok());
        const Result made = decks.createDecks(QStringLiteral("Words"), QString());
        ASSERT_TRUE(made.ok());
        m_deck = made.data()->value(QStringLiteral("id")).toLongLong();
        ASSERT_TRUE(decks.createDecks(QStringLiteral("Verbs"), QStringLiteral("Words")).ok());
        DbService& db = *app->db();
        const qint64 now = clock.nowMilliseconds();
        for (int i = 0; i < 8; ++i) {
            const qint64 nid = now + 10000 + i;
            const qint64 cid = now + 20000 + i;
            ASSERT_TRUE(db.insert(QStringLiteral("notes"), Row{{"id", nid},
                                                               {"guid", QStringLiteral("sweep%1").arg(i)},
                                                               {"mid", 1000000000000LL},
                                                               {"mod", now / 1000},
                                                               {"usn", -1},
                                                               {"tags", QStringLiteral("sample")},
                                                               {"flds", QStringLiteral("apple %1").arg(i) +
                                                                            QChar(0x1f) + QStringLiteral("fruit")},
                                                               {"sfld", QStringLiteral("apple %1").arg(i)},
                                                               {"csum", 0},
                                                               {"flags", 0},
                                                               {"data", ""}})
                            .ok());
            const int queue = i % 4 == 0 ? 0 : i % 4 == 1 ? 1 : 2;
            ASSERT_TRUE(db.insert(QStringLiteral("cards"), Row{{"id", cid},
                                                               {"nid", nid},
                                                               {"did", m_deck},
                                                               {"ord", 0},
                                                               {"mod", now / 1000},
                                                               {"usn", -1},
                                                               {"type", queue},
                                                               {"queue", queue},
                                                               {"due", 0},
                                                               {"ivl", queue == 2 ? 20 : 0},
                                                               {"factor", 2500},
                                                               {"reps", 2},
                                                               {"lapses", i == 7 ? 4 : 0},
                                                               {"left", 0},
                                                               {"odue", 0},
                                                               {"odid", 0},
                                                               {"flags", i % 5},
                                                               {"data", ""}})
                            .ok());
            ASSERT_TRUE(db.insert(QStringLiteral("revlog"), Row{{"id", now - 86400000LL * i},
                                                                {"cid", cid},
                                                                {"usn", -1},
                                                                {"ease", 1 + i % 4},
                                                                {"ivl", 1},
                                                                {"lastIvl", 0},
                                                                {"factor", 2500},
                                                                {"time", 5000},
                                                                {"type", 1}})
                            .ok());
            if (i == 0) m_card = cid;
        }
    }

    // Every text of a JSON value; a member that holds a whole document (a stored JSON text) gives its members.
    void traceJson(const Json& value)
    {
        if (value.is_string()) {
            const std::string& text = value.get_ref<const std::string&>();
            const Json inner =
                text.size() > 1 && (text.front() == '{' || text.front() == '[') ? parseJson(text) : Json();
            if (inner.is_structured())
                traceJson(inner);
            else
                traceText(QString::fromStdString(text));
        } else if (value.is_structured()) {
            for (const Json& member : value)
                traceJson(member);
        }
    }

    // A data text as it is and as a screen shows HTML: without its markup, its lines joined.
    void traceText(const QString& text)
    {
        static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>|</p>|</div>"));
        static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
        m_trace->addData(text);
        if (!text.contains(QLatin1Char('<'))) return;
        // A line break becomes a space, or nothing where a cell strips the markup alone.
        for (const QString& between : {QStringLiteral(" "), QString()}) {
            QString plain = QString(text).replace(lineBreak, between).remove(markup);
            m_trace->addData(plain.replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).simplified());
        }
    }

    // What the user and the service hold, shown as it is: the collection's decks, note types, notes and tags,
    // and every text of the service's tables (accounts, store decks, orders).
    void traceData()
    {
        traceCollection();
        // Addresses and names that read the same in every language.
        for (const QString& text : m_allowed.texts)
            m_trace->addData(text);
        m_trace->addData(ServiceSettings::load(app->sp()).contactEmail);
        const ServiceInspector service = m_service.inspect();
        for (const Json& table : service.select("SELECT name FROM sqlite_master WHERE type = 'table'"))
            traceJson(service.select("SELECT * FROM \"" + table.value("name", std::string()) + "\""));
    }

    // The collection as it is now (a tap may have tagged a note or named a deck), and the user's files.
    void traceCollection()
    {
        DbService& db = *app->db();
        if (auto notes = db.query(QStringLiteral("notes"), {}); notes.ok())
            for (const Row& note : *notes) {
                const QStringList fields = note.value(QStringLiteral("flds")).toString().split(QChar(0x1f));
                for (const QString& field : fields)
                    traceText(field);
                // A card cell shows its note's fields in one run.
                traceText(fields.join(QLatin1Char(' ')));
                for (const QString& tag : note.value(QStringLiteral("tags")).toString().split(QLatin1Char(' ')))
                    m_trace->addData(tag);
            }
        if (auto col = db.queryOne(QStringLiteral("col"), QStringLiteral("id = 1")); col.ok() && col->has_value())
            for (const char* column : {"decks", "models", "dconf"})
                traceJson(parseJson((**col).value(QString::fromLatin1(column)).toString().toStdString()));
        // The names of the user's files (backups, media, recordings).
        if (const auto folder = FileService::getUserFilePath(); folder)
            for (QDirIterator it(*folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
                m_trace->addData(it.nextFileInfo().fileName());
    }

    QStringList argumentsOf(const Entry& entry) const
    {
        QStringList arguments{QStringLiteral("morvane")};
        for (const QString& argument : entry.arguments)
            arguments.append(QString(argument)
                                 .replace(QLatin1String("DECK"), QString::number(m_deck))
                                 .replace(QLatin1String("CARD"), QString::number(m_card)));
        return arguments;
    }

    // Opens the entry point in a new window; false (with a failure) when it does not open.
    bool open(const Entry& entry)
    {
        window->routeStack()->popToRoot();
        window.reset();
        AppFixture::settle();
        window = std::make_unique<MyApp>();
        window->resize(420, 860);
        window->show();
        if (entry.arguments.isEmpty()) {
            // The sign-in screen, which a start shows before any entry point when no one is signed in; an
            // address in its field lets a tap on the code button reach the service and count down.
            traceData();
            auto* signIn = new QVLoginWidget(true);
            window->setHome(signIn);
            if (auto* account = signIn->findChild<QLineEdit*>()) account->setText(QStringLiteral("sweep@example.com"));
            quiet();
            return true;
        }
        traceData();
        const auto outcome = EntryPoints::open(*window, argumentsOf(entry), [] {});
        if (outcome != EntryPoints::Outcome::Opened) {
            ADD_FAILURE() << entry.name << " did not open: " << EntryPoints::failure().toStdString();
            return false;
        }
        quiet();
        return true;
    }

    // Runs the event loop until nothing is moving: no worker busy, no animation running, the service's
    // replies in.
    void quiet()
    {
        const auto still = [this] {
            if (QThreadPool::globalInstance()->activeThreadCount() > 0) return false;
            for (const QAbstractAnimation* animation : window->findChildren<QAbstractAnimation*>())
                // A spinner that turns for ever is no change under way.
                if (animation->state() == QAbstractAnimation::Running && animation->loopCount() != -1) return false;
            return true;
        };
        for (int round = 0; round < 3; ++round) {
            waitFor(still, 5000);
            AppFixture::settle();
            // Zero delays stand for "after this frame".
            timers.fire(0);
        }
        waitFor(still, 5000);
    }

    // The visible text of the application's own web pages now shown: the service's pages and the editor's
    // page. Card pages hold the user's content, and outside pages are not ours.
    QList<ShownTexts::Seen> webTexts() const
    {
        QList<ShownTexts::Seen> seen;
        for (QWebEngineView* view : window->findChildren<QWebEngineView*>()) {
            if (!view->isVisible() || !view->page()) continue;
            QWebEnginePage* page = view->page();
            const QUrl url = page->url();
            const bool ours = url.scheme() == QLatin1String("morvane-editor") ||
                              (url.host() == QLatin1String("127.0.0.1") && url.port() == m_service.port());
            if (!ours) continue;
            waitFor([page] { return !page->isLoading(); }, 10000);
            auto text = std::make_shared<std::optional<QString>>();
            page->toPlainText([text](const QString& plain) { *text = plain; });
            waitFor([text] { return text->has_value(); }, 10000);
            if (text->has_value()) seen.append({QStringLiteral("web page ") + url.toString(), **text});
        }
        return seen;
    }

    // Records, under `step`, what `window` shows now that holds CJK (where the language is not written in
    // it) and every text cut off at an edge or cut short with an ellipsis.
    void look(const QString& step)
    {
        const QList<ShownTexts::Seen> seen = ShownTexts::collect(window.get()) + webTexts();
        ++m_looks;
        m_texts += int(seen.size());
        const bool writtenInCjk = QStringList{"zh", "ja", "ko"}.contains(m_language);
        if (!writtenInCjk)
            for (const QString& line : ShownTexts::untranslated(seen, m_allowed.texts))
                if (!m_found.contains(line)) {
                    m_found.append(line);
                    m_steps.append(step);
                }
        for (const QString& line : ShownTexts::clipped(window.get()) + ShownTexts::elided(seen, m_table))
            if (!m_cut.contains(line)) {
                m_cut.append(line);
                m_cutSteps.append(step);
            }
        for (const QString& line : ShownTexts::leftInEnglish(seen, m_englishOnly, m_allowed.texts))
            if (!m_english.contains(line)) {
                m_english.append(line);
                m_englishSteps.append(step);
            }
        traceCollection();
        // Web pages are the service's or the editor's own, with tables of their own.
        QList<ShownTexts::Seen> widgets = seen;
        widgets.removeIf([](const ShownTexts::Seen& s) { return s.where.startsWith(QLatin1String("web page")); });
        for (const QString& line : m_trace->untraced(widgets, m_allowed.texts))
            if (!m_bypassing.contains(line)) {
                m_bypassing.append(line);
                m_bypassingSteps.append(step);
            }
    }

    // The controls a tap could act on in the topmost layer, in the order they were made.
    QList<QPointer<QWidget>> controls() const
    {
        QWidget* layer = window->routeStack()->top() ? static_cast<QWidget*>(window->routeStack()->top())
                                                     : window->routeStack()->root();
        QList<QPointer<QWidget>> found;
        if (!layer) return found;
        for (QWidget* widget : layer->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !widget->isEnabled() || qobject_cast<NavBackButton*>(widget)) continue;
            const bool button = qobject_cast<QAbstractButton*>(widget) != nullptr;
            const bool pointing =
                widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::PointingHandCursor;
            if (button || pointing) found.append(widget);
        }
        return found;
    }

    // Opens the entry point, looks, then taps each control of its screen once, looks at what the tap
    // brought up and closes it again; a tap that left the screen opens it afresh.
    void sweep(const Entry& entry)
    {
        if (!open(entry)) return;
        const QString name = (m_language == QLatin1String("en") ? QString() : m_language + QStringLiteral(": ")) +
                             QString::fromLatin1(entry.name);
        look(name);
        const int depth = int(window->routeStack()->routes().size());
        const qsizetype count = controls().size();
        for (qsizetype i = 0; i < count; ++i) {
            QList<QPointer<QWidget>> now = controls();
            if (i >= now.size()) break;
            QWidget* control = now[i];
            if (!control) continue;
            const QString step =
                QStringLiteral("%1, tap %2 (%3 \"%4\")")
                    .arg(name)
                    .arg(i)
                    .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName());
            QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
            ++m_taps;
            quiet();
            look(step);
            while (int(window->routeStack()->routes().size()) > depth && window->routeStack()->pop()) {
            }
            quiet();
            if (int(window->routeStack()->routes().size()) < depth || controls().size() != count) {
                if (!open(entry)) return;
            }
        }
    }

    void report()
    {
        // A sweep that saw nothing would pass whatever the screens show.
        EXPECT_GT(m_texts, 0);
        std::cout << "looked " << m_looks << " times after " << m_taps << " taps at " << m_texts << " texts\n";
        QStringList lines;
        for (qsizetype i = 0; i < m_found.size(); ++i)
            lines.append(m_found[i] + QStringLiteral("    [") + m_steps[i] + QLatin1Char(']'));
        EXPECT_TRUE(m_found.isEmpty()) << "Chinese on English screens:\n"
                                       << lines.join(QLatin1Char('\n')).toStdString();
        QStringList cut;
        for (qsizetype i = 0; i < m_cut.size(); ++i)
            cut.append(m_cut[i] + QStringLiteral("    [") + m_cutSteps[i] + QLatin1Char(']'));
        EXPECT_TRUE(m_cut.isEmpty()) << "Texts cut off:\n" << cut.join(QLatin1Char('\n')).toStdString();
        QStringList english;
        for (qsizetype i = 0; i < m_english.size(); ++i)
            english.append(m_english[i] + QStringLiteral("    [") + m_englishSteps[i] + QLatin1Char(']'));
        EXPECT_TRUE(m_english.isEmpty()) << "English where the language's own table has another text:\n"
                                         << english.join(QLatin1Char('\n')).toStdString();
        QStringList bypassing;
        for (qsizetype i = 0; i < m_bypassing.size(); ++i)
            bypassing.append(m_bypassing[i] + QStringLiteral("    [") + m_bypassingSteps[i] + QLatin1Char(']'));
        EXPECT_TRUE(m_bypassing.isEmpty()) << "Texts that come from no table and are no one's data:\n"
                                           << bypassing.join(QLatin1Char('\n')).toStdString();
        QStringList missing = m_log->lines();
        missing.removeIf([](const QString& line) { return !line.contains(QStringLiteral("translation missing")); });
        EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
    }

    LocalServiceFixture m_service;
    BrowserSink m_browser;
    // Before the table that records into it, which goes first.
    std::unique_ptr<TableTrace> m_trace;
    std::unique_ptr<AppTranslator> m_translator;
    QString m_language;
    QStringList m_table;
    QStringList m_englishOnly;
    QStringList m_english;
    QStringList m_englishSteps;
    QStringList m_bypassing;
    QStringList m_bypassingSteps;
    QStringList m_cut;
    QStringList m_cutSteps;
    std::unique_ptr<LogCapture> m_log;
    ShownTexts::Allowed m_allowed = ShownTexts::readAllowed(allowedPath());
    QStringList m_found;
    QStringList m_steps;
    int m_looks = 0;
    int m_taps = 0;
    int m_texts = 0;
    qint64 m_deck = 0;
    qint64 m_card = 0;
};

TEST_P(EveryPageInEnglish, ShowsNoChineseOnItsScreenOrWhatItsControlsOpen)
{
    ASSERT_TRUE(m_allowed.problems.isEmpty()) << m_allowed.problems.join(QLatin1Char('\n')).toStdString();
    sweep(GetParam());
    report();
}

// The same screens in each other offered language: each opens translated, with no English text where the
// language's table has its own, and no label or button there cuts its text, German's and Russian's longer
// words included. The sign-in screen, small and the first a new user meets, is tapped through in each.
TEST_P(EveryPageInEnglish, OpensWholeInEveryOtherLanguage)
{
    for (const QString& language : AppTranslator::supportedLanguages) {
        if (language == QLatin1String("en")) continue;
        useLanguage(language);
        if (GetParam().arguments.isEmpty()) {
            sweep(GetParam());
            continue;
        }
        if (!open(GetParam())) return;
        look(language + QStringLiteral(": ") + QString::fromLatin1(GetParam().name));
    }
    report();
}

QStringList args(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* a : list)
        out.append(QString::fromLatin1(a));
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    , EveryPageInEnglish,
    testing::Values(
        Entry{"tab_home", args({"--tab", "home"})}, Entry{"tab_store", args({"--tab", "store"})},
        Entry{"tab_statistics", args({"--tab", "statistics"})}, Entry{"tab_mine", args({"--tab", "mine"})},
        Entry{"page_audio", args({"--page", "audio"})}, Entry{"page_backups", args({"--page", "backups"})},
        Entry{"page_creator", args({"--page", "creator"})}, Entry{"page_earnings", args({"--page", "earnings"})},
        Entry{"page_wallet", args({"--page", "wallet"})}, Entry{"page_media", args({"--page", "media"})},
        Entry{"page_store", args({"--page", "store"})}, Entry{"page_resource", args({"--page", "resource:1"})},
        Entry{"page_author", args({"--page", "author:1"})}, Entry{"page_favourites", args({"--page", "favourites"})},
        Entry{"page_orders", args({"--page", "orders"})}, Entry{"page_publish", args({"--page", "publish:DECK"})},
        Entry{"import_text", args({"--import-page", "0"})}, Entry{"import_pdf", args({"--import-page", "2"})},
        Entry{"import_word", args({"--import-page", "3"})}, Entry{"import_excel", args({"--import-page", "4"})},
        Entry{"import_pictures", args({"--import-page", "5"})}, Entry{"import_ai", args({"--import-page", "6"})},
        Entry{"import_opml", args({"--import-page", "12"})},
        Entry{"import_package", args({"--import-file", "/nonexistent/words.apkg"})},
        Entry{"statistics_0", args({"--statistics", "--page", "0"})},
        Entry{"statistics_1", args({"--statistics", "--page", "1"})},
        Entry{"statistics_2", args({"--statistics", "--page", "2"})},
        Entry{"statistics_3", args({"--statistics", "--page", "3"})},
        Entry{"statistics_4", args({"--statistics", "--page", "4"})},
        Entry{"statistics_5", args({"--statistics", "--page", "5", "--deck", "DECK"})},
        Entry{"deck_page", args({"--deck-page", "DECK"})}, Entry{"study", args({"--study-deck", "DECK"})},
        Entry{"free_study", args({"--free-study-deck", "DECK"})}, Entry{"browse", args({"--browse-deck", "DECK"})},
        Entry{"new_note", args({"--new-note", "DECK"})}, Entry{"edit_card", args({"--edit-card", "CARD"})},
        Entry{"card_search", args({"--card-search"})}, Entry{"deck_search", args({"--card-search", "DECK"})},
        Entry{"answers", args({"--answer-type", "DECK", "0"})}, Entry{"flags", args({"--answer-type", "DECK", "1"})},
        Entry{"states", args({"--answer-type", "DECK", "2"})}, Entry{"sign_in", {}}),
    [](const testing::TestParamInfo<Entry>& info) { return std::string(info.param.name); });

// The sweep itself finds an untranslated text wherever a user would see it: a label, a text a widget only
// paints, a tooltip and a placeholder; allowed texts pass.
TEST(EveryPageInEnglishCheck, FindsAPlantedUntranslatedLabel)
{
    QWidget page;
    page.resize(300, 200);
    auto* label = new QLabel(QStringLiteral("Plain"), &page);
    label->move(0, 0);
    auto* planted = new QLabel(QString::fromUtf8("未翻译"), &page);
    planted->setObjectName(QStringLiteral("planted"));
    planted->move(0, 40);
    class Painted : public QWidget
    {
    public:
        using QWidget::QWidget;
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.drawText(rect(), QString::fromUtf8("周一"));
        }
    };
    auto* painted = new Painted(&page);
    painted->setGeometry(0, 80, 100, 30);
    painted->setToolTip(QString::fromUtf8("提示"));
    auto* field = new QLineEdit(&page);
    field->setGeometry(0, 120, 100, 30);
    field->setText(QStringLiteral("typed"));
    field->setPlaceholderText(QString::fromUtf8("请输入"));
    auto* allowed = new QLabel(QString::fromUtf8("中文"), &page);
    allowed->move(0, 160);
    page.show();
    const QStringList found = ShownTexts::untranslated(ShownTexts::collect(&page), {QString::fromUtf8("中文")});
    const QString all = found.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QString::fromUtf8("QLabel#planted: 未翻译"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QString::fromUtf8("painted in QWidget: 周一"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QString::fromUtf8("提示"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QString::fromUtf8("请输入"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QString::fromUtf8("中文"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Plain")));
}

// On a screen of another language the sweep finds a text the English table gives where that language's
// table gives another ("Sync" for "云同步" in German), but not one both tables spell alike ("Text"), a
// user's own text, or an allowed one.
TEST(EveryPageInEnglishCheck, FindsEnglishLeftOnAScreenOfAnotherLanguage)
{
    const QStringList englishOnly = ShownTexts::englishOnly(QStringLiteral(MORVANE_SOURCE_DIR "/assets/i18n/en.ts"),
                                                            QStringLiteral(MORVANE_SOURCE_DIR "/assets/i18n/de.ts"));
    EXPECT_TRUE(englishOnly.contains(QStringLiteral("Sync")));
    EXPECT_TRUE(englishOnly.contains(QStringLiteral("Email Sign-in")));
    EXPECT_FALSE(englishOnly.contains(QStringLiteral("Text")));
    QWidget page;
    page.resize(300, 200);
    auto* planted = new QLabel(QStringLiteral("Sync"), &page);
    planted->setObjectName(QStringLiteral("planted"));
    auto* button = new QPushButton(QStringLiteral("Email Sign-in"), &page);
    button->move(0, 40);
    auto* same = new QLabel(QStringLiteral("Text"), &page);
    same->move(0, 80);
    auto* own = new QLabel(QStringLiteral("Words"), &page);
    own->move(0, 120);
    page.show();
    const QString found = ShownTexts::leftInEnglish(ShownTexts::collect(&page), englishOnly, {}).join('\n');
    EXPECT_TRUE(found.contains(QStringLiteral("QLabel#planted: Sync"))) << found.toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("QPushButton: Email Sign-in"))) << found.toStdString();
    EXPECT_FALSE(found.contains(QStringLiteral("Text"))) << found.toStdString();
    EXPECT_FALSE(found.contains(QStringLiteral("Words"))) << found.toStdString();
    EXPECT_TRUE(ShownTexts::leftInEnglish(ShownTexts::collect(&page), englishOnly,
                                          {QStringLiteral("Sync"), QStringLiteral("Email Sign-in")})
                    .isEmpty());
}

// The sweep traces each shown text to the interface table or to data: a text the table gave, one composed of
// table texts with numbers between, a line of a wrapped table text, Qt's own text and a deck name pass; a
// literal that never went through the table is found, also beside a table text, and also where a table text
// holds it as part of a longer word.
TEST(EveryPageInEnglishCheck, FindsATextThatBypassedTheTable)
{
    TableTrace trace;
    RecordingTable table(QStringLiteral("en"), trace);
    QCoreApplication::installTranslator(&table);
    trace.addData(QStringLiteral("Words::Verbs"));
    QWidget page;
    page.resize(400, 400);
    const QStringList passing{
        QCoreApplication::translate("Morvane", "云同步"),
        QCoreApplication::translate("Morvane", "共 %n 张卡片", nullptr, 3) + QStringLiteral(" · 12:30"),
        QCoreApplication::translate("QPlatformTheme", "Cancel"),
        QStringLiteral("Verbs"),
        QCoreApplication::translate("Morvane", "请给我们发邮件").section(QLatin1Char(' '), 0, 1),
        QCoreApplication::translate("Morvane", "共 %n 张卡片", nullptr, 3).left(8) + QChar(0x2026),
    };
    const QStringList bypassing{QStringLiteral("Playing"), QStringLiteral("Total 3 cards, Audio"),
                                QStringLiteral("Syncing")};
    int y = 0;
    for (const QString& text : passing + bypassing) {
        auto* label = new QLabel(text, &page);
        label->move(0, y);
        y += 30;
    }
    page.show();
    const QStringList found = trace.untraced(ShownTexts::collect(&page), {});
    QCoreApplication::removeTranslator(&table);
    const std::string all = found.join(QLatin1Char('\n')).toStdString();
    for (const QString& text : passing)
        EXPECT_FALSE(found.contains(QStringLiteral("QLabel: ") + text)) << text.toStdString() << "\n" << all;
    for (const QString& text : bypassing)
        EXPECT_TRUE(found.contains(QStringLiteral("QLabel: ") + text)) << text.toStdString() << "\n" << all;
    EXPECT_TRUE(trace.untraced(ShownTexts::collect(&page), bypassing).isEmpty()) << "allowed texts pass";
}

// The sweep finds a text cut off at a label's or a button's edge, and one cut short with an ellipsis where
// the table's text went on; texts that fit, and a user's shortened deck name, pass.
TEST(EveryPageInEnglishCheck, FindsCutTexts)
{
    QWidget page;
    page.resize(400, 300);
    auto* fits = new QLabel(QStringLiteral("Fits"), &page);
    fits->setGeometry(0, 0, 200, 30);
    auto* narrow = new QLabel(QStringLiteral("A label much wider than its room"), &page);
    narrow->setObjectName(QStringLiteral("narrow"));
    narrow->setGeometry(0, 40, 40, 30);
    auto* wrapped = new QLabel(QStringLiteral("Several words that wrap onto lines the label has no room for"), &page);
    wrapped->setObjectName(QStringLiteral("wrapped"));
    wrapped->setWordWrap(true);
    wrapped->setGeometry(0, 80, 60, 20);
    auto* button = new QPushButton(QStringLiteral("Speichern"), &page);
    button->setObjectName(QStringLiteral("button"));
    button->setGeometry(0, 110, 20, 30);
    auto* shortened = new QLabel(QStringLiteral("Today\u2026"), &page);
    shortened->setObjectName(QStringLiteral("shortened"));
    shortened->setGeometry(0, 150, 200, 30);
    auto* middle = new QLabel(QStringLiteral("Au\u2026en"), &page);
    middle->setObjectName(QStringLiteral("middle"));
    middle->setGeometry(200, 150, 100, 30);
    auto* tool = new QToolButton(&page);
    tool->setObjectName(QStringLiteral("tool"));
    tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tool->setText(QStringLiteral("Aufnehmen"));
    tool->setGeometry(200, 190, 20, 50);
    auto* count = new QLabel(QStringLiteral("<span style=\"font-size:20px\">8</span><span> карточек</span>"), &page);
    count->setObjectName(QStringLiteral("count"));
    count->setTextFormat(Qt::RichText);
    count->setGeometry(200, 0, 30, 30);
    auto* countFits = new QLabel(QStringLiteral("<b>8</b> cards"), &page);
    countFits->setObjectName(QStringLiteral("countFits"));
    countFits->setGeometry(200, 40, 150, 30);
    auto* deckName = new QLabel(QStringLiteral("Today\u2026"), &page);
    deckName->setObjectName(QStringLiteral("deckName"));
    deckName->setGeometry(0, 190, 200, 30);
    page.show();

    const QString cut = ShownTexts::clipped(&page).join(QLatin1Char('\n'));
    EXPECT_TRUE(cut.contains(QStringLiteral("QLabel#narrow"))) << cut.toStdString();
    EXPECT_TRUE(cut.contains(QStringLiteral("QLabel#wrapped"))) << cut.toStdString();
    EXPECT_TRUE(cut.contains(QStringLiteral("QPushButton#button"))) << cut.toStdString();
    EXPECT_TRUE(cut.contains(QStringLiteral("QToolButton#tool"))) << cut.toStdString();
    EXPECT_TRUE(cut.contains(QStringLiteral("QLabel#count"))) << cut.toStdString();
    EXPECT_FALSE(cut.contains(QStringLiteral("countFits"))) << cut.toStdString();
    EXPECT_FALSE(cut.contains(QStringLiteral("Fits"))) << cut.toStdString();
    const QString elided =
        ShownTexts::elided(ShownTexts::collect(&page),
                           {QStringLiteral("Today's cards"), QStringLiteral("Tod"), QStringLiteral("Aufnehmen")})
            .join(QLatin1Char('\n'));
    EXPECT_TRUE(elided.contains(QStringLiteral("QLabel#shortened"))) << elided.toStdString();
    EXPECT_TRUE(elided.contains(QStringLiteral("QLabel#middle"))) << elided.toStdString();
    EXPECT_FALSE(elided.contains(QStringLiteral("deckName"))) << elided.toStdString();
}

// The prompts a screen opens now and then (the rating request, the update notice) hold their texts in every
// language: the card grows for a longer one.
TEST(EveryPageInEnglishCheck, PromptsHoldTheirTextsInEveryLanguage)
{
    for (const QString& language : AppTranslator::supportedLanguages) {
        SCOPED_TRACE(language.toStdString());
        AppTranslator table(language);
        QCoreApplication::installTranslator(&table);
        for (GradientCard* card :
             std::initializer_list<GradientCard*>{new QVCommentShowWidget, new QVVersionShowWidget}) {
            QWidget window;
            card->setParent(&window);
            card->resize(card->sizeHint());
            window.resize(card->size());
            window.show();
            const QStringList cut = ShownTexts::clipped(&window);
            EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
        }
        QCoreApplication::removeTranslator(&table);
    }
}

// The allowed list gives a reason for every entry.
TEST(EveryPageInEnglishCheck, TheAllowedListGivesAReasonForEachText)
{
    const ShownTexts::Allowed allowed = ShownTexts::readAllowed(allowedPath());
    EXPECT_TRUE(allowed.problems.isEmpty()) << allowed.problems.join(QLatin1Char('\n')).toStdString();
}

// The heat map names its months and weekdays in the interface's language, in Chinese too; a month stands
// alone there, so it takes the name's own form (Russian "май", not the "мая" of a date).
TEST(HeatMapLabels, FollowTheInterfaceLanguage)
{
    const struct
    {
        const char* language;
        const char* sunday;
        int month;
        const char* monthName;
    } cases[] = {{"en", "Sun", 1, "Jan"}, {"zh", "周日", 1, "月"}, {"ru", "вс", 5, "май"}}; // "1月" is two runs
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        AppState::instance().languageCode = QString::fromLatin1(c.language);
        QVHeatMapWidget map;
        map.resize(400, QVHeatMapWidget::kHeight);
        map.setRange(QDate(2024, c.month, 1), QDate(2024, c.month + 1, 20));
        map.show();
        QStringList painted;
        for (const ShownTexts::Seen& seen : ShownTexts::collect(&map))
            painted.append(seen.text);
        EXPECT_TRUE(painted.contains(QString::fromUtf8(c.sunday))) << painted.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(painted.contains(QString::fromUtf8(c.monthName))) << painted.join(QLatin1Char(' ')).toStdString();
    }
    AppState::instance().reset();
}

} // namespace

#include "EveryPageInEnglish_test.moc"
