#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;

// Pieces that both card cells draw alike.
namespace CardCellParts {

// The rows both cells lay out alike, in pixels, and their grey text.
constexpr double kHeader = 20;
constexpr double kTagLine = 14;
constexpr double kBottom = 26;
inline const QColor kGreyText{0x686868};

// An icon that keeps its taps: a press and release on it run `onTap` when set and never reach the
// host's gesture handler.
class IconButton : public QWidget
{
    Q_OBJECT
public:
    IconButton(QWidget* parent, QString objectName);
    void setIcon(const QPixmap& icon);
    void setOnTap(std::function<void()> onTap) { m_onTap = std::move(onTap); }
    const QPixmap& icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap m_icon;
    std::function<void()> m_onTap;
};

// The theme's font at `pixelSize` and `weight`.
QFont font(double pixelSize, QFont::Weight weight = QFont::Normal);
// The 6 × 6 status dot with its gradient and #333333 border, its top left at `topLeft`.
void drawStatusDot(QPainter& painter, QPointF topLeft, int status);
// `text` from the top of `rect` in lines of 1.2 × the font's size: at most `maxLines` (0: as many as
// the rect holds, each whole), the last one cut with an ellipsis when text is left over. Returns the
// height used. A card's text runs in the direction of its own script, so `align` counts from its start.
double drawLines(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, const QColor& color,
                 int maxLines, Qt::Alignment align = Qt::AlignLeft);
// One line of a card's own text in `rect`, in the direction of its own script whatever the interface's;
// a horizontal alignment of `flags` counts from the text's start.
void drawOwnText(QPainter& painter, const QRectF& rect, int flags, const QString& text);
// The direction `text` reads in: right to left when its first letter is of a right-to-left script.
Qt::LayoutDirection ownDirection(const QString& text);
// The first picture of a note in `rect`, scaled to cover and clipped to a rounded rect on #F2F2F2, or
// the box of a picture that failed.
void drawPicture(QPainter& painter, const QRectF& rect, double radius, const QImage& image,
                 std::optional<QColor> failedBox);
// One word or number of a cell's bottom rows, placed as for a left-to-right screen from the rows' top left.
struct CounterRun
{
    QString text;
    QFont font;
    QRectF box;
    bool number = false;
};
// The cell's bottom rows at `width`: "复习 N", "忘记 N" (labels through the table of `context`) and the due
// text at the far end of its row. Words and numbers are never cut nor their type made smaller: what does
// not fit beside the rest goes on to the next row.
QList<CounterRun> counterRuns(const QWidget* context, double width, qint64 reviews, qint64 lapses,
                              const QString& dueText);
// The height of those rows (a whole number of `kBottom` rows).
double countersHeight(const QList<CounterRun>& runs);
// Draws the rows in `rect` (as wide as they were laid out for); turned over when `context` runs right to left.
void drawCounters(QPainter& painter, const QWidget* context, const QRectF& rect, const QList<CounterRun>& runs,
                  const QColor& numberColor);
// A packaged icon, tinted with `tint` when it is valid.
QPixmap icon(const QString& path, QSize size, QColor tint = QColor());

} // namespace CardCellParts
