#pragma once

#include "common/Expected.h"

#include <QByteArray>
#include <QString>

// How the note editor puts a file into the user files folder and which page function shows it.
namespace EditorMedia {

enum class Kind { None, Image, Audio, Video };

// By how the name ends, case-sensitively and with or without a dot before the ending: images, then
// audio, then video.
Kind kindOf(const QString& name);
// The page call that inserts `name` as `kind`: insertCustomImage({"imageUrl": name}) and its kin.
QString insertScript(Kind kind, const QString& name);

// Copies `sourcePath` into `folder` as `name`, or under a fresh name when `name` holds other bytes;
// identical bytes already there are reused. Returns the name to insert.
Expected<QString> placeFile(const QString& folder, const QString& name, const QString& sourcePath);
// Writes `bytes` into `folder` as `name` by way of a scratch file under "<temp>/Morvane/", with the
// same rule.
Expected<QString> placeBytes(const QString& folder, const QString& name, const QByteArray& bytes);

} // namespace EditorMedia
