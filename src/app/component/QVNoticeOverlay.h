#pragma once

#include "common/Notices.h"

#include <QWidget>

#include <optional>

class QLabel;
class QProgressBar;
class QTimer;

// The toast and loading overlay over every screen. Toasts and the success and error notices go away
// on their own; the loading status and progress stay, blocking input, until dismissed.
class QVNoticeOverlay : public QWidget, public Notices
{
    Q_OBJECT
public:
    explicit QVNoticeOverlay(QWidget* parent = nullptr);

    void toast(const QString& text) override;
    void loadingStatus(const QString& text) override;
    void progress(const QString& status, double fraction) override;
    void success(const QString& text) override;
    void error(const QString& text) override;
    void dismiss() override;
    void dismissLoading() override;
    // Takes a passing toast away at once: a refusal shown after it must not sit under it.
    void dismissToast();

    // What a test reads instead of looking at the screen.
    QString lastToast() const { return m_lastToast; }
    bool isToastShown() const;
    // The loading, progress, success or error text shown now (empty when nothing is shown).
    QString statusText() const;
    bool isBlocking() const { return m_blocking; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showStatus(const QString& text, const QString& symbol, std::optional<double> fraction, bool blocking);
    QString shownNotice(const QString& text) const;
    void placeChildren();

    QLabel* m_toast;
    QWidget* m_statusBox;
    QLabel* m_symbol;
    QLabel* m_statusText;
    QProgressBar* m_progress;
    QTimer* m_toastTimer;
    QTimer* m_statusTimer;
    QString m_lastToast;
    bool m_blocking = false;
};
