#include "slotgame/common/models/GambleOfferModel.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/logic/NumberParameter.h"
#include "slotgame/common/models/GambleKey.h"

#include <limits>

namespace common::models {

using client::interfaces::game::model::SecondaryGameChoiceModel;
using client::interfaces::game::model::SecondaryGameInfo;
using client::interfaces::game::model::SecondaryGameInfoPtr;

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.lumora.online.brivane.common.model.GambleOfferModel");
    return instance;
}

constexpr const char* NO_GAMBLE = "Gamble: GameType RedBlackGamble not found in SecondaryGameChoiceModel";
constexpr const char* NO_SAVE = "Gamble: Parameter gambleSave not found in SecondaryGameInfo";

SecondaryGameInfoPtr findGameInfo(const SecondaryGameChoiceModel& choice) {
    if (!choice.secondaryGameInfos()) {
        return nullptr;
    }
    for (const SecondaryGameInfoPtr& info : *choice.secondaryGameInfos()) {
        if (info && info->type() == GambleOfferModel::GAMBLE_TYPE) {
            return info;
        }
    }
    return nullptr;
}

std::optional<double> readSafetyAmount(const SecondaryGameInfo& info) {
    return games::common::mvc::logic::numberParameter(*logger(), info, GambleOfferModel::GAMBLE_SAVE,
                                                      games::common::mvc::logic::MONEY_AMOUNT);
}

// The reason the choice cannot be played, or none.
const char* faultOf(const SecondaryGameChoiceModel& choice) {
    SecondaryGameInfoPtr info = findGameInfo(choice);
    if (!info) {
        return NO_GAMBLE;
    }
    return readSafetyAmount(*info) ? nullptr : NO_SAVE;
}

} // namespace

bool GambleOfferModel::isPlayable(const SecondaryGameChoiceModel& choice) {
    return faultOf(choice) == nullptr;
}

std::shared_ptr<GambleOfferModel> GambleOfferModel::create(const SecondaryGameChoiceModel& choice) {
    if (const char* fault = faultOf(choice)) {
        logger()->warning(fault);
        return nullptr;
    }
    return std::make_shared<GambleOfferModel>(Key{}, choice.gameId(), findGameInfo(choice));
}

GambleOfferModel::GambleOfferModel(Key, std::string gameId, SecondaryGameInfoPtr gameInfo)
    : _gameId(std::move(gameId)), _gameInfo(std::move(gameInfo)) {}

double GambleOfferModel::safetyAmount() const {
    if (std::optional<double> amount = readSafetyAmount(*_gameInfo)) {
        return *amount;
    }
    logger()->warning(NO_SAVE);
    return std::numeric_limits<double>::quiet_NaN();
}

std::shared_ptr<client::interfaces::game::model::SecondaryWagerModel>
GambleOfferModel::createSecodaryWagerModel(std::int32_t gambleKey) const {
    auto wager = std::make_shared<client::interfaces::game::model::SecondaryWagerModel>();
    wager->gameId(_gameId);
    wager->currency(_gameInfo->currency());
    wager->betAmount(_gameInfo->maxBetAmount());
    wager->secondaryGameId(_gameInfo->secondaryGameId());
    wager->AddNamedParameter(GAMBLE_INPUT,
                             std::make_shared<platform::Text>(gambleKey == GambleKey::RED ? "RED" : "BLACK"));
    return wager;
}

std::shared_ptr<games::common::mvc::models::CommonGamePresentationEndedModel>
GambleOfferModel::createGamePresentationEndedModel() const {
    return std::make_shared<games::common::mvc::models::CommonGamePresentationEndedModel>(
        _gameId, _gameInfo->secondaryGameId().value_or(""));
}

} // namespace common::models
