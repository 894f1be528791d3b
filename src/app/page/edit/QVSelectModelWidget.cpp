#include "QVSelectModelWidget.h"

#include "App.h"
#include "PickerPage.h"
#include "service/ColRowOwner.h"

#include <QListWidget>

QVSelectModelWidget::QVSelectModelWidget(qint64 selectedModelId, std::function<void(const Json&)> onSelect,
                                         QWidget* parent)
    : QWidget(parent), m_onSelect(std::move(onSelect))
{
    m_list = PickerPage::build(this, App::changeLangeString(this, QStringLiteral("选择模板")));
    if (ColRowOwner* owner = App::app().colRowOwner()) {
        if (auto models = owner->cachedDocument(QStringLiteral("models")); models && (*models)->is_object())
            m_models = **models;
    }
    int row = 0;
    for (const auto& [key, model] : m_models.items()) {
        const QString name = QString::fromStdString(model.value("name", std::string()));
        auto* item = new QListWidgetItem(name, m_list);
        item->setData(Qt::UserRole, QString::fromStdString(key));
        if (QString::fromStdString(key).toLongLong() == selectedModelId) m_list->setCurrentRow(row);
        ++row;
    }
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const std::string key = item->data(Qt::UserRole).toString().toStdString();
        const Json model = m_models.contains(key) ? m_models[key] : Json();
        auto onSelect = m_onSelect;
        if (onSelect && model.is_object()) onSelect(model);
        PickerPage::close(this);
    });
}
