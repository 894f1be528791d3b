#pragma once

#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

// The tag sheet's chips, drawn rather than made of widgets: a collection may hold twenty thousand
// tags, and a widget each took seconds to build. Chips wrap in rows at the area's width (from the
// right in a right-to-left layout); only the rows in view are painted. A tap on a chip, or in manage
// mode on its delete icon, is reported with the chip's tag.
class TagChipFlow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kChipHeight = 32;
    static constexpr int kGap = 10;

    explicit TagChipFlow(QWidget* parent = nullptr);

    void setTags(const QStringList& tags, bool manage);
    const QStringList& tags() const { return m_tags; }
    // Where chip `i` and its delete icon lie, in this widget (an empty delete rect outside manage mode).
    QRect chipRect(int i) const;
    QRect deleteRect(int i) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void chosen(const QString& tag);
    void deleteAsked(const QString& tag);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Placed
    {
        QRect box; // the chip and, in manage mode, the room of its delete icon
        int chipWidth = 0;
    };

    // Places every chip for `width`; returns the height they take.
    int place(int width, QList<Placed>* placed) const;
    int hitAt(const QPoint& point, bool* onDelete) const;
    void relayout();

    QStringList m_tags;
    QList<int> m_textWidths;
    bool m_manage = false;
    QList<Placed> m_placed;
    int m_pressed = -1;
    bool m_pressedDelete = false;
};
