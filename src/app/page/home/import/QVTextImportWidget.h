#pragma once

#include "QVTextImportWidgetState.h"
#include "SeparatorBox.h"
#include "component/Route.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QVImporterTargetRows;

// The page "文本制卡": cards from typed, pasted or loaded text, cut at the two separators. `onDone` runs
// once after the page has closed, however it closed; when a run was still going on, once it has ended.
class QVTextImportWidget : public QWidget, public RouteAware
{
    Q_OBJECT
public:
    explicit QVTextImportWidget(std::function<void()> onDone, QWidget* parent = nullptr,
                                TextImportOptions options = {});
    ~QVTextImportWidget() override;

    QVTextImportWidgetState& state() const { return *m_state; }
    QVImporterTargetRows* targetRows() const { return m_rows; }
    QPushButton* startButton() const { return m_start; }
    QPushButton* loadButton() const { return m_load; }
    SeparatorBox* fieldSeparatorBox() const { return m_fieldSeparator; }
    SeparatorBox* cardSeparatorBox() const { return m_cardSeparator; }
    QPlainTextEdit* textArea() const { return m_text; }
    // The load's progress and its "取消", shown while a file loads.
    QProgressBar* loadProgressBar() const { return m_loadBar; }
    QPushButton* cancelLoadButton() const { return m_cancelLoad; }

    void routeClosed(const QVariant& result) override;

private:
    QWidget* loadRow(QWidget* parent);
    void redraw();
    void showContent();

    QVTextImportWidgetState* m_state;
    std::function<void()> m_onDone;
    QVImporterTargetRows* m_rows = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_load = nullptr;
    SeparatorBox* m_fieldSeparator = nullptr;
    SeparatorBox* m_cardSeparator = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QWidget* m_loadRow = nullptr;
    QProgressBar* m_loadBar = nullptr;
    QPushButton* m_cancelLoad = nullptr;
};
