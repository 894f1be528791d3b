#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <functional>
#include <vector>

// The objects of a PDF file as far as a check of its pages' cost needs them: dictionaries, arrays,
// names, numbers and references, and each stream's dictionary and encoded bytes. The file is read by
// its object headers, not by its cross-reference table, so a damaged table changes nothing; of two
// objects with one number the later in the file wins, as an update appended to a file would.
namespace PdfObjects {

// The byte classes of the file format: white space, and the delimiters that end a token.
bool isSpace(char c);
bool isDelimiter(char c);

struct Value
{
    enum class Kind { Null, Number, Name, String, Ref, Array, Dict, Keyword };
    Kind kind = Kind::Null;
    double number = 0;
    // A name's text without its slash (escapes decoded), or a keyword.
    QByteArray text;
    int ref = 0;
    std::vector<Value> items;
    std::vector<std::pair<QByteArray, Value>> entries;

    const Value* get(QByteArrayView key) const;
    bool isName(QByteArrayView name) const { return kind == Kind::Name && text == name; }
};

// Parses one value at `pos` of `bytes`, moving `pos` past it; false on a malformed or too deep value.
bool parseValue(QByteArrayView bytes, qsizetype& pos, Value& value, int depth = 0);
// Skips white space and comments.
void skipSpace(QByteArrayView bytes, qsizetype& pos);

struct Object
{
    Value value;
    // The encoded bytes of a stream object; empty for other objects.
    QByteArrayView stream;
    bool isStream = false;
    // Where the object was met: later wins.
    qint64 at = 0;
};

// Called with every decoded chunk of a stream; false stops the decoding.
using Sink = std::function<bool(QByteArrayView chunk)>;

struct Decoded
{
    // The filters were all understood and decoded to their end (or to a damaged end, as a reader would).
    bool whole = true;
    // Some stage would have given more than the cap.
    bool pastCap = false;
    // Bytes the last stage gave.
    qint64 bytes = 0;
};

class File
{
public:
    // Reads every object of `bytes`, which must outlive this; object streams are unpacked within
    // `streamCap` bytes each.
    void read(QByteArrayView bytes, qint64 streamCap);

    const Object* object(int number) const;
    // `value` itself, or the object it refers to (followed a few times).
    const Value* resolve(const Value* value) const;
    // Every object, by number.
    const QHash<int, Object>& objects() const { return m_objects; }

    // Decodes a stream object's bytes through its filters with no stage past `cap` bytes; each chunk
    // of the last stage goes to `sink`. A filter it does not know ends the decoding (`whole` false).
    Decoded decode(const Object& stream, qint64 cap, const Sink& sink) const;

private:
    void readObjectStream(const Object& holder, qint64 cap);
    void keep(int number, Object object);

    QByteArrayView m_bytes;
    QHash<int, Object> m_objects;
};

} // namespace PdfObjects
