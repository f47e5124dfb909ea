/*
 * Writes the fields of a pick bonus as one line of text, under a label that differs from
 * className().
 */
#include "mvc/games/common/mvc/models/CommonPickBonusModel.h"

#include "platform/number/NumberText.h"

namespace games::common::mvc::models {

std::string CommonPickBonusModel::toString() const {
    std::string wins;
    for (std::size_t i = 0; i < PossibleWins.size(); ++i) {
        // The comma goes before every prize but the first: "10" and "20" give "10,20", and an
        // empty list gives an empty text.
        wins += (i ? "," : "") + PossibleWins[i];
    }
    return "[SlotCommonPickBonusModel]: Type=" + Type + ", GameId=" + GameId +
           ", Result=" + std::to_string(Result) + ", Win=" + platform::number::toString(Win) +
           ", PossibleWins=" + wins + ", Finished=" + (Finished ? "true" : "false") +
           ", ResponseData=" + ResponseData;
}

} // namespace games::common::mvc::models
