#include "slotgame/common/logic/RestoredStake.h"

#include "comm/client/interfaces/models/PrimaryWager.h"
#include "comm/client/interfaces/serialization/IXMLSerializationController.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Logger.h"
#include "platform/xml/XmlParser.h"
#include "session/client/interfaces/general/model/SetGameConfigurationModel.h"

#include <algorithm>
#include <exception>

namespace common::logic {

namespace {

constexpr const char* BET_PER_PAYLINE = "BET_PER_PAYLINE";

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger("net.lumora.online.brivane.common.logic.RestoredStake");
}

std::shared_ptr<client::interfaces::models::PrimaryWager> wagerRecord(const std::string& request) {
    const auto& settings = client::settings::VariableHolder::getInstance();
    const auto controller = settings.SerializationController();
    const auto shema = settings.CommunicationShema();
    if (!controller || !shema) {
        return nullptr;
    }
    try {
        return std::dynamic_pointer_cast<client::interfaces::models::PrimaryWager>(
            controller->deserializeObject(shema, platform::xml::XmlParser::parse(request)));
    } catch (const std::exception& error) {
        logger()->warning(std::string("A stored request cannot be read: ") + error.what());
        return nullptr;
    }
}

} // namespace

std::optional<RestoredStake> RestoredStake::ofStoredExchanges(
    const client::interfaces::general::model::SetGameConfigurationModel& config) {
    if (!config.RestoreDetails) {
        return std::nullopt;
    }
    for (const auto& exchange : *config.RestoreDetails) {
        if (const auto wager = exchange ? wagerRecord(exchange->Request) : nullptr) {
            return ofWager(*wager);
        }
    }
    return std::nullopt;
}

std::optional<RestoredStake> RestoredStake::ofWager(const client::interfaces::models::PrimaryWager& wager) {
    if (!wager.Bet) {
        return std::nullopt;
    }
    std::optional<RestoredStake> stake;
    for (const auto& bet : *wager.Bet) {
        if (!bet || !bet->AmountSpecified) {
            continue;
        }
        if (!stake) {
            stake = RestoredStake{};
            const std::string position = bet->Position.value_or("");
            if (bet->Type == BET_PER_PAYLINE && !position.empty()) {
                stake->lines =
                    static_cast<std::int32_t>(std::count(position.begin(), position.end(), '|')) + 1;
            }
        }
        stake->money += bet->Amount;
    }
    return stake;
}

} // namespace common::logic
