#pragma once

#include "QVPDFImportWidgetState.h"
#include "component/Route.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;
class QVImportDeckRow;

// The page "PDF制卡": a PDF file shown page by page; "快速制卡" makes a picture card of every page,
// "逐页制作" crops the shown page for the cover editor. `onDone` runs once after the page has closed;
// when a quick make was still going on, once it has ended.
class QVPDFImportWidget : public QWidget, public RouteAware
{
    Q_OBJECT
public:
    explicit QVPDFImportWidget(std::function<void()> onDone, QWidget* parent = nullptr);

    QVPDFImportWidgetState& state() const { return *m_state; }
    QVImportDeckRow* deckRow() const { return m_deckRow; }
    QPushButton* quickButton() const { return m_quick; }
    QLabel* pageLabel() const { return m_pageLabel; }
    QLabel* fileLabel() const { return m_fileLabel; }
    QLabel* perPageLabel() const { return m_perPage; }
    QPdfView* viewer() const { return m_viewer; }

    // "快速制卡": the confirmation, then the quick make.
    void confirmQuickMake();
    // One page on or back in the viewer.
    void turnPage(int step);

    void routeClosed(const QVariant& result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void redraw();
    void showFile();

    QVPDFImportWidgetState* m_state;
    std::function<void()> m_onDone;
    QVImportDeckRow* m_deckRow = nullptr;
    QPushButton* m_quick = nullptr;
    QLabel* m_pageLabel = nullptr;
    QLabel* m_fileLabel = nullptr;
    QLabel* m_perPage = nullptr;
    QPdfView* m_viewer = nullptr;
    QPdfDocument* m_document = nullptr;
    QString m_shownPath;
    QPoint m_pressAt;
    int m_wheelX = 0;
};
