/*
 * Pushes full-window pages onto the app's router and checks that a pointer click on their back
 * control closes the route; a page set as the window's home must show no such control. One
 * parameterized body serves the pushed pages: build the page, push it, wait until nothing covers
 * the arrow, click, then look at the route.
 */
#include "AppFixture.h"
#include "RealClick.h"
#include "Wait.h"
#include "component/NavBackButton.h"
#include "component/Route.h"
#include "page/Mine/QVMineWidget.h"
#include "page/home/QVHomeDecksPushWidget.h"
#include "page/home/import/QVTextImportWidget.h"
#include "page/search/QVDeckAnswerTypeWidget.h"
#include "page/search/QVDeckSeachWidget.h"

#include <QPointer>
#include <QTest>

#include <functional>

namespace {

struct PushedPageCase
{
    const char* name;
    // A factory and not a finished widget, because the parameter list is built before SetUp runs
    // and a QWidget needs a living QApplication.
    std::function<QWidget*()> make;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages.
void PrintTo(const PushedPageCase& c, std::ostream* os)
{
    *os << c.name;
}

class RealClickBack : public AppFixture, public testing::WithParamInterface<PushedPageCase>
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        plainRoot();
    }
};

TEST_P(RealClickBack, APushedPageHasTheBarsBackControlAndAPointerClickOnItGoesBack)
{
    QWidget* page = GetParam().make();
    // The guarded pointer turns null if going back deletes the route, so the last check accepts a
    // deleted route as well as a closed one.
    QPointer<Route> route = app->routerPush(window.get(), page);
    settle();
    auto* back = page->findChild<NavBackButton*>();
    ASSERT_TRUE(back) << "a full-window page without a way back";
    ASSERT_TRUE(back->isVisible());
    // The page slides in first; then nothing may lie over the arrow.
    ASSERT_TRUE(waitFor([&] { return widgetAtCentreOf(back) == back; }))
        << "over the back control: "
        << (widgetAtCentreOf(back) ? qPrintable(widgetAtCentreOf(back)->objectName()) : "nothing");
    realClick(back);
    settle();
    EXPECT_TRUE(!route || !route->isOpen());
}

// The last lambda turns the case name into the test's suffix, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Placeholders, RealClickBack,
    testing::Values(PushedPageCase{"publishPage", [] { return new QVHomeDecksPushWidget(DecksModel{}); }},
                    PushedPageCase{"cardSearch", [] { return new QVDeckSeachWidget(); }},
                    PushedPageCase{"answerTypeList", [] { return new QVDeckAnswerTypeWidget(DecksModel{}, 1); }},
                    PushedPageCase{"textImporter", [] { return new QVTextImportWidget(nullptr); }}),
    [](const auto& info) { return std::string(info.param.name); });

class RealClickTabPage : public AppFixture
{
};

TEST_F(RealClickTabPage, ATabsPageShownAsTheRootHasNoBackControl)
{
    app->init();
    auto* mine = new QVMineWidget;
    window->setHome(mine);
    settle();
    auto* back = mine->findChild<NavBackButton*>();
    EXPECT_TRUE(!back || !back->isVisible()) << "a tab has nowhere to go back to";
}

} // namespace
