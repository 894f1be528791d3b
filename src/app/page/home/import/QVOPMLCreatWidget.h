#pragma once

#include "QVOPMLCreatWidgetState.h"
#include "component/Route.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QVChoiceMenuWidget;
class QVImporterTargetRows;

// The page "导入OPML大纲": a tree of decks with question-and-answer cards from an outline file. `onDone`
// runs once after the page has closed, however it closed; when a run was still going on, once it ended.
class QVOPMLCreatWidget : public QWidget, public RouteAware
{
    Q_OBJECT
public:
    explicit QVOPMLCreatWidget(std::function<void()> onDone, QWidget* parent = nullptr, OpmlImportOptions options = {});

    QVOPMLCreatWidgetState& state() const { return *m_state; }
    QVImporterTargetRows* deckRow() const { return m_deckRow; }
    QWidget* levelRow() const { return m_levelRow; }
    QWidget* fileRow() const { return m_fileRow; }
    QPushButton* startButton() const { return m_start; }

    // The level sheet; the sheet it opened.
    QVChoiceMenuWidget* showNumberPicker();

    void routeClosed(const QVariant& result) override;

private:
    void redraw();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QVOPMLCreatWidgetState* m_state;
    std::function<void()> m_onDone;
    QVImporterTargetRows* m_deckRow = nullptr;
    QWidget* m_levelRow = nullptr;
    QWidget* m_fileRow = nullptr;
    QLabel* m_levelText = nullptr;
    QLabel* m_fileText = nullptr;
    QPushButton* m_start = nullptr;
};
