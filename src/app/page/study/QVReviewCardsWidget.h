#pragma once

#include "CardScreenPage.h"
#include "QVReviewCardsWidgetState.h"

#include "component/Route.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CardRowList;
#include "component/CardView.h"
class DecksService;
class QPushButton;

// The review browser: a pager over the opener's shared row list, one card per page with its own card
// view while the page is on screen, the card actions of the study screen and no answers.
class QVReviewCardsWidget : public CardScreenPage, public RouteAware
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
    QPushButton* showAnswerButton() const { return m_showAnswer; }
    QWidget* pager() const { return m_pager; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild() override;
    void showPage(int index, bool animate);
    QWidget* makePage(int index);

    std::unique_ptr<DecksService> m_decks;
    std::unique_ptr<QVReviewCardsWidgetState> m_state;
    QWidget* m_pager = nullptr;
    QPointer<QWidget> m_page;
    QPointer<CardView> m_cardView;
    QPushButton* m_showAnswer = nullptr;
    QWidget* m_bottomGap = nullptr;
};
