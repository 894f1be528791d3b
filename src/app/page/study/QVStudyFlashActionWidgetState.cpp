/*
 * Holds what the binding screen is showing and carries its changes into the run's values and the
 * preferences. The selected tab decides which input kind a call works on. Maps are handled as JSON
 * documents that are read, edited, turned into bindings for the run and written back as text.
 * Calibration has two halves: startCalibration() arms it, and the next usable gamepad event
 * finishes it. The gamepad handler taken in the constructor is given back by leave().
 */
#include "QVStudyFlashActionWidgetState.h"

#include "App.h"
#include "AppCallbacks.h"
#include "common/Log.h"
#include "service/Preferences.h"
#include "study/GamepadMapping.h"

namespace {

const QString kCalibrationPreference = QStringLiteral("jiaozhunMap");

} // namespace

QVStudyFlashActionWidgetState::QVStudyFlashActionWidgetState(AppState& app, AppCallbacks& callbacks, Preferences* prefs,
                                                             QObject* parent)
    : QObject(parent), m_app(app), m_callbacks(callbacks), m_prefs(prefs)
{
    // A stored calibration replaces the one of the run; with none stored, the run's map stays as
    // it is.
    if (m_prefs && m_prefs->getString(kCalibrationPreference))
        m_app.jiaozhunMap = GamepadMapping::decodeCalibration(*m_prefs->getString(kCalibrationPreference));
    m_callbacks.bindingGamepadHandler.set(this, [this](const GamepadEvent& event) { gamepadEvent(event); });
}

QVStudyFlashActionWidgetState::~QVStudyFlashActionWidgetState()
{
    // Covers a screen that goes away without its close hook having run.
    leave();
}

void QVStudyFlashActionWidgetState::selectTab(int tab)
{
    // Selecting the current tab again emits nothing and so spares a rebuild; an index out of range
    // is ignored.
    if (tab < 0 || tab >= StudyBindings::kKindCount || tab == m_selectedTab) return;
    m_selectedTab = tab;
    Q_EMIT changed();
}

bool QVStudyFlashActionWidgetState::switchOn() const
{
    return StudyBindings::switchValue(m_app, kind());
}

void QVStudyFlashActionWidgetState::setSwitch(bool on)
{
    // The run's value changes before the signal, because the redraw reads it through switchOn().
    // The write comes last, and its failure is only logged.
    StudyBindings::setSwitchValue(m_app, kind(), on);
    Q_EMIT changed();
    if (!m_prefs) return;
    if (auto written = m_prefs->setBool(QString::fromLatin1(StudyBindings::info(kind()).switchKey), on); !written)
        qCWarning(lcPrefs) << "cannot store a binding switch:" << written.error().message;
}

// Does nothing without preferences. A failed write is logged and not reported to the caller, so
// the run keeps the new value.
void QVStudyFlashActionWidgetState::storeText(const char* key, const QString& text)
{
    if (!m_prefs) return;
    if (auto written = m_prefs->setString(QString::fromLatin1(key), text); !written)
        qCWarning(lcPrefs) << "cannot store" << key << written.error().message;
}

void QVStudyFlashActionWidgetState::loadTabMap()
{
    const auto stored = m_prefs ? StudyBindings::storedDocument(*m_prefs, kind()) : std::nullopt;
    // The usual path on a redraw: the map is read and nothing is written.
    if (stored) {
        StudyBindings::setMapValue(m_app, kind(), StudyBindings::toBindings(*stored));
        return;
    }
    const Json defaults = StudyBindings::defaultDocument(kind());
    StudyBindings::setMapValue(m_app, kind(), StudyBindings::toBindings(defaults));
    // Storing the defaults gives choose() a full document to edit, so the first pick does not
    // leave a map with a single trigger in it.
    storeText(StudyBindings::info(kind()).mapKey, StudyBindings::toText(defaults));
}

int QVStudyFlashActionWidgetState::actionOf(const QString& trigger) const
{
    return StudyBindings::actionOf(StudyBindings::mapValue(m_app, kind()), trigger);
}

void QVStudyFlashActionWidgetState::choose(const QString& trigger, int action)
{
    // The stored text is edited, not rebuilt from the sorted map of the run, so its order stays.
    Json document = m_prefs ? StudyBindings::storedDocument(*m_prefs, kind()).value_or(Json::object()) : Json::object();
    StudyBindings::bind(document, trigger, action);
    StudyBindings::setMapValue(m_app, kind(), StudyBindings::toBindings(document));
    storeText(StudyBindings::info(kind()).mapKey, StudyBindings::toText(document));
    Q_EMIT changed();
}

void QVStudyFlashActionWidgetState::setCalibrationOn(bool on)
{
    // This switch is kept in neither the run's values nor the preferences; it starts off with each
    // new screen.
    if (m_calibrationOn == on) return;
    m_calibrationOn = on;
    Q_EMIT changed();
}

void QVStudyFlashActionWidgetState::startCalibration(const QString& button)
{
    App::app().toast(App::changeLangeString(this, QStringLiteral("请确定连接好手柄后，在3秒内按")) + button +
                     App::changeLangeString(this, QStringLiteral("键")));
    // The name and the mode together arm gamepadEvent(). They stay armed until a usable press or
    // leave(), and a second call just replaces the button waited for.
    m_calibratingButton = button;
    m_callbacks.gamepadBindingMode = true;
}

void QVStudyFlashActionWidgetState::gamepadEvent(const GamepadEvent& event)
{
    // Events that arrive while no calibration is waiting are dropped.
    if (!m_callbacks.gamepadBindingMode || m_calibratingButton.isEmpty()) return;
    // Only a full press or the end of an axis names a button; a half-way axis is noise.
    if (event.value != 1.0 && event.value != -1.0) return;
    const QString key = GamepadMapping::calibrationKey(event.key, event.value);
    // Starts from the stored calibration, or else from the run's map, so that adding one input
    // keeps the ones assigned earlier.
    Json document = Json::object();
    if (const auto stored = m_prefs ? StudyBindings::storedDocument(*m_prefs, kCalibrationPreference) : std::nullopt)
        document = *stored;
    else
        for (auto it = m_app.jiaozhunMap.cbegin(); it != m_app.jiaozhunMap.cend(); ++it)
            document[it.key().toStdString()] = it.value().toStdString();
    // Keyed by the input: pressing the same input for another button replaces its entry, while
    // other inputs already naming this button stay.
    document[key.toStdString()] = m_calibratingButton.toStdString();
    const QString text = StudyBindings::toText(document);
    // Decoded from the very text that is stored, the same way the constructor reads it, so the run
    // and the next opening agree.
    m_app.jiaozhunMap = GamepadMapping::decodeCalibration(text);
    storeText("jiaozhunMap", text);
    if (!m_calibratedButtons.contains(m_calibratingButton)) m_calibratedButtons.append(m_calibratingButton);
    // One press ends the calibration. The button's name is kept, but the mode test at the top now
    // turns further events away.
    m_callbacks.gamepadBindingMode = false;
    Q_EMIT changed();
}

void QVStudyFlashActionWidgetState::leave()
{
    // A later call must not switch off a binding mode that has been turned on elsewhere since the
    // first one.
    if (m_left) return;
    m_left = true;
    m_callbacks.gamepadBindingMode = false;
    m_callbacks.bindingGamepadHandler.clear(this);
}
