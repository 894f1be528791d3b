#pragma once

#include "QVStudyReadSettingWidgetState.h"
#include "service/DecksModel.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class ConfirmRoute;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QSlider;
class VoiceListStore;

// The "朗读设置" sheet of one top-level deck: the read-aloud switches, the loop and its count, the
// voices of the deck's front and back (chosen on the voice chooser page) and the speed. Every change
// is stored at once.
class QVStudyReadSettingWidget : public QWidget
{
    Q_OBJECT
public:
    using Side = QVStudyReadSettingWidgetState::Side;

    static constexpr int kRowHeight = 54;
    // The slider moves in hundredths of the speed.
    static constexpr int kSliderScale = 100;

    // `voices`: the run's list when null.
    explicit QVStudyReadSettingWidget(DecksModel model, VoiceListStore* voices = nullptr, QWidget* parent = nullptr);

    QVStudyReadSettingWidgetState* state() const { return m_state; }
    const DecksModel& model() const { return m_state->deckModel(); }
    QString voiceKey(Side side) const { return m_state->voiceKey(side); }

    // The switch of a preference: "audioReadPlayEnable", "audioReadPlayContentBackEnable",
    // "audioReadAutoToBackEnable" or "audioReadCyclePlayEnable".
    QAbstractButton* switchFor(const QString& key) const { return m_switches.value(key); }
    // The row label of a switch or a tappable row.
    QLabel* labelFor(const QString& key) const { return m_labels.value(key); }
    QLabel* cycleCountLabel() const { return m_cycleCount; }
    QLabel* voiceNameLabel(Side side) const { return side == Side::Front ? m_frontName : m_backName; }
    QLabel* speedLabel() const { return m_speedText; }
    QSlider* speedSlider() const { return m_slider; }

    // The loop-count row: the dialog "设置循环次数".
    ConfirmRoute* openCycleCount();
    // The field of the open loop-count dialog.
    QLineEdit* cycleCountField() const { return m_countField; }
    // A voice row: the voice chooser on that side's voice.
    void openVoiceChooser(Side side);

private:
    void redraw();
    QWidget* addSwitchRow(QWidget* panel, const QString& title, const QString& key, std::function<void(bool)> onChange);

    QVStudyReadSettingWidgetState* m_state;
    VoiceListStore* m_voices;
    QMap<QString, QAbstractButton*> m_switches;
    QMap<QString, QLabel*> m_labels;
    QLabel* m_cycleCount = nullptr;
    QLabel* m_frontName = nullptr;
    QLabel* m_backName = nullptr;
    QLabel* m_speedText = nullptr;
    QSlider* m_slider = nullptr;
    QPointer<QLineEdit> m_countField;
};
