// The importers' deck and template rows over the application's collection: what they show, the first
// deck taken at the first tap, and the pickers' choices coming back to the rows.

#include "AppTranslator.h"
#include "HomeFixture.h"

#include "page/edit/QVSelectDecksWidget.h"
#include "page/edit/QVSelectModelWidget.h"
#include "page/home/import/QVImporterTargetRows.h"
#include "service/ColRowOwner.h"

#include <QLabel>
#include <QTest>

namespace {

// Puts the rows on screen as the home page, over a collection that has a second deck and a note
// type with three fields, and counts the changed signals.
class ImporterRowsWidget : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        addDeck(u8("Lang::Verbs"));
        editDocument(u8("models"), [](Json& models) {
            models["77"] = Json{{"id", 77},
                                {"name", "Vocab"},
                                {"flds", Json::array({{{"name", "Word"}}, {{"name", "词义"}}, {{"name", "例句"}}})}};
        });
        // The deck and the note type are written before reload(), and the rows are built after it,
        // so that targetsOf() starts from an owner that has read both.
        ASSERT_TRUE(app->colRowOwner()->reload());
        rows = new QVImporterTargetRows(QVImporterTargetRows::targetsOf(app->colRowOwner()));
        window->setHome(rows);
        settle();
        // Connected after the rows have settled, so signals sent while they are set up are not
        // counted.
        connect = QObject::connect(rows, &QVImporterTargetRows::changed, [this] { ++changes; });
    }

    // Prefers the tooltip and falls back to the label's text when there is none. A missing label
    // gives an empty string, which fails the comparisons with real text.
    QString shown(const char* name) const
    {
        auto* label = rows->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->toolTip().isEmpty() ? label->text() : label->toolTip() : QString();
    }
    // Pages lower in the stack may still exist as children of the window, so only a visible one
    // counts.
    template <typename Page> Page* top() const
    {
        for (QWidget* w : window->findChildren<Page*>())
            if (w->isVisible()) return static_cast<Page*>(w);
        return nullptr;
    }

    QVImporterTargetRows* rows = nullptr;
    QMetaObject::Connection connect;
    int changes = 0;
};

TEST_F(ImporterRowsWidget, DeckRowTakesTheFirstDeckAtTheFirstTapAndKeepsItWhenThePickerIsLeft)
{
    EXPECT_EQ(shown("deckText"), u8("选择一个记忆库"));
    EXPECT_FALSE(rows->targets().deck());

    QTest::mouseClick(rows->deckRow(), Qt::LeftButton);
    settle();
    // The tap itself sets the deck, before anything is chosen in the picker that opens over it;
    // leaving with pop() must not clear it.
    ASSERT_TRUE(rows->targets().deck());
    EXPECT_EQ(shown("deckText"), u8("Default"));
    ASSERT_NE(top<QVSelectDecksWidget>(), nullptr);
    app->pop();
    settle();
    EXPECT_EQ(shown("deckText"), u8("Default"));

    // A choice in the picker shows the deck's last name part.
    QTest::mouseClick(rows->deckRow(), Qt::LeftButton);
    settle();
    auto* picker = top<QVSelectDecksWidget>();
    ASSERT_NE(picker, nullptr);
    Json verbs;
    // Searches by the full name. If no deck matches, verbs stays null and the checks on the name
    // below fail.
    for (const Json& deck : rows->targets().deckList())
        if (deck["name"] == "Lang::Verbs") verbs = deck;
    picker->choose(verbs);
    settle();
    EXPECT_EQ(shown("deckText"), u8("Verbs"));
    // The row shows only "Verbs", while the target keeps the full "Lang::Verbs".
    EXPECT_EQ(rows->targets().deck()->value("name", ""), "Lang::Verbs");
    // A lower bound: one change for the deck taken at the first tap and one for the choice.
    EXPECT_GE(changes, 2);
}

TEST_F(ImporterRowsWidget, TemplateRowShowsTheFirstTypeAndItsFieldsThenTheChosenOne)
{
    // Unlike the deck, the note type is there without a tap.
    ASSERT_TRUE(rows->targets().model());
    // Compared with the target's own name, since the collection decides which type comes first.
    EXPECT_EQ(shown("modelName"), QString::fromStdString(rows->targets().model()->value("name", "")));
    EXPECT_TRUE(shown("fieldsText").startsWith(u8("字段有：")));

    QTest::mouseClick(rows->templateRow(), Qt::LeftButton);
    settle();
    auto* picker = top<QVSelectModelWidget>();
    ASSERT_NE(picker, nullptr);
    picker->choose(Json{{"id", 77},
                        {"name", "Vocab"},
                        {"flds", Json::array({{{"name", "Word"}}, {{"name", "词义"}}, {{"name", "例句"}}})}});
    settle();
    EXPECT_EQ(shown("modelName"), u8("Vocab"));
    EXPECT_EQ(shown("fieldsText"), u8("字段有：Word, 词义, 例句"));
}

TEST_F(ImporterRowsWidget, PromptsAndFieldPrefixFollowTheTable)
{
    AppTranslator english(QStringLiteral("en"));
    QCoreApplication::installTranslator(&english);
    // Two empty objects leave no deck and no note type to show, so the rows fall back to their
    // prompts, and the field list is the bare prefix "Fields: ".
    auto* empty = new QVImporterTargetRows(ImporterTargets(Json::object(), Json::object()));
    window->setHome(empty);
    settle();
    const QString deck = empty->findChild<QLabel*>(u8("deckText"))->toolTip();
    const QString model = empty->findChild<QLabel*>(u8("modelName"))->text();
    const QString fields = empty->findChild<QLabel*>(u8("fieldsText"))->toolTip();
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(deck, u8("Choose a deck"));
    EXPECT_EQ(model, u8("Choose a note type"));
    EXPECT_EQ(fields, u8("Fields: "));
}

TEST_F(ImporterRowsWidget, FieldNamesAreSeparatedAsTheLanguageWritesAList)
{
    const struct
    {
        const char* language;
        const char* names;
    } cases[] = {{"en", "Word, 词义, 例句"}, {"ar", "Word، 词义، 例句"}, {"ja", "Word、词义、例句"}};
    // One object serves all three languages, so fieldsText() has to take the separator from the
    // table installed at the time of the call.
    ImporterTargets targets(Json::object(), Json::object());
    targets.chooseModel(Json{{"flds", Json::array({{{"name", "Word"}}, {{"name", "词义"}}, {{"name", "例句"}}})}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        AppTranslator table(QString::fromLatin1(c.language));
        QCoreApplication::installTranslator(&table);
        const QString shown = targets.fieldsText(u8("P"));
        QCoreApplication::removeTranslator(&table);
        // Only the end is compared, because the prefix "P" does not matter here. The same three
        // names are joined with a comma and space, the Arabic comma and space, or the Japanese
        // comma without a space.
        EXPECT_TRUE(shown.endsWith(u8(c.names))) << shown.toStdString();
    }
}

} // namespace
