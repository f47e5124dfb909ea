/*
 * Fills the logic registry by letting the base class set its routes and then assigning the game's
 * two own logics.
 */
#include "games/vorricklib/logic/LogicCreator.h"

#include "games/vorricklib/logic/GameStateLogic.h"
#include "games/vorricklib/logic/WinAnimationLogic.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"

namespace vorricklib::logic {

using online::mvc::client::interfaces::logic::LogicClass;

void LogicCreator::defineGameSpecificLogic() {
    // Must come first, so that the base cannot overwrite the two assignments below.
    BrivaneLogicCreator::defineGameSpecificLogic();
    WIN_ANIMATION_LOGIC = LogicClass::of<WinAnimationLogic>("vorricklib.WinAnimationLogic");
    GAME_STATE_LOGIC = LogicClass::of<GameStateLogic>("vorricklib.GameStateLogic");
}

} // namespace vorricklib::logic
