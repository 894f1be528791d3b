#pragma once

#include "service/ai/AiCardText.h"

#include <QPointer>
#include <QWidget>

class QVariantAnimation;

// The AI page's row of pair cards: one page per pair at 0.8 of the width, the neighbours showing at
// the sides. A horizontal drag or wheel turn pages; `animateTo` glides to a page.
class AiPairPager : public QWidget
{
    Q_OBJECT
public:
    explicit AiPairPager(QWidget* parent = nullptr);

    void setPairs(const QList<AiCardText::Pair>& pairs);
    int count() const { return int(m_pairs.size()); }
    // The page nearest to the centre.
    int currentPage() const { return qRound(m_position); }
    void animateTo(int page, int durationMs);
    // The answer's whole lines that fit below the question of a card of this pager's size.
    int answerLinesThatFit() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double pageWidth() const { return width() * 0.8; }
    QRectF cardRect(int page) const;
    void setPosition(double position);

    QList<AiCardText::Pair> m_pairs;
    double m_position = 0;
    QPointer<QVariantAnimation> m_animation;
    bool m_dragging = false;
    double m_dragStartX = 0;
    double m_dragStartPosition = 0;
};
