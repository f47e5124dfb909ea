/*
 * Turns a secondary game choice into a red/black gamble offer and builds the wager and the
 * end-of-presentation model from it. The playability check, the creation and the later reads of
 * the safety amount share one parser, so they apply the same range and the same logging. The offer
 * keeps the game info by shared pointer and reads amounts from it at each call instead of storing
 * them.
 */
#include "slotgame/common/models/GambleOfferModel.h"

#include "foundation/client/util/StrictNumber.h"
#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/logic/NumberParameter.h"
#include "platform/number/NumberText.h"
#include "slotgame/common/models/GambleKey.h"

#include <functional>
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
constexpr const char* SAVE_REFUSED =
    "Gamble: Parameter gambleSave refused in SecondaryGameInfo, no plain decimal money amount from 0 to ";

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

// An offer is asked more than once whether it can be played; its fault is logged only the first
// time, and again only for another offer.
void warnOnce(const SecondaryGameInfoPtr& info, const std::function<std::string()>& message) {
    static std::weak_ptr<SecondaryGameInfo> lastWarned;
    // Neither pointer ordering before the other means both share one control block, that is, the
    // same offer. The weak pointer does not keep the offer alive, yet it holds the control block,
    // so a new offer cannot be mistaken for an expired one. Only the last offer is remembered:
    // faults in A, B and A again are logged three times.
    const bool warned = !lastWarned.owner_before(info) && !info.owner_before(lastWarned);
    // Leaving before lastWarned is set while warnings are disabled lets the fault still be logged
    // once they are enabled.
    if (warned || !logger()->isWarningEnabled()) {
        return;
    }
    lastWarned = info;
    logger()->warning(message());
}

// The safety amount, or none with the fault logged once for the offer.
std::optional<double> readSafetyAmount(const SecondaryGameInfoPtr& info) {
    const auto text = games::common::mvc::logic::parameterText(*info, GambleOfferModel::GAMBLE_SAVE);
    if (!text) {
        warnOnce(info, [] { return std::string(NO_SAVE); });
        return std::nullopt;
    }
    const auto& range = games::common::mvc::logic::MONEY_AMOUNT;
    auto amount = ::client::util::StrictNumber::parse(*text, range);
    if (!amount) {
        warnOnce(info,
                 [&] { return SAVE_REFUSED + platform::number::toString(range.max) + ": \"" + *text + '"'; });
    }
    return amount;
}

} // namespace

bool GambleOfferModel::isPlayable(const SecondaryGameChoiceModel& choice) {
    const SecondaryGameInfoPtr info = findGameInfo(choice);
    // Tests that an amount is present, not its value, so a safety amount of 0 is playable.
    return info && readSafetyAmount(info);
}

std::shared_ptr<GambleOfferModel> GambleOfferModel::create(const SecondaryGameChoiceModel& choice) {
    SecondaryGameInfoPtr info = findGameInfo(choice);
    if (!info) {
        logger()->warning(NO_GAMBLE);
        return nullptr;
    }
    if (!readSafetyAmount(info)) {
        return nullptr;
    }
    return std::make_shared<GambleOfferModel>(Key{}, choice.gameId(), std::move(info));
}

GambleOfferModel::GambleOfferModel(Key, std::string gameId, SecondaryGameInfoPtr gameInfo)
    : _gameId(std::move(gameId)), _gameInfo(std::move(gameInfo)) {}

double GambleOfferModel::safetyAmount() const {
    // The info is parsed again here, so an amount that has become unreadable since creation gives
    // NaN rather than an old value.
    return readSafetyAmount(_gameInfo).value_or(std::numeric_limits<double>::quiet_NaN());
}

std::shared_ptr<client::interfaces::game::model::SecondaryWagerModel>
GambleOfferModel::createSecodaryWagerModel(std::int32_t gambleKey) const {
    auto wager = std::make_shared<client::interfaces::game::model::SecondaryWagerModel>();
    wager->gameId(_gameId);
    wager->currency(_gameInfo->currency());
    wager->betAmount(_gameInfo->maxBetAmount());
    wager->secondaryGameId(_gameInfo->secondaryGameId());
    // For NONE the wager carries no colour parameter at all; any other key that is not RED is sent
    // as BLACK.
    if (gambleKey != GambleKey::NONE) {
        wager->AddNamedParameter(
            GAMBLE_INPUT, std::make_shared<platform::Text>(gambleKey == GambleKey::RED ? "RED" : "BLACK"));
    }
    return wager;
}

std::shared_ptr<games::common::mvc::models::CommonGamePresentationEndedModel>
GambleOfferModel::createGamePresentationEndedModel() const {
    return std::make_shared<games::common::mvc::models::CommonGamePresentationEndedModel>(
        _gameId, _gameInfo->secondaryGameId().value_or(""));
}

} // namespace common::models
