/*
 * Builds the wallet page: a balance card, a grid of coin amounts to choose from, a confirm button
 * and the terms. The state object owns the balance and the chosen index; presses on the tiles and
 * on the confirm button only call into it. Its changed signal leads to redraw(), which copies
 * balance and selection back into the widgets. The tile and badge lists run parallel to the
 * state's amounts, so one index means the same entry in all of them.
 */
#include "QVChatgeCenterwidget.h"

#include "App.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "component/ImageAssets.h"
#include "component/NavBackButton.h"
#include "page/Mine/QVChatgeCenterwidgetState.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The green card with the coin picture faintly behind the balance.
class WalletBalanceCard : public QWidget
{
public:
    // The painted background gives the layout no size of its own, so a minimum keeps room for the
    // 120-pixel coin.
    explicit WalletBalanceCard(QWidget* parent) : QWidget(parent) { setMinimumHeight(150); }

protected:
    // Draws below the child labels, since a parent widget paints before its children.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(rect(), 14, 14);
        painter.fillPath(shape, QColor(QStringLiteral("#5CC10A")));
        // Set after the green fill, so only the coin becomes faint.
        painter.setOpacity(0.26);
        const QPixmap coin = ImageAssets::pixmap(QStringLiteral("assets/images/charge_center_icon.png"), {120, 120});
        // Leaves 130 - 120 = 10 pixels between the coin and the right edge and centres it
        // vertically: at a height of 150 it starts at 15.
        painter.drawPixmap(width() - 130, (height() - 120) / 2, coin);
    }
};

// Makes a styled label that lets the mouse through. The tiles depend on this: their texts cover
// part of the button, and a press there must still reach it.
QLabel* walletLabel(const QString& text, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(style);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

QVChatgeCenterwidget::QVChatgeCenterwidget(QWidget* parent)
    : QWidget(parent), m_state(new QVChatgeCenterwidgetState(this))
{
    setObjectName(QStringLiteral("walletPage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#walletPage { background: #F3F6FB; }"
                                 "#walletTiles { background: white; border-radius: 12px; }"));
    // Read once while building, so the prices keep this language for as long as the page lives.
    const QString language = AppState::instance().languageCode;

    auto* card = new WalletBalanceCard(this);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(16, 18, 16, 18);
    cardColumn->addWidget(walletLabel(t(this, "我的Morvane币"), QStringLiteral("color: white; font-size: 15px;"), card),
                          0, Qt::AlignHCenter);
    // Kept as a member because redraw() rewrites its text; the other labels on the card stay as
    // built.
    m_balance =
        walletLabel(m_state->balanceText(), QStringLiteral("color: white; font-size: 34px; font-weight: 700;"), card);
    m_balance->setObjectName(QStringLiteral("walletBalance"));
    cardColumn->addWidget(m_balance, 0, Qt::AlignHCenter);
    cardColumn->addWidget(
        walletLabel(t(this, "Morvane币仅限用于付费内容"), QStringLiteral("color: white; font-size: 12px;"), card), 0,
        Qt::AlignHCenter);

    auto* tiles = new QWidget(this);
    tiles->setObjectName(QStringLiteral("walletTiles"));
    tiles->setAttribute(Qt::WA_StyledBackground, true);
    auto* grid = new QGridLayout(tiles);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setSpacing(10);
    // The index i names the tile, places it in the grid, is what a press reports to the state, and
    // is its position in both lists, so the order of the amounts must not change between these
    // uses.
    for (int i = 0; i < int(QVChatgeCenterwidgetState::kAmounts.size()); ++i) {
        const int amount = QVChatgeCenterwidgetState::kAmounts[size_t(i)];
        auto* tile = new QPushButton(tiles);
        tile->setObjectName(QStringLiteral("coinTile%1").arg(i));
        tile->setCursor(Qt::PointingHandCursor);
        // The button's own size hint ignores the layout inside it, so without a set height the two
        // lines of text could be cut off.
        tile->setFixedHeight(78);
        auto* column = new QVBoxLayout(tile);
        column->setContentsMargins(4, 10, 4, 10);
        // The amount is passed as the number that stands in for %n in the text.
        column->addWidget(walletLabel(tn(this, "%nMorvane币", amount),
                                      QStringLiteral("color: #333333; font-size: 14px; font-weight: 600;"), tile),
                          0, Qt::AlignHCenter);
        auto* price = walletLabel(QVChatgeCenterwidgetState::priceText(amount, language),
                                  QStringLiteral("color: #E53935; font-size: 13px;"), tile);
        price->setObjectName(QStringLiteral("coinPrice%1").arg(i));
        column->addWidget(price, 0, Qt::AlignHCenter);
        // Placed by hand in the top left corner instead of through the tile's layout, so showing
        // or hiding it does not move the texts.
        auto* badge = new QLabel(tile);
        badge->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/chargeitemSlected.png"), {22, 22}));
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        badge->move(1, 1);
        // Three tiles to a row: index 4 lands in row 1, column 1, counted from zero.
        grid->addWidget(tile, i / 3, i % 3);
        // Captures the index by value, since the loop variable is gone when the press comes. The
        // tile's look is not touched here; that is left to redraw().
        connect(tile, &QPushButton::clicked, m_state, [this, i] { m_state->select(i); });
        m_tiles.append(tile);
        m_badges.append(badge);
    }

    auto* confirm = new QPushButton(t(this, "确认支付"), this);
    confirm->setObjectName(QStringLiteral("walletConfirm"));
    confirm->setCursor(Qt::PointingHandCursor);
    confirm->setFixedHeight(46);
    confirm->setStyleSheet(QStringLiteral(
        "QPushButton { border: 1px solid #333333; border-radius: 23px; color: #333333; font-size: 16px; "
        "font-weight: 600; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #D9F7B8, stop:1 #A8EB5E); }"));
    connect(confirm, &QPushButton::clicked, m_state, &QVChatgeCenterwidgetState::confirm);

    auto* notice = new QLabel(t(this, "1.Morvane币可用于直接购买App内虚拟内容（不含实物产品、线下课、会员连续包月）；\n"
                                      "2.iOS系统和其他系统的余额只能在相应系统使用，不能互通使用；\n"
                                      "3.Morvane币为虚拟币，充值后的Morvane币不会过期，但无法退款、提现或转赠他人。"),
                              this);
    notice->setObjectName(QStringLiteral("walletNotice"));
    notice->setWordWrap(true);
    notice->setStyleSheet(QStringLiteral("color: #888888; font-size: 12px; line-height: 150%;"));

    // Has no parent yet; the scroll area takes ownership when it is set as its widget.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("walletBody"));
    body->setStyleSheet(QStringLiteral("#walletBody { background: #F3F6FB; }"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 24);
    column->setSpacing(14);
    column->addWidget(card);
    column->addWidget(
        walletLabel(t(this, "充值"), QStringLiteral("color: #333333; font-size: 17px; font-weight: 600;"), body));
    column->addWidget(tiles);
    column->addWidget(confirm);
    column->addWidget(notice);
    // Absorbs spare height, so the cards and the button are not stretched apart in a tall window.
    column->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);

    QHBoxLayout* bar = NavBackButton::titledBar(this, t(this, "充值中心"));
    // Shown as the wallet has always shown it; there is nothing to restore on this desktop.
    auto* restore = new QLabel(t(this, "恢复购买"), this);
    restore->setObjectName(QStringLiteral("walletRestore"));
    restore->setStyleSheet(QStringLiteral("color: #333333; font-size: 14px; padding-right: 12px;"));
    // Added after everything titledBar() placed in the bar, so it comes last in the row.
    bar->addWidget(restore);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(bar);
    page->addWidget(scroll, 1);

    // Connected before the load below starts, so a change signalled during that call already
    // reaches the page.
    connect(m_state, &QVChatgeCenterwidgetState::changed, this, &QVChatgeCenterwidget::redraw);
    // The tiles have no style yet and every badge would still show, so the first drawing cannot
    // wait for a signal.
    redraw();
    m_state->getChargetItemList();
}

// Brings the balance and all tiles in line with the state. Each tile is styled again, not just the
// new choice, which is how the earlier choice loses its green border and badge.
void QVChatgeCenterwidget::redraw()
{
    m_balance->setText(m_state->balanceText());
    for (int i = 0; i < m_tiles.size(); ++i) {
        // An index that matches no tile leaves all of them plain.
        const bool chosen = i == m_state->selectedIndex();
        m_tiles[i]->setStyleSheet(
            chosen
                ? QStringLiteral("QPushButton { border: 2px solid #5CC10A; border-radius: 10px; background: "
                                 "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E4F8CF, stop:1 white); }")
                : QStringLiteral("QPushButton { border: 1px solid #555555; border-radius: 10px; background: white; }"));
        m_badges[i]->setVisible(chosen);
    }
}
