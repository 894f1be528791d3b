#include "QVTagCardsWidget.h"

#include "App.h"
#include "common/StringUtil.h"
#include "page/study/ReviewBrowserLauncher.h"
#include "service/DbService.h"
#include "study/CardRowList.h"

#include <QHash>
#include <QListWidget>
#include <QVBoxLayout>

QVTagCardsWidget::QVTagCardsWidget(const RowList& rows, QWidget* parent)
    : QVPlaceholderPage(QStringLiteral("同标签卡片"), parent), m_rows(new CardRowList(rows, this)),
      m_list(new QListWidget(this))
{
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setStyleSheet(QStringLiteral("QListWidget::item { padding: 10px 4px; border-bottom: 1px solid #EEEEEE; }"));
    body()->addWidget(m_list);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { openAt(m_list->row(item)); });
    // The browser removes deleted cards from the shared rows.
    connect(m_rows, &CardRowList::rowRemoved, this, &QVTagCardsWidget::fill);
    connect(m_rows, &CardRowList::reset, this, &QVTagCardsWidget::fill);
    fill();
}

void QVTagCardsWidget::fill()
{
    // One read of the notes' first fields; the ids are integers.
    QStringList ids;
    for (const Row& row : m_rows->rows())
        ids.append(QString::number(row.value(QStringLiteral("nid")).toLongLong()));
    QHash<qint64, QString> firstFields;
    if (DbService* db = App::exists() ? App::app().db() : nullptr; db && !ids.isEmpty()) {
        const auto notes =
            db->rawQuery(QStringLiteral("SELECT id, sfld FROM notes WHERE id IN (%1)").arg(ids.join(u',')));
        for (const Row& note : notes.valueOr(RowList()))
            firstFields.insert(note.value(QStringLiteral("id")).toLongLong(),
                               note.value(QStringLiteral("sfld")).toString());
    }
    m_list->clear();
    for (const Row& row : m_rows->rows()) {
        const QString text =
            StringUtil::removeHtmlTags(firstFields.value(row.value(QStringLiteral("nid")).toLongLong()));
        m_list->addItem(text.simplified().isEmpty() ? QString::number(row.value(QStringLiteral("id")).toLongLong())
                                                    : text.simplified());
    }
}

void QVTagCardsWidget::openAt(int index)
{
    if (index < 0 || index >= m_rows->size()) return;
    openReviewBrowser(this, *m_rows, index);
}
