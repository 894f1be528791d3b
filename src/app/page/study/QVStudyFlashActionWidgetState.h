#pragma once

#include "common/Gamepad.h"
#include "study/StudyBindings.h"

#include <QObject>
#include <QStringList>

class AppCallbacks;
class Preferences;

// The binding screen's state and its writes: the tab shown, the gamepad calibration in progress, and
// the switches and maps it changes in the run's values and in the preferences together.
class QVStudyFlashActionWidgetState : public QObject
{
    Q_OBJECT
public:
    using Kind = StudyBindings::Kind;

    QVStudyFlashActionWidgetState(AppState& app, AppCallbacks& callbacks, Preferences* prefs,
                                  QObject* parent = nullptr);
    ~QVStudyFlashActionWidgetState() override;

    int selectedTab() const { return m_selectedTab; }
    Kind kind() const { return Kind(m_selectedTab); }
    void selectTab(int tab);

    bool switchOn() const;
    void setSwitch(bool on);

    // Makes the tab's stored map the run's map, writing the default map first when none is stored.
    void loadTabMap();
    // The action shown on the row (0 for none) and the picked one, stored in place.
    int actionOf(const QString& trigger) const;
    void choose(const QString& trigger, int action);

    bool calibrationOn() const { return m_calibrationOn; }
    void setCalibrationOn(bool on);
    const QString& calibratingButton() const { return m_calibratingButton; }
    const QStringList& calibratedButtons() const { return m_calibratedButtons; }
    // Waits for the next full press or axis end of the gamepad, which then names `button`.
    void startCalibration(const QString& button);
    void gamepadEvent(const GamepadEvent& event);
    // The screen has closed: gamepad events go to the study screen again.
    void leave();

Q_SIGNALS:
    void changed();

private:
    void storeText(const char* key, const QString& text);

    AppState& m_app;
    AppCallbacks& m_callbacks;
    Preferences* m_prefs;
    int m_selectedTab = 0;
    bool m_calibrationOn = false;
    QString m_calibratingButton;
    QStringList m_calibratedButtons;
    bool m_left = false;
};
