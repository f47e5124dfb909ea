/*
 * Tests single slot elements without building a whole view: line markers, reel symbols, the free
 * games panel and the buttons. Markers get their id first and are then started with a null
 * argument, after which the line number and caption are read. Symbols are driven through start and
 * stop while their pictures, current frame and bitmap caching are watched. The panel and the
 * buttons are checked directly through their own methods.
 */
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "slotcommon/games/slot/common/views/SlotViewsSupport.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonButtons.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonFreeGamesInfo.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonLineMark.h"

#include <gtest/gtest.h>

namespace games::slot::common::views::impl {
namespace {

// A marker drawn as the generic views expect: "text_txt" holding the text field "txt".
std::shared_ptr<platform::display::TextField> drawMarker(SlotCommonLineMark& marker) {
    // The marker finds its caption by these two names, so they must match exactly, and the holder
    // has to be attached before startMVC fills in the text. The field is returned so the test can
    // read it.
    auto holder = std::make_shared<platform::display::Sprite>();
    holder->setName("text_txt");
    auto field = std::make_shared<platform::display::TextField>();
    field->setName("txt");
    holder->addChild(field);
    marker.addChild(holder);
    return field;
}

TEST(SlotCommonLineMarkTest, TheNumberBehindThePrefixIsTheLineAndTheLabel) {
    // The whole rest of the id after the prefix must be a number: "marker_12" gives 12, while
    // "marker_7_2", an empty rest or another prefix gives 0. The cases rely on the prefix slot
    // holding its start value "marker_".
    const struct {
        std::string id;
        std::int32_t line;
    } cases[] = {
        {"marker_7", 7}, {"marker_12", 12}, {"marker_7_2", 0}, {"line_7", 0},
        {"marker_", 0},  {"marker_x", 0},   {"undefined", 0},
    };
    for (const auto& c : cases) {
        auto marker = std::make_shared<SlotCommonLineMark>();
        auto field = drawMarker(*marker);
        marker->setId(c.id);
        marker->startMVC(nullptr);
        EXPECT_EQ(marker->getLineId(), c.line) << c.id;
        // An id without a usable number still gets a caption, namely "0".
        EXPECT_EQ(field->text(), std::to_string(c.line)) << c.id;
    }
}

// drawMarker is left out on purpose here, so startMVC has no field to fill and must still work out
// the line number.
TEST(SlotCommonLineMarkTest, AMarkerWithoutItsCaptionFieldStarts) {
    auto marker = std::make_shared<SlotCommonLineMark>();
    marker->setId("marker_3");
    marker->startMVC(nullptr);
    EXPECT_EQ(marker->getLineId(), 3);
}

TEST(SlotCommonReelSymbolTest, AnimationSwapsThePicturesAndTheBitmapCaching) {
    auto symbol = std::make_shared<testing::TestSymbol>("A");
    symbol->startAnimation();
    // The repeated start checks that the animated picture is not added a second time; the count
    // below must stay at one.
    symbol->startAnimation();
    int dynamicCount = 0;
    // The symbol graphics is the element's one child; the pictures go into it.
    auto graphics =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(symbol->getChildAt(0));
    ASSERT_TRUE(graphics);
    for (int i = 0; i < graphics->numChildren(); ++i) {
        dynamicCount += graphics->getChildAt(i) == symbol->DynamicPicture ? 1 : 0;
    }
    EXPECT_EQ(dynamicCount, 1);
    EXPECT_TRUE(symbol->animating());
    EXPECT_TRUE(symbol->DynamicPicture->isPlaying());
    EXPECT_FALSE(symbol->cacheAsBitmap());

    // Moving to frame 2 first gives the later check its meaning: a clip that had never left frame
    // 1 would pass it without being rewound.
    symbol->DynamicPicture->gotoAndPlay(2);
    symbol->stopAnimation();
    EXPECT_FALSE(symbol->animating());
    EXPECT_TRUE(symbol->contains(*symbol->StaticPicture));
    EXPECT_EQ(symbol->DynamicPicture->currentFrame(), 1);
    EXPECT_FALSE(symbol->DynamicPicture->isPlaying());
    // Caching is off while the picture moves and on again once the symbol stands still.
    EXPECT_TRUE(symbol->cacheAsBitmap());
}

// Neither picture is set, so stopping has nothing to swap. It must add no child and still turn the
// caching on.
TEST(SlotCommonReelSymbolTest, ASymbolWithoutPicturesOnlyCachesOnStop) {
    SlotCommonReelSymbol symbol;
    symbol.stopAnimation();
    EXPECT_TRUE(symbol.cacheAsBitmap());
    EXPECT_EQ(symbol.numChildren(), 0);
}

// Opens the two counters of the base class for reading and changes no behaviour.
class CountingPanel : public SlotCommonFreeGamesInfo {
public:
    std::int32_t total() const { return _total; }
    std::int32_t current() const { return _current; }
};

TEST(SlotCommonFreeGamesInfoTest, CountersAddUpAndResetWithoutTouchingVisibility) {
    CountingPanel panel;
    EXPECT_FALSE(panel.visible());
    panel.incrementCurrentCount();
    panel.incrementCurrentCount();
    panel.setTotalCount(10);
    EXPECT_EQ(panel.current(), 2);
    EXPECT_EQ(panel.total(), 10);
    // The panel starts hidden, so it is shown before the reset; otherwise a reset that hides it
    // would go unnoticed.
    panel.show();
    panel.resetCounters();
    EXPECT_EQ(panel.current(), 0);
    EXPECT_EQ(panel.total(), 0);
    EXPECT_TRUE(panel.visible());
}

TEST(SlotCommonButtonTest, TheFiveButtonsKeepNoCaption) {
    const std::vector<std::shared_ptr<SlotCommonButton>> buttons{
        std::make_shared<SlotCommonAutoplayButton>(), std::make_shared<SlotCommonBetButton>(),
        std::make_shared<SlotCommonBonusButton>(), std::make_shared<SlotCommonIncreaseBetButton>(),
        std::make_shared<SlotCommonDecreaseBetButton>()};
    for (const auto& button : buttons) {
        // A caption that is not empty is set so that the empty label afterwards shows it was
        // ignored. The class name in the message tells which of the buttons failed.
        button->setLabel("10");
        EXPECT_EQ(button->label(), "") << button->className();
    }
}

} // namespace
} // namespace games::slot::common::views::impl
