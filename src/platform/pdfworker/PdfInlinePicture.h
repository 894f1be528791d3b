#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

namespace PdfInlinePicture {

struct Taken
{
    // Bytes of the content stream the filter's decoder reads; -1 when it cannot read them at all.
    qint64 bytes = -1;
    // Bytes it makes, as far as they were counted.
    qint64 decoded = 0;
    bool pastCap = false;
    // A decoder whose reach is not measured here.
    bool unknown = false;
};

// What the decoder of `filter` (a full name) takes of `data`, making at most `cap` bytes.
Taken measure(QByteArrayView data, const QByteArray& filter, bool earlyChange, qint64 cap);

// An inline picture's abbreviated key or value as the library expands it.
QByteArray fullName(const QByteArray& name);

} // namespace PdfInlinePicture
