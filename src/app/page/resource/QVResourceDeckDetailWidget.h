/*
 * Declares a page that holds widgets only: the deck's data, the chosen tab and the download live
 * in the state object, which is a child of the page and ends with it. The one exception is a copy
 * of the details last drawn.
 */
#pragma once

#include "common/Json.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QVResourceDeckDetailWidgetState;
class ResourceIntroView;
class Route;

// A store deck's detail page: header, figures, the introduction, catalogue and preview tabs, the
// favourite star and the bottom button that downloads the deck and imports it into the collection.
class QVResourceDeckDetailWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVResourceDeckDetailWidget(int resourceId, QWidget* parent = nullptr);

    QVResourceDeckDetailWidgetState* state() const { return m_state; }
    QPushButton* collectButton() const { return m_collect; }
    QPushButton* bottomButton() const { return m_bottom; }
    QPushButton* authorButton() const { return m_author; }
    // An index outside the tab list gives a null pointer, not an error.
    QPushButton* tabButton(int index) const { return m_tabs.value(index); }
    ResourceIntroView* introView() const { return m_intro; }
    const QList<QWidget*>& menuRows() const { return m_menuRows; }
    QWidget* content() const { return m_content; }
    Route* importRoute() const { return m_importRoute; }

    void openPreview();
    void openImage(const QString& source);

private:
    QWidget* buildHeader();
    QWidget* buildPanel();
    void redraw();
    void redrawInfo();
    void redrawMenu();
    void openImport(const QString& packagePath);

    QVResourceDeckDetailWidgetState* m_state;
    QPushButton* m_collect = nullptr;
    QWidget* m_content = nullptr;
    QWidget* m_coverHolder = nullptr;
    QLabel* m_title = nullptr;
    QPushButton* m_author = nullptr;
    QLabel* m_editTime = nullptr;
    QLabel* m_label = nullptr;
    QWidget* m_stars = nullptr;
    QLabel* m_scoreText = nullptr;
    // Value labels only, in the order learners, cards, file size.
    QList<QLabel*> m_figures;
    QList<QPushButton*> m_tabs;
    QStackedWidget* m_pages = nullptr;
    ResourceIntroView* m_intro = nullptr;
    QVBoxLayout* m_menuColumn = nullptr;
    QList<QWidget*> m_menuRows;
    QPushButton* m_bottom = nullptr;
    // Compared with the state's details on each redraw to tell whether the header and figures need
    // rewriting.
    Json m_shownInfo;
    // Becomes null by itself if the route is destroyed elsewhere, so it can be tested before
    // closing.
    QPointer<Route> m_importRoute;
};
