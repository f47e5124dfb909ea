/*
 * Builds a multi-line description of the bet limits: one line for the plain values, then one per
 * chip and one per additional bet.
 */
#include "session/client/interfaces/betting/model/BetLimitModel.h"

#include "platform/number/NumberText.h"

namespace client::interfaces::betting::model {

std::string BetLimitModel::toString() const {
    using platform::number::toString;
    std::string text = "BetLimitModel: MinBet: " + toString(_minBet) + ", MaxBet: " + toString(_maxBet) +
                       ", MaxWin: " + toString(_maxWin) + ", Currency: " + _currency +
                       ", MinChipValue: " + toString(_minChipValue);
    // A missing list is reported in words, whereas an empty one adds no line, so the text tells
    // the two apart.
    if (_chipValues) {
        for (const auto& chip : *_chipValues) {
            text += "\n" + (chip ? chip->toString() : std::string("null"));
        }
    } else {
        text += "\nchip values is null";
    }
    if (_additionalBets) {
        // The map yields its entries sorted by name, not in configuration order.
        for (const auto& [name, bet] : *_additionalBets) {
            text += "\n" + name + ": " + (bet ? bet->toString() : std::string("null"));
        }
    } else {
        text += "\nadditional bets is null";
    }
    return text;
}

} // namespace client::interfaces::betting::model
