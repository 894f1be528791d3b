#include "QVStudyAIRememberWidget.h"

#include "StudySheetUtil.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

QVStudyAIRememberWidget::QVStudyAIRememberWidget(const QString& deckName, const QString& text, const QString& voice,
                                                 QWidget* parent)
    : QWidget(parent), m_voice(voice)
{
    auto* column = StudySheetUtil::titledColumn(this, QStringLiteral("智能助记"));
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
