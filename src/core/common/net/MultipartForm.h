#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

class QFile;
class QHttpMultiPart;

namespace MultipartForm {

// A form whose part "file" streams `file` (opened for reading; the form takes it over) under its base
// name with quotes and line breaks removed, followed by the plain `fields`.
QHttpMultiPart* withFile(QFile* file, const QList<std::pair<QByteArray, QByteArray>>& fields = {});
// The name the file part carries.
QString safeFileName(const QString& filePath);

} // namespace MultipartForm
