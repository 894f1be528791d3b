/*
 * Builds the creator application form from a table of rows and ties each input to the state
 * object, which holds the texts and sends the requests. Typing flows one way, from the boxes into
 * the state; the way back is a changed signal that refreshes the code button's label. The two
 * buttons call the state directly, and the state asks for the page to be closed through a signal.
 */
#include "QVAuthenWriterWidget.h"

#include "App.h"
#include "ShownText.h"
#include "component/NavBackButton.h"
#include "component/Route.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// One label and input of the form. The field value, not the row's position, links the input to its
// text in the state.
struct ApplicationRow
{
    QVAuthenWriterWidgetState::Field field;
    const char* label;
    const char* hint;
};

// The order here is the order on screen. The Code row must stay in the table, because the code
// button is created only while that row is built and redraw() uses the button without a check.
const ApplicationRow kApplicationRows[] = {
    {QVAuthenWriterWidgetState::Name, "姓名", "请输入姓名"},
    {QVAuthenWriterWidgetState::Introduction, "自我介绍", "请输入自我介绍"},
    {QVAuthenWriterWidgetState::IdentityCard, "身份证号", "请输入身份证号"},
    {QVAuthenWriterWidgetState::Phone, "手机号码", "请输入手机号码"},
    {QVAuthenWriterWidgetState::Code, "验证码", "请输入验证码"},
    {QVAuthenWriterWidgetState::WorksLink, "以往作品链接（选填）", "请输入以往作品链接"},
};

} // namespace

// The callback moves on into the state, which is a child of this widget and is destroyed with it.
QVAuthenWriterWidget::QVAuthenWriterWidget(QVAuthenWriterWidgetState::OnSubmitted onSubmitted, QWidget* parent)
    : QWidget(parent), m_state(new QVAuthenWriterWidgetState(std::move(onSubmitted), this))
{
    setObjectName(QStringLiteral("authenWriter"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#authenWriter { background: white; }"));

    QHBoxLayout* bar = NavBackButton::titledBar(this, t(this, "申请成为创作者"));

    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("authenWriterForm"));
    form->setAttribute(Qt::WA_StyledBackground);
    form->setStyleSheet(QStringLiteral("#authenWriterForm { background: white; }"));
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(20, 8, 20, 20);
    column->setSpacing(8);
    // The notice is read once here; redraw() leaves it alone.
    m_notice = new QLabel(m_state->noticeText(), form);
    m_notice->setObjectName(QStringLiteral("creatorNotice"));
    m_notice->setWordWrap(true);
    m_notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notice->setStyleSheet(QStringLiteral("color: #FF3B30; font-size: 12px;"));
    column->addWidget(m_notice);

    for (const ApplicationRow& row : kApplicationRows) {
        auto* label = new QLabel(t(this, row.label), form);
        label->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px; font-weight: 500;"));
        auto* edit = new QLineEdit(form);
        // The name carries the enum value: the phone box, with Phone = 3, is "creatorField3".
        edit->setObjectName(QStringLiteral("creatorField%1").arg(int(row.field)));
        edit->setPlaceholderText(t(this, row.hint));
        // The same limit at which the state cuts its texts, so the box never shows characters that
        // would be missing from the application.
        edit->setMaxLength(QVAuthenWriterWidgetState::kFieldLimit);
        edit->setMinimumHeight(44);
        edit->setStyleSheet(QStringLiteral("QLineEdit { background: #F3F6FF; border: 1px solid #333333; "
                                           "border-radius: 8px; padding: 0 12px; font-size: 15px; color: #333333; }"));
        const auto field = row.field;
        // textChanged also fires when code fills the box, unlike textEdited, so the state follows
        // both typed and set text.
        connect(edit, &QLineEdit::textChanged, m_state,
                [this, field](const QString& text) { m_state->setText(field, text); });
        m_fields[field] = edit;
        column->addWidget(label);
        // Only the code input shares its line with a button; the other inputs are done at this
        // point.
        if (field != QVAuthenWriterWidgetState::Code) {
            column->addWidget(edit);
            continue;
        }
        m_codeButton = new QPushButton(form);
        m_codeButton->setObjectName(QStringLiteral("creatorCode"));
        m_codeButton->setCursor(Qt::PointingHandCursor);
        m_codeButton->setMinimumSize(112, 44);
        // The padding keeps a longer label ("Code anfordern") off the rounded border.
        m_codeButton->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #333333; border-radius: 8px; "
                                                   "background: white; color: #333333; font-size: 14px; "
                                                   "padding: 0 10px; }"));
        connect(m_codeButton, &QPushButton::clicked, m_state, &QVAuthenWriterWidgetState::sendCode);
        auto* line = new QHBoxLayout;
        // The input takes the spare width and the button keeps the size its label needs.
        line->addWidget(edit, 1);
        line->addWidget(m_codeButton);
        column->addLayout(line);
    }

    m_submit = new QPushButton(t(this, "提交"), form);
    m_submit->setObjectName(QStringLiteral("creatorSubmit"));
    m_submit->setFixedHeight(55);
    m_submit->setCursor(Qt::PointingHandCursor);
    m_submit->setStyleSheet(QStringLiteral(
        "QPushButton { border: 2px solid #333333; border-radius: 27px; font-size: 17px; font-weight: 600; color: "
        "#333333; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #CAFF6C, stop:1 #9DFF4A); }"));
    connect(m_submit, &QPushButton::clicked, m_state, &QVAuthenWriterWidgetState::submit);
    column->addSpacing(16);
    column->addWidget(m_submit);
    column->addStretch(1);

    auto* scroll = new QScrollArea(this);
    // The form was created without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(form);
    // Lets the form follow the viewport's width, so the notice wraps to it and the inputs widen
    // with the window.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 8, 0, 0);
    page->addLayout(bar);
    page->addWidget(scroll, 1);

    connect(m_state, &QVAuthenWriterWidgetState::changed, this, &QVAuthenWriterWidget::redraw);
    // The widget may stand outside a route, or its route may already be closed, when the request
    // to close arrives.
    connect(m_state, &QVAuthenWriterWidgetState::closeRequested, this, [this] {
        if (Route* route = Route::of(this); route && route->isOpen()) route->close();
    });
    // The code button was created without text, so its first label comes from this call.
    redraw();
}

// Runs on each changed signal, which the state also passes on from the countdown, so the label
// keeps up with the remaining time.
void QVAuthenWriterWidget::redraw()
{
    m_codeButton->setText(m_state->codeButtonLabel());
}
