#pragma once

#include "slotgame/common/logic/BrivaneLogicCreator.h"

namespace vorricklib::logic {

// Vorrick's logic registry: the slot game layer's routes, with the game's state logic and win
// chain in their role slots.
class LogicCreator : public common::logic::BrivaneLogicCreator {
public:
    using BrivaneLogicCreator::BrivaneLogicCreator;

    void defineGameSpecificLogic() override;
};

} // namespace vorricklib::logic
