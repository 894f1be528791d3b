// Every page pushed over the window goes back when a pointer clicks its back arrow at its visible centre:
// the arrow is on top of whatever the page lays over its bar, and its click closes the page's route.

#include "HomeFixture.h"
#include "QVWebViewWidget.h"
#include "RealClick.h"
#include "Wait.h"
#include "component/Route.h"
#include "page/Mine/QVAboutUsWidget.h"
#include "page/Mine/QVAuthenWriterWidget.h"
#include "page/Mine/QVChatgeCenterwidget.h"
#include "page/Mine/QVMineAccountCenterWidget.h"
#include "page/Mine/QVMineAudioManagerWidget.h"
#include "page/Mine/QVMineBandingTelWidget.h"
#include "page/Mine/QVMineDataBaseWidget.h"
#include "page/Mine/QVMineEarningCneterWidget.h"
#include "page/Mine/QVMineMediaManagerWidget.h"
#include "page/Mine/QVMinePersonWidget.h"
#include "page/Mine/QVMineSalesDataWidget.h"
#include "page/Mine/QVMineWidget.h"
#include "page/Mine/QVWithDrawListWidget.h"
#include "page/deck/QVDeckDetailCardLinkWidget.h"
#include "page/deck/QVDeckDetailSettingWidget.h"
#include "page/deck/QVDeckDetailTreeViewWidget.h"
#include "page/deck/QVDeckDetailWidget.h"
#include "page/deck/QVDeckMoreSettingWidget.h"
#include "page/edit/QVCreatCardsWidget.h"
#include "page/edit/QVEditorModel.h"
#include "page/edit/QVSelectDecksWidget.h"
#include "page/edit/QVSelectModelWidget.h"
#include "page/home/Morvane_HomeWidget.h"
#include "page/home/QVCreatDeckWidget.h"
#include "page/home/QVDeckPushSelectStageWidget.h"
#include "page/home/QVDeckPushSelectTagWidget.h"
#include "page/home/QVEasyStudyDataWidget.h"
#include "page/home/QVHomeDecksPushWidget.h"
#include "page/home/QVTodayStudyListWidget.h"
#include "page/home/import/ImporterPages.h"
#include "page/home/import/QVImageCoverEditorWidget.h"
#include "page/resource/QVMineResourceListPage.h"
#include "page/resource/QVResourceCreatorWidget.h"
#include "page/resource/QVResourceDeckDetailWidget.h"
#include "page/search/QVDeckAnswerTypeWidget.h"
#include "page/search/QVDeckSeachWidget.h"
#include "page/study/QVReviewCardsWidget.h"
#include "page/study/QVSelectedStudyWidget.h"
#include "page/study/QVStudyChoiceReadPersonWidget.h"
#include "page/study/QVStudyMoreSettingWidget.h"
#include "page/study/QVStudyWidget.h"
#include "service/ColRowOwner.h"
#include "service/DecksService.h"
#include "study/CardRowList.h"

#include <QAbstractButton>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>

namespace {

// What a page is made from: the collection's first deck, its deck model, a note type and cards.
struct PageInputs
{
    Json deck;
    DecksModel model;
    Json noteType;
    // Borrowed: the back-arrow fixture owns the list and keeps it until the window is gone. The
    // scrollbar test passes null, so a maker in that table must not read it.
    CardRowList* cards;
};

struct BackPageCase
{
    const char* name;
    // A function and not a finished widget, because the table's values are made before a test's
    // SetUp has prepared the collection the pages work on. The widget it returns is handed to the
    // router by the test.
    std::function<QWidget*(const PageInputs&)> make;
};

// GoogleTest finds this overload by the type of its argument and prints the name in its messages;
// without it the case would appear as raw bytes.
void PrintTo(const BackPageCase& c, std::ostream* os)
{
    *os << c.name;
}

// The page's back arrow: the bar's control, or a button of the page named so.
QAbstractButton* backControlOf(QWidget* page)
{
    // The names are tried in this order and the first visible button wins, so a hidden "back" does
    // not stop a visible "graphBack" from being found. Call it once the page is on screen:
    // isVisible() is false for a button whose window or parents are not shown, and the result
    // would be null.
    for (const char* name : {"back", "backButton", "graphBack"})
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>(QString::fromLatin1(name)))
            if (button->isVisible()) return button;
    return nullptr;
}

class RealClickBackControl : public HomeFixture, public testing::WithParamInterface<BackPageCase>
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        AppState::instance().todayDateString = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        RowList rows;
        // CardRowList is built from whole rows, so each new card is read back from the database by
        // its id. Two cards give the study and review pages something to open on.
        for (int i = 0; i < 2; ++i) {
            const qint64 id = addCard({});
            rows.append(db->queryOne("cards", "id = ?", {.whereArgs = {id}})->value());
        }
        cards = std::make_unique<CardRowList>(rows);
        // A blank home page is enough, as the tests only need something to push over. The window
        // takes it in setHome, and the fixture never deletes it itself.
        root = new QWidget;
        window->setHome(root);
        settle();
    }
    void TearDown() override
    {
        // The order matters: the window goes first with the pages in it, settle() lets pending
        // deletions run, and only then is the card list dropped that some of those pages were
        // given. The base fixture comes last, since it holds what the pages were built on.
        window.reset();
        settle();
        cards.reset();
        HomeFixture::TearDown();
    }

    // Gathers the inputs afresh for the running test, all from deck 1 of the collection that the
    // fixture opened.
    PageInputs inputs()
    {
        auto model = DecksService(*app->colRowOwner()).todayDeckInfoMap(deckEntry(1));
        // An EXPECT and not an ASSERT, because GoogleTest's ASSERT macros return without a value
        // and so cannot be used in a function that returns one. After a failure here the page is
        // built on an empty DecksModel, and the test is already marked as failed.
        EXPECT_TRUE(model.ok());
        const auto models = ColRowOwner::decode(*app->colRowOwner()->reload(), QStringLiteral("models"));
        // Takes whichever note type comes first in the decoded map. If decoding fails or the map
        // is empty, the note type editor gets an empty object instead of a dereferenced end
        // iterator.
        Json noteType = models.ok() && !models->empty() ? models->begin().value() : Json::object();
        return {deckEntry(1), model.ok() ? *model : DecksModel{}, noteType, cards.get()};
    }

    std::unique_ptr<CardRowList> cards;
    QWidget* root = nullptr;
};

TEST_P(RealClickBackControl, APointerClickAtTheArrowsVisibleCentreGoesBack)
{
    QWidget* page = GetParam().make(inputs());
    ASSERT_TRUE(page);
    // The QPointer turns null by itself when the route is deleted. That lets the last check accept
    // both ways of having gone back: the route is gone, or it still exists but is no longer open.
    QPointer<Route> route = app->routerPush(root, page);
    ASSERT_TRUE(route);
    settle();
    QAbstractButton* back = backControlOf(page);
    ASSERT_TRUE(back) << "a pushed page without a visible back arrow";
    // The size is checked on its own because the click below goes to the exact centre and would
    // succeed on an arrow only a few pixels wide.
    EXPECT_GE(back->width(), 36) << "the arrow's target is too small to hit";
    EXPECT_GE(back->height(), 36);
    // The page slides in first; then nothing may lie over the arrow.
    ASSERT_TRUE(waitFor([&] { return widgetAtCentreOf(back) == back || back->isAncestorOf(widgetAtCentreOf(back)); }))
        << "over the back arrow: "
        << (widgetAtCentreOf(back) ? qPrintable(widgetAtCentreOf(back)->metaObject()->className()) : "nothing");
    realClick(back);
    settle();
    EXPECT_TRUE(!route || !route->isOpen()) << "the click did not go back";
}

QWidget* importer(int code)
{
    // The callback is empty because these tests only open an importer and go back; no import is
    // carried through.
    return ImporterPages::create(code, [] {});
}

// Each row runs the test once for one page, so a page is covered only if it has a row here. The
// names become part of the test names and must therefore be unique and made of letters, digits or
// underscores. Makers that ignore their inputs leave the parameter unnamed; the others take just
// the deck, model, note type or cards that the page's constructor asks for.
INSTANTIATE_TEST_SUITE_P(
    Pages, RealClickBackControl,
    testing::Values(
        BackPageCase{"help", [](const PageInputs&) { return new QVWebViewWidget(QStringLiteral("about:blank")); }},
        BackPageCase{"about", [](const PageInputs&) { return new QVAboutUsWidget; }},
        BackPageCase{"accountCentre", [](const PageInputs&) { return new QVMineAccountCenterWidget; }},
        BackPageCase{"personalCentre", [](const PageInputs&) { return new QVMinePersonWidget; }},
        BackPageCase{"bindPhone", [](const PageInputs&) { return new QVMineBandingTelWidget; }},
        BackPageCase{"backups", [](const PageInputs&) { return new QVMineDataBaseWidget; }},
        BackPageCase{"mediaFiles", [](const PageInputs&) { return new QVMineMediaManagerWidget; }},
        BackPageCase{"speechCache", [](const PageInputs&) { return new QVMineAudioManagerWidget; }},
        BackPageCase{"wallet", [](const PageInputs&) { return new QVChatgeCenterwidget; }},
        BackPageCase{"earnings", [](const PageInputs&) { return new QVMineEarningCneterWidget; }},
        BackPageCase{"sales", [](const PageInputs&) { return new QVMineSalesDataWidget; }},
        BackPageCase{"withdrawals", [](const PageInputs&) { return new QVWithDrawListWidget; }},
        BackPageCase{"creatorForm", [](const PageInputs&) { return new QVAuthenWriterWidget([] {}); }},
        BackPageCase{"orders", [](const PageInputs&) { return new QVMineResourceOrderListWidget; }},
        BackPageCase{"favourites", [](const PageInputs&) { return new QVMineResourceCollectionWidget; }},
        BackPageCase{"storeResource", [](const PageInputs&) { return new QVResourceDeckDetailWidget(1); }},
        BackPageCase{"storeAuthor", [](const PageInputs&) { return new QVResourceCreatorWidget(1); }},
        BackPageCase{"deckPage", [](const PageInputs& in) { return new QVDeckDetailWidget(in.deck); }},
        BackPageCase{"deckSettings",
                     [](const PageInputs& in) { return new QVDeckDetailSettingWidget(in.deck, in.model, [] {}); }},
        BackPageCase{"deckAdvanced", [](const PageInputs& in) { return new QVDeckMoreSettingWidget(in.deck); }},
        BackPageCase{"mindMap", [](const PageInputs& in) { return new QVDeckDetailTreeViewWidget(in.model); }},
        BackPageCase{"cardLinks", [](const PageInputs& in) { return new QVDeckDetailCardLinkWidget(in.model); }},
        BackPageCase{"createDeck", [](const PageInputs&) { return new QVCreatDeckWidget(std::nullopt, [] {}); }},
        BackPageCase{"todayList",
                     [](const PageInputs& in) { return new QVTodayStudyListWidget(QList<Json>{in.deck}); }},
        BackPageCase{"studyRecord", [](const PageInputs&) { return new QVEasyStudyDataWidget; }},
        BackPageCase{"publish", [](const PageInputs& in) { return new QVHomeDecksPushWidget(in.model); }},
        BackPageCase{
            "publishTags",
            [](const PageInputs&) { return new QVDeckPushSelectTagWidget(Json::array(), [](const Json&) {}); }},
        BackPageCase{
            "publishStages",
            [](const PageInputs&) { return new QVDeckPushSelectStageWidget(Json::array(), [](const Json&) {}); }},
        BackPageCase{"noteEditor",
                     [](const PageInputs& in) {
                         // Both callbacks do nothing, since the test leaves the editor by its
                         // arrow and never saves a note.
                         return new QVCreatCardsWidget(
                             in.deck, std::nullopt, [] {}, [] {});
                     }},
        BackPageCase{"deckPicker",
                     [](const PageInputs& in) {
                         return new QVSelectDecksWidget({in.deck}, 1, std::nullopt, [](const Json&) {});
                     }},
        BackPageCase{"noteTypePicker",
                     [](const PageInputs&) { return new QVSelectModelWidget(0, [](const Json&) {}); }},
        BackPageCase{"noteTypeEditor", [](const PageInputs& in) { return new QVEditorModel(in.noteType); }},
        BackPageCase{"coverEditor", [](const PageInputs&) { return new QVImageCoverEditorWidget(QString()); }},
        BackPageCase{
            "voiceChooser",
            [](const PageInputs&) { return new QVStudyChoiceReadPersonWidget(QString(), [](const QString&) {}); }},
        BackPageCase{"cardSearch", [](const PageInputs&) { return new QVDeckSeachWidget(); }},
        BackPageCase{"answerTypes", [](const PageInputs& in) { return new QVDeckAnswerTypeWidget(in.model, 0); }},
        BackPageCase{"study", [](const PageInputs& in) { return new QVStudyWidget(in.model); }},
        BackPageCase{"freeStudy", [](const PageInputs& in) { return new QVSelectedStudyWidget(*in.cards); }},
        BackPageCase{"reviewBrowser", [](const PageInputs& in) { return new QVReviewCardsWidget({}, *in.cards, 0); }},
        BackPageCase{"textImport", [](const PageInputs&) { return importer(0); }},
        BackPageCase{"pdfImport", [](const PageInputs&) { return importer(2); }},
        BackPageCase{"wordImport", [](const PageInputs&) { return importer(3); }},
        BackPageCase{"excelImport", [](const PageInputs&) { return importer(4); }},
        BackPageCase{"pictureImport", [](const PageInputs&) { return importer(5); }},
        BackPageCase{"aiImport", [](const PageInputs&) { return importer(6); }},
        BackPageCase{"outlineImport", [](const PageInputs&) { return importer(12); }}),
    [](const auto& info) { return std::string(info.param.name); });

// How dark the bar is drawn near its top and near its bottom (past any arrow buttons), down its centre, over
// a white page: the eye takes the darker end for the handle, whatever the style calls its parts.
std::pair<int, int> endShades(QScrollBar* bar)
{
    // Format_ARGB32 keeps colour and opacity apart, which the blending in `shade` relies on; with
    // premultiplied colours the opacity would be counted twice.
    const QImage image = bar->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const int x = image.width() / 2;
    // Six per cent of the height, but at least 2 pixels. A bar 400 pixels high is read at y = 24
    // and at 400 - 1 - 24 = 375; one 20 pixels high would give 1 and is read 2 pixels in.
    const int inset = std::max(2, image.height() * 6 / 100);
    // Lays the pixel over white and gives its grey value, 0 for black and 255 for white. Black at
    // opacity 128 gives (0 * 128 + 255 * 127) / 255 = 127, and a fully transparent pixel gives 255
    // whatever its colour, so an undrawn groove counts as light.
    const auto shade = [&](int y) {
        const QRgb c = image.pixel(x, y);
        return (qGray(c) * qAlpha(c) + 255 * (255 - qAlpha(c))) / 255;
    };
    // The first number belongs to the top end and the second to the bottom; the smaller one is the
    // darker.
    return {shade(inset), shade(image.height() - 1 - inset)};
}

struct ScrollPageCase
{
    const char* name;
    std::function<QWidget*(const PageInputs&)> make;
};

void PrintTo(const ScrollPageCase& c, std::ostream* os)
{
    *os << c.name;
}

class RealClickScrollbarPages : public HomeFixture, public testing::WithParamInterface<ScrollPageCase>
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        AppState::instance().todayDateString = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        // Enough decks for the home list to scroll.
        for (int i = 0; i < 14; ++i)
            addDeck(QStringLiteral("Deck %1").arg(i));
        // The decks are added before any page is made, so the home list finds all of them when it
        // is built.
        root = new QWidget;
        window->setHome(root);
        // A short window, so every page's list runs past it.
        window->resize(420, 420);
        settle();
    }
    void TearDown() override
    {
        // As in the other fixture, the window and its pages go before the base fixture takes down
        // what they were built on.
        window.reset();
        settle();
        HomeFixture::TearDown();
    }

    QWidget* root = nullptr;
};

// The handle of a list's scrollbar is seen at the top while the list is at its top, and at the bottom at its
// end, as drawn on screen.
TEST_P(RealClickScrollbarPages, TheHandleSitsAtTheTopOfTheListAndAtTheBottomAtItsEnd)
{
    auto model = DecksService(*app->colRowOwner()).todayDeckInfoMap(deckEntry(1));
    ASSERT_TRUE(model.ok());
    // The note type and cards can stay empty because none of the four makers in this table reads
    // its inputs.
    QWidget* page = GetParam().make(PageInputs{deckEntry(1), *model, Json::object(), nullptr});
    QPointer<Route> route = app->routerPush(root, page);
    ASSERT_TRUE(route);
    QScrollBar* bar = nullptr;
    // Each try lets pending work run first, as a list may get its contents or its layout only
    // then. A scroll area counts when it and its vertical bar are visible and the bar has a range
    // to move in; if several do, the last one found is used. The bar must also be the topmost
    // widget at its own centre, so one that is covered is not accepted.
    ASSERT_TRUE(waitFor([&] {
        settle();
        for (QScrollArea* area : page->findChildren<QScrollArea*>())
            if (area->isVisible() && area->verticalScrollBar()->isVisible() && area->verticalScrollBar()->maximum() > 0)
                bar = area->verticalScrollBar();
        // The page slides in first.
        return bar != nullptr && widgetAtCentreOf(bar) == bar;
    })) << "no list of the page scrolls";
    // The position is set outright, so the check does not depend on where the page left its list.
    // settle() then lets the page and the bar take up the new position before the bar is grabbed.
    bar->setValue(bar->minimum());
    settle();
    const auto [topAtTop, bottomAtTop] = endShades(bar);
    // The two ends are compared with each other and not with a fixed colour, so the check holds
    // for any style whose handle is darker than its groove. With a handle of shade 120 on a groove
    // of 240, the pair is 120 and 240 here and must turn into 240 and 120 at the end of the list.
    EXPECT_LT(topAtTop, bottomAtTop) << "at the top of the list the darker part is drawn at the bottom";
    bar->setValue(bar->maximum());
    settle();
    const auto [topAtEnd, bottomAtEnd] = endShades(bar);
    EXPECT_LT(bottomAtEnd, topAtEnd) << "at the end of the list the darker part is drawn at the top";
}

// A page belongs here only if its list is longer than the window of 420 by 420 that SetUp makes;
// otherwise no bar with a range appears and the wait fails. The home list gets its length from the
// 14 added decks.
INSTANTIATE_TEST_SUITE_P(
    Pages, RealClickScrollbarPages,
    testing::Values(
        ScrollPageCase{"mineTab", [](const PageInputs&) { return new QVMineWidget; }},
        ScrollPageCase{"personalCentre", [](const PageInputs&) { return new QVMinePersonWidget; }},
        ScrollPageCase{
            "studySettings",
            [](const PageInputs&) {
                // A row with bare ids and callbacks left at their defaults is enough, because the
                // page is only shown and scrolled and none of its settings is used.
                return new QVStudyMoreSettingWidget(Row{{"id", 1}, {"nid", 1}}, QVStudyMoreSettingWidget::Callbacks{});
            }},
        ScrollPageCase{"homeList", [](const PageInputs&) { return new Morvane_HomeWidget; }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
