#pragma once

#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "slotgame/common/models/GambleOfferModel.h"

#include <memory>

namespace common::testing {

// A red/black gamble offer that pays the win and keeps the safety, in currency units.
inline std::shared_ptr<models::GambleOfferModel> gambleOffer(double win = 4, double safety = 1) {
    namespace game = ::client::interfaces::game::model;
    auto info = std::make_shared<game::SecondaryGameInfo>();
    info->type("RedBlackGamble");
    info->possibleWinAmount(win);
    info->AddNamedParameter("gambleSave", std::make_shared<platform::Number>(safety));
    game::SecondaryGameChoiceModel choice;
    choice.addSecondaryGameInfo(info);
    return models::GambleOfferModel::create(choice);
}

} // namespace common::testing
