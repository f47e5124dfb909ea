/*
 * Builds the fixed slot data the logic tests share and implements SlotRound, which drives a common
 * round with the slot layer on top. The constructor hands the round its action and logic
 * registries, the helpers raise actions or feed XML answers into it, and the destructor takes the
 * logics down and restores the static class slots. For a wager, a test wraps an outcome document
 * with parameter() and passes the result to answerWager(), which relies on a command having been
 * sent before.
 */
#include "slotcommon/games/slot/common/logic/SlotRoundSupport.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/SlotCommonLogicCreator.h"
#include "slotcommon/games/slot/common/logic/imp/types/SlotCommonGameType.h"

#include <algorithm>

namespace games::slot::common::testing {

using games::common::mvc::actions::CommonActionsCreator;
using logic::SlotCommonLogicCreator;
using logic::imp::models::SlotCommonConfigModel;
namespace models = logic::imp::models;

// Each call returns a new, independent object graph, so a test may change paylines or counts
// without affecting another configuration.
std::shared_ptr<SlotCommonConfigModel> baseConfig(const std::string& gameId, std::int32_t reels,
                                                  std::size_t stripLength) {
    auto config = std::make_shared<SlotCommonConfigModel>();
    config->GameId = gameId;
    config->GameType = logic::imp::types::SlotCommonGameType::BASE;
    config->NumberOfReels = reels;
    config->VisibleSymbols = 3;
    config->NumberOfSymbols = 9;
    for (int id = 0; id < 9; ++id) {
        auto symbol = std::make_shared<models::SlotCommonSymbolModel>();
        symbol->Id = std::to_string(id);
        // Ids are the digits as text and names the matching letters: 0 gives "A" and 8 gives "I".
        symbol->Name = std::string(1, static_cast<char>('A' + id));
        config->addSymbolToListOfSymbols(symbol);
    }
    config->ReelSet = std::make_shared<models::SlotCommonReelSetModel>();
    for (std::int32_t r = 0; r < reels; ++r) {
        auto reel = std::make_shared<models::SlotCommonReelModel>();
        reel->ReelId = "Reel" + std::to_string(r);
        reel->ReelConfiguration = std::make_shared<std::vector<std::string>>();
        for (std::size_t p = 0; p < stripLength; ++p) {
            // Each reel starts three ids after the one before, and the modulus keeps ids within 0
            // to 8. Reel 1 starts 3, 4, 5; on reel 2, position 4 gives (6 + 4) % 9 = 1. Reel 3
            // wraps to 0 and so repeats reel 0.
            reel->ReelConfiguration->push_back(std::to_string((3 * r + static_cast<std::int32_t>(p)) % 9));
        }
        reel->ReelSize = static_cast<std::int32_t>(stripLength);
        config->ReelSet->Reels->push_back(reel);
    }
    for (int id = 1; id <= 3; ++id) {
        auto payline = std::make_shared<models::SlotCommonPaylineModel>();
        payline->Id = std::to_string(id);
        // A straight line across one row: payline "2" becomes "1|1|1". It has three entries
        // whatever `reels` is, so a test with five reels gets lists that are too short unless it
        // sets them itself.
        payline->ReelFloorList =
            std::to_string(id - 1) + "|" + std::to_string(id - 1) + "|" + std::to_string(id - 1);
        config->addPaylineToListOfPaylines(payline);
    }
    config->NumberOfPaylines = 3;
    config->MinNumberOfPaylines = 1;
    config->MaxNumberOfPaylines = 3;
    config->PossibleBets = std::make_shared<std::vector<double>>(std::vector<double>{0.5, 1, 2});
    config->MinBet = 0.5;
    config->MaxBet = 2;
    return config;
}

// The children and attributes go in unescaped. Extra attributes need a leading space, because they
// follow the closing quote of TotalWin directly.
std::string outcomeDocument(const std::string& gameId, const std::string& stops, double totalWin,
                            const std::string& children, const std::string& attributes) {
    // std::to_string writes six decimals, so a win of 2.5 reads "2.500000" in the document.
    std::string win = std::to_string(totalWin);
    return "<Slot><SlotGameOutcome SlotGameId=\"" + gameId + "\" ReelStopPositions=\"" + stops +
           "\" TotalWin=\"" + win + "\"" + attributes + ">" + children + "</SlotGameOutcome></Slot>";
}

// An empty std::function selects the default registries. They configure the actions before the
// logics are defined, the same order the tests with their own registries keep.
SlotRound::SlotRound(games::common::mvc::testing::CommonRound::Registries registries)
    : round(
          nullptr, registries ? std::move(registries) : [](const auto& actions, const auto& logics) {
              actions::SlotCommonActionsCreator(actions).configureActions();
              SlotCommonLogicCreator(logics).defineLogics();
          }) {}

SlotRound::~SlotRound() {
    // A test may have released the logics already, so the pointer is checked. The logics are
    // destroyed before the class slots are put back, and the slots are reset in either case
    // because they are static and outlive the round.
    if (round.logics) {
        round.logics->destroy();
        round.logics.reset();
    }
    online::mvc::client::interfaces::ClassSlots::resetAll();
}

// The cast is to a reference, so a logic of an unrelated class throws std::bad_cast instead of
// giving null. Classes derived from the slot's state logic pass.
logic::imp::SlotCommonGameStateLogic& SlotRound::state() const {
    return dynamic_cast<logic::imp::SlotCommonGameStateLogic&>(
        *round.logics->getLogicInstance(SlotCommonLogicCreator::GAME_STATE_LOGIC_ID));
}

void SlotRound::configure(const std::shared_ptr<SlotCommonConfigModel>& config) {
    raise(actions::SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, config);
}

void SlotRound::credit(double value) {
    auto meter = std::make_shared<games::common::mvc::models::CommonMeterModel>();
    meter->Type = games::common::mvc::models::CommonMeterModel::CREDIT_METER;
    meter->Value = value;
    raise(CommonActionsCreator::SET_METER_ACTION, meter);
}

// Replaces one input character at a time, so the ampersands it writes are not escaped again: <a
// b="1"> becomes &lt;a b=&quot;1&quot;&gt;. The name is inserted as it is and must not contain
// such characters.
std::string SlotRound::parameter(const std::string& name, const std::string& value) {
    std::string escaped;
    for (char c : value) {
        switch (c) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        default:
            escaped += c;
        }
    }
    return "<Parameter Type=\"String\" Value=\"" + escaped + "\" Name=\"" + name + "\"/>";
}

// Takes the command id from the round's last command, so the answer belongs to the wager just
// sent. `parameters` is inserted as markup and should come from parameter(); several results can
// be concatenated.
void SlotRound::answerWager(const std::string& parameters, double finalCredits, const std::string& gameId) {
    round.receive("<PrimaryWagerResponse CommandId=\"" + round.lastCommandId() +
                  "\" CommandType=\"Response\" GameId=\"" + gameId + "\" TotalStake=\"1.5\" FinalCredits=\"" +
                  std::to_string(finalCredits) + "\"><BetInfo BetId=\"B1\" Status=\"OK\"/>" + parameters +
                  "</PrimaryWagerResponse>");
}

// Compares the whole entry, while models() accepts any entry that merely begins with the given id.
std::size_t SlotRound::count(const std::string& entry) const {
    return static_cast<std::size_t>(std::count(round.raised->ids.begin(), round.raised->ids.end(), entry));
}

} // namespace games::slot::common::testing
