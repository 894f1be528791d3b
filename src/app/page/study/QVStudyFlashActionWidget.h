#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QVStudyFlashActionListWidget;
class QVStudyFlashActionWidgetState;
class QVSwitchButton;
class Route;

// "快捷键设置": per input kind (gestures, joystick, keyboard, gamepad) the enable switch and what each
// trigger does, with the gamepad's calibration. Every change applies to the run and is stored at once.
class QVStudyFlashActionWidget : public QWidget
{
    Q_OBJECT
public:
    QVStudyFlashActionWidget(QWidget* parent = nullptr);

    // Opens the screen as a bottom sheet over `context`'s window, as high as the window less 88.
    static QVStudyFlashActionWidget* open(QWidget* context);

    QVStudyFlashActionWidgetState* state() const { return m_state; }
    QPushButton* tab(int index) const;
    QVSwitchButton* enableSwitch() const;
    QVSwitchButton* calibrationSwitch() const;
    QPushButton* row(const QString& trigger) const;
    // The action name the row shows.
    QString rowActionText(const QString& trigger) const;
    QPushButton* calibrationLink(const QString& trigger) const;
    QVStudyFlashActionListWidget* picker() const;

private:
    void redraw();
    QWidget* buildTabs();
    // A grouped row of a label, an optional grey caption and a switch.
    QWidget* buildSwitchRow(const QString& label, const QString& caption, bool on,
                            void (QVStudyFlashActionWidgetState::*changed)(bool), QPointer<QVSwitchButton>& toggle);
    QWidget* buildRow(const QString& trigger, bool editable);
    void tapRow(const QString& trigger);

    QVStudyFlashActionWidgetState* m_state;
    QScrollArea* m_scroll;
    QPointer<QWidget> m_content;
    QList<QPushButton*> m_tabs;
    QPointer<QVSwitchButton> m_enableSwitch;
    QPointer<QVSwitchButton> m_calibrationSwitch;
    QPointer<QVStudyFlashActionListWidget> m_picker;
    int m_shownTab = -1;
};
