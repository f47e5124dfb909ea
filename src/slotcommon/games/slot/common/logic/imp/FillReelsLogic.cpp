/*
 * Answers three actions by giving each reel two symbol lists: the names it stands on and a
 * shuffled tape for spinning. handleAction picks the configuration and, at the end of free games,
 * the stop positions; fillAll walks the reels and cuts the stops into one window per reel;
 * invokeConfiguringOfSpinning builds both lists and raises FILL_REELS_ACTION, then
 * CONFIGURE_SPINNING_ACTION. The configuration is just read; the one piece of member state is
 * _firstReelSet, which makes the reels stand on the head of their tape.
 */
#include "slotcommon/games/slot/common/logic/imp/FillReelsLogic.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/view/ElementText.h"
#include "platform/random/CurrentRandom.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonFillReelsModel.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonSpinReelModel.h"
#include "slotcommon/games/slot/common/logic/imp/SlotLogicSupport.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"

#include <cmath>

namespace games::slot::common::logic::imp {

using slot::common::actions::SlotCommonActionsCreator;
namespace actionModel = slot::common::actions::model;

namespace {

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger("net.Lumora.online.games.slot.common.logic.imp.FillReelsLogic");
}

// The name of the first symbol with that id; none for an id no symbol has.
std::optional<std::string> symbolName(const models::SlotCommonConfigModel& config, const std::string& id) {
    if (!config.ListOfSymbols) {
        return std::nullopt;
    }
    for (const auto& symbol : *config.ListOfSymbols) {
        if (symbol && symbol->Id == id) {
            // A symbol without a name gives an empty string, which namesOf keeps; an unmatched id
            // gives nullopt and is dropped there.
            return symbol->Name.value_or("");
        }
    }
    return std::nullopt;
}

// The names of the first entries of the strip, skipping entries that name no symbol.
std::vector<std::string> namesOf(const models::SlotCommonConfigModel& config,
                                 const std::vector<std::string>& strip, std::int32_t entries) {
    std::vector<std::string> names;
    // The limit counts strip positions, not names found: with entries = 3 and one unknown id among
    // them, the result has two names. A short strip ends the loop early, and a zero or negative
    // count gives an empty list.
    for (std::int32_t p = 0; p < entries && static_cast<std::size_t>(p) < strip.size(); ++p) {
        if (auto name = symbolName(config, strip[static_cast<std::size_t>(p)])) {
            names.push_back(*name);
        }
    }
    return names;
}

// Each draw takes the nearest whole position to u × (n − 1): the ends are half as likely as
// the inner positions, as the reels have always been shuffled.
std::vector<std::string> shuffled(std::vector<std::string> tape) {
    std::vector<std::string> result;
    auto& random = platform::random::CurrentRandom::get();
    while (!tape.empty()) {
        const double n = static_cast<double>(tape.size());
        // For n = 4, u = 0.1 gives floor(0.8) = 0, u = 0.5 gives floor(2.0) = 2 and u = 0.9 gives
        // floor(3.2) = 3. While u stays below 1 the index stays below n, and the last entry left
        // (n = 1) is index 0.
        const auto k = static_cast<std::size_t>(std::floor(random.uniform() * (n - 1) + 0.5));
        result.push_back(tape[k]);
        // Removing the drawn entry makes the result a permutation of the tape, with repeated names
        // as often as before, and lets the loop end.
        tape.erase(tape.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return result;
}

} // namespace

void FillReelsLogic::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    logger()->fine("handleAction invoked. Properties: actionId=" + actionId +
                   ", model=" + games::common::mvc::view::elementText(model));
    auto config = std::dynamic_pointer_cast<models::SlotCommonConfigModel>(model);
    if (actionId == SlotCommonActionsCreator::SET_SLOT_CONFIGURATION) {
        logger()->fine("Start fill reels with symbols from ReelSet.");
        // Set before the fills so that invokeConfiguringOfSpinning sees it; no method here clears
        // it, so a reused instance would keep it for later actions.
        _firstReelSet = true;
        if (!config) {
            logger()->severe("Passed model is not SlotCommonConfigModel!");
        } else if (config->ConfigureSpinningAction) {
            fillAll(*config, std::nullopt);
        } else {
            logger()->fine("ConfigureSpinningAction set to false, will not configure fill reels.");
        }
    } else if (actionId == SlotCommonActionsCreator::START_FREE_GAMES_ACTION) {
        logger()->fine("Start fill reels with symbols from ReelSet for free games.");
        if (!config) {
            logger()->severe("Passed model is not SlotCommonConfigModel!");
        } else {
            fillAll(*config, std::nullopt);
        }
    } else if (actionId == SlotCommonActionsCreator::END_FREE_GAMES_ACTION) {
        logger()->fine("Start fill reels with symbols from ReelSet for base games.");
        // The model to return to comes from the injected data, not from the action's own model.
        // Without it no reel is filled; without stops the reels stand on the start of their
        // strips.
        auto base = injectedValue<models::SlotCommonConfigModel>(injectedData, "BaseSlotConfigModel");
        auto stops = injectedValue<platform::Text>(injectedData, "StopPositions");
        if (base) {
            fillAll(*base, stops ? std::optional<std::string>(stops->value()) : std::nullopt);
        }
    }
}

void FillReelsLogic::fillAll(const models::SlotCommonConfigModel& configModel,
                             const std::optional<std::string>& stopPositions) {
    std::vector<std::string> windows;
    if (stopPositions && !stopPositions->empty()) {
        // Windows are split by '|' here and their symbols by ',' later: "A,B,C|D,E,F" gives reel 0
        // the text "A,B,C" and reel 1 "D,E,F". Reels beyond the last window get no initial
        // position.
        windows = splitText(*stopPositions, '|');
    }
    for (std::int32_t r = 0; r < configModel.NumberOfReels; ++r) {
        const auto index = static_cast<std::size_t>(r);
        invokeConfiguringOfSpinning(r, configModel,
                                    index < windows.size() ? std::optional<std::string>(windows[index])
                                                           : std::nullopt);
    }
}

void FillReelsLogic::invokeConfiguringOfSpinning(std::int32_t reelNumber,
                                                 const models::SlotCommonConfigModel& configModel,
                                                 const std::optional<std::string>& initialPosition) {
    const auto& reels = configModel.ReelSet ? configModel.ReelSet->Reels : nullptr;
    if (!reels || reelNumber >= static_cast<std::int32_t>(reels->size()) ||
        !(*reels)[static_cast<std::size_t>(reelNumber)]) {
        logger()->severe("No reel " + std::to_string(reelNumber) + " in the reel set, not filled");
        return;
    }
    const auto& reel = *(*reels)[static_cast<std::size_t>(reelNumber)];
    static const std::vector<std::string> noStrip;
    const auto& strip = reel.ReelConfiguration ? *reel.ReelConfiguration : noStrip;
    const auto tape = shuffled(namesOf(configModel, strip, reel.ReelSize));

    std::vector<std::string> standing;
    if (initialPosition) {
        logger()->fine("Initial position exsits, symbols=" + *initialPosition);
        // The entries are used as symbol names as they stand, with no lookup by id as in namesOf.
        standing = splitText(*initialPosition, ',');
    } else {
        logger()->fine("No initial position, using random position");
        standing = namesOf(configModel, strip, configModel.VisibleSymbols);
    }
    if (_firstReelSet) {
        // Clamping at 0 keeps a negative count from turning into a huge unsigned one, and the min
        // keeps the end iterator inside the tape: with 3 visible symbols and a tape of 2, the reel
        // stands on 2.
        const auto visible = static_cast<std::size_t>(std::max(configModel.VisibleSymbols, 0));
        standing.assign(tape.begin(),
                        tape.begin() + static_cast<std::ptrdiff_t>(std::min(visible, tape.size())));
    }
    const std::string reelId = "Reel" + std::to_string(reelNumber);
    auto fill = std::make_shared<actionModel::SlotCommonFillReelsModel>();
    fill->ReelId = reelId;
    fill->ReelSymbols = std::make_shared<std::vector<std::string>>(std::move(standing));
    raise(SlotCommonActionsCreator::FILL_REELS_ACTION, fill);
    auto spin = std::make_shared<actionModel::SlotCommonSpinReelModel>();
    spin->ReelId = reelId;
    spin->Symbols = std::make_shared<std::vector<std::string>>(tape);
    raise(SlotCommonActionsCreator::CONFIGURE_SPINNING_ACTION, spin);
}

void FillReelsLogic::raise(const std::string& actionId, const platform::ObjectPtr& model) {
    games::common::mvc::logic::raiseAction(getLogicFactory(), actionId, model);
}

} // namespace games::slot::common::logic::imp
