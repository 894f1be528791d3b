#pragma once

#include "QVWordViewWidgetState.h"
#include "component/Route.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QVImporterTargetRows;

// The page "Word文档制卡": the deck row and the batch action over the paragraphs a content page marks.
// It shows no document. `onDone` runs once after the page has closed; when a run was still going on,
// once it has ended.
class QVWordViewWidget : public QWidget, public RouteAware
{
    Q_OBJECT
public:
    explicit QVWordViewWidget(std::function<void()> onDone, QWidget* parent = nullptr, WordViewOptions options = {});

    QVWordViewWidgetState& state() const { return *m_state; }
    QVImporterTargetRows* deckRow() const { return m_deckRow; }
    QPushButton* batchButton() const { return m_batch; }

    void routeClosed(const QVariant& result) override;

private:
    QVWordViewWidgetState* m_state;
    std::function<void()> m_onDone;
    QVImporterTargetRows* m_deckRow = nullptr;
    QPushButton* m_batch = nullptr;
};
