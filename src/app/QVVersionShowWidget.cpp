/*
 * Builds the dialog in two layers: two pictures placed by hand at the top corners, and above them
 * a layout column with the heading, badge, notes and button. The button simply pops the current
 * route through App.
 */
#include "QVVersionShowWidget.h"

#include "App.h"
#include "ShownText.h"
#include "component/ImageAssets.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVVersionShowWidget::QVVersionShowWidget(std::optional<QString> message, QWidget* parent)
    : GradientCard(QColor(0x9D, 0xFF, 0x4A), parent),
      m_message(new QLabel(message.value_or(t(this, "1.修复重要Bug")), this)),
      m_update(new QPushButton(t(this, "立即更新"), this))
{
    auto* badgeArt = new QLabel(this);
    badgeArt->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/app_version_nw.png")));
    badgeArt->adjustSize();
    badgeArt->move(6, 12);
    auto* cardArt = new QLabel(this);
    cardArt->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/app_new_version_card.png")));
    cardArt->adjustSize();
    // adjustSize has to come first, since the position uses the picture's own width: a card 300
    // wide with art 120 wide puts it at 180. It is set once and does not follow a later resize.
    cardArt->move(width() - cardArt->width(), 6);

    auto* tips = new QLabel(this);
    tips->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/app_nwversion_tips.png")));
    auto* badge = new QLabel(QStringLiteral("2.0.1"), this);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(70, 24);
    badge->setStyleSheet(QStringLiteral("background: #FFCD4D; border: 1px solid #333333; border-radius: 12px;"
                                        " color: #333333; font-size: 18px;"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_message->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px;"));
    // Five lines at most; longer notes are cut.
    m_message->setMaximumHeight(5 * m_message->fontMetrics().lineSpacing() + 8);
    m_update->setStyleSheet(outlinedButtonStyle());
    m_update->setCursor(Qt::PointingHandCursor);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 52, 12, 16);
    column->setSpacing(0);
    column->addWidget(tips, 0, Qt::AlignLeft);
    column->addSpacing(12);
    column->addWidget(badge, 0, Qt::AlignLeft);
    column->addSpacing(6);
    column->addWidget(m_message, 1);
    column->addSpacing(24);
    column->addWidget(m_update);
    // The message and button were created in the initialiser list, before the pictures, and later
    // siblings are stacked on top. Without lowering them the pictures could cover both.
    badgeArt->lower();
    cardArt->lower();

    connect(m_update, &QPushButton::clicked, this, [] { App::app().pop(); });
}

QString QVVersionShowWidget::messageText() const
{
    return m_message->text();
}
