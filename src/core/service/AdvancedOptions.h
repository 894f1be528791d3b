#pragma once

#include "DeckOptions.h"

#include <QString>

#include <optional>

// The twelve scheduling options of the advanced screen: what each row shows in the user's units, and
// how a typed text becomes the stored value. A negative value, an empty list of learning steps and a
// maximum interval of 0 are refused.
namespace AdvancedOptions {

enum Row {
    LearningSteps = 1,
    GraduatingInterval,
    EasyInterval,
    StartingEase,
    MaximumInterval,
    EasyBonus,
    IntervalFactor,
    RelearningStep,
    NewInterval,
    MinimumInterval,
    LeechSwitch,
    LeechThreshold,
};

// The text a row shows for a group (the switch row shows "1" or "0").
QString shown(Row row, const Json& group);
bool leechSwitchOn(const Json& group);

// The edit a row's typed text makes, or nullopt when the text does not parse or is out of range
// (nothing is stored).
std::optional<DeckOptions::GroupEdit> edit(Row row, const QString& text);
DeckOptions::GroupEdit switchEdit(bool on);

// Converts and saves; false when the text is refused or the group lacks the row's section (nothing
// stored), an error when the write failed.
Expected<bool> save(DeckOptions& options, Row row, const QString& text);

} // namespace AdvancedOptions
