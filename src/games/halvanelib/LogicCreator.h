#pragma once

#include "slotgame/common/logic/BrivaneLogicCreator.h"

namespace halvanelib {

// Halvane's logic registry: the slot game layer's, with the library's win chain and the state
// logic that sends the pay table of the bet in force.
class LogicCreator : public common::logic::BrivaneLogicCreator {
public:
    using BrivaneLogicCreator::BrivaneLogicCreator;

    void defineGameSpecificLogic() override;
};

} // namespace halvanelib
