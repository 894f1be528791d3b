#include "QVStudyAIRememberWidget.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

QVStudyAIRememberWidget::QVStudyAIRememberWidget(const QString& deckName, const QString& text, const QString& voice,
                                                 QWidget* parent)
    : QWidget(parent), m_voice(voice)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    auto* title = new QLabel(QStringLiteral("智能助记"), this);
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 600; color: #333333;"));
    column->addWidget(title);
    auto* deck = new QLabel(deckName, this);
    deck->setStyleSheet(QStringLiteral("font-size: 12px; color: #888888;"));
    column->addWidget(deck);
    auto* body = new QLabel(text, this);
    body->setWordWrap(true);
    body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    body->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    body->setStyleSheet(QStringLiteral("font-size: 15px; color: #333333;"));
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: white; }"));
    scroll->setWidget(body);
    column->addWidget(scroll, 1);
}
