/*
 * Turns the server's answer to a gamble step into a result, a card and a win amount. The
 * constructor takes the amount first, then fetches the custom parameters of the slot outcome and
 * translates two of them through the tables. What the texts leave open is filled in a fixed order:
 * the result from the amount, then the card from the result and the chosen key.
 */
#include "slotgame/common/models/GambleResultModel.h"

#include "foundation/client/interfaces/util/model/NamedParameter.h"
#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Slot.h"
#include "slotgame/common/models/GambleKey.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace common::models {

using client::interfaces::game::model::SecondaryWagerResponseModel;
namespace xml = games::slot::common::logic::imp::xmlmodels;

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.lumora.online.brivane.common.model.GambleResultModel");
    return instance;
}

constexpr const char* SLOT_GAME_OUTCOME = "SlotGameOutcome";
constexpr const char* GAMBLE_RESULT = "gambleResult";
constexpr const char* GAMBLE_DICE_OUTCOME = "gambleDiceOutcome";

constexpr std::array<std::pair<std::string_view, std::int32_t>, 3> RESULTS{{
    {"LOSE", GambleResult::LOSE},
    {"WIN", GambleResult::WIN},
    {"SAFETY", GambleResult::SAFETY},
}};
constexpr std::array<std::pair<std::string_view, std::int32_t>, 5> DICE_OUTCOMES{{
    {"HEARTS", GambleDiceOutcome::HEART},
    {"DIAMONDS", GambleDiceOutcome::DIAMOND},
    {"SPADES", GambleDiceOutcome::SPADE},
    {"CLUBS", GambleDiceOutcome::CLUB},
    {"SAFETY", GambleDiceOutcome::SAFETY},
}};

// Compares exactly, upper and lower case included: "HEARTS" gives HEART, while "hearts" gives
// none. The constructor treats an unknown text like a missing one.
template <typename Entries> std::optional<std::int32_t> lookUp(const Entries& table, std::string_view text) {
    for (const auto& [name, value] : table) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

// Each way of failing logs a warning and gives null, so the constructor needs a single check and
// goes on with its fallbacks instead of stopping.
std::shared_ptr<xml::CustomParameterList> customParameters(const SecondaryWagerResponseModel& answer) {
    auto parameter = answer.GetNamedParameter(SLOT_GAME_OUTCOME);
    if (!parameter) {
        logger()->warning("Gamble: the answer carries no SlotGameOutcome");
        return nullptr;
    }
    // A value that is a Text is parsed as it stands; one of another type goes through entryText
    // first.
    auto text = std::dynamic_pointer_cast<platform::Text>(parameter->value());
    auto slot = GambleResultModel::serializer()->readSlot(
        text ? text->value()
             : client::interfaces::general::model::GenericParamsModel::entryText(parameter->value()));
    if (!slot || !slot->SlotGameOutcome || !slot->SlotGameOutcome->CustomParameterList) {
        logger()->warning("Gamble: the answer's SlotGameOutcome holds no custom parameters");
        return nullptr;
    }
    return slot->SlotGameOutcome->CustomParameterList;
}

// The card that matches a result whose card the answer does not name: a win shows the chosen
// colour, a loss the other one; without a chosen colour no card does.
std::optional<std::int32_t> cardOf(std::int32_t result, std::int32_t chosenKey) {
    // Tested before the key, so a safety result has its card even when no colour was chosen.
    if (result == GambleResult::SAFETY) {
        return GambleDiceOutcome::SAFETY;
    }
    if (chosenKey != GambleKey::RED && chosenKey != GambleKey::BLACK) {
        return std::nullopt;
    }
    // True when both tests agree: WIN on RED and LOSE on BLACK show HEART, WIN on BLACK and LOSE
    // on RED show SPADE. DIAMOND and CLUB can come only from the answer's own text.
    const bool showsRed = (result == GambleResult::WIN) == (chosenKey == GambleKey::RED);
    return showsRed ? GambleDiceOutcome::HEART : GambleDiceOutcome::SPADE;
}

} // namespace

const std::shared_ptr<games::slot::common::protocol::SlotSerializationUtil>& GambleResultModel::serializer() {
    static const auto instance = std::make_shared<games::slot::common::protocol::SlotSerializationUtil>();
    return instance;
}

GambleResultModel::GambleResultModel(const SecondaryWagerResponseModel& answer, std::int32_t chosenKey) {
    // Left empty rather than 0 when no amount is named, so that callers can tell a missing amount
    // from a win of nothing.
    if (games::common::mvc::logic::amountNamed(answer.winAmount())) {
        _winAmount = answer.winAmount();
    }
    // The texts are read in order, a later one overriding an earlier one of the same name.
    std::optional<std::int32_t> result;
    std::optional<std::int32_t> card;
    if (auto list = customParameters(answer); list && list->CustomParameters) {
        for (const auto& parameter : *list->CustomParameters) {
            if (!parameter) {
                continue;
            }
            if (parameter->Name == GAMBLE_RESULT) {
                // An unknown text also overrides: "WIN" followed by a second gambleResult that the
                // table lacks leaves no result, and the fallback decides.
                result = lookUp(RESULTS, parameter->Value);
            } else if (parameter->Name == GAMBLE_DICE_OUTCOME) {
                card = lookUp(DICE_OUTCOMES, parameter->Value);
            }
        }
    }
    if (!result || !card) {
        logger()->warning("Gamble: the answer names no known gambleResult or gambleDiceOutcome; "
                          "what is missing follows its winAmount");
    }
    // Without a known result the player is shown what the money says, never a loss of a win.
    _gambleResult = result ? *result : (_winAmount.value_or(0) > 0 ? GambleResult::WIN : GambleResult::LOSE);
    // Has to come after _gambleResult is set, since cardOf reads it. With no usable texts, a
    // winAmount of 5 and RED chosen, the result is WIN and the card HEART; without an amount it is
    // LOSE and SPADE.
    _gambleDiceOutcome = card ? card : cardOf(_gambleResult, chosenKey);
}

} // namespace common::models
