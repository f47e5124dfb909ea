#pragma once

#include "slotcommon/games/slot/common/logic/SlotCommonLogicCreator.h"

#include <string>
#include <vector>

namespace common::logic {

// The slot game layer's level of the logic registry: its classes in seven role slots of the
// lower levels, its own logics, and the routes of its actions. A game's logic creator calls
// defineGameSpecificLogic first and then sets only its game state and win animation classes.
class BrivaneLogicCreator : public games::slot::common::logic::SlotCommonLogicCreator {
public:
    using SlotCommonLogicCreator::SlotCommonLogicCreator;

    void defineGameSpecificLogic() override;
    void defineLogics() override;

    static const std::string DENOMINATION_LOGIC_ID;
    static const std::string GUI_SERVICES_LOGIC_ID;
    static const std::string SKIP_WIN_LOGIC_ID;
    static const std::string FULL_SCREEN_LOGIC_ID;
    static const std::string SOUND_ON_OFF_LOGIC_ID;
    static const std::string GAMBLE_LOGIC_ID;

    // The classes of this level's logics, and those it puts into the lower levels' role slots; an
    // empty replacement keeps the lower level's class.
    static LogicClassPtr DENOMINATION_LOGIC;
    static LogicClassPtr GUI_SERVICES_LOGIC;
    static LogicClassPtr SKIP_WIN_LOGIC;
    static LogicClassPtr FULL_SCREEN_LOGIC;
    static LogicClassPtr SOUND_ON_OFF_LOGIC;
    static LogicClassPtr GAMBLE_LOGIC;
    static LogicClassPtr BRIVANE_OUTCOME_LOGIC;
    static LogicClassPtr BRIVANE_BETTING_LOGIC;
    static LogicClassPtr BRIVANE_GAME_CONFIGURATION_LOGIC;
    static LogicClassPtr BRIVANE_DRAW_LINES_LOGIC;
    static LogicClassPtr BRIVANE_FILL_REELS_LOGIC;
    static LogicClassPtr BRIVANE_REAL_PLAY_LOGIC;
    static LogicClassPtr BRIVANE_FREE_PLAY_LOGIC;

    struct Route {
        const std::string* actionId;
        const std::string* logicId;
    };
    // The routes of the spin round, in the order they are defined.
    static const std::vector<Route>& stateLogicRoutes();

protected:
    virtual void defineStateLogic();
    virtual void defineFullScreenLogic();
    virtual void defineSoundOnOffLogic();
    virtual void defineGambleLogic();
    // Only for a game that offers the skip-win button; it must run before the views are shown.
    virtual void defineSkipWinLogic();

private:
    void routeAll(const std::string& logicId, std::initializer_list<const std::string*> actionIds);
};

} // namespace common::logic
