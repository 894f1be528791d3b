/*
 * Pins down the overlay that carries a picture of the card during a drag: first the pure mapping
 * from offset and angle to a transform, then the pixels of a real overlay grabbed to an image.
 */
#include "QtPrinters.h"
#include "page/study/CardTiltOverlay.h"

#include <QImage>

#include <gtest/gtest.h>

#include <numbers>

namespace {

TEST(CardTiltOverlay, TurnsAboutTheCardsCentreThenMoves)
{
    const QSizeF size(100, 50);
    // The corner case by hand: (0, 0) lies at (-50, -25) from the centre (50, 25), a quarter turn
    // makes that (25, -50), and adding the centre back gives (75, -25).
    const struct
    {
        const char* name;
        QPointF offset;
        double angle;
        QPointF from;
        QPointF to;
    } cases[] = {
        {"moved", {10, 5}, 0, {0, 0}, {10, 5}},
        {"centre stays under a turn", {0, 0}, 0.7, {50, 25}, {50, 25}},
        {"quarter turn of a corner", {0, 0}, std::numbers::pi / 2, {0, 0}, {75, -25}},
        {"turned and moved", {-30, 0}, std::numbers::pi / 2, {50, 25}, {20, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPointF got = CardTiltOverlay::transform(c.offset, c.angle, size).map(c.from);
        EXPECT_NEAR(got.x(), c.to.x(), 1e-9);
        EXPECT_NEAR(got.y(), c.to.y(), 1e-9);
    }
}

TEST(CardTiltOverlay, CoversTheRestingPlaceAndDrawsTheCardWhereItWasDragged)
{
    QWidget page;
    page.resize(300, 200);
    CardTiltOverlay overlay(&page);
    QPixmap card(100, 50);
    card.fill(Qt::red);
    const QColor background(0xF3, 0xF6, 0xFB);
    overlay.start(card, QRect(20, 20, 100, 50), background);
    EXPECT_TRUE(overlay.isVisibleTo(&page));
    EXPECT_TRUE(overlay.testAttribute(Qt::WA_TransparentForMouseEvents)) << "the drag still reaches the card";
    // The card moves from x 20 to x 170, so (70, 45) and (220, 45) are the centres of its old and
    // new places.
    overlay.setDrag(QPointF(150, 0), 0);
    const QImage shot = overlay.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(70, 45)), background) << "the resting place is covered";
    EXPECT_EQ(QColor(shot.pixel(220, 45)), QColor(Qt::red)) << "the card is drawn where it was dragged";
}

} // namespace
