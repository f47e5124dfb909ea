/*
 * Decides which of the possible bets may be chosen and moves the player's selection among them.
 * configure() has to run first: it fills the flags, the bounds and the wrap setting that stepping,
 * setStake() and announcement() read. The selection itself lives in the caller's ConfigModel,
 * where setBetIndex() changes the index and the chip value together. Stakes are worked out from
 * that model on demand: the chip in points, times the lines when the bet is per payline.
 */
#include "slotgame/common/logic/BetSelection.h"

#include "gui/client/interfaces/gui/model/GlobalConfigModel.h"
#include "mvc/online/mvc/client/interfaces/actions/ActionError.h"
#include "platform/number/NumberText.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"

#include <algorithm>
#include <string_view>

namespace common::logic {

namespace {
constexpr char FIELD_SEPARATOR = '|';
} // namespace

// With 5 bets and the list "1|3|9", indexes 1 and 3 are admitted, 9 is ignored as out of range,
// and the bounds become 1 and 3.
void BetSelection::configure(std::size_t numberOfBets,
                             const client::interfaces::gui::model::GlobalConfigModel* parameters) {
    const auto n = static_cast<std::int32_t>(numberOfBets);
    _betValid.assign(numberOfBets, false);
    const bool filtered = parameters && parameters->possibleBets && !parameters->possibleBets->empty();
    // No list, or an empty one, admits every bet. With no bets at all the bounds become 0 and -1,
    // which the check at the end rejects.
    if (!filtered) {
        _betValid.assign(numberOfBets, true);
        _minValidBetIndex = 0;
        _maxValidBetIndex = n - 1;
    } else {
        // The bounds start crossed, so the first admitted index sets both; if none is admitted
        // they stay crossed and the check below throws.
        _minValidBetIndex = n;
        _maxValidBetIndex = -1;
        std::string_view rest = *parameters->possibleBets;
        while (true) {
            const auto end = rest.find(FIELD_SEPARATOR);
            // For the last field end is npos, and substr then takes all that remains.
            const std::int32_t index = platform::number::toInt32(rest.substr(0, end));
            if (index >= 0 && index < n) {
                _betValid[static_cast<std::size_t>(index)] = true;
                _minValidBetIndex = std::min(_minValidBetIndex, index);
                _maxValidBetIndex = std::max(_maxValidBetIndex, index);
            }
            if (end == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(end + 1);
        }
    }
    // Past this point both bounds are admitted indexes, and the searches in nextValidUp() and
    // nextValidDown() rely on that to come to an end.
    if (_minValidBetIndex > _maxValidBetIndex) {
        throw online::mvc::client::interfaces::actions::ActionError(NO_VALID_BETS);
    }
    // Stepping wraps round only in kiosk mode; without parameters it stops at the ends.
    _loopBetIndex = parameters && parameters->kioskMode;
}

bool BetSelection::admitted(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _betValid.size() &&
           _betValid[static_cast<std::size_t>(index)];
}

// Returns b itself if it is admitted, otherwise the next admitted index above. With 1 and 3
// admitted, 2 gives 3, while 4 gives 3 without wrapping and 1 with it.
std::int32_t BetSelection::nextValidUp(std::int32_t b) const {
    while (true) {
        if (b > _maxValidBetIndex) {
            if (!_loopBetIndex) {
                return _maxValidBetIndex;
            }
            b = _minValidBetIndex;
        }
        if (admitted(b)) {
            return b;
        }
        ++b;
    }
}

// The mirror of nextValidUp(): with 1 and 3 admitted, 2 gives 1, while 0 gives 1 without wrapping
// and 3 with it.
std::int32_t BetSelection::nextValidDown(std::int32_t b) const {
    while (true) {
        if (b < _minValidBetIndex) {
            if (!_loopBetIndex) {
                return _minValidBetIndex;
            }
            b = _maxValidBetIndex;
        }
        if (admitted(b)) {
            return b;
        }
        --b;
    }
}

// Change the index through here only, or the chip value no longer belongs to it. An index outside
// the list is stored as given, with the chip value UNSET.
void BetSelection::setBetIndex(ConfigModel& config, std::int32_t index) {
    config.BetIndex = index;
    const auto& bets = config.PossibleBets;
    config.Bet = bets && index >= 0 && static_cast<std::size_t>(index) < bets->size()
                     ? (*bets)[static_cast<std::size_t>(index)]
                     : ConfigModel::UNSET;
}

// Searching up from 0 finds the lowest admitted bet; it is combined with the highest number of
// lines.
void BetSelection::setDefaultBet(ConfigModel& config) const {
    setBetIndex(config, nextValidUp(0));
    config.BetLinesSelected = config.MaxNumberOfPaylines;
}

// The search starts one past the current bet, which would otherwise be found again. With a single
// admitted bet the selection stays the same.
void BetSelection::betUp(ConfigModel& config) const {
    setBetIndex(config, nextValidUp(config.BetIndex + 1));
}

void BetSelection::betDown(ConfigModel& config) const {
    setBetIndex(config, nextValidDown(config.BetIndex - 1));
}

void BetSelection::linesUp(ConfigModel& config) {
    ++config.BetLinesSelected;
}

void BetSelection::linesDown(ConfigModel& config) {
    --config.BetLinesSelected;
}

// Selects the admitted bet whose stake in points equals the one asked for. On false the model is
// left untouched, as both fields are written only after a match.
bool BetSelection::setStake(ConfigModel& config, const models::Denomination& denomination, double stake,
                            std::optional<std::int32_t> lines) const {
    const bool perLine = config.BetType == BET_PER_PAYLINE;
    // The lines asked for count only when the bet is per payline; otherwise the current number is
    // kept.
    const std::int32_t played = perLine && lines ? *lines : config.BetLinesSelected;
    if (perLine && (played < config.MinNumberOfPaylines || played > config.MaxNumberOfPaylines)) {
        return false;
    }
    const auto& bets = config.PossibleBets;
    for (std::int32_t index = 0; bets && static_cast<std::size_t>(index) < bets->size(); ++index) {
        const double chip = (*bets)[static_cast<std::size_t>(index)];
        // The comparison is exact, so the stake must be the value that this same conversion
        // yields, not a rounded one. If two admitted bets cost the same, the lower index wins.
        if (admitted(index) && stakeOf(chip, perLine, played, denomination) == stake) {
            setBetIndex(config, index);
            config.BetLinesSelected = played;
            return true;
        }
    }
    return false;
}

// Turns an index into its place among the admitted bets: with 1 and 3 admitted, index 1 gives 0
// and index 3 gives 1.
std::int32_t BetSelection::admittedBelow(std::int32_t index) const {
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < index && static_cast<std::size_t>(i) < _betValid.size(); ++i) {
        count += _betValid[static_cast<std::size_t>(i)] ? 1 : 0;
    }
    return count;
}

std::shared_ptr<models::Bet> BetSelection::announcement(const ConfigModel& config,
                                                        const models::Denomination& denomination) const {
    auto bet = std::make_shared<models::Bet>();
    bet->stakeInPoints = stakeInPoints(config, denomination);
    bet->index = admittedBelow(config.BetIndex);
    // Counting over the whole list gives the number of admitted bets, and the last place is one
    // less: 2 admitted bets give 1.
    bet->maxIndex = admittedBelow(static_cast<std::int32_t>(_betValid.size())) - 1;
    bet->lines = config.BetLinesSelected;
    bet->minLines = config.MinNumberOfPaylines;
    bet->maxLines = config.MaxNumberOfPaylines;
    return bet;
}

// A chip worth 10 points on 20 lines stakes 200 points per payline, and 10 points otherwise.
double BetSelection::stakeOf(double chip, bool perLine, std::int32_t lines,
                             const models::Denomination& denomination) {
    const double points = denomination.moneyToPoints(chip);
    return perLine ? points * lines : points;
}

double BetSelection::stakeInPoints(const ConfigModel& config, const models::Denomination& denomination) {
    return stakeOf(config.Bet, config.BetType == BET_PER_PAYLINE, config.BetLinesSelected, denomination);
}

double BetSelection::stakeInMoney(const ConfigModel& config, const models::Denomination& denomination) {
    return denomination.pointsToMoney(stakeInPoints(config, denomination));
}

// Both sides are compared in points, and money that exactly covers the stake is enough. Portal
// free spins pass whatever the balance.
bool BetSelection::checkMoney(const ConfigModel& config, const models::Denomination& denomination,
                              double currentMoney, bool portalFreeSpins) {
    return portalFreeSpins || stakeInPoints(config, denomination) <= denomination.moneyToPoints(currentMoney);
}

} // namespace common::logic
