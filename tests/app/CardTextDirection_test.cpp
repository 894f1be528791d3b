// A tile of a card grid, and a note's cell, show the card's own text in the direction of its script,
// whatever the interface's: Arabic from the right in an English interface, Latin from the left in an
// Arabic one.

#include "AppWindow.h"
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "Utf8.h"
#include "component/QVDeckCardWidget.h"
#include "page/deck/QVDeckDetailNoteCellWidget.h"

#include <QApplication>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TileCase
{
    const char* name;
    Qt::LayoutDirection interface;
    const char* title;
    const char* text;
    bool fromTheRight;
};

void PrintTo(const TileCase& c, std::ostream* os)
{
    *os << c.name;
}

class CardTileDirection : public CollectionFixture, public testing::WithParamInterface<TileCase>
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        m_direction = QGuiApplication::layoutDirection();
        QApplication::setLayoutDirection(GetParam().interface);
        ui = std::make_unique<AppWindow>(&clock);
    }
    void TearDown() override
    {
        ui.reset();
        QApplication::setLayoutDirection(m_direction);
        CollectionFixture::TearDown();
    }

    Row cardWith(const QString& title, const QString& text)
    {
        const qint64 nid = addNote();
        EXPECT_TRUE(
            db->update(u("notes"), Row{{"flds", title + QChar(0x1f) + text}, {"sfld", title}}, u("id = ?"), {nid})
                .ok());
        CardSpec spec;
        spec.nid = nid;
        return stored(addCard(spec));
    }

    std::unique_ptr<AppWindow> ui;

private:
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
};

// The columns of `image` between rows `top` and `bottom` that hold a pixel of `ink`.
std::pair<int, int> inkColumns(const QImage& image, int top, int bottom, const std::function<bool(QRgb)>& ink)
{
    int first = image.width();
    int last = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!ink(image.pixel(x, y))) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return {first, last};
}

TEST_P(CardTileDirection, CardTextStartsOnTheSideItsScriptReadsFrom)
{
    const TileCase& row = GetParam();
    const Row card = cardWith(u(row.title), u(row.text));
    QVDeckCardWidget tile(card, 320);
    tile.resize(320, 240);
    const QImage image = tile.grab().toImage();
    ASSERT_FALSE(image.isNull());
    const int middle = image.width() / 2;
    // The title's band lies under the 8 px margin and the 20 px header; its text is dark.
    const auto [titleLeft, titleRight] =
        inkColumns(image, 30, 50, [](QRgb pixel) { return qGray(pixel) < 0x80 && qAlpha(pixel) > 0; });
    ASSERT_GE(titleRight, titleLeft) << "no title drawn";
    // The text below it is light grey.
    const auto [textLeft, textRight] = inkColumns(
        image, 60, 90, [](QRgb pixel) { return qGray(pixel) < 0xD8 && qGray(pixel) > 0x80 && qAlpha(pixel) > 0; });
    ASSERT_GE(textRight, textLeft) << "no text drawn";
    if (row.fromTheRight) {
        EXPECT_GT(titleLeft, middle);
        EXPECT_GT(textLeft, middle);
    } else {
        EXPECT_LT(titleRight, middle);
        EXPECT_LT(textRight, middle);
    }

    // The notes tab's cell lays its sort field out the same way.
    QVDeckDetailNoteCellWidget noteCell(Row{{"nid", card.value(u("nid"))}});
    const auto* sortField = noteCell.findChild<QLabel*>(u("noteSortField"));
    ASSERT_TRUE(sortField);
    EXPECT_EQ(sortField->text(), u(row.title));
    EXPECT_EQ(sortField->layoutDirection(), row.fromTheRight ? Qt::RightToLeft : Qt::LeftToRight);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CardTileDirection,
    testing::Values(TileCase{"arabicCardInAnEnglishInterface", Qt::LeftToRight, "مرحبا", "ماذا؟", true},
                    TileCase{"arabicCardInAnArabicInterface", Qt::RightToLeft, "مرحبا", "ماذا؟", true},
                    TileCase{"latinCardInAnArabicInterface", Qt::RightToLeft, "Hello", "What?", false},
                    TileCase{"latinCardInAnEnglishInterface", Qt::LeftToRight, "Hello", "What?", false}),
    [](const testing::TestParamInfo<TileCase>& info) { return std::string(info.param.name); });

} // namespace
