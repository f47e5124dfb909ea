/*
 * Feeds key events to keyboard logics and checks which game actions are raised and which locks
 * reach the GUI services. A mapping ties a key event and a game state to an action id with an
 * optional model, and every mapping that fits is fired in list order. The logic under test lives
 * only for one act() call, while the factory double and the GUI double belong to the fixture and
 * collect the results across calls.
 */
#include "mvc/games/common/mvc/logic/CommonKeyboardLogic.h"

#include "gui/client/GuiServicesDouble.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"

#include <gtest/gtest.h>

namespace games::common::mvc::logic {
namespace {

using actions::CommonActionsCreator;
using model::KeyboardActionMappingModel;
using platform::input::KeyboardEvent;

constexpr const char* IDLE = "GameIdle";
constexpr std::uint32_t ENTER = 13;

// Mappings and pressed keys are both built here as KEY_UP events, so in these tests they can
// differ only in key code, character and shift.
std::shared_ptr<KeyboardEvent> key(std::uint32_t keyCode, std::uint32_t charCode = 0, bool shift = false) {
    platform::input::Modifiers modifiers;
    modifiers.shift = shift;
    return std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_UP, keyCode, charCode, modifiers);
}

// A game's keyboard logic: Enter starts in idle, twice, and "s" with its character stops.
class MappedKeyboardLogic : public CommonKeyboardLogic {
public:
    explicit MappedKeyboardLogic(online::mvc::client::interfaces::logic::ILogicFactory* factory)
        : CommonKeyboardLogic(factory) {
        // The two Enter mappings share key and state on purpose, to show that the first match does
        // not end the search. Only the first carries a model.
        keyboardActionMappings.emplace_back(key(ENTER), IDLE, "Game.START",
                                            std::make_shared<platform::Text>("first"));
        keyboardActionMappings.emplace_back(key(ENTER), IDLE, "Game.START_AGAIN");
        // The character is part of the match: key code 83 with 's' fires this mapping, the same
        // code with 'S' does not.
        keyboardActionMappings.emplace_back(key(83, 's'), IDLE, "Game.STOP");
    }
};

class KeyboardGuiServices : public client::testing::GuiServicesDouble {
public:
    void setKeyboardLock(bool locked) override { locks.push_back(locked); }
    std::vector<bool> locks;
};

class CommonKeyboardLogicTest : public ::testing::Test {
protected:
    // Runs one action through a fresh logic: inject the state, set the service, handle, destroy.
    // Passing std::nullopt leaves GameState out of the injected data altogether, which differs
    // from injecting a state that does not fit.
    template <typename Logic = MappedKeyboardLogic>
    void act(const std::string& actionId, const platform::ObjectPtr& model,
             std::optional<std::string> state = IDLE) {
        online::mvc::client::interfaces::actions::InjectedData data;
        if (state) {
            data["GameState"] = {std::make_shared<platform::Text>(*state)};
        }
        Logic logic(&logics);
        // The service has to be set before the action is handled, since the lock action is passed
        // on to it.
        logic.setService(std::static_pointer_cast<client::interfaces::gui::IGuiServices>(gui));
        logic.handleAction(actionId, model, &data);
        logic.destroy();
    }

    testing::LogicFactoryDouble logics;
    std::shared_ptr<KeyboardGuiServices> gui = std::make_shared<KeyboardGuiServices>();
};

TEST_F(CommonKeyboardLogicTest, EveryMatchingMappingFiresInListOrder) {
    std::vector<std::string> order;
    logics.onRaise = [&](const std::string& id, const platform::ObjectPtr&) {
        order.push_back("dispatched " + id);
    };
    act(CommonActionsCreator::KEYBOARD_INPUT_ACTION, key(ENTER));
    EXPECT_EQ(order, (std::vector<std::string>{"dispatched Game.START", "dispatched Game.START_AGAIN"}));
    // The model given in the mapping travels with the raised action.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Text>(logics.raised[0].second)->value(), "first");
}

TEST_F(CommonKeyboardLogicTest, OnlyTheSameKeyInTheSameStateMatches) {
    struct Case {
        const char* name;
        std::shared_ptr<KeyboardEvent> event;
        std::optional<std::string> state;
    };
    // Each row departs from a working mapping in one respect only, so a failure points at the
    // comparison that was lost.
    for (const auto& c : std::vector<Case>{{"another state", key(ENTER), "GameBusy"},
                                           {"shift held", key(ENTER, 0, true), IDLE},
                                           {"another character", key(83, 'S'), IDLE},
                                           {"no state injected", key(ENTER), std::nullopt}}) {
        act(CommonActionsCreator::KEYBOARD_INPUT_ACTION, c.event, c.state);
        // The raised list is not cleared between rows, so an action raised by one row would fail
        // the later ones too.
        EXPECT_TRUE(logics.raised.empty()) << c.name;
    }
    // The matching key proves that the silence above came from the differences. The exact list
    // also confirms that nothing had been raised before.
    act(CommonActionsCreator::KEYBOARD_INPUT_ACTION, key(83, 's'));
    EXPECT_EQ(logics.ids(), std::vector<std::string>{"Game.STOP"});
}

TEST_F(CommonKeyboardLogicTest, TheCommonLayerMapsNothingAndLocksThroughTheGuiServices) {
    // The same Enter in the same state that starts a game with the mapped logic raises nothing
    // here, as the base class brings no mappings.
    act<CommonKeyboardLogic>(CommonActionsCreator::KEYBOARD_INPUT_ACTION, key(ENTER));
    EXPECT_TRUE(logics.raised.empty());
    act<CommonKeyboardLogic>(CommonActionsCreator::SET_KEYBOARD_LOCK_ACTION,
                             std::make_shared<platform::Flag>(true));
    act<CommonKeyboardLogic>(CommonActionsCreator::SET_KEYBOARD_LOCK_ACTION,
                             std::make_shared<platform::Flag>(false));
    // Both values arrive unchanged and in order, so unlocking is passed on just like locking.
    EXPECT_EQ(gui->locks, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace games::common::mvc::logic
