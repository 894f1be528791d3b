// Texts that must stay whole in every language: the note type chooser's names (two may differ only at
// their ends) and the card cells' bottom rows (a count with its word, the due text), which go on to
// another row rather than be cut, bracketed away or set in smaller type.

#include "AppOverCollectionFixture.h"
#include "QtPrinters.h"
#include "ScopedLanguage.h"
#include "Utf8.h"
#include "common/CardGrid.h"
#include "component/CardCellParts.h"
#include "component/DeckCardMenu.h"
#include "component/Route.h"
#include "page/Login/QVLoginAgreementDialog.h"
#include "page/edit/QVSelectModelWidget.h"
#include "page/edit/QVSelectModelWidgetState.h"
#include "service/CardCellRules.h"
#include "service/FirstRows.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr QChar kEllipsis(0x2026);

struct NamesCase
{
    const char* language;
};

// GoogleTest finds this overload by the argument's type and prints the language in its messages
// instead of the raw bytes of the struct.
void PrintTo(const NamesCase& c, std::ostream* os)
{
    *os << c.language;
}

// Supplies the collection and the window the page is pushed into, with the language as the
// parameter.
class NoteTypeNamesWhole : public AppOverCollectionFixture, public testing::WithParamInterface<NamesCase>
{
protected:
    // The order matters: the widgets go first, while their language is still set, then the
    // language is put back, and the base fixture is taken down last.
    void TearDown() override
    {
        window.reset();
        language.reset();
        AppOverCollectionFixture::TearDown();
    }
    // Held by pointer so that TearDown can end it at a chosen moment; a plain member would last
    // until the fixture itself is destroyed.
    std::unique_ptr<ScopedLanguage> language;
};

TEST_P(NoteTypeNamesWhole, EveryBuiltInNameIsShownWholeAndApartFromTheOthers)
{
    const QString code = QString::fromLatin1(GetParam().language);
    language = std::make_unique<ScopedLanguage>(code);
    // The expected names come from the packaged models and the page's own shownName, so a type
    // added to the asset is covered without a change here. They are built after the language is
    // set, since the names depend on it.
    QStringList expected;
    const Json packaged = Json::parse(FirstRows::loadAsset(u(":/assets/defaultModels.txt"))->toStdString());
    for (const auto& [key, model] : packaged.items())
        expected.append(QVSelectModelWidgetState::shownName(model));

    // A phone's width: two columns, where the longest names need more than one line.
    auto* page = new QVSelectModelWidget(0, [](const Json&) {});
    app->routerPush(nullptr, page);
    // Lets the pending layout run; before that the labels' geometry means nothing.
    QCoreApplication::processEvents();
    // Fatal on a mismatch, as the checks in the loop would otherwise pass over a missing cell.
    ASSERT_EQ(page->gridCells().size(), expected.size());
    QStringList shown;
    for (QWidget* cell : page->gridCells()) {
        const auto* name = cell->findChild<QLabel*>(u("modelName"));
        const auto* description = cell->findChild<QLabel*>(u("description"));
        ASSERT_TRUE(name && description);
        SCOPED_TRACE(name->text().toStdString());
        shown.append(name->text());
        EXPECT_FALSE(name->text().contains(kEllipsis));
        // heightForWidth gives the height the wrapped text needs at the label's present width, so
        // a smaller height means a clipped line.
        EXPECT_GE(name->height(), name->heightForWidth(name->width())) << "no line of the name cut off";
        EXPECT_LE(name->geometry().bottom(), description->geometry().top()) << "the description starts below it";
        // Both rectangles are in the cell's coordinates, which holds as long as the label is a
        // direct child of the cell.
        EXPECT_TRUE(cell->rect().contains(name->geometry()));
        EXPECT_EQ(name->font().pixelSize(), 14) << "the same type in every language";
    }
    EXPECT_EQ(shown, expected);
    // A set drops duplicates, so equal sizes mean that no two names read the same.
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size()) << "each name tells its type apart";
}

INSTANTIATE_TEST_SUITE_P(Languages, NoteTypeNamesWhole,
                         testing::Values(NamesCase{"en"}, NamesCase{"de"}, NamesCase{"ar"}),
                         [](const auto& info) { return std::string(info.param.language); });

// Pairs a language with a window width, because the room for the bottom row depends on both.
struct FooterCase
{
    const char* name;
    const char* language;
    double windowWidth;
};

void PrintTo(const FooterCase& c, std::ostream* os)
{
    *os << c.name;
}

class CardFooterWhole : public AppOverCollectionFixture, public testing::WithParamInterface<FooterCase>
{
protected:
    void TearDown() override
    {
        // The window goes before the language for the same reason as in the fixture above.
        window.reset();
        language.reset();
        AppOverCollectionFixture::TearDown();
    }
    std::unique_ptr<ScopedLanguage> language;
};

TEST_P(CardFooterWhole, KeepsEveryCountWithItsWordAndTheDueTextWhole)
{
    language = std::make_unique<ScopedLanguage>(QString::fromLatin1(GetParam().language));
    QWidget context;
    // A review card due in four days, as the grid's cell at this window width lays it out.
    const Row card{{u("id"), kCreated}, {u("queue"), 2}, {u("type"), 2}, {u("due"), 4}};
    const QString due = CardCellRules::dueText(card, clock.nowMilliseconds(), 0, 0);
    // The counters get the cell's width less 8 on either side, so a cell 200 wide would leave 184.
    const double width = CardGrid::forWidth(GetParam().windowWidth).cellWidth - 2 * 8;
    // Trimmed because the runs are expected to carry the bare word, while a translation may have
    // spaces around it.
    const QString reviewsWord = QCoreApplication::translate("Morvane", "复习").trimmed();
    const QString lapsesWord = QCoreApplication::translate("Morvane", "忘记").trimmed();

    // Four digits and two digits make the row long enough to put the wrapping to work in the
    // wordier languages.
    const QList<CardCellParts::CounterRun> runs = CardCellParts::counterRuns(&context, width, 1234, 56, due);
    QStringList texts;
    for (const auto& run : runs)
        texts.append(run.text);
    // The order is fixed: a word, its number, the next word, its number, then the due text.
    EXPECT_EQ(texts, (QStringList{reviewsWord, u("1234"), lapsesWord, u("56"), due}));
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const CardCellParts::CounterRun& run = runs[i];
        SCOPED_TRACE(run.text.toStdString());
        // A bracket would mean that the text had been shortened or set aside to make it fit.
        EXPECT_FALSE(run.text.contains(kEllipsis) || run.text.contains(QLatin1Char('(')));
        EXPECT_EQ(run.font.pixelSize(), run.number ? 12 : 10) << "no smaller type for a longer language";
        EXPECT_GE(run.box.left(), 0);
        // Half a pixel is allowed for rounding in the fractional text widths.
        EXPECT_LE(run.box.right(), width + 0.5) << "inside the cell";
        EXPECT_GE(run.box.width(), QFontMetricsF(run.font).horizontalAdvance(run.text)) << "room for all of it";
        // Runs are compared only when they share a row, since the first run of a new row starts
        // again at the left.
        if (i > 0 && runs[i - 1].box.top() == run.box.top()) {
            EXPECT_GE(run.box.left(), runs[i - 1].box.right()) << "no overlap with the run before";
        }
        if (run.number) {
            // Reading the run before is sound because a number follows its word and so is never
            // the first run.
            EXPECT_EQ(run.box.top(), runs[i - 1].box.top()) << "a number stays beside its word";
        }
    }
    const double height = CardCellParts::countersHeight(runs);
    // The height has to be a whole number of rows of kBottom, three at the most; a remainder would
    // mean a row of some other height.
    EXPECT_DOUBLE_EQ(std::fmod(height, CardCellParts::kBottom), 0.0);
    EXPECT_LE(height, 3 * CardCellParts::kBottom);
}

INSTANTIATE_TEST_SUITE_P(Languages, CardFooterWhole,
                         testing::Values(FooterCase{"russianPhone", "ru", 420}, FooterCase{"russianNarrow", "ru", 360},
                                         FooterCase{"thaiPhone", "th", 420}, FooterCase{"englishPhone", "en", 420},
                                         FooterCase{"englishWide", "en", 900}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sign-in agreement card keeps its size in every language; its title and link line wrap rather than
// lose their ends, and the notice above the buttons gives up the height they take.
class AgreementCardWhole : public testing::TestWithParam<NamesCase>
{
};

// The card's size is fixed at 288 by 400, so a title or link line that wraps can take its extra
// height only from the notice between title and buttons.
TEST_P(AgreementCardWhole, TitleAndLinksAreWholeInsideTheCard)
{
    const ScopedLanguage language(QString::fromLatin1(GetParam().language));
    // The text is repeated sixty times so that the notice has far more to show than its area can
    // hold.
    QVLoginAgreementDialog card(u("欢迎来到 Morvane App\n") + u("条款。").repeated(60));
    card.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(card.size(), QSize(288, 400));
    auto* notice = card.findChild<QScrollArea*>();
    ASSERT_TRUE(notice);
    EXPECT_LE(notice->height(), 245);
    if (std::string(GetParam().language) == "zh") {
        EXPECT_EQ(notice->height(), 245) << "where everything fits on its line, the notice has its whole height";
    }
    QWidget* previous = nullptr;
    // The parts are listed from top to bottom, and each must end above the start of the next. The
    // casts give the list one common element type.
    for (QWidget* part : {static_cast<QWidget*>(card.titleLabel()), static_cast<QWidget*>(notice),
                          static_cast<QWidget*>(card.linksLabel()), static_cast<QWidget*>(card.refuseButton())}) {
        SCOPED_TRACE(part->metaObject()->className());
        // geometry() is relative to a widget's parent, so this check and the one below need the
        // parts to be direct children of the card.
        EXPECT_TRUE(card.rect().contains(part->geometry()));
        if (previous) {
            EXPECT_LE(previous->geometry().bottom(), part->geometry().top()) << "below the part before it";
        }
        previous = part;
    }
    for (QLabel* label : {card.titleLabel(), card.linksLabel()}) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "no line of it cut off";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AgreementCardWhole,
                         testing::Values(NamesCase{"zh"}, NamesCase{"en"}, NamesCase{"de"}, NamesCase{"fr"},
                                         NamesCase{"ru"}, NamesCase{"ar"}, NamesCase{"th"}),
                         [](const auto& info) { return std::string(info.param.language); });

// The card menu's rows, "Select several" and its kin, are read whole in every language.
class CardMenuWhole : public testing::TestWithParam<NamesCase>
{
};

// Both forms of the menu are opened, with and without a selection in progress, as their rows may
// differ.
TEST_P(CardMenuWhole, EveryRowShowsItsWholeText)
{
    const ScopedLanguage language(QString::fromLatin1(GetParam().language));
    for (bool selecting : {false, true}) {
        DeckCardMenu menu(selecting, QSize(800, 600), QPoint(), nullptr, true);
        menu.show();
        QCoreApplication::processEvents();
        const QList<QLabel*> labels = menu.findChildren<QLabel*>();
        // Without this a menu that built no labels would pass with nothing checked.
        ASSERT_FALSE(labels.isEmpty());
        for (QLabel* label : labels) {
            if (label->text().isEmpty()) continue;
            SCOPED_TRACE(label->text().toStdString());
            // For a label on one line the size hint is the room its whole text needs; anything
            // narrower cuts the end.
            EXPECT_GE(label->width(), label->sizeHint().width()) << "not cut at its end";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CardMenuWhole,
                         testing::Values(NamesCase{"zh"}, NamesCase{"en"}, NamesCase{"de"}, NamesCase{"fr"},
                                         NamesCase{"es"}, NamesCase{"ru"}, NamesCase{"ar"}, NamesCase{"th"}),
                         [](const auto& info) { return std::string(info.param.language); });

} // namespace
