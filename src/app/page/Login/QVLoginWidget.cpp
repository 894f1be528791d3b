/*
 * Builds the login page and ties its controls to a QVLoginWidgetState, which holds what the page
 * shows. Typing and clicks go to the state's slots; the state answers with changed(),
 * focusCleared() and closeRequested(), which the page turns into a refresh, a loss of field focus
 * and the closing of its route. The form is chosen once, at construction. The build helpers also
 * create fields that refresh() and dropFieldFocus() use, so they must run before either of these.
 */
#include "QVLoginWidget.h"

#include "App.h"
#include "QVLoginWidgetState.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "common/Translate.h"
#include "component/ImageAssets.h"
#include "component/Route.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char* const kBackground = "assets/images/morvane_loginbg.png";
const char* const kPhoneTip = "assets/images/login_telphone_tip.png";
const char* const kWeixin = "assets/images/weixin_login.png";
const char* const kTicked = "assets/images/login_agreement_selected.png";
const char* const kUnticked = "assets/images/login_agreement_no.png";

// The 25-pixel corner radius in the style sheets is half of this, so a new height needs a new
// radius.
constexpr int kFieldHeight = 50;

// Expects text that is already translated, and escapes it here so callers must not. The href is a
// key for the linkActivated handler.
QString linkHtml(const char* href, const QString& text)
{
    return QStringLiteral("<a href=\"%1\" style=\"color: #76E00E; text-decoration: none;\">%2</a>")
        .arg(QString::fromLatin1(href), text.toHtmlEscaped());
}

QLineEdit* field(const QString& hint, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setPlaceholderText(hint);
    edit->setFixedHeight(kFieldHeight);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: #F5F6F8; border: none; border-radius: 25px;"
                                       " padding: 0 20px; font-size: 16px; color: #333333; }"));
    return edit;
}

QFrame* line(QWidget* parent)
{
    auto* l = new QFrame(parent);
    l->setFixedSize(48, 1);
    l->setStyleSheet(QStringLiteral("background: #DDDDDD;"));
    return l;
}

} // namespace

// The state comes first because the texts and connections below read it; as a child of the page it
// is deleted with it.
QVLoginWidget::QVLoginWidget(bool isRoot, QWidget* parent)
    : QWidget(parent), m_state(new QVLoginWidgetState(isRoot, this))
{
    // Lets a click on the bare page take the focus away from the fields.
    setFocusPolicy(Qt::ClickFocus);
    const bool chinese = m_state->isChineseForm();

    // The Chinese form has a picture as its heading, the other one a translated text.
    if (chinese) {
        m_heading = new QLabel(this);
        m_heading->setPixmap(ImageAssets::pixmap(QString::fromLatin1(kPhoneTip)));
    } else {
        m_heading = new QLabel(translated("邮箱登录"), this);
        m_heading->setStyleSheet(QStringLiteral("color: #222222; font-size: 26px; font-weight: 700;"));
    }

    m_account = field(t(this, "请输入手机号"), this);
    // A hint for on-screen keyboards only: it does not filter what is typed, and setAccount() gets
    // the text as it stands.
    m_account->setInputMethodHints(chinese ? Qt::ImhDigitsOnly : Qt::ImhEmailCharactersOnly);
    connect(m_account, &QLineEdit::textChanged, m_state, &QVLoginWidgetState::setAccount);

    m_signIn = new QPushButton(translated("登录"), this);
    m_signIn->setFixedHeight(kFieldHeight);
    m_signIn->setCursor(Qt::PointingHandCursor);
    m_signIn->setStyleSheet(QStringLiteral("QPushButton { background: #76E00E; color: white; border: none;"
                                           " border-radius: 25px; font-size: 17px; font-weight: 600; }"
                                           "QPushButton:pressed { background: #66C80A; }"));
    connect(m_signIn, &QPushButton::clicked, m_state, &QVLoginWidgetState::signInPressed);

    m_weixin = new QToolButton(this);
    m_weixin->setIcon(QIcon(ImageAssets::pixmap(QString::fromLatin1(kWeixin), QSize(44, 44))));
    m_weixin->setIconSize(QSize(44, 44));
    m_weixin->setAutoRaise(true);
    m_weixin->setCursor(Qt::PointingHandCursor);
    m_weixin->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    connect(m_weixin, &QToolButton::clicked, m_state, &QVLoginWidgetState::weixinPressed);

    // Read once here; refresh() does not update the help text. An empty one hides the label,
    // though the spacing above it remains.
    m_help = new QLabel(m_state->helpText(), this);
    m_help->setWordWrap(true);
    m_help->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_help->setStyleSheet(QStringLiteral("color: #888888; font-size: 12px;"));
    m_help->setVisible(!m_state->helpText().isEmpty());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 150, 32, 28);
    column->setSpacing(0);
    column->addWidget(m_heading);
    column->addSpacing(36);
    column->addWidget(m_account);
    column->addSpacing(18);
    // Creates m_code and m_codeButton as well as the row.
    column->addWidget(buildCodeRow());
    column->addSpacing(36);
    column->addWidget(m_signIn);
    column->addSpacing(14);
    column->addWidget(m_help);
    // Takes up the spare height, which keeps the other ways to sign in and the consent line at the
    // bottom.
    column->addStretch(1);
    column->addWidget(buildDivider());
    column->addSpacing(16);
    column->addWidget(m_weixin, 0, Qt::AlignHCenter);
    column->addSpacing(24);
    column->addWidget(buildConsentRow(), 0, Qt::AlignHCenter);

    connect(m_state, &QVLoginWidgetState::changed, this, &QVLoginWidget::refresh);
    connect(m_state, &QVLoginWidgetState::focusCleared, this, &QVLoginWidget::dropFieldFocus);
    connect(m_state, &QVLoginWidgetState::closeRequested, this, [this] {
        // Does nothing when the page is not inside a route.
        if (Route* route = Route::of(this)) route->close();
    });
    // Gives the code button its first label and the tick its first icon; neither is set while they
    // are built.
    refresh();
}

QWidget* QVLoginWidget::buildCodeRow()
{
    auto* row = new QFrame(this);
    row->setObjectName(QStringLiteral("codeRow"));
    row->setFixedHeight(kFieldHeight);
    // Selecting by object name keeps the grey box on the frame itself; a bare rule would also
    // reach the field and the button inside it.
    row->setStyleSheet(QStringLiteral("#codeRow { background: #F5F6F8; border-radius: 25px; }"));
    m_code = new QLineEdit(row);
    m_code->setPlaceholderText(t(this, "请输入验证码"));
    m_code->setInputMethodHints(Qt::ImhDigitsOnly);
    m_code->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; font-size: 16px;"
                                         " color: #333333; }"));
    connect(m_code, &QLineEdit::textChanged, m_state, &QVLoginWidgetState::setCode);
    // Return after the code signs in, as the button does (nothing while the button is off).
    connect(m_code, &QLineEdit::returnPressed, this, [this] { m_signIn->click(); });
    m_codeButton = new QPushButton(row);
    m_codeButton->setCursor(Qt::PointingHandCursor);
    m_codeButton->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; color: #5DB800;"
                                               " font-size: 15px; font-weight: 600; }"));
    connect(m_codeButton, &QPushButton::clicked, m_state, &QVLoginWidgetState::sendCode);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(20, 0, 18, 0);
    // The field takes the width the button leaves, so a longer button label narrows the field
    // instead of widening the row.
    layout->addWidget(m_code, 1);
    layout->addWidget(m_codeButton);
    return row;
}

QWidget* QVLoginWidget::buildDivider()
{
    auto* row = new QWidget(this);
    m_divider = new QLabel(t(this, "其他方式登录"), row);
    m_divider->setStyleSheet(QStringLiteral("color: #999999; font-size: 13px;"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // Equal stretches at both ends keep the text and its two lines centred.
    layout->addStretch(1);
    layout->addWidget(line(row), 0, Qt::AlignVCenter);
    layout->addWidget(m_divider);
    layout->addWidget(line(row), 0, Qt::AlignVCenter);
    layout->addStretch(1);
    return row;
}

QWidget* QVLoginWidget::buildConsentRow()
{
    auto* row = new QWidget(this);
    m_tick = new QToolButton(row);
    m_tick->setIconSize(QSize(22, 22));
    m_tick->setFixedSize(26, 26);
    m_tick->setAutoRaise(true);
    m_tick->setCursor(Qt::PointingHandCursor);
    m_tick->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    // The button keeps no checked state of its own: the state holds the consent, and refresh()
    // picks the icon from it.
    connect(m_tick, &QToolButton::clicked, m_state, &QVLoginWidgetState::togglePrivacy);
    // The plain words are escaped here and the link texts in linkHtml(), since the whole is shown
    // as rich text.
    m_consent = new QLabel(t(this, "我已阅读并同意").toHtmlEscaped() + linkHtml("agreement", t(this, "《用户协议》")) +
                               t(this, "和").toHtmlEscaped() + linkHtml("privacy", t(this, "《隐私协议》")),
                           row);
    m_consent->setTextFormat(Qt::RichText);
    m_consent->setStyleSheet(QStringLiteral("color: #999999; font-size: 12px;"));
    connect(m_consent, &QLabel::linkActivated, m_state, [this](const QString& which) {
        // Any key other than "privacy" opens the user agreement.
        if (which == QLatin1String("privacy"))
            m_state->openPrivacyPolicy();
        else
            m_state->openUserAgreement();
    });
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_tick);
    layout->addWidget(m_consent);
    return row;
}

bool QVLoginWidget::isRoot() const
{
    return m_state->isRoot();
}

// Hands a sign-in result obtained elsewhere to the state; the page itself keeps neither the token
// nor the user id.
void QVLoginWidget::completeSignIn(const QString& token, int userId)
{
    m_state->completeSignIn({token, userId});
}

// Copies the state into the two controls that change while the page is open. It only reads the
// state, so it can run any number of times.
void QVLoginWidget::refresh()
{
    m_codeButton->setText(m_state->codeButtonLabel());
    const char* tick = m_state->privacyAgreed() ? kTicked : kUnticked;
    m_tick->setIcon(QIcon(ImageAssets::pixmap(QString::fromLatin1(tick), QSize(22, 22))));
}

void QVLoginWidget::dropFieldFocus()
{
    // The page takes the focus over from a field that has it. The clearFocus() calls below have no
    // effect on a field without focus.
    if (m_account->hasFocus() || m_code->hasFocus()) setFocus(Qt::OtherFocusReason);
    m_account->clearFocus();
    m_code->clearFocus();
}

void QVLoginWidget::mousePressEvent(QMouseEvent* event)
{
    // Reached by presses on the bare page and by those its children do not accept.
    dropFieldFocus();
    QWidget::mousePressEvent(event);
}

void QVLoginWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // White goes down first, because the picture may fail to load or end above the bottom of the
    // page.
    painter.fillRect(rect(), Qt::white);
    const QPixmap background = ImageAssets::pixmap(QString::fromLatin1(kBackground));
    if (background.isNull()) return;
    // Stretched across the width at the top, its height following its proportions.
    const QSizeF design = background.deviceIndependentSize();
    // A picture of 1000 by 600 on a page 400 wide is drawn 240 high. The width check avoids a
    // division by zero.
    const int height = design.width() > 0 ? int(width() * design.height() / design.width()) : 0;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(0, 0, width(), height), background);
}
