#pragma once

#include "CardScreenState.h"
#include "study/CardRowList.h"
#include "study/ReviewBrowserSession.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

// The review browser's data and operations: the session over the opener's shared row list, a card view
// controller for each page near the one shown (the pager attaches views to them as pages come into
// view), and every input routed onto the browser's action table. No widget code.
class QVReviewCardsWidgetState : public CardScreenState
{
    Q_OBJECT
public:
    static constexpr int kReadTextDelayMs = 1000;
    // Controllers are kept for the pages this close to the one shown; the rest go, so a list of any
    // length reads only the rows around the card in view.
    static constexpr int kNearPages = 1;

    QVReviewCardsWidgetState(CardRowList& cards, int startIndex, Services services, std::function<void()> onBack = {},
                             QObject* parent = nullptr);
    ~QVReviewCardsWidgetState() override;

    // Takes the gamepad slot and loads the card at the start index.
    void open();
    // Leaving the page, however it happens (also after the last delete): runs the on-back callback once.
    void close();

    ReviewBrowserSession& session() { return *m_session; }
    const ReviewBrowserSession& session() const { return *m_session; }
    int currentIndex() const { return m_session->currentIndex(); }
    int count() const;
    // The controller of row `index`, in list order, made when first asked for; nullptr outside the list.
    CardViewController* controllerAt(int index);
    // How many controllers exist now.
    int controllerCount() const { return int(m_controllers.size()); }

    Row viewedCard() const override { return m_session->currentCard(); }
    bool answerShown() const override { return m_session->showAnswer(); }
    CardViewController* viewController() override;
    void runAction(int action) override;
    MoreSheet moreSheet() override;

    // The arrows move and scroll before any binding; the joystick's left and right move without one.
    bool keyReleased(int qtKey, const QString& text, bool autoRepeat) override;
    bool joystick(const QString& name) override;

    int currentFlags() const { return viewedCard().value(QStringLiteral("flags")).toInt(); }
    // The read-aloud button has read a side: with "audioReadAutoToBackEnable" the front turns (and is
    // read again with "audioReadPlayEnable"), the back moves on; the last card stays.
    void readAloudFinished() override;
    // The player bar's variant: it also moves on from the back when the preference is off.
    void playerBarFinished() override;
    const CardRowList* playerCards() const override { return m_cards; }
    std::optional<int> playerCardIndex() const override { return currentIndex(); }

    // Edit with the card's own deck entry (the first deck when it is gone).
    std::function<void(const Json& deckEntry)> onEdit;

Q_SIGNALS:
    // The pager shows page `index` (sliding to it when `animate`).
    void pageRequested(int index, bool animate);
    // The row at `index` and its controller are going: its card view must go first.
    void pageRemoved(int index);

protected:
    void flip() override { m_session->onTapShowAnswer(); }

private:
    void dropControllers();
    void dropFarControllers();
    void readAgainAfter(int delayMs);

    QPointer<CardRowList> m_cards;
    std::unique_ptr<ReviewBrowserSession> m_session;
    // By row index.
    std::map<int, CardViewController*> m_controllers;
    std::function<void()> m_onBack;
    int m_shownIndex = -1;
};
