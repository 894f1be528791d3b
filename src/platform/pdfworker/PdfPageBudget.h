#pragma once

#include "PdfContent.h"
#include "PdfObjects.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>

#include <memory>

// What drawing one page asks of the PDF library, counted before the library is given the page: the bytes
// its content streams and forms inflate to, the operators they run (a form at every use, a Type3 glyph's
// procedure at every glyph shown, a tiling pattern at every cell the library draws it in over the box of
// the path it fills), the bytes each
// of its pictures, inline pictures and shading meshes inflates to, and every triangle or patch of a mesh by
// the share of the page it fills. Objects are found as the library finds them, and a stream's operators are
// read by the library's own rules. The library has no bound of its own, so a small file of endless paths or
// of nested filters would otherwise cost it gigabytes and minutes. What the count cannot read (an image
// codec, an encrypted stream) passes: the process's own memory and time bounds still hold.
class PdfPageBudget
{
public:
    struct Limits
    {
        qint64 contentBytes = qint64(64) << 20;
        qint64 operators = 3'000'000;
        qint64 pictureBytes = qint64(256) << 20;
    };

    explicit PdfPageBudget(const Limits& limits);
    ~PdfPageBudget();

    // Empty when page `index` of the `pageCount` pages of `path` fits, else why it does not. The file is
    // read at the first call.
    QString check(const QString& path, int index, int pageCount);

private:
    using Value = PdfObjects::Value;
    struct Tally
    {
        qint64 bytes = 0;
        qint64 operators = 0;
        QString pastCap;
    };
    // The font and patterns a form inherits from where it is drawn: entries of some resources.
    struct Context
    {
        const Value* font = nullptr;
        const Value* fill = nullptr;
        const Value* stroke = nullptr;
        // Whether the stream draws in the page's own space, so that a box can be placed on the page.
        bool pageSpace = false;
    };
    struct Parsed
    {
        qint64 bytes = 0;
        PdfContent::Count count;
    };
    using ParsedPtr = std::shared_ptr<const Parsed>;

    void readFile(const QString& path, int pageCount);
    QString pageCheck(int number);
    // The content of stream `number`, the costliest of the streams met under that number.
    ParsedPtr parsedStream(int number, const Value* resources, bool inherits);
    void parse(QByteArrayView content, const Value* resources, bool inherits, Parsed& into);
    Tally contentCost(const Parsed& parsed, const Value* resources, const Context& context, int depth);
    Tally useCost(const PdfContent::Use& use, qint64 times, const QList<PdfContent::Area>* areas,
                  const Value* resources, const Context& context, int depth);
    Tally formCost(int number, const Value* resources, const Context& context, int depth);
    // One glyph of a Type3 font: its costliest procedure's operators; all its procedures' bytes.
    Tally glyphCost(const Value* font, const Value* resources, int depth);
    // One fill or stroke with a pattern: over `area` of the stream's space, or over the page without one.
    Tally patternCost(const Value* entry, const Value* resources, int depth, const PdfContent::Area* area,
                      bool pageSpace);
    Tally shadingCost(const Value* entry);
    // What the library draws of tiling pattern `pattern` whose content runs `content` operators.
    double tilingOperators(const Value& pattern, double content) const;
    double tilingOperators(const Value& pattern, double content, PdfContent::Area area, bool pageSpace) const;
    bool picturePastCap(int number);
    bool over(const Tally& tally) const;
    // An entry of the resources' category, or of the page's when the resources lack it (as the library
    // looks there too).
    const Value* lookup(const char* category, const QByteArray& name, const Value* resources) const;
    const Value* fromTag(const QByteArray& tag, const char* category, const Value* resources,
                         const Value* inherited) const;
    int components(const Value& colourSpace, const Value* resources) const;
    const Value* resourcesOf(const Value* page) const;

    Limits m_limits;
    bool m_read = false;
    QFile m_file;
    PdfObjects::File m_objects;
    // The page objects in page order, or every page object when the tree does not give the library's count.
    QList<int> m_pages;
    bool m_inOrder = false;
    QHash<QByteArray, ParsedPtr> m_parsed;
    // Whether each picture inflates past its cap.
    QHash<int, bool> m_pictures;
    QHash<int, QString> m_checked;
    // Of the page being checked.
    const Value* m_pageResources = nullptr;
    double m_pageWidth = 612;
    double m_pageHeight = 792;
    double m_pageX = 0;
    double m_pageY = 0;
    QHash<QByteArray, Tally> m_costs;
    QSet<int> m_active;
};
