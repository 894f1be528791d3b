#include "QVCreatCardsWidget.h"

#include "App.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVCreatCardsWidget::QVCreatCardsWidget(std::optional<Json> deck, std::optional<Row> card, std::function<void()> onSaved,
                                       std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), m_deck(std::move(deck)), m_card(std::move(card)), m_onSaved(std::move(onSaved)),
      m_onClose(std::move(onClose))
{
    setObjectName(QStringLiteral("creatCards"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#creatCards { background: #F3F6FB; }"));
    auto* back = new QPushButton(QStringLiteral("‹"), this);
    back->setFlat(true);
    back->setCursor(Qt::PointingHandCursor);
    back->setFixedSize(44, 44);
    back->setStyleSheet(QStringLiteral("font-size: 30px; color: #333333; border: none;"));
    auto* title = new QLabel(App::changeLangeString(this, QStringLiteral("制卡")), this);
    title->setStyleSheet(QStringLiteral("color: #333333; font-size: 18px; font-weight: 500;"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addStretch(1);
    bar->addWidget(title);
    bar->addStretch(1);
    bar->addSpacing(44);
    auto* note = new QLabel(App::changeLangeString(this, QStringLiteral("即将推出")), this);
    note->setAlignment(Qt::AlignCenter);
    note->setStyleSheet(QStringLiteral("color: #999999; font-size: 15px;"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->addLayout(bar);
    column->addWidget(note, 1);
    connect(back, &QPushButton::clicked, this, [] { App::app().pop(); });
}

void QVCreatCardsWidget::routeClosed(const QVariant&)
{
    if (m_onClose) m_onClose();
}
