#pragma once

#include "CardScreenPage.h"
#include "QVStudyMoreSettingWidget.h"
#include "QVStudySelectAnswerWidget.h"
#include "QVStudyWidgetState.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CardView;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The study screen: the counters and deck name, the card, the key hint, the show-answer bar or the
// answer bar, and the toolbar. Every input goes to the state's one action table.
class QVStudyWidget : public CardScreenPage
{
    Q_OBJECT
public:
    QVStudyWidget(DecksModel model, std::function<void()> onPop = {}, QWidget* parent = nullptr);
    ~QVStudyWidget() override;

    QVStudyWidgetState& state() { return *m_state; }
    CardView* cardView() const { return m_cardView; }
    QVStudySelectAnswerWidget* answerBar() const { return m_answerBar; }
    QLabel* badge() const { return m_badge; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild() override;
    void placeBadge();
    void onCardMouse(QObject* watched, QEvent* event);
    // Moves the dragged card to `target` (back home, or out), then lets the drag settle.
    void animateCardTo(QPointF target);

    std::unique_ptr<DecksService> m_decks;
    std::unique_ptr<QVStudyWidgetState> m_state;
    CardView* m_cardView = nullptr;
    QLabel* m_badge = nullptr;
    class CardTiltOverlay* m_tilt = nullptr;
    QPointer<QVStudySelectAnswerWidget> m_answerBar;
    QPointer<QObject> m_cardAnimation;
    QPointF m_dragStart;
    bool m_pressed = false;
};
