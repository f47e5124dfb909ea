/*
 * Fills the logic registry in two steps: the inherited definitions, then this game's own win
 * animation and state logic.
 */
#include "games/quintel/LogicCreator.h"

#include "games/quintel/WinAnimationLogic.h"
#include "games/quintellib/GameStateLogic.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"

namespace quintel {

using online::mvc::client::interfaces::logic::LogicClass;

void LogicCreator::defineGameSpecificLogic() {
    // Runs first, so the two assignments below stand whatever it sets.
    BrivaneLogicCreator::defineGameSpecificLogic();
    WIN_ANIMATION_LOGIC = LogicClass::of<WinAnimationLogic>("quintel.WinAnimationLogic");
    GAME_STATE_LOGIC = LogicClass::of<quintellib::GameStateLogic>("quintellib.GameStateLogic");
}

} // namespace quintel
