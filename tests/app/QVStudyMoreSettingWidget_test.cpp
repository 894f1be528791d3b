#include "AppFixture.h"
#include "QtPrinters.h"
#include "component/ConfirmRoute.h"
#include "page/study/QVStudyMoreSettingWidget.h"
#include "page/study/QVStudyRemarkWidget.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class MoreSheet : public AppFixture
{
};

TEST_F(MoreSheet, DestructiveEntriesAskFirstAndTheRestCloseThenCall)
{
    const struct
    {
        const char* entry;
        int queue;
        const char* confirmText; // nullptr: no confirmation
    } cases[] = {
        {"删除卡片", 0, "删除"},   {"暂停学习", 0, "确认暂停"}, {"恢复学习", -1, "确认恢复"},
        {"重置为新卡", 0, "重置"}, {"撤销", 0, nullptr},        {"布局样式", 0, nullptr},
    };
    QWidget* root = plainRoot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        QStringList calls;
        const auto note = [&calls](const char* name) { return [&calls, name] { calls.append(name); }; };
        auto* sheet = new QVStudyMoreSettingWidget(Row{{"queue", c.queue}},
                                                   {.deleteCard = note("删除卡片"),
                                                    .redraw = note("redraw"),
                                                    .suspend = note(c.queue == -1 ? "恢复学习" : "暂停学习"),
                                                    .readSettings = note("朗读设置"),
                                                    .reset = note("重置为新卡"),
                                                    .styleSettings = note("布局样式"),
                                                    .share = note("分享知识卡片"),
                                                    .cancelCallBack = note("撤销")});
        Route* sheetRoute = app->modalPage(root, sheet);
        settle();
        ASSERT_TRUE(sheet->entry(c.entry));
        sheet->entry(c.entry)->click();
        settle();
        if (c.confirmText) {
            EXPECT_TRUE(calls.isEmpty()) << "nothing before the confirmation";
            auto* confirm = dynamic_cast<ConfirmRoute*>(routes().top());
            ASSERT_TRUE(confirm);
            EXPECT_EQ(confirm->confirmButton()->text(), c.confirmText);
            confirm->confirmButton()->click();
            settle();
        }
        EXPECT_EQ(calls, QStringList{c.entry});
        EXPECT_NE(routes().top(), sheetRoute) << "the sheet has closed";
        while (routes().top())
            app->pop();
        settle();
    }
}

TEST_F(MoreSheet, OwnNoteSheetSavesTheTextAsTypedOnlyThroughItsButton)
{
    QWidget* root = plainRoot();
    QStringList saved;
    auto* sheet = new QVStudyRemarkWidget("old", [&](const QString& t) { saved.append(t); });
    Route* route = app->modalPage(root, sheet);
    settle();
    EXPECT_EQ(sheet->textBox()->toPlainText(), "old");
    route->tapOutside();
    settle();
    EXPECT_TRUE(saved.isEmpty()) << "closing another way saves nothing";
    EXPECT_EQ(routes().top(), nullptr);

    sheet = new QVStudyRemarkWidget("", [&](const QString& t) { saved.append(t); });
    app->modalPage(root, sheet);
    settle();
    sheet->textBox()->setPlainText("  new note ");
    sheet->saveButton()->click();
    settle();
    EXPECT_EQ(saved, QStringList{"  new note "}) << "not trimmed";
    EXPECT_EQ(routes().top(), nullptr);
}

} // namespace
