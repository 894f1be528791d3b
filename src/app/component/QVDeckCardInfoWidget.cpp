/*
 * Shows the text that its state object composes, under a fixed title and in a scrolling label. The
 * state has the date lines ready when it is constructed and emits changed once the study record is
 * added, at which the label takes the whole text again.
 */
#include "QVDeckCardInfoWidget.h"

#include "App.h"
#include "QVDeckCardInfoWidgetState.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

QVDeckCardInfoWidget::QVDeckCardInfoWidget(const Row& cardMap, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckCardInfoWidgetState(cardMap, this)), m_text(new QLabel)
{
    setObjectName(QStringLiteral("deckCardInfo"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);
    auto* title = new QLabel(App::changeLangeString(this, QStringLiteral("卡片信息")));
    title->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px; font-weight: 600;"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Keeps Qt from guessing the format: line breaks count as such, and anything resembling markup
    // appears literally.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setStyleSheet(QStringLiteral("color: #333333; font-size: 14px; background: transparent;"));
    scroll->setWidget(m_text);
    scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    const auto show = [this] { m_text->setText(m_state->text()); };
    connect(m_state, &QVDeckCardInfoWidgetState::changed, this, show);
    // The first call shows the text already there; the study record arrives later through the
    // signal.
    show();
}

QString QVDeckCardInfoWidget::shownText() const
{
    return m_text->text();
}
