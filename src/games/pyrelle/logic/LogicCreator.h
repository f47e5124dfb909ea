#pragma once

#include "slotgame/common/logic/BrivaneLogicCreator.h"

namespace pyrelle::logic {

// The slot game layer's logics with Pyrelle's win chain and state logic in their role slots.
class LogicCreator : public common::logic::BrivaneLogicCreator {
public:
    using BrivaneLogicCreator::BrivaneLogicCreator;

    void defineGameSpecificLogic() override;
};

} // namespace pyrelle::logic
