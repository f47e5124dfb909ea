/*
 * Checks that the fill is current over total of its width before init, that a new current value
 * keeps the old total, and that a zero total empties and hides the bar.
 */
#include "gui/forms/winForm/ProgressBar.h"
#include "gui/forms/winForm/WinFormSupport.h"

#include <gtest/gtest.h>

using forms::winform::ProgressBar;
using forms::winform::test::WinFormFixture;

TEST_F(WinFormFixture, ProgressBarFillIsTheShareOfTheFullWidthUnclampedAndEmptyWithoutATotal) {
    auto bar = ProgressBar::create();
    const double full = bar->m_progress_mc->width();
    bar->init(200, 50);
    EXPECT_NEAR(bar->m_progress_mc->width(), full / 4, 1e-9);
    bar->changeCurrentProgress(250);
    EXPECT_NEAR(bar->m_progress_mc->width(), full * 1.25, 1e-9);
    bar->init(0, 10);
    EXPECT_EQ(bar->m_progress_mc->width(), 0);
    EXPECT_FALSE(bar->visible());
}
