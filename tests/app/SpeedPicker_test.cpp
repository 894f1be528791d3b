/*
 * Checks the speed button and its list of four speeds, first alone and then inside the read-aloud
 * bar. Alone, the button only reports a choice through its callback, and its text changes when the
 * host sets the new speed. In the bar, a choice travels on to the running player, the bar's own
 * rate and the stored preference, from which point later readings use it too.
 */
#include "QtPrinters.h"
#include "ReadAloudFixture.h"
#include "component/PopoverRoute.h"
#include "component/QVPlaySpeedWidget.h"
#include "page/study/QVPlayAudioSectionWidget.h"
#include "page/study/ReadAloudPlayback.h"
#include "service/Preferences.h"

#include <QLabel>
#include <QPushButton>

namespace {

class SpeedPicker : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        root = plainRoot();
    }

    // The picker belongs to `root`, so tests may create several without deleting them. It sits 400
    // pixels down to leave room for the list, which opens above it.
    QVPlaySpeedWidget* picker(double speed)
    {
        auto* made = new QVPlaySpeedWidget(
            speed, [this](double chosen) { reports.append(chosen); }, root);
        made->move(150, 400);
        made->show();
        return made;
    }

    // Returns row indexes, not speeds: with rows 0.5, 1.0, 2.0 and 3.0, the speed 1.0 gives {1}.
    static QList<int> markedRows(const QVPlaySpeedWidget& p)
    {
        QList<int> marked;
        const QList<QPushButton*> rows = p.rows();
        for (int i = 0; i < rows.size(); ++i)
            if (QVPlaySpeedWidget::checkOf(rows[i])) marked.append(i);
        return marked;
    }

    QWidget* root = nullptr;
    QList<double> reports;
};

// Whole speeds keep one decimal, so 3.0 reads "3.0x", while 1.25 keeps both of its digits.
TEST_F(SpeedPicker, TheButtonShowsTheSpeedWithAtLeastOneDecimal)
{
    const std::pair<double, const char*> cases[] = {{1.0, "1.0x"},   {0.5, "0.5x"}, {3.0, "3.0x"},
                                                    {1.25, "1.25x"}, {1.3, "1.3x"}, {2.75, "2.75x"}};
    for (const auto& [speed, text] : cases) {
        SCOPED_TRACE(text);
        QVPlaySpeedWidget* p = picker(speed);
        EXPECT_EQ(p->text(), text);
        EXPECT_EQ(p->height(), 16);
        EXPECT_GE(p->width(), 24);
    }
    EXPECT_EQ(picker(1.0)->size(), QSize(24, 16)) << "the usual speeds fit the small box";
}

TEST_F(SpeedPicker, OnlyTheExactSpeedIsTicked)
{
    QVPlaySpeedWidget* one = picker(1.0);
    auto* route = qobject_cast<PopoverRoute*>(one->open());
    ASSERT_TRUE(route);
    EXPECT_EQ(route->panelGeometry().size(), QSize(124, 176));
    EXPECT_LT(route->panelGeometry().bottom(), one->mapTo(window.get(), QPoint(0, 0)).y()) << "above the button";
    QStringList texts;
    for (QPushButton* row : one->rows()) {
        texts.append(row->objectName());
        EXPECT_EQ(row->height(), 44);
    }
    EXPECT_EQ(texts, (QStringList{"0.5", "1.0", "2.0", "3.0"}));
    EXPECT_EQ(markedRows(*one), QList<int>{1});
    route->tapOutside();
    settle();

    // A speed between the rows must not tick the nearest one: 1.3 leaves all four unticked.
    QVPlaySpeedWidget* odd = picker(1.3);
    odd->open();
    ASSERT_EQ(odd->rows().size(), 4);
    EXPECT_TRUE(markedRows(*odd).isEmpty()) << "1.3 is none of the four";
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(SpeedPicker, ARowReportsOnceAndClosesATapOutsideReportsNothing)
{
    QVPlaySpeedWidget* p = picker(1.0);
    Route* route = p->open();
    // Row 2 is the speed 2.0. The click reports it and closes the list before returning, so
    // nothing has to settle first.
    p->rows()[2]->click();
    EXPECT_EQ(reports, QList<double>{2.0});
    EXPECT_FALSE(route->isOpen());
    EXPECT_EQ(p->text(), "1.0x") << "the host redraws the button";
    // Setting the speed redraws the button without reporting, as the total of two reports further
    // down confirms.
    p->setPlaySpeed(2.0);
    EXPECT_EQ(p->text(), "2.0x");

    route = p->open();
    EXPECT_EQ(markedRows(*p), QList<int>{2});
    p->rows()[2]->click();
    EXPECT_EQ(reports, (QList<double>{2.0, 2.0})) << "the marked speed still reports";
    EXPECT_FALSE(route->isOpen());

    // Guarded, because the route may be gone once the tap has settled.
    QPointer<Route> outside = p->open();
    EXPECT_TRUE(outside->tapOutside());
    settle();
    EXPECT_EQ(reports.size(), 2) << "a tap outside chooses nothing";
    EXPECT_TRUE(!outside || !outside->isOpen());
}

class SpeedPickerInPlayerBar : public ReadAloudFixture
{
};

TEST_F(SpeedPickerInPlayerBar, TheBarsRateFollowsAChoiceNowAndForTheNextReading)
{
    cache("apple");
    cache("pear");
    // The bar reads this string through a reference, so it is declared first and outlives the bar.
    QString text = QStringLiteral("apple");
    QVPlayAudioSectionWidget bar(state(), {.contentString = [&] { return text; },
                                           .voiceType = [] { return QString::fromLatin1(kVoice); },
                                           .isFront = [] { return true; }});
    // The bar lives on the stack and is destroyed before its parent, which then drops it from its
    // children, so it is not deleted twice.
    bar.setParent(plainRoot());
    bar.show();
    EXPECT_EQ(bar.speedPicker()->text(), "1.0x");
    bar.playButton()->click();
    ASSERT_EQ(plays(), 1);

    bar.speedPicker()->open();
    bar.speedPicker()->rows()[0]->click();
    EXPECT_EQ(player().rates.last(), 0.5) << "applied to the reading under way";
    EXPECT_EQ(bar.playbackRate(), 0.5);
    EXPECT_EQ(bar.speedPicker()->text(), "0.5x");
    EXPECT_EQ(app->sp()->getDouble("ttsSpeed"), 0.5);

    text = QStringLiteral("pear");
    bar.playButton()->click(); // pauses the first reading
    // Drops the paused audio, so that the next click starts the new text as a second play.
    bar.playback().dropAudio();
    bar.playButton()->click();
    ASSERT_EQ(plays(), 2);
    EXPECT_EQ(player().rates.last(), 0.5) << "and to the next one";
}

} // namespace
