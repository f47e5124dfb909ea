/*
 * Holds the stake, win and chip limits of a game, along with the limits of further bet kinds. It
 * is a plain store: no setter checks a value or derives one from another, so whoever fills it must
 * keep the fields consistent.
 */
#pragma once

#include "platform/Object.h"
#include "session/client/interfaces/betting/model/AdditionalBet.h"
#include "session/client/interfaces/betting/model/ChipModel.h"

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::betting::model {

// The bet limits of a game from its configuration.
class BetLimitModel : public platform::Object {
public:
    using ChipList = std::vector<ChipModelPtr>;
    using AdditionalBetMap = std::map<std::string, AdditionalBetPtr>;

    double MinBet() const { return _minBet; }
    void MinBet(double value) { _minBet = value; }
    double MaxBet() const { return _maxBet; }
    void MaxBet(double value) { _maxBet = value; }
    double MaxWin() const { return _maxWin; }
    void MaxWin(double value) { _maxWin = value; }
    const std::string& Currency() const { return _currency; }
    void Currency(std::string value) { _currency = std::move(value); }
    // Ascending by value; none without chips.
    const std::optional<ChipList>& ChipValues() const { return _chipValues; }
    // Stores the list as given without sorting it, so the caller must pass the chips in ascending
    // order.
    void ChipValues(std::optional<ChipList> value) { _chipValues = std::move(value); }
    double MinChipValue() const { return _minChipValue; }
    // Kept separately from the chip list. Setting chips worth 1, 5 and 25 leaves this at NaN until
    // it is set to 1 as well.
    void MinChipValue(double value) { _minChipValue = value; }
    // Limits of further bet kinds by name; none when the configuration lists none.
    const std::optional<AdditionalBetMap>& AdditionalBets() const { return _additionalBets; }
    void AdditionalBets(std::optional<AdditionalBetMap> value) { _additionalBets = std::move(value); }

    std::string toString() const;
    std::string className() const override { return "BetLimitModel"; }

private:
    // Amounts start as NaN, meaning not set. Any ordering comparison with NaN is false, so a check
    // such as stake > MaxBet() would not trigger on an unset limit.
    double _minBet = std::numeric_limits<double>::quiet_NaN();
    double _maxBet = std::numeric_limits<double>::quiet_NaN();
    double _maxWin = std::numeric_limits<double>::quiet_NaN();
    std::string _currency;
    std::optional<ChipList> _chipValues;
    double _minChipValue = std::numeric_limits<double>::quiet_NaN();
    // The pointers in the map may be null, and toString allows for that; check an entry before
    // reading its limits.
    std::optional<AdditionalBetMap> _additionalBets;
};

} // namespace client::interfaces::betting::model
