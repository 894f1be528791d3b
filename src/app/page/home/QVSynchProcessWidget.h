#pragma once

#include <QWidget>

#include <functional>

// The collection sync dialog. Until the sync dialog arrives it says that sync is not available yet,
// reports a failure through `onFail` and closes itself shortly after.
class QVSynchProcessWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCloseDelayMs = 1500;

    QVSynchProcessWidget(std::function<void()> onSuccess, std::function<void()> onFail, QWidget* parent = nullptr);

private:
    std::function<void()> m_onSuccess;
    std::function<void()> m_onFail;
};
