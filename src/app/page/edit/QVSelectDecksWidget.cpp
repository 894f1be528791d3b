#include "QVSelectDecksWidget.h"

#include "App.h"
#include "PickerPage.h"

#include <QListWidget>

QVSelectDecksWidget::QVSelectDecksWidget(QList<Json> deckList, qint64 selectedDeckId, std::optional<Json> parentDeck,
                                         std::function<void(const Json&)> onSelect, QWidget* parent)
    : QWidget(parent), m_decks(std::move(deckList)), m_parentDeck(std::move(parentDeck)),
      m_onSelect(std::move(onSelect))
{
    m_list = PickerPage::build(this, App::changeLangeString(this, QStringLiteral("选择记忆库")));
    for (qsizetype i = 0; i < m_decks.size(); ++i) {
        const Json& deck = m_decks[i];
        auto* item = new QListWidgetItem(QString::fromStdString(deck.value("name", std::string())), m_list);
        item->setData(Qt::UserRole, int(i));
        const Json id = deck.value("id", Json());
        if (id.is_number_integer() && id.get<qint64>() == selectedDeckId) m_list->setCurrentRow(int(i));
    }
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const Json deck = m_decks.value(item->data(Qt::UserRole).toInt());
        auto onSelect = m_onSelect;
        PickerPage::close(this);
        if (onSelect) onSelect(deck);
    });
}
