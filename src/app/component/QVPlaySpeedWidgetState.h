#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The speed picker's data: the four speeds it offers and the one it marks.
class QVPlaySpeedWidgetState : public QObject
{
    Q_OBJECT
public:
    struct SpeedRow
    {
        double speed;
        QString text;
        // Only the exact speed is marked: 1.3 marks none of the rows.
        bool marked;
    };

    explicit QVPlaySpeedWidgetState(double playSpeed, QObject* parent = nullptr);

    static const QList<double>& speeds();
    // The shortest decimal form with at least one decimal: 1.0, 0.5, 1.25.
    static QString speedText(double speed);

    double selectedSpeed() const { return m_selectedSpeed; }
    void setSelectedSpeed(double speed) { m_selectedSpeed = speed; }
    // The rows of the pop-over, in order.
    QList<SpeedRow> speedWidgets() const;

private:
    double m_selectedSpeed = 1.0;
};
