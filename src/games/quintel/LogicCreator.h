#pragma once

#include "slotgame/common/logic/BrivaneLogicCreator.h"

namespace quintel {

// Quintel's logic registry: the slot game layer's, with the game's win chain (which names the
// bonus line) and the library's state logic with its free-game counters per bet level.
class LogicCreator : public common::logic::BrivaneLogicCreator {
public:
    using BrivaneLogicCreator::BrivaneLogicCreator;

    void defineGameSpecificLogic() override;
};

} // namespace quintel
