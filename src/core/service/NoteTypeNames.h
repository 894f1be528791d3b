#pragma once

#include <QString>

// The names of the packaged note types as the interface shows them. The stored names stay Chinese, since
// peers, packages and the sync compare them; only what is shown follows the interface language.
namespace NoteTypeNames {

// The shown name of a note type or card template stored as `name`: a packaged name in the language in use,
// any other name as it stands.
QString shown(const QString& name);

// The shown name of a field stored as `name`: the packaged note types' field names ("question", "answer",
// ...) from the table of the language in use, English included (Chinese shows them as stored); any other
// name as it stands.
QString shownField(const QString& name, const QString& languageCode);

} // namespace NoteTypeNames
