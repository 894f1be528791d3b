#pragma once

#include <QWidget>

#include <functional>

class CardScreenFullScreenBar;
class CardScreenInput;
class CardScreenState;
class CardScreenToolbar;
class CardView;
class CardViewController;
class QPushButton;
class CardScreenTopBar;
class QVBoxLayout;
class QVPlayAudioSectionWidget;

// The frame the three card screens share: a column headed by the top bar, the full-screen bar and the
// player bar, ending in the toolbar, with the input routed to the screen's state. Each screen puts its
// own card area and answer controls between head and foot.
class CardScreenPage : public QWidget
{
    Q_OBJECT
public:
    CardScreenTopBar* topBar() const { return m_topBar; }
    CardScreenToolbar* toolbar() const { return m_toolbar; }
    QVPlayAudioSectionWidget* mediaBar() const { return m_mediaBar; }
    QPushButton* showAnswerButton() const { return m_showAnswer; }

protected:
    CardScreenPage(const QString& objectName, QWidget* parent);

    // The head of the column and the input; `state` outlives the page's widgets.
    void buildHead(CardScreenState& state);
    // The one card view of a screen that switches it from card to card, in its frame, taking the rest
    // of the column. `doubleTapFlips` as CardScreenInput::watch.
    CardView* addSingleCard(CardViewController& controller, bool doubleTapFlips);
    // The 55 px slot that holds the show-answer bar or the screen's answer bar (added to answerLayout()).
    void addAnswerSlot(std::function<void()> onShowAnswer);
    QWidget* answerBox() const { return m_answerBox; }
    QVBoxLayout* answerLayout() const { return m_answerLayout; }
    // The toolbar at the foot: own note and favourite act on the state, flag and edit as the screen says.
    void buildFoot(std::function<void(int)> flagChosen, std::function<void()> edit);
    // Redraws what the frame shows of the state; full screen keeps `fullScreenText` and the more icon.
    void redrawFrame(const QString& title, const QString& fullScreenText, int flags, bool hasCard);
    // The more sheet on the card in view, with the screen's own actions (CardScreenState::moreSheet).
    void openMoreSheet();
    // Draws the screen again from its state.
    virtual void rebuild() = 0;
    void resizeEvent(QResizeEvent* event) override;

    QVBoxLayout* column() const { return m_column; }
    CardScreenInput* input() const { return m_input; }

private:
    CardScreenState* m_screenState = nullptr;
    QVBoxLayout* m_column;
    CardScreenTopBar* m_topBar = nullptr;
    CardScreenFullScreenBar* m_fullScreenBar = nullptr;
    QVPlayAudioSectionWidget* m_mediaBar = nullptr;
    QWidget* m_mediaHolder = nullptr;
    CardScreenToolbar* m_toolbar = nullptr;
    CardScreenInput* m_input = nullptr;
    QWidget* m_answerBox = nullptr;
    QVBoxLayout* m_answerLayout = nullptr;
    QPushButton* m_showAnswer = nullptr;
};
