/*
 * Checks two things: the logger name in force once the root object has been created, and what the
 * view creator registers on a views factory. The first test hooks a capturing publisher onto a
 * real logger, creates the root, logs one line and inspects the name that line carried. The second
 * hands the view creator a recording factory and compares the recorded routes and views with fixed
 * lists, so the order of registration counts as well as the content.
 */
#include "games/astrevo/Astrevo.h"

#include "foundation/logging/LogRecord.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/TraceOutput.h"
#include "games/astrevo/Content.h"
#include "games/astrevo/view/Game.h"
#include "games/astrevo/view/ViewCreator.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace astrevo {
namespace {

// A views factory that keeps the views and routes defined on it.
class RecordingViewsFactory : public games::common::mvc::testing::ViewsFactoryDouble {
public:
    // Routes to other mediators are dropped here, so the exact list comparison below covers the
    // game mediator alone.
    void defineMediatorAction(const std::string& actionId, const std::string& mediatorId) override {
        if (mediatorId == view::ViewCreator::GAME_MEDIATOR_ID) {
            gameRoutes.push_back(actionId);
        }
    }
    void defineView(const std::string& id, const GuiClassPtr& guiClass, const std::string&,
                    const Placement&) override {
        // A view defined without a GUI class is kept with an empty class name, so the null pointer
        // is never dereferenced.
        views.emplace_back(id, guiClass ? guiClass->name : "");
    }
    std::vector<std::string> gameRoutes;
    std::vector<std::pair<std::string, std::string>> views;
};

struct LoggerNames : logging::TraceOutput {
    void publish(const logging::LogRecord& record) override { names.push_back(record.getLoggerName()); }
    std::vector<std::string> names;
};

TEST(AstrevoTest, TheRootsContentLogsUnderTheGamesTitle) {
    auto capture = std::make_shared<LoggerNames>();
    auto logger = logging::Logger::getLogger("net.lumora.games.astrevo.test");
    logger->addPublisher(capture);
    const auto root = Astrevo::create();
    logger->warning("after the root was made");
    // Both clean-up calls come before the assertions, because a failing ASSERT_EQ returns from the
    // test at once and would leave the publisher attached for later tests.
    logger->removePublisher(capture);
    logging::Logger::ContentName("null");

    EXPECT_EQ(root->className(), "Astrevo");
    EXPECT_TRUE(std::dynamic_pointer_cast<Content>(root->getContent()));
    // Exactly one record also guards the names[0] access that follows.
    ASSERT_EQ(capture->names.size(), 1u);
    EXPECT_NE(capture->names[0].find("Content: Astrevo"), std::string::npos) << capture->names[0];
}

TEST(AstrevoTest, TheViewCreatorRegistersTheHorizontalPanelAndTheGameViewWithItsThirteenRoutes) {
    auto factory = std::make_shared<RecordingViewsFactory>();
    view::ViewCreator creator(factory);
    creator.configureViews();
    EXPECT_EQ(factory->gameRoutes,
              (std::vector<std::string>{
                  "SlotCommon.StartSpinningAction", "Brivane.WINLINE_ANIMATION_ACTION",
                  "Brivane.RESET_WIN_PRESENTATION_ACTION", "Brivane.INIT_SLOT_GAME", "Brivane.STOP_SPINNING",
                  "Brivane.SHOW_WINPLAN_ACTION", "Brivane.HIDE_WINPLAN_ACTION",
                  "Brivane.STOP_BACKGROUND_WIN_PRESENTATION_ACTION", "ActionCreator.SET_WINTABLE",
                  "ActionCreator.FREE_GAMES_WON", "ActionCreator.ENTER_FREE_GAME",
                  "ActionCreator.LEAVE_LAST_FREE_GAME", "ActionCreator.UPDATE_STATE"}));
    const std::pair<std::string, std::string> panel{"PANEL_VIEW", "BetPerGamePanelGui"};
    EXPECT_NE(std::find(factory->views.begin(), factory->views.end(), panel), factory->views.end());
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
    // recorded.
    ASSERT_FALSE(factory->views.empty());
    EXPECT_EQ(factory->views.back(),
              (std::pair<std::string, std::string>{"GameView", view::Game::ART_CLASS}));
}

} // namespace
} // namespace astrevo
