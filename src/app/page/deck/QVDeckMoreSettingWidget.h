#pragma once

#include "common/Json.h"

#include <QMap>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QVDeckMoreSettingWidgetState;

// The advanced options screen "高级设置": twelve scheduling options of the deck's options group, shown
// in days, minutes and percent, each edited in a dialog and written at once.
class QVDeckMoreSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVDeckMoreSettingWidget(Json deckMap, QWidget* parent = nullptr);

    QVDeckMoreSettingWidgetState& state() const { return *m_state; }
    // Rows 1 to 12 (row 11 has no button: its switch is leechSwitch()).
    QPushButton* row(int number) const { return m_rows.value(number); }
    QString shownValue(int number) const;
    QAbstractButton* leechSwitch() const { return m_switch; }
    // Opens the edit dialog of a row; returns its field.
    QLineEdit* openEditor(int number);

private:
    struct RowTexts
    {
        QString title;
        QString subtitle;
        QString dialogTitle;
        QString hint;
    };
    void showValues();

    QVDeckMoreSettingWidgetState* m_state;
    QLabel* m_subtitle = nullptr;
    QMap<int, RowTexts> m_texts;
    QMap<int, QPushButton*> m_rows;
    QMap<int, QLabel*> m_values;
    QAbstractButton* m_switch = nullptr;
};
