#pragma once

#include <QAbstractButton>

// A round on/off switch, 44 × 26, in the application colour when on. Checkable: `toggled` reports every change.
class QVSwitchButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit QVSwitchButton(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {44, 26}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
