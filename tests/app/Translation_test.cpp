/*
 * Checks the text the app shows for its Chinese source strings under different interface
 * languages. A test installs a translator with the fixture's use(), asks for texts through
 * App::changeLangeString, tn or the classes that show them, and compares the answers with
 * literals. Several tests also hold a LogCapture and count "translation missing" lines, so a
 * screen can be checked just by building it. The installed translator and AppState's languageCode
 * are application-wide state: a test sets them before its lookups.
 */
#include "AppFixture.h"
#include "AppTranslator.h"
#include "LogCapture.h"
#include "QVCommentShowWidget.h"
#include "QVLuanchWidget.h"
#include "QVStartErrorWidget.h"
#include "QVTabBarView.h"
#include "QVVersionShowWidget.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "ShownText.h"
#include "Utf8.h"
#include "common/AppState.h"
#include "common/net/DioManager.h"
#include "component/CardAtWidget.h"
#include "component/CardTagRow.h"
#include "component/CodeCountdown.h"
#include "component/QVDeckCardWidget.h"
#include "page/Login/QVLoginWidget.h"
#include "page/Login/QVLoginWidgetState.h"
#include "page/Mine/QVMineMediaManagerWidgetState.h"
#include "page/edit/QVCreatCardsWidget.h"
#include "page/edit/QVSelectModelWidgetState.h"
#include "page/edit/QVTagCardsWidget.h"
#include "page/edit/QVTagListWidget.h"
#include "page/study/QVStudyChoiceReadPersonWidgetState.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"
#include "service/FirstRows.h"
#include "service/NoteTypeNames.h"
#include "speech/LocalVoices.h"
#include "sync/MediaSyncer.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace {

// Works on a copy of the captured lines and drops the unrelated ones, so other messages logged
// under the same category do not disturb a count.
QStringList missingLines(const LogCapture& log)
{
    QStringList lines = log.lines();
    lines.removeIf([](const QString& line) { return !line.contains(QStringLiteral("translation missing")); });
    return lines;
}

// Holds one translator at a time. Qt keeps a bare pointer to an installed translator, so the
// fixture must keep the object alive while lookups run.
class Translation : public AppFixture
{
protected:
    // May be called repeatedly in one test. The assignment destroys the former translator, and a
    // QTranslator takes itself off the application when destroyed, so languages do not stack up
    // and an older table cannot answer for a newer one.
    void use(const QString& language)
    {
        m_translator = std::make_unique<AppTranslator>(language);
        QCoreApplication::installTranslator(m_translator.get());
    }
    // The translator is taken off before the base fixture tears down, because the member itself
    // lives on until the fixture object is destroyed. It is null in tests that never call use(),
    // such as the one on layout direction.
    void TearDown() override
    {
        if (m_translator) QCoreApplication::removeTranslator(m_translator.get());
        AppFixture::TearDown();
    }

private:
    // Owned here: installTranslator does not take ownership.
    std::unique_ptr<AppTranslator> m_translator;
};

TEST_F(Translation, AMissingTextShowsAsItIsWithOneDiagnosticLine)
{
    use(QStringLiteral("en"));
    LogCapture log("morvane.app");
    EXPECT_EQ(App::changeLangeString(nullptr, QStringLiteral("还没有译文")), QStringLiteral("还没有译文"));
    // The repeated lookup is deliberate. The text comes back unchanged both times, but the log
    // must hold one line for the two misses, not two.
    EXPECT_EQ(App::changeLangeString(nullptr, QStringLiteral("还没有译文")), QStringLiteral("还没有译文"));
    const QStringList lines = missingLines(log);
    // Fatal on failure, since first() below must not run on an empty list. The line has to name
    // both the text and the language it was missed in.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("还没有译文")));
    EXPECT_TRUE(lines.first().contains(QStringLiteral("(en)")));
}

// A notice translates what it is handed; a Japanese text translated before it came is shown as it is,
// with no diagnostic line.
TEST_F(Translation, ATextTranslatedAlreadyIsNoMissingText)
{
    use(QStringLiteral("ja"));
    LogCapture log("morvane.app");
    // The first lookup turns the Chinese key into Japanese; the second hands that Japanese result
    // back as if it were a key, as happens when a caller and a notice both translate.
    const QString once = App::changeLangeString(nullptr, QStringLiteral("解锁高效学习新境界"));
    EXPECT_EQ(App::changeLangeString(nullptr, once), once);
    EXPECT_TRUE(missingLines(log).isEmpty());

    // The service answers in the user's language; its answer is no Chinese key. A Chinese key in Japanese
    // still is.
    const struct
    {
        const char* language;
        const char* answer;
    } answers[] = {{"ja", "デッキが存在しません"}, {"ko", "덱이 존재하지 않습니다"}};
    // Japanese and Korean sentences that are in no table must come back untouched and unreported,
    // which separates foreign text from a Chinese key without a translation.
    for (const auto& a : answers) {
        SCOPED_TRACE(a.language);
        use(QString::fromLatin1(a.language));
        EXPECT_EQ(App::changeLangeString(nullptr, QString::fromUtf8(a.answer)), QString::fromUtf8(a.answer));
    }
    EXPECT_TRUE(missingLines(log).isEmpty());
    // The same log has been open since the start of the test and was empty just above, so the
    // single line counted below can come only from this lookup.
    use(QStringLiteral("ja"));
    App::changeLangeString(nullptr, QStringLiteral("还没有译文"));
    EXPECT_EQ(missingLines(log).size(), 1);
}

// Looks up one key under four languages and expects four different texts, so a language that fell
// back to the English table would fail here.
TEST_F(Translation, EveryOfferedLanguageShowsItsOwnText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ja", "効率的な学習の新たな境地へ"},
        {"de", "Eine neue Stufe effizienten Lernens"},
        {"ar", "ارتقِ إلى مستوى جديد من التعلّم الفعّال"},
        {"th", "ก้าวสู่การเรียนรู้อย่างมีประสิทธิภาพอีกระดับ"},
    };
    for (const auto& [language, shown] : cases) {
        SCOPED_TRACE(language);
        use(QString::fromLatin1(language));
        // A fresh capture for each language ties a missing line to the language named in the
        // trace.
        LogCapture log("morvane.app");
        EXPECT_EQ(App::changeLangeString(nullptr, QStringLiteral("解锁高效学习新境界")), QString::fromUtf8(shown));
        EXPECT_TRUE(missingLines(log).isEmpty());
    }
}

// Every language reads these texts from its own table, English included (a language not offered shows the
// English table); the Chinese screen shows the keys. Where one Chinese text means two things, each screen shows
// its own meaning: the deck settings' "Delete deck" against the notice while a deck goes, the key binding's
// "AI memory aid" against the AI sheet's tab (its own test).
TEST_F(Translation, TextsFollowTheInterfaceTableInEveryLanguage)
{
    // One row of expectations for one language. The rows are filled by position, so a new field
    // needs its value at the same place in each row.
    struct Case
    {
        const char* language;
        const char* sync;
        const char* upload;
        const char* multipleChoice;
        const char* trueOrFalse;
        const char* answerField;
        const char* firstDeck;
        const char* guideHeading;
        const char* koreanVoice;
        const char* countdown;
        const char* signInButton;
        const char* deleteRow;
        const char* deleting;
        const char* aiAction;
        const char* checkingFiles;
        const char* playing;
    };
    // The "pt" row repeats the "en" row word for word: Portuguese is not offered, and the row pins
    // the fallback to English.
    const Case cases[] = {
        {"zh", "云同步", "上传42%", "选择题", "答案处1表示正确，0标识错误", "answer", "Default::Words",
         "<p>Morvane使用指南<br>1.Morvane可以做什么？</p>", "韩语-男声-eSpeak", "59S", "登录", "删除记忆库",
         "删除记忆库", "智能助记", "清理媒体文件中", "Playing"},
        {"en", "Sync", "Up42%", "Multiple Choice Question", "True or False questions", "Answer", "Default::Words",
         "<p>Morvane User Guide<br>1. What can Morvane do?</p>", "Korean-Male-eSpeak", "59S", "Log In", "Delete deck",
         "Deleteing", "AI memory aid", "Check Files", "Playing"},
        {"pt", "Sync", "Up42%", "Multiple Choice Question", "True or False questions", "Answer", "Default::Words",
         "<p>Morvane User Guide<br>1. What can Morvane do?</p>", "Korean-Male-eSpeak", "59S", "Log In", "Delete deck",
         "Deleteing", "AI memory aid", "Check Files", "Playing"},
        {"de", "Synchronisieren", "Hoch 42%", "Multiple-Choice-Frage", "Wahr-oder-falsch-Fragen", "Antwort",
         "Standard::Words", "<p>Morvane-Anleitung<br>1. Was kann Morvane?</p>", "Koreanisch-Männlich-eSpeak", "59 s",
         "Anmelden", "Stapel löschen", "Wird gelöscht", "KI-Merkhilfe", "Dateien prüfen", "Läuft"},
        {"ja", "同期", "アップ42%", "選択問題", "正誤問題", "答え", "デフォルト::Words",
         "<p>Morvane 使い方ガイド<br>1. Morvane で何ができる？</p>", "韓国語-男性-eSpeak", "59秒", "ログイン",
         "デッキを削除", "削除中", "AI 暗記サポート", "ファイルを確認中", "再生中"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const QString language = QString::fromLatin1(c.language);
        // The language code and the translator are set together, so code that reads either one
        // works in the same language.
        AppState::instance().languageCode = language;
        use(language);
        LogCapture log("morvane.app");
        EXPECT_EQ(MediaSyncer::syncLabel(), u(c.sync));
        EXPECT_EQ(MediaSyncer::uploadLabel(42), u(c.upload));
        // The note type's name is stored in Chinese in the data; it is translated for display, not
        // in the record.
        EXPECT_EQ(QVSelectModelWidgetState::shownName(Json{{"name", "选择题"}}), u(c.multipleChoice));
        EXPECT_EQ(QVSelectModelWidgetState::descriptions().value(5), u(c.trueOrFalse));
        EXPECT_EQ(NoteTypeNames::shownField(QStringLiteral("answer"), language), u(c.answerField));
        // "answer" is translated as a field name, while "Back" must stay as it is in each of these
        // languages.
        EXPECT_EQ(NoteTypeNames::shownField(QStringLiteral("Back"), language), QStringLiteral("Back"));
        // A minimal deck table: the entry with id 1, still bearing its stock name. It lets the two
        // checks below run without a collection.
        const Json decks = {{"1", {{"id", 1}, {"name", "Default"}}}};
        // Just the first part of the path is translated: under German "Default::Words" becomes
        // "Standard::Words", and the subdeck keeps the user's name.
        EXPECT_EQ(DeckEntries::shownName(decks, QStringLiteral("Default::Words")), u(c.firstDeck));
        // "Defaults" merely begins with the same letters, so a match on the prefix instead of the
        // whole part would fail here.
        EXPECT_EQ(DeckEntries::shownName(decks, QStringLiteral("Defaults")), QStringLiteral("Defaults"));
        // value(0) yields an empty entry when there are no pairs, so an empty guide fails the
        // comparison instead of stopping the run.
        EXPECT_EQ(FirstRows::guidePairs(language).value(0).question, u(c.guideHeading));
        EXPECT_EQ(
            QVStudyChoiceReadPersonWidgetState::localEntry(*LocalVoices::find("ko-KR-eSpeak_streaming"), language).name,
            u(c.koreanVoice));
        // Driven by the fixture's timers, so no real second passes. One 1000 ms tick after the
        // start must leave 59, written "59S" in English and "59 s" in German.
        CodeCountdown countdown(timers);
        ASSERT_TRUE(countdown.start());
        timers.fire(1000);
        EXPECT_EQ(countdown.label(), u(c.countdown));
        // Stopped before the next language starts a countdown on the same timers.
        countdown.stop();
        QVLoginWidget signIn(true);
        QStringList buttons;
        // The sign-in button is found by its text among the form's buttons, so the check does not
        // depend on its place; on failure the texts seen are printed.
        for (const QAbstractButton* button : signIn.findChildren<QAbstractButton*>())
            buttons.append(button->text());
        EXPECT_TRUE(buttons.contains(u(c.signInButton))) << buttons.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(App::changeLangeString(nullptr, QStringLiteral("删除记忆库")), u(c.deleteRow));
        {
            // The collection is opened in the first pass and reused by the later languages.
            if (!app->colRowOwner()) app->init();
            // Must exist before the deletion, whose notice it records. The block ends its life, so
            // the next language starts with no notices.
            RecordingNotices notices;
            DecksService decks(*app->colRowOwner());
            // The deck is made anew in each pass because the deletion below removes it again,
            // which also leaves the name free for the next language.
            ASSERT_TRUE(decks.createDecks(QStringLiteral("Gone"), QString()).ok());
            EXPECT_TRUE(decks.deletedecks(QStringLiteral("Gone")).ok());
            ASSERT_FALSE(notices.statuses.isEmpty());
            // The first status is the one given while the deck goes. In English it reads
            // "Deleteing", where the row checked above reads "Delete deck" for the same Chinese
            // words.
            EXPECT_EQ(notices.statuses.first(), u(c.deleting));
        }
        EXPECT_EQ(App::changeLangeString(nullptr, App::flashActionNames.value(14)), u(c.aiAction));
        EXPECT_EQ(QVMineMediaManagerWidgetState::progressLabel(), u(c.checkingFiles));
        // This key is itself English, so the Chinese screen shows "Playing" too, and that must not
        // count as a missing text.
        EXPECT_EQ(t(nullptr, "Playing"), u(c.playing));
        EXPECT_TRUE(missingLines(log).isEmpty()) << missingLines(log).join(QLatin1Char('\n')).toStdString();
    }
    // AppState outlives the fixture object, so the last language of the loop would otherwise leak
    // into later tests.
    AppState::instance().languageCode.clear();
}

TEST_F(Translation, OnlyArabicLaysOutFromTheRight)
{
    // Compares two truth values, so it fails both when Arabic runs from the left and when another
    // supported language runs from the right.
    for (const QString& language : AppTranslator::supportedLanguages)
        EXPECT_EQ(AppTranslator::layoutDirectionOf(language) == Qt::RightToLeft, language == QStringLiteral("ar"))
            << language.toStdString();
}

// tn picks the plural form from the number and the language, then puts the number in for %n.
// Russian needs three forms: 1 карточка, 3 карточки, 11 карточек. Arabic names two cards by a dual
// without a digit. Zero is plural in English ("0 cards") but singular in French ("0 carte").
TEST_F(Translation, CountsTakeTheSingularOrThePluralOfTheLanguage)
{
    // The text is the exact key, spaces included: "共 %n 张卡片", "共 %n张卡片" and the one with two
    // spaces are three keys with the same English. Where a text also holds %1 and %2, those stay
    // in the result for the caller to fill.
    const struct
    {
        const char* language;
        const char* text;
        int n;
        const char* shown;
    } cases[] = {
        {"en", "共 %n 张卡片", 1, "Total 1 card"},
        {"en", "共 %n 张卡片", 3, "Total 3 cards"},
        {"en", "共 %n 张卡片", 0, "Total 0 cards"},
        {"en", "共 %n张卡片", 1, "Total 1 card"},
        {"en", "共收藏了%n张卡片", 1, "1 card collected"},
        {"en", "共有%n条笔记", 2, "Total 2 notes"},
        {"en", "共 %n 个目录", 1, "Total 1 folder"},
        {"zh", "共 %n 张卡片", 3, "共 3 张卡片"},
        {"ru", "共 %n 张卡片", 1, "Всего 1 карточка"},
        {"ru", "共 %n 张卡片", 3, "Всего 3 карточки"},
        {"ru", "共 %n 张卡片", 11, "Всего 11 карточек"},
        {"ar", "共 %n 张卡片", 2, "بطاقتان إجمالًا"},
        {"ar", "共 %n 张卡片", 5, "5 بطاقات إجمالًا"},
        {"ar", "共 %n 张卡片", 11, "11 بطاقة إجمالًا"},
        {"fr", "共 %n 张卡片", 0, "0 carte au total"},
        {"ja", "共 %n 张卡片", 3, "合計 3 枚のカード"},
        {"en", "共%n个文件", 1, "1 file in all"},
        {"en", "共%n个文件", 4, "4 files in all"},
        {"zh", "共%n个文件", 4, "共4个文件"},
        {"en", "%n个未使用的文件，共%1，将移到回收文件夹并保留%2天", 1,
         "1 unused file, %1 in all. It moves to the trash folder and stays there for %2 days."},
        {"zh", "%n个未使用的文件，共%1，将移到回收文件夹并保留%2天", 2,
         "2个未使用的文件，共%1，将移到回收文件夹并保留%2天"},
        {"en", "%n人已学 ", 1, "1 learner "},
        {"en", "%n人已学 ", 12, "12 learners "},
        {"zh", "%n人已学 ", 12, "12人已学 "},
        {"en", "%n人评分", 1, "1 rating"},
        {"en", "共  %n张卡片", 1, "Total 1 card"},
        {"en", "共  %n张卡片", 0, "Total 0 cards"},
        {"zh", "共  %n张卡片", 3, "共  3张卡片"},
        {"en", "该模板下还有%n条笔记，无法删除", 1, "1 note still uses this note type, so it cannot be deleted"},
        {"en", "共有%n条笔记", 1, "Total 1 note"},
        {"en", "%n天", 1, "1 day"},
        {"de", "%n天", 3, "3 Tagen"},
        {"ru", "%n天", 5, "5 дней"},
        {"ru", "%n张卡片", 2, "2 карточки"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.text << " " << c.n);
        use(QString::fromLatin1(c.language));
        EXPECT_EQ(tn(nullptr, c.text, c.n), QString::fromUtf8(c.shown));
    }
}

// Under Chinese the key is the text to show, so even a string found in no table comes back without
// a diagnostic line. The same string under English or Japanese is reported.
TEST_F(Translation, ChineseTextsAreTheirOwnKeys)
{
    use(QStringLiteral("zh"));
    LogCapture log("morvane.app");
    EXPECT_EQ(App::changeLangeString(nullptr, QStringLiteral("首页")), QStringLiteral("首页"));
    EXPECT_EQ(App::changeLangeString(nullptr, QStringLiteral("还没有译文")), QStringLiteral("还没有译文"));
    EXPECT_TRUE(missingLines(log).isEmpty());
}

TEST_F(Translation, TheDeviceLanguageChoosesAnOfferedLanguageOrEnglish)
{
    const std::pair<const char*, const char*> cases[] = {
        {"fr", "fr"}, {"zh", "zh"}, {"th", "th"}, {"pt", "en"}, {"", "en"}};
    // "pt" stands for a language that is not offered and the empty string for a device that names
    // none; both resolve to English.
    for (const auto& [device, shown] : cases)
        EXPECT_EQ(AppTranslator::resolveLanguage(QString::fromLatin1(device)), QString::fromLatin1(shown)) << device;
}

// Builds screens and sheets under the English table and relies on their lookups to log what is
// missing. The widgets need not be shown: texts set in a constructor are looked up already. A new
// screen is covered by building it here before the final check.
TEST_F(Translation, EnglishCoversEveryScreenSoFar)
{
    use(QStringLiteral("en"));
    LogCapture log("morvane.app");
    (void)preferences().setBool(QStringLiteral("hasShowLuanch"), true);
    (void)preferences().setString(QStringLiteral("authToken"), QStringLiteral("tok"));
    // The two preferences must be stored before the start: they take the app past the launch and
    // sign-in screens to the tab shell that the cast below expects.
    MorvaneStart* start = startApp();
    auto* shell = qobject_cast<QVTabBarWidget*>(start->currentScreen());
    ASSERT_TRUE(shell);
    // Tab 0 comes last, so its click is a real change from tab 3.
    for (int tab : {1, 2, 3, 0})
        shell->tabButton(tab)->click();
    QVLuanchWidget launch;
    QVLoginWidget login(true);
    QVCommentShowWidget prompt;
    QVVersionShowWidget version;
    QVCreatCardsWidget editor(std::nullopt, std::nullopt, nullptr, nullptr);
    CardTagRow tagRow;
    QVTagListWidget tagList(nullptr, nullptr);
    QVTagCardsWidget tagCards({});
    // Without links no card view is made: the sheet's own texts only.
    CardAtWidget linkedCards({}, {}, 0);
    // One cell for each queue value, built and dropped at once; queue 2 is paired with card type
    // 2, the others with type 0.
    for (int queue : {-1, 0, 1, 2})
        QVDeckCardWidget cell(Row{{"id", 1}, {"queue", queue}, {"type", queue == 2 ? 2 : 0}, {"ivl", 20}}, 140);
    // Five kinds of problem with two paths each, a collection file and its folder, give ten error
    // screens, so wording that depends on either is looked up.
    for (auto kind :
         {CollectionProblem::Kind::NewerVersion, CollectionProblem::Kind::Unreadable, CollectionProblem::Kind::SetAside,
          CollectionProblem::Kind::NotACollection, CollectionProblem::Kind::CannotWrite})
        for (const char* path : {"/x/documents/collection.anki2", "/x/documents"})
            QVStartErrorWidget error(CollectionProblem{kind, QStringLiteral("cause"), QStringLiteral("/x.broken.anki2"),
                                                       QString::fromLatin1(path)},
                                     nullptr, nullptr);
    app->confirm(nullptr, nullptr, QStringLiteral("text"), QStringLiteral("title"));
    {
        // The Chinese sign-in form and its notices, looked up in the English table.
        AppState::instance().languageCode = QStringLiteral("zh");
        // Consent starts as not given, so the first press of sign-in below meets the form without
        // it.
        AppState::instance().privacyAgreed = false;
        qputenv("MORVANE_LOCAL_SERVICE_URL", "http://127.0.0.1:9/");
        qputenv("MORVANE_LOCAL_SERVICE_LOG", "/tmp/service.log");
        DioManager::getInstance().setBaseUrl(QStringLiteral("http://127.0.0.1:9/"));
        QVLoginWidget chinese(true);
        QVLoginWidgetState& state = chinese.state();
        (void)state.helpText();
        // The presses walk through the form's refusals in order: no consent, then consent but no
        // account for the code and the sign-in, then an account without a completed sign-in.
        // Changing the order changes which notices are looked up.
        state.signInPressed();
        state.togglePrivacy();
        state.sendCode();
        state.signInPressed();
        state.setAccount(QStringLiteral("13800138000"));
        state.signInPressed();
        // With the base address emptied, the last request for a code runs without a service to
        // ask.
        DioManager::getInstance().setBaseUrl(QString());
        state.sendCode();
        // Environment variables belong to the whole process, so they are unset for the tests that
        // follow.
        qunsetenv("MORVANE_LOCAL_SERVICE_URL");
        qunsetenv("MORVANE_LOCAL_SERVICE_LOG");
        // Closes what the presses may have opened while the form and its state still exist; both
        // are destroyed at the end of this block.
        app->popToRoot();
    }
    EXPECT_TRUE(missingLines(log).isEmpty()) << missingLines(log).join(QLatin1Char('\n')).toStdString();
}

} // namespace
