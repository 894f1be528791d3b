#include "QVDeckDetailMenuWidget.h"

#include "App.h"
#include "QVDeckDetailWidget.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVDeckDetailMenuWidget::QVDeckDetailMenuWidget(DecksModel model, QWidget* parent)
    : QWidget(parent), m_model(std::move(model)), m_rows(new QVBoxLayout)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->addLayout(m_rows);
    column->addStretch(1);
    m_rows->setSpacing(0);
    refreshHook = [this](const DecksModel& fresh) {
        m_model = fresh;
        loadData();
    };
    loadData();
}

void QVDeckDetailMenuWidget::loadData()
{
    m_subDecks.clear();
    if (ColRowOwner* owner = App::app().colRowOwner()) {
        DecksService decks(*owner);
        if (decks.ensureColRow().ok()) {
            for (qint64 id : decks.getStepChildrenId(DeckEntries::idOf(m_model.deckMap)).valueOr({})) {
                const auto entry = decks.reDeckMap(id);
                if (entry.ok() && *entry) m_subDecks.append(**entry);
            }
        }
    }
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < m_subDecks.size(); ++i) {
        auto* row = new QPushButton(DeckEntries::nameOf(m_subDecks[i]).section(QStringLiteral("::"), -1), this);
        row->setCursor(Qt::PointingHandCursor);
        row->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; border-bottom: 1px solid "
                                          "#EEEEEE; padding: 14px 4px; font-size: 16px; color: #333333; }"));
        connect(row, &QPushButton::clicked, this, [this, i] { openRow(i); });
        m_rows->addWidget(row);
    }
}

QStringList QVDeckDetailMenuWidget::rowNames() const
{
    QStringList names;
    for (const Json& deck : m_subDecks)
        names.append(DeckEntries::nameOf(deck).section(QStringLiteral("::"), -1));
    return names;
}

void QVDeckDetailMenuWidget::openRow(int index)
{
    if (index < 0 || index >= m_subDecks.size()) return;
    App::app().routerPush(this, new QVDeckDetailWidget(m_subDecks[index], [this] { loadData(); }));
}
