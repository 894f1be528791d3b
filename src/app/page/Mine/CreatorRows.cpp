#include "CreatorRows.h"

#include "component/ImageAssets.h"
#include "component/NavBackButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace CreatorRows {

QLabel* label(const QString& text, const QString& style, QWidget* parent)
{
    auto* shown = new QLabel(text, parent);
    shown->setStyleSheet(style);
    shown->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shown;
}

QPushButton* menuRow(const QString& text, const QString& objectName, QWidget* parent)
{
    auto* row = new QPushButton(parent);
    row->setObjectName(objectName);
    row->setFlat(true);
    row->setCursor(Qt::PointingHandCursor);
    row->setFixedHeight(54);
    row->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"
                                      "QPushButton:pressed { background: #EEF1F6; }"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 0, 16, 0);
    line->addWidget(label(text, QStringLiteral("color: #333333; font-size: 15px;"), row), 1);
    auto* arrow = new QLabel(row);
    arrow->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/mine_right_arrow.png"), {14, 14}));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(arrow);
    return row;
}

QWidget* recordRow(const QString& title, const QString& detail, const QString& amount, const QString& amountColor,
                   QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("creatorRecord"));
    row->setAttribute(Qt::WA_StyledBackground, true);
    row->setStyleSheet(QStringLiteral("#creatorRecord { background: white; border-bottom: 1px solid #EEEEEE; }"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 10, 16, 10);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    auto* heading = label(QString(), QStringLiteral("color: #333333; font-size: 15px;"), row);
    heading->setObjectName(QStringLiteral("recordTitle"));
    // Cut with an ellipsis once the row is laid out.
    heading->setMinimumWidth(40);
    heading->setText(heading->fontMetrics().elidedText(title, Qt::ElideRight, 260));
    heading->setToolTip(title);
    column->addWidget(heading);
    auto* below = label(detail, QStringLiteral("color: #999999; font-size: 12px;"), row);
    below->setObjectName(QStringLiteral("recordDetail"));
    column->addWidget(below);
    line->addLayout(column, 1);
    auto* money = label(amount, QStringLiteral("color: %1; font-size: 16px; font-weight: 600;").arg(amountColor), row);
    money->setObjectName(QStringLiteral("recordAmount"));
    line->addWidget(money);
    return row;
}

QVBoxLayout* scrollingPage(QWidget* page, const QString& title, QWidget* action)
{
    page->setAttribute(Qt::WA_StyledBackground, true);
    page->setStyleSheet(QStringLiteral("QWidget#%1 { background: #F3F6FB; }").arg(page->objectName()));
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("creatorBody"));
    body->setStyleSheet(QStringLiteral("#creatorBody { background: #F3F6FB; }"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 24);
    column->setSpacing(12);
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    QHBoxLayout* bar = NavBackButton::titledBar(page, title);
    if (action) bar->addWidget(action);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(scroll, 1);
    return column;
}

} // namespace CreatorRows
