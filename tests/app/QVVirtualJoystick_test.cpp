#include "QtPrinters.h"
#include "page/study/QVVirtualJoystick.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(VirtualJoystick, KnobGesturesCallTheirCallbackAndThePadMovesTheStick)
{
    const QPoint centre(60, 60);
    const struct
    {
        const char* name;
        QPoint to; // where the knob is dragged from the centre; the centre itself is a tap
        const char* expected;
    } cases[] = {
        {"tap", centre, "tap"},
        {"left", centre + QPoint(-40, 3), "left"},
        {"up", centre + QPoint(2, -50), "up"},
        {"right", centre + QPoint(33, 0), "right"},
        {"down", centre + QPoint(0, 40), "down"},
        {"short move reads as down", centre + QPoint(-10, 0), "down"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList calls;
        const auto note = [&calls](const char* n) { return [&calls, n] { calls.append(n); }; };
        QWidget host;
        host.resize(400, 400);
        QVVirtualJoystick stick({note("tap"), note("doubleTap"), note("left"), note("up"), note("right"), note("down")},
                                &host);
        host.show();
        QTest::mousePress(&stick, Qt::LeftButton, {}, centre);
        if (c.to != centre) {
            QMouseEvent move(QEvent::MouseMove, c.to, stick.mapToGlobal(c.to), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(&stick, &move);
            EXPECT_LE(std::abs(stick.knobOffset().x()) + std::abs(stick.knobOffset().y()), QVVirtualJoystick::kTravel);
        }
        QTest::mouseRelease(&stick, Qt::LeftButton, {}, c.to);
        EXPECT_EQ(calls, QStringList{c.expected});
        EXPECT_TRUE(stick.knobOffset().isNull());
    }

    QWidget host;
    QVVirtualJoystick stick({}, &host);
    host.show();
    stick.move(10, 10);
    QTest::mousePress(&stick, Qt::LeftButton, {}, QPoint(5, 5)); // the pad's corner, off the knob
    QMouseEvent move(QEvent::MouseMove, QPointF(25, 35), stick.mapToGlobal(QPointF(25, 35)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(&stick, &move);
    EXPECT_EQ(stick.pos(), QPoint(30, 40));
    EXPECT_TRUE(stick.knobOffset().isNull());
}

} // namespace
