#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <functional>
#include <vector>

// The objects of a PDF file as far as a check of its pages' cost needs them: dictionaries, arrays,
// names, numbers and references, and each stream's dictionary and encoded bytes. Every object header
// of the file is read; a number is then looked up as the PDF library looks it up, through the
// cross-reference sections from the last one back, so a second object with a number already taken
// does not stand in for the one the library draws. Without a readable table the library rebuilds one
// from the headers, the later object winning, and so does this.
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

// A number as a whole number, held within what a file can hold.
inline qint64 whole(double number)
{
    return number >= 1e15 ? qint64(1e15) : number <= -1e15 ? qint64(-1e15) : qint64(number);
}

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
    // Where the object's header starts in the file; for an object in an object stream, the stream's.
    qint64 at = 0;
    int number = 0;
    // For an object in an object stream: the holding stream's place among the objects met, and the
    // object's index in it; -1 otherwise.
    int holder = -1;
    int index = -1;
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

    // The object the library finds under `number`.
    const Object* object(int number) const;
    // Every object met under `number`, the library's included: what a page costs must not depend on
    // which of them a reader takes.
    QList<const Object*> candidates(int number) const;
    // `value` itself, or the object it refers to (followed a few times).
    const Value* resolve(const Value* value) const;
    // The object numbers there are.
    QList<int> numbers() const { return m_chosen.keys(); }
    // The catalog the trailer names, else the last one met.
    const Object* catalog() const;
    // Whether the lookups follow a cross-reference table (false: the objects' headers, the later winning).
    bool followsTable() const { return m_table; }

    // Decodes a stream object's bytes through its filters with no stage past `cap` bytes; each chunk
    // of the last stage goes to `sink`. A filter it does not know ends the decoding (`whole` false).
    Decoded decode(const Object& stream, qint64 cap, const Sink& sink) const;

private:
    struct Entry
    {
        // 1: at `offset` in the file; 2: index `index` of object stream `offset`; 0: free.
        int type = 0;
        qint64 offset = 0;
        int index = 0;
    };
    void scanHeaders();
    void readObjectStream(int holderIndex, qint64 cap);
    // The cross-reference sections from the last one back; false when the first cannot be read.
    bool readTable(qint64 cap);
    bool readSection(qint64 offset, qint64 cap, qint64& previous);
    bool readTableStream(const Object& section, qint64 cap);
    void choose();
    void chooseEntry(int number, const Entry& entry);

    QByteArrayView m_bytes;
    qint64 m_headerOffset = 0;
    std::vector<Object> m_found;
    QMultiHash<int, int> m_byNumber;
    QHash<int, int> m_chosen;
    QHash<int, Entry> m_entries;
    int m_rootRef = -1;
    bool m_table = false;
};

} // namespace PdfObjects
