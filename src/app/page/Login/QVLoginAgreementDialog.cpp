/*
 * Lays out a fixed-size consent card and reports the user's choice through signals. Links and the
 * agree button emit signals for the owner to act on, while both buttons close the route that holds
 * the card. The card paints its own white rounded background, and the notice area is the part that
 * shrinks when the other texts grow.
 */
#include "QVLoginAgreementDialog.h"

#include "App.h"
#include "ShownText.h"
#include "component/Route.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kAgreementWidth = 288;
constexpr int kAgreementHeight = 400;
constexpr int kAgreementRadius = 12;
constexpr int kNoticeHeight = 245;

// The href is a short key that the linkActivated handler compares, not an address. Both values go
// into one arg() call, so a percent sign followed by a digit in the text is not taken for a
// placeholder.
QString linkHtml(const char* href, const char* text)
{
    return QStringLiteral("<a href=\"%1\" style=\"color: #76E00E; text-decoration: none;\">%2</a>")
        .arg(QString::fromLatin1(href), t(nullptr, text).toHtmlEscaped());
}

QPushButton* button(const char* text, bool primary, QWidget* parent)
{
    auto* b = new QPushButton(t(parent, text), parent);
    // The corner radius of 18 in the styles is half of this height, which gives round ends.
    b->setFixedSize(120, 36);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(primary ? QStringLiteral("QPushButton { background: #76E00E; color: white; border: none;"
                                              " border-radius: 18px; font-size: 15px; }")
                             : QStringLiteral("QPushButton { background: #F2F3F5; color: #666666; border: none;"
                                              " border-radius: 18px; font-size: 15px; }"));
    return b;
}

} // namespace

QVLoginAgreementDialog::QVLoginAgreementDialog(const QString& notice, QWidget* parent) : QWidget(parent)
{
    setFixedSize(kAgreementWidth, kAgreementHeight);
    // Keeps the corners outside the rounded card see-through.
    setAttribute(Qt::WA_TranslucentBackground);

    // The title and the link line wrap where a language needs more than the card's width, and the notice
    // gives up height for them: the card keeps its size and every word of them stays in it.
    m_title = new QLabel(t(this, "请阅读用户协议"), this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_title->setStyleSheet(QStringLiteral("color: #333333; font-size: 17px; font-weight: 600;"));

    // Made without a parent because the scroll area takes ownership in setWidget().
    m_notice = new QLabel(notice);
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Markup in the notice is shown as typed instead of being interpreted.
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setStyleSheet(QStringLiteral("color: #666666; font-size: 13px; background: transparent;"));
    auto* scroll = new QScrollArea(this);
    scroll->setMaximumHeight(kNoticeHeight);
    // The notice may shrink from 245 to 122 pixels, which leaves up to 123 for wrapped titles and
    // links.
    scroll->setMinimumHeight(kNoticeHeight / 2);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(m_notice);

    // The plain pieces are escaped because they are joined with the anchors into one rich text.
    m_links = new QLabel(t(this, "点击查看").toHtmlEscaped() + linkHtml("privacy", "《隐私政策》") +
                             t(this, "与").toHtmlEscaped() + linkHtml("agreement", "《用户协议》"),
                         this);
    m_links->setTextFormat(Qt::RichText);
    m_links->setWordWrap(true);
    m_links->setStyleSheet(QStringLiteral("color: #666666; font-size: 13px;"));
    connect(m_links, &QLabel::linkActivated, this, [this](const QString& which) {
        // Any key other than "privacy" counts as the agreement, so a third link would need its own
        // branch here.
        if (which == QLatin1String("privacy"))
            Q_EMIT privacyTapped();
        else
            Q_EMIT agreementTapped();
    });

    m_refuse = button("拒绝", false, this);
    m_agree = button("同意", true, this);
    // Refusing closes the card and emits no signal.
    connect(m_refuse, &QPushButton::clicked, this, [this] { closeRoute(); });
    connect(m_agree, &QPushButton::clicked, this, [this] {
        // The route is asked to close first, so a receiver of agreed() that opens another page
        // does so after that.
        closeRoute();
        Q_EMIT agreed();
    });

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    // The inner width is 288 - 20 - 20 = 248 pixels, so two buttons of 120 leave 8 between them.
    // Wider buttons or margins would not fit.
    buttons->addWidget(m_refuse);
    buttons->addStretch(1);
    buttons->addWidget(m_agree);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(10);
    column->addWidget(m_title);
    column->addWidget(scroll, 1);
    column->addWidget(m_links);
    column->addStretch(0);
    column->addLayout(buttons);
}

void QVLoginAgreementDialog::closeRoute()
{
    // A card that is not inside a route stays as it is.
    if (Route* route = Route::of(this)) route->close();
}

void QVLoginAgreementDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kAgreementRadius, kAgreementRadius);
    painter.fillPath(card, Qt::white);
}
