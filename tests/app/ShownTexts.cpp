#include "ShownTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextStream>
#include <climits>

namespace {

// A paint engine that draws nothing and keeps every text handed to it.
class TextRecordingEngine : public QPaintEngine
{
public:
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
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
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
};

class TextRecordingDevice : public QPaintDevice
{
public:
    explicit TextRecordingDevice(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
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
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize m_size;
    mutable TextRecordingEngine m_engine;
};

QString nameOf(const QWidget* widget)
{
    const QString name = widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char('#') + name);
}

QString plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The texts a visible widget holds whether or not they are painted at this moment.
void heldTexts(const QWidget* widget, QList<ShownTexts::Seen>& seen)
{
    const QString where = nameOf(widget);
    const auto add = [&](const QString& text) {
        if (!text.trimmed().isEmpty()) seen.append({where, text});
    };
    add(widget->toolTip());
    if (widget->isWindow()) add(widget->windowTitle());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) add(plain(label->text()));
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) add(button->text());
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) add(line->placeholderText());
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) add(edit->placeholderText());
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) add(edit->placeholderText());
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

QList<Seen> collect(QWidget* window)
{
    QList<Seen> seen;
    QList<QWidget*> windows{window};
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible() && !windows.contains(top)) windows.append(top);
    for (QWidget* top : windows) {
        if (!top->isVisible()) continue;
        TextRecordingDevice device(top->size());
        top->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
        const QString where = QStringLiteral("painted in ") + nameOf(top);
        for (const QString& text : device.texts())
            if (!text.trimmed().isEmpty()) seen.append({where, text});
        heldTexts(top, seen);
        for (QWidget* child : top->findChildren<QWidget*>())
            if (child->isVisible()) heldTexts(child, seen);
    }
    return seen;
}

bool hasCjk(const QString& text)
{
    static const QRegularExpression cjk(QStringLiteral("[\\x{3000}-\\x{303f}\\x{3040}-\\x{30ff}\\x{3400}-\\x{4dbf}"
                                                       "\\x{4e00}-\\x{9fff}\\x{ac00}-\\x{d7af}\\x{ff00}-\\x{ffef}]"));
    return cjk.match(text).hasMatch();
}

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
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1String("why: "))) {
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

} // namespace ShownTexts
