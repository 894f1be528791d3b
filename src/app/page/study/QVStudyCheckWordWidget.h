#pragma once

#include <QWidget>

class QLabel;
class QVStudyCheckWordWidgetState;

// The word explanation sheet: the AI's explanation of one selected word or phrase, as plain text,
// streamed in; closing the sheet stops it.
class QVStudyCheckWordWidget : public QWidget
{
    Q_OBJECT
public:
    QVStudyCheckWordWidget(const QString& deckName, const QString& word, QWidget* parent = nullptr);
    ~QVStudyCheckWordWidget() override;

    QVStudyCheckWordWidgetState& state() const { return *m_state; }
    QLabel* answerLabel() const { return m_answer; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QVStudyCheckWordWidgetState* m_state;
    QLabel* m_answer;
    bool m_watchingRoute = false;
};
