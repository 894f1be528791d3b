#pragma once

#include <QWidget>

#include <functional>

class QVariantAnimation;

// The sync button of the home bar: a cloud that spins while a sync runs, with the home screen's
// pending mark beside it. While it exists it is the application's way to start a sync
// (`startSyncCallback`). Until the media sync arrives, its step after the collection sync only waits a
// second and reports done.
class QVSyncBtnWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMediaDelayMs = 1000;

    QVSyncBtnWidget(QString label, int syncProcessStep, std::function<void()> onStartSync,
                    std::function<void()> onMediaDone, QWidget* parent = nullptr);
    ~QVSyncBtnWidget() override;

    // The home screen's redraw: its label and sync step.
    void rebuild(const QString& label, int syncProcessStep);
    // What a tap does.
    void tap();

    bool isBusy() const { return m_busy; }
    QString shownLabel() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(class QMouseEvent* event) override;

private:
    void setBusy(bool busy);

    QString m_label;
    QString m_ownLabel;
    int m_step = 0;
    bool m_busy = false;
    bool m_mediaRunning = false;
    qreal m_angle = 0;
    QVariantAnimation* m_spin;
    std::function<void()> m_onStartSync;
    std::function<void()> m_onMediaDone;
};
