#pragma once

#include <QString>

// The one field of a picture or video card that the PDF and picture importers write, naming a file of
// the user files folder. Names are escaped: a file named `x" onerror="…` must stay a name.
namespace MediaCardFields {

// Exactly ten endings, compared with case: clip.MKV and a.Mp4 are pictures.
bool isVideo(const QString& fileName);
// A figure of class "image" around the picture, then one blank.
QString imageField(const QString& fileName);
// The name up to its first "." as a heading, then a player of the file.
QString videoField(const QString& fileName);
// The form that the name's ending asks for.
QString fieldFor(const QString& fileName);

} // namespace MediaCardFields
