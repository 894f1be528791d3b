/*
 * Holds the read-aloud values behind the sheet and writes each change to the preferences before
 * announcing it with changed. The loop switch and its count live in the shared AppState, the other
 * values in members. Only the voice keys carry the deck id, so the remaining preferences are
 * common to all decks. Without a Preferences object the setters still work, but in memory only.
 */
#include "QVStudyReadSettingWidgetState.h"

#include "QVStudyChoiceReadPersonWidgetState.h"

#include "common/AppState.h"
#include "service/DeckEntries.h"
#include "service/Preferences.h"
#include "study/ReadAloud.h"

namespace {

const QString kReadSettingPlay = QStringLiteral("audioReadPlayEnable");
const QString kReadSettingContentBack = QStringLiteral("audioReadPlayContentBackEnable");
const QString kReadSettingAutoToBack = QStringLiteral("audioReadAutoToBackEnable");
const QString kReadSettingCycle = QStringLiteral("audioReadCyclePlayEnable");
const QString kReadSettingCycleCount = QStringLiteral("audioReadCyclePlayCount");
const QString kReadSettingSpeed = QStringLiteral("ttsSpeed");

} // namespace

// Starts both sides on the default voice for the app's language. The id also serves as its own
// fallback name, so a default voice missing from the built-in list shows its id. Nothing is read
// from the preferences until loadSettingData.
QVStudyReadSettingWidgetState::QVStudyReadSettingWidgetState(DecksModel deckModel, Preferences* preferences,
                                                             AppState& appState, QObject* parent)
    : QObject(parent), m_deckModel(std::move(deckModel)), m_preferences(preferences), m_appState(appState)
{
    m_frontVoiceValue = m_backVoiceValue = ReadAloud::defaultVoice(appState.languageCode);
    // The default voice goes by the name the voice list gives it.
    m_frontVoiceName = m_backVoiceName = voiceName(m_frontVoiceValue, m_frontVoiceValue);
}

// Values that are not stored keep what they have, so the initial values act as defaults. Without
// preferences it returns early and emits nothing.
void QVStudyReadSettingWidgetState::loadSettingData()
{
    if (!m_preferences) return;
    m_readEnable = m_preferences->getBool(kReadSettingPlay).value_or(m_readEnable);
    m_contentBackEnable = m_preferences->getBool(kReadSettingContentBack).value_or(m_contentBackEnable);
    m_autoToBackEnable = m_preferences->getBool(kReadSettingAutoToBack).value_or(m_autoToBackEnable);
    m_speed = m_preferences->getDouble(kReadSettingSpeed).value_or(m_speed);
    if (const auto count = m_preferences->getInt(kReadSettingCycleCount)) m_appState.readCyclePlayCount = *count;
    for (Side side : {Side::Front, Side::Back}) {
        const std::optional<QString> stored = m_preferences->getString(voiceKey(side));
        if (!stored) continue;
        // References let the same lines serve either side. The name is replaced after the value,
        // with the name shown so far as its fallback.
        QString& value = side == Side::Front ? m_frontVoiceValue : m_backVoiceValue;
        QString& name = side == Side::Front ? m_frontVoiceName : m_backVoiceName;
        value = *stored;
        name = voiceName(value, name);
    }
    Q_EMIT changed();
}

// For a deck whose id is 12, the front side gives huoShanPerson_12_front. Loading and choosing
// both build the key here, so a change of format would lose the voices already stored.
QString QVStudyReadSettingWidgetState::voiceKey(Side side) const
{
    return QStringLiteral("huoShanPerson_%1_%2")
        .arg(DeckEntries::idOf(m_deckModel.deckMap))
        .arg(side == Side::Front ? QStringLiteral("front") : QStringLiteral("back"));
}

// The word streaming inside the id decides the case: such an id is looked up among the built-in
// voices, any other id is shown as it is.
QString QVStudyReadSettingWidgetState::voiceName(const QString& id, const QString& current)
{
    if (!id.contains(QStringLiteral("streaming"))) return id;
    return QVStudyChoiceReadPersonWidgetState::builtInName(id).value_or(current);
}

bool QVStudyReadSettingWidgetState::cycleEnabled() const
{
    return m_appState.readCyclePlayEnabled.value_or(false);
}

int QVStudyReadSettingWidgetState::cycleCount() const
{
    return m_appState.readCyclePlayCount.value_or(ReadAloud::kDefaultCyclePlayCount);
}

// Does nothing without preferences. The result of the write is dropped, so the callers go on to
// emit changed in either case.
void QVStudyReadSettingWidgetState::storeBool(const QString& key, bool on)
{
    if (m_preferences) (void)m_preferences->setBool(key, on);
}

void QVStudyReadSettingWidgetState::setReadEnable(bool on)
{
    m_readEnable = on;
    storeBool(kReadSettingPlay, on);
    Q_EMIT changed();
}

void QVStudyReadSettingWidgetState::setContentBackEnable(bool on)
{
    m_contentBackEnable = on;
    storeBool(kReadSettingContentBack, on);
    Q_EMIT changed();
}

void QVStudyReadSettingWidgetState::setAutoToBackEnable(bool on)
{
    m_autoToBackEnable = on;
    storeBool(kReadSettingAutoToBack, on);
    Q_EMIT changed();
}

void QVStudyReadSettingWidgetState::setCycleEnabled(bool on)
{
    storeBool(kReadSettingCycle, on);
    m_appState.readCyclePlayEnabled = on;
    Q_EMIT changed();
}

// Surrounding spaces are allowed: " 12 " is taken as 12. Empty text, 1.5, 0 and 100 are refused
// before anything is written or emitted, and the caller has to tell the user.
bool QVStudyReadSettingWidgetState::setCycleCountText(const QString& text)
{
    bool whole = false;
    const int count = text.trimmed().toInt(&whole, 10);
    if (!whole || count < 1 || count > kMaxCycleCount) return false;
    m_appState.readCyclePlayCount = count;
    if (m_preferences) (void)m_preferences->setInt(kReadSettingCycleCount, count);
    Q_EMIT changed();
    return true;
}

// Clamps before storing, so 3.4 is kept and written as 3.0 and the slider receives a value within
// its range.
void QVStudyReadSettingWidgetState::setSpeed(double speed)
{
    m_speed = qBound(kMinSpeed, speed, kMaxSpeed);
    if (m_preferences) (void)m_preferences->setDouble(kReadSettingSpeed, m_speed);
    Q_EMIT changed();
}

void QVStudyReadSettingWidgetState::chooseVoice(Side side, const QString& id)
{
    if (m_preferences) (void)m_preferences->setString(voiceKey(side), id);
    QString& value = side == Side::Front ? m_frontVoiceValue : m_backVoiceValue;
    QString& name = side == Side::Front ? m_frontVoiceName : m_backVoiceName;
    value = id;
    // The old name is passed along as the fallback, so an unknown streaming id changes the value
    // but leaves the previous name on the row.
    name = voiceName(id, name);
    Q_EMIT changed();
}
