/*
 * Shows the earnings kept by its state object and opens the withdraw page and the withdrawal
 * records. The constructor builds the fixed widgets once with empty texts, connects changed() to
 * redraw(), and only then starts the two requests. redraw() reads all values from the state again
 * whichever reply came in, so this widget keeps no copy of the data, only the labels and the
 * layout it fills.
 */
#include "QVMineEarningCneterWidget.h"

#include "App.h"
#include "ShownText.h"
#include "component/ImageAssets.h"
#include "page/Mine/CreatorRows.h"
#include "page/Mine/QVMineEarningCneterWidgetState.h"
#include "page/Mine/QVWithDrawCenterWidget.h"
#include "page/Mine/QVWithDrawListWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Wraps a label made by the caller in a captioned white box. Adding it to the column makes the box
// its parent, while the caller keeps the pointer to set the text later.
QWidget* totalBox(const QString& caption, QLabel* amount, QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("earningBox"));
    box->setAttribute(Qt::WA_StyledBackground, true);
    box->setStyleSheet(QStringLiteral("#earningBox { background: white; border-radius: 10px; }"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(14, 12, 14, 12);
    column->addWidget(CreatorRows::label(caption, QStringLiteral("color: #888888; font-size: 13px;"), box));
    column->addWidget(amount);
    return box;
}

} // namespace

QVMineEarningCneterWidget::QVMineEarningCneterWidget(QWidget* parent)
    : QWidget(parent), m_state(new QVMineEarningCneterWidgetState(this))
{
    setObjectName(QStringLiteral("earningsPage"));
    auto* records = new QPushButton(t(this, "提现明细"), this);
    records->setObjectName(QStringLiteral("earningsRecords"));
    records->setFlat(true);
    records->setCursor(Qt::PointingHandCursor);
    records->setStyleSheet(
        QStringLiteral("QPushButton { border: none; color: #333333; font-size: 14px; padding-right: 12px; }"));
    // The rest of the page is added to the column returned here, from the card down to the closing
    // stretch.
    QVBoxLayout* column = CreatorRows::scrollingPage(this, t(this, "收益中心"), records);

    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("earningsCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(QStringLiteral("#earningsCard { background: white; border-radius: 12px; }"));
    auto* cardLine = new QHBoxLayout(card);
    cardLine->setContentsMargins(16, 16, 16, 16);
    auto* cardColumn = new QVBoxLayout;
    cardColumn->addWidget(
        CreatorRows::label(t(this, "可提现金额"), QStringLiteral("color: #888888; font-size: 13px;"), card));
    // Created empty, like the other amounts; redraw() is the one place that sets their text.
    m_withdrawable =
        CreatorRows::label(QString(), QStringLiteral("color: #333333; font-size: 30px; font-weight: 700;"), card);
    m_withdrawable->setObjectName(QStringLiteral("earningsWithdrawable"));
    cardColumn->addWidget(m_withdrawable);
    cardLine->addLayout(cardColumn, 1);
    auto* picture = new QLabel(card);
    picture->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/mine_get_money.png"), {96, 72}));
    picture->setFixedSize(96, 72);
    // The picture is the button's parent, so the button lies on top of the image. No layout
    // manages it, which is why its geometry is set by hand below.
    auto* withdraw = new QPushButton(t(this, "提现"), picture);
    withdraw->setObjectName(QStringLiteral("earningsWithdraw"));
    withdraw->setCursor(Qt::PointingHandCursor);
    withdraw->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 12px; background: #76E00E; "
                                           "color: white; font-size: 12px; font-weight: 600; padding: 0 8px; }"));
    // As wide as its text needs (English is longer than "提现"), centred on the picture.
    withdraw->ensurePolished();
    // The button is polished first because the font and padding of its style sheet count in the
    // size hint only after that. The width is kept between 60 and the picture's 96: a hint of 40
    // gives 60 at x = (96 - 60) / 2 = 18, a hint of 120 gives 96 at x = 0. From y = 44 with a
    // height of 24 it ends at 68, inside the picture's 72.
    const int buttonWidth = qBound(60, withdraw->sizeHint().width(), picture->width());
    withdraw->setGeometry((picture->width() - buttonWidth) / 2, 44, buttonWidth, 24);
    cardLine->addWidget(picture);
    column->addWidget(card);

    const QString amountStyle = QStringLiteral("color: #333333; font-size: 18px; font-weight: 600;");
    m_revenue = CreatorRows::label(QString(), amountStyle, this);
    m_revenue->setObjectName(QStringLiteral("earningsRevenue"));
    m_withdrawn = CreatorRows::label(QString(), amountStyle, this);
    m_withdrawn->setObjectName(QStringLiteral("earningsWithdrawn"));
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(12);
    boxes->addWidget(totalBox(t(this, "累计收入"), m_revenue, this), 1);
    boxes->addWidget(totalBox(t(this, "已提现"), m_withdrawn, this), 1);
    column->addLayout(boxes);

    m_rule = CreatorRows::label(QString(), QStringLiteral("color: #E53935; font-size: 12px;"), this);
    m_rule->setObjectName(QStringLiteral("earningsRule"));
    m_rule->setWordWrap(true);
    column->addWidget(m_rule);
    column->addWidget(CreatorRows::label(t(this, "收入明细"),
                                         QStringLiteral("color: #333333; font-size: 16px; font-weight: 600;"), this));
    // Holds nothing but the record rows, so redraw() can empty it completely; the heading above
    // and the stretch below belong to the outer column.
    m_records = new QVBoxLayout;
    m_records->setSpacing(0);
    column->addLayout(m_records);
    column->addStretch(1);

    connect(records, &QPushButton::clicked, this, [this] { App::app().routerPush(this, new QVWithDrawListWidget); });
    connect(withdraw, &QPushButton::clicked, this, &QVMineEarningCneterWidget::openWithdraw);
    connect(m_state, &QVMineEarningCneterWidgetState::changed, this, &QVMineEarningCneterWidget::redraw);
    // Draws the state's empty data once, so that the amounts are not blank while the requests run.
    redraw();
    // Both at once; each reply redraws what it brought.
    m_state->getEarningData();
    m_state->getEarningList();
}

// The payout list goes over as a shared pointer, so a later reply still reaches the open page. The
// amount is text read at this moment and does not follow later replies.
void QVMineEarningCneterWidget::openWithdraw()
{
    App::app().routerPush(
        this, new QVWithDrawCenterWidget(m_state->payoutAccounts(),
                                         CreatorAmounts::textOf(m_state->revenueData(), "withdraw_amount")));
}

void QVMineEarningCneterWidget::redraw()
{
    const Json& data = m_state->revenueData();
    m_withdrawable->setText(QStringLiteral("¥ ") + CreatorAmounts::textOf(data, "withdraw_amount"));
    m_revenue->setText(QStringLiteral("¥ ") + CreatorAmounts::textOf(data, "total_revenue_amount"));
    m_withdrawn->setText(QStringLiteral("¥ ") + CreatorAmounts::textOf(data, "total_withdrawn_amount"));
    // With an explicit empty fallback, a reply without a rule leaves the line blank.
    m_rule->setText(CreatorAmounts::textOf(data, "withdrawal_rule", QString()));
    // Old rows go first, since either reply leads here and would otherwise append the records a
    // second time. A layout item does not own its widget, so both are deleted; takeAt(0) returns
    // null once the layout is empty, which ends the loop.
    while (QLayoutItem* item = m_records->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The state keeps an array here even when a reply has no list, so the loop then simply adds no
    // row.
    for (const Json& record : m_state->incomeRecords()) {
        m_records->addWidget(CreatorRows::recordRow(
            CreatorAmounts::textOf(record, "title", QString()), CreatorAmounts::textOf(record, "pay_time", QString()),
            QStringLiteral("+") + CreatorAmounts::textOf(record, "total_fee"), QStringLiteral("#E53935"), this));
    }
}
