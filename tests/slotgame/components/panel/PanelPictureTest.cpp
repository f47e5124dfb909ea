/*
 * Compares drawings of the panel with stored golden pictures: both layouts at idle, and the
 * horizontal one with its autoplay menu open. idle() sets the parameters, shows the panel and
 * feeds it actions through its mediator, and picture() then draws the whole stage into a bitmap.
 * Manual time and a fixed time zone keep the result the same from run to run.
 */
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Renderer.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/components/panel/PanelTestSupport.h"

namespace components::panel {
namespace {

using A = common::actions::BrivaneActionCreator;
using C = games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::models::CommonMeterModel;

// The panels as the player sees them at idle: 1000 points of credit, a stake of 10 points, no
// win, the interface enabled; the clock shows ten past ten local time.
class PanelPictureTest : public testing::PanelFixture {
protected:
    void idle(const std::string& className, bool realPlay) {
        params::MobileParameter::REALPLAY = realPlay;
        // A fixed zone keeps the clock's hands independent of the machine's own zone. The offset
        // is 723 minutes, or 12 hours and 3 minutes.
        scheduler.setTimeZone(platform::loop::TimeZone::fixed(-12 * 60 - 3, "X"));
        showPanel(className);
        auto credit = std::make_shared<CommonMeterModel>();
        credit->Type = CommonMeterModel::CREDIT_METER;
        // The meter is in money, not points: at 0.01 a point, 10 becomes the 1000 points in the
        // picture. The stake below is already in points.
        credit->Value = 10;
        send(C::SET_METER_ACTION, credit);
        auto stake = std::make_shared<common::models::Bet>();
        stake->stakeInPoints = 10;
        stake->index = 1;
        stake->maxIndex = 4;
        send(A::SET_BET_ACTION, stake);
        send(A::DENOMINATION_CHANGED);
        send(C::ENABLE_INTERFACE_ACTION);
        send(A::ON_ONE_SHOT_START_CHANGED, std::make_shared<platform::Number>(1));
        // Timers and tweens move only with manual time, so they get a second to run before the
        // picture is taken.
        scheduler.advance(1000);
    }

    // The bitmap has the size of the stage and is opaque, so no transparency enters the
    // comparison.
    std::shared_ptr<platform::display::BitmapData> picture() {
        auto shot = std::make_shared<platform::display::BitmapData>(640, 1136, false, 0);
        platform::display::Renderer().renderStage(*stage, *shot);
        return shot;
    }
};

TEST_F(PanelPictureTest, HorizontalPanelAtIdleInRealPlay) {
    idle("Panel", true);
    EXPECT_TRUE(platform::display::testing::matchesGolden(*picture(), "panel_idle"));
}

TEST_F(PanelPictureTest, VerticalPanelAtIdleInFunPlay) {
    // Set before the panel is built; the fixture's TearDown puts the name back for the next test.
    params::MobileParameter::GAME_CLASS_Name = "Vorrick";
    idle("PanelVertical", false);
    EXPECT_TRUE(platform::display::testing::matchesGolden(*picture(), "panel_vertical_idle"));
}

TEST_F(PanelPictureTest, AutoplayMenuOpen) {
    idle("Panel", false);
    tap(view->autoStartButtonGui());
    ASSERT_TRUE(view->autoStartMenuGui()->visible());
    // The open menu leaves every meter's value in view.
    const auto menu = view->autoStartMenuGui()->getBounds(stage.get());
    for (const auto& value : {view->creditValueGui(), view->betValueGui(), view->winValueGui()}) {
        const auto box = value->getBounds(stage.get());
        // Two boxes are apart when one ends before the other begins on either axis. Touching edges
        // count as apart: a menu at x 300 passes beside a box that ends at 300.
        const bool apart = menu.x >= box.x + box.width || box.x >= menu.x + menu.width ||
                           menu.y >= box.y + box.height || box.y >= menu.y + menu.height;
        EXPECT_TRUE(apart) << value->name();
    }
    EXPECT_TRUE(platform::display::testing::matchesGolden(*picture(), "panel_autoplay_menu"));
}

} // namespace
} // namespace components::panel
