/*
 * Lays out the bind-phone page and connects it to its state object. Text flows one way, from the
 * fields into the state's phone and code, and the buttons call the state, which does the checking
 * and the requests. The state answers with changed, which renews the code button's label, or with
 * closeRequested, which leaves the page.
 */
#include "QVMineBandingTelWidget.h"

#include "ShownText.h"

#include "component/NavBackButton.h"
#include "page/Mine/QVMineBandingTelWidgetState.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The radius of 24 is half the minimum height of 48, which gives the fields fully round ends;
// change the two together.
const char* const kBindPhoneFieldStyle =
    "QLineEdit { border: none; border-radius: 24px; background: white; padding: 0 20px;"
    " min-height: 48px; font-size: 16px; color: #333333; }";

} // namespace

QVMineBandingTelWidget::QVMineBandingTelWidget(QWidget* parent)
    : QWidget(parent), m_state(new QVMineBandingTelWidgetState(this))
{
    setObjectName(QStringLiteral("bindPhonePage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#bindPhonePage { background: #F3F6FB; }"));

    auto* heading = new QLabel(t(this, "绑定手机号"), this);
    heading->setStyleSheet(QStringLiteral("color: #333333; font-size: 26px; font-weight: 600;"));
    m_phone = new QLineEdit(this);
    m_phone->setObjectName(QStringLiteral("phoneField"));
    m_phone->setPlaceholderText(t(this, "请输入手机号"));
    // A hint only steers the on-screen keyboard and filters nothing, so letters can still be typed
    // or pasted; the state checks the number before using it.
    m_phone->setInputMethodHints(Qt::ImhDigitsOnly);
    m_phone->setStyleSheet(QString::fromLatin1(kBindPhoneFieldStyle));
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("codeField"));
    m_code->setPlaceholderText(t(this, "请输入验证码"));
    m_code->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
    m_code->setStyleSheet(QString::fromLatin1(kBindPhoneFieldStyle));
    m_codeButton = new QPushButton(this);
    m_codeButton->setObjectName(QStringLiteral("codeButton"));
    m_codeButton->setFlat(true);
    m_codeButton->setCursor(Qt::PointingHandCursor);
    m_codeButton->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #76C00E; font-size: 15px;"
                                               " padding: 0 16px; background: transparent; }"));
    // The layout is set on the line edit itself, so the code button becomes its child and sits
    // inside the field, pushed to the right end by the stretch.
    auto* codeLine = new QHBoxLayout(m_code);
    codeLine->setContentsMargins(0, 0, 4, 0);
    codeLine->addStretch(1);
    codeLine->addWidget(m_codeButton);
    m_bind = new QPushButton(t(this, "绑定"), this);
    m_bind->setObjectName(QStringLiteral("bindButton"));
    m_bind->setCursor(Qt::PointingHandCursor);
    m_bind->setFixedHeight(50);
    m_bind->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 25px; background: #76E00E;"
                                         " color: white; font-size: 17px; font-weight: 500; }"));

    auto* column = new QVBoxLayout;
    column->setContentsMargins(28, 24, 28, 24);
    column->setSpacing(18);
    column->addWidget(heading);
    column->addSpacing(10);
    column->addWidget(m_phone);
    column->addWidget(m_code);
    column->addSpacing(16);
    column->addWidget(m_bind);
    column->addStretch(1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addLayout(NavBackButton::titledBar(this, t(this, "绑定手机号")));
    page->addLayout(column, 1);

    // textChanged also fires when the text is set from code, so the state stays in step with the
    // fields either way. The buttons work from these copies, not from the fields.
    connect(m_phone, &QLineEdit::textChanged, this, [this](const QString& text) { m_state->phone = text; });
    connect(m_code, &QLineEdit::textChanged, this, [this](const QString& text) { m_state->code = text; });
    connect(m_codeButton, &QPushButton::clicked, m_state, &QVMineBandingTelWidgetState::sendCode);
    // Takes the focus from both fields first, so editing has ended when the state reads the number
    // and the code.
    connect(m_bind, &QPushButton::clicked, this, [this] {
        m_phone->clearFocus();
        m_code->clearFocus();
        m_state->bandingTelPhone();
    });
    connect(m_state, &QVMineBandingTelWidgetState::changed, this, &QVMineBandingTelWidget::redraw);
    connect(m_state, &QVMineBandingTelWidgetState::closeRequested, this, [this] { NavBackButton::goBack(this); });
    // The code button was made without a text; this gives it one before the first changed signal.
    redraw();
}

// A press on the bare page ends editing in both fields. Presses that a field or button handles
// itself do not arrive here.
void QVMineBandingTelWidget::mousePressEvent(QMouseEvent* event)
{
    m_phone->clearFocus();
    m_code->clearFocus();
    QWidget::mousePressEvent(event);
}

// Writes only the button's label. It runs on each countdown change, and leaving the fields alone
// keeps the typed text and the cursor undisturbed.
void QVMineBandingTelWidget::redraw()
{
    m_codeButton->setText(m_state->codeButtonLabel());
}
