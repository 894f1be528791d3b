/*
 * Tests the sheet that sets a card's font size, layout, alignment and background. Every control is
 * checked against the same stored preferences from several sides: the key itself, the buttons
 * shown as chosen, the CSS made for the card and the redraw callback. The main test is one long
 * sequence in which each step builds on what the earlier ones stored, and it ends with a second
 * sheet on the same preferences and a reset.
 */
#include "AppFixture.h"
#include "QtPrinters.h"
#include "page/study/QVStudyStyleSettingWidget.h"
#include "service/CardStyleSheet.h"
#include "service/Preferences.h"

#include <QAbstractButton>
#include <QSlider>

namespace {

const char* const kStyleKeys[] = {"settingFontSize", "settingLayoutStr", "settingAlignStr", "settingBackColorStr"};

class StyleSheet : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
    }
    Preferences& prefs() { return *app->sp(); }
    QString css() { return CardStyleSheet::defautCss(&prefs()); }
    // True as soon as one of the style keys exists, even with an empty value, so a reset has to
    // remove the keys and not just blank them.
    bool anyStyleStored()
    {
        for (const char* key : kStyleKeys)
            if (prefs().contains(QString::fromLatin1(key))) return true;
        return false;
    }
    QStringList marked(const QVStudyStyleSettingWidget& sheet)
    {
        QStringList on;
        // Tries every value with every key and skips the pairs that have no button. The result
        // follows the order of these loops, layout before alignment before colour, and the
        // expected lists must be written in that order. The font size is left out because it has a
        // slider, not buttons.
        for (const char* key : {"settingLayoutStr", "settingAlignStr", "settingBackColorStr"})
            for (const char* value :
                 {"top", "center", "bottom", "left", "right", "", "#FFB4B4", "#FFDCA8", "#BCFFCF", "#C7CCFF"})
                if (QAbstractButton* b = sheet.choice(key, value); b && b->isChecked())
                    on.append(QStringLiteral("%1=%2").arg(key, value));
        return on;
    }
};

TEST_F(StyleSheet, UnsetShowsTheSmallestSizeAndNothingChosenAndTheCardKeepsItsOwnStyle)
{
    QVStudyStyleSettingWidget sheet([] {});
    // 10 is merely what the sheet shows while nothing is stored; the card's CSS must not contain a
    // font size because of it.
    EXPECT_EQ(sheet.state().fontSize(), 10);
    EXPECT_EQ(sheet.fontSlider()->value(), 10 * QVStudyStyleSettingWidget::kSliderScale);
    EXPECT_TRUE(marked(sheet).isEmpty());
    for (const char* property : {"font-size", "text-align", "background-color", "align-items"})
        EXPECT_FALSE(css().contains(QString::fromLatin1(property))) << property;
}

TEST_F(StyleSheet, EveryChangeIsStoredRedrawsTheCardAndShowsWhatIsChosen)
{
    int redraws = 0;
    QVStudyStyleSettingWidget sheet([&] { ++redraws; });
    // The rows depend on their order. The second click on "center" removes what the first one
    // stored, "left" replaces "right", and "left" stays marked through the colour steps after it.
    const struct
    {
        const char* name;
        std::function<void()> act;
        const char* key;
        QVariant stored; // invalid: the preference is gone
        QStringList marked;
    } cases[] = {
        {"sliderAtFifty",
         [&] { sheet.fontSlider()->setValue(50 * QVStudyStyleSettingWidget::kSliderScale); },
         "settingFontSize",
         50.0,
         {}},
        {"sliderBetween", [&] { sheet.fontSlider()->setValue(1725); }, "settingFontSize", 17.25, {}},
        {"layoutCenter",
         [&] { sheet.choice("settingLayoutStr", "center")->click(); },
         "settingLayoutStr",
         "center",
         {"settingLayoutStr=center"}},
        {"layoutCenterAgainRemovesIt",
         [&] { sheet.choice("settingLayoutStr", "center")->click(); },
         "settingLayoutStr",
         QVariant(),
         {}},
        {"alignRight",
         [&] { sheet.choice("settingAlignStr", "right")->click(); },
         "settingAlignStr",
         "right",
         {"settingAlignStr=right"}},
        {"alignLeftReplacesRight",
         [&] { sheet.choice("settingAlignStr", "left")->click(); },
         "settingAlignStr",
         "left",
         {"settingAlignStr=left"}},
        {"colour",
         [&] { sheet.choice("settingBackColorStr", "#BCFFCF")->click(); },
         "settingBackColorStr",
         "#BCFFCF",
         {"settingAlignStr=left", "settingBackColorStr=#BCFFCF"}},
        {"sameColourKeepsIt",
         [&] { sheet.choice("settingBackColorStr", "#BCFFCF")->click(); },
         "settingBackColorStr",
         "#BCFFCF",
         {"settingAlignStr=left", "settingBackColorStr=#BCFFCF"}},
        {"noColour",
         [&] { sheet.choice("settingBackColorStr", "")->click(); },
         "settingBackColorStr",
         QVariant(),
         {"settingAlignStr=left"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted afresh for each step, so every action must redraw exactly once, including a
        // second click on a colour that is already chosen.
        const int before = redraws;
        c.act();
        EXPECT_EQ(redraws, before + 1);
        const QString key = QString::fromLatin1(c.key);
        // The expected value's type picks the check: an invalid one means the key must be gone, a
        // double is read as a number, and the rest are read as text.
        if (!c.stored.isValid())
            EXPECT_FALSE(prefs().contains(key));
        else if (c.stored.typeId() == QMetaType::Double)
            EXPECT_EQ(prefs().getDouble(key), c.stored.toDouble());
        else
            EXPECT_EQ(prefs().getString(key), c.stored.toString());
        // Checks all the groups together, so a click that disturbs another group's choice is
        // caught as well.
        EXPECT_EQ(marked(sheet), c.marked);
    }
    // The slider's 1725 was stored as 17.25 and must reach the CSS with both decimals; the whole
    // size set next is written with one, as 50.0px.
    EXPECT_TRUE(css().contains(QStringLiteral("font-size: 17.25px"))) << css().toStdString();

    sheet.fontSlider()->setValue(50 * QVStudyStyleSettingWidget::kSliderScale);
    EXPECT_TRUE(css().contains(QStringLiteral("font-size: 50.0px"))) << css().toStdString();

    // Shares nothing with the first sheet but the preferences, so what it shows must have been
    // read from them.
    QVStudyStyleSettingWidget reopened([] {});
    EXPECT_EQ(reopened.state().fontSize(), 50) << "a new sheet shows what is stored";
    EXPECT_EQ(marked(reopened), QStringList{"settingAlignStr=left"});

    const int before = redraws;
    // The reset moves the slider from 50 back to 10. If that move were handled like a user's, it
    // would store 10 again and redraw a second time, which the checks below rule out.
    sheet.resetButton()->click();
    EXPECT_EQ(redraws, before + 1) << "the reset redraws too";
    EXPECT_FALSE(anyStyleStored());
    EXPECT_EQ(sheet.fontSlider()->value(), 10 * QVStudyStyleSettingWidget::kSliderScale);
    EXPECT_TRUE(marked(sheet).isEmpty());
    EXPECT_EQ(redraws, before + 1) << "showing the reset values stores nothing more";
    EXPECT_FALSE(anyStyleStored());
}

} // namespace
