#include "AppFixture.h"
#include "AppTranslator.h"
#include "LogCapture.h"
#include "QVCommentShowWidget.h"
#include "QVLuanchWidget.h"
#include "QVStartErrorWidget.h"
#include "QVTabBarView.h"
#include "QVVersionShowWidget.h"
#include "QtPrinters.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "common/net/DioManager.h"
#include "component/CardAtWidget.h"
#include "component/CardTagRow.h"
#include "component/QVDeckCardWidget.h"
#include "page/Login/QVLoginWidget.h"
#include "page/Login/QVLoginWidgetState.h"
#include "page/edit/QVCreatCardsWidget.h"
#include "page/edit/QVTagCardsWidget.h"
#include "page/edit/QVTagListWidget.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace {

QStringList missingLines(const LogCapture& log)
{
    QStringList lines = log.lines();
    lines.removeIf([](const QString& line) { return !line.contains(QStringLiteral("translation missing")); });
    return lines;
}

class Translation : public AppFixture
{
protected:
    void use(const QString& language)
    {
        m_translator = std::make_unique<AppTranslator>(language);
        QCoreApplication::installTranslator(m_translator.get());
    }
    void TearDown() override
    {
        if (m_translator) QCoreApplication::removeTranslator(m_translator.get());
        AppFixture::TearDown();
    }

private:
    std::unique_ptr<AppTranslator> m_translator;
};

TEST_F(Translation, AMissingTextShowsAsItIsWithOneDiagnosticLine)
{
    use(QStringLiteral("en"));
    LogCapture log("morvane.app");
    EXPECT_EQ(App::changeLangeString(nullptr, QStringLiteral("还没有译文")), QStringLiteral("还没有译文"));
    EXPECT_EQ(App::changeLangeString(nullptr, QStringLiteral("还没有译文")), QStringLiteral("还没有译文"));
    const QStringList lines = missingLines(log);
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
    const QString once = App::changeLangeString(nullptr, QStringLiteral("解锁高效学习新境界"));
    EXPECT_EQ(App::changeLangeString(nullptr, once), once);
    EXPECT_TRUE(missingLines(log).isEmpty());
}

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
        LogCapture log("morvane.app");
        EXPECT_EQ(App::changeLangeString(nullptr, QStringLiteral("解锁高效学习新境界")), QString::fromUtf8(shown));
        EXPECT_TRUE(missingLines(log).isEmpty());
    }
}

TEST_F(Translation, OnlyArabicLaysOutFromTheRight)
{
    for (const QString& language : AppTranslator::supportedLanguages)
        EXPECT_EQ(AppTranslator::layoutDirectionOf(language) == Qt::RightToLeft, language == QStringLiteral("ar"))
            << language.toStdString();
}

TEST_F(Translation, CountsTakeTheSingularOrThePluralOfTheLanguage)
{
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
    for (const auto& [device, shown] : cases)
        EXPECT_EQ(AppTranslator::resolveLanguage(QString::fromLatin1(device)), QString::fromLatin1(shown)) << device;
}

TEST_F(Translation, EnglishCoversEveryScreenSoFar)
{
    use(QStringLiteral("en"));
    LogCapture log("morvane.app");
    (void)preferences().setBool(QStringLiteral("hasShowLuanch"), true);
    (void)preferences().setString(QStringLiteral("authToken"), QStringLiteral("tok"));
    MorvaneStart* start = startApp();
    auto* shell = qobject_cast<QVTabBarWidget*>(start->currentScreen());
    ASSERT_TRUE(shell);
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
    for (int queue : {-1, 0, 1, 2})
        QVDeckCardWidget cell(Row{{"id", 1}, {"queue", queue}, {"type", queue == 2 ? 2 : 0}, {"ivl", 20}}, 140);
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
        AppState::instance().privacyAgreed = false;
        qputenv("MORVANE_LOCAL_SERVICE_URL", "http://127.0.0.1:9/");
        qputenv("MORVANE_LOCAL_SERVICE_LOG", "/tmp/service.log");
        DioManager::getInstance().setBaseUrl(QStringLiteral("http://127.0.0.1:9/"));
        QVLoginWidget chinese(true);
        QVLoginWidgetState& state = chinese.state();
        (void)state.helpText();
        state.signInPressed();
        state.togglePrivacy();
        state.sendCode();
        state.signInPressed();
        state.setAccount(QStringLiteral("13800138000"));
        state.signInPressed();
        DioManager::getInstance().setBaseUrl(QString());
        state.sendCode();
        qunsetenv("MORVANE_LOCAL_SERVICE_URL");
        qunsetenv("MORVANE_LOCAL_SERVICE_LOG");
        app->popToRoot();
    }
    EXPECT_TRUE(missingLines(log).isEmpty()) << missingLines(log).join(QLatin1Char('\n')).toStdString();
}

} // namespace
