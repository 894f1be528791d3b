/*
 * Holds a deck's options group and passes edits from the page to AdvancedOptions. Loading and
 * refreshing emit changed even when they fail, after showing the error, so the page redraws either
 * way.
 */
#include "QVDeckMoreSettingWidgetState.h"

#include "App.h"

QVDeckMoreSettingWidgetState::QVDeckMoreSettingWidgetState(ColRowOwner& owner, Json deckMap, QObject* parent)
    : QObject(parent), m_deckMap(deckMap), m_options(owner, deckMap)
{
}

void QVDeckMoreSettingWidgetState::initState()
{
    if (auto loaded = m_options.load(); !loaded) App::app().toast(loaded.error().message);
    Q_EMIT changed();
}

void QVDeckMoreSettingWidgetState::refreshData()
{
    if (auto loaded = m_options.refresh(); !loaded) App::app().toast(loaded.error().message);
    Q_EMIT changed();
}

// Returns true only when something was stored, and then reads the group again. Text that does not
// parse is refused with a message before any write; a failed write also refreshes, so the page
// shows the group as loaded.
bool QVDeckMoreSettingWidgetState::save(AdvancedOptions::Row row, const QString& text)
{
    // The switch passes its own "1" or "0", so it skips the check meant for typed text.
    if (row != AdvancedOptions::LeechSwitch && !AdvancedOptions::edit(row, text)) {
        App::app().toast(App::changeLangeString(this, QStringLiteral("请输入有效的数值")));
        return false;
    }
    auto saved = AdvancedOptions::save(m_options, row, text);
    if (!saved) {
        App::app().toast(saved.error().message);
        refreshData();
        return false;
    }
    if (*saved) refreshData();
    return *saved;
}

void QVDeckMoreSettingWidgetState::setLeechSwitch(bool on)
{
    save(AdvancedOptions::LeechSwitch, on ? QStringLiteral("1") : QStringLiteral("0"));
}
