#include "games/halvanelib/LogicCreator.h"

#include "games/halvanelib/GameStateLogic.h"
#include "games/halvanelib/WinAnimationLogic.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"

namespace halvanelib {

using online::mvc::client::interfaces::logic::LogicClass;

void LogicCreator::defineGameSpecificLogic() {
    BrivaneLogicCreator::defineGameSpecificLogic();
    // The flag is the process's; a new game start must not inherit one left by an ended game.
    WinAnimationLogic::resetJokerRoundWin();
    WIN_ANIMATION_LOGIC = LogicClass::of<WinAnimationLogic>("halvanelib.WinAnimationLogic");
    GAME_STATE_LOGIC = LogicClass::of<GameStateLogic>("halvanelib.GameStateLogic");
}

} // namespace halvanelib
