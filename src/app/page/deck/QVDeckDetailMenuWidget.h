#pragma once

#include "service/DecksModel.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

// The deck page's directory tab until the directory browser arrives: the direct sub-decks of the
// page's deck as rows, each opening its own deck page.
class QVDeckDetailMenuWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVDeckDetailMenuWidget(DecksModel model, QWidget* parent = nullptr);

    // Set by the tab when it starts: stores the model as the tab's and reloads the tab.
    std::function<void(const DecksModel&)> refreshHook;

    const DecksModel& decksModel() const { return m_model; }
    // The names of the rows shown, in order.
    QStringList rowNames() const;
    void openRow(int index);

private:
    void loadData();

    DecksModel m_model;
    QList<Json> m_subDecks;
    QVBoxLayout* m_rows;
};
