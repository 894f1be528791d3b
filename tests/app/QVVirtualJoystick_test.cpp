/*
 * Drives the on-screen joystick with synthetic mouse events and records which callbacks it fires.
 * A drag that starts on the knob moves it along one axis and fires a direction on release; a drag
 * that starts on the pad moves the whole stick and fires nothing. Taps and double taps are told
 * apart by waiting. The knob's centre is at (60, 60) in the widget, and the positions in the tests
 * are relative to that.
 */
#include "QtPrinters.h"
#include "Wait.h"
#include "page/study/QVVirtualJoystick.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct JoystickDragCase
{
    const char* name;
    std::vector<QPoint> steps; // pointer positions in the joystick's box after pressing the knob's centre
    QPointF offset;            // the knob after the last step
    const char* fired;
};

// GoogleTest finds this by argument lookup, so it stays in the struct's namespace. Failures then
// print the case's name instead of its raw bytes.
void PrintTo(const JoystickDragCase& c, std::ostream* os)
{
    *os << c.name;
}

class VirtualJoystickDrag : public testing::TestWithParam<JoystickDragCase>
{
};

// A move event carries no button of its own; the left button counts as held only through the
// second button argument.
void sendMove(QWidget* target, QPoint to)
{
    QMouseEvent move(QEvent::MouseMove, to, target->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &move);
}

// The entries must keep the order of the Callbacks members. They hold a reference to calls, so the
// list has to outlive the joystick.
QVVirtualJoystick::Callbacks recording(QStringList& calls)
{
    const auto note = [&calls](const char* n) { return [&calls, n] { calls.append(QString::fromLatin1(n)); }; };
    return {note("tap"), note("doubleTap"), note("left"), note("up"), note("right"), note("down")};
}

TEST_P(VirtualJoystickDrag, TheKnobFollowsOneAxisAndTheReleaseFiresTheLastDirection)
{
    const JoystickDragCase& c = GetParam();
    const QPoint centre(60, 60);
    QStringList calls;
    QWidget host;
    host.resize(400, 400);
    QVVirtualJoystick stick(recording(calls), &host);
    host.show();

    QTest::mousePress(&stick, Qt::LeftButton, {}, centre);
    for (const QPoint& step : c.steps)
        sendMove(&stick, step);
    EXPECT_EQ(stick.knobOffset(), c.offset);
    // The offset follows from the last position alone, not from the path there, so the static
    // function must agree with the widget.
    EXPECT_EQ(QVVirtualJoystick::updateBallOffset(c.steps.back()).offset, c.offset) << "the widget is the function";
    QTest::mouseRelease(&stick, Qt::LeftButton, {}, c.steps.back());
    EXPECT_TRUE(stick.knobOffset().isNull()) << "the knob springs back";
    EXPECT_EQ(calls, QStringList{QString::fromLatin1(c.fired)});
}

// The longer axis wins and is cut at 32: (110, 70) is 50 right and 10 down, giving (32, 0). On a
// tie the vertical axis wins, and a height of zero counts as down, which is why ending on the
// centre fires "down".
INSTANTIATE_TEST_SUITE_P(
    Table, VirtualJoystickDrag,
    testing::Values(JoystickDragCase{"rightFiftyDownTen", {{110, 70}}, {32, 0}, "right"},
                    JoystickDragCase{"exactDiagonalGoesVertically", {{90, 90}}, {0, 30}, "down"},
                    JoystickDragCase{"exactDiagonalUp", {{30, 30}}, {0, -30}, "up"},
                    JoystickDragCase{"lastStepOnTheCentreIsDown", {{100, 60}, {60, 60}}, {0, 0}, "down"},
                    JoystickDragCase{"leftThenBackRightOfCentre", {{20, 60}, {80, 62}}, {20, 0}, "right"},
                    JoystickDragCase{"farLeftIsClamped", {{-200, 65}}, {-32, 0}, "left"},
                    JoystickDragCase{"farUpIsClamped", {{61, -90}}, {0, -32}, "up"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VirtualJoystick, ATapAndADoubleTapMoveNothingAndAreToldApart)
{
    const QPoint centre(60, 60);
    QStringList calls;
    QWidget host;
    QVVirtualJoystick stick(recording(calls), &host);
    host.show();

    QTest::mouseClick(&stick, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(calls.isEmpty()) << "a tap waits until it cannot be a double tap";
    ASSERT_TRUE(waitFor([&] { return !calls.isEmpty(); }, QApplication::doubleClickInterval() + 2000));
    EXPECT_EQ(calls, QStringList{"tap"});
    EXPECT_TRUE(stick.knobOffset().isNull());

    calls.clear();
    QTest::mouseClick(&stick, Qt::LeftButton, {}, centre);
    QTest::mouseDClick(&stick, Qt::LeftButton, {}, centre);
    settle();
    // The tap left waiting by the first click must be dropped, or "tap" would be in the list as
    // well.
    EXPECT_EQ(calls, QStringList{"doubleTap"});
    EXPECT_TRUE(stick.knobOffset().isNull());
    EXPECT_EQ(stick.lastDirection(), QVVirtualJoystick::None);
}

TEST(VirtualJoystick, TheLastDirectionStaysFromOneDragToTheNextAndThePadMovesTheStick)
{
    QStringList calls;
    QWidget host;
    QVVirtualJoystick stick(recording(calls), &host);
    host.show();
    QTest::mousePress(&stick, Qt::LeftButton, {}, QPoint(60, 60));
    sendMove(&stick, QPoint(20, 60));
    QTest::mouseRelease(&stick, Qt::LeftButton, {}, QPoint(20, 60));
    EXPECT_EQ(stick.lastDirection(), QVVirtualJoystick::Left);

    stick.move(10, 10);
    // The pointer goes from (5, 5) to (25, 35), which is (20, 30) further, so the stick moves from
    // (10, 10) to (30, 40).
    QTest::mousePress(&stick, Qt::LeftButton, {}, QPoint(5, 5)); // the pad's corner, off the knob
    sendMove(&stick, QPoint(25, 35));
    EXPECT_EQ(stick.pos(), QPoint(30, 40));
    EXPECT_TRUE(stick.knobOffset().isNull());
    QTest::mouseRelease(&stick, Qt::LeftButton, {}, QPoint(25, 35));
    EXPECT_EQ(calls, QStringList{"left"}) << "moving the stick fires nothing";
    // Still the direction of the first drag: moving the stick by its pad leaves it unchanged.
    EXPECT_EQ(stick.lastDirection(), QVVirtualJoystick::Left);
}

} // namespace
