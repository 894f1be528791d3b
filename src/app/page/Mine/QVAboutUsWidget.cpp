/*
 * Builds the About page once, in the constructor: the logo, name and version above a white card
 * that holds an update row and a contact row. The texts are read while building and nothing here
 * refreshes them later. A press on the update row goes straight to the state object, which sends
 * the request and shows the outcome, so the widget itself handles no reply.
 */
#include "QVAboutUsWidget.h"

#include "App.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "component/ImageAssets.h"
#include "component/NavBackButton.h"
#include "page/Mine/QVAboutUsWidgetState.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVAboutUsWidget::QVAboutUsWidget(QWidget* parent) : QWidget(parent), m_state(new QVAboutUsWidgetState(this))
{
    setObjectName(QStringLiteral("aboutPage"));
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the page colour would be missing.
    setAttribute(Qt::WA_StyledBackground, true);
    // The id selectors keep each background on its own widget; a rule without one would pass on to
    // the children as well.
    setStyleSheet(QStringLiteral("#aboutPage { background: #F3F6FB; }"
                                 "#aboutCard { background: white; border-radius: 12px; }"));

    auto* logo = new QLabel(this);
    logo->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/luanch_logo.png"), {116, 116}));
    logo->setFixedSize(116, 116);
    auto* name = new QLabel(QStringLiteral("Morvane"), this);
    name->setStyleSheet(QStringLiteral("color: #333333; font-size: 22px; font-weight: 600;"));
    auto* version = new QLabel(AppState::instance().appVersion, this);
    version->setObjectName(QStringLiteral("aboutVersion"));
    version->setStyleSheet(QStringLiteral("color: #888888; font-size: 14px;"));

    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("aboutCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    auto* rows = new QVBoxLayout(card);
    rows->setContentsMargins(0, 4, 0, 4);
    rows->setSpacing(0);
    m_check = new QPushButton(card);
    m_check->setObjectName(QStringLiteral("checkUpdate"));
    m_check->setFlat(true);
    m_check->setCursor(Qt::PointingHandCursor);
    // A QPushButton takes its size from its own text and icon, not from a layout placed inside it,
    // so the row's height has to be set.
    m_check->setFixedHeight(54);
    m_check->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"
                                          "QPushButton:pressed { background: #EEF1F6; }"));
    auto* checkLine = new QHBoxLayout(m_check);
    checkLine->setContentsMargins(16, 0, 16, 0);
    auto* checkText = new QLabel(t(this, "检查更新"), m_check);
    checkText->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px;"));
    // The label lies over the button, so it lets the mouse through and a press on the text counts
    // as a press on the row.
    checkText->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The stretch gives the text all spare width, which pushes the arrow to the right edge.
    checkLine->addWidget(checkText, 1);
    auto* arrow = new QLabel(m_check);
    arrow->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/mine_right_arrow.png"), {14, 14}));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    checkLine->addWidget(arrow);
    rows->addWidget(m_check);
    auto* contact = new QWidget(card);
    contact->setFixedHeight(54);
    auto* contactLine = new QHBoxLayout(contact);
    contactLine->setContentsMargins(16, 0, 16, 0);
    auto* contactText = new QLabel(t(this, "联系我们"), contact);
    contactText->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px;"));
    contactLine->addWidget(contactText, 1);
    auto* email = new QLabel(QVAboutUsWidgetState::contactEmail(), contact);
    email->setObjectName(QStringLiteral("aboutEmail"));
    email->setStyleSheet(QStringLiteral("color: #888888; font-size: 14px;"));
    email->setTextInteractionFlags(Qt::TextSelectableByMouse);
    contactLine->addWidget(email);
    rows->addWidget(contact);
    // Without an address the row would only name a way of reaching the maker that is not there.
    contact->setObjectName(QStringLiteral("aboutContact"));
    // A hidden row takes no room in the layout: the card then needs 4 + 54 + 4 = 62 pixels instead
    // of 116.
    contact->setVisible(!email->text().isEmpty());

    // Created without a parent; adding it to the page's layout below hands over its ownership.
    auto* column = new QVBoxLayout;
    column->setContentsMargins(16, 32, 16, 16);
    column->setSpacing(10);
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addWidget(name, 0, Qt::AlignHCenter);
    column->addWidget(version, 0, Qt::AlignHCenter);
    column->addSpacing(24);
    column->addWidget(card);
    // Takes the height left over, so the content stays at the top when the window grows.
    column->addStretch(1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addLayout(NavBackButton::titledBar(this, t(this, "关于我们")));
    page->addLayout(column, 1);

    connect(m_check, &QPushButton::clicked, m_state, &QVAboutUsWidgetState::checkUpdate);
}
