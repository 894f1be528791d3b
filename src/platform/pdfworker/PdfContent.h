#pragma once

#include "PdfObjects.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <limits>

// One content stream read as the PDF library's content parser reads it: the operators it runs, and what
// it asks of the resources (forms and pictures drawn, glyphs shown in a font, fills and strokes with a
// pattern, shadings), each with the state it is asked in. Inline pictures end where the library ends
// them: after the bytes their size or their filter takes, at the next "EI" token.
namespace PdfContent {

// A resource as the state names it: "n" and the name in the stream's resources, "i" for the state the
// stream was drawn with (a form inherits its caller's), empty for none.
QByteArray named(const QByteArray& name);
inline const QByteArray kInherited = QByteArrayLiteral("i");

struct Use
{
    enum Kind : quint8 { Draw, Glyphs, FillPaint, StrokePaint, Shade };
    Kind kind = Draw;
    // The XObject or shading drawn, the font of the glyphs, or the pattern painted with.
    QByteArray name;
    // At a Draw: the font and patterns the drawn form inherits.
    QByteArray font;
    QByteArray fill;
    QByteArray stroke;
    bool operator==(const Use& other) const = default;
};
size_t qHash(const Use& use, size_t seed = 0);

// The bounding box of a filled path in the stream's own space (where its patterns are placed).
struct Area
{
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
};

struct Count
{
    qint64 operators = 0;
    QString pastCap;
    // A fill with a pattern counts here only when its path's box is not known; a known box goes to
    // `areas`, so that the pattern is charged over what the path covers.
    QHash<Use, qint64> uses;
    QHash<Use, QList<Area>> areas;
};

struct Reading
{
    // The colour components of an inline picture's colour space as the library counts them: a value of
    // the picture's own dictionary, where a name other than a device space is looked up in the
    // resources. -1 when the name is not found there.
    std::function<int(const PdfObjects::Value& colourSpace)> components;
    // What one inline picture may inflate to.
    qint64 pictureBytes = qint64(256) << 20;
    // Whether the stream starts with its caller's state (a form) or the page's first one.
    bool inherits = false;
    // Past this many operators the reading stops: the stream is past any budget.
    qint64 operators = std::numeric_limits<qint64>::max();
};

// Adds what `content` runs to `count`.
void read(QByteArrayView content, const Reading& reading, Count& count);

} // namespace PdfContent
