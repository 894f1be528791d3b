/*
 * Builds one row for a copy: date and size on the left, the delete and restore buttons stacked on
 * the right. The row does not know which file it stands for; a click only runs the callback handed
 * to the constructor, so the caller must capture the file name there.
 */
#include "QVMineDataCellWidget.h"

#include "ShownText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// `colours` replaces %1 inside the style rule, so it must be whole declarations, such as
// "background: #FF514E; color: white;".
QPushButton* dataCellButton(QWidget* parent, const QString& text, const QString& name, const QString& colours)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(84, 28);
    button->setStyleSheet(
        QStringLiteral("QPushButton { border: none; border-radius: 6px; font-size: 13px; %1 }").arg(colours));
    return button;
}

} // namespace

QVMineDataCellWidget::QVMineDataCellWidget(const QString& timeStr, const QString& fileSize,
                                           std::function<void()> onDelete, std::function<void()> onRestore,
                                           QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("dataCell"));
    // A QWidget subclass paints its style sheet background only with this attribute. The #dataCell
    // selector keeps that style off the labels and buttons inside.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#dataCell { background: white; border-radius: 10px; }"));

    auto* date = new QLabel(t(this, "备份日期：") + timeStr, this);
    date->setObjectName(QStringLiteral("date"));
    date->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px;"));
    // The unit is added here, so the caller passes the bare number: "12.5" is shown as "12.5M".
    auto* size = new QLabel(t(this, "文件大小：") + fileSize + QStringLiteral("M"), this);
    size->setObjectName(QStringLiteral("size"));
    size->setStyleSheet(QStringLiteral("color: #999999; font-size: 13px;"));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(date);
    texts->addWidget(size);

    m_delete = dataCellButton(this, t(this, "删除备份"), QStringLiteral("deleteBackup"),
                              QStringLiteral("background: #FF514E; color: white;"));
    m_restore = dataCellButton(this, t(this, "恢复备份"), QStringLiteral("restoreBackup"),
                               QStringLiteral("background: #F3F6FB; color: #333333;"));
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_restore);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->addLayout(texts, 1);
    row->addLayout(buttons);

    // The callback moves into the slot and lives as long as the connection; an empty one makes the
    // click do nothing.
    connect(m_delete, &QPushButton::clicked, this, [onDelete = std::move(onDelete)] {
        if (onDelete) onDelete();
    });
    connect(m_restore, &QPushButton::clicked, this, [onRestore = std::move(onRestore)] {
        if (onRestore) onRestore();
    });
}
