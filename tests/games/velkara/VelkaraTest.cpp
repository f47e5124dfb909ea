/*
 * Puts the Velkara and the Lorimont game through the same two checks. The first builds a game's
 * root and reads, from a publisher attached to a logger, which title a log record carries once the
 * root exists. The second lets the game's view creator register into a recording factory and
 * compares the recorded routes, mediators and views with what is expected. The values at the end
 * supply the factories and names in which the two games differ.
 */
#include "games/velkara/Velkara.h"

#include "foundation/logging/LogRecord.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/TraceOutput.h"
#include "games/lorimont/Lorimont.h"
#include "games/lorimont/content/Content.h"
#include "games/lorimont/view/ViewCreator.h"
#include "games/velkara/content/Content.h"
#include "games/velkara/view/ViewCreator.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace velkara {
namespace {

using games::common::mvc::testing::RecordingViewsFactory;
using Route = RecordingViewsFactory::Route;

// Keeps the logger field of every record.
struct FieldCapture : logging::TraceOutput {
    void publish(const logging::LogRecord& record) override { fields.push_back(record.getLoggerName()); }
    std::vector<std::string> fields;
};

struct GameCase {
    // Serves as the expected class name, as the title looked for in the log field and as the
    // suffix of the test's name, so it must be unique among the cases and hold only letters,
    // digits or underscores.
    const char* name;
    std::function<std::shared_ptr<common::content::BrivaneCommonContentMovie>()> create;
    std::function<bool(const common::content::BrivaneCommonContentMovie::ContentPtr&)> isContent;
    // The return type is velkara's own ViewCreator, so lorimont's creator has to convert to it.
    std::function<std::unique_ptr<view::ViewCreator>(const std::shared_ptr<RecordingViewsFactory>&)>
        viewCreator;
    const char* mediatorClass;
};

// Googletest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of GameCase.
void PrintTo(const GameCase& c, std::ostream* out) {
    *out << c.name;
}

class DravoskGameTest : public ::testing::TestWithParam<GameCase> {
protected:
    // The content name is static state of the logger and outlives the test, so it is set back
    // before another test logs.
    void TearDown() override { logging::Logger::ContentName("null"); }
};

TEST_P(DravoskGameTest, TheRootCarriesItsContentWhoseTitleNamesTheLogLines) {
    auto capture = std::make_shared<FieldCapture>();
    auto logger = logging::Logger::getLogger("net.lumora.games.dravosk.test");
    logger->addPublisher(capture);
    const auto root = GetParam().create();
    // The logger was fetched before the root existed, so the title in this record shows that
    // creating a root also affects loggers handed out earlier.
    logger->warning("after the root was made");
    // Detached ahead of the first ASSERT, which returns from the test on failure and would
    // otherwise leave the capture attached.
    logger->removePublisher(capture);
    EXPECT_EQ(root->className(), GetParam().name);
    EXPECT_TRUE(GetParam().isContent(root->getContent()));
    ASSERT_EQ(capture->fields.size(), 1U);
    EXPECT_NE(capture->fields[0].find(std::string("Content: ") + GetParam().name), std::string::npos);
}

TEST_P(DravoskGameTest, TheViewCreatorRegistersThePanelTheGameViewAndItsFifteenRoutesInOrder) {
    auto factory = std::make_shared<RecordingViewsFactory>();
    GetParam().viewCreator(factory)->configureViews();
    EXPECT_EQ(
        factory->routesTo("GameMediatorID"),
        (std::vector<std::string>{
            "SlotCommon.StartSpinningAction", "Brivane.WINLINE_ANIMATION_ACTION",
            "Brivane.RESET_WIN_PRESENTATION_ACTION", "Brivane.INIT_SLOT_GAME", "Brivane.STOP_SPINNING",
            "Brivane.SHOW_WINPLAN_ACTION", "Brivane.HIDE_WINPLAN_ACTION",
            "Brivane.STOP_BACKGROUND_WIN_PRESENTATION_ACTION", "ActionCreator.SET_WINTABLE", "Brivane.WIN_X2",
            "ActionCreator.FREE_GAMES_WON", "ActionCreator.SCATTER_WIN_X2", "ActionCreator.ENTER_FREE_GAME",
            "ActionCreator.LEAVE_LAST_FREE_GAME", "ActionCreator.UPDATE_STATE"}));
    EXPECT_NE(std::find(factory->mediators.begin(), factory->mediators.end(),
                        Route{"GameMediatorID", GetParam().mediatorClass}),
              factory->mediators.end());
    std::vector<std::string> views;
    for (const auto& view : factory->views) {
        views.push_back(view.id);
    }
    // Ends the test on an empty list, because back() on an empty vector is undefined.
    ASSERT_FALSE(views.empty());
    EXPECT_NE(std::find(views.begin(), views.end(), "PANEL_VIEW"), views.end());
    EXPECT_EQ(views.back(), "GameView") << "the game view comes after the panel";
}

INSTANTIATE_TEST_SUITE_P(
    Games, DravoskGameTest,
    ::testing::Values(
        GameCase{"Velkara", [] { return Velkara::create(); },
                 [](const common::content::BrivaneCommonContentMovie::ContentPtr& content) {
                     return std::dynamic_pointer_cast<content::Content>(content) != nullptr;
                 },
                 [](const auto& factory) { return std::make_unique<view::ViewCreator>(factory); },
                 "velkara.GameMediator"},
        GameCase{"Lorimont", [] { return lorimont::Lorimont::create(); },
                 [](const common::content::BrivaneCommonContentMovie::ContentPtr& content) {
                     return std::dynamic_pointer_cast<lorimont::content::Content>(content) != nullptr;
                 },
                 [](const auto& factory) { return std::make_unique<lorimont::view::ViewCreator>(factory); },
                 "lorimont.GameMediator"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velkara
