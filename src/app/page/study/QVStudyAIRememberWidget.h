#pragma once

#include <QWidget>

class QBoxLayout;
class QLabel;
class QTextBrowser;
class QVStudyAIRememberWidgetState;
class TTSPlayer;

// The AI memory-aid sheet "智能助记": the card's text beside the explanation streamed in for it. The
// request starts with the sheet and stops when it closes; a selection in either pane is read aloud
// with the deck's voice.
class QVStudyAIRememberWidget : public QWidget
{
    Q_OBJECT
public:
    QVStudyAIRememberWidget(const QString& deckName, const QString& text, const QString& voice,
                            QWidget* parent = nullptr);
    ~QVStudyAIRememberWidget() override;

    const QString& voice() const { return m_voice; }
    QVStudyAIRememberWidgetState& state() const { return *m_state; }
    QTextBrowser* cardPane() const { return m_card; }
    QTextBrowser* answerPane() const { return m_answer; }
    QLabel* statusLabel() const { return m_status; }
    TTSPlayer& player() const { return *m_player; }

    // Reads the selection of the pane last selected in; nothing without one.
    void readSelection();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void stop();
    void showAnswer(const QString& answer);
    void showStatus(const QString& text, bool isError);

    QString m_voice;
    QVStudyAIRememberWidgetState* m_state;
    TTSPlayer* m_player;
    QBoxLayout* m_panes;
    QTextBrowser* m_card;
    QTextBrowser* m_answer;
    QTextBrowser* m_lastSelected = nullptr;
    QLabel* m_status;
    bool m_watchingRoute = false;
};
