/*
 * Puts Pyrelle's win chain and state logic into the role slots of the shared creator.
 */
#include "games/pyrelle/logic/LogicCreator.h"

#include "games/pyrelle/logic/GameStateLogic.h"
#include "games/pyrelle/logic/WinAnimationLogic.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"

namespace pyrelle::logic {

using online::mvc::client::interfaces::logic::LogicClass;

void LogicCreator::defineGameSpecificLogic() {
    // The base has to run first, since the two assignments below replace what it may have put into
    // these slots.
    BrivaneLogicCreator::defineGameSpecificLogic();
    WIN_ANIMATION_LOGIC = LogicClass::of<WinAnimationLogic>("pyrelle.WinAnimationLogic");
    GAME_STATE_LOGIC = LogicClass::of<GameStateLogic>("pyrelle.GameStateLogic");
}

} // namespace pyrelle::logic
