// The main window comes back where it was: size, place and maximised state across a close and a start.

#include "MyApp.h"
#include "TempHome.h"
#include "WindowPlacement.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <string>

namespace {

// Writes a rectangle as "x,y widthxheight" for the failure messages.
std::string text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

struct PlaceCase
{
    const char* name;
    QRect saved;
    QRect expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

// Two screens side by side: the right one starts at x 1920, where the left one ends, and is both
// narrower and lower.
const QRect kLeft(0, 0, 1920, 1040);
const QRect kRight(1920, 0, 1280, 984);
const QSize kMinimum(720, 560);

class WindowGeometryPlace : public testing::TestWithParam<PlaceCase>
{
};

// A place is kept when enough of the window's top edge is on a screen; otherwise the window is
// centred on the primary one. For 1000 by 700 on the left screen that gives (1920 - 1000) / 2 =
// 460 and (1040 - 700) / 2 = 170.
TEST_P(WindowGeometryPlace, KeepsAReachableWindowAndCentresOneOffEveryScreen)
{
    const PlaceCase& c = GetParam();
    const QRect placed = WindowPlacement::place(c.saved, {kLeft, kRight}, kLeft, kMinimum);
    EXPECT_EQ(placed, c.expected) << "got " << text(placed) << ", expected " << text(c.expected);
}

// In mostlyPastTheLeftEdge 200 pixels of the top edge remain on the left screen, which is enough.
// In aSlitOfTheTopEdge just 70 by 20 pixels of the window are left there, and the right screen
// already ends at 984, above that edge.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowGeometryPlace,
    testing::Values(PlaceCase{"onThePrimaryScreen", QRect(100, 80, 1000, 700), QRect(100, 80, 1000, 700)},
                    PlaceCase{"onTheSecondScreen", QRect(2000, 50, 900, 700), QRect(2000, 50, 900, 700)},
                    // The top edge still shows enough on the left screen to be dragged back.
                    PlaceCase{"mostlyPastTheLeftEdge", QRect(-800, 100, 1000, 700), QRect(-800, 100, 1000, 700)},
                    PlaceCase{"offEveryScreen", QRect(5000, 3000, 1000, 700), QRect(460, 170, 1000, 700)},
                    PlaceCase{"onAScreenNoLongerThere", QRect(-2500, 0, 1000, 700), QRect(460, 170, 1000, 700)},
                    // Only the bottom shows: the title bar, the one handle, is above every screen.
                    PlaceCase{"topEdgeAboveTheScreens", QRect(100, -650, 1000, 700), QRect(460, 170, 1000, 700)},
                    PlaceCase{"aSlitOfTheTopEdge", QRect(1850, 1020, 1000, 700), QRect(460, 170, 1000, 700)},
                    PlaceCase{"largerThanTheSmallerScreen", QRect(1920, 0, 1600, 1200), QRect(1920, 0, 1280, 984)},
                    PlaceCase{"smallerThanTheWindowAllows", QRect(100, 100, 300, 200), QRect(100, 100, 720, 560)}),
    [](const auto& info) { return std::string(info.param.name); });

// Two starts on one home: each start is a window made, shown with its last place, and closed.
class WindowGeometry : public TempHome
{
protected:
    QRect screen() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    std::unique_ptr<MyApp> start()
    {
        // Restoring is part of showPlaced, not of the constructor, and the geometry is worth
        // reading only once the window is exposed.
        auto window = std::make_unique<MyApp>();
        window->showPlaced();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // Opening for writing replaces earlier content, and the file is closed on return, so the next
    // start reads exactly these bytes.
    void writeFile(const QByteArray& bytes)
    {
        QFile file(WindowPlacement::defaultFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(WindowGeometry, SizeAndPlaceComeBackAtTheNextStart)
{
    // Slightly larger than the minimum, so that neither the lower limit nor a default size can
    // pass for the saved one.
    const QRect chosen(screen().x() + 20, screen().y() + 10, kMinimum.width() + 15, kMinimum.height() + 5);
    {
        auto first = start();
        first->setGeometry(chosen);
        // Gives the window system time to deliver the move and resize before the window closes.
        QTest::qWait(20);
        first->close();
    }
    auto second = start();
    EXPECT_FALSE(second->isMaximized());
    EXPECT_EQ(second->geometry(), chosen) << "got " << text(second->geometry());
}

// Two things must survive: the maximised state and the size from before it, which shows again
// after showNormal.
TEST_F(WindowGeometry, AMaximisedWindowComesBackMaximisedWithItsNormalSize)
{
    const QRect normal(screen().x() + 30, screen().y() + 20, kMinimum.width() + 10, kMinimum.height() + 10);
    {
        auto first = start();
        first->setGeometry(normal);
        first->showMaximized();
        QTest::qWait(20);
        ASSERT_TRUE(first->isMaximized());
        // Closed by the application's end rather than the close button: the window goes with it.
    }
    auto second = start();
    EXPECT_TRUE(second->isMaximized());
    second->showNormal();
    QTest::qWait(20);
    EXPECT_EQ(second->geometry(), normal) << "got " << text(second->geometry());
}

TEST_F(WindowGeometry, APlaceOffEveryScreenStartsCentred)
{
    // The size is valid and above the minimum, so it is kept while the place is replaced.
    writeFile(R"({"x": 40000, "y": 30000, "width": 730, "height": 565, "maximized": false})");
    auto window = start();
    EXPECT_EQ(window->geometry().size(), QSize(730, 565));
    EXPECT_EQ(window->geometry().center(), screen().center()) << "got " << text(window->geometry());
}

// Covers text that is not JSON, a negative width with no height, a number given as text, and a
// long run of blanks.
TEST_F(WindowGeometry, AnUnreadableFileLeavesTheFirstStartsSize)
{
    // Taken from a window that was never shown, this is the size to expect when nothing is
    // restored.
    const QSize fresh = MyApp().size();
    for (const QByteArray& bytes :
         {QByteArray("not json"), QByteArray(R"({"x": 1, "y": 2, "width": -5})"),
          QByteArray(R"({"x": "1", "y": 2, "width": 800, "height": 600})"), QByteArray(9000, ' ')}) {
        SCOPED_TRACE(bytes.left(40).toStdString());
        writeFile(bytes);
        auto window = start();
        EXPECT_FALSE(window->isMaximized());
        EXPECT_EQ(window->size(), fresh);
    }
}

// A plain show in place of showPlaced must leave no file behind, or a window used in passing would
// overwrite the remembered place.
TEST_F(WindowGeometry, AWindowNeverShownByItsPlaceKeepsNone)
{
    {
        MyApp window;
        window.resize(kMinimum);
        window.show();
        window.close();
    }
    EXPECT_FALSE(QFile::exists(WindowPlacement::defaultFile()));
}

} // namespace
