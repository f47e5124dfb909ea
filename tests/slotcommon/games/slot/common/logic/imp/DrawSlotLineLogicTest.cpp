/*
 * Drives the line drawing logic directly and inspects the pixels it leaves on a bitmap layer and
 * the hide actions it raises. A configuration action first turns the paylines into prepared lines;
 * a show action then draws the requested ones onto the injected layer and starts a timer that ends
 * in the hide action. The tests move a test scheduler by hand, so the exact moment of hiding can
 * be checked. The logic is created by the fixture on top of a SlotRound, whose record of raised
 * actions supplies the hide count.
 */
#include "slotcommon/games/slot/common/logic/imp/DrawSlotLineLogic.h"

#include "foundation/client/LogCapture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/loop/TestScheduler.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonLineObjectsModel.h"
#include "slotcommon/games/slot/common/logic/SlotRoundSupport.h"

#include <gtest/gtest.h>

namespace games::slot::common::logic::imp {
namespace {

using actions::SlotCommonActionsCreator;
using actions::model::SlotCommonCustomLineObjectModel;
using actions::model::SlotCommonLineObjectsModel;
using online::mvc::client::interfaces::actions::InjectedData;

// Colour without alpha, which is why the comparisons mask the pixel with 0xFFFFFF and look at the
// top byte separately.
constexpr std::uint32_t LINE_1_COLOUR = 0x260064;

// Each pair is a line id and its time in the request. Ids count from 0, so id 0 stands for the
// payline whose LineId is "1". An empty argument yields an existing but empty list, which is a
// different case from a model whose list was left unset.
std::shared_ptr<SlotCommonLineObjectsModel>
request(const std::vector<std::pair<std::int32_t, std::int32_t>>& lines) {
    auto model = std::make_shared<SlotCommonLineObjectsModel>();
    model->Lines = std::make_shared<SlotCommonLineObjectsModel::LineList>();
    for (const auto& [id, time] : lines) {
        auto line = std::make_shared<SlotCommonCustomLineObjectModel>();
        line->Id = id;
        line->LineObjectType = "Line";
        line->VisabilityTime = time;
        model->Lines->push_back(line);
    }
    return model;
}

class DrawSlotLineLogicTest : public ::testing::Test {
protected:
    // Five reels need lists of their own. The first payline gets a full zigzag and the second is
    // left short on purpose; the third keeps the three entries from baseConfig. The layer is
    // injected by hand because show() calls the logic without going through the action factory.
    DrawSlotLineLogicTest() {
        config = testing::baseConfig("1", 5);
        (*config->ListOfPaylines)[0]->ReelFloorList = "0|1|2|1|0";
        (*config->ListOfPaylines)[1]->ReelFloorList = "2|1";
        injected[SlotCommonActionsCreator::SHOW_LINES_ACTION_GRAPHIC_SOURCE_ID] = {layer};
    }
    void show(const std::shared_ptr<SlotCommonLineObjectsModel>& model) {
        logic.handleAction(SlotCommonActionsCreator::SHOW_LINES_ACTION, model, &injected);
    }
    std::uint32_t pixel(int x, int y) const { return layer->bitmapData()->getPixel32(x, y); }
    std::size_t hides() const { return slot.count(SlotCommonActionsCreator::HIDE_ALL_PAYLINES_ACTION); }

    // Declared before the logic, which is built from a pointer into this round. Members are
    // destroyed in reverse order, so the logic goes first.
    testing::SlotRound slot;
    DrawSlotLineLogic logic{slot.round.logics.get()};
    std::shared_ptr<models::SlotCommonConfigModel> config;
    // Starts fully transparent, so a pixel that nothing was drawn on reads as 0.
    std::shared_ptr<platform::display::Bitmap> layer = std::make_shared<platform::display::Bitmap>(
        std::make_shared<platform::display::BitmapData>(800, 500, true, 0x00000000));
    InjectedData injected;
};

TEST_F(DrawSlotLineLogicTest, ALineRunsThroughTheCentreOfItsCellOnEachReel) {
    logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, config, nullptr);
    ASSERT_EQ(logic.paylines()->size(), 3u);
    show(request({{0, 0}}));
    // Cells are 150 pixels apart both ways, with the first centre at (100, 75). The point for reel
    // r and row w is (100 + 150r, 75 + 150w): reel 2 on row 2 gives (400, 375).
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{100, 75}, {250, 225}, {400, 375}, {550, 225}, {700, 75}}) {
        EXPECT_EQ(pixel(x, y) & 0xFFFFFF, LINE_1_COLOUR) << x << "," << y;
        EXPECT_EQ(pixel(x, y) >> 24, 0xFFu) << x << "," << y;
    }
    // Two cells the line does not visit: the top row of reel 2 and the middle row of reel 0.
    EXPECT_EQ(pixel(400, 75), 0u);
    EXPECT_EQ(pixel(100, 225), 0u);
}

TEST_F(DrawSlotLineLogicTest, MissingRowsCountAsTheTopRowAndExtraRowsAreIgnored) {
    (*config->ListOfPaylines)[2]->ReelFloorList = "1|1|1|1|1|2|2";
    logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, config, nullptr);
    // "2|1" covers two of the five reels, and the other three are filled with row 0. In the next
    // check, seven entries are cut to the five reels.
    EXPECT_EQ(*(*logic.paylines())[1]->CrossPositions, (std::vector<std::int32_t>{2, 1, 0, 0, 0}));
    EXPECT_EQ(*(*logic.paylines())[2]->CrossPositions, (std::vector<std::int32_t>{1, 1, 1, 1, 1}));
    // No reel objects: every cell is a polyline point, no square is drawn.
    EXPECT_TRUE((*logic.paylines())[0]->SquareReels->empty());
}

TEST_F(DrawSlotLineLogicTest, ANewConfigurationReplacesThePreparedLines) {
    logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, config, nullptr);
    auto next = testing::baseConfig("FS", 5);
    // The list still holds three paylines, but the count decides how many are prepared, hence the
    // size of 2 below.
    next->NumberOfPaylines = 2;
    (*next->ListOfPaylines)[0]->ReelFloorList = "2|2|2|2|2";
    logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, next, nullptr);
    ASSERT_EQ(logic.paylines()->size(), 2u);
    EXPECT_EQ((*logic.paylines())[0]->LineId, "1");
    EXPECT_EQ(*(*logic.paylines())[0]->CrossPositions, (std::vector<std::int32_t>{2, 2, 2, 2, 2}));
    show(request({{0, 0}}));
    // This cell belonged to the zigzag of the first configuration, while the new line runs along
    // the bottom row, where y is 375.
    EXPECT_EQ(pixel(100, 75), 0u) << "the first configuration's line 1 is gone";
    EXPECT_EQ(pixel(100, 375) & 0xFFFFFF, LINE_1_COLOUR);
}

TEST_F(DrawSlotLineLogicTest, NoPaylinesPrepareNothing) {
    // The payline list is left filled; the zero count alone keeps the logic from preparing lines,
    // and the result stays null instead of becoming an empty list.
    config->NumberOfPaylines = 0;
    logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, config, nullptr);
    EXPECT_FALSE(logic.paylines());
}

TEST_F(DrawSlotLineLogicTest, AnEmptyRequestClearsTheLinesAtOnceAndStartsNoTimer) {
    auto& clock = ::client::testing::testScheduler();
    logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, config, nullptr);
    show(request({{0, 1500}}));
    ASSERT_NE(pixel(250, 225), 0u);
    // This must also stop the 1500 timer of the previous request. If it kept running, the advance
    // by 5000 below would produce a hide.
    show(request({}));
    EXPECT_EQ(pixel(250, 225), 0u);
    // The list inside this model was not set, and that has to behave like an empty one.
    auto absent = std::make_shared<SlotCommonLineObjectsModel>();
    show(absent);
    clock.advance(5000);
    EXPECT_EQ(hides(), 0u);
}

TEST_F(DrawSlotLineLogicTest, ALaterRequestKeepsTheLinesUntilItsOwnTimeHasPassed) {
    auto& clock = ::client::testing::testScheduler();
    logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, config, nullptr);
    show(request({{0, 1500}}));
    clock.advance(500);
    // Sent at 500, so the first timer would have fired at 1500, which is 1000 after this request.
    // The hide is expected 1500 after this request, at 2000 in total, and not after the 3000 of
    // the other line.
    show(request({{1, 3000}, {0, 1500}}));
    clock.advance(1499);
    EXPECT_EQ(hides(), 0u);
    clock.advance(1);
    EXPECT_EQ(hides(), 1u);
    // Advancing far beyond both times shows that the hide is raised once and that no earlier timer
    // is left over.
    clock.advance(5000);
    EXPECT_EQ(hides(), 1u);
}

TEST_F(DrawSlotLineLogicTest, PicturesReplaceThePixelsBeneathAndLinesWithoutOneAreSkipped) {
    auto table = std::make_shared<models::SlotCommonGraphicLineTable>();
    // The key is the requested line id and the pair is the position on the layer. A 4 by 4 square
    // placed at (10, 20) covers (11, 21), the pixel checked below. No configuration is sent in
    // this test, so pictures do not depend on prepared paylines.
    table->lines[1] = {{10, 20}, [] {
                           auto square = std::make_shared<platform::display::Shape>();
                           square->graphics().beginFill(0x00FF00, 1);
                           square->graphics().drawRect(0, 0, 4, 4);
                           square->graphics().endFill();
                           return square;
                       }};
    injected[SlotCommonActionsCreator::EXTERNAL_LINE_GRAPHIC_SOURCE_ID] = {table};
    // An opaque pixel away from the picture, which has to be gone after the request because the
    // layer is cleared before drawing.
    layer->bitmapData()->setPixel32(300, 300, 0xFFFFFFFF);
    show(request({{0, 700}, {1, 900}, {2, 1200}}));
    EXPECT_EQ(pixel(300, 300), 0u);
    EXPECT_EQ(pixel(11, 21), 0xFF00FF00u);
    auto& clock = ::client::testing::testScheduler();
    clock.advance(899);
    EXPECT_EQ(hides(), 0u);
    clock.advance(1);
    EXPECT_EQ(hides(), 1u);
}

TEST_F(DrawSlotLineLogicTest, WrongModelsAndMissingLayersAreDropped) {
    const ::client::testing::LogCapture log(
        "net.Lumora.online.games.slot.common.logic.imp.DrawSlotLineLogic");
    logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION,
                       std::make_shared<platform::Text>("x"), nullptr);
    // A null data pointer means there is no layer to draw on, and the request has to end without
    // drawing.
    logic.handleAction(SlotCommonActionsCreator::SHOW_LINES_ACTION, request({{0, 100}}), nullptr);
    logic.handleAction("Other", nullptr, nullptr);
    // The text model was rejected before any line was prepared, so the list is still null.
    EXPECT_FALSE(logic.paylines());
    EXPECT_EQ(
        log.count("SEVERE Can not handle action [actionId=Other]. Appropriate action handler not found!"),
        1u);
    EXPECT_EQ(
        log.count("SEVERE Can not create paylines, model is of wrong type. Expecting:SlotCommonConfigModel, "
                  "handling=[object String]"),
        1u);
}

} // namespace
} // namespace games::slot::common::logic::imp
