#pragma once

#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "slotgame/common/models/GambleOfferModel.h"

#include <memory>

namespace common::testing {

// A red/black gamble offer that pays 4 on a win and keeps 1 on a safety, in currency units.
inline std::shared_ptr<models::GambleOfferModel> gambleOffer() {
    namespace game = ::client::interfaces::game::model;
    auto info = std::make_shared<game::SecondaryGameInfo>();
    info->type("RedBlackGamble");
    info->possibleWinAmount(4);
    info->AddNamedParameter("gambleSave", std::make_shared<platform::Number>(1));
    game::SecondaryGameChoiceModel choice;
    choice.addSecondaryGameInfo(info);
    return models::GambleOfferModel::create(choice);
}

} // namespace common::testing
