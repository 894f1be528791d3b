#pragma once

#include "service/DecksModel.h"

#include <QMap>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QSpinBox;
class VoiceListStore;

// The "朗读设置" sheet of one top-level deck: the read-aloud switches, the loop, the speed and that
// deck's front and back voices. Every change is stored at once (with its application-wide setting
// where the start-up keeps one).
class QVStudyReadSettingWidget : public QWidget
{
    Q_OBJECT
public:
    // `voices`: the run's list when null.
    explicit QVStudyReadSettingWidget(DecksModel model, VoiceListStore* voices = nullptr, QWidget* parent = nullptr);

    const DecksModel& model() const { return m_model; }
    // The preference that holds the voice of a side ("front" or "back") of this deck.
    QString voiceKey(const QString& side) const;

    QCheckBox* switchFor(const QString& key) const { return m_switches.value(key); }
    QSpinBox* cycleCountBox() const { return m_cycleCount; }
    QComboBox* speedBox() const { return m_speed; }
    QComboBox* voiceBox(const QString& side) const { return m_voiceBoxes.value(side); }

    static const QList<double>& speeds();

private:
    void addSwitch(QFormLayout* form, const QString& label, const QString& key, bool unsetValue);
    void fillVoices();

    DecksModel m_model;
    VoiceListStore* m_voices;
    QMap<QString, QCheckBox*> m_switches;
    QSpinBox* m_cycleCount;
    QComboBox* m_speed;
    QMap<QString, QComboBox*> m_voiceBoxes;
};
