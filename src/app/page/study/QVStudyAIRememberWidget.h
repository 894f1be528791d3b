#pragma once

#include <QWidget>

class CustomTextSelectionToolbar;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QTextEdit;
class QVStudyAIRememberWidgetState;
class Route;

// The AI memory-aid sheet: a switch between the explanation of the card (Markdown, from the answer
// cache or streamed in) and the card's own text, whose selection can be copied, read aloud with the
// deck's voice or looked up in the word sheet.
class QVStudyAIRememberWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 56;
    static constexpr int kWordSheetHeight = 320;

    QVStudyAIRememberWidget(const QString& deckName, const QString& text, const QString& voice,
                            QWidget* parent = nullptr);
    ~QVStudyAIRememberWidget() override;

    QVStudyAIRememberWidgetState& state() const { return *m_state; }
    QTextBrowser* answerPane() const { return m_answer; }
    QTextBrowser* cardPane() const { return m_card; }
    QLabel* statusLabel() const { return m_status; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* segment(int tab) const { return tab == 0 ? m_segments[0] : m_segments[1]; }
    QStackedWidget* body() const { return m_body; }

    // The card-text tab's toolbar for the current selection of `view`, or nullptr when there is none.
    CustomTextSelectionToolbar* buildContextMenu(QTextEdit* view);
    // Opens the word sheet for `selected`; nothing (nullptr) for an empty selection.
    Route* openWordSheet(const QString& selected);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void stop();
    void showAnswer(const QString& answer);
    void showStatus(const QString& text);
    void markSegments(int selected);
    void copyCardText();

    QVStudyAIRememberWidgetState* m_state;
    QPushButton* m_segments[2];
    QPushButton* m_copy;
    QStackedWidget* m_body;
    QTextBrowser* m_answer;
    QTextBrowser* m_card;
    QLabel* m_status;
    bool m_watchingRoute = false;
};
