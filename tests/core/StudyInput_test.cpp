/*
 * Checks, with a table for each, how a pressed key becomes the name used in a binding and how a
 * horizontal drag becomes the label of an answer button.
 */
#include "QtPrinters.h"
#include "study/StudyInput.h"

#include <QtCore/qnamespace.h>

#include <gtest/gtest.h>

namespace {

TEST(StudyInput, KeysHaveTheirBindingNames)
{
    const struct
    {
        int key;
        const char* text;
        const char* name;
    } cases[] = {
        {Qt::Key_Space, " ", "空格"}, {Qt::Key_Left, "", "左箭头"}, {Qt::Key_Right, "", "右箭头"},
        {Qt::Key_Up, "", "上箭头"},   {Qt::Key_Down, "", "下箭头"}, {Qt::Key_E, "e", "E"},
        {Qt::Key_E, "E", "E"},        {Qt::Key_1, "1", "1"},        {Qt::Key_4, "$", "4"},
        {Qt::Key_Shift, "", ""},      {Qt::Key_Comma, ",", ","},    {Qt::Key_Escape, "\x1b", ""},
    };
    // Key_4 with the text "$" still gives "4", and "e" and "E" both give "E"; Escape carries a
    // control character and gets no name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StudyInput::keyBindingName(c.key, QString::fromUtf8(c.text)), QString::fromUtf8(c.name));
    }
}

TEST(StudyInput, DragThresholdsFollowTheButtonCount)
{
    const struct
    {
        double dx;
        int buttons;
        const char* label; // "" for none
    } cases[] = {
        {-81, 4, "忘记"}, {-80, 4, "困难"}, {-21, 4, "困难"}, {-20, 4, ""},     {20, 4, ""},
        {21, 4, "一般"},  {80, 4, "一般"},  {81, 4, "简单"},  {-50, 3, "忘记"}, {-20, 3, ""},
        {50, 3, "一般"},  {81, 3, "简单"},  {-21, 2, "忘记"}, {200, 2, "一般"}, {20, 2, ""},
    };
    // The limits themselves belong to the weaker side: with four buttons, -20 gives nothing, -21
    // and -80 give 困难, and -81 gives 忘记.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "/" + std::to_string(c.buttons));
        const auto label = StudyInput::dragLabel(c.dx, c.buttons, std::nullopt);
        EXPECT_EQ(label.value_or(QString()), QString::fromUtf8(c.label));
    }
    // With no buttons the label passed in comes back, even for a drag of 300.
    EXPECT_EQ(StudyInput::dragLabel(300, 0, QStringLiteral("困难")), QStringLiteral("困难"));
}

} // namespace
