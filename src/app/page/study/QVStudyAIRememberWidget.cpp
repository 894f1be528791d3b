/*
 * Builds a two-tab sheet, generated answer and card text, on top of a state object that fetches
 * the answer. The constructor wires the state's signals first and then starts the request; answers
 * come back through showAnswer() and failures through showStatus(). Tab clicks go to the state as
 * well, and the view switches only when selectedTabChanged comes back. stop() detaches the state
 * when the route closes, or at the latest in the destructor.
 */
#include "QVStudyAIRememberWidget.h"

#include "QVStudyAIRememberWidgetState.h"
#include "QVStudyCheckWordWidget.h"

#include "App.h"
#include "common/AppState.h"
#include "common/Translate.h"
#include "component/CustomTextSelectionToolbar.h"
#include "component/Route.h"
#include "component/SheetRoute.h"
#include "service/ServiceSettings.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Also the background of the unselected tab, which so blends with the sheet.
const QString kAiPanelColour = QStringLiteral("#F3F6FB");

// The widget owns its effect, and setting a new one deletes the old, so repeated calls do not
// stack shadows. The alpha 0x0F is 15 of 255, about 6 percent.
void aiSoftShadow(QWidget* widget)
{
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setColor(QColor(0, 0, 0, 0x0F));
    shadow->setOffset(0, 2);
    shadow->setBlurRadius(5);
    widget->setGraphicsEffect(shadow);
}

QTextBrowser* aiTextPane(QWidget* parent)
{
    auto* view = new QTextBrowser(parent);
    // Keeps a link in the text from replacing the pane's content.
    view->setOpenLinks(false);
    view->setFrameShape(QFrame::NoFrame);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; font-size: 15px; color: #333333; }"));
    view->document()->setDocumentMargin(16);
    return view;
}

} // namespace

QVStudyAIRememberWidget::QVStudyAIRememberWidget(const QString& deckName, const QString& text, const QString& voice,
                                                 QWidget* parent)
    : QWidget(parent), m_state(new QVStudyAIRememberWidgetState(deckName, text, voice, this))
{
    setObjectName(QStringLiteral("aiRememberSheet"));
    // A QWidget subclass like this one paints its style sheet background only with this attribute.
    // The id selector keeps the style from spreading to the children.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#aiRememberSheet { background: %1; border-top-left-radius: 12px;"
                                 " border-top-right-radius: 12px; }")
                      .arg(kAiPanelColour));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 20);
    column->setSpacing(0);

    auto* header = new QWidget(this);
    header->setFixedHeight(kHeaderHeight);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 16, 0);
    // As wide as the copy button on the other side, which keeps the switch near the middle.
    headerRow->addSpacing(44);
    headerRow->addStretch(1);
    auto* toggle = new QWidget(header);
    toggle->setObjectName(QStringLiteral("aiTabSwitch"));
    toggle->setAttribute(Qt::WA_StyledBackground);
    toggle->setStyleSheet(QStringLiteral("#aiTabSwitch { background: white; border-radius: 8px; }"));
    toggle->setFixedHeight(32);
    aiSoftShadow(toggle);
    auto* toggleRow = new QHBoxLayout(toggle);
    toggleRow->setContentsMargins(0, 0, 0, 0);
    toggleRow->setSpacing(0);
    const QString firstLabel = translated("智能助记", "tab of the AI sheet");
    const QString labels[] = {firstLabel, App::changeLangeString(this, QStringLiteral("内容精学"))};
    // A longer language's label widens its half ("ИИ-подсказка для запоминания").
    QFont segmentFont = font();
    // Must match the 14px and weight 500 set in markSegments(), as the button width is measured
    // with this font.
    segmentFont.setPixelSize(14);
    segmentFont.setWeight(QFont::Medium);
    for (int i = 0; i < 2; ++i) {
        m_segments[i] = new QPushButton(labels[i], toggle);
        // A label 60 px wide gets the minimum of 88; one of 100 px gets 120.
        m_segments[i]->setFixedSize(qMax(88, QFontMetrics(segmentFont).horizontalAdvance(labels[i]) + 20), 32);
        m_segments[i]->setCursor(Qt::PointingHandCursor);
        toggleRow->addWidget(m_segments[i]);
        connect(m_segments[i], &QPushButton::clicked, m_state, [this, i] { m_state->selectTab(i); });
    }
    headerRow->addWidget(toggle);
    headerRow->addStretch(1);
    m_copy = new QPushButton(App::changeLangeString(this, QStringLiteral("复制")), header);
    m_copy->setFlat(true);
    m_copy->setCursor(Qt::PointingHandCursor);
    m_copy->setFixedWidth(44);
    m_copy->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 14px; color: #333333; }"));
    connect(m_copy, &QPushButton::clicked, this, &QVStudyAIRememberWidget::copyCardText);
    headerRow->addWidget(m_copy);
    column->addWidget(header);

    // Page order is the tab number: 0 for the answer, 1 for the card text.
    m_body = new QStackedWidget(this);
    m_body->setContentsMargins(16, 0, 16, 0);
    auto* answerTab = new QWidget(m_body);
    auto* answerColumn = new QVBoxLayout(answerTab);
    answerColumn->setContentsMargins(16, 0, 16, 0);
    m_answer = aiTextPane(answerTab);
    answerColumn->addWidget(m_answer, 1);
    m_status = new QLabel(answerTab);
    m_status->setWordWrap(true);
    m_status->setStyleSheet(QStringLiteral("font-size: 13px; color: #DF5454; padding: 0 16px;"));
    m_status->hide();
    answerColumn->addWidget(m_status);
    m_body->addWidget(answerTab);

    auto* cardTab = new QWidget(m_body);
    auto* cardColumn = new QVBoxLayout(cardTab);
    cardColumn->setContentsMargins(16, 0, 16, 0);
    m_card = aiTextPane(cardTab);
    m_card->setPlainText(text);
    // Line height 1.5 throughout the card text.
    QTextCursor all(m_card->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat spacing;
    spacing.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    // Merging changes the line height alone and leaves the rest of each block's format as it is.
    all.mergeBlockFormat(spacing);
    all.clearSelection();
    m_card->setTextCursor(QTextCursor(m_card->document()));
    CustomTextSelectionToolbar::attach(m_card, [this](QTextEdit* view) { return buildContextMenu(view); });
    cardColumn->addWidget(m_card, 1);
    m_body->addWidget(cardTab);
    column->addWidget(m_body, 1);

    // No selectedTabChanged has arrived yet, so the first tab is marked by hand.
    markSegments(0);
    connect(m_state, &QVStudyAIRememberWidgetState::selectedTabChanged, this, [this](int tab) {
        m_body->setCurrentIndex(tab);
        markSegments(tab);
    });
    connect(m_state, &QVStudyAIRememberWidgetState::answerChanged, this, &QVStudyAIRememberWidget::showAnswer);
    connect(m_state, &QVStudyAIRememberWidgetState::failed, this, [this](const QString& message) {
        // The service's own message is shown as it came; only ours are in the table.
        const bool ours = message == QString::fromUtf8(QVStudyAIRememberWidgetState::kRequestFailed) ||
                          message == QString::fromUtf8(QVStudyAIRememberWidgetState::kNotConfigured);
        showStatus(ours ? App::changeLangeString(this, message) : message);
    });
    // Comes last, since a cached answer could be reported before the call returns and the handlers
    // must already be connected.
    m_state->getAIDescription(ServiceSettings::load(App::app().sp()), App::app().clock());
}

QVStudyAIRememberWidget::~QVStudyAIRememberWidget()
{
    stop();
}

// Runs twice when the route closes before the sheet is destroyed, so detach() has to allow a
// second call.
void QVStudyAIRememberWidget::stop()
{
    m_state->detach();
}

void QVStudyAIRememberWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The sheet is only deleted after it has closed; redraws and the reading end with the close.
    if (Route* route = Route::of(this); route && !m_watchingRoute) {
        // Shown again, the sheet must not connect a second time. If no route is found the flag
        // stays false and the next show event looks again.
        m_watchingRoute = true;
        connect(route, &Route::closed, this, &QVStudyAIRememberWidget::stop);
    }
}

void QVStudyAIRememberWidget::markSegments(int selected)
{
    for (int i = 0; i < 2; ++i) {
        const bool on = i == selected;
        // The colour #66333333 has its alpha first: 0x66 is 102 of 255, so the unselected label is
        // drawn at 40 percent.
        m_segments[i]->setStyleSheet(
            on ? QStringLiteral("QPushButton { background: white; border: none; border-radius: 8px; font-size: 14px;"
                                " font-weight: 500; color: #333333; }")
               : QStringLiteral("QPushButton { background: %1; border: none; border-radius: 8px; font-size: 14px;"
                                " color: #66333333; }")
                     .arg(kAiPanelColour));
        if (on)
            aiSoftShadow(m_segments[i]);
        else
            m_segments[i]->setGraphicsEffect(nullptr);
    }
}

void QVStudyAIRememberWidget::showAnswer(const QString& answer)
{
    // Keep the reader's place unless they were following the end.
    QScrollBar* bar = m_answer->verticalScrollBar();
    // Read before the text is replaced, because that changes the range. At 300 of 300 the view
    // follows when the maximum grows to 360; at 120 of 300 it is not sent to the end. An answer
    // too short to scroll gives 0 of 0 and counts as at the end.
    const bool atEnd = bar->value() >= bar->maximum();
    // Replaces the whole document, so `answer` has to be the full text so far, not the newest
    // piece.
    m_answer->document()->setMarkdown(QVStudyAIRememberWidgetState::withEmoji(answer),
                                      QTextDocument::MarkdownDialectGitHub);
    if (atEnd) bar->setValue(bar->maximum());
}

// An empty text hides the label, which then takes no room under the answer.
void QVStudyAIRememberWidget::showStatus(const QString& text)
{
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

// Takes the whole card text, whichever tab is open and whatever is selected.
void QVStudyAIRememberWidget::copyCardText()
{
    QGuiApplication::clipboard()->setText(m_state->cardText());
    App::app().toast(App::changeLangeString(this, QStringLiteral("复制成功")));
}

CustomTextSelectionToolbar* QVStudyAIRememberWidget::buildContextMenu(QTextEdit* view)
{
    const QTextCursor cursor = view->textCursor();
    if (!cursor.hasSelection()) return nullptr;
    // The paragraph separators of a selection are line breaks of the text.
    const QString selected = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    const QString text = view->toPlainText();
    QWidget* host = window();
    CustomTextSelectionToolbar::Actions actions;
    // Copies what is selected when the button is pressed, while reading and look-up use the text
    // saved now.
    actions.copy = [view = QPointer<QTextEdit>(view)] {
        if (view) view->copy();
    };
    // The toolbar is hosted by the window and may outlive the sheet, so the actions check that the
    // sheet still exists.
    QPointer<QVStudyAIRememberWidget> self(this);
    actions.read = [self, selected, text] {
        if (self && text.size() >= selected.size()) self->m_state->readAloud(selected);
    };
    actions.lookUp = [self, selected, text] {
        if (self && text.size() >= selected.size()) self->openWordSheet(selected);
    };
    return new CustomTextSelectionToolbar(CustomTextSelectionToolbar::standardItems(view),
                                          CustomTextSelectionToolbar::selectionAnchors(view, host), std::move(actions),
                                          host);
}

Route* QVStudyAIRememberWidget::openWordSheet(const QString& selected)
{
    if (selected.isEmpty()) return nullptr;
    return App::app().modalPage(this, new QVStudyCheckWordWidget(m_state->deckName(), selected),
                                SheetOptions{.height = kWordSheetHeight});
}
