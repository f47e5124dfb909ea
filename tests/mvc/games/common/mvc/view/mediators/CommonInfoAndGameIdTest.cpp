/*
 * Covers three small game mediators and the info button's own behaviour. An update action hands
 * the button its bet limits and restarts its clock, and mouse presses play its panel in and out.
 * The game id mediator writes the id of each wager response into a text field until free play
 * hides that field. Time comes from a manual scheduler, so minutes pass without waiting.
 */
#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/view/mediators/CommonGameIdMediator.h"
#include "mvc/games/common/mvc/view/mediators/CommonInfoButtonMediator.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/TestScheduler.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"

#include <gtest/gtest.h>

namespace games::common::mvc::view::mediators {
namespace {

using actions::CommonActionsCreator;

// Makes formatTime() public for the test through the using declaration.
class TimedInfoButton : public impl::CommonInfoButton {
public:
    using CommonInfoButton::formatTime;
};

// The cast is unchecked, so `name` must be that of a text field in the panel.
std::string fieldText(const impl::CommonInfoButton& button, const std::string& name) {
    return std::static_pointer_cast<platform::display::TextField>(
               button.gameInfoPanel()->getChildByName(name))
        ->text();
}

TEST(CommonInfoButtonTest, FormatsWholeSeconds) {
    TimedInfoButton button;
    // Hours appear only from 3600 seconds on, and the minutes then take two digits: 3725 = 1 *
    // 3600 + 2 * 60 + 5 gives 1:02m 05s, while 75 gives 1m 15s.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {0, "0m 00s"},    {5, "0m 05s"},       {75, "1m 15s"},
        {600, "10m 00s"}, {3600, "1:00m 00s"}, {3725, "1:02m 05s"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(button.formatTime(seconds), text) << seconds;
    }
}

TEST(CommonInfoButtonTest, PressesFadeThePanelInAndOutInTurn) {
    auto button = std::make_shared<impl::CommonInfoButton>();
    button->startMVC(nullptr);
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_FALSE(button->isPlaying());
    auto press = [&] {
        button->dispatchEvent(
            std::make_shared<platform::events::Event>(platform::input::MouseEvent::MOUSE_DOWN));
    };
    auto playToTheStop = [&] {
        // The cap of 200 frames ends the loop if the button never stops; the frame check then
        // fails instead of the test hanging.
        for (int frame = 0; frame < 200 && button->isPlaying(); ++frame) {
            button->advanceFrame();
        }
    };
    // The first press starts from frame 1 and stops at 31, the second stops at 2. The third shows
    // that the panel opens again from 2 as well.
    for (int expectedStop : {31, 2, 31}) {
        press();
        EXPECT_TRUE(button->isPlaying());
        playToTheStop();
        EXPECT_EQ(button->currentFrame(), expectedStop);
        EXPECT_FALSE(button->isPlaying());
    }
}

TEST(CommonInfoButtonTest, UpdateShowsTheLimitsAndCountsSecondsFromEachCall) {
    auto& scheduler = client::testing::testScheduler();
    auto button = std::make_shared<impl::CommonInfoButton>();
    CommonInfoButtonMediator mediator;
    mediator.setGuiInstance(button);
    // The list is positional: the minimum bet comes first, then the maximum.
    auto limits = std::make_shared<platform::List>(std::vector<platform::ObjectPtr>{
        std::make_shared<platform::Number>(1), std::make_shared<platform::Number>(100)});
    mediator.handleAction(CommonActionsCreator::UPDATE_INFO_BUTTON_ACTION, limits, nullptr);
    EXPECT_EQ(fieldText(*button, "minBet_txt"), "1");
    EXPECT_EQ(fieldText(*button, "maxBet_txt"), "100");
    scheduler.advance(75'000);
    EXPECT_EQ(fieldText(*button, "time_txt"), "1m 15s");

    // The same limits again, 75 seconds later: the count must start over and read 5 seconds, not
    // 80.
    mediator.handleAction(CommonActionsCreator::UPDATE_INFO_BUTTON_ACTION, limits, nullptr);
    scheduler.advance(5'000);
    EXPECT_EQ(fieldText(*button, "time_txt"), "0m 05s");
    // The scheduler is shared, so the button is torn down here rather than left on it for later
    // tests.
    button->destroyGui();
}

TEST(CommonGameIdMediatorTest, ShowsTheGameIdOfEachWagerAndStaysHiddenAfterFreePlay) {
    auto element = std::make_shared<impl::CommonDynamicTextField>();
    CommonGameIdMediator mediator;
    mediator.setGuiInstance(element);
    EXPECT_EQ(element->textField()->defaultTextFormat().align, "left");
    EXPECT_EQ(element->text(), "");

    auto answer = std::make_shared<client::interfaces::game::model::PrimaryWagerResponseModel>();
    answer->gameId("G-1001");
    mediator.handleAction(CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION, answer, nullptr);
    EXPECT_EQ(element->text(), "Game ID: G-1001");
    EXPECT_TRUE(element->textField()->visible());

    mediator.handleAction(CommonActionsCreator::FREE_PLAY_DETECTED_ACTION,
                          std::make_shared<platform::Text>("Demo play"), nullptr);
    EXPECT_FALSE(element->textField()->visible());
    EXPECT_EQ(element->text(), "");
    // The text is still updated after free play, but a new wager must not make the field visible
    // again.
    answer->gameId("G-1002");
    mediator.handleAction(CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION, answer, nullptr);
    EXPECT_EQ(element->text(), "Game ID: G-1002");
    EXPECT_FALSE(element->textField()->visible());
}

TEST(CommonFreePlayMediatorTest, FreePlayReachesTheHook) {
    client::testing::LogCapture log(
        "net.lumora.online.games.common.mvc.view.mediators.CommonFreePlayMediator");
    CommonFreePlayMediator mediator;
    mediator.handleAction(CommonActionsCreator::FREE_PLAY_DETECTED_ACTION,
                          std::make_shared<platform::Text>("Demo play"), nullptr);
    EXPECT_TRUE(log.contains("FINE freePlayState invoked."));
}

} // namespace
} // namespace games::common::mvc::view::mediators
