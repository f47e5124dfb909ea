#pragma once

#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"

#include <string>

namespace games::slot::common::logic {

// The slot level of the logic registry: the slot layer's classes in the common role slots, the
// line, fill-reels and win-animation logics from their own class slots, and the routes of the
// slot actions. A higher level calls each hook first and then changes what it replaces.
class SlotCommonLogicCreator : public games::common::mvc::logic::CommonLogicCreator {
public:
    using CommonLogicCreator::CommonLogicCreator;

    void defineGameSpecificLogic() override;
    void defineLogics() override;

    static std::string DRAW_SLOT_LINE_LOGIC_ID;
    static LogicClassPtr DRAW_SLOT_LINE_LOGIC;
    static std::string FILL_REELS_LOGIC_ID;
    static LogicClassPtr FILL_REELS_LOGIC;
    static std::string WIN_ANIMATION_LOGIC_ID;
    static LogicClassPtr WIN_ANIMATION_LOGIC;

    static std::string SLOT_GAME_CONFIGURATION_PROPERTY_ID;
    static std::string SLOT_STATE_LOGIC_SLOT_CONFIG_PROPERY_ID;
    static std::string SLOT_STATE_LOGIC_BASE_SLOT_CONFIG_PROPERY_ID;
    static std::string SLOT_STATE_LOGIC_NO_STOPPED_REELS_PROPERY_ID;
    static std::string SLOT_STATE_LOGIC_SLOT_OUTCOME_PROPERY_ID;
    static std::string SLOT_STATE_LOGIC_STOP_POSITIONS_PROPERY_ID;
    static std::string SLOT_STATE_LOGIC_CURRENT_GAME_ID_PROPERTY_ID;
    static std::string SLOT_STATE_LOGIC_SERIALIZATION_UTIL_PROPERTY_ID;
    // The game whose game-end answer the state logic waits for, read by the outcome logic.
    static std::string SLOT_STATE_LOGIC_AWAITED_GAME_END_PROPERTY_ID;

protected:
    void defineGameStateLogic() override;

private:
    void route(const std::string& actionId, const std::string& logicId);
};

} // namespace games::slot::common::logic
