// The answer-type lists: four tabs loaded once, a keyword narrowing the selected tab, and practice.

#include "HomeFixture.h"
#include "Wait.h"
#include "page/search/QVDeckAnswerTypeWidget.h"
#include "study/CardRowList.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Opens the page on the first deck, with cards that each case adds itself, so ids and counts can
// be compared exactly.
class AnswerTypePage : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        // Without the guide cards of a new collection, each case lists only its own.
        ASSERT_TRUE(db->execute("DELETE FROM cards").ok());
        ASSERT_TRUE(db->execute("DELETE FROM notes").ok());
    }
    QVDeckAnswerTypeWidget* openPage(int kind)
    {
        DecksModel model;
        model.deckMap = deckEntry(1);
        model.subIdsStr = QStringLiteral("1");
        auto* page = new QVDeckAnswerTypeWidget(model, kind);
        app->routerPush(nullptr, page);
        // The lists arrive after the page is pushed, so no case may read rows or tab texts before
        // this. It is an EXPECT because the helper returns a value.
        EXPECT_TRUE(waitFor([page] { return page->state().loaded(); }));
        return page;
    }
    static void keyword(QVDeckAnswerTypeWidget* page, const QString& text)
    {
        // The number of answers is read before the search. Waiting for it to grow tells a new
        // answer from an earlier one even when the rows stay the same, as with an empty keyword.
        const quint64 before = page->state().keywordAnswers();
        page->keywordField()->setText(text);
        // Setting the text does not press Return, so the signal that starts the search is sent by
        // hand.
        Q_EMIT page->keywordField()->returnPressed();
        ASSERT_TRUE(waitFor([page, before] { return page->state().keywordAnswers() > before; }));
    }
    static QList<qint64> shown(QVDeckAnswerTypeWidget* page) { return page->state().rows().ids(); }
};

TEST_F(AnswerTypePage, KeywordNarrowsTheGridOnlyAndATabTapRestoresItsList)
{
    const qint64 a = addCard({.queue = 1, .type = 1, .ivl = 2});
    const qint64 b = addCard({.queue = 1, .type = 1, .ivl = 3});
    // A card with the default values falls under the second tab, so the counts are 2 and 1.
    addCard({});
    QVDeckAnswerTypeWidget* page = openPage(2);
    EXPECT_EQ(shown(page), (QList<qint64>{a, b}));
    EXPECT_EQ(page->tabs()[0]->text(), u8("学习中\n2"));
    EXPECT_EQ(page->tabs()[1]->text(), u8("未学习\n1"));

    const qint64 nidB = stored(b).value("nid").toLongLong();
    // The note's text carries its own id, so this keyword fits one card and no other.
    keyword(page, QStringLiteral("q%1").arg(nidB));
    EXPECT_EQ(shown(page), QList<qint64>{b});
    EXPECT_EQ(page->tabs()[0]->text(), u8("学习中\n2")) << "the counts are the full lists'";

    page->tabs()[0]->click();
    EXPECT_EQ(shown(page), (QList<qint64>{a, b}));
}

TEST_F(AnswerTypePage, EmptyKeywordAndAQuoteMark)
{
    const qint64 a = addCard({.queue = 1, .type = 1, .ivl = 2});
    addCard({.queue = 1, .type = 1, .ivl = 2});
    // The doubled quote is SQL's way to store `it's`. The same quote in the keyword must be
    // searched for as text, where an unescaped one would end the string in the query.
    ASSERT_TRUE(
        db->execute(
              QStringLiteral("UPDATE notes SET flds = 'it''s' WHERE id = %1").arg(stored(a).value("nid").toLongLong()))
            .ok());
    QVDeckAnswerTypeWidget* page = openPage(2);
    keyword(page, QString());
    EXPECT_EQ(shown(page).size(), 2) << "an empty keyword finds every card of the tab";
    keyword(page, QStringLiteral("it's"));
    EXPECT_EQ(shown(page), QList<qint64>{a});
}

TEST_F(AnswerTypePage, PractiseOnAnEmptyGridSaysSoUntranslated)
{
    QVDeckAnswerTypeWidget* page = openPage(1);
    ASSERT_TRUE(page->state().rows().isEmpty());
    page->practiceButton()->click();
    EXPECT_EQ(notices->toasts, QStringList{u8("当前无可练习卡片")});
    // The page is still on top, so no practice was opened over it.
    EXPECT_EQ(routes().top()->content(), page);
}

TEST_F(AnswerTypePage, ColumnsFollowTheWidth)
{
    QVDeckAnswerTypeWidget* page = openPage(0);
    const struct
    {
        int width;
        int columns;
    } cases[] = {{400, 2}, {800, 5}, {300, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        page->state().layoutFor(c.width);
        EXPECT_EQ(page->state().columnCount, c.columns);
    }
}

} // namespace
