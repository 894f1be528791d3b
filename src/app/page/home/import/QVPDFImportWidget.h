#pragma once

#include "QVPDFImportWidgetState.h"
#include "component/Route.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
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
    QScrollArea* viewer() const { return m_viewer; }
    // The shown page's picture, as the reader drew it (null before it has).
    QImage shownPage() const { return m_shown; }

    // "快速制卡": the confirmation, then the quick make.
    void confirmQuickMake();
    // One page on or back in the viewer.
    void turnPage(int step);

    void routeClosed(const QVariant& result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drawn;
    void redraw();
    void showFile();
    // Draws `page` off the screen's thread, one page at a time: the latest page asked for wins.
    void showPage(int page);
    void pageDrawn(const Drawn& drawn);
    void fitPage();

    QVPDFImportWidgetState* m_state;
    std::function<void()> m_onDone;
    QVImportDeckRow* m_deckRow = nullptr;
    QPushButton* m_quick = nullptr;
    QLabel* m_pageLabel = nullptr;
    QLabel* m_fileLabel = nullptr;
    QLabel* m_perPage = nullptr;
    QScrollArea* m_viewer = nullptr;
    QLabel* m_pageView = nullptr;
    QImage m_shown;
    int m_shownPage = 0;
    int m_pages = 0;
    int m_wantedPage = -1;
    bool m_drawing = false;
    QString m_shownPath;
    QPoint m_pressAt;
    int m_wheelX = 0;
};
