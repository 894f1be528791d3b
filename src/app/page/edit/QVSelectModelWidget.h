#pragma once

#include "common/Json.h"

#include <QWidget>

#include <functional>

class QListWidget;

// The note type picker page "选择模板": the collection's note types in stored order, the given one
// marked; a tap calls onSelect with the note type's entry and closes the page. (A plain list for now.)
class QVSelectModelWidget : public QWidget
{
    Q_OBJECT
public:
    QVSelectModelWidget(qint64 selectedModelId, std::function<void(const Json&)> onSelect, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }

private:
    std::function<void(const Json&)> m_onSelect;
    QListWidget* m_list;
    Json m_models;
};
