#pragma once

#include "common/Json.h"
#include "service/AdvancedOptions.h"
#include "service/DeckOptions.h"

#include <QObject>

class ColRowOwner;

// The data of the advanced options screen: the deck's options group and the twelve rows' values. Each
// save writes at once and reads the row again; a text that does not parse stores nothing, silently.
class QVDeckMoreSettingWidgetState : public QObject
{
    Q_OBJECT
public:
    QVDeckMoreSettingWidgetState(ColRowOwner& owner, Json deckMap, QObject* parent = nullptr);

    void initState();
    void refreshData();

    const Json& deckMap() const { return m_deckMap; }
    const Json& dkConfMap() const { return m_options.group(); }
    Json deckSettingNwConfMap() const { return m_options.section("new"); }
    Json deckSettingRevConfMap() const { return m_options.section("rev"); }
    Json lapseConfMap() const { return m_options.section("lapse"); }

    QString delayStrings() const { return shown(AdvancedOptions::LearningSteps); }
    QString gradutionDelays() const { return shown(AdvancedOptions::GraduatingInterval); }
    QString easyDelays() const { return shown(AdvancedOptions::EasyInterval); }
    QString orginHardLeve() const { return shown(AdvancedOptions::StartingEase); }
    QString forgetStepStr() const { return shown(AdvancedOptions::RelearningStep); }
    QString forgetNwIvlStr() const { return shown(AdvancedOptions::NewInterval); }
    QString shown(AdvancedOptions::Row row) const { return AdvancedOptions::shown(row, m_options.group()); }
    bool leechSwitchOn() const { return AdvancedOptions::leechSwitchOn(m_options.group()); }

    // The row's confirmed text; true when something was stored.
    bool save(AdvancedOptions::Row row, const QString& text);
    void setLeechSwitch(bool on);

Q_SIGNALS:
    void changed();

private:
    Json m_deckMap;
    DeckOptions m_options;
};
