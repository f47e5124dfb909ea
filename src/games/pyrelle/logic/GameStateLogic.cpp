/*
 * Turns configurations into the two things the view needs before a spin: the bonus wheels and the
 * pay table. A base configuration yields the wheels, raised with random start positions; a bet
 * setting yields a new pay table from the current configuration. Nothing is stored here, so each
 * action carries a freshly made model.
 */
#include "games/pyrelle/logic/GameStateLogic.h"

#include "games/pyrelle/action/ActionCreator.h"
#include "games/pyrelle/model/SlotCommonStaticModelBonus.h"
#include "games/pyrelle/model/WinTable.h"
#include "reels/slot/model/ReelGameResult.h"
#include "reels/utils/MathExt.h"
#include "slotcommon/games/slot/common/logic/imp/types/SlotCommonGameType.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterType.h"
#include "slotgame/common/models/RoundModels.h"

namespace pyrelle::logic {

using games::slot::common::logic::imp::types::SlotCommonGameType;

namespace {

// The wheels come from the configuration's one custom parameter; with none or several there
// are no wheels.
std::shared_ptr<model::SlotCommonStaticModelBonus>
wheelsOf(const games::slot::common::logic::imp::models::SlotCommonConfigModel& config) {
    const auto& list = config.CustomParametersList;
    // The tests run from the outside in, so each pointer is known to be set before the next test
    // uses it. A single entry that is null also counts as no wheels.
    if (!list || !list->CustomParameters || list->CustomParameters->size() != 1 ||
        !list->CustomParameters->front()) {
        return std::make_shared<model::SlotCommonStaticModelBonus>();
    }
    return std::make_shared<model::SlotCommonStaticModelBonus>(list->CustomParameters->front()->Value);
}

} // namespace

// The base handles the configuration first, whatever it is. A null model or one of another game
// type leaves the wheels as they were.
void GameStateLogic::setSlotGameConfigurationAction(const ConfigPtr& model) {
    BrivaneGameStateLogic::setSlotGameConfigurationAction(model);
    if (model && model->GameType == SlotCommonGameType::BASE) {
        initBonusReels(*model);
    }
}

// With no wheels the loop does nothing, but the action is still raised with the empty model.
void GameStateLogic::initBonusReels(
    const games::slot::common::logic::imp::models::SlotCommonConfigModel& config) {
    const auto wheels = wheelsOf(config);
    auto positions = std::make_shared<slot::model::ReelGameResult>(wheels);
    for (std::int32_t wheel = 0; wheel < wheels->numReels(); ++wheel) {
        // The two wheels draw independently, each from the length of its own strip.
        const auto length =
            static_cast<std::int32_t>(wheels->reelSymbols()[static_cast<std::size_t>(wheel)].size());
        positions->pos()[static_cast<std::size_t>(wheel)] = utils::MathExt::randomInt(length);
    }
    auto init = std::make_shared<common::models::InitSlotGameModel>();
    // The view gets the same wheel object that the positions were built from, so strips and
    // positions belong together.
    init->slotStaticModel = wheels;
    init->reelGameResult = positions;
    raise(action::ActionCreator::INIT_BONUS_REEL_POSITION, init);
}

// Without a configuration no pay table is raised.
void GameStateLogic::setGameBetState() {
    if (const auto config = SlotConfigModel()) {
        raise(action::ActionCreator::SET_WINTABLE, std::make_shared<model::WinTable>(*config));
    }
}

} // namespace pyrelle::logic
