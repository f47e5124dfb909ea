/*
 * Puts the game's own win and spin round logics in the places the shared creator keeps for them.
 */
#include "games/astrevo/logic/LogicCreator.h"

#include "games/astrevo/logic/GameStateLogic.h"
#include "games/astrevo/logic/WinAnimationLogic.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"

namespace astrevo::logic {

using online::mvc::client::interfaces::logic::LogicClass;

void LogicCreator::defineGameSpecificLogic() {
    // Must come first: run after the assignments, the base could overwrite them with its own
    // classes.
    BrivaneLogicCreator::defineGameSpecificLogic();
    WIN_ANIMATION_LOGIC = LogicClass::of<WinAnimationLogic>("astrevo.WinAnimationLogic");
    GAME_STATE_LOGIC = LogicClass::of<GameStateLogic>("astrevo.GameStateLogic");
}

} // namespace astrevo::logic
