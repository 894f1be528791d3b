// Qt's own dialogs and menus in each interface language: the open-file dialog and a text field's context
// menu read in the language of the screen (Thai from the application's own table of Qt's texts), and run
// right to left in Arabic.

#include "AppTranslator.h"
#include "QtPrinters.h"
#include "TempHome.h"
#include "Utf8.h"
#include "Wait.h"
#include "component/FilePicker.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// What the screen shows for a few of Qt's texts in one language.
struct QtTextsCase
{
    const char* language;
    const char* openTitle; // the dialog's title, "Open" in English
    const char* lookIn;    // "Look in:"
    const char* undo;      // the first entry of a text field's menu, "&Undo"
};

void PrintTo(const QtTextsCase& c, std::ostream* os)
{
    *os << c.language;
}

// Qt's English texts in the parts of the dialog the test reads (less "Name" and "Type", which German and
// French spell the same).
const QStringList englishDialogTexts = {
    u("Open"),      u("Look in:"), u("File &name:"), u("Files of type:"),   u("All Files (*)"),
    u("Cancel"),    u("&Open"),    u("Size"),        u("Date Modified"),    u("Detail View"),
    u("List View"), u("Back"),     u("Forward"),     u("Parent Directory"), u("Create New Folder")};
const QStringList englishMenuTexts = {u("&Undo"),  u("&Redo"),  u("Cu&t"),      u("&Copy"),
                                      u("&Paste"), u("Delete"), u("Select All")};

class QtOwnTexts : public TempHome, public testing::WithParamInterface<QtTextsCase>
{
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        m_direction = QGuiApplication::layoutDirection();
        const QString language = QString::fromLatin1(GetParam().language);
        // As the start installs them: the application's table, then Qt's own on top.
        m_table = std::make_unique<AppTranslator>(language);
        QCoreApplication::installTranslator(m_table.get());
        m_qtTable = AppTranslator::qtTable(language);
        if (m_qtTable) QCoreApplication::installTranslator(m_qtTable.get());
        QApplication::setLayoutDirection(AppTranslator::layoutDirectionOf(language));
        FilePicker::answerWith(nullptr);
    }
    void TearDown() override
    {
        if (m_qtTable) QCoreApplication::removeTranslator(m_qtTable.get());
        QCoreApplication::removeTranslator(m_table.get());
        QApplication::setLayoutDirection(m_direction);
        TempHome::TearDown();
    }

    bool translated() const { return QString::fromLatin1(GetParam().language) != u("en"); }

    std::unique_ptr<QTranslator> m_qtTable;

private:
    std::unique_ptr<AppTranslator> m_table;
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
};

QFileDialog* shownFileDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

// Every text the dialog shows: labels, buttons, the file-type choices and the column headers.
QStringList dialogTexts(QFileDialog& dialog)
{
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts.append(label->text());
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        texts.append(button->text());
        texts.append(button->toolTip());
    }
    for (const QComboBox* combo : dialog.findChildren<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
    }
    if (const auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView")); tree && tree->model()) {
        for (int column = 0; column < tree->model()->columnCount(); ++column)
            texts.append(tree->model()->headerData(column, Qt::Horizontal).toString());
    }
    texts.removeAll(QString());
    return texts;
}

TEST_P(QtOwnTexts, FileDialogAndTextFieldMenuReadInTheInterfaceLanguage)
{
    const QtTextsCase& row = GetParam();
    ASSERT_TRUE(m_qtTable) << "no table of Qt's texts for " << row.language;

    FilePicker::openFile(nullptr, QString(), [](const QString&) {});
    ASSERT_TRUE(waitFor([] { return shownFileDialog() != nullptr; }, 10000));
    QFileDialog* dialog = shownFileDialog();
    EXPECT_EQ(dialog->windowTitle(), u(row.openTitle));
    const auto* lookIn = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_TRUE(lookIn);
    EXPECT_EQ(lookIn->text(), u(row.lookIn));
    const QStringList shown = dialogTexts(*dialog);
    if (translated()) {
        for (const QString& english : englishDialogTexts)
            EXPECT_FALSE(shown.contains(english)) << "still English: " << english.toStdString();
    } else {
        EXPECT_TRUE(shown.contains(u("Cancel")));
        EXPECT_TRUE(shown.contains(u("Date Modified")));
    }

    // Arabic runs right to left: the dialog mirrors, its "Look in:" label right of the folder it names.
    const bool rightToLeft = QString::fromLatin1(row.language) == u("ar");
    EXPECT_EQ(dialog->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    auto* lookInCombo = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    ASSERT_TRUE(lookInCombo);
    ASSERT_TRUE(waitFor([&] { return lookIn->isVisible() && lookInCombo->isVisible(); }, 10000));
    const int labelX = lookIn->mapTo(dialog, lookIn->rect().center()).x();
    const int comboX = lookInCombo->mapTo(dialog, lookInCombo->rect().center()).x();
    EXPECT_EQ(labelX > comboX, rightToLeft);
    // The folder's path itself reads from its root whatever the language.
    EXPECT_EQ(lookInCombo->layoutDirection(), Qt::LeftToRight);
    // And it is drawn so: the box looks the same whichever way the application reads ("/root", never "root/").
    const QImage drawn = lookInCombo->grab().toImage();
    QApplication::setLayoutDirection(rightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
    QApplication::processEvents();
    EXPECT_EQ(lookInCombo->grab().toImage(), drawn) << "the folder's path follows the application's direction";
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    dialog->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QLineEdit field;
    field.setText(u("text"));
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    ASSERT_TRUE(menu);
    const QList<QAction*> actions = menu->actions();
    ASSERT_FALSE(actions.isEmpty());
    // Each entry carries its shortcut after a tab.
    EXPECT_EQ(actions.first()->text().section(QLatin1Char('\t'), 0, 0), u(row.undo));
    for (const QAction* action : actions) {
        const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        if (text.isEmpty()) continue;
        EXPECT_EQ(englishMenuTexts.contains(text), !translated()) << text.toStdString();
    }
    EXPECT_EQ(menu->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

// Debian's tables for nine languages; Thai's is the application's own.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, QtOwnTexts,
                         testing::Values(QtTextsCase{"en", "Open", "Look in:", "&Undo"},
                                         QtTextsCase{"zh", "打开", "查找范围：", "撤消(&U)"},
                                         QtTextsCase{"ja", "開く", "アドレス:", "元に戻す(&U)"},
                                         QtTextsCase{"ar", "افتح", "اعثر في:", "&تراجع"},
                                         QtTextsCase{"de", "Öffnen", "Suchen in:", "&Rückgängig"},
                                         QtTextsCase{"es", "Abrir", "Ver en:", "&Deshacer"},
                                         QtTextsCase{"fr", "Ouvrir", "Voir dans :", "&Annuler"},
                                         QtTextsCase{"ko", "열기", "다음에서 찾기:", "실행 취소(&U)"},
                                         QtTextsCase{"ru", "Открыть", "Перейти к:", "&Отменить действие"},
                                         QtTextsCase{"th", "เปิด", "ค้นหาใน:", "เลิกทำ(&U)"}),
                         [](const testing::TestParamInfo<QtTextsCase>& info) {
                             return std::string(info.param.language);
                         });

} // namespace
