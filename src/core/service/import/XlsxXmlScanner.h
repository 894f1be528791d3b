#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// A forward reader of elements for the large parts of a workbook (worksheets, shared strings), several
// times faster than QXmlStreamReader. It takes only the plain XML such parts are written in: UTF-8, no
// DTD, comments, CDATA or processing instructions, ASCII names, declared prefixes. On anything else,
// malformed XML included, it gives up, and the caller reads the part again with QXmlStreamReader; so what
// it accepts it reads exactly as that reader would.
class XlsxXmlScanner
{
public:
    explicit XlsxXmlScanner(QByteArrayView xml);

    // Moves to the next start or end of an element (an empty element gives both); false at the end of the
    // document or once given up.
    bool next();
    bool gaveUp() const { return m_gaveUp; }
    bool isStartElement() const { return m_kind == Kind::Start; }
    bool isEndElement() const { return m_kind == Kind::End; }
    // The local name of the current element.
    QLatin1StringView name() const { return m_name; }
    // The value of the current start element's attribute of this name ("r", not "x:r"), "" when it has
    // none. Valid until the next call.
    QStringView attribute(QLatin1StringView qualifiedName);
    // The text of the current start element, which then ends; an element inside gives up.
    QString readText();

private:
    enum class Kind { None, Start, End };
    struct Attribute
    {
        QByteArrayView qualifiedName;
        QByteArrayView value;
        bool plain; // ASCII without references or line breaks: usable as it stands
    };
    struct Prefix
    {
        QByteArrayView prefix;
        size_t depth;
    };

    bool giveUp();
    bool startTag();
    bool endTag();
    bool declaresPrefixes(size_t depth);
    bool prefixDeclared(QByteArrayView qualifiedName) const;
    void popElement();
    // Past character data up to the next '<', checked as QXmlStreamReader would check it.
    bool skipText(bool& hasReference, bool& hasCarriageReturn);
    bool skipProlog();

    const char* m_pos;
    const char* m_end;
    Kind m_kind = Kind::None;
    QLatin1StringView m_name;
    bool m_gaveUp = false;
    bool m_rootSeen = false;
    bool m_pendingEnd = false;
    std::vector<QByteArrayView> m_open;
    std::vector<Attribute> m_attributes;
    std::vector<Prefix> m_prefixes;
    QString m_attributeText;
    QByteArray m_decoded;
};
