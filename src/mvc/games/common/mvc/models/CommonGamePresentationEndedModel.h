#pragma once

#include "platform/Object.h"

#include <string>

namespace games::common::mvc::models {

// The presentation of one game has ended.
class CommonGamePresentationEndedModel : public platform::Object {
public:
    CommonGamePresentationEndedModel(std::string gameId, std::string additionalInfo)
        : GameId(std::move(gameId)), AdditionalInfo(std::move(additionalInfo)) {}
    std::string className() const override { return "CommonGamePresentationEndedModel"; }

    std::string GameId;
    // The last reel ("Reel4" for five reels) or, after a gamble step, the secondary game id.
    std::string AdditionalInfo;
};

} // namespace games::common::mvc::models
