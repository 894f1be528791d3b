// The painted screens with the layout running right to left, as Arabic runs them: the arrows, the home
// list and a deck row, the heat map, a card grid, the editor and its menu, and a path inside a sentence.

#include "HomeFixture.h"
#include "component/CardCellParts.h"
#include "component/CardGridArea.h"
#include "component/ImageAssets.h"
#include "component/MirrorUtil.h"
#include "component/QVDeckCardWidget.h"
#include "component/Route.h"
#include "page/deck/DeckSettingRows.h"
#include "page/edit/EditorPageHost.h"
#include "page/edit/EditorPageScripts.h"
#include "page/edit/QVCreatCardsWidget.h"
#include "page/home/Morvane_HomeWidget.h"
#include "page/home/QVHeatMapWidget.h"
#include "page/home/QVHomeDeckCellWidget.h"
#include "page/study/QVStudyStyleSettingWidget.h"
#include "service/DeckEntries.h"
#include "study/CardRowList.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSlider>
#include <QTextLayout>

namespace {

// The start pill and the progress fill are the same green; the empty track is light grey.
bool green(QRgb pixel)
{
    return qGreen(pixel) > 200 && qRed(pixel) > 130 && qBlue(pixel) < 140;
}

// Painted text (grey 0x999999 and its edges); the empty heat map cells are lighter.
bool ink(QRgb pixel)
{
    return qGray(pixel) < 0xC8;
}

// The editor page as a recorder of the scripts it is asked to run.
class RecordingPage : public EditorPageHost
{
public:
    void runScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        scripts.append(script);
        if (done) done(QVariant());
    }
    void registerHandler(const QString&, Handler) override {}
    QStringList scripts;
};

class RightToLeft : public HomeFixture
{
protected:
    void SetUp() override
    {
        m_direction = QGuiApplication::layoutDirection();
        QApplication::setLayoutDirection(Qt::RightToLeft);
        HomeFixture::SetUp();
        AppState::instance().languageCode = QStringLiteral("ar");
    }
    void TearDown() override
    {
        QVCreatCardsWidget::setPageFactory([](QWidget*, const QString&) { return QVCreatCardsWidget::EditorPage{}; });
        HomeFixture::TearDown();
        QApplication::setLayoutDirection(m_direction);
    }

    // A deck's row with a quarter of its cards learned, drawn at `width`.
    QImage deckRow(QVHomeDeckCellWidget& row, int width)
    {
        row.resize(width, QVHomeDeckCellWidget::kHeight);
        return row.grab().toImage();
    }
    DecksModel quarterLearned()
    {
        DecksModel model;
        model.deckMap = deckEntry(1);
        model.totalCount = 4;
        model.totalLearned = 1;
        model.todayNwCount = 3;
        return model;
    }

private:
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
};

TEST_F(RightToLeft, ArrowsThatPointAlongTheReadingAreTurnedRoundAndOthersAreNot)
{
    const struct
    {
        const char* image;
        bool turned;
    } cases[] = {
        {"assets/images/qv_nav_back.png", true},       {"assets/images/deck_setting_arrorw.png", true},
        {"assets/images/mine_right_arrow.png", true},  {"assets/images/dateYearPickLeft.png", true},
        {"assets/images/dateYearPickRight.png", true}, {"assets/images/study_data_arrowdown.png", false},
        {"assets/images/tab_creat.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        const QImage shown = ImageAssets::pixmap(QString::fromLatin1(c.image)).toImage();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        const QImage asDrawn = ImageAssets::pixmap(QString::fromLatin1(c.image)).toImage();
        QApplication::setLayoutDirection(Qt::RightToLeft);
        ASSERT_FALSE(asDrawn.isNull());
        EXPECT_EQ(shown, c.turned ? asDrawn.mirrored(true, false) : asDrawn);
    }
    // The back chevron's tip, at the left as drawn, is on the right: the arrow points right.
    const QImage back = ImageAssets::pixmap(QStringLiteral("assets/images/qv_nav_back.png"), QSize(24, 24)).toImage();
    int tip = back.width();
    const int middle = back.height() / 2;
    for (int x = 0; x < back.width(); ++x)
        if (qAlpha(back.pixel(x, middle)) > 128) tip = std::min(tip, x);
    EXPECT_GT(tip, back.width() / 2);
}

TEST_F(RightToLeft, DeckRowHasItsCoverRightItsPillLeftAndItsBarFilledFromTheRight)
{
    QVHomeDeckCellWidget row(quarterLearned());
    const QImage image = deckRow(row, 400);
    const int trackY = 12 + 48 + 4;
    const int trackLeft = 12;
    const int trackRight = 400 - 12 - 76 - 10 - 1;
    EXPECT_TRUE(green(image.pixel(trackRight - 4, trackY))) << "the fill starts at the right end";
    EXPECT_FALSE(green(image.pixel(trackLeft + 4, trackY))) << "three quarters stay empty at the left";
    EXPECT_TRUE(green(image.pixel(12 + 32, 12 + 60 + 12))) << "the start pill sits at the left";

    // The same row read from the left, for contrast.
    QVHomeDeckCellWidget leftToRight(quarterLearned());
    leftToRight.setLayoutDirection(Qt::LeftToRight);
    const QImage plain = deckRow(leftToRight, 400);
    EXPECT_TRUE(green(plain.pixel(12 + 76 + 10 + 4, trackY)));
    EXPECT_FALSE(green(plain.pixel(400 - 12 - 4, trackY)));
    EXPECT_TRUE(green(plain.pixel(400 - 12 - 32, 12 + 60 + 12)));
}

// The font-size slider fills from its smallest size, which a slider read from the right has at its right end:
// at the smallest size no fill shows, at a middle size the fill runs from the right end to the handle.
TEST_F(RightToLeft, LayoutSheetSliderFillsFromTheSmallestSizesEnd)
{
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        const bool mirrored = direction == Qt::RightToLeft;
        SCOPED_TRACE(mirrored ? "right to left" : "left to right");
        QApplication::setLayoutDirection(direction);
        QVStudyStyleSettingWidget sheet([] {});
        sheet.resize(400, 460);
        sheet.show();
        settle();
        QSlider* slider = sheet.fontSlider();
        // The fill is #76E00E, the empty track #E5E5E5.
        const auto filledAt = [slider](double share) {
            const QImage image = slider->grab().toImage();
            const QRgb pixel = image.pixel(int(10 + share * (image.width() - 20)), image.height() / 2);
            return qGreen(pixel) > 180 && qBlue(pixel) < 100;
        };
        slider->setValue(slider->minimum());
        settle();
        // Away from the handle, at the far end and in the middle, the track is empty.
        EXPECT_FALSE(filledAt(mirrored ? 0.05 : 0.95));
        EXPECT_FALSE(filledAt(0.5));
        slider->setValue((slider->minimum() + slider->maximum()) / 2);
        settle();
        EXPECT_TRUE(filledAt(mirrored ? 0.9 : 0.1)) << "filled from the smallest size's end";
        EXPECT_FALSE(filledAt(mirrored ? 0.1 : 0.9)) << "empty towards the largest";
    }
    QApplication::setLayoutDirection(Qt::RightToLeft);
}

// The back chevron of the deck option pages keeps the small gap at the edge it stands on in both readings.
TEST_F(RightToLeft, DeckOptionsBackButtonStandsAsCloseToItsEdgeAsWhenReadFromTheLeft)
{
    const auto gapOfBack = [](Qt::LayoutDirection direction) {
        QApplication::setLayoutDirection(direction);
        QWidget page;
        QLabel* subtitle = nullptr;
        QWidget* bar = DeckSettingRows::topBar(&page, QStringLiteral("Options"), &subtitle);
        bar->resize(400, 44);
        bar->layout()->setGeometry(bar->rect());
        auto* back = bar->findChild<QPushButton*>(QStringLiteral("back"));
        return back ? (direction == Qt::RightToLeft ? bar->width() - back->geometry().right() - 1 : back->x()) : -1;
    };
    const int fromTheLeft = gapOfBack(Qt::LeftToRight);
    EXPECT_EQ(gapOfBack(Qt::RightToLeft), fromTheLeft);
    EXPECT_LT(fromTheLeft, 10);
    QApplication::setLayoutDirection(Qt::RightToLeft);
}

TEST_F(RightToLeft, PublishLinkOfACreatorsDeckSitsOnTheLeftHalf)
{
    UserInfoSingleton::getInstance().isResourceCreator = 1;
    App::selfCreatList() = QStringList{QStringLiteral("1")};
    QVHomeDeckCellWidget row(quarterLearned());
    row.resize(400, QVHomeDeckCellWidget::kHeight);
    ASSERT_TRUE(row.publishLink());
    EXPECT_LT(row.publishLink()->geometry().right(), 200);
}

TEST_F(RightToLeft, HomeListRowsPutTheirPillsOnTheLeft)
{
    topDecksUpTo(2);
    auto* home = new Morvane_HomeWidget;
    window->setHome(home);
    settle();
    finishBatches();
    settle();
    const QList<QVHomeDeckCellWidget*> rows = home->findChildren<QVHomeDeckCellWidget*>();
    ASSERT_EQ(rows.size(), 2);
    for (QVHomeDeckCellWidget* row : rows) {
        SCOPED_TRACE(DeckEntries::nameOf(row->deckModel().deckMap).toStdString());
        EXPECT_EQ(row->layoutDirection(), Qt::RightToLeft);
        const QImage image = row->grab().toImage();
        EXPECT_TRUE(green(image.pixel(12 + 32, 12 + 60 + 12))) << "the start pill sits at the left";
    }
}

TEST_F(RightToLeft, HeatMapHasItsWeekdaysOnTheRightUncutAndItsWeeksRunLeftwards)
{
    QVHeatMapWidget map;
    map.resize(420, QVHeatMapWidget::kHeight);
    map.show();
    const QDate first(2026, 3, 1);
    const QDate last(2026, 4, 30);
    map.setRange(first, last);
    settle();
    const int width = map.viewport()->width();

    // The newest week is at the far (left) end, next weeks further left.
    EXPECT_LT(map.dayRect(last).x(), map.dayRect(last.addDays(-7)).x());
    EXPECT_LT(map.dayRect(last).center().x(), width / 2);
    for (const QDate& day : {last, last.addDays(-3), last.addDays(-17)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        ASSERT_FALSE(map.dayRect(day).isEmpty());
        EXPECT_EQ(map.dayAt(map.dayRect(day).center()), day) << "a tap finds the day drawn under it";
    }

    const QImage image = map.viewport()->grab().toImage();
    const int namesTop = 18;
    const int namesBottom = 18 + 7 * (QVHeatMapWidget::kCellSize + QVHeatMapWidget::kCellGap);
    const auto inkBetween = [&](int fromX, int toX) {
        int found = 0;
        for (int y = namesTop; y < namesBottom; ++y)
            for (int x = fromX; x < toX; ++x)
                found += ink(image.pixel(x, y)) ? 1 : 0;
        return found;
    };
    // The names stand in the column right of the oldest week...
    const int cellsRight = map.dayRect(first).right();
    EXPECT_GT(inkBetween(cellsRight + 1, width), 50) << "the weekday names are on the right";
    EXPECT_EQ(inkBetween(0, 20), 0) << "no names on the left";
    // ...and none is cut at the edge.
    EXPECT_EQ(inkBetween(width - 2, width), 0);
}

TEST_F(RightToLeft, CardGridFillsFromTheRightWithEachTilesIconsOnItsRight)
{
    const RowList cards = db->query(QStringLiteral("cards")).value();
    ASSERT_GE(cards.size(), 3);
    CardRowList rows(cards.mid(0, 3));
    QWidget host;
    CardGridArea grid(rows, nullptr, &host);
    grid.resize(400, 10);
    grid.rebuild();
    settle();
    ASSERT_EQ(grid.columns(), 2);
    const struct
    {
        int index;
        bool rightHalf;
    } cases[] = {{0, true}, {1, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(grid.cellRect(c.index).center().x() > 200, c.rightHalf);
        QVDeckCardWidget* tile = grid.cells().value(c.index);
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->geometry(), grid.cellRect(c.index));
        const auto* flag = tile->findChild<CardCellParts::IconButton*>(QStringLiteral("cardCellFlag"));
        const auto* star = tile->findChild<CardCellParts::IconButton*>(QStringLiteral("cardCellStar"));
        ASSERT_TRUE(flag && star);
        EXPECT_GT(flag->geometry().left(), tile->width() / 2) << "the flag leads the header from the right";
        EXPECT_LT(star->geometry().right(), flag->geometry().left()) << "the star follows it leftwards";
    }
    // Turned to left to right, the same grid fills from the left again.
    grid.setLayoutDirection(Qt::LeftToRight);
    settle();
    EXPECT_LT(grid.cellRect(0).center().x(), 200);
    QVDeckCardWidget* first = grid.cells().value(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->geometry(), grid.cellRect(0));
    const auto* flag = first->findChild<CardCellParts::IconButton*>(QStringLiteral("cardCellFlag"));
    ASSERT_TRUE(flag);
    EXPECT_LT(flag->geometry().right(), first->width() / 2);
}

TEST_F(RightToLeft, EditorHasBackOnTheRightMenuOnTheLeftAndItsPageReadsFromTheRight)
{
    RecordingPage page;
    QVCreatCardsWidget::setPageFactory([&page](QWidget* parent, const QString&) {
        return QVCreatCardsWidget::EditorPage{new QWidget(parent), &page};
    });
    auto* editor = new QVCreatCardsWidget(deckEntry(1), std::nullopt, nullptr, nullptr);
    window->setHome(editor);
    settle();
    const int half = editor->width() / 2;
    auto* back = editor->findChild<QPushButton*>(QStringLiteral("back"));
    ASSERT_TRUE(back);
    EXPECT_GT(back->mapTo(editor, back->rect().center()).x(), half);
    EXPECT_LT(editor->moreButton()->mapTo(editor, editor->moreButton()->rect().center()).x(), half);
    // The page is told to lay its toolbar, field names and hints out from the right.
    const QString params = EditorPageScripts::userParams(editor, QStringLiteral("42"));
    EXPECT_TRUE(params.contains(QStringLiteral("\"direction\":\"rtl\""))) << params.toStdString();

    // A menu opens leftwards from the point it is opened at.
    Route* menu = App::app().popupMenu(nullptr, {{QStringLiteral("一"), 0}, {QStringLiteral("二"), 1}}, 300, 100);
    ASSERT_TRUE(menu);
    settle();
    ASSERT_TRUE(menu->content());
    EXPECT_LE(menu->content()->geometry().right(), 300);
    // Its items start at the right, where the reading starts: all their ink is in the right half.
    const QImage items = menu->content()->grab().toImage();
    int leftmostInk = items.width();
    for (int y = 0; y < items.height(); ++y)
        for (int x = 0; x < items.width(); ++x)
            if (qAlpha(items.pixel(x, y)) > 200 && ink(items.pixel(x, y))) leftmostInk = std::min(leftmostInk, x);
    EXPECT_GT(leftmostInk, items.width() / 2);
    EXPECT_LT(leftmostInk, items.width()) << "the items are drawn";
    menu->close();
    settle();
}

TEST_F(RightToLeft, PathInAnArabicSentenceKeepsItsLeadingSlashInFront)
{
    const QString sentence = QString::fromUtf8("الرمز مكتوب في سجل الخدمة: ");
    for (const QString& run : {QStringLiteral("/tmp/home/service/service.log"), QStringLiteral("https://x.test/a/")}) {
        SCOPED_TRACE(run.toStdString());
        const QString text = sentence + MirrorUtil::isolatedLeftToRight(run);
        QTextLayout layout(text, QApplication::font());
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(2000);
        layout.endLayout();
        // In its own left-to-right order: the run's first character left of its last.
        const int start = int(text.indexOf(run));
        const int end = start + int(run.size()) - 1;
        EXPECT_LT(line.cursorToX(start), line.cursorToX(end));
        // And the run as a whole at the sentence's end, on its left.
        EXPECT_LT(line.cursorToX(end), line.cursorToX(0));
    }
}

} // namespace
