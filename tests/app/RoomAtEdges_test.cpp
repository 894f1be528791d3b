// Room between parts that a longer translation pushes together: the note-type picker's title and its swipe
// hint keep a gap, the editor's "…" menu keeps off the window's edge, and the statistics tab's bar spans a
// title that widens its cell; each read left to right and right to left.

#include "AppOverCollectionFixture.h"
#include "ScopedLanguage.h"
#include "Wait.h"
#include "component/Route.h"
#include "page/data/QVDataRelogWidget.h"
#include "page/edit/EditorPageHost.h"
#include "page/edit/QVCreatCardsWidget.h"
#include "page/edit/QVSelectModelWidget.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct LanguageCase
{
    const char* language;
    bool rightToLeft;
};

void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.language;
}

// The box of the pixels of `image` that `ink` picks; empty when there are none.
QRect inkBox(const QImage& image, const std::function<bool(QRgb)>& ink)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ink(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// Where `part` draws its text, in `root`'s coordinates.
QRect textIn(QWidget* root, QWidget* part)
{
    const QImage image = part->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect box = inkBox(image, [](QRgb p) { return qAlpha(p) > 128 && qGray(p) < 0xC8; });
    return box.translated(part->mapTo(root, QPoint(0, 0)));
}

// The editor's page as a sink for the scripts it is asked to run.
class SilentPage : public EditorPageHost
{
public:
    void runScript(const QString&, std::function<void(const QVariant&)> done) override
    {
        if (done) done(QVariant());
    }
    void registerHandler(const QString&, Handler) override {}
};

class RoomAtEdges : public AppOverCollectionFixture, public testing::WithParamInterface<LanguageCase>
{
protected:
    void SetUp() override
    {
        AppOverCollectionFixture::SetUp();
        language = std::make_unique<ScopedLanguage>(QString::fromLatin1(GetParam().language));
    }
    void TearDown() override
    {
        QVCreatCardsWidget::setPageFactory([](QWidget*, const QString&) { return QVCreatCardsWidget::EditorPage{}; });
        if (Route* top = routes().top()) top->close();
        window.reset();
        language.reset();
        AppOverCollectionFixture::TearDown();
    }
    template <typename W> W* pushed(W* page)
    {
        app->routerPush(nullptr, page);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return page;
    }

    std::unique_ptr<ScopedLanguage> language;
    SilentPage page;
};

TEST_P(RoomAtEdges, TheNoteTypePickerKeepsAGapBetweenTheOtherTitleAndItsHint)
{
    auto* picker = pushed(new QVSelectModelWidget(0, [](const Json&) {}));
    auto* title = picker->findChild<QLabel*>(QStringLiteral("otherTitle"));
    auto* hint = picker->findChild<QLabel*>(QStringLiteral("otherHint"));
    ASSERT_TRUE(title && hint);
    const QRect titleText = textIn(picker, title);
    const QRect hintText = textIn(picker, hint);
    ASSERT_FALSE(titleText.isEmpty());
    ASSERT_FALSE(hintText.isEmpty());
    // The hint follows the title in the reading, a space's width or more apart.
    const int gap = GetParam().rightToLeft ? titleText.left() - hintText.right() : hintText.left() - titleText.right();
    EXPECT_GE(gap, 5) << "title " << titleText.left() << ".." << titleText.right() << ", hint " << hintText.left()
                      << ".." << hintText.right();
}

TEST_P(RoomAtEdges, TheEditorsMenuKeepsItsMarginFromTheWindowsEdge)
{
    QVCreatCardsWidget::setPageFactory([this](QWidget* parent, const QString&) {
        return QVCreatCardsWidget::EditorPage{new QWidget(parent), &page};
    });
    auto* editor = pushed(new QVCreatCardsWidget(deckEntry(1), std::nullopt, nullptr, nullptr));
    QPushButton* more = editor->moreButton();
    ASSERT_TRUE(more);
    // Pressed where it stands once the page has slid in.
    ASSERT_TRUE(waitFor([&] { return editor->mapTo(window.get(), QPoint(0, 0)).x() == 0; }));
    QTest::mousePress(more, Qt::LeftButton, {}, more->rect().center());
    QCoreApplication::processEvents();
    Route* menu = routes().top();
    ASSERT_TRUE(menu && menu->kind() == Route::Kind::Menu);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ASSERT_TRUE(menu->content());
    const QRect panel = menu->content()->geometry();
    ASSERT_EQ(menu->width(), window->width());
    // Opened towards the reading from the button, the menu would run past the window's edge on that side;
    // it is moved back in and stops where a pop-over does.
    if (GetParam().rightToLeft)
        EXPECT_EQ(panel.left(), 8);
    else
        EXPECT_EQ(panel.right(), menu->width() - 1 - 8);
    EXPECT_GE(panel.left(), 8);
    EXPECT_LE(panel.right(), menu->width() - 1 - 8);
}

TEST_P(RoomAtEdges, TheStatisticsBarSpansAWidenedTitle)
{
    auto* tab = new QVDataRelogWidget;
    window->setHome(tab);
    QCoreApplication::processEvents();
    auto* first = tab->findChild<QAbstractButton*>(QStringLiteral("statsTitle0"));
    ASSERT_TRUE(first && first->isChecked());
    const QImage image = first->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect bar = inkBox(image, [](QRgb p) { return qAlpha(p) > 128 && qGreen(p) > 180 && qBlue(p) < 80; });
    const QRect title = inkBox(image, [](QRgb p) { return qAlpha(p) > 128 && qGray(p) < 0x80; });
    ASSERT_FALSE(bar.isEmpty());
    ASSERT_FALSE(title.isEmpty());
    EXPECT_LE(bar.left(), title.left() + 2);
    EXPECT_GE(bar.right(), title.right() - 2);
    EXPECT_GE(bar.width(), 78) << "never narrower than the 80 px bar";
}

INSTANTIATE_TEST_SUITE_P(Languages, RoomAtEdges,
                         testing::Values(LanguageCase{"en", false}, LanguageCase{"fr", false},
                                         LanguageCase{"ar", true}),
                         [](const auto& info) { return std::string(info.param.language); });

} // namespace
