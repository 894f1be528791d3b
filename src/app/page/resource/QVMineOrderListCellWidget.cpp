/*
 * Builds one list row from an order's JSON, with the cover on the left and three lines of text
 * beside it. Everything is read once in the constructor and the order is not kept, so changed data
 * needs a new cell.
 */
#include "QVMineOrderListCellWidget.h"

#include "ResourceCover.h"
#include "ShownText.h"
#include "store/ResourceSummary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QVMineOrderListCellWidget::QVMineOrderListCellWidget(const Json& order, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("orderCell"));
    // Without this attribute a QWidget subclass does not paint its style sheet background; the
    // #orderCell selector keeps the white box off the child labels.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#orderCell { background: white; border-radius: 10px; }"));
    // An order that is no object, or lacks the key, gives a null Json; value() would throw on a
    // non-object.
    const auto field = [&order](const char* key) { return order.is_object() ? order.value(key, Json()) : Json(); };
    m_cover = new ResourceCover(field("cover_img"), this);
    auto* title = new QLabel(ResourceSummary::text(field("title")), this);
    title->setObjectName(QStringLiteral("orderTitle"));
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px; font-weight: 500;"));
    auto* paidAt = new QLabel(t(this, "支付时间：") + ResourceSummary::text(field("pay_time")), this);
    paidAt->setObjectName(QStringLiteral("orderPaidAt"));
    paidAt->setStyleSheet(QStringLiteral("color: #999999; font-size: 13px;"));
    auto* amount = new QLabel(t(this, "支付金额¥：") + ResourceSummary::text(field("total_fee")), this);
    amount->setObjectName(QStringLiteral("orderAmount"));
    amount->setStyleSheet(QStringLiteral("color: #FF3B30; font-size: 13px;"));
    auto* lines = new QVBoxLayout;
    lines->addWidget(title);
    lines->addWidget(paidAt);
    lines->addWidget(amount);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(12);
    row->addWidget(m_cover);
    row->addLayout(lines, 1);
}
