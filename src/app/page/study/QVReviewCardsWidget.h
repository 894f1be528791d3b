#pragma once

#include "QVReviewCardsWidgetState.h"

#include "component/Route.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CardRowList;
class CardScreenFullScreenBar;
class CardScreenInput;
class CardScreenToolbar;
class CardScreenTopBar;
#include "component/CardView.h"
class DecksService;
class QPushButton;
class QVPlayAudioSectionWidget;

// The review browser: a pager over the opener's shared row list, one card per page with its own card
// view while the page is on screen, the card actions of the study screen and no answers.
class QVReviewCardsWidget : public QWidget, public RouteAware
{
    Q_OBJECT
public:
    QVReviewCardsWidget(std::function<void()> onBack, CardRowList& cards, int startIndex = 0,
                        QWidget* parent = nullptr);
    ~QVReviewCardsWidget() override;

    // Closing the page, however it happens, ends the screen at once.
    void routeClosed(const QVariant& result) override;

    QVReviewCardsWidgetState& state() { return *m_state; }
    // The card view of the page on screen (nullptr without a card).
    CardView* cardView() const { return m_cardView; }
    CardScreenTopBar* topBar() const { return m_topBar; }
    CardScreenToolbar* toolbar() const { return m_toolbar; }
    QPushButton* showAnswerButton() const { return m_showAnswer; }
    QWidget* pager() const { return m_pager; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void showPage(int index, bool animate);
    QWidget* makePage(int index);
    void openMoreSheet();

    std::unique_ptr<DecksService> m_decks;
    std::unique_ptr<QVReviewCardsWidgetState> m_state;
    CardScreenTopBar* m_topBar = nullptr;
    CardScreenFullScreenBar* m_fullScreenBar = nullptr;
    QVPlayAudioSectionWidget* m_mediaBar = nullptr;
    QWidget* m_pager = nullptr;
    QPointer<QWidget> m_page;
    QPointer<CardView> m_cardView;
    QPushButton* m_showAnswer = nullptr;
    QWidget* m_bottomGap = nullptr;
    CardScreenToolbar* m_toolbar = nullptr;
    CardScreenInput* m_input = nullptr;
};
