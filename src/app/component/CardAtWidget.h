#pragma once

#include "CardScreenOpeners.h"
#include "common/Row.h"

#include <QList>
#include <QWidget>

class CardAtWidgetState;
class CardView;
class QGridLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVLottieWidget;

// The linked-cards sheet: tab "链接" pages through the cards the shown note links to, in full card
// views that flip and read aloud; tab "被链接" is a grid of the cards whose notes link here, and a tap
// opens the review browser over them. `screens` are the card view host's openers, handed on to the
// sheet's own card views.
class CardAtWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char* kSpeakerAnimation = ":/assets/animation/yinpin2.json";

    CardAtWidget(const QStringList& allId, const RowList& backLinkCards, int startIndex, CardScreenOpeners screens = {},
                 QWidget* parent = nullptr);

    CardAtWidgetState* state() const { return m_state; }
    QPushButton* tabButton(int tab) const { return m_tabs[tab]; }
    QPushButton* showAnswerButton() const { return m_showAnswer; }
    QLabel* counter() const { return m_counter; }
    QVLottieWidget* speaker() const { return m_speaker; }
    // The review browser over the linking cards at `index`.
    void openBackLink(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildLinksTab();
    static QLabel* emptyText(const QString& text, QWidget* parent);
    QWidget* buildBackLinksTab();
    void showPage(int page);
    void redraw();
    void fillGrid();

    CardAtWidgetState* m_state;
    CardScreenOpeners m_screens;
    QPushButton* m_tabs[2] = {};
    QStackedWidget* m_body = nullptr;
    QStackedWidget* m_pager = nullptr;
    QList<CardView*> m_views;
    QPushButton* m_readButton = nullptr;
    QVLottieWidget* m_speaker = nullptr;
    QPushButton* m_showAnswer = nullptr;
    // What each tab says when it has no cards.
    QLabel* m_noLinks = nullptr;
    QLabel* m_noBackLinks = nullptr;
    QWidget* m_backLinksScroll = nullptr;
    QLabel* m_counter = nullptr;
    QWidget* m_pageBar = nullptr;
    QGridLayout* m_grid = nullptr;
    int m_gridWidth = -1;
};
