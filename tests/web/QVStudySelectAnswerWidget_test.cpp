/*
 * Studies one card of each kind up to its answer side and checks the answer bar built from that
 * session: button texts, colours, height and what a click reports. The deck's data passes through
 * a QVStudyWidgetState, the answer is shown, and the session's answerBar() then feeds the widget,
 * so the whole path from card row to button is covered. A separate test needs no session: it draws
 * single buttons with labels in several scripts and looks for text pixels in the outermost rows.
 */
#include "AppCallbacks.h"
#include "CollectionFixture.h"
#include "ManualTimers.h"
#include "QtPrinters.h"
#include "component/CardViewState.h"
#include "page/study/QVStudySelectAnswerWidget.h"
#include "page/study/QVStudyWidgetState.h"

#include <QImage>
#include <QPushButton>

#include <memory>

namespace {

class AnswerBarWidget : public CollectionFixture
{
protected:
    ManualTimers timers;
};

TEST_F(AnswerBarWidget, ShowsTheButtonsAndIntervalsOfTheCardsKind)
{
    const struct
    {
        const char* name;
        CardSpec card;
        QStringList texts;
        QStringList colors;
    } cases[] = {
        {"new",
         {.queue = 0, .type = 0},
         {" 忘记 \n1分钟后", " 一般 \n10分钟后", " 简单 \n4天后"},
         {"#DF5454", "#51C026", "#4875E7"}},
        {"learning",
         {.queue = 1, .type = 1, .due = 0},
         {" 忘记 \n1分钟后", " 一般 \n1天后", " 简单 \n4天后"},
         {"#DF5454", "#51C026", "#4875E7"}},
        {"review",
         {.queue = 2, .type = 2, .due = 0, .ivl = 3},
         {" 忘记 \n10分钟后", " 困难 \n4天后", " 一般 \n7天后", " 简单 \n9天后"},
         {"#DF5454", "#FF9B40", "#51C026", "#4875E7"}},
    };
    int n = 0;
    // Taken by copy, because the deck id and the learning card's due time are filled in per case
    // while the table is const.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh deck per case, Kind1 to Kind3, keeps the cards of earlier cases out of this
        // deck's model.
        const qint64 deck = addDeck(QStringLiteral("Kind%1").arg(++n));
        c.card.did = deck;
        // A learning card's due is a time in seconds. It has to lie in the past to be studied now,
        // so it is set here from the clock instead of in the table.
        if (c.card.queue == 1) c.card.due = nowSeconds() - 60;
        addCard(c.card);
        auto model = decks->todayDeckInfoMap(deckEntry(deck));
        ASSERT_TRUE(model.ok());
        QVStudyWidgetState state(*model, {*db, *owner, *decks, AppState::instance(), AppCallbacks::instance(), timers,
                                          &preferences(), &clock, [](int) { return 0; }, "2024-05-15"});
        state.open();
        state.session().onTapShowAnswer();
        QList<std::tuple<qint64, QString, qint64>> chosen;
        QVStudySelectAnswerWidget bar(state.session().answerBar(), [&](qint64 s, const QString& l, qint64 r) {
            chosen.append({s, l, r});
        });
        bar.resize(400, 55);
        bar.show();
        QStringList texts;
        for (QPushButton* b : bar.buttons())
            texts.append(b->text());
        EXPECT_EQ(texts, c.texts);
        // Must hold before the loop below, which indexes the buttons by the number of expected
        // colours.
        ASSERT_EQ(bar.buttons().size(), c.colors.size());
        for (int i = 0; i < c.colors.size(); ++i)
            EXPECT_TRUE(bar.buttons()[i]->styleSheet().contains(c.colors[i])) << i;
        EXPECT_EQ(bar.height(), 55);
        // The click reports the bare label, without the spaces and the interval line of " 忘记
        // \n1分钟后", and the bar's rightmost interval although the first button was pressed.
        bar.buttons().first()->click();
        ASSERT_EQ(chosen.size(), 1);
        EXPECT_EQ(std::get<1>(chosen.first()), "忘记");
        EXPECT_EQ(std::get<2>(chosen.first()), state.session().answerBar().rightmostInterval());
    }
}

TEST(AnswerButton, KeepsBothLinesInsideInEveryScript)
{
    // White text on the button's colour: ink in its first or last rows is text running out of it.
    const struct
    {
        const char* name;
        const char* text;
    } cases[] = {
        {"chinese", " 忘记 \n10分钟后"},
        {"german", "Nochmal\n10 Min."},
        {"thaiStackedMarks", "อีกครั้ง\n10 นาที"},
        {"arabic", "مجددًا\n10 د"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QPushButton> button(
            QVStudySelectAnswerWidget::makeButton(nullptr, QString::fromUtf8(c.text), QStringLiteral("#DF5454")));
        button->resize(160, button->height());
        const QImage drawn = button->grab().toImage();
        // The ground #DF5454 has green 84 and white has 255, so the threshold of 200 counts a
        // blended pixel once it is more than about two thirds white.
        int inkAtEdge = 0;
        // Inside the rounded corners only.
        for (int y : {0, 1, drawn.height() - 2, drawn.height() - 1})
            for (int x = 12; x < drawn.width() - 12; ++x)
                if (qGreen(drawn.pixel(x, y)) > 200) ++inkAtEdge;
        // Guards the edge check: a button that drew no text at all would pass that one too.
        int ink = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 12; x < drawn.width() - 12; ++x)
                if (qGreen(drawn.pixel(x, y)) > 200) ++ink;
        EXPECT_GT(ink, 0) << "the label is drawn in white";
        EXPECT_EQ(inkAtEdge, 0);
        EXPECT_EQ(drawn.height(), 55);
    }
}

} // namespace
