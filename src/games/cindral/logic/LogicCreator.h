#pragma once

#include "slotgame/common/logic/BrivaneLogicCreator.h"

namespace cindral::logic {

// Cindral's logic registry: the slot game layer's, with the Quellory win chain and the game's
// state logic in their role slots; the routing stays the layer's.
class LogicCreator : public common::logic::BrivaneLogicCreator {
public:
    using BrivaneLogicCreator::BrivaneLogicCreator;

    void defineGameSpecificLogic() override;
};

} // namespace cindral::logic
