#pragma once

#include <QString>

// The fixed markup that the card renderer writes around names and values. Field values go in as HTML
// (that is the format); media and field names written into attributes and scripts are escaped, so a
// name can never close its attribute or string. Names without special characters come out verbatim.
namespace CardMarkup {

// `& < > " '` as entities, for attribute values.
QString escapeHtml(const QString& text);
// For a JavaScript string in single or double quotes: `\ ' "`, line ends and "</".
QString escapeJsString(const QString& text);

// A sound tag naming a video (by the name's ending) or an audio file, as a player control or not.
bool isVideoName(const QString& name);
QString soundTag(const QString& name, bool audioPlayControlEnabled);

QString coverSpan(const QString& text);
QString typeInput(const QString& fieldName);
QString hint(const QString& id, const QString& fieldName, const QString& value);

} // namespace CardMarkup
