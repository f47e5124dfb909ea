#pragma once

#include "slotgame/common/logic/BrivaneLogicCreator.h"

namespace dravosklib::logic {

// The logic registry of the Dravosk games: the slot game layer's, with the library's win chain
// and state logic in their role slots; the routing stays the layer's.
class LogicCreator : public common::logic::BrivaneLogicCreator {
public:
    using BrivaneLogicCreator::BrivaneLogicCreator;

    void defineGameSpecificLogic() override;
};

} // namespace dravosklib::logic
