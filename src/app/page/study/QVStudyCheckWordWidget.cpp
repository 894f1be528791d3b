/*
 * Shows a streamed word explanation in a scrolling, selectable label and asks for it as soon as
 * the sheet is built. The state emits the growing text and the label replaces its content each
 * time. The stream is cancelled when the surrounding route closes or, at the latest, when the
 * widget is destroyed.
 */
#include "QVStudyCheckWordWidget.h"

#include "QVStudyCheckWordWidgetState.h"

#include "App.h"
#include "component/Route.h"
#include "service/ServiceSettings.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

QVStudyCheckWordWidget::QVStudyCheckWordWidget(const QString& deckName, const QString& word, QWidget* parent)
    : QWidget(parent), m_state(new QVStudyCheckWordWidgetState(deckName, word, this)), m_answer(new QLabel)
{
    setObjectName(QStringLiteral("checkWordSheet"));
    // A QWidget subclass paints its style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#checkWordSheet { background: #F3F6FB; border-top-left-radius: 12px;"
                                 " border-top-right-radius: 12px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 20);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    // Marks such as "**" are part of the answer as it reads.
    m_answer->setTextFormat(Qt::PlainText);
    m_answer->setWordWrap(true);
    m_answer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_answer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_answer->setContentsMargins(16, 16, 16, 16);
    m_answer->setStyleSheet(QStringLiteral("font-size: 14px; color: #333333; background: transparent;"));
    scroll->setWidget(m_answer);
    column->addWidget(scroll, 1);
    // Connected before the request is made, so that no part of the answer is missed.
    connect(m_state, &QVStudyCheckWordWidgetState::answerChanged, m_answer, &QLabel::setText);
    m_state->getAIDescription(ServiceSettings::load(App::app().sp()), App::app().clock());
}

QVStudyCheckWordWidget::~QVStudyCheckWordWidget()
{
    m_state->cancel();
}

void QVStudyCheckWordWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The route is looked up on showing, when the sheet has its place in the widget tree. The flag
    // prevents a second connection on later shows; without a route it stays false and the next
    // show tries again.
    if (Route* route = Route::of(this); route && !m_watchingRoute) {
        m_watchingRoute = true;
        connect(route, &Route::closed, m_state, &QVStudyCheckWordWidgetState::cancel);
    }
}
