#include "PdfPageBudget.h"

#include <QSet>

#include <algorithm>
#include <limits>

using PdfObjects::Value;

namespace {

constexpr int kMaxFormDepth = 12;
// Inline images are meant to be small; past this the data is lexed as content.
constexpr qsizetype kMaxInlineImage = 256 * 1024;
constexpr qint64 kSaturated = std::numeric_limits<qint64>::max() / 4;

// into += value × times, held below overflow.
void addTimes(qint64& into, qint64 value, qint64 times)
{
    qint64 product = 0;
    if (__builtin_mul_overflow(value, times, &product) || product > kSaturated) product = kSaturated;
    into = std::min(kSaturated, into + product);
}

// The operators of a content stream, and the names it draws with "Do".
void countOperators(QByteArrayView bytes, qint64& operators, QHash<QByteArray, qint64>& drawn)
{
    QByteArray lastName;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        PdfObjects::skipSpace(bytes, pos);
        if (pos >= bytes.size()) break;
        const char c = bytes[pos];
        if (c == '<' && pos + 1 < bytes.size() && bytes[pos + 1] == '<') {
            pos += 2;
            continue;
        }
        if (c == '/' || c == '(' || c == '<') {
            // A name or a string operand. Dictionaries and arrays are read token by token instead, so
            // that no operator hides in one left open: the library would run it.
            Value operand;
            const qsizetype before = pos;
            if (!PdfObjects::parseValue(bytes, pos, operand) && pos == before) ++pos;
            if (operand.kind == Value::Kind::Name) lastName = operand.text;
            continue;
        }
        if (PdfObjects::isDelimiter(c)) {
            ++pos;
            continue;
        }
        const qsizetype start = pos;
        while (pos < bytes.size() && !PdfObjects::isSpace(bytes[pos]) && !PdfObjects::isDelimiter(bytes[pos]))
            ++pos;
        const QByteArrayView token = bytes.sliced(start, pos - start);
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.') continue;
        ++operators;
        if (token == "Do") {
            ++drawn[lastName];
        } else if (token == "BI") {
            // An inline image: its data runs from "ID" to an "EI" between white space. The library
            // measures the data by the image's size instead, so the skip is held short: what follows
            // an image that ends sooner is counted, not hidden.
            const qsizetype data = bytes.indexOf("ID", pos);
            const qsizetype limit = data < 0 ? bytes.size() : std::min(bytes.size(), data + kMaxInlineImage);
            qsizetype end = data < 0 ? -1 : data + 2;
            while (end >= 0) {
                end = bytes.sliced(0, limit).indexOf("EI", end);
                if (end < 0 || (PdfObjects::isSpace(bytes[end - 1]) &&
                                (end + 2 >= bytes.size() || PdfObjects::isSpace(bytes[end + 2]))))
                    break;
                end += 2;
            }
            if (data >= 0) pos = end < 0 ? data + 2 : end + 2;
        }
    }
}

} // namespace

PdfPageBudget::PdfPageBudget(const Limits& limits) : m_limits(limits) {}

PdfPageBudget::~PdfPageBudget() = default;

void PdfPageBudget::readFile(const QString& path, int pageCount)
{
    m_read = true;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) return;
    const uchar* mapped = m_file.map(0, m_file.size());
    if (!mapped) return;
    m_objects.read(QByteArrayView(reinterpret_cast<const char*>(mapped), m_file.size()), m_limits.contentBytes);

    // The page tree from the catalog, as the library walks it.
    const PdfObjects::Object* catalog = nullptr;
    QList<int> anyPage;
    for (auto it = m_objects.objects().cbegin(); it != m_objects.objects().cend(); ++it) {
        const Value* type = it->value.get("Type");
        if (type && type->isName("Catalog") && (!catalog || it->at > catalog->at)) catalog = &*it;
        if (type && type->isName("Page")) anyPage.append(it.key());
    }
    QSet<int> seen;
    std::function<void(const Value*, int)> walk = [&](const Value* node, int depth) {
        if (!node || node->kind != Value::Kind::Ref || depth > 64 || seen.contains(node->ref)) return;
        seen.insert(node->ref);
        const PdfObjects::Object* object = m_objects.object(node->ref);
        if (!object || object->value.kind != Value::Kind::Dict) return;
        const Value* kids = m_objects.resolve(object->value.get("Kids"));
        const Value* type = object->value.get("Type");
        if (kids && kids->kind == Value::Kind::Array && !(type && type->isName("Page"))) {
            for (const Value& kid : kids->items)
                walk(&kid, depth + 1);
        } else {
            m_pages.append(node->ref);
        }
    };
    if (catalog) walk(catalog->value.get("Pages"), 0);
    m_inOrder = m_pages.size() == pageCount;
    if (!m_inOrder) m_pages = anyPage;
}

QString PdfPageBudget::check(const QString& path, int index, int pageCount)
{
    if (!m_read) readFile(path, pageCount);
    if (m_inOrder) return index >= 0 && index < m_pages.size() ? pageCheck(m_pages[index]) : QString();
    // The pages cannot be told apart: every page must fit.
    for (int number : std::as_const(m_pages))
        if (QString why = pageCheck(number); !why.isEmpty()) return why;
    return {};
}

PdfPageBudget::Cost PdfPageBudget::streamCost(int number)
{
    if (auto found = m_streams.constFind(number); found != m_streams.constEnd()) return *found;
    Cost cost;
    const PdfObjects::Object* object = m_objects.object(number);
    if (object && object->isStream) {
        QByteArray content;
        const PdfObjects::Decoded decoded = m_objects.decode(*object, m_limits.contentBytes, [&](QByteArrayView chunk) {
            content.append(chunk.data(), chunk.size());
            return true;
        });
        cost.bytes = decoded.bytes;
        if (decoded.pastCap)
            cost.pastCap = QStringLiteral("a content stream inflates past %1 MiB").arg(m_limits.contentBytes >> 20);
        else if (decoded.whole)
            countOperators(content, cost.operators, cost.drawn);
    }
    m_streams.insert(number, cost);
    return cost;
}

const Value* PdfPageBudget::resourcesOf(const Value* page) const
{
    for (int depth = 0; page && page->kind == Value::Kind::Dict && depth < 64; ++depth) {
        if (const Value* resources = m_objects.resolve(page->get("Resources"))) return resources;
        page = m_objects.resolve(page->get("Parent"));
    }
    return nullptr;
}

void PdfPageBudget::addDrawn(const Cost& cost, const Value* resources, Cost& total, int depth)
{
    total.bytes = std::min(kSaturated, total.bytes + cost.bytes);
    total.operators = std::min(kSaturated, total.operators + cost.operators);
    if (!cost.pastCap.isEmpty() && total.pastCap.isEmpty()) total.pastCap = cost.pastCap;
    const Value* objects = resources ? m_objects.resolve(resources->get("XObject")) : nullptr;
    if (!objects || cost.drawn.isEmpty()) return;
    for (auto it = cost.drawn.cbegin(); it != cost.drawn.cend() && total.pastCap.isEmpty(); ++it) {
        const Value* entry = objects->get(it.key());
        if (!entry || entry->kind != Value::Kind::Ref) continue;
        const PdfObjects::Object* drawn = m_objects.object(entry->ref);
        if (!drawn || !drawn->isStream) continue;
        const Value* subtype = drawn->value.get("Subtype");
        if (subtype && subtype->isName("Image")) {
            auto known = m_pictures.constFind(entry->ref);
            if (known == m_pictures.constEnd())
                known = m_pictures.insert(
                    entry->ref,
                    m_objects.decode(*drawn, m_limits.pictureBytes, [](QByteArrayView) { return true; }).pastCap);
            if (*known)
                total.pastCap = QStringLiteral("a picture inflates past %1 MiB").arg(m_limits.pictureBytes >> 20);
        } else if (subtype && subtype->isName("Form")) {
            if (depth >= kMaxFormDepth) {
                total.pastCap = QStringLiteral("forms nest deeper than %1").arg(kMaxFormDepth);
                return;
            }
            // A form is drawn anew at every use, with what it draws in turn.
            const Cost form = formTotal(entry->ref, resources, depth + 1);
            addTimes(total.bytes, form.bytes, it.value());
            addTimes(total.operators, form.operators, it.value());
            if (!form.pastCap.isEmpty()) total.pastCap = form.pastCap;
        }
        if (total.bytes > m_limits.contentBytes || total.operators > m_limits.operators) return;
    }
}

PdfPageBudget::Cost PdfPageBudget::formTotal(int number, const Value* resources, int depth)
{
    if (auto found = m_forms.constFind(number); found != m_forms.constEnd()) return *found;
    // Counted once, however many pages or forms draw it; a form that draws itself adds nothing more.
    m_forms.insert(number, Cost());
    Cost total;
    const PdfObjects::Object* form = m_objects.object(number);
    const Value* own = form ? m_objects.resolve(form->value.get("Resources")) : nullptr;
    addDrawn(streamCost(number), own ? own : resources, total, depth);
    total.drawn.clear();
    m_forms.insert(number, total);
    return total;
}

QString PdfPageBudget::pageCheck(int number)
{
    if (auto found = m_checked.constFind(number); found != m_checked.constEnd()) return *found;
    const PdfObjects::Object* page = m_objects.object(number);
    Cost total;
    if (page && page->value.kind == Value::Kind::Dict) {
        const Value* contents = m_objects.resolve(page->value.get("Contents"));
        QList<int> streams;
        if (const Value* direct = page->value.get("Contents");
            direct && direct->kind == Value::Kind::Ref && contents && contents->kind != Value::Kind::Array)
            streams.append(direct->ref);
        if (contents && contents->kind == Value::Kind::Array)
            for (const Value& item : contents->items)
                if (item.kind == Value::Kind::Ref) streams.append(item.ref);
        const Value* resources = resourcesOf(&page->value);
        for (int stream : streams) {
            addDrawn(streamCost(stream), resources, total, 0);
            if (!total.pastCap.isEmpty() || total.bytes > m_limits.contentBytes) break;
        }
    }
    QString why = total.pastCap;
    if (why.isEmpty() && total.bytes > m_limits.contentBytes)
        why = QStringLiteral("its content inflates past %1 MiB").arg(m_limits.contentBytes >> 20);
    if (why.isEmpty() && total.operators > m_limits.operators)
        why = QStringLiteral("it draws more than %1 operators").arg(m_limits.operators);
    m_checked.insert(number, why);
    return why;
}
