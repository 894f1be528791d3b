/*
 * Builds the page of withdrawal records: a heading in a scrolling column, with the rows below it.
 * The constructor asks the state object to load the records, and its changed() signal leads to
 * redraw(), which discards the old rows and makes one for each record.
 */
#include "QVWithDrawListWidget.h"

#include "ShownText.h"
#include "page/Mine/CreatorAmounts.h"
#include "page/Mine/CreatorRows.h"
#include "page/Mine/QVWithDrawListWidgetState.h"

#include <QLabel>
#include <QVBoxLayout>

QVWithDrawListWidget::QVWithDrawListWidget(QWidget* parent)
    : QWidget(parent), m_state(new QVWithDrawListWidgetState(this))
{
    setObjectName(QStringLiteral("withdrawRecordsPage"));
    QVBoxLayout* column = CreatorRows::scrollingPage(this, t(this, "提现明细"));
    column->addWidget(CreatorRows::label(t(this, "提现明细"),
                                         QStringLiteral("color: #333333; font-size: 16px; font-weight: 600;"), this));
    // The rows get a layout of their own, so redraw() can empty it without touching the heading
    // above or the stretch below.
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(0);
    column->addLayout(m_rows);
    column->addStretch(1);
    // Connected before the load starts, so that no changed() from it can be missed.
    connect(m_state, &QVWithDrawListWidgetState::changed, this, &QVWithDrawListWidget::redraw);
    m_state->getMoneyData();
}

void QVWithDrawListWidget::redraw()
{
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        // takeAt() gives up the item alone; its widget has to be deleted separately, and first,
        // while the item can still name it.
        delete item->widget();
        delete item;
    }
    for (const Json& record : m_state->withdrawRecords()) {
        // A record without a time or a remark shows nothing in its place.
        const QString detail = CreatorAmounts::textOf(record, "created_at", QString()) + QStringLiteral(" ") +
                               m_state->statusText(record) + QStringLiteral(" ") +
                               CreatorAmounts::textOf(record, "remark", QString());
        m_rows->addWidget(CreatorRows::recordRow(
            CreatorAmounts::textOf(record, "type_text", QString()), detail,
            QStringLiteral("-") + CreatorAmounts::textOf(record, "withdraw_amount"), QStringLiteral("#2E9E44"), this));
    }
}
