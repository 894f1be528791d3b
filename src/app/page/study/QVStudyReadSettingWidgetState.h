#pragma once

#include "service/DecksModel.h"

#include <QObject>
#include <QString>

class AppState;
class Preferences;

// The read-aloud settings of one top-level deck: the three switches, the loop and its count, the
// speed and the voices of the deck's two sides. Every change is stored when it is made.
class QVStudyReadSettingWidgetState : public QObject
{
    Q_OBJECT
public:
    enum class Side { Front, Back };

    // The loop count the dialog takes: a larger one would read a card for hours.
    static constexpr int kMaxCycleCount = 99;
    static constexpr double kMinSpeed = 0.5;
    static constexpr double kMaxSpeed = 3.0;

    QVStudyReadSettingWidgetState(DecksModel deckModel, Preferences* preferences, AppState& appState,
                                  QObject* parent = nullptr);

    // Takes what is stored over the initial values.
    void loadSettingData();

    // "huoShanPerson_<deck id>_front" or "_back".
    QString voiceKey(Side side) const;
    // The shown name of a voice id: a built-in voice's name, a cloud voice's id itself; `current`
    // for a streaming id that no built-in voice has.
    static QString voiceName(const QString& id, const QString& current);

    bool readEnable() const { return m_readEnable; }
    bool contentBackEnable() const { return m_contentBackEnable; }
    bool autoToBackEnable() const { return m_autoToBackEnable; }
    bool cycleEnabled() const;
    int cycleCount() const;
    double speed() const { return m_speed; }
    const QString& voiceValue(Side side) const { return side == Side::Front ? m_frontVoiceValue : m_backVoiceValue; }
    const QString& voiceNameOf(Side side) const { return side == Side::Front ? m_frontVoiceName : m_backVoiceName; }
    const DecksModel& deckModel() const { return m_deckModel; }

    void setReadEnable(bool on);
    void setContentBackEnable(bool on);
    void setAutoToBackEnable(bool on);
    void setCycleEnabled(bool on);
    // The loop-count dialog's text: a whole number from 1 to kMaxCycleCount is stored; anything else
    // changes nothing and returns false.
    bool setCycleCountText(const QString& text);
    void setSpeed(double speed);
    void chooseVoice(Side side, const QString& id);

Q_SIGNALS:
    void changed();

private:
    void storeBool(const QString& key, bool on);

    DecksModel m_deckModel;
    Preferences* m_preferences;
    AppState& m_appState;
    bool m_readEnable = false;
    bool m_contentBackEnable = false;
    bool m_autoToBackEnable = true;
    double m_speed = 1.0;
    QString m_frontVoiceValue;
    QString m_backVoiceValue;
    QString m_frontVoiceName;
    QString m_backVoiceName;
};
