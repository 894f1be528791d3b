/*
 * Gathers the texts a running Qt window shows and checks them for leftover or shortened wording.
 * collect() renders the visible windows into a device that records text instead of drawing, then
 * adds what the widgets hold without painting it. The resulting list goes to untranslated(),
 * elided() or leftInEnglish(), together with texts read from files by readAllowed(), tableTexts()
 * and englishOnly(). clipped() takes no such list: it measures the live widgets itself. The
 * "where" strings tie the parts together, since elided() reads their prefix and suffix to decide
 * what to skip.
 */
#include "ShownTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextStream>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtMath>
#include <climits>

namespace {

// A paint engine that draws nothing and keeps every text handed to it.
class TextRecordingEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating missing ones, so that text reaches
    // drawTextItem() as text.
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // QPainter refuses to start on a device whose engine returns false here, and nothing would be
    // recorded.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    // One drawn string may arrive as several items, for example when its characters need different
    // fonts, so an entry can be a piece of what the widget drew.
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts.append(item.text()); }
    // Shapes draw nothing here.
    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    // User marks an engine that is none of Qt's own, so no code takes it for a known back end.
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
};

// Gives QWidget::render() a target of the window's size at 96 dots per inch, and keeps the
// recorded texts for as long as the device lives.
class TextRecordingDevice : public QPaintDevice
{
public:
    explicit TextRecordingDevice(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.texts; }

protected:
    // Painting code asks for these values to lay out fonts and sizes, so they have to agree with
    // one another: pixels, millimetres and dots per inch describe the same surface.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // At 96 pixels to an inch of 25.4 mm, a pixel is 254/960 mm. Multiplying first keeps
            // the integer division exact enough: 960 px gives 254 mm, 1000 px gives 264.
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
            // The 2^32 colours of a 32-bit depth do not fit an int, so the largest int stands in.
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // The scaled ratio is the ratio times this factor, so a ratio of 1 is the factor
            // itself. It has to agree with the plain ratio above.
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize m_size;
    // Mutable because paintEngine() is const in QPaintDevice and still has to return a pointer
    // through which the painter changes the engine.
    mutable TextRecordingEngine m_engine;
};

// Gives "QLabel#title" for a named widget and "QLabel" for one without an object name. elided()
// matches on both ends of this form, so a change here has to be made there too.
QString nameOf(const QWidget* widget)
{
    const QString name = widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char('#') + name);
}

// Entries the tables mark as card content (the first-run guide) become the user's notes once written: a
// screen may shorten them, and shows them in the language they were written in.
bool isCardContent(const QString& comment)
{
    return comment.startsWith(QLatin1String("card content"));
}

// Strips the markup from rich text, so that a label's text can be compared with what is painted
// and with the tables. The test is Qt's own guess, and text it does not take for rich stays as it
// is.
QString plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The texts a visible widget holds whether or not they are painted at this moment.
void heldTexts(const QWidget* widget, QList<ShownTexts::Seen>& seen)
{
    const QString where = nameOf(widget);
    // Blank texts are dropped, but others are kept with their outer spaces. Later checks that
    // compare exactly see those spaces.
    const auto add = [&](const QString& text) {
        if (!text.trimmed().isEmpty()) seen.append({where, text});
    };
    add(widget->toolTip());
    // A title set on a widget inside a window is not shown as a title, so it counts for windows
    // alone.
    if (widget->isWindow()) add(widget->windowTitle());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) add(plain(label->text()));
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) add(button->text());
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) add(line->placeholderText());
    // QPlainTextEdit does not derive from QTextEdit, so each needs its own cast.
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) add(edit->placeholderText());
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) add(edit->placeholderText());
    // A closed box paints its current entry alone; the other entries are read here.
    if (const auto* box = qobject_cast<const QComboBox*>(widget))
        for (int i = 0; i < box->count(); ++i)
            add(box->itemText(i));
    if (const auto* bar = qobject_cast<const QTabBar*>(widget))
        for (int i = 0; i < bar->count(); ++i) {
            add(bar->tabText(i));
            add(bar->tabToolTip(i));
        }
    if (const auto* list = qobject_cast<const QListWidget*>(widget))
        for (int i = 0; i < list->count(); ++i)
            add(list->item(i)->text());
}

} // namespace

namespace ShownTexts {

// The given window comes first, then the other visible top-level windows such as open dialogs.
// Repeats are possible, since a label's text is both painted and held; the functions that report
// on the list remove them.
QList<Seen> collect(QWidget* window)
{
    QList<Seen> seen;
    QList<QWidget*> windows{window};
    // topLevelWidgets() holds the given window as well, so it is left out here to avoid rendering
    // it twice.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible() && !windows.contains(top)) windows.append(top);
    for (QWidget* top : windows) {
        if (!top->isVisible()) continue;
        TextRecordingDevice device(top->size());
        // Without DrawWindowBackground in the flags, the window's background is not painted; the
        // children's texts still are.
        top->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
        // The engine does not learn which widget is painting, so painted texts are put down to the
        // whole window.
        const QString where = QStringLiteral("painted in ") + nameOf(top);
        for (const QString& text : device.texts())
            if (!text.trimmed().isEmpty()) seen.append({where, text});
        // findChildren() does not return the window itself, so its title and tooltip need this
        // call.
        heldTexts(top, seen);
        for (QWidget* child : top->findChildren<QWidget*>())
            if (child->isVisible()) heldTexts(child, seen);
    }
    return seen;
}

// Looks for one matching character anywhere in the text, so "Deck 一" counts. The ranges cover CJK
// punctuation, kana, ideographs, Hangul syllables and the full-width forms, which include
// full-width Latin letters.
bool hasCjk(const QString& text)
{
    static const QRegularExpression cjk(QStringLiteral("[\\x{3000}-\\x{303f}\\x{3040}-\\x{30ff}\\x{3400}-\\x{4dbf}"
                                                       "\\x{4e00}-\\x{9fff}\\x{ac00}-\\x{d7af}\\x{ff00}-\\x{ffef}]"));
    return cjk.match(text).hasMatch();
}

// A reason stays in force over blank lines and '#' lines until the next "why: " line. A file that
// cannot be opened gives one problem and no texts, so callers have to look at the problems as
// well.
Allowed readAllowed(const QString& path)
{
    Allowed allowed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        allowed.problems.append(QStringLiteral("cannot read ") + path);
        return allowed;
    }
    QTextStream in(&file);
    QString reason;
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++number;
        // The '#' counts at the very start of a line alone; after a space it is part of a text.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1String("why: "))) {
            // A "why: " line with nothing after it clears the reason, so the texts below it become
            // problems instead of falling under the reason before.
            reason = line.mid(5).trimmed();
            continue;
        }
        if (reason.isEmpty())
            allowed.problems.append(QStringLiteral("%1:%2: no \"why: \" line before it").arg(path).arg(number));
        else
            allowed.texts.append(line);
    }
    return allowed;
}

// Repeats are judged by the whole line, so one text in two differently named widgets is reported
// for both, in the order seen. The set makes the repeat test quick while the list keeps the order.
QStringList untranslated(const QList<Seen>& seen, const QStringList& allowed)
{
    QStringList found;
    QSet<QString> known;
    for (const Seen& s : seen) {
        if (!hasCjk(s.text) || allowed.contains(s.text)) continue;
        const QString line = s.where + QStringLiteral(": ") + s.text;
        if (known.contains(line)) continue;
        known.insert(line);
        found.append(line);
    }
    return found;
}

// Walks the children of the visible windows and compares the room a text needs with the room its
// widget has. A slack of 1 px in width and 2 px in height lets rounding pass.
QStringList clipped(QWidget* window)
{
    // Widths as the layouts will have them once pending requests are done, not as they were mid-way.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList found;
    QList<QWidget*> windows{window};
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible() && !windows.contains(top)) windows.append(top);
    const auto report = [&found](const QWidget* widget, const QString& text, int needs, int has) {
        const QString line = QStringLiteral("%1: %2 (needs %3 px, has %4 px)")
                                 .arg(nameOf(widget), QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                                 .arg(needs)
                                 .arg(has);
        // A dialog whose parent is another window is reached both as a child and as a window of
        // its own, so its widgets can come up twice.
        if (!found.contains(line)) found.append(line);
    };
    for (QWidget* top : windows) {
        if (!top->isVisible()) continue;
        for (QWidget* widget : top->findChildren<QWidget*>()) {
            // A widget without an area has no meaningful room to compare with.
            if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0) continue;
            if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                const QString text = label->text();
                if (text.trimmed().isEmpty()) continue;
                // contentsRect() leaves out the frame but not the label's margin, which is
                // therefore taken off on all four sides.
                const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                                  -label->margin());
                if (Qt::mightBeRichText(text) || label->textFormat() == Qt::RichText) {
                    // One line of styled runs (a number and its unit): its widest line against the room.
                    if (label->wordWrap() || label->textFormat() == Qt::PlainText) continue;
                    QTextDocument document;
                    document.setDefaultFont(label->font());
                    // QTextDocument has a margin of its own by default, which would be added to
                    // the width needed.
                    document.setDocumentMargin(0);
                    document.setHtml(text);
                    if (document.toPlainText().contains(QChar::ParagraphSeparator) ||
                        text.contains(QLatin1String("<table")))
                        continue;
                    // Rounded up, as a fraction of a pixel takes a whole one: 80.2 needs 81, which
                    // still passes in a room of 80 because of the slack.
                    const int needs = qCeil(document.idealWidth());
                    // indent() is -1 when it was not set, and subtracting that would add a pixel
                    // of room.
                    const int has = room.width() - qMax(0, label->indent());
                    if (needs > has + 1) report(label, document.toPlainText(), needs, has);
                    continue;
                }
                if (label->wordWrap()) {
                    // Wrapped text gives way in height, not width, so the two numbers reported for
                    // it are heights.
                    const int needs = label->heightForWidth(label->width());
                    if (needs > label->height() + 2) report(label, text, needs, label->height());
                    continue;
                }
                int needs = 0;
                // The lines stand one above another, so the widest decides: lines of 40 and 90 px
                // need 90.
                for (const QString& line : text.split(QLatin1Char('\n')))
                    needs = qMax(needs, label->fontMetrics().horizontalAdvance(line));
                const int has = room.width() - qMax(0, label->indent());
                if (needs > has + 1) report(label, text, needs, has);
            } else if (const auto* tool = qobject_cast<const QToolButton*>(widget)) {
                // A tool button shortens its own text in the middle; under its icon it has the whole width.
                const Qt::ToolButtonStyle style = tool->toolButtonStyle();
                if (tool->text().trimmed().isEmpty() || style == Qt::ToolButtonIconOnly) continue;
                int needs = tool->fontMetrics().horizontalAdvance(tool->text());
                // The icon takes room beside the text in this style alone, with 4 px allowed for
                // the gap.
                if (style == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull())
                    needs += tool->iconSize().width() + 4;
                if (needs > tool->width() + 1) report(tool, tool->text(), needs, tool->width());
            } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
                QString text = button->text();
                if (text.trimmed().isEmpty()) continue;
                // A lone '&' marks the shortcut letter and is not drawn.
                text.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
                text.replace(QChar(1), QLatin1Char('&'));
                int needs = button->fontMetrics().horizontalAdvance(text);
                if (!button->icon().isNull()) needs += button->iconSize().width() + 4;
                if (needs > button->width() + 1) report(button, text, needs, button->width());
            }
        }
    }
    return found;
}

// Reads the file in document order. A file that cannot be opened gives an empty list, and an XML
// error ends the loop with the texts read until then.
QStringList tableTexts(const QString& path)
{
    QStringList texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return texts;
    QXmlStreamReader xml(&file);
    bool content = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("message")) {
            // The mark belongs to one message and has to be cleared at the next, or the messages
            // after a card content entry would be skipped too.
            content = false;
        } else if (xml.name() == QLatin1String("comment")) {
            // This works because the comment stands before the translation in a message.
            content = isCardContent(xml.readElementText());
        } else if (content) {
            continue;
        } else if (xml.name() == QLatin1String("translation")) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.trimmed().isEmpty()) texts.append(text);
        } else if (xml.name() == QLatin1String("numerusform")) {
            texts.append(xml.readElementText());
        }
    }
    return texts;
}

// A text is reported when it begins and ends like a longer table text, with the ellipsis in place
// of the rest. "Heu…" matches "Heute: %1" because the part before the placeholder, "Heute: ", is
// longer than "Heu" and starts with it.
QStringList elided(const QList<Seen>& seen, const QStringList& tableTexts)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+|%n"));
    // What a label paints is its text again, judged once as the label's; names the user gives (note
    // types, decks) may be shortened to fit.
    QSet<QString> labelled;
    for (const Seen& s : seen)
        if (s.where.startsWith(QLatin1String("QLabel"))) labelled.insert(s.text.trimmed());
    QStringList found;
    for (const Seen& s : seen) {
        const QString text = s.text.trimmed();
        const qsizetype cut = text.indexOf(QChar(0x2026));
        // Texts without an ellipsis are done here, and those under three characters say too little
        // to be matched.
        if (cut < 0 || text.size() < 3) continue;
        if (s.where.startsWith(QLatin1String("painted")) && labelled.contains(text)) continue;
        if (s.where.endsWith(QLatin1String("#modelName")) || s.where.endsWith(QLatin1String("#deckName"))) continue;
        // Shortened at its end ("Heu…") or in its middle ("Au…en").
        const QString head = text.left(cut);
        const QString tail = text.mid(cut + 1);
        for (const QString& table : tableTexts) {
            // The table's text up to its first placeholder: what a cut text would start with.
            // (left() of -1, no placeholder, is the whole text.)
            const QString fixed =
                tail.isEmpty() ? table.left(placeholder.match(table).capturedStart()) : table.trimmed();
            // The length test keeps head and tail from overlapping: "An…nd" needs more than four
            // characters, so "And" does not match. A table text with an ellipsis of its own, such
            // as "Loading…", would match itself without the inequality. An empty head is refused,
            // as it is the start of any text.
            if (fixed.size() > head.size() + tail.size() && fixed.startsWith(head) && fixed.endsWith(tail) &&
                table != text && !head.isEmpty()) {
                const QString line =
                    s.where + QStringLiteral(": ") + text + QStringLiteral(" (of \"") + table + QStringLiteral("\")");
                if (!found.contains(line)) found.append(line);
                // One matching table text is enough; further ones would report the same seen text
                // again.
                break;
            }
        }
    }
    return found;
}

namespace {

// The plain translations of a table by source and comment; counted texts are left out.
QHash<QString, QString> plainTranslations(const QString& path)
{
    QHash<QString, QString> table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return table;
    QXmlStreamReader xml(&file);
    QString source;
    QString comment;
    bool counted = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("message")) {
            source.clear();
            comment.clear();
            // The attribute is read at the message's start, as it decides whether the translation
            // inside is taken.
            counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !counted && !isCardContent(comment)) {
            // The zero character keeps source and comment apart in the key, so "ab" with "c"
            // differs from "a" with "bc". The context is not part of the key: of two entries with
            // the same source and comment, the later one stays.
            table.insert(source + QChar(0) + comment, xml.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
    return table;
}

} // namespace

// Pairs the two tables by source and comment. The result comes from a set, so it has no repeats
// and no fixed order.
QStringList englishOnly(const QString& englishPath, const QString& ownPath)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+|%n"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    const QHash<QString, QString> english = plainTranslations(englishPath);
    const QHash<QString, QString> own = plainTranslations(ownPath);
    // A text may be English for one entry and right for another in the own language. Seeing it on
    // the screen would then prove nothing.
    QSet<QString> ownTexts;
    for (const QString& text : own)
        ownTexts.insert(text.trimmed());
    QSet<QString> found;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const QString text = it.value().trimmed();
        // Numbers and signs without a letter look the same in both languages. A text with a
        // placeholder is shown filled in, so it would not equal the table's.
        if (text.isEmpty() || text.contains(placeholder) || !text.contains(letter)) continue;
        const auto mine = own.constFind(it.key());
        // An entry the own table lacks is passed over, while one with an empty translation counts
        // as different from the English.
        if (mine == own.cend() || mine.value().trimmed() == text || ownTexts.contains(text)) continue;
        found.insert(text);
    }
    return QStringList(found.cbegin(), found.cend());
}

// A seen text has to equal an English one as a whole, apart from outer spaces; an English word
// inside a longer text is not found.
QStringList leftInEnglish(const QList<Seen>& seen, const QStringList& englishOnly, const QStringList& allowed)
{
    const QSet<QString> english(englishOnly.cbegin(), englishOnly.cend());
    QStringList found;
    for (const Seen& s : seen) {
        const QString text = s.text.trimmed();
        // The allowed texts are compared both as seen and trimmed, since the list keeps its lines'
        // spaces and the report does not.
        if (!english.contains(text) || allowed.contains(s.text) || allowed.contains(text)) continue;
        const QString line = s.where + QStringLiteral(": ") + text;
        if (!found.contains(line)) found.append(line);
    }
    return found;
}

} // namespace ShownTexts
