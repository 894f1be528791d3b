#pragma once

#include "common/Json.h"

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVResourceWidgetState;
class ResourceListView;

// The store, second tab of the shell: a title search, the stage tabs, the label chips of the chosen
// stage and the paged list of published decks. A row opens its detail page; the list icon beside the
// search opens the user's orders.
class QVResourceWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVResourceWidget(QWidget* parent = nullptr);

    QVResourceWidgetState* state() const { return m_state; }
    QLineEdit* searchField() const { return m_search; }
    QPushButton* orderListButton() const { return m_orders; }
    const QList<QPushButton*>& stageTabs() const { return m_stageTabs; }
    const QList<QPushButton*>& labelChips() const { return m_labelChips; }
    ResourceListView* list() const { return m_list; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void redraw();
    void redrawStages();
    void redrawLabels();

    QVResourceWidgetState* m_state;
    QLineEdit* m_search = nullptr;
    QPushButton* m_orders = nullptr;
    QHBoxLayout* m_stageRow = nullptr;
    QHBoxLayout* m_labelRow = nullptr;
    QList<QPushButton*> m_stageTabs;
    QList<QPushButton*> m_labelChips;
    ResourceListView* m_list = nullptr;
    // What the rows were built from: a tap only restyles them, a new reply rebuilds them.
    Json m_shownStages = Json::array();
    Json m_shownLabels = Json::array();
};
