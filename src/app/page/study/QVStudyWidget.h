#pragma once

#include "QVStudyFlagMenuWidget.h"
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
class QVStudyWidget : public QWidget
{
    Q_OBJECT
public:
    QVStudyWidget(DecksModel model, std::function<void()> onPop = {}, QWidget* parent = nullptr);
    ~QVStudyWidget() override;

    QVStudyWidgetState& state() { return *m_state; }
    CardView* cardView() const { return m_cardView; }
    QVStudySelectAnswerWidget* answerBar() const { return m_answerBar; }
    QWidget* showAnswerButton() const;
    QLabel* badge() const { return m_badge; }
    QLabel* counterLabel() const { return m_counter; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void openFlagPopOver();
    void openMoreSheet();
    void openReadSettings();
    void openShare();
    void openAi();
    QVStudyMoreSettingWidget* moreSheet() const { return m_moreSheet; }
    QVStudyFlagMenuWidget* flagMenu() const { return m_flagMenu; }

private:
    void rebuild();
    void placeBadge();
    // Moves the dragged card to `target` (back home, or out), then lets the drag settle.
    void animateCardTo(QPointF target);

    std::unique_ptr<DecksService> m_decks;
    std::unique_ptr<QVStudyWidgetState> m_state;
    CardView* m_cardView = nullptr;
    QWidget* m_topBar = nullptr;
    QWidget* m_fullScreenBar = nullptr;
    QLabel* m_fullCounter = nullptr;
    class QVPlayAudioSectionWidget* m_mediaBar = nullptr;
    QWidget* m_toolbar = nullptr;
    QLabel* m_counter = nullptr;
    QLabel* m_deckName = nullptr;
    QLabel* m_badge = nullptr;
    QWidget* m_bottom = nullptr;
    QVBoxLayout* m_bottomLayout = nullptr;
    QPushButton* m_showAnswer = nullptr;
    QPointer<QVStudySelectAnswerWidget> m_answerBar;
    QPushButton* m_favourite = nullptr;
    QPushButton* m_note = nullptr;
    QPushButton* m_flag = nullptr;
    QPointer<QVStudyFlagMenuWidget> m_flagMenu;
    QPointer<QVStudyMoreSettingWidget> m_moreSheet;
    QList<QWidget*> m_zones;
    QPoint m_cardHome;
    QPointer<QObject> m_cardAnimation;
    QPointF m_dragStart;
    bool m_pressed = false;
};
