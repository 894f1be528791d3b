/*
 * Assembles a multipart upload whose file part is read from disk while the request is sent, so the
 * form, and the open file it owns, must outlive the reply.
 */
#include "MultipartForm.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkRequest>

namespace MultipartForm {

QString safeFileName(const QString& filePath)
{
    QString name = QFileInfo(filePath).fileName();
    // The name goes inside a quoted header value, where a quote would end it early and a line
    // break would end the header: a"b.txt becomes ab.txt.
    name.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return name;
}

QHttpMultiPart* withFile(QFile* file, const QList<std::pair<QByteArray, QByteArray>>& fields)
{
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart filePart;
    filePart.setHeader(
        QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(safeFileName(file->fileName())).toUtf8());
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    filePart.setBodyDevice(file);
    // setBodyDevice() does not take ownership; parenting the file to the form deletes both
    // together.
    file->setParent(form);
    form->append(filePart);
    for (const auto& [field, value] : fields) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArray("form-data; name=\"") + field + QByteArray("\""));
        part.setBody(value);
        form->append(part);
    }
    return form;
}

} // namespace MultipartForm
