/*
 * Renders a wager answer as text: one line of round fields, then one line per bet result, one per
 * bet info, and last the inherited parameters.
 */
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"

#include "platform/number/NumberText.h"

namespace client::interfaces::game::model {

namespace {

std::string flagText(bool flag) {
    return flag ? "true" : "false";
}

} // namespace

std::string PrimaryWagerResponseModel::toString() const {
    using platform::number::toString;
    // The using-declaration makes toString(double) resolve to the number formatter; without it the
    // member toString(), which takes no argument, would hide it. The text starts with
    // "NewGameResponseModel", not the class name.
    std::string text =
        "NewGameResponseModel params: gameId=" + _gameId + ", creditsAfterBet=" + toString(_creditsAfterBet) +
        ", finalCredits=" + toString(_finalCredits) + ", currency=" + _currency +
        ", totalStake=" + toString(_totalStake) + ", totalWin=" + toString(_totalWin) +
        ", progressive=" + flagText(_progressive) + ", secondaryGame=" + flagText(_secondaryGame) +
        ", finished=" + flagText(_finished) + ", gameState=" + _gameState;
    for (const auto& bet : _betResults) {
        // Entries are dereferenced directly, so the lists must hold no null pointers. An unset id
        // prints as "null", an empty one as nothing.
        text += "\nBetResult betId=" + bet->betId().value_or("null") + ", stake=" + toString(bet->stake()) +
                ", betResult=" + bet->betResult().value_or("null") + ", win=" + toString(bet->win());
    }
    for (const auto& info : _betInfos) {
        text += "\nBetInfo betId=" + info->betId().value_or("null") +
                ", status=" + info->betStatus().value_or("null");
    }
    return text + "\n" + paramsText();
}

} // namespace client::interfaces::game::model
