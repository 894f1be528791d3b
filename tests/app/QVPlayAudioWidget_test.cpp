#include "QtPrinters.h"
#include "common/AppState.h"
#include "page/study/QVPlayAudioWidget.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayAudioWidget, OwnsTheReadAloudSlotWhileShownAndLeavesALaterOwnersSlot)
{
    AppState state;
    int reads = 0;
    {
        QVPlayAudioWidget button(state, {.text = [&] {
                                     ++reads;
                                     return QString();
                                 }});
        EXPECT_FALSE(state.playAudioAction.isSet()) << "not before it is on screen";
        button.show();
        ASSERT_TRUE(state.playAudioAction.call());
        EXPECT_EQ(reads, 1) << "the action reads the screen's current text";
        button.close();
        EXPECT_FALSE(state.playAudioAction.isSet());

        button.show();
        QObject later;
        state.playAudioAction.set(&later, [] {});
        button.close();
        EXPECT_TRUE(state.playAudioAction.isSet()) << "a later screen keeps its own slot";
        state.playAudioAction.reset();
        button.show();
    }
    EXPECT_FALSE(state.playAudioAction.isSet()) << "gone with the button";
}

TEST(PlayAudioWidget, WithThePlayerBarSwitchOnATapOpensTheBarInsteadOfReading)
{
    AppState state;
    int reads = 0;
    int bars = 0;
    QVPlayAudioWidget button(state, {.text =
                                         [&] {
                                             ++reads;
                                             return QString();
                                         },
                                     .onPlayerBar = [&] { ++bars; }});
    state.mediaPlayControlEnabled = true;
    button.play();
    EXPECT_EQ(bars, 1);
    EXPECT_EQ(reads, 0);
    state.mediaPlayControlEnabled = false;
    button.play();
    EXPECT_EQ(bars, 1);
    EXPECT_EQ(reads, 1);
}

TEST(PlayAudioWidget, StreamingVoicesGoToTheHttpEngine)
{
    EXPECT_EQ(QVPlayAudioWidget::engineFor("BV001_streaming"), 1);
    EXPECT_EQ(QVPlayAudioWidget::engineFor("zh-CN-XiaoxiaoNeural"), 2);
}

} // namespace
