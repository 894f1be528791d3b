/*
 * Builds a row from a selection mark and a card, and hands the file name to onSelect or onOpen
 * when one of them is clicked. The selection itself is kept outside; isSelected is only what the
 * mark shows when the row is built.
 */
#include "QVMineMediaCellWidget.h"

#include "MineFileList.h"
#include "ShownText.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVMineMediaCellWidget::QVMineMediaCellWidget(const QString& fileName, const QString& fileSize, bool isSelected,
                                             std::function<void(const QString&)> onSelect,
                                             std::function<void(const QString&)> onOpen, QWidget* parent)
    : QWidget(parent)
{
    m_mark = MineFileList::selectionMark(this, isSelected);
    connect(m_mark, &QPushButton::clicked, this, [fileName, onSelect = std::move(onSelect)] {
        if (onSelect) onSelect(fileName);
    });
    m_card = MineFileList::card(this, QStringLiteral("mediaCard"), t(this, "文件名称：") + fileName,
                                [fileName, onOpen = std::move(onOpen)] {
                                    if (onOpen) onOpen(fileName);
                                });
    auto* size = new QLabel(t(this, "文件大小：") + fileSize, m_card);
    size->setObjectName(QStringLiteral("fileSize"));
    size->setStyleSheet(QStringLiteral("color: #999999; font-size: 12px;"));
    // The cast relies on MineFileList::card() giving the card a QVBoxLayout; with another layout
    // type this call would be undefined behaviour.
    static_cast<QVBoxLayout*>(m_card->layout())->addWidget(size);
    MineFileList::layRow(this, m_mark, m_card);
}
