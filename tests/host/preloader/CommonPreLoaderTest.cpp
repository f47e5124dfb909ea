/*
 * Launches CommonPreLoader on stages of different sizes, with doubles standing in for the rest of
 * the shell. A launch sets the static scale factors and puts up the update check; the outcome
 * event of that check then decides whether the host movie is created. Sizes and scales are static
 * and shared between tests, so the fixture puts them back at the end. The last test launches with
 * a page bridge installed and reads the log.
 */
#include "host/preloader/CommonPreLoader.h"

#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/events/MobileEvent.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/LoggingSupport.h"
#include "host/content/init/ShellDoubles.h"
#include "platform/app/FakePageBridge.h"
#include "platform/display/Stage.h"
#include "platform/loop/TestScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace preloader {
namespace {

using client::util::Constants;

class CommonPreLoaderTest : public ::testing::Test {
protected:
    CommonPreLoaderTest() { client::testing::testScheduler(); }
    // Static values outlive the test: without this, a later test would start from the last screen
    // size used here.
    ~CommonPreLoaderTest() override {
        CommonPreLoader::STAGE_WIDTH = Constants::DESIGN_WIDTH;
        CommonPreLoader::STAGE_HEIGHT = Constants::DESIGN_HEIGHT;
        Constants::STAGE_WIDTH = Constants::DESIGN_WIDTH;
        Constants::STAGE_HEIGHT = Constants::DESIGN_HEIGHT;
        Constants::STAGE_SCALE_X = Constants::STAGE_SCALE_Y = Constants::FORM_SCALE_X =
            Constants::FORM_SCALE_Y = 1;
    }
    // Creating the preloader and adding it to the stage is all that a launch takes; the tests read
    // its effects straight afterwards. The fixture holds the stage, and the next launch replaces
    // it.
    std::shared_ptr<CommonPreLoader> launch(int width, int height) {
        stage = std::make_shared<platform::display::Stage>(width, height);
        auto preloader = CommonPreLoader::create();
        stage->addChild(preloader);
        return preloader;
    }
    void outcome(const std::string& type) {
        shell.updateCheck->dispatchEvent(std::make_shared<::events::MobileEvent>(type, nullptr, true));
    }

    content::init::testing::ShellDouble shell;
    std::shared_ptr<platform::display::Stage> stage;
};

TEST_F(CommonPreLoaderTest, TheScaleFactorsComeFromTheScreenAgainstTheDesign) {
    struct Case {
        int width, height;
        double stageScale, formScale;
    };
    // The design size is 640 by 1136. A 320 by 568 screen is half of it both ways, so the stage
    // scale is 0.5, while the form scale of 0.75 lies halfway between that and 1. Forms thus
    // shrink less than the stage.
    for (const auto& c : {Case{320, 568, 0.5, 0.75}, Case{640, 1136, 1, 1}}) {
        // Each row starts again from the design size, so its result does not depend on the row
        // before.
        CommonPreLoader::STAGE_WIDTH = Constants::DESIGN_WIDTH;
        CommonPreLoader::STAGE_HEIGHT = Constants::DESIGN_HEIGHT;
        launch(c.width, c.height);
        EXPECT_DOUBLE_EQ(Constants::STAGE_SCALE_X, c.stageScale) << c.width;
        EXPECT_DOUBLE_EQ(Constants::STAGE_SCALE_Y, c.stageScale) << c.width;
        EXPECT_DOUBLE_EQ(Constants::FORM_SCALE_X, c.formScale) << c.width;
        EXPECT_DOUBLE_EQ(Constants::FORM_SCALE_Y, c.formScale) << c.width;
        EXPECT_DOUBLE_EQ(Constants::STAGE_WIDTH, c.width);
        EXPECT_DOUBLE_EQ(Constants::STAGE_HEIGHT, c.height);
    }
}

TEST_F(CommonPreLoaderTest, ClosingWithoutUpdateCreatesNoHostMovie) {
    auto preloader = launch(640, 1136);
    ASSERT_NE(shell.updateCheck, nullptr);
    outcome(::events::MobileEvent::CLOSE_APP_WITHOUT_UPDATE);
    // With the app closing there is no host movie, and the update screen stays where it was.
    EXPECT_EQ(preloader->getInit(), nullptr);
    EXPECT_EQ(shell.updateCheck->parent(), preloader);
}

TEST_F(CommonPreLoaderTest, EveryOtherOutcomeRemovesTheUpdateScreenAndCreatesTheHostMovieOnce) {
    for (const char* type :
         {::events::MobileEvent::UPDATE_WS_NOT_AVAILABLE, ::events::MobileEvent::APP_HAS_ACTUAL_VERSION,
          ::events::MobileEvent::QUIT_UPDATE}) {
        // A fresh menu for each outcome, so that its list of screens holds what this launch opened
        // and nothing from the last one.
        shell.menu = std::make_shared<content::init::testing::StartMenuDouble>();
        auto preloader = launch(640, 1136);
        // Keeps hold of the update screen, whose parent is checked after the preloader has let it
        // go.
        auto update = shell.updateCheck;
        outcome(type);
        auto host = preloader->getInit();
        ASSERT_NE(host, nullptr) << type;
        EXPECT_EQ(update->parent(), nullptr) << type;
        EXPECT_EQ(client::settings::VariableHolder::getInstance().StageMC(), host) << type;
        EXPECT_EQ(shell.menu->screens, (std::vector<std::string>{"Login"})) << type;
        // A repeat of the same outcome, sent to the preloader itself because the update screen is
        // no longer its child. It must leave the first host movie in place.
        preloader->dispatchEvent(std::make_shared<::events::MobileEvent>(type));
        EXPECT_EQ(preloader->getInit(), host) << type;
    }
}

// The main class colours the stage; a hosting page's background is only logged.
TEST_F(CommonPreLoaderTest, APagesBackgroundIsOnlyLogged) {
    // Two levels of optional keep two cases apart: an empty outer one means that the page has no
    // such parameter, an empty inner one that the parameter is there with a null value.
    const std::vector<std::pair<const char*, std::optional<std::optional<std::string>>>> cases = {
        {"a colour", std::optional<std::string>("#1A2B3C")},
        {"an empty text", std::optional<std::string>("")},
        {"the text null", std::optional<std::string>("null")},
        {"a null value", std::optional<std::string>()},
        {"no such parameter", std::nullopt},
    };
    const auto logger = logging::Logger::getLogger(CommonPreLoader::LOGGER_NAME);
    // Lets every level through, so a missing line means that it was not logged, not that it was
    // filtered out. The level is taken off again at the end because the logger is shared.
    logger->setLevel(&logging::Level::ALL);
    for (const auto& [name, background] : cases) {
        platform::app::FakePageBridge page;
        if (background) {
            page.parameter("Background", *background);
        }
        // The bridge is given the address of a local object, so it must be uninstalled before this
        // pass of the loop ends.
        platform::app::PageBridge::install(&page);
        auto log = std::make_shared<logging::testing::RecordingPublisher>();
        logger->addPublisher(log);
        launch(640, 1136);
        logger->removePublisher(log);
        platform::app::PageBridge::install(nullptr);
        std::vector<std::string> backgrounds;
        // Other lines may be logged during a launch; those that start with "Background" are the
        // ones compared.
        std::copy_if(log->received().begin(), log->received().end(), std::back_inserter(backgrounds),
                     [](const std::string& line) { return line.starts_with("Background"); });
        // The name is turned into a std::string so that the texts are compared, not the pointers.
        // The colour alone yields a line; the empty text, the text "null", the null value and the
        // missing parameter yield none.
        EXPECT_EQ(backgrounds, std::string(name) == "a colour"
                                   ? std::vector<std::string>{"Background: #1A2B3C"}
                                   : std::vector<std::string>{})
            << name;
        EXPECT_EQ(page.calls().size(), 0u) << name;
    }
    logger->setLevel(nullptr);
    EXPECT_TRUE(CommonPreLoader::getGameParameters().empty()) << "a desktop has no page to give any";
}

} // namespace
} // namespace preloader
