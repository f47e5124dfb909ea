#pragma once

#include "games/quintellib/WinChainSupport.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace halvanelib::testing {

using quintellib::testing::Heard;
using quintellib::testing::PaylineWin;

// A scatter combination: its amount and its symbols' cells (reel as text, row).
struct ScatterFacts {
    double amount = 5;
    std::vector<std::pair<std::string, std::int32_t>> cells = {{"0", 0}, {"2", 1}, {"4", 2}};
    // NumOfSymbols; the number of cells when unset.
    std::optional<std::int32_t> count = std::nullopt;
};

// One step of a joker round.
struct JokerStepFacts {
    std::int32_t position = 0;
    std::string reel = "2";
    std::int32_t row = 0;
    std::vector<PaylineWin> lines = {};
    std::vector<ScatterFacts> scatters = {};
};

struct HalvaneOutcome {
    std::vector<PaylineWin> lines = {};
    std::vector<ScatterFacts> scatters = {};
    std::optional<double> bonusAmount = std::nullopt;
    // No JokerRoundList when unset; an empty one when set without steps.
    std::optional<std::vector<JokerStepFacts>> joker = std::nullopt;
    double totalWin = 0;
};

std::shared_ptr<games::slot::common::logic::imp::xmlmodels::SlotGameOutcome>
outcome(const HalvaneOutcome& facts);

// The Halvane catalogue, with the bet and every game action sent to the game view.
quintellib::testing::WinChainRig::Catalogue catalogue();

} // namespace halvanelib::testing
