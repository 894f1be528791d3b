// A card's text on the study screen runs in the direction of its own script, whatever the interface
// language: an Arabic block reads from the right ("1." at its right end, "؟" at its left), a Latin block
// beside it stays left to right.

#include "App.h"
#include "CardViewFixture.h"
#include "MyApp.h"
#include "QtPrinters.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/AppState.h"
#include "component/CardView.h"
#include "component/RouteStack.h"
#include "page/study/QVStudyWidget.h"
#include "service/DecksService.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct InterfaceCase
{
    const char* name;
    const char* language;
};

void PrintTo(const InterfaceCase& c, std::ostream* os)
{
    *os << c.name;
}

// Per block of the question: where its first two characters ("1.") and its last one lie, and its own box.
const char* kBlockPlaces = R"(JSON.stringify(Array.from(document.querySelectorAll('#front .question > div'),
  function (block) {
    var text = block.firstChild;
    function box(from, to) {
      var range = document.createRange();
      range.setStart(text, from);
      range.setEnd(text, to);
      return range.getBoundingClientRect();
    }
    var first = box(0, 2), last = box(text.length - 1, text.length), own = block.getBoundingClientRect();
    return {text: block.textContent, firstLeft: first.left, firstRight: first.right, lastLeft: last.left,
            lastRight: last.right, left: own.left, right: own.right};
  })))";

class CardTextDirectionWeb : public CardViewFixture, public testing::WithParamInterface<InterfaceCase>
{
protected:
    void SetUp() override
    {
        CardViewFixture::SetUp();
        // The new collection's guide cards would be studied first; the test studies its own.
        ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM cards")).ok());
        ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM notes")).ok());
        m_direction = QGuiApplication::layoutDirection();
        const QString language = QString::fromLatin1(GetParam().language);
        QApplication::setLayoutDirection(language == u("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        addQuestion(u("<div>1. ماذا يمكن أن يفعل Morvane؟</div><div>1. What can Morvane do?</div>"), u("x"));
        app = std::make_unique<App>();
        app->init();
        AppState::instance().languageCode = language;
        AppState::instance().todayDateString = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        window = std::make_unique<MyApp>();
        root = new QWidget;
        window->setHome(root);
        window->resize(480, 820);
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        app.reset();
        AppState::instance().reset();
        QApplication::setLayoutDirection(m_direction);
        CardViewFixture::TearDown();
    }

    std::unique_ptr<App> app;
    std::unique_ptr<MyApp> window;
    QWidget* root = nullptr;

private:
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
};

TEST_P(CardTextDirectionWeb, ArabicBlockReadsFromTheRightAndLatinBlockFromTheLeft)
{
    DecksService decks(*app->colRowOwner());
    auto model = decks.todayDeckInfoMap(deckEntry(1));
    ASSERT_TRUE(model.ok());
    auto* study = new QVStudyWidget(std::move(*model), nullptr);
    ASSERT_TRUE(app->routerPush(root, study));
    ASSERT_TRUE(waitFor([&] { return study->findChild<CardView*>() != nullptr; }, kTimeoutMs));
    CardView* view = study->findChild<CardView*>();

    // Asks the page until the question's two blocks are laid out, one question open at a time; an answer
    // that comes after the wait has ended goes nowhere.
    auto blocksNow = std::make_shared<QJsonArray>();
    auto asking = std::make_shared<bool>(false);
    ASSERT_TRUE(waitFor(
        [&] {
            if (blocksNow->size() == 2) return true;
            if (!*asking) {
                *asking = true;
                view->webView()->page()->runJavaScript(
                    QString::fromUtf8(kBlockPlaces), [blocksNow, asking](const QVariant& result) {
                        *blocksNow = QJsonDocument::fromJson(result.toString().toUtf8()).array();
                        *asking = false;
                    });
            }
            return false;
        },
        3 * kTimeoutMs));
    const QJsonArray blocks = *blocksNow;

    const QJsonObject arabic = blocks[0].toObject();
    const QJsonObject latin = blocks[1].toObject();
    ASSERT_TRUE(arabic[u("text")].toString().endsWith(u("؟")));
    ASSERT_EQ(latin[u("text")].toString(), u("1. What can Morvane do?"));
    const auto at = [](const QJsonObject& block, const char* key) { return block[QLatin1String(key)].toDouble(); };

    // Arabic: "1." at the right end of its line, where the block starts; the question mark at the left.
    EXPECT_GT(at(arabic, "firstLeft"), at(arabic, "lastRight"));
    EXPECT_NEAR(at(arabic, "firstRight"), at(arabic, "right"), 2.0);
    // Latin: "1." at the left end, where its block starts, and the question mark to its right.
    EXPECT_LT(at(latin, "firstRight"), at(latin, "lastLeft"));
    EXPECT_NEAR(at(latin, "firstLeft"), at(latin, "left"), 2.0);
}

INSTANTIATE_TEST_SUITE_P(EveryDirection, CardTextDirectionWeb,
                         testing::Values(InterfaceCase{"englishInterface", "en"},
                                         InterfaceCase{"arabicInterface", "ar"}),
                         [](const testing::TestParamInfo<InterfaceCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
