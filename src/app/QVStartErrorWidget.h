#pragma once

#include <QWidget>

#include <functional>

struct CollectionProblem;
class QLabel;
class QPushButton;

// Shown instead of the application when the collection cannot be used: what happened, where the file
// is, and the two ways on (try again, quit).
class QVStartErrorWidget : public QWidget
{
    Q_OBJECT
public:
    QVStartErrorWidget(const CollectionProblem& problem, std::function<void()> onRetry, std::function<void()> onQuit,
                       QWidget* parent = nullptr);

    QString titleText() const;
    QString causeText() const;
    QPushButton* retryButton() const { return m_retry; }
    QPushButton* quitButton() const { return m_quit; }

private:
    QLabel* m_title;
    QLabel* m_cause;
    QLabel* m_detail;
    QPushButton* m_retry;
    QPushButton* m_quit;
};
