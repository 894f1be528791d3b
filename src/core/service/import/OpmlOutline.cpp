#include "OpmlOutline.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The tree while it is read: nodes by index, so a node stays where it is while its siblings are added
// and a later sibling of the same title can add to its children.
struct OutlineDraft
{
    struct Entry
    {
        QString title;
        std::vector<int> children;
        QHash<QString, int> byTitle;
    };
    std::vector<Entry> entries{Entry{}};

    int childOf(int parent, const QString& title)
    {
        if (auto found = entries[size_t(parent)].byTitle.constFind(title);
            found != entries[size_t(parent)].byTitle.cend())
            return *found;
        const int id = int(entries.size());
        entries.push_back(Entry{title, {}, {}});
        entries[size_t(parent)].children.push_back(id);
        entries[size_t(parent)].byTitle.insert(title, id);
        return id;
    }

    // Recursion is bounded by the levels kept.
    OpmlOutline::Nodes nodesUnder(int parent) const
    {
        OpmlOutline::Nodes out;
        out.reserve(entries[size_t(parent)].children.size());
        for (int child : entries[size_t(parent)].children)
            out.push_back({entries[size_t(child)].title, nodesUnder(child)});
        return out;
    }
};

QString outlineTitle(const QXmlStreamAttributes& attributes)
{
    for (const char* name : {"title", "text"})
        if (attributes.hasAttribute(QLatin1String(name))) return attributes.value(QLatin1String(name)).toString();
    return QStringLiteral("Untitled");
}

Error outlineRefused(const char* why)
{
    return Error{OpmlOutline::kBadContent, QString::fromLatin1(why)};
}

} // namespace

namespace OpmlOutline {

Expected<Nodes> parseOpml(const QString& text, int keptLevels)
{
    QXmlStreamReader xml(text);
    OutlineDraft draft;
    // The open kept nodes inside the first body, the body itself (0) at the bottom.
    std::vector<int> open;
    // Elements open inside one that is not kept; none of their content is built.
    qint64 skipped = 0;
    bool bodyStarted = false;
    bool bodyDone = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // Entities can multiply the text far beyond the file; an outline has no use for them.
            if (!xml.entityDeclarations().isEmpty()) return outlineRefused("the DTD declares entities");
            break;
        case QXmlStreamReader::StartElement:
            if (skipped > 0) {
                ++skipped;
            } else if (!bodyStarted) {
                if (xml.name() == QLatin1String("body")) {
                    bodyStarted = true;
                    open.push_back(0);
                }
            } else if (!bodyDone) {
                if (xml.name() == QLatin1String("outline") && qsizetype(open.size()) <= keptLevels)
                    open.push_back(draft.childOf(open.back(), outlineTitle(xml.attributes())));
                else
                    skipped = 1;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (skipped > 0) {
                --skipped;
            } else if (!open.empty()) {
                open.pop_back();
                bodyDone = open.empty();
            }
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) return Error{kBadContent, xml.errorString()};
    if (!bodyStarted) return outlineRefused("no body");
    if (draft.entries[0].children.empty()) return outlineRefused("no outline in the body");
    return draft.nodesUnder(0);
}

Expected<Nodes> readFile(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (info.size() > maxBytes) return Error{kTooLarge, QStringLiteral("over %1 bytes").arg(maxBytes)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Error{kBadContent, file.errorString()};
    // The size may have grown since it was looked at.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes) return Error{kTooLarge, QStringLiteral("over %1 bytes").arg(maxBytes)};
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError()) return outlineRefused("not UTF-8");
    return parseOpml(text);
}

QString noticeFor(const Error& error)
{
    return QString::fromUtf8(error.code == kTooLarge ? kTooLargeText : kBadContentText);
}

int depthOf(const Nodes& nodes)
{
    int deepest = 0;
    for (const Node& node : nodes)
        deepest = std::max(deepest, 1 + depthOf(node.children));
    return deepest;
}

} // namespace OpmlOutline
