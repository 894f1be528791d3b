// Widgets laid out once for the Chinese interface (left to right) and once for the Arabic one (right to
// left): each part of a widget in Arabic stands where its Chinese place, turned over within the widget,
// puts it; a part drawn without text is drawn as its mirror image.

#include "AppOverCollectionFixture.h"
#include "QtPrinters.h"
#include "ScopedLanguage.h"
#include "Utf8.h"
#include "component/QVChoiceMenuWidget.h"
#include "component/QVSwitchButton.h"
#include "component/Route.h"
#include "component/SwipeRow.h"
#include "page/data/StatsPageParts.h"
#include "page/deck/QVDeckDetailDckTitleWidget.h"
#include "page/deck/QVDeckDetailWidget.h"
#include "page/edit/EditorPageHost.h"
#include "page/edit/QVCreatCardsWidget.h"
#include "page/edit/QVSelectModelWidget.h"
#include "page/study/QVStudyMoreSettingWidget.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

// One part of a widget, in the widget's coordinates.
struct Part
{
    enum Kind {
        Box,     // its extent across mirrors (its height may follow the language's line count)
        Start,   // the edge where the reading starts mirrors (a text, whose length differs by language)
        End,     // the edge where the reading ends mirrors
        Picture, // drawn as the mirror image
    };
    std::string name;
    Kind kind;
    QRect rect;
    QImage image;
};

struct Laid
{
    int width = 0;
    std::vector<Part> parts;
};

class MirroredWidgets;

struct MirrorCase
{
    const char* name;
    std::function<Laid(MirroredWidgets&)> layOut;
};

void PrintTo(const MirrorCase& c, std::ostream* os)
{
    *os << c.name;
}

// The box of the pixels of `image` (within `within`, or all of it) that `ink` picks, in the image's
// coordinates; empty when there are none.
QRect inkBox(const QImage& image, const std::function<bool(QRgb)>& ink, QRect within = QRect())
{
    if (within.isNull()) within = image.rect();
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (ink(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

bool darkText(QRgb pixel)
{
    return qAlpha(pixel) > 128 && qGray(pixel) < 0x90;
}

// A saturated colour: the green of a check mark, not the greys of text and boxes.
bool coloured(QRgb pixel)
{
    const QColor colour = QColor::fromRgb(pixel);
    return qAlpha(pixel) > 128 && colour.hsvSaturation() > 90 && colour.value() > 60;
}

// Pixels apart by more than smoothing explains (a shape and its mirror image are smoothed a little
// differently); every pixel when the sizes differ.
int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int apart = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                              std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
            if (apart > 96) ++count;
        }
    return count;
}

QImage grabbed(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QRect in(QWidget* root, QWidget* part)
{
    return QRect(part->mapTo(root, QPoint(0, 0)), part->size());
}

class MirroredWidgets : public AppOverCollectionFixture, public testing::WithParamInterface<MirrorCase>
{
protected:
    void TearDown() override
    {
        QVCreatCardsWidget::setPageFactory([](QWidget*, const QString&) { return QVCreatCardsWidget::EditorPage{}; });
        window.reset();
        AppOverCollectionFixture::TearDown();
    }

public:
    // A widget of its own at `width`, shown and laid out.
    template <typename W> W* alone(W* widget, int width, int height)
    {
        m_alone.emplace_back(widget);
        widget->resize(width, height);
        widget->show();
        QCoreApplication::processEvents();
        return widget;
    }
    // A page pushed over the window (420 wide), laid out.
    template <typename W> W* pushed(W* page)
    {
        m_pushed.append(app->routerPush(nullptr, page));
        QCoreApplication::processEvents();
        return page;
    }
    void clear()
    {
        m_alone.clear();
        for (const QPointer<Route>& route : std::as_const(m_pushed))
            if (route && route->isOpen()) route->close();
        m_pushed.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Json firstDeck() { return deckEntry(1); }

private:
    std::vector<std::unique_ptr<QWidget>> m_alone;
    QList<QPointer<Route>> m_pushed;
};

TEST_P(MirroredWidgets, PartsStandMirroredInArabic)
{
    Laid leftToRight;
    Laid rightToLeft;
    {
        ScopedLanguage chinese(u("zh"));
        leftToRight = GetParam().layOut(*this);
        clear();
    }
    {
        ScopedLanguage arabic(u("ar"));
        ASSERT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
        rightToLeft = GetParam().layOut(*this);
        clear();
    }
    ASSERT_EQ(leftToRight.width, rightToLeft.width);
    ASSERT_EQ(leftToRight.parts.size(), rightToLeft.parts.size());
    const int width = leftToRight.width;
    for (size_t i = 0; i < leftToRight.parts.size(); ++i) {
        const Part& ltr = leftToRight.parts[i];
        const Part& rtl = rightToLeft.parts[i];
        SCOPED_TRACE(ltr.name);
        ASSERT_FALSE(ltr.rect.isEmpty());
        ASSERT_FALSE(rtl.rect.isEmpty());
        // Glyphs of two scripts start a pixel or two apart within their boxes.
        constexpr int kTextSlack = 3;
        switch (ltr.kind) {
        case Part::Box:
            EXPECT_EQ(rtl.rect.left(), width - 1 - ltr.rect.right());
            EXPECT_EQ(rtl.rect.right(), width - 1 - ltr.rect.left());
            break;
        case Part::Start:
            EXPECT_NEAR(rtl.rect.right(), width - 1 - ltr.rect.left(), kTextSlack);
            break;
        case Part::End:
            EXPECT_NEAR(rtl.rect.left(), width - 1 - ltr.rect.right(), kTextSlack);
            break;
        case Part::Picture:
            EXPECT_EQ(rtl.rect,
                      QRect(width - 1 - ltr.rect.right(), ltr.rect.top(), ltr.rect.width(), ltr.rect.height()));
            EXPECT_LE(differingPixels(rtl.image, ltr.image.mirrored(true, false)),
                      rtl.image.width() * rtl.image.height() / 50)
                << "drawn as its mirror image";
            EXPECT_GT(differingPixels(rtl.image, ltr.image), rtl.image.width() * rtl.image.height() / 50)
                << "and not as it is drawn left to right";
            break;
        }
    }
}

Laid noteTypeChooser(MirroredWidgets& t)
{
    auto* page = t.pushed(new QVSelectModelWidget(0, [](const Json&) {}));
    const QList<QWidget*> cells = page->gridCells();
    auto* other = page->findChild<QLabel*>(u("otherTitle"));
    EXPECT_TRUE(other && cells.size() > 2);
    if (!other || cells.size() <= 2) return {};
    // Tiles fill from the start of the reading; the section heading keeps its margin there.
    return {page->width(),
            {{"firstTile", Part::Box, in(page, cells[0]), {}},
             {"secondTile", Part::Box, in(page, cells[1]), {}},
             {"thirdTile", Part::Box, in(page, cells[2]), {}},
             {"otherHeading", Part::Start, in(page, other), {}}}};
}

Laid homeDeckRowSwipe(MirroredWidgets& t)
{
    auto* content = new QWidget;
    content->setMinimumHeight(64);
    QList<SwipeRow::Action> actions{
        {u("编辑"), u("assets/images/home_swipe_edit.png"), QColor(0xCAFF6C), QColor(0x333333), {}},
        {u("删除"), u("assets/images/home_swipe_delete.png"), QColor(0xFF514E), Qt::white, {}},
    };
    auto* row = t.alone(new SwipeRow(content, actions, {}), 400, 64);
    row->setOpen(true);
    QCoreApplication::processEvents();
    Laid laid{row->width(), {{"movedRow", Part::Box, in(row, content), {}}}};
    for (int i = 0; i < 2; ++i) {
        QPushButton* button = row->actionButton(i);
        const std::string name = "action" + std::to_string(i);
        laid.parts.push_back({name, Part::Box, in(row, button), {}});
        // Its icon and label together in the middle of the action, whichever way they read.
        const QImage image = grabbed(button);
        const QColor background = i == 0 ? QColor(0xCAFF6C) : QColor(0xFF514E);
        const QRect drawn = inkBox(
            image,
            [&](QRgb p) {
                const QColor c = QColor::fromRgb(p);
                return qAlpha(p) > 128 &&
                       (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                        std::abs(c.blue() - background.blue())) > 120;
            },
            image.rect().adjusted(8, 8, -8, -8)); // inside the rounded corners
        EXPECT_NEAR(drawn.center().x(), image.width() / 2, 6)
            << name << " drawn at " << drawn.left() << ".." << drawn.right() << " of " << image.width();
    }
    return laid;
}

Laid studySheetActionRow(MirroredWidgets& t)
{
    auto* sheet = t.alone(new QVStudyMoreSettingWidget(Row{{u("queue"), 0}}, {}), 400, 700);
    QPushButton* entry = sheet->entry(u("删除卡片"));
    EXPECT_TRUE(entry);
    if (!entry) return {};
    const QRect text = inkBox(grabbed(entry), darkText).translated(entry->mapTo(sheet, QPoint(0, 0)));
    return {sheet->width(), {{"rowText", Part::Start, text, {}}}};
}

Laid statisticsSummaryRow(MirroredWidgets& t)
{
    QList<QLabel*> values;
    auto* root = t.alone(new QWidget, 380, 120);
    QWidget* card = StatsPageParts::figureCard({u("总学习次数：")}, values, root);
    card->setGeometry(0, 0, 380, 120);
    values.first()->setText(u("1234"));
    QCoreApplication::processEvents();
    auto* label = card->findChild<QLabel*>(u("figureLabel0"));
    const QRect figure = inkBox(grabbed(values.first()), darkText).translated(values.first()->mapTo(card, QPoint()));
    return {card->width(), {{"label", Part::Start, in(card, label), {}}, {"valueAtTheEnd", Part::End, figure, {}}}};
}

Laid structureExpander(MirroredWidgets& t)
{
    auto* header = t.alone(new QVDeckDetailDckTitleWidget(1, false, {u("Words")}, Json::object(), {}, {}, {}), 380, 44);
    QPushButton* arrow = header->arrowButton();
    return {header->width(), {{"expander", Part::Picture, in(header, arrow), grabbed(arrow)}}};
}

Laid choiceSheet(MirroredWidgets& t)
{
    auto* menu = t.alone(
        new QVChoiceMenuWidget({u("长期记忆模式")}, {u("学习的时候会随机抽取新卡学习")}, std::nullopt, 0, [](int) {}),
        400, 300);
    auto* row = menu->findChild<QWidget*>(u("choiceRow0"));
    EXPECT_TRUE(row);
    if (!row) return {};
    const QImage image = grabbed(row);
    const QPoint at = row->mapTo(menu, QPoint());
    const QRect tick = inkBox(image, coloured).translated(at);
    const QRect text = inkBox(image, darkText).translated(at);
    return {menu->width(), {{"tick", Part::Box, tick, {}}, {"title", Part::Start, text, {}}}};
}

Laid toggleSwitch(MirroredWidgets& t)
{
    auto* root = t.alone(new QWidget, 200, 60);
    auto* on = new QVSwitchButton(root);
    on->move((root->width() - on->width()) / 2, 10);
    on->setChecked(true);
    on->show();
    QCoreApplication::processEvents();
    return {root->width(), {{"switchedOn", Part::Picture, in(root, on), grabbed(on)}}};
}

Laid floatingAddButton(MirroredWidgets& t)
{
    auto* page = t.pushed(new QVDeckDetailWidget(t.firstDeck(), {}));
    QPushButton* add = page->addButton();
    EXPECT_TRUE(add);
    if (!add) return {};
    return {page->width(), {{"addButton", Part::Box, in(page, add), {}}}};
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

Laid editorSaveButton(MirroredWidgets& t)
{
    static SilentPage page;
    QVCreatCardsWidget::setPageFactory([](QWidget* parent, const QString&) {
        return QVCreatCardsWidget::EditorPage{new QWidget(parent), &page};
    });
    auto* editor = t.pushed(new QVCreatCardsWidget(t.firstDeck(), std::nullopt, nullptr, nullptr));
    QPushButton* save = editor->saveButton();
    return {editor->width(), {{"save", Part::End, in(editor, save), {}}}};
}

INSTANTIATE_TEST_SUITE_P(
    Table, MirroredWidgets,
    testing::Values(MirrorCase{"noteTypeChooser", noteTypeChooser}, MirrorCase{"homeDeckRowSwipe", homeDeckRowSwipe},
                    MirrorCase{"studySheetActionRow", studySheetActionRow},
                    MirrorCase{"statisticsSummaryRow", statisticsSummaryRow},
                    MirrorCase{"structureExpander", structureExpander}, MirrorCase{"choiceSheet", choiceSheet},
                    MirrorCase{"toggleSwitch", toggleSwitch}, MirrorCase{"floatingAddButton", floatingAddButton},
                    MirrorCase{"editorSaveButton", editorSaveButton}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
