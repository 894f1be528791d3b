#pragma once

#include "CardScreenState.h"
#include "component/CardViewController.h"
#include "study/FreeStudySession.h"

#include <functional>
#include <memory>

// The free study's data and operations: the session over a copy of the caller's list, its one card
// view controller, and every input routed onto the free study's action table. No widget code.
class QVSelectedStudyWidgetState : public CardScreenState
{
    Q_OBJECT
public:
    static constexpr int kReadTextDelayMs = 1000;

    QVSelectedStudyWidgetState(RowList cardList, Services services, QObject* parent = nullptr);
    // Over a copy of `cards` (ids only, in the id form: rows are read as the walk reaches them).
    QVSelectedStudyWidgetState(const CardRowList& cards, Services services, QObject* parent = nullptr);
    ~QVSelectedStudyWidgetState() override;

    // Takes the gamepad slot and shows the first card; an empty list says so and finishes.
    void open();
    // Leaving the page, however it happens: runs once.
    void close();

    FreeStudySession& session() { return *m_session; }
    const FreeStudySession& session() const { return *m_session; }
    CardViewController& cardViewController() { return m_controller; }

    Row viewedCard() const override { return m_session->hasCard() ? m_session->currentCard() : Row(); }
    bool answerShown() const override { return m_session->showAnswer(); }
    CardViewController* viewController() override { return m_session->hasCard() ? &m_controller : nullptr; }
    void runAction(int action) override { m_session->flashActionsAction(action); }
    MoreSheet moreSheet() override;

    const CardRowList* playerCards() const override { return &m_session->cards(); }
    std::optional<int> playerCardIndex() const override { return m_session->position() - 1; }

    int currentFlags() const { return m_session->currentCard().value(QStringLiteral("flags")).toInt(); }
    // The more sheet's suspend entry, which reads "恢复学习" on a suspended card: that card is resumed
    // and stays in view.
    void suspendOrResume();

    // Action 8 and the toolbar's edit, with the card's own deck entry (not called when it is gone).
    std::function<void(const Json& deckEntry)> onEdit;

protected:
    void flip() override { m_session->onTapShowAnswer(); }

private:
    void connectSession();

    std::unique_ptr<FreeStudySession> m_session;
    CardViewController m_controller;
};
