#pragma once

#include <QWidget>

#include <functional>

class QVSyncBtnWidgetState;

// The sync button of the home bar: the sync icon, turning while a sync runs, and its text beside it.
// While idle, the home screen's pending text shows as a small badge after the icon. The state holds
// the steps; this only draws it and forwards taps.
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

    QVSyncBtnWidgetState& state() const { return *m_state; }
    bool isBusy() const;
    // The text beside the icon.
    QString shownLabel() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(class QMouseEvent* event) override;

private:
    QFont textFont() const;
    QFont badgeFont() const;

    QVSyncBtnWidgetState* m_state;
};
