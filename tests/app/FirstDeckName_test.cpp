// The first deck's stored name "Default" as the screens show it: in the interface language wherever a deck
// name is shown (and as the first part of its sub-decks' names), while a deck the user named "Default"
// himself is shown as he typed it.

#include "AppOverCollectionFixture.h"
#include "QtPrinters.h"
#include "ScopedLanguage.h"
#include "Utf8.h"
#include "common/Translate.h"
#include "component/ConfirmRoute.h"
#include "component/ShownDeckName.h"
#include "page/deck/QVDeckDetailSettingWidget.h"
#include "page/deck/QVDeckMoreSettingWidget.h"
#include "page/home/QVCreatDeckWidgetState.h"
#include "page/home/QVHomeDecksPushWidgetState.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FirstDeckCase
{
    const char* name;
    const char* language;
    // Deck 1 keeps "Default"; otherwise it was renamed and the user made a deck "Default" of his own.
    bool firstDeckKeepsItsName;
    const char* shown;
};

void PrintTo(const FirstDeckCase& c, std::ostream* os)
{
    *os << c.name;
}

class FirstDeckName : public AppOverCollectionFixture, public testing::WithParamInterface<FirstDeckCase>
{
protected:
    void SetUp() override
    {
        AppOverCollectionFixture::SetUp();
        if (GetParam().firstDeckKeepsItsName) {
            top = 1;
        } else {
            ASSERT_TRUE(decks->renamedecks(u("Default"), u("Mine")).ok());
            top = addDeck(u("Default"));
            ASSERT_NE(top, 1);
        }
        sub = addDeck(u("Default::Words"));
        ASSERT_TRUE(app->colRowOwner()->reload().ok());
        language = std::make_unique<ScopedLanguage>(QString::fromLatin1(GetParam().language));
    }
    void TearDown() override
    {
        window.reset();
        language.reset();
        AppOverCollectionFixture::TearDown();
    }

    QVDeckDetailSettingWidget* openSettings(qint64 deckId)
    {
        auto model = decks->todayDeckInfoMap(deckEntry(deckId));
        EXPECT_TRUE(model.ok());
        auto* page = new QVDeckDetailSettingWidget(deckEntry(deckId), *model, [] {});
        app->routerPush(nullptr, page);
        QCoreApplication::processEvents();
        return page;
    }

    qint64 top = 0;
    qint64 sub = 0;
    std::unique_ptr<ScopedLanguage> language;
};

TEST_P(FirstDeckName, IsShownTranslatedOnlyWhileItIsTheFirstDeck)
{
    const QString shown = u(GetParam().shown);
    const QString shownSub = shown + u("::Words");

    // The helper every screen takes the name from, over the open collection.
    EXPECT_EQ(shownDeckName(u("Default")), shown);
    EXPECT_EQ(shownDeckName(u("Default::Words")), shownSub);
    EXPECT_EQ(shownDeckLastPart(u("Default::Words")), u("Words"));
    EXPECT_EQ(shownDeckName(u("Defaults")), u("Defaults")) << "only the whole first part is the first deck's";

    auto* options = openSettings(top);
    EXPECT_EQ(options->findChild<QLabel*>("subtitle")->text(), shown) << "options page";
    options->row("subDeck")->click();
    auto* dialog = qobject_cast<ConfirmRoute*>(routes().top());
    ASSERT_TRUE(dialog);
    const QString parentLine = dialog->card()->findChild<QLabel*>("parentLine")->text();
    EXPECT_TRUE(parentLine.endsWith(shown)) << "new sub-deck dialog: " << parentLine.toStdString();
    dialog->close();

    EXPECT_EQ(openSettings(sub)->findChild<QLabel*>("subtitle")->text(), shownSub) << "a sub-deck's options page";

    QVDeckMoreSettingWidget advanced(deckEntry(sub));
    EXPECT_EQ(advanced.findChild<QLabel*>("subtitle")->text(), shownSub) << "advanced settings";

    auto model = decks->todayDeckInfoMap(deckEntry(top));
    ASSERT_TRUE(model.ok());
    EXPECT_EQ(QVHomeDecksPushWidgetState(*model).name(), shown) << "publish form";
}

// The rename boxes start with the name the user sees, and a new name is checked against the names the user
// sees as well as the stored ones: no two decks look alike, and a box confirmed unchanged renames nothing.
TEST_P(FirstDeckName, NamesAreOfferedAndCheckedAsTheUserSeesThem)
{
    const QString shown = u(GetParam().shown);
    const qint64 other = addDeck(u("Other"));
    ASSERT_TRUE(app->colRowOwner()->reload().ok());
    const auto deckCount = [this] { return decksDocument().size(); };
    const size_t before = deckCount();

    openSettings(top)->row("rename")->click();
    auto* dialog = qobject_cast<ConfirmRoute*>(routes().top());
    ASSERT_TRUE(dialog);
    auto* field = dialog->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->toPlainText(), shown);
    dialog->confirmButton()->click();
    EXPECT_EQ(DeckEntries::nameOf(deckEntry(top)), u("Default")) << "confirmed unchanged";

    {
        QVCreatDeckWidgetState home(decks->todayDeckInfoMap(deckEntry(top)).value(), [] {});
        home.initState();
        EXPECT_EQ(home.name, shown) << "the home list's edit page";
        const QStringList toasts = notices.toasts;
        home.save();
        EXPECT_EQ(DeckEntries::nameOf(deckEntry(top)), u("Default"));
        EXPECT_EQ(notices.toasts, toasts) << "saved unchanged: no rename was tried";
    }

    // Taken whether typed as stored or as shown, at the top and below the first deck.
    for (const QString& name : {u("Default"), shown}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(decks->createDecks(name, QString()).message(), u("已经存在同名记忆库"));
        EXPECT_EQ(decks->createDecks(u("Words"), name).message(), u("已经存在同名记忆库"));
        EXPECT_EQ(decks->renamedecks(u("Other"), name).message(), u("有同名记忆库了"));
    }
    EXPECT_EQ(deckCount(), before);
    EXPECT_EQ(DeckEntries::nameOf(deckEntry(other)), u("Other"));
    // The first deck's translated name is free once that deck has a name of its own.
    const QString firstDeckWord = translated("默认记忆库");
    if (!GetParam().firstDeckKeepsItsName && firstDeckWord != u("Default")) {
        EXPECT_TRUE(decks->createDecks(firstDeckWord, QString()).ok());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FirstDeckName,
                         testing::Values(FirstDeckCase{"arabicFirstDeck", "ar", true, "الافتراضية"},
                                         FirstDeckCase{"germanFirstDeck", "de", true, "Standard"},
                                         FirstDeckCase{"japaneseFirstDeck", "ja", true, "デフォルト"},
                                         FirstDeckCase{"englishFirstDeck", "en", true, "Default"},
                                         FirstDeckCase{"arabicOwnDefault", "ar", false, "Default"},
                                         FirstDeckCase{"germanOwnDefault", "de", false, "Default"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
