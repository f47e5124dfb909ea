/*
 * Gives the panel tests a complete panel without a running game. The fixture puts manual time,
 * silent sound and doubles of the texts, the GUI service and the views factory in place, and
 * showPanel then builds a view and its mediator on them. Tests act through send or tap and read
 * the result from the view, the played sounds or raisedIds. Since parts of this setup are static,
 * TearDown puts them back so that no test changes the next one.
 */
#pragma once

#include "foundation/params/MobileParameter.h"
#include "gui/client/GuiServicesDouble.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/display/Stage.h"
#include "platform/input/PointerInput.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/sound/SilentSoundOutput.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "slotgame/common/localization/GamesTextsDouble.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/logic/BrivaneGuiServicesLogic.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"
#include "slotgame/components/panel/BetPerGamePanelMediator.h"
#include "slotgame/components/panel/DrawnPanelGui.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace components::panel::testing {

// Hears every sound that is played, and plays it silently.
class PlayedSounds : public platform::sound::SilentSoundOutput {
public:
    platform::sound::SoundChannelPtr play(const platform::sound::Sound& sound, int loops,
                                          double volume) override {
        // Only the address is kept, so an entry tells which sound was played but does not keep it
        // alive.
        played.push_back(&sound);
        return SilentSoundOutput::play(sound, loops, volume);
    }
    std::vector<const platform::sound::Sound*> played;
};

// The GUI service with the game start's global parameters.
class ParametersGuiDouble : public ::client::testing::GuiServicesDouble {
public:
    std::shared_ptr<::client::interfaces::gui::model::GlobalConfigModel>
    getGlobalParameters() const override {
        // Every caller gets the same object, so a test can change a parameter through the member
        // below and the code under test sees it.
        return parameters;
    }
    std::shared_ptr<::client::interfaces::gui::model::GlobalConfigModel> parameters =
        std::make_shared<::client::interfaces::gui::model::GlobalConfigModel>();
};

// The English texts of the shipped "games" table.
inline std::map<std::string, std::string> shippedEnglishTexts() {
    // A file that can't be opened raises no error here: the content stays empty, and so does the
    // map.
    std::ifstream file(std::string(VELBROOK_ASSETS) +
                       "/Init/resources/net/lumora/online/base/localization/en/games_en.xml");
    std::stringstream content;
    content << file.rdbuf();
    const std::string text = content.str();
    std::map<std::string, std::string> texts;
    // Source must follow the opening tag directly, without white space, and its text ends at the
    // first angle bracket. Group 1 is the id and group 2 the text.
    const std::regex unit("<TransUnit Id=\"([^\"]+)\"><Source>([^<]*)</Source>");
    // The iterator points into the text, which therefore has to be a named string that outlives
    // the loop.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), unit); it != std::sregex_iterator(); ++it) {
        // Only the ampersand is unescaped, so "A &amp; B" becomes "A & B" while other entities
        // stay as written. If an id occurs twice, the later text wins.
        texts[(*it)[1]] = std::regex_replace(std::string((*it)[2]), std::regex("&amp;"), "&");
    }
    return texts;
}

// A panel drawn from the shipped art on a 640 × 1136 stage, on manual time, with the shipped
// English texts, a point of 0.01 and a recording views factory.
class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
        platform::sound::SoundOutput::install(&sounds);
        // One hundred points make one unit of money, which gives the point of 0.01.
        common::logic::BrivaneDenominationLogic::denomination =
            std::make_shared<common::models::Denomination>(100);
        // The service is set as a pointer to the interface, hence the cast from the double.
        // TearDown passes std::monostate to say that there is no service.
        guiLogic.setService(std::static_pointer_cast<::client::interfaces::gui::IGuiServices>(gui));
        stage->setColor(0x101216);
    }
    void TearDown() override {
        // The mediator goes first, while the view, the sound output and the services it was
        // working with are still in place.
        mediator.reset();
        platform::sound::SoundOutput::install(nullptr);
        common::logic::BrivaneDenominationLogic::denomination = nullptr;
        guiLogic.setService(std::monostate{});
        params::MobileParameter::REALPLAY = false;
        params::MobileParameter::GAME_CLASS_Name = "null";
    }

    // The order matters: the view is on the stage and started before the mediator gets it, and the
    // mediator has its views factory by then.
    void showPanel(const std::string& className = "Panel") {
        view = std::make_shared<DrawnPanelGui>(className);
        stage->addChild(view);
        view->startMVC(&views);
        mediator = std::make_unique<BetPerGamePanelMediator>();
        mediator->setViewFactory(&views);
        mediator->setGuiInstance(view);
    }
    void send(const std::string& actionId, const platform::ObjectPtr& model = nullptr) {
        // This goes straight to the mediator and past any action registry, so showPanel must have
        // run; until then the mediator is null.
        mediator->handleAction(actionId, model, nullptr);
    }
    // Presses and releases the pointer on the middle of the clip.
    void tap(const platform::display::DisplayObjectPtr& clip) {
        // The bounds are taken in stage coordinates, as the pointer needs them: a clip at x 100
        // that is 40 wide is pressed at 120. Press and release share one point, so both meet the
        // same target.
        const auto bounds = clip->getBounds(stage.get());
        pointer.press(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        pointer.release(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    std::vector<std::string> raisedIds() const { return views.ids(); }

    // The order of the members down to currentTweens matters, since each of them is built from one
    // declared before it.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler current{scheduler};
    platform::tween::TweenEngine tweenEngine{scheduler};
    platform::tween::CurrentTweenEngine currentTweens{tweenEngine};
    PlayedSounds sounds;
    std::shared_ptr<common::testing::GamesTextsDouble> texts =
        common::testing::GamesTextsDouble::install(shippedEnglishTexts());
    std::shared_ptr<ParametersGuiDouble> gui = std::make_shared<ParametersGuiDouble>();
    common::logic::BrivaneGuiServicesLogic guiLogic{nullptr};
    platform::display::StagePtr stage = std::make_shared<platform::display::Stage>(640, 1136);
    platform::input::PointerInput pointer{stage};
    games::common::mvc::testing::ViewsFactoryDouble views;
    std::shared_ptr<DrawnPanelGui> view;
    std::unique_ptr<BetPerGamePanelMediator> mediator;
};

} // namespace components::panel::testing
