/*
 * Opens the import type sheet over a plain root page, then checks its tiles and what the callback
 * and the route stack hold once it closes. SetUp() supplies the root, open() pushes the sheet and
 * hands over a callback that writes into the fixture, and labels() reads the tile texts. A test
 * therefore opens first, taps or closes, calls settle(), and only then reads codes and openBelow.
 */
#include "AppFixture.h"
#include "AppTranslator.h"
#include "QtPrinters.h"

#include "component/QVImportSelectTypeWidget.h"
#include "component/SheetRoute.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

namespace {

class ImportTypeSheet : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        root = plainRoot();
        settle();
    }

    QVImportSelectTypeWidget* open()
    {
        // The callback looks at the route stack at the moment it runs. openBelow turns true only
        // if nothing is on top by then, which tells closing before calling from calling before
        // closing.
        route = QVImportSelectTypeWidget::open(root, [this](int code) {
            codes.append(code);
            openBelow = routes().top() == nullptr;
        });
        settle();
        // A null result covers both a route that was not opened and one without the sheet inside,
        // so callers assert on it before they use it.
        return route ? route->findChild<QVImportSelectTypeWidget*>() : nullptr;
    }

    static QStringList labels(const QVImportSelectTypeWidget& sheet)
    {
        QStringList texts;
        for (QAbstractButton* tile : sheet.tiles())
            texts.append(tile->findChild<QLabel*>(QStringLiteral("tileLabel"))->text());
        return texts;
    }

    QWidget* root = nullptr;
    Route* route = nullptr;
    QList<int> codes;
    bool openBelow = false;
};

TEST_F(ImportTypeSheet, TilesStandInScreenOrderAndATapClosesThenCallsOnce)
{
    auto* sheet = open();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(static_cast<SheetRoute*>(route)->options().height, 560);
    QList<int> order;
    for (QAbstractButton* tile : sheet->tiles())
        order.append(tile->property("code").toInt());
    // Screen order differs from code order: index 4, the PDF tile, carries code 2, and that is the
    // value the tap below must deliver.
    EXPECT_EQ(order, (QList<int>{0, 1, 3, 4, 2, 12, 5, 6}));
    EXPECT_EQ(labels(*sheet), (QStringList{"文本批量制卡", "Anki.apkg (Anki导入)", "Word (点点制卡)", "Excel制卡",
                                           "PDF制卡", "OPML大纲脑图", "图片/视频批量制卡", "全自动制卡"}));

    QTest::mouseClick(sheet->tiles().at(4), Qt::LeftButton);
    settle();
    // Comparing the whole list also catches a second call, which would give two entries.
    EXPECT_EQ(codes, QList<int>{2});
    EXPECT_TRUE(openBelow) << "the sheet is gone before the importer opens";
    EXPECT_EQ(routes().top(), nullptr);
}

TEST_F(ImportTypeSheet, ClosingItWithoutATileCallsNothing)
{
    // Both passes share one fixture, so codes must still be empty after the second one too.
    for (const char* how : {"outside", "back"}) {
        SCOPED_TRACE(how);
        ASSERT_NE(open(), nullptr);
        if (QByteArray(how) == "outside")
            QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(4, 4));
        else
            EXPECT_TRUE(route->close(QVariant(), Route::CloseCause::Drag));
        settle();
        EXPECT_EQ(routes().top(), nullptr);
        EXPECT_TRUE(codes.isEmpty());
    }
}

TEST_F(ImportTypeSheet, ProductPrefixesStayAndEveryLabelFollowsTheEnglishTable)
{
    AppTranslator english(QStringLiteral("en"));
    QCoreApplication::installTranslator(&english);
    auto* sheet = open();
    ASSERT_NE(sheet, nullptr);
    const QStringList texts = labels(*sheet);
    // The texts are already copied, so taking the table out cannot change what is compared.
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(texts, (QStringList{"Cards from text", "Anki.apkg (Anki import)", "Word (cards from a document)",
                                  "Cards from Excel", "Cards from PDF", "OPML outline or mind map",
                                  "Cards from images or videos", "Automatic cards"}));
    EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("importTypeTitle"))->text(), QStringLiteral("Import file"));
}

// The window is never shorter than the sheet (its minimum height), so the content is shown whole in the
// sheet's scroll area, which scrolls only where the sheet would be cut.
TEST_F(ImportTypeSheet, ContentKeepsItsHeightInsideTheScrollArea)
{
    window->resize(420, 400);
    auto* sheet = open();
    ASSERT_NE(sheet, nullptr);
    auto* content = sheet->findChild<QWidget*>(QStringLiteral("importTypeContent"));
    ASSERT_NE(content, nullptr);
    EXPECT_GE(content->height(), 515);
    auto* scroll = sheet->findChild<QScrollArea*>(QStringLiteral("importTypeScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget(), content);
    EXPECT_LE(sheet->height(), window->height());
}

} // namespace
