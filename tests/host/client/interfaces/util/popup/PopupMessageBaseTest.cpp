/*
 * Checks the popup's fixed size and the life of its hide callback, without any real animation.
 */
#include "host/client/interfaces/util/popup/PopupMessageBase.h"

#include <gtest/gtest.h>

namespace client::interfaces::util::popup {
namespace {

TEST(PopupMessageBase, ReportsThePopupSizeAlsoWhenItDrawsNothing) {
    auto clip = PopupMessageBase::create();
    EXPECT_DOUBLE_EQ(clip->width(), 332);
    EXPECT_DOUBLE_EQ(clip->height(), 99.2);
}

// Completing before a callback is given does nothing, and completing again after stopContent()
// does nothing either, so only the middle completion counts.
TEST(PopupMessageBase, TheHideCallbackRunsOnlyWhileKept) {
    auto clip = PopupMessageBase::create();
    clip->hideAnimationCompleted();
    clip->showText();
    int calls = 0;
    clip->startHideAnimation([&] { ++calls; });
    clip->hideAnimationCompleted();
    clip->stopContent();
    clip->hideAnimationCompleted();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace client::interfaces::util::popup
