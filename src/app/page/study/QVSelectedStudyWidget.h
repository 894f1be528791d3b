#pragma once

#include "QVSelectedStudyWidgetState.h"

#include "component/Route.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class CardScreenFullScreenBar;
class CardScreenInput;
class CardScreenToolbar;
class CardScreenTopBar;
class CardView;
class DecksService;
class QPushButton;
class QVBoxLayout;
class QVPlayAudioSectionWidget;
#include "QVStudyeasyAnswerWidget.h"

// The free study of chosen cards: one pass over a copy of the caller's rows with the verdict bar, the
// study screen's card actions and settings, and no scheduling.
class QVSelectedStudyWidget : public QWidget, public RouteAware
{
    Q_OBJECT
public:
    explicit QVSelectedStudyWidget(RowList cardList, QWidget* parent = nullptr);
    ~QVSelectedStudyWidget() override;

    // Closing the page, however it happens, ends the screen at once.
    void routeClosed(const QVariant& result) override;

    QVSelectedStudyWidgetState& state() { return *m_state; }
    CardView* cardView() const { return m_cardView; }
    CardScreenTopBar* topBar() const { return m_topBar; }
    CardScreenToolbar* toolbar() const { return m_toolbar; }
    QPushButton* showAnswerButton() const { return m_showAnswer; }
    QVStudyeasyAnswerWidget* verdictBar() const { return m_verdictBar; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void openMoreSheet();

    std::unique_ptr<DecksService> m_decks;
    std::unique_ptr<QVSelectedStudyWidgetState> m_state;
    CardView* m_cardView = nullptr;
    CardScreenTopBar* m_topBar = nullptr;
    CardScreenFullScreenBar* m_fullScreenBar = nullptr;
    QVPlayAudioSectionWidget* m_mediaBar = nullptr;
    CardScreenToolbar* m_toolbar = nullptr;
    CardScreenInput* m_input = nullptr;
    QWidget* m_bottom = nullptr;
    QVBoxLayout* m_bottomLayout = nullptr;
    QPushButton* m_showAnswer = nullptr;
    QPointer<QVStudyeasyAnswerWidget> m_verdictBar;
};
