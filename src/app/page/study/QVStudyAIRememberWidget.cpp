#include "QVStudyAIRememberWidget.h"

#include "QVStudyAIRememberWidgetState.h"
#include "StudySheetUtil.h"

#include "App.h"
#include "component/Route.h"
#include "service/ServiceSettings.h"
#include "speech/TTSPlayer.h"

#include "study/ReadAloud.h"
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBrowser>

namespace {

// Side by side once there is room for two readable columns.
constexpr int kSideBySideWidth = 640;

QTextBrowser* pane(QWidget* parent)
{
    auto* view = new QTextBrowser(parent);
    view->setOpenLinks(false);
    view->setFrameShape(QFrame::NoFrame);
    view->setStyleSheet(QStringLiteral("QTextBrowser { background: #F3F6FB; border-radius: 8px; padding: 8px;"
                                       " font-size: 15px; color: #333333; }"));
    return view;
}

} // namespace

QVStudyAIRememberWidget::QVStudyAIRememberWidget(const QString& deckName, const QString& text, const QString& voice,
                                                 QWidget* parent)
    : QWidget(parent), m_voice(voice), m_state(new QVStudyAIRememberWidgetState(deckName, text, this)),
      m_player(new TTSPlayer(SpeechServices::shared(), this))
{
    auto* column = StudySheetUtil::titledColumn(this, QStringLiteral("智能助记"));
    auto* deck = new QLabel(deckName, this);
    deck->setStyleSheet(QStringLiteral("font-size: 12px; color: #888888;"));
    column->addWidget(deck);

    m_panes = new QBoxLayout(QBoxLayout::TopToBottom);
    m_panes->setSpacing(12);
    m_card = pane(this);
    m_card->setPlainText(text);
    m_answer = pane(this);
    m_panes->addWidget(m_card, 2);
    m_panes->addWidget(m_answer, 3);
    column->addLayout(m_panes, 1);
    for (QTextBrowser* view : {m_card, m_answer})
        connect(view, &QTextBrowser::selectionChanged, this, [this, view] {
            if (view->textCursor().hasSelection()) m_lastSelected = view;
        });

    auto* bottom = new QHBoxLayout;
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    bottom->addWidget(m_status, 1);
    auto* read = new QPushButton(App::changeLangeString(this, QStringLiteral("朗读选中内容")), this);
    read->setCursor(Qt::PointingHandCursor);
    read->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #4A7BF7; border-radius: 14px; color: #4A7BF7;"
                                       " padding: 4px 12px; font-size: 13px; }"));
    connect(read, &QPushButton::clicked, this, &QVStudyAIRememberWidget::readSelection);
    bottom->addWidget(read);
    column->addLayout(bottom);

    connect(m_state, &QVStudyAIRememberWidgetState::answerChanged, this, &QVStudyAIRememberWidget::showAnswer);
    connect(m_state, &QVStudyAIRememberWidgetState::finished, this, [this] { showStatus(QString(), false); });
    connect(m_state, &QVStudyAIRememberWidgetState::failed, this, [this](const QString& message) {
        // The service's own message is shown as it came; only ours are in the table.
        const bool ours = message == QString::fromUtf8(QVStudyAIRememberWidgetState::kRequestFailed) ||
                          message == QString::fromUtf8(QVStudyAIRememberWidgetState::kNotConfigured);
        showStatus(ours ? App::changeLangeString(this, message) : message, true);
    });
    showStatus(App::changeLangeString(this, QStringLiteral("正在生成…")), false);
    m_state->getAIDescription(ServiceSettings::load(App::app().sp()), App::app().clock());
}

QVStudyAIRememberWidget::~QVStudyAIRememberWidget()
{
    stop();
}

void QVStudyAIRememberWidget::stop()
{
    m_state->cancel();
    m_player->stop();
}

void QVStudyAIRememberWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The sheet is only deleted after it has closed; the request and the reading end with the close.
    if (Route* route = Route::of(this); route && !m_watchingRoute) {
        m_watchingRoute = true;
        connect(route, &Route::closed, this, &QVStudyAIRememberWidget::stop);
    }
}

void QVStudyAIRememberWidget::showAnswer(const QString& answer)
{
    // Keep the reader's place unless they were following the end.
    QScrollBar* bar = m_answer->verticalScrollBar();
    const bool atEnd = bar->value() >= bar->maximum();
    m_answer->setMarkdown(answer);
    if (atEnd) bar->setValue(bar->maximum());
    if (m_state->error().isEmpty()) showStatus(QString(), false);
}

void QVStudyAIRememberWidget::showStatus(const QString& text, bool isError)
{
    m_status->setText(text);
    m_status->setStyleSheet(isError ? QStringLiteral("font-size: 13px; color: #DF5454;")
                                    : QStringLiteral("font-size: 13px; color: #888888;"));
}

void QVStudyAIRememberWidget::readSelection()
{
    if (!m_lastSelected) return;
    // The paragraph separators of a selection are not text to speak.
    const QString selected =
        m_lastSelected->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (selected.trimmed().isEmpty()) return;
    m_player->text = selected;
    m_player->play(ReadAloud::engineFor(m_voice), m_voice, [this](const Expected<void>& result) {
        if (!result) App::app().toast(result.error().message);
    });
}

void QVStudyAIRememberWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_panes->setDirection(event->size().width() >= kSideBySideWidth ? QBoxLayout::LeftToRight
                                                                    : QBoxLayout::TopToBottom);
}
