#pragma once

#include "QVDataRelogWidgetState.h"

#include <QWidget>

#include <memory>

class QVDataPopoverDeckWidget;
class QVDataPopoverTimerWidget;
class QAbstractButton;
class StatsPageView;

// The statistics tab, third tab of the shell: the deck and period choosers, the strip of the six page
// titles and the pages, swiped sideways by a horizontal drag or wheel turn. Its deck choice lives in
// App::selectShowDataDeckMap(), its period in App::dataPeriodType().
class QVDataRelogWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTitleWidth = 82;
    static constexpr int kTitleHeight = 28;
    static constexpr int kMoveMs = 300;

    // Over the application's collection.
    explicit QVDataRelogWidget(QWidget* parent = nullptr);
    // Over `requests` (not owned; null: no figures) and the decks of `owner`, for tests.
    QVDataRelogWidget(StatisticsRequests* requests, ColRowOwner* owner, Preferences* preferences,
                      QWidget* parent = nullptr);
    ~QVDataRelogWidget() override;

    QVDataRelogWidgetState& state() const { return *m_state; }
    QVDataPopoverDeckWidget* deckChooser() const { return m_deckChooser; }
    QVDataPopoverTimerWidget* periodChooser() const { return m_periodChooser; }
    QAbstractButton* titleButton(int index) const { return m_titles.value(index); }
    // What a tap on title `index` does: the strip marks it at once and the view moves there.
    void showPage(int index);
    // The view of a page that exists now, else null.
    QWidget* pageWidget(int index) const;
    // Whether a move between pages is under way.
    bool isMoving() const;

private:
    void build();
    void redrawHeader();
    void redrawTitles();
    QWidget* makePage(int index);

    std::unique_ptr<StatisticsRequests> m_ownRequests;
    QVDataRelogWidgetState* m_state = nullptr;
    QVDataPopoverDeckWidget* m_deckChooser = nullptr;
    QVDataPopoverTimerWidget* m_periodChooser = nullptr;
    QList<QAbstractButton*> m_titles;
    StatsPageView* m_view = nullptr;
};
