#include "AppFixture.h"
#include "QtPrinters.h"
#include "common/AppState.h"
#include "page/study/QVStudyStyleSettingWidget.h"
#include "service/Preferences.h"

#include <QAbstractButton>
#include <QSpinBox>

namespace {

class SettingSheets : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        AppState::instance().languageCode = QStringLiteral("zh");
    }
    Preferences& prefs() { return *app->sp(); }
};

TEST_F(SettingSheets, EveryStyleChangeIsStoredAndRedrawsTheCard)
{
    int redraws = 0;
    QVStudyStyleSettingWidget sheet([&] { ++redraws; });
    const struct
    {
        const char* name;
        std::function<void()> act;
        const char* key;
        QVariant stored;
    } cases[] = {
        {"fontSize", [&] { sheet.fontSizeBox()->setValue(24); }, "settingFontSize", 24.0},
        {"layout", [&] { sheet.choice("settingLayoutStr", "center")->click(); }, "settingLayoutStr", "center"},
        {"align", [&] { sheet.choice("settingAlignStr", "left")->click(); }, "settingAlignStr", "left"},
        {"darkBackground", [&] { sheet.choice("settingBackColorStr", "#000000")->click(); }, "settingBackColorStr",
         "#000000"},
        {"otherLayout", [&] { sheet.choice("settingLayoutStr", "bottom")->click(); }, "settingLayoutStr", "bottom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = redraws;
        c.act();
        EXPECT_EQ(redraws, before + 1);
        const QString key = QString::fromLatin1(c.key);
        if (c.stored.typeId() == QMetaType::Double)
            EXPECT_EQ(prefs().getDouble(key), c.stored.toDouble());
        else
            EXPECT_EQ(prefs().getString(key), c.stored.toString());
    }
    EXPECT_TRUE(sheet.choice("settingLayoutStr", "bottom")->isChecked());
    EXPECT_FALSE(sheet.choice("settingLayoutStr", "center")->isChecked()) << "one layout at a time";

    QVStudyStyleSettingWidget reopened([] {});
    EXPECT_EQ(reopened.fontSizeBox()->value(), 24) << "a new sheet shows what is stored";
    EXPECT_TRUE(reopened.choice("settingAlignStr", "left")->isChecked());

    const int before = redraws;
    sheet.resetButton()->click();
    EXPECT_EQ(redraws, before + 1) << "the reset redraws too";
    for (const char* key : {"settingFontSize", "settingAlignStr", "settingBackColorStr", "settingLayoutStr"})
        EXPECT_FALSE(prefs().contains(QString::fromLatin1(key))) << key;
    EXPECT_EQ(sheet.fontSizeBox()->value(), QVStudyStyleSettingWidget::kDefaultFontSize);
    EXPECT_FALSE(sheet.choice("settingBackColorStr", "#000000")->isChecked());
    EXPECT_EQ(redraws, before + 1) << "showing the reset values stores nothing more";
}

} // namespace
