/*
 * Puts one white card with two tappable rows on a scrolling page: the first row pushes a newly
 * made earnings page, the second answers with a toast and opens nothing. All wiring happens in the
 * constructor, and no state is kept between taps.
 */
#include "QVMineSalesDataWidget.h"

#include "App.h"
#include "ShownText.h"
#include "page/Mine/CreatorRows.h"
#include "page/Mine/QVMineEarningCneterWidget.h"

#include <QPushButton>
#include <QVBoxLayout>

QVMineSalesDataWidget::QVMineSalesDataWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("salesMenu"));
    QVBoxLayout* column = CreatorRows::scrollingPage(this, t(this, "销售数据"));
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("salesCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    // The id selector keeps the white and the 12-pixel corners to the card itself; a bare
    // declaration would also reach the rows inside it.
    card->setStyleSheet(QStringLiteral("#salesCard { background: white; border-radius: 12px; }"));
    auto* rows = new QVBoxLayout(card);
    rows->setContentsMargins(0, 4, 0, 4);
    rows->setSpacing(0);
    QPushButton* earnings = CreatorRows::menuRow(t(this, "收益中心"), QStringLiteral("salesEarnings"), card);
    QPushButton* reviews = CreatorRows::menuRow(t(this, "用户评价"), QStringLiteral("salesReviews"), card);
    rows->addWidget(earnings);
    rows->addWidget(reviews);
    column->addWidget(card);
    column->addStretch(1);
    connect(earnings, &QPushButton::clicked, this,
            [this] { App::app().routerPush(this, new QVMineEarningCneterWidget); });
    connect(reviews, &QPushButton::clicked, this, [this] { App::app().toast(t(this, "暂无评价")); });
}
