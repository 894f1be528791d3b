/*
 * Builds one row of the speech cache list from ready-made texts and reports clicks through two
 * callbacks, passing the file name. The row keeps no selection state: isSelected is drawn once,
 * and a change is shown by building a new row.
 */
#include "QVMineAudioCellWidget.h"

#include "MineFileList.h"
#include "ShownText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVMineAudioCellWidget::QVMineAudioCellWidget(const QString& fileName, const QString& fileSize, const QString& creatTime,
                                             bool isSelected, std::function<void(const QString&)> onSelect,
                                             std::function<void(const QString&)> onPlay, QWidget* parent)
    : QWidget(parent)
{
    // The mark and the card each get a copy of this callable, so a click on either reports the
    // same name. An empty onSelect is allowed and makes the click do nothing.
    auto select = [fileName, onSelect = std::move(onSelect)] {
        if (onSelect) onSelect(fileName);
    };
    m_mark = MineFileList::selectionMark(this, isSelected);
    connect(m_mark, &QPushButton::clicked, this, select);
    m_card = MineFileList::card(this, QStringLiteral("audioCard"), t(this, "文件名称：") + fileName, select);
    auto* details =
        new QLabel(t(this, "文件大小：") + fileSize + QLatin1Char(' ') + t(this, "创建时间：") + creatTime, m_card);
    details->setObjectName(QStringLiteral("details"));
    details->setStyleSheet(QStringLiteral("color: #999999; font-size: 12px;"));
    m_play = new QPushButton(t(this, "播放"), m_card);
    m_play->setObjectName(QStringLiteral("playRow"));
    m_play->setCursor(Qt::PointingHandCursor);
    m_play->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #76E00E; border-radius: 10px;"
                                         " padding: 1px 10px; color: #333333; font-size: 12px; background: white; }"));
    connect(m_play, &QPushButton::clicked, this, [fileName, onPlay = std::move(onPlay)] {
        if (onPlay) onPlay(fileName);
    });
    auto* second = new QHBoxLayout;
    second->addWidget(details, 1);
    second->addWidget(m_play);
    // The cast is unchecked: MineFileList::card() has to return a card whose layout is a
    // QVBoxLayout. Details and play button become the line added to it.
    static_cast<QVBoxLayout*>(m_card->layout())->addLayout(second);
    MineFileList::layRow(this, m_mark, m_card);
}
