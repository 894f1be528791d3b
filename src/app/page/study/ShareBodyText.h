#pragma once

#include <QStringList>
#include <QWidget>

// The share card's body: as many whole lines of the text as fit its height, the last one ending in an
// ellipsis when the text goes on.
class ShareBodyText : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFontSize = 14;
    static constexpr double kLineHeight = 1.4;

    explicit ShareBodyText(const QString& text, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    // The lines shown at the current size.
    QStringList shownLines() const;

    // The lines of `text` laid out at `width` that fit `height` with lines `lineHeight` apart; the
    // last one is cut with an ellipsis when text remains.
    static QStringList fitLines(const QString& text, const QFont& font, double lineHeight, int width, int height);
    static QFont bodyFont();

    QSize sizeHint() const override { return QSize(200, 40); }
    QSize minimumSizeHint() const override { return QSize(0, 0); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
